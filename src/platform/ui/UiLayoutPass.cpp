/*
 * Flattens the scene objects under each root canvas into a list of placed elements, each with its
 * rectangle, its transforms to and from the screen and the group settings it inherits. The
 * constructor does all the work: it picks and sorts the canvases, seeds a root element for each
 * and calls place(), which recurses with the parent's element as the starting point for the
 * child's. Graphics of all elements share one array, in which an element marks its own run by
 * first index and count.
 */
#include "platform/ui/UiLayoutPass.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Widget.h"

namespace blz {
namespace {

// A scale smaller than this counts as zero, which also keeps place() from inverting a matrix that
// has collapsed.
constexpr float kZeroScale = 1e-6f;

// Translation, rotation about z and scale about `pivot`, as a 2D affine matrix (column-major).
glm::mat3 pivotTransform(glm::vec2 pivot, float radians, glm::vec2 scale) {
  const float c = std::cos(radians), s = std::sin(radians);
  // On screen y points down, so a positive turn about z (counter-clockwise seen from the
  // viewer) turns x towards -y.
  const glm::mat3 rotateScale{c * scale.x, -s * scale.x, 0, s * scale.y, c * scale.y, 0, 0, 0, 1};
  const glm::mat3 toPivot{1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1};
  const glm::mat3 fromPivot{1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1};
  // Applied right to left: move the pivot to the origin, scale, turn, move back. With a quarter
  // turn and scale 1, a point 10 pixels right of the pivot lands 10 pixels above it.
  return toPivot * rotateScale * fromPivot;
}

// The turn about z in radians; elements are rarely turned about other axes.
float turnAboutZ(const SceneObject& object) {
  const glm::quat& q = object.localRotation();
  // A pure turn by a about z has z = sin(a/2) and w = cos(a/2), hence the doubling: for 90 degrees
  // z equals w, atan2 gives 45 degrees, and twice that is the turn.
  if (q.x == 0 && q.y == 0) return 2 * std::atan2(q.z, q.w);
  return glm::radians(object.localAngles().z);
}

bool isRootCanvas(const Canvas& canvas) {
  const SceneObject* parent = canvas.object().parent();
  // A canvas below another is reached by the outer one's walk; starting from it as well would
  // place its subtree twice.
  return !parent || !parent->findInAncestors<Canvas>();
}

}  // namespace

UiLayoutPass::UiLayoutPass(const Engine& engine) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : engine.findComponents<Canvas>())
    if (canvas->activeAndEnabled() && isRootCanvas(*canvas)) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

  const Screen& screen = engine.screen();
  screenRect_ = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    PlacedElement root;
    // Read as x, y, width, height; without a positive width and height the canvas takes the whole
    // screen.
    const glm::vec4& area = canvases[i]->contentArea;
    root.rect =
        area.z > 0 && area.w > 0 ? UiPixelRect{area.x, area.y, area.z, area.w} : screenRect_;
    root.canvasScale = canvases[i]->scaleFactor(screen);
    root.canvasIndex = i;
    // root.object stays unset, which is how place() recognises the canvas itself.
    place(canvases[i]->object(), root, {});
  }
}

const PlacedElement* UiLayoutPass::find(const SceneObject& object) const {
  for (const PlacedElement& e : elements_)
    if (e.object == &object) return &e;
  return nullptr;
}

void UiLayoutPass::place(SceneObject& object, const PlacedElement& parent, Inherited inherited) {
  if (!object.activeInScene()) return;
  const glm::vec3 scale = object.scaleInParent();
  if (std::abs(scale.x) < kZeroScale || std::abs(scale.y) < kZeroScale) return;

  // Starting from the parent's copy passes on the canvas scale and index, and leaves an object
  // without a layout with its parent's rectangle.
  PlacedElement element = parent;
  element.object = &object;
  element.widget = nullptr;
  element.hitTarget = false;
  element.firstGraphic = graphics_.size();
  const RectLayout* layout = nullptr;
  for (auto& component : object.allComponents()) {
    Behaviour* c = component.get();
    if (!c->enabled() || !c->alive()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(c)) {
      graphics_.push_back(graphic);
      element.hitTarget = element.hitTarget || graphic->hitTarget;
    } else if (auto* widget = dynamic_cast<Widget*>(c)) {
      if (!element.widget) element.widget = widget;
      element.hitTarget = true;
    } else if (auto* rect = dynamic_cast<RectLayout*>(c)) {
      layout = rect;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      // Groups nest: alpha 0.5 inside alpha 0.5 gives 0.25, and a flag turned off above can't be
      // turned on again below. `inherited` is passed by value, so siblings are unaffected.
      inherited.alpha *= group->alpha;
      inherited.interactable = inherited.interactable && group->interactable;
      inherited.blocksHits = inherited.blocksHits && group->blocksHits;
    }
  }
  element.graphicCount = graphics_.size() - element.firstGraphic;

  // A canvas covers the screen (or its content area) whatever its own layout says.
  if (layout && parent.object) element.rect = layout->placeIn(parent.rect, parent.canvasScale);
  // A backdrop reaches the screen's edges; its children keep the rectangle it would have had.
  const UiPixelRect childrenRect = element.rect;
  if (layout && layout->coverScreen) element.rect = screenRect_;
  const glm::vec2 pivot = layout ? layout->pivot : glm::vec2(0.5f);
  const glm::vec2 pivotPoint{element.rect.x + pivot.x * element.rect.width,
                             element.rect.y + pivot.y * element.rect.height};
  // The element's own transform comes first, then its ancestors', so rectangles stay in the
  // canvas's unturned space all the way down.
  element.toScreen =
      parent.toScreen * pivotTransform(pivotPoint, turnAboutZ(object), {scale.x, scale.y});
  element.fromScreen = glm::inverse(element.toScreen);
  element.alpha = inherited.alpha;
  element.interactable = inherited.interactable;
  element.blocksHits = inherited.blocksHits;
  // Stored before the children to keep parents first in draw order. The list gets a copy; the
  // children receive the local element, which stays valid when the list grows.
  elements_.push_back(element);

  element.rect = childrenRect;
  for (std::size_t i = 0; i < object.childCount(); ++i) place(object.child(i), element, inherited);
}

}  // namespace blz
