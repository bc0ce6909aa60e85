// The ad network's UI. Sections: element helpers; the banner strip; the full-screen ad and its
// countdown.
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DisplayCutout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

namespace blz {
namespace {

// The size creative pictures are designed in; picture divides its box by this, so a 480 x 240 box
// scales by 1.2 and a 112 x 56 one by 0.28.
constexpr glm::vec2 kPictureBox{400, 200};
const Color kWhite{0.96f, 0.95f, 0.92f, 1};
const Color kMuted{0.75f, 0.78f, 0.85f, 1};
const Color kDim{0, 0, 0, 0.9f};

// Where an element sits in its parent. Anchors are fractions of the parent, with y running down
// from 0 at the top. If the two anchors differ, the element stretches between them and size is
// added to that span, so 0 matches the parent and a negative value is narrower than it.
struct Place {
  glm::vec2 anchorLow{0.5f};
  glm::vec2 anchorHigh{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0};
  glm::vec2 size{100};
};

Place fill() {
  return {.anchorLow = {0, 0}, .anchorHigh = {1, 1}, .size = {0, 0}};
}

// The anchor doubles as the pivot, so position is the gap between matching points of parent and
// element. For example, anchor {1, 0.5} with position {-16, 0} puts the right edge 16 units inside
// the parent's right edge, centred vertically.
Place at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  return {.anchorLow = anchor,
          .anchorHigh = anchor,
          .pivot = anchor,
          .position = position,
          .size = size};
}

SceneObject& element(Engine& engine, SceneObject& parent, std::string name, const Place& place) {
  SceneObject& o = engine.createObject(std::move(name), &parent);
  auto& r = o.addComponent<RectLayout>();
  r.anchorLow = place.anchorLow;
  r.anchorHigh = place.anchorHigh;
  r.pivot = place.pivot;
  r.pivotOffset = place.position;
  r.size = place.size;
  return o;
}

Image& paint(SceneObject& o, const Color& color, ImageShape shape = ImageShape::Rectangle) {
  auto& image = o.addComponent<Image>();
  image.color = color;
  image.shape = shape;
  return image;
}

Text& write(SceneObject& o, std::string value, int size, const Color& color, bool bold = false,
            HorizontalAlignment align = HorizontalAlignment::Center) {
  auto& t = o.addComponent<Text>();
  t.setText(std::move(value));
  t.fontSize = size;
  t.color = color;
  t.font = bold ? FontStyle::Bold : FontStyle::Regular;
  t.horizontalAlignment = align;
  t.verticalAlignment = VerticalAlignment::Middle;
  return t;
}

// The creative's picture, its 400 x 200 design scaled into `box`.
SceneObject& picture(Engine& engine, SceneObject& parent, const AdCreative& creative,
                     const Place& box) {
  SceneObject& frame = element(engine, parent, "Picture", box);
  const glm::vec2 scale = box.size / kPictureBox;
  int n = 0;
  for (const AdCreative::Shape& s : creative.picture) {
    // A design shape is given by its corner but placed by its centre, since Place's default pivot
    // is the middle. A shape at (100, 50) of size (40, 20) has its centre at (120, 60); at scale
    // 1.2 that becomes (144, 72) with size (48, 24).
    SceneObject& shape = element(engine, frame, "Shape" + std::to_string(n++),
                                 {.anchorLow = {0, 0},
                                  .anchorHigh = {0, 0},
                                  .position = (s.at + s.size * 0.5f) * scale,
                                  .size = s.size * scale});
    paint(shape, s.color, s.shape).hitTarget = false;
    if (s.rotation != 0) shape.setLocalAngles({0, 0, -s.rotation});
  }
  return frame;
}

// A headline stays on one line, shrinking to fit its box rather than running into the body.
void fitOnOneLine(Text& text, int smallest) {
  text.wrap = false;
  text.shrinkToFit = true;
  text.minFontSize = smallest;
}

SceneObject& badge(Engine& engine, SceneObject& parent, const Place& place) {
  SceneObject& b = element(engine, parent, "AdBadge", place);
  paint(b, {0.98f, 0.71f, 0.15f, 1}, ImageShape::RoundedRectangle);
  write(element(engine, b, "Label", fill()), "AD", 16, {0.08f, 0.1f, 0.15f, 1}, true);
  return b;
}

// Only looks like a button: it gets an image and a label but no Button component or click
// listener.
SceneObject& pill(Engine& engine, SceneObject& parent, const std::string& caption,
                  const Color& color, const Place& place, int fontSize) {
  SceneObject& p = element(engine, parent, "Action", place);
  paint(p, color, ImageShape::RoundedRectangle);
  write(element(engine, p, "Label", fill()), caption, fontSize, kWhite, true);
  return p;
}

// Rounds up, so 4.2 reads as 5 and the text reaches 0 only when the time is really over. The tiny
// subtraction stops a rounding error just above 3 from reading as 4, and negative input gives 0.
std::string wholeSeconds(double seconds) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds) - 1e-9)));
}

}  // namespace

