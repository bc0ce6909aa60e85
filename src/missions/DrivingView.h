#pragma once

namespace blz {
class SceneObject;
}

// The view the player drives with: the chase camera, or the view C has chosen instead of it.
// The missions take it off the screen for their cut-aways and the parked cannon view and put
// back whichever view was chosen.
namespace game::drivingview {

// `chaseCamera`: the chase camera's object, as the missions' scene fields name it.
void show(blz::SceneObject& chaseCamera, bool shown);

}  // namespace game::drivingview
