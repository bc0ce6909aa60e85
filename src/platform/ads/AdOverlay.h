#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace blz {

class Engine;
class Image;
class Text;
class Button;

// What the ad network puts on screen, as UI of its own kept across scene loads, above every
// scene's canvases: the banner strip across the top ("Ads/Banner"), and one full-screen ad at a
// time ("Ads/FullScreen") with its close button ("Ads/FullScreen/Close"). An interstitial's
// close works once its countdown is over; a rewarded video's close works at once but forfeits
// the reward until the video has run to its end, when the reward is granted at once. The back key
// presses the close button (the UI's back-key buttons). On a phone both keep their badge, buttons
// and text in the safe area (DisplayCutout), the full-screen ad's dim still covering the whole
// screen. Main thread; its countdowns run in real time, as the game is held meanwhile.
class AdOverlay {
 public:
  static constexpr const char* kRootName = "Ads";
  static constexpr int kBannerSortOrder = 900;
  static constexpr int kFullScreenSortOrder = 1000;
  static constexpr float kBannerHeight = 64;

  explicit AdOverlay(Engine& engine) : engine_(engine) {}

  // Shows the strip with `creative` (the same one stays as it is).
  void showBanner(const AdCreative& creative);
  void hideBanner();
  bool bannerShown() const;

  // `earned` runs once, the moment a rewarded video has run to its end (still on screen);
  // `closed(watchedToEnd)` runs when the player closes the ad. A rewarded video that
  // `paysReward` says what watching it to the end earns; one that does not only counts down.
  void openFullScreen(const AdCreative& creative, AdFormat format, const AdSettings& settings,
                      std::function<void()> earned, std::function<void(bool watchedToEnd)> closed,
                      bool paysReward = true);
  // Takes the ad away without telling anyone (its object was destroyed).
  void dismissFullScreen();
  bool fullScreenOpen() const;
  // Seconds until the close button works (interstitial) or the reward is earned (rewarded).
  double secondsLeft() const { return secondsLeft_; }

  // Once a frame: `realSeconds` of the countdown pass; the layers follow the safe area.
  void update(double realSeconds);
  // What the close button does when clicked.
  void closeClicked();

 private:
  SceneObject& root();
  SceneObject& canvasLayer(const char* name, int sortOrder);
  void fitToSafeArea(SceneObject* layer) const;
  void retire(SceneObject& layer);
  void buildFullScreen(SceneObject& layer, const AdCreative& creative);
  void showCountdown();
  bool closeAllowed() const;

  Engine& engine_;
  Ref<SceneObject> root_;
  Ref<SceneObject> banner_;
  std::string bannerCreative_;
  Ref<SceneObject> fullScreen_;
  Ref<Text> countdown_;
  Ref<Text> closeLabel_;
  Ref<Button> closeButton_;
  Ref<Image> progress_;
  Ref<SceneObject> picture_;
  AdFormat format_ = AdFormat::Interstitial;
  bool paysReward_ = true;
  double length_ = 0;
  double secondsLeft_ = 0;
  std::function<void()> earned_;
  std::function<void(bool)> closed_;
};

}  // namespace blz
