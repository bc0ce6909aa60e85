/*
 * Turns pointer and back-key input into widget calls, and the placed elements into the frame's
 * draw list. Input, queries and drawing each lay out the canvases afresh, so they work on the
 * scene as it is at that moment. A press records the widget in pressed_ and the UI's claim to the
 * pointer in pressOnUi_; later updates drag that widget, and release() clears both and clicks it
 * if it is still the one under the pointer. showWidgetStates() reads hovered_ and pressed_ when
 * the draw list is built.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/CallbackGuard.h"
#include "platform/core/ContentPath.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawBuilder.h"
#include "platform/ui/UiLayoutPass.h"
#include "platform/ui/register_ui.h"

namespace blz {
namespace {

std::shared_ptr<Sprite> loadSprite(const std::filesystem::path& folder, std::string_view name) {
  // Checked before joining, because an absolute name would replace `folder` altogether and ".."
  // would climb out of it.
  if (!ContentPath::staysInside(name)) {
    Log::error("refused the sprite name \"" + std::string(name) + "\": it leaves content/ui/");
    return nullptr;
  }
  std::filesystem::path file = folder / name;
  // "close" becomes "close.png", but a name like "close.small" already counts as having an
  // extension and gets nothing added.
  if (!file.has_extension()) file += ".png";
  return Sprite::loadPng(file);
}

bool canInteract(const Widget& widget, const PlacedElement& placement) {
  return widget.interactable && widget.activeAndEnabled() && placement.interactable;
}

// The fonts that come with the game, else the system's copies of the same fonts.
std::filesystem::path fontFile(const std::filesystem::path& contentDir, const char* systemFile) {
  const std::filesystem::path own =
      contentDir / "fonts" / std::filesystem::path(systemFile).filename();
  // With an error code exists() reports failure instead of throwing, and a failed check falls back
  // to the system file.
  std::error_code error;
  return std::filesystem::exists(own, error) ? own : std::filesystem::path(systemFile);
}

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine),
      glyphs_(std::make_unique<GlyphAtlas>(
          fontFile(engine.config().contentDir, GlyphAtlas::kRegularFont),
          fontFile(engine.config().contentDir, GlyphAtlas::kBoldFont))) {}

UiSystem& UiSystem::install(Engine& engine) {
  // A second call returns the system already there and registers nothing again.
  if (UiSystem* existing = engine.system<UiSystem>()) return *existing;
  registerUiTypes();
  engine.assets().setLoader<Sprite>(
      [folder = engine.config().contentDir / "ui"](std::string_view name) {
        return loadSprite(folder, name);
      });
  return engine.addSystem(std::make_unique<UiSystem>(engine));
}

void UiSystem::readInput(Engine& engine) {
  // Reset once a frame here; handlePointer() only ever adds to it.
  consumed_ = false;
  Input* input = engine.findService<Input>();
  if (!input) return;
  handlePointer(input->pointer());
  if (consumed_) input->consumePointer();
  if (input->backPressed() && pressBackButton()) input->consumeBack();
}

// From the top of the drawing order down: the first back button that is on top where a tap
// would land, so a dialog's button under another dialog stays out of reach.
bool UiSystem::pressBackButton() {
  const UiLayoutPass placed(engine_);
  for (auto it = placed.elements().rbegin(); it != placed.elements().rend(); ++it) {
    auto* button = dynamic_cast<Button*>(it->widget);
    if (!button || !button->backKey || !canInteract(*button, *it)) continue;
    // Whatever covers the button's centre wins, even if the button's edges are still visible.
    // Hitting the button's own label counts, since widgetFor() climbs to the button.
    if (widgetFor(topmostAt(placed, it->screenCenter())) != button) continue;
    // The click can change the scene that `placed` points into, so the loop ends here rather than
    // going on to the next element.
    clickWidget(*button);
    return true;
  }
  return false;
}

void UiSystem::frameUpdate(Engine& engine) {
  if (engine.headless() && !engine.skipsUnseenWork()) buildDrawList();
}

void UiSystem::handlePointer(const Pointer& pointer) {
  // A pointer that is not down presses, drags and clicks nothing: what it hovers over only
  // shows on a screen.
  if (engine_.skipsUnseenWork() && !pointer.down && !pointer.pressed && !pointer.released) {
    pointerOver_ = false;
    hovered_ = nullptr;
    return;
  }
  const UiLayoutPass placed(engine_);
  const PlacedElement* hit = topmostAt(placed, pointer.position);
  pointerOver_ = hit != nullptr;
  // A finger that is not on the screen hovers over nothing; the mouse always does.
  const bool hovers = pointer.down || pointer.released || pointer.id == Input::kMousePointer;
  hovered_ = hovers ? widgetFor(hit) : nullptr;

  bool consumed = hit != nullptr;
  if (pointer.pressed) press(placed, hit, pointer.position);
  // While held or released, the pointer belongs to whoever it went down on: a drag begun in the 3D
  // world stays there when it crosses a button, and one begun on the UI stays taken after leaving
  // it. This must come after press() sets pressOnUi_ and before release() clears it.
  if (pointer.down || pointer.released) consumed = pressOnUi_;
  // The frame of the press is left out, as pointerDown has already received that position.
  if (pointer.down && !pointer.pressed && pressed_) {
    Widget& widget = *pressed_;
    if (const PlacedElement* at = placed.find(widget.object()))
      guardedCall(widget, "pointerDrag",
                  [&] { widget.pointerDrag(at->normalizedPoint(pointer.position)); });
  }
  if (pointer.released) release(placed, pointer.position);
  consumed_ = consumed_ || consumed;
}

void UiSystem::press(const UiLayoutPass& placed, const PlacedElement* hit, glm::vec2 at) {
  // Set for any hit target, so a disabled button or a plain panel still takes the pointer although
  // no widget becomes pressed.
  pressOnUi_ = hit != nullptr;
  Widget* widget = widgetFor(hit);
  const PlacedElement* placement = widget ? placed.find(widget->object()) : nullptr;
  pressed_ = placement && canInteract(*widget, *placement) ? widget : nullptr;
  if (pressed_)
    guardedCall(*widget, "pointerDown",
                [&] { widget->pointerDown(placement->normalizedPoint(at)); });
}

void UiSystem::release(const UiLayoutPass& placed, glm::vec2 at) {
  Widget* widget = pressed_.get();
  // Cleared before any early return and before the click, so a handler that sends another pointer
  // update doesn't find the old press still active.
  pressed_ = nullptr;
  pressOnUi_ = false;
  // Compares widgets rather than objects: pressing a button's label and releasing on its
  // background is still a click.
  if (!widget || widgetFor(topmostAt(placed, at)) != widget) return;
  const PlacedElement* placement = placed.find(widget->object());
  if (placement && canInteract(*widget, *placement)) clickWidget(*widget);
}

void UiSystem::clickWidget(Widget& widget) {
  const bool clicks = dynamic_cast<Button*>(&widget) || dynamic_cast<Toggle*>(&widget);
  if (clicks && clickFeedback_) guardedCall(widget, "click feedback", [&] { clickFeedback_(); });
  guardedCall(widget, "pointerClick", [&] { widget.pointerClick(); });
}

const PlacedElement* UiSystem::topmostAt(const UiLayoutPass& placed, glm::vec2 pixel) const {
  // The list is in draw order, so the last match is the one on top. Elements that don't block hits
  // are passed over, leaving what lies beneath them reachable.
  for (auto it = placed.elements().rbegin(); it != placed.elements().rend(); ++it)
    if (it->hitTarget && it->blocksHits && it->contains(pixel)) return &*it;
  return nullptr;
}

// The nearest widget on the hit object or above it.
Widget* UiSystem::widgetFor(const PlacedElement* hit) const {
  for (SceneObject* o = hit ? hit->object : nullptr; o; o = o->parent())
    for (Widget* widget : o->components<Widget>())
      if (widget->enabled()) return widget;
  return nullptr;
}

bool UiSystem::click(SceneObject& element) {
  const UiLayoutPass placed(engine_);
  const PlacedElement* placement = placed.find(element);
  if (!placement) {
    Log::warning("cannot click " + element.path() + ": it is not on screen");
    return false;
  }
  const glm::vec2 at = placement->screenCenter();
  const PlacedElement* hit = topmostAt(placed, at);
  // Worked out before the pointer updates, whose handlers may change the scene. True means the
  // element was hit, not that a click ran: a widget that can't interact also gives true.
  const bool reached = hit && (hit->object == &element || hit->object->isDescendantOf(element));
  Pointer pointer;
  pointer.id = Input::kMousePointer;
  pointer.position = at;
  pointer.down = pointer.pressed = true;
  handlePointer(pointer);
  pointer.down = pointer.pressed = false;
  pointer.released = true;
  handlePointer(pointer);
  return reached;
}

SceneObject* UiSystem::elementAt(glm::vec2 pixel) {
  const UiLayoutPass placed(engine_);
  const PlacedElement* hit = topmostAt(placed, pixel);
  return hit ? hit->object : nullptr;
}

std::optional<UiPixelRect> UiSystem::screenRect(const SceneObject& element) {
  const UiLayoutPass placed(engine_);
  if (const PlacedElement* found = placed.find(element)) {
    const PlacedElement& e = *found;
    const UiPixelRect& r = e.rect;
    // Starts inside out so that the first corner sets both bounds. A 100 by 100 element turned 45
    // degrees gives a box about 141 pixels on each side.
    glm::vec2 min{1e30f}, max{-1e30f};
    for (glm::vec2 corner :
         {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y), glm::vec2(r.x, r.y + r.height),
          glm::vec2(r.x + r.width, r.y + r.height)}) {
      const glm::vec2 p = e.toScreenPoint(corner);
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
    return UiPixelRect{min.x, min.y, max.x - min.x, max.y - min.y};
  }
  return std::nullopt;
}

void UiSystem::showWidgetStates(const UiLayoutPass& placed) {
  for (const PlacedElement& e : placed.elements()) {
    if (Widget* widget = e.widget) {
      // A pressed widget returns to Normal while the pointer is dragged off it, and no other
      // widget is highlighted during a press.
      WidgetState state = WidgetState::Normal;
      if (!canInteract(*widget, e))
        state = WidgetState::Disabled;
      else if (pressed_ == widget)
        state = hovered_ == widget ? WidgetState::Pressed : WidgetState::Normal;
      else if (hovered_ == widget && !pressed_)
        state = WidgetState::Highlighted;
      widget->showState(state);
    }
  }
}

const UiDrawList& UiSystem::buildDrawList() {
  const UiLayoutPass placed(engine_);
  // Done before the quads are made, so changes to the graphics' look appear in this same frame.
  showWidgetStates(placed);
  // A glyph added mid-build can make the atlas taller, which moves the uvs of the glyphs
  // already listed; the second pass finds every glyph in place.
  for (int pass = 0; pass < 2; ++pass) {
    const int atlasHeight = glyphs_->image().height;
    // Each pass starts from an empty list; otherwise the second would draw everything twice.
    drawList_.clear(engine_.screen().width, engine_.screen().height);
    UiDrawBuilder builder(*glyphs_, drawList_);
    for (const PlacedElement& element : placed.elements())
      builder.add(element, placed.graphicsOf(element));
    if (glyphs_->image().height == atlasHeight) break;
  }
  return drawList_;
}

}  // namespace blz