// --- Layers ----------------------------------------------------------------------------------

// Off the screen at once, destroyed at the end of the frame: a close is clicked while the UI
// is still dispatching the press.
void AdOverlay::retire(SceneObject& layer) {
  layer.setActive(false);
  engine_.destroy(layer);
}

SceneObject& AdOverlay::root() {
  if (!root_) {
    SceneObject& r = engine_.createObject(kRootName);
    engine_.keepAcrossLoads(r);
    root_ = r;
  }
  return *root_;
}

// The canvas has to be added before fitToSafeArea, which looks it up on the layer. Fitting here
// places the layer correctly from the start; update then repeats it every frame.
SceneObject& AdOverlay::canvasLayer(const char* name, int sortOrder) {
  SceneObject& layer = engine_.createObject(name, &root());
  auto& canvas = layer.addComponent<Canvas>();
  canvas.sortOrder = sortOrder;
  auto& r = layer.addComponent<RectLayout>();
  r.anchorLow = {0, 0};
  r.anchorHigh = {1, 1};
  r.size = {0, 0};
  fitToSafeArea(&layer);
  return layer;
}

// Accepts null, because update passes both layers whether or not they exist.
void AdOverlay::fitToSafeArea(SceneObject* layer) const {
  if (!layer) return;
  auto* canvas = layer->component<Canvas>();
  const auto* cutout = engine_.findService<DisplayCutout>();
  if (canvas) canvas->contentArea = cutout ? cutout->safeArea(engine_.screen()) : glm::vec4(0);
}

// --- The banner strip ------------------------------------------------------------------------

void AdOverlay::showBanner(const AdCreative& creative) {
  // The network calls this every frame while a banner is wanted, so an unchanged creative id only
  // switches the existing strip back on. A different id retires the strip and builds a new one.
  if (banner_ && bannerCreative_ == creative.id) {
    banner_->setActive(true);
    return;
  }
  if (banner_) retire(*banner_);
  SceneObject& layer = canvasLayer("Banner", kBannerSortOrder);
  SceneObject& strip = element(
      engine_, layer, "Strip",
      {.anchorLow = {0, 0}, .anchorHigh = {1, 0}, .pivot = {0.5f, 0}, .size = {0, kBannerHeight}});
  paint(strip, creative.background);
  element(engine_, strip, "Edge",
          {.anchorLow = {0, 1}, .anchorHigh = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 3}});
  paint(*strip.findChild("Edge"), creative.accent);
  badge(engine_, strip, at({0, 0.5f}, {12, 0}, {44, 26}));
  picture(engine_, strip, creative, at({0, 0.5f}, {68, 0}, {112, 56}));
  // Keeps the headline between the picture and the action. On a strip 1280 wide it is 1280 - 480 =
  // 800 wide with its centre at 640 - 40 = 600, so it runs from 200 to 1000; the picture ends at
  // 180 and the action starts at 1024.
  const Place headline{
      .anchorLow = {0, 0}, .anchorHigh = {1, 1}, .position = {-40, 0}, .size = {-480, 0}};
  fitOnOneLine(
      write(element(engine_, strip, "Headline", headline), creative.headline, 26, kWhite, true),
      16);
  pill(engine_, strip, creative.action, creative.accent, at({1, 0.5f}, {-16, 0}, {240, 44}), 18);
  banner_ = layer;
  bannerCreative_ = creative.id;
}

