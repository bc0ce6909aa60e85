/*
 * Assembles a run of the game around an engine. Component types are registered first, then the
 * preferences are opened, because consent, the simulated cutout, the window and the picture
 * quality are all decided from them. Services are handed to the engine as raw pointers while this
 * object keeps ownership, and the systems follow in stepping order. Whether a window really opened
 * decides the engine's headless state and which window-only systems are added.
 */
#include "app/GameServices.h"

#include "app/ControlsPersistence.h"
#include "app/DebugView.h"
#include "app/EngineOverlay.h"
#include "app/PhoneFrame.h"
#include "app/WindowPersistence.h"

#include "bot/register_bot.h"
#include "camera/register_camera.h"
#include "common/PreferenceKeys.h"
#include "controls/register_controls.h"
#include "effects/register_effects.h"
#include "enemies/register_enemies.h"
#include "fades/register_fades.h"
#include "frontend/register_frontend.h"
#include "gameaudio/register_gameaudio.h"
#include "gameplay/register_gameplay.h"
#include "garage/register_garage.h"
#include "markers/register_markers.h"
#include "missions/register_missions.h"
#include "monetisation/register_monetisation.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/register_anim.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/register_audio.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/register_device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerDispatch.h"
#include "platform/joystick/register_joystick.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/nav/register_nav.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bridge/PhysicsBridge.h"
#include "platform/physics/register_physics.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/render/register_render.h"
#include "platform/ui/DisplayCutout.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/register_ui.h"
#include "platform/vehicle/register_vehicle.h"
#include "reporting/register_reporting.h"
#include "safearea/register_safearea.h"
#include "timing/register_timing.h"
#include "tutorial/register_tutorial.h"

