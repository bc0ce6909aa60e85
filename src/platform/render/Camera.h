#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"
#include "platform/render/Ray.h"

namespace blz {

// What a camera paints before drawing its objects: a flat colour, a sky gradient (top colour
// overhead, horizon colour at eye level, ground colour below), only a fresh depth buffer (to
// draw over another camera), or nothing.
enum class ClearMode { Color, Sky, DepthOnly, Nothing };

// A point of view on the scene, looking along its object's forward (-z). Every active camera is
// drawn each frame, lowest `drawOrder` first.
//
// Screen points are in pixels of the drawn frame (engine.screen()), from the top-left corner,
// x to the right and y downwards, as pointer positions are.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  // On a screen narrower than this shape (width / height), the vertical view widens so that the
  // sides show what they show at this shape (a menu's models stay whole at 4:3); 0: the vertical
  // view stays `fieldOfView` on every shape.
  float narrowestAspect = 0;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  ClearMode clearMode = ClearMode::Sky;
  Color clearColor{0.2f, 0.3f, 0.45f, 1};
  Color skyTop{0.25f, 0.45f, 0.8f, 1};
  Color skyHorizon{0.75f, 0.85f, 0.95f, 1};
  Color skyGround{0.45f, 0.45f, 0.42f, 1};
  // How much of a sky-clearing camera's sky is cloud, 0 to 1 (drawn from Medium quality up).
  float clouds = 0.4f;
  int drawOrder = 0;
  // The part of the screen drawn into, as fractions from the top-left: x, y, width, height.
  glm::vec4 viewport{0, 0, 1, 1};
  // Bit i set: objects on layer i are drawn.
  int layerMask = -1;

  // The active camera tagged "MainCamera", else the first active one; null when none is.
  static Camera* main(Engine& engine);

  // The vertical field of view, in degrees, at a viewport of this shape (width / height).
  float verticalFieldOfView(float aspect) const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(const Screen& screen) const;
  // The camera's viewport in pixels: x, y from the top-left corner, width, height.
  glm::vec4 pixelRect(const Screen& screen) const;

  // The ray from the camera through a screen point (on the near plane).
  Ray screenPointToRay(glm::vec2 pixel) const;
  // x, y: the screen point of `world`; z: its distance in front of the camera (negative when
  // behind it).
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  // The world point at screen point (x, y), z world units in front of the camera.
  glm::vec3 screenToWorldPoint(const glm::vec3& screenPoint) const;

 private:
  glm::vec3 viewDirectionThrough(glm::vec2 pixel) const;
};

}  // namespace blz