// The strip is kept, together with its creative id, so showing the same banner again needs no
// rebuild.
void AdOverlay::hideBanner() {
  if (banner_) banner_->setActive(false);
}

bool AdOverlay::bannerShown() const {
  return banner_ && banner_->activeFlag();
}

// --- The full-screen ad ----------------------------------------------------------------------

void AdOverlay::openFullScreen(const AdCreative& creative, AdFormat format,
                               const AdSettings& settings, std::function<void()> earned,
                               std::function<void(bool watchedToEnd)> closed, bool paysReward) {
  // Has to come first, because it clears earned_ and closed_, which are filled below. An ad still
  // open is dropped without its closed callback running.
  dismissFullScreen();
  format_ = format;
  paysReward_ = paysReward;
  length_ =
      format == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialCloseSeconds;
  secondsLeft_ = length_;
  // An interstitial gets no earned callback, so update has nothing to grant when its countdown
  // ends.
  earned_ = format == AdFormat::Rewarded ? std::move(earned) : nullptr;
  closed_ = std::move(closed);
  SceneObject& layer = canvasLayer("FullScreen", kFullScreenSortOrder);
  paint(layer, kDim);  // takes every press, so nothing under the ad reacts
  layer.component<RectLayout>()->coverScreen = true;
  // Reads format_ to decide on the progress bar, so the format must be stored by now.
  buildFullScreen(layer, creative);
  fullScreen_ = layer;
  // The countdown and close label are built empty; this fills them and sets whether the close
  // button works without waiting for the first update.
  showCountdown();
}

void AdOverlay::buildFullScreen(SceneObject& layer, const AdCreative& creative) {
  SceneObject& card = element(engine_, layer, "Card", at({0.5f, 0.5f}, {0, 10}, {900, 560}));
  paint(card, creative.background, ImageShape::RoundedRectangle);
  badge(engine_, card, at({0, 0}, {24, 22}, {52, 30}));
  picture_ = picture(engine_, card, creative, at({0.5f, 0}, {0, 40}, {480, 240}));
  fitOnOneLine(write(element(engine_, card, "Headline", at({0.5f, 0}, {0, 300}, {820, 56})),
                     creative.headline, 40, kWhite, true),
               24);
  write(element(engine_, card, "Body", at({0.5f, 0}, {0, 362}, {780, 64})), creative.body, 26,
        kMuted);
  pill(engine_, card, creative.action, creative.accent, at({0.5f, 1}, {0, -32}, {340, 64}), 26);

  countdown_ = &write(element(engine_, layer, "Countdown", at({0.5f, 1}, {0, -18}, {900, 36})), "",
                      24, kWhite);
  if (format_ == AdFormat::Rewarded) {
    // Sits just above the countdown text: the text covers 18 to 54 units from the bottom edge and
    // the bar 60 to 70.
    SceneObject& bar = element(engine_, layer, "Progress", at({0.5f, 1}, {0, -60}, {900, 10}));
    paint(bar, {1, 1, 1, 0.2f}, ImageShape::RoundedRectangle);
    SceneObject& done = element(engine_, bar, "Done", fill());
    Image& fillImage = paint(done, creative.accent, ImageShape::RoundedRectangle);
    fillImage.fillMethod = FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    progress_ = &fillImage;
  }
  SceneObject& close = element(engine_, layer, "Close", at({1, 0}, {-20, 20}, {64, 64}));
  paint(close, {0.15f, 0.17f, 0.22f, 0.95f}, ImageShape::Circle);
  closeButton_ = &close.addComponent<Button>();
  closeButton_->backKey = true;
  closeButton_->addClickListener([this] { closeClicked(); });
  closeLabel_ = &write(element(engine_, close, "Label", fill()), "", 30, kWhite, true);
}

