#pragma once

namespace game {

// Which of the gameplay scene's two trucks a level uses.
enum class Trucks { Yellow_Truck = 0, Green_Truck = 1 };

}  // namespace game
