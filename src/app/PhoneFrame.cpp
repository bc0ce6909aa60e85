/*
 * Draws black shapes on a canvas of their own, sized from the DisplayCutout service. The objects
 * are built once, on the first frame, without sizes or positions. A separate step works those out,
 * and runs again when the screen's width or height differs from the one last placed for.
 */
#include "app/PhoneFrame.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DisplayCutout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

namespace blz {
namespace {

RectLayout& blackShape(Engine& engine, SceneObject& parent, const char* name, ImageShape shape) {
  SceneObject& object = engine.createObject(name, &parent);
  auto& layout = object.addComponent<RectLayout>();
  auto& image = object.addComponent<Image>();
  image.shape = shape;
  image.color = Color(0, 0, 0, 1);
  // Keeps the shape from catching taps meant for the UI beneath it.
  image.hitTarget = false;
  return layout;
}

}  // namespace

void PhoneFrame::create(Engine& engine) {
  SceneObject& root = engine.createObject("PhoneFrame");
  engine.keepAcrossLoads(root);
  // Pixels one for one, above the game's screens and the F3 panel.
  auto& canvas = root.addComponent<Canvas>();
  canvas.sortOrder = 2000;
  root_ = Ref<SceneObject>(root);
  notch_ = Ref<RectLayout>(blackShape(engine, root, "Notch", ImageShape::RoundedRectangle));
  const char* names[4] = {"CornerTopLeft", "CornerTopRight", "CornerBottomRight",
                          "CornerBottomLeft"};
  for (std::size_t i = 0; i < 4; ++i)
    corners_[i] = Ref<RectLayout>(blackShape(engine, root, names[i], ImageShape::Corner));
}

void PhoneFrame::place(const Engine& engine) {
  const Screen& screen = engine.screen();
  const auto* cutout = engine.findService<DisplayCutout>();
  if (!cutout || !root_) return;
  // Layout sizes are in canvas units, so the cutout's lengths are divided by the scale: 90 at a
  // scale of 1.5 becomes 60.
  const float scale = root_->component<Canvas>()->scaleFactor(screen);
  const float notchDepth = cutout->notchDepth(screen) / scale;
  const float notchLength = cutout->notchLength(screen) / scale;
  const float corner = cutout->cornerRadius(screen) / scale;
  // The notch hangs from the left edge: a rounded bar half off the screen.
  notch_->setAnchors({0, 0.5f}, {0, 0.5f});
  notch_->pivot = {0.5f, 0.5f};
  notch_->pivotOffset = {0, 0};
  // Centred on the edge, the bar shows half its width, hence the doubling: a depth of 30 gives 60,
  // with 30 on screen.
  notch_->size = {2 * notchDepth, notchLength};
  // Each corner's mask is the top-left one turned by a quarter turn more.
  const glm::vec2 anchors[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    RectLayout& c = *corners_[i];
    c.setAnchors(anchors[i], anchors[i]);
    c.pivot = anchors[i];
    c.pivotOffset = {0, 0};
    c.size = {corner, corner};
    c.object().setLocalAngles({0, 0, -90.0f * static_cast<float>(i)});
  }
  // Recorded only after a placement. The early return without a cutout leaves the old size, so
  // frameUpdate tries again next frame.
  placedFor_ = screen;
}

void PhoneFrame::frameUpdate(Engine& engine) {
  if (!root_) create(engine);
  const Screen& screen = engine.screen();
  if (screen.width != placedFor_.width || screen.height != placedFor_.height) place(engine);
}

}  // namespace blz
