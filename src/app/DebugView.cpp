/*
 * Draws what the game normally hides as lines on the render system's MarkerCanvas. The constructor
 * hands the canvas four static painters, and F4 only flips the canvas's visibility, so the view
 * keeps no state of its own. Each painter queries the engine afresh for its components or service,
 * skips disabled components, and turns shapes into world-space lines and wire boxes.
 */
#include "app/DebugView.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "markers/DrawGizmos.h"
#include "markers/GizmoObjects.h"
#include "markers/MeshSize.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MarkerCanvas.h"
#include "platform/render/RenderSystem.h"

namespace blz {
namespace {

constexpr Color kSolid{0.2f, 1, 0.35f, 0.9f};
constexpr Color kTrigger{1, 0.55f, 0.1f, 0.9f};
constexpr Color kNav{0.25f, 0.6f, 1, 0.8f};
constexpr Color kFrustum{1, 0.9f, 0.2f, 0.9f};
// How far a camera's frustum is drawn: its far plane would reach across the whole city.
constexpr float kFrustumDepth = 12;

// The collider's unit-cube box in the world: its object's pose and scale, its centre and size.
glm::mat4 boxOf(const Collider& collider, const glm::vec3& size) {
  // Read the product from right to left: the unit cube is sized, moved to the collider's centre,
  // then scaled, turned and placed with its object. With the object at x = 10, scale 2, no
  // rotation, centre x = 1 and size 1, the box is 2 wide around x = 10 + 2 * 1 = 12.
  const SceneObject& o = collider.object();
  glm::mat4 m = glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  m = glm::scale(m, o.worldScale());
  return glm::scale(glm::translate(m, collider.center), size);
}

// The box that encloses the capsule, its long side on the capsule's own axis: radius 0.5 and
// height 2 along X give (2, 1, 1). Y leaves the switch for the final return.
glm::vec3 capsuleBox(const CapsuleCollider& capsule) {
  const float d = 2 * capsule.radius;
  switch (capsule.direction) {
    case CapsuleCollider::Axis::X:
      return {capsule.height, d, d};
    case CapsuleCollider::Axis::Z:
      return {d, d, capsule.height};
    case CapsuleCollider::Axis::Y:
      break;
  }
  return {d, capsule.height, d};
}

void paintMesh(const MeshCollider& mesh, const Color& color, MarkerCanvas& canvas) {
  // A size of 1 adds no scaling, so the vertices get just the object's pose and scale and the
  // collider's centre.
  const glm::mat4 world = boxOf(mesh, glm::vec3(1));
  const auto point = [&](int i) {
    return glm::vec3(world * glm::vec4(mesh.vertices[static_cast<std::size_t>(i)], 1));
  };
  // Three indices make a triangle, and (k + 1) % 3 closes it with edges 0-1, 1-2 and 2-0. The
  // bound drops an incomplete tail: of 7 indices, the last is ignored. An edge shared by two
  // triangles is drawn twice.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    for (std::size_t k = 0; k < 3; ++k)
      canvas.line(point(mesh.indices[t + k]), point(mesh.indices[t + (k + 1) % 3]), color, 0.04f);
}

}  // namespace

// Without a RenderSystem nothing is hooked up, so one has to be installed before this view is
// built. The painters are static and hold no pointer to the view.
DebugView::DebugView(Engine& engine) {
  if (auto* render = engine.findService<RenderSystem>()) {
    MarkerCanvas& canvas = render->markers();
    canvas.addPainter(paintNavMesh);
    canvas.addPainter(paintColliders);
    canvas.addPainter(paintCameraFrusta);
    canvas.addPainter(paintMarkers);
  }
}

void DebugView::readInput(Engine& engine) {
  auto* input = engine.findService<Input>();
  auto* render = engine.findService<RenderSystem>();
  // A run without input or rendering has nothing to toggle, so a missing service ends the call
  // quietly.
  if (!input || !render || !input->keyPressed(SDL_SCANCODE_F4)) return;
  MarkerCanvas& canvas = render->markers();
  canvas.setVisible(!canvas.visible());
  Log::info(canvas.visible() ? "Debug view on" : "Debug view off");
}

void DebugView::paintMarkers(Engine& engine, MarkerCanvas& canvas) {
  for (const auto* gizmo : engine.findComponents<game::GizmoObjects>())
    if (gizmo->enabled()) gizmo->drawMarkers(canvas);
  for (const auto* gizmo : engine.findComponents<game::DrawGizmos>())
    if (gizmo->enabled()) gizmo->drawMarkers(canvas);
  for (const auto* size : engine.findComponents<game::MeshSize>())
    if (size->enabled()) size->drawMarkers(canvas);
}

void DebugView::paintColliders(Engine& engine, MarkerCanvas& canvas) {
  for (const Collider* c : engine.findComponents<Collider>()) {
    if (!c->enabled()) continue;
    // Chosen once per collider, so a trigger looks the same whatever its shape.
    const Color& color = c->passThrough ? kTrigger : kSolid;
    if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
      canvas.wireBox(boxOf(*box, box->size), color);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
      // A sphere is shown as its enclosing cube, with the diameter as its side, not as a round
      // outline.
      canvas.wireBox(boxOf(*sphere, glm::vec3(2 * sphere->radius)), color);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(c)) {
      canvas.wireBox(boxOf(*capsule, capsuleBox(*capsule)), color);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(c)) {
      paintMesh(*mesh, color, canvas);
    }
  }
}

void DebugView::paintNavMesh(Engine& engine, MarkerCanvas& canvas) {
  const auto* nav = engine.findService<NavigationSystem>();
  // A scene may have no navigation mesh, even where the service exists.
  if (!nav || !nav->mesh()) return;
  const glm::vec3 lift(0, 0.08f, 0);  // just above the road, so the lines are not buried in it
  for (const auto& edge : nav->mesh()->polygonEdges())
    canvas.line(edge[0] + lift, edge[1] + lift, kNav, 0.06f);
}

void DebugView::paintCameraFrusta(Engine& engine, MarkerCanvas& canvas) {
  const Camera* main = Camera::main(engine);
  const Screen& screen = engine.screen();
  for (const Camera* camera : engine.findComponents<Camera>()) {
    // The main camera's frustum would merely run along the edges of its own picture. When there is
    // no main camera, each enabled one is drawn.
    if (camera == main || !camera->enabled()) continue;
    const glm::vec4 rect = camera->pixelRect(screen);
    // The corners go round the rectangle, so neighbours in the array share a side: (100, 50, 200,
    // 100) gives (100, 50), (300, 50), (300, 150), (100, 150).
    const std::array<glm::vec2, 4> corners{
        glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y),
        glm::vec2(rect.x + rect.z, rect.y + rect.w), glm::vec2(rect.x, rect.y + rect.w)};
    std::array<glm::vec3, 4> nearCorner, farCorner;
    for (std::size_t i = 0; i < 4; ++i) {
      // The third coordinate is the depth in front of the camera, so the same four pixels give
      // both ends of the drawn frustum.
      nearCorner[i] = camera->screenToWorldPoint({corners[i], camera->nearPlane});
      farCorner[i] = camera->screenToWorldPoint({corners[i], kFrustumDepth});
    }
    for (std::size_t i = 0; i < 4; ++i) {
      canvas.line(nearCorner[i], nearCorner[(i + 1) % 4], kFrustum);
      canvas.line(farCorner[i], farCorner[(i + 1) % 4], kFrustum);
      canvas.line(nearCorner[i], farCorner[i], kFrustum);
    }
  }
}

}  // namespace blz
