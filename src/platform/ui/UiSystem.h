#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/PlacedElement.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayoutPass.h"
#include "platform/ui/Widget.h"

namespace blz {

class Engine;
class SceneObject;

// Runs the screen UI: in the read-input step it hands the pointer to the topmost UI element
// under it (press, drag, release; a release over the pressed widget is a click) and tells the
// input service when the UI took the pointer, so the 3D world leaves it alone; it builds the
// draw list the renderer draws after the 3D cameras.
//
// The back key clicks the topmost reachable button marked `backKey` (a dialog's close button)
// and is then consumed for the frame.
//
// The pointer is taken for a frame when it goes down on a hit target, and stays taken until it
// is released; while not pressed, it is taken when it is over a hit target.
class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);

  // Adds the system (after the input system, when there is one, so it sees this frame's
  // pointer) and the loader of content/ui/ sprites. Call before loading scenes with sprites.
  static UiSystem& install(Engine& engine);

  void readInput(Engine& engine) override;
  // Headless, builds the draw list every frame unless the engine skips unseen work; windowed,
  // the renderer asks for it.
  void frameUpdate(Engine& engine) override;

  // One pointer update, the path real input takes.
  void handlePointer(const Pointer& pointer);
  // Presses and releases the pointer at the centre of `element` through handlePointer, as a
  // tap would. True when the element (or one of its children) was the one hit there.
  bool click(SceneObject& element);
  // The topmost hit target at a screen pixel, or null.
  SceneObject* elementAt(glm::vec2 pixel);
  // The screen-space bounding box of a visible element; none when it is not drawn.
  std::optional<UiPixelRect> screenRect(const SceneObject& element);

  // Runs for every click of a button or toggle (a tap, the mouse or the back key), before the
  // element's own handlers: the one click sound of the whole run, whatever the screen. Empty
  // clears it.
  void setClickFeedback(std::function<void()> feedback) { clickFeedback_ = std::move(feedback); }

  // Whether the pointer is over a hit target, and whether the UI took it this frame.
  bool pointerOverUi() const { return pointerOver_; }
  bool pointerConsumed() const { return consumed_; }

  // Lays out every canvas and makes this frame's draw list; valid until the next build.
  const UiDrawList& buildDrawList();
  const UiDrawList& drawList() const { return drawList_; }
  GlyphAtlas& glyphs() { return *glyphs_; }

 private:
  const PlacedElement* topmostAt(const UiLayoutPass& placed, glm::vec2 pixel) const;
  Widget* widgetFor(const PlacedElement* hit) const;
  void press(const UiLayoutPass& placed, const PlacedElement* hit, glm::vec2 at);
  void release(const UiLayoutPass& placed, glm::vec2 at);
  void showWidgetStates(const UiLayoutPass& placed);
  bool pressBackButton();
  void clickWidget(Widget& widget);

  Engine& engine_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  UiDrawList drawList_;
  Ref<Widget> hovered_;
  Ref<Widget> pressed_;
  bool pressOnUi_ = false;  // the pointer went down on the UI and has not been released
  bool pointerOver_ = false;
  bool consumed_ = false;
  std::function<void()> clickFeedback_;
};

}  // namespace blz
