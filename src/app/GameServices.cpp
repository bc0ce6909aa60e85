#include "app/GameServices.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceTypes.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"

namespace blz {

void GameServices::registerAllTypes() {
  static const bool registered = [] {
    registerAudioTypes();
    registerDeviceTypes();
    registerPhysicsTypes();
    registerUiTypes();
    return true;
  }();
  (void)registered;
}

GameServices::GameServices(Engine& engine, const Settings& settings) {
  registerAllTypes();
  prefs_ = settings.dataDir ? std::make_unique<PreferenceStore>(*settings.dataDir)
                            : std::make_unique<PreferenceStore>();
  analytics_ = settings.dataDir ? std::make_unique<AnalyticsService>(*settings.dataDir)
                                : std::make_unique<AnalyticsService>();
  engine.setService<PreferenceStore>(prefs_.get());
  engine.setService<AnalyticsService>(analytics_.get());

  // Systems are stepped in the order they are added: input first, so that the UI and the
  // world see this frame's pointer.
  InputSystem::install(engine, settings.headless);
  Device::install(
      engine, {.headless = settings.headless,
               .reachability = settings.offline ? Reachability::None : Reachability::LocalNetwork});
  UiSystem::install(engine);
  PhysicsWorld::of(engine);
  AudioSystem::install(engine, settings.headless);
}

GameServices::~GameServices() {
  if (analytics_) analytics_->flush();
}

}  // namespace blz
