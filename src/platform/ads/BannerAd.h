#pragma once

#include "platform/ads/AdUnit.h"

namespace blz {

// A banner's width: the full width of the screen, at the height the screen suits.
enum class BannerSize { FullWidth };
// Where the strip sits. The house strip is drawn across the top.
enum class BannerPosition { Top, Bottom };

// A strip ad across the screen. It is drawn while it is loaded and wanted: show() and hide()
// set the want at any time and take effect once it has loaded (a new banner is hidden until
// shown). Create through AdNetwork::createBanner.
class BannerAd : public AdUnit {
 public:
  BannerAd(AdNetwork& network, std::string unitId, BannerSize size, BannerPosition position);

  void show() { wanted_ = true; }
  void hide() { wanted_ = false; }
  bool wanted() const { return wanted_; }
  // Loaded and wanted: the strip is on screen.
  bool visible() const { return isLoaded() && wanted_; }
  BannerPosition position() const { return position_; }
  // Takes the strip off the screen for good; answers on the way are dropped.
  void destroy() { retire(); }

 private:
  std::atomic<bool> wanted_{false};
  BannerPosition position_;
};

}  // namespace blz
