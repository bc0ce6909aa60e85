#pragma once

namespace game {

// The stretch of a level the bot believes it is in, from what the screen and the truck show.
enum class BotPhase {
  Waiting,       // nothing to do: the scene is starting, a cut-away or a task switch runs
  Countdown,     // the pre-mission countdown
  Call,          // the calling panel with its answer button
  IncidentView,  // the cut-away to the incident
  Briefing,      // the briefing panel with its acknowledge button
  Driving,       // on the way to the parking zone
  Parking,       // in the zone, standing still while the bar fills
  Spraying,      // parked: the cannon on the fires until the incident ends
  Finished,      // the level is over, completed or failed
};

inline const char* phaseName(BotPhase phase) {
  switch (phase) {
    case BotPhase::Waiting:
      return "waiting";
    case BotPhase::Countdown:
      return "countdown";
    case BotPhase::Call:
      return "call";
    case BotPhase::IncidentView:
      return "incident view";
    case BotPhase::Briefing:
      return "briefing";
    case BotPhase::Driving:
      return "driving";
    case BotPhase::Parking:
      return "parking";
    case BotPhase::Spraying:
      return "spraying";
    case BotPhase::Finished:
      return "finished";
  }
  return "?";
}

}  // namespace game
