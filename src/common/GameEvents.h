#pragma once

#include <string_view>

// The engine events by which a lower game folder reaches the current controller of a higher
// one (see platform/core/Events.h). The raiser and the answerer both name the event from here.
namespace game::events {

// gameplay -> missions: the rewarded video refills the truck's hearts.
inline constexpr std::string_view kRefillTruckHearts = "RefillTruckHearts";
// enemies -> missions: a target's hit points ran out; the incident checks its fire list.
inline constexpr std::string_view kTargetDied = "TargetDied";
// enemies -> missions: a fire's hit points ran out (raised once a fire), for the notice on screen.
inline constexpr std::string_view kFireOut = "FireOut";
// missions -> tutorial: the current task's destination marker, for the direction arrow.
inline constexpr std::string_view kDestinationMarked = "DestinationMarked";

}  // namespace game::events
