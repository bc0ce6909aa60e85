#pragma once

namespace game {

// Timed switches: what to do with the target when the delay is over.
enum class Status { Active = 0, DeActive = 1 };
enum class ActiveStatus { Active = 0, DeActive = 1 };
enum class ObjActiveStatus { Active = 0, DeActive = 1 };

}  // namespace game