namespace blz {

void GameServices::registerAllTypes() {
  // A function-local static runs its initialiser once, even with several threads, so a second
  // GameServices in the same process does not register the types again.
  static const bool registered = [] {
    registerAudioTypes();
    registerDeviceTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerNavTypes();
    registerAnimTypes();
    registerUiTypes();
    registerVehicleTypes();
    registerJoystickTypes();
    game::registerCameraTypes();
    game::registerControlsTypes();
    game::registerTimingTypes();
    game::registerFadesTypes();
    game::registerEffectsTypes();
    game::registerMarkersTypes();
    game::registerSafeAreaTypes();
    game::registerReportingTypes();
    game::registerMonetisationTypes();
    game::registerGameplayTypes();
    game::registerMissionsTypes();
    game::registerEnemiesTypes();
    game::registerTutorialTypes();
    game::registerFrontendTypes();
    game::registerGarageTypes();
    game::registerGameAudioTypes();
    game::registerBotTypes();
    return true;
  }();
  (void)registered;
}

// The player's choice of quality, when one is stored and valid.
std::optional<RenderQuality> GameServices::storedQuality(const PreferenceStore& prefs) {
  // A missing key and a stored number that fromStored() turns down both end as no choice, which
  // leaves the constructor to use the automatic quality.
  if (!prefs.hasKey(RenderQualityNames::kSettingKey)) return std::nullopt;
  return RenderQualityNames::fromStored(prefs.readInt(RenderQualityNames::kSettingKey));
}

GameServices::GameServices(Engine& engine, const Settings& settings)
    : GameServices(engine, settings, Display{}) {}

// A player whose progress is not being kept must see it on the screen, not only in the log.
void GameServices::tellSaveProblems(Engine& engine) {
  // The Device is looked up when a save fails, not when the handler is set. If there is none, the
  // notice is dropped and the game goes on.
  prefs_->setSaveProblemHandler([&engine](const std::string& cause) {
    if (auto* device = engine.findService<Device>())
      device->showNotice("Progress cannot be saved: " + cause, kSaveProblemSeconds);
  });
}

GameServices::GameServices(Engine& engine, const Settings& settings, const Display& display) {
  registerAllTypes();
  // With a data folder the preferences and analytics both live there; without one, both are built
  // in their in-memory form, so a test leaves no files behind.
  prefs_ = settings.dataDir ? std::make_unique<PreferenceStore>(*settings.dataDir)
                            : std::make_unique<PreferenceStore>();
  analytics_ = settings.dataDir ? std::make_unique<AnalyticsService>(*settings.dataDir)
                                : std::make_unique<AnalyticsService>();
  // Without the privacy policy accepted (not yet, or declined the last time) the game's events
  // wait for the player's answer instead of being written.
  if (prefs_->readInt(game::keys::kPrivacy) != 1)
    analytics_->setConsent(AnalyticsConsent::Unanswered);
  // The engine receives plain pointers here and takes no ownership, which is why these objects
  // have to outlive whatever it still runs.
  engine.setService<PreferenceStore>(prefs_.get());
  engine.setService<AnalyticsService>(analytics_.get());
  cutout_ = std::make_unique<DisplayCutout>();
  // Either source is enough: the option for this run or a stored 1. Leaving the option out
  // therefore does not switch off a stored setting.
  cutout_->simulated = display.simulatePhone || prefs_->readInt(DisplayCutout::kSettingKey) == 1;
  engine.setService<DisplayCutout>(cutout_.get());
  if (!settings.headless) window_ = Window::open({.settings = windowSettings(display)});
  // This is the outcome, not the request: it is also true when a window was asked for but could
  // not be opened. The engine and the audio follow it, whereas input and device setup receive
  // settings.headless, the request itself.
  const bool headless = !window_;
  engine.setHeadless(headless);

  // Systems are stepped in the order they are added: input first, so that the UI and the
  // world see this frame's pointer.
  InputSystem::install(engine, settings.headless);
  // Needs the Input service, so it comes after InputSystem::install. Loading at once puts the
  // player's own bindings in place before the first frame is stepped.
  engine.addSystem(std::make_unique<ControlsPersistence>(*prefs_, engine.service<Input>()))
      .loadIntoInput();
  Device::install(
      engine, {.headless = settings.headless,
               .reachability = settings.offline ? Reachability::None : Reachability::LocalNetwork});
  tellSaveProblems(engine);
  UiSystem::install(engine);
  PhysicsWorld::of(engine);
  PointerDispatch::install(engine);
  PhysicsBridge::install(engine);
  NavigationSystem::install(engine);
  AnimationSystem::install(engine);
  AudioSystem::install(engine, headless);
  installAds(engine, settings);
  RenderSystem& render = RenderSystem::install(engine, window_.get());
  // A stored choice wins over what the renderer would pick for itself; value_or covers both the
  // missing and the invalid one.
  render.setQuality(storedQuality(*prefs_).value_or(render.automaticQuality()));
  if (window_) {
    Window* window = window_.get();
    // The listener keeps a bare pointer to the window, so the window has to stay alive for as long
    // as input events are delivered.
    engine.service<Input>().addEventListener(
        [window](const SDL_Event& event) { window->handleEvent(event); });
    engine.addSystem(std::make_unique<WindowPersistence>(*prefs_, *window));
    engine.addSystem(std::make_unique<EngineOverlay>());
    // Comes after RenderSystem::install because the view's constructor looks the renderer up and
    // adds its painters only when it finds one.
    engine.addSystem(std::make_unique<DebugView>(engine));
    if (cutout_->simulated) engine.addSystem(std::make_unique<PhoneFrame>());
  }
}

// The ad network reads its settings from the data folder; the --ads mode goes on top.
void GameServices::installAds(Engine& engine, const Settings& settings) {
  AdSettings ads = settings.dataDir
                       ? AdSettings::fromFile(*settings.dataDir / AdSettings::kFileName)
                       : AdSettings{};
  // Applied after the file is read, so the mode given for this run has the last word over the
  // folder's settings.
  if (settings.adsMode) ads.applyMode(*settings.adsMode);
  AdNetwork::install(engine, std::move(ads));
}

WindowSettings GameServices::windowSettings(const Display& display) const {
  WindowSettings window = WindowPersistence::load(*prefs_);
  // A size asked for on this run also turns full screen off, since a full-screen window would not
  // show at that size. Only the local copy changes here; the stored settings are not written.
  if (display.windowSize) {
    window.width = display.windowSize->first;
    window.height = display.windowSize->second;
    window.fullscreen = false;
  }
  return window;
}

GameServices::~GameServices() {
  // Runs in the destructor's body, while the members are all still alive; they are destroyed
  // afterwards in reverse order of declaration, the preferences last.
  if (analytics_) analytics_->flush();
}

}  // namespace blz
