#pragma once

namespace game {

// What a ground enemy is doing.
enum class EnemyState { Petrolling = 0, Attacking = 1 };

}  // namespace game
