#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class RectLayout;
class SceneObject;
}  // namespace blz

namespace game {

// The level's map panel, north up and centred on the truck: every late frame it slides the
// map's pieces so the truck's marker sits in the middle, and turns the marker with the truck's
// heading. The pieces are laid out in the scene as a map of the whole city, a world point
// (x, z) lying (x - originX, z - originZ) × pixelsPerMetre from the panel's top-left corner.
//
// A road is cut at the panel's edge. A mark (the station, an incident) beyond the edge sits
// on it, in the direction it lies in, and shows its child "Pointer" (an arrow picture, hidden
// while the mark is on the map) turned towards where it is.
class MiniMap : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> marker;  // a UI element anchored at the panel's top-left corner
  std::vector<blz::Ref<blz::SceneObject>> roads;
  std::vector<blz::Ref<blz::SceneObject>> marks;
  float originX = -200;
  float originZ = -200;
  float pixelsPerMetre = 0.5f;
  // How far inside the panel's edge a mark beyond it sits, in reference pixels.
  float edgeInset = 12;
  // How far the marker's picture is turned to point north at heading 0, in degrees
  // anticlockwise: the UI's Arrow shape points right (east), so a quarter turn.
  float markerTurn = 90;

  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  struct Piece {
    blz::Ref<blz::SceneObject> object;
    glm::vec2 laidAt{0};  // the centre the scene gave it
    glm::vec2 size{0};
    blz::Ref<blz::SceneObject> pointer;
  };

  void placeRoad(const Piece& road, glm::vec2 shift, glm::vec2 panel) const;
  void placeMark(const Piece& mark, glm::vec2 shift, glm::vec2 panel) const;
  static Piece pieceOf(const blz::Ref<blz::SceneObject>& object);

  std::vector<Piece> roads_;
  std::vector<Piece> marks_;
};

}  // namespace game
