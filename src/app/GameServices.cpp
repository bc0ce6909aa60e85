#include "app/GameServices.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"

namespace blz {

void GameServices::registerAllTypes() {
  static const bool registered = [] {
    registerAudioTypes();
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
  AudioSystem::install(engine, settings.headless);
}

GameServices::~GameServices() {
  if (analytics_) analytics_->flush();
}

}  // namespace blz