// Does nothing harmful when no ad is open. Both callbacks are dropped uncalled, so a caller that
// still needs closed_ must move it out first, as closeClicked does.
void AdOverlay::dismissFullScreen() {
  if (fullScreen_) retire(*fullScreen_);
  fullScreen_ = nullptr;
  earned_ = nullptr;
  closed_ = nullptr;
}

bool AdOverlay::fullScreenOpen() const {
  return static_cast<bool>(fullScreen_);
}

// Both the button's look and the click itself are decided here, so they cannot disagree: a
// rewarded ad may be closed from the start, an interstitial only once its countdown is at zero.
bool AdOverlay::closeAllowed() const {
  return format_ == AdFormat::Rewarded || secondsLeft_ <= 0;
}

void AdOverlay::showCountdown() {
  const bool rewarded = format_ == AdFormat::Rewarded;
  const bool over = secondsLeft_ <= 0;
  if (closeLabel_) closeLabel_->setText(closeAllowed() ? "\xC3\x97" : wholeSeconds(secondsLeft_));
  if (closeButton_) closeButton_->interactable = closeAllowed();
  if (countdown_) {
    if (rewarded && paysReward_)
      countdown_->setText(over ? "Reward earned! Close the video to go on."
                               : "Reward in " + wholeSeconds(secondsLeft_) +
                                     " s \xC2\xB7 closing now forfeits it");
    else if (rewarded)
      countdown_->setText(over ? "" : "The video ends in " + wholeSeconds(secondsLeft_) + " s");
    else
      countdown_->setText(over ? ""
                               : "You can close this ad in " + wholeSeconds(secondsLeft_) + " s");
  }
  // The length check avoids dividing by zero when the settings give no duration. With 6 of 15
  // seconds left the bar stands at 1 - 0.4 = 0.6.
  if (progress_ && length_ > 0)
    progress_->fillAmount = static_cast<float>(std::clamp(1 - secondsLeft_ / length_, 0.0, 1.0));
  // The video: the picture drives across the card while it plays.
  if (rewarded && picture_ && length_ > 0) {
    auto* r = picture_->component<RectLayout>();
    // Runs from 0 to 1 over the video and moves the picture from -160 to 160, passing the centre
    // halfway. At either end the 480-wide picture reaches 400 units from the middle, inside the
    // card's 450.
    const double t = 1 - std::clamp(secondsLeft_ / length_, 0.0, 1.0);
    if (r) r->pivotOffset.x = static_cast<float>(-160 + 320 * t);
  }
}

void AdOverlay::update(double realSeconds) {
  fitToSafeArea(banner_.get());
  fitToSafeArea(fullScreen_.get());
  if (!fullScreen_) return;
  // Stops at zero however long the frame was, and zero is what unlocks an interstitial's close and
  // triggers the reward. The reward callback is emptied out of earned_ before it is called, so
  // later frames at zero do not grant it again.
  secondsLeft_ = std::max(0.0, secondsLeft_ - realSeconds);
  showCountdown();
  // Granted here, not on close, so a game that quits with the finished video still up keeps it.
  if (secondsLeft_ <= 0 && earned_) std::exchange(earned_, nullptr)();
}

void AdOverlay::closeClicked() {
  // Checked here as well as through the button's interactable flag, since this method is public
  // and can be called directly.
  if (!fullScreen_ || !closeAllowed()) return;
  const bool watched = secondsLeft_ <= 0;
  // The callback is moved out because dismissFullScreen clears closed_. It runs last, when the
  // overlay is already free, so it may open another ad without that one being torn down here.
  auto closed = std::move(closed_);
  dismissFullScreen();
  if (closed) closed(watched);
}

}  // namespace blz
