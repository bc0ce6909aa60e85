/*
 * Maps each event name to a component handle plus an operation name, and raising an event looks up
 * that pair and invokes the operation by name.
 */
#include "platform/core/Events.h"

#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"

namespace blz {

void Events::answer(std::string event, Behaviour& answerer, std::string operation) {
  answers_[std::move(event)] = Answer{Ref<Behaviour>(answerer), std::move(operation)};
}

bool Events::raise(std::string_view event, const OpArg& argument) {
  auto it = answers_.find(event);
  // The entry of a destroyed answerer stays in the map until answer() replaces it; its handle
  // tests false, so this returns quietly without logging.
  if (it == answers_.end() || !it->second.answerer) return false;
  // Copied first: the answer may answer another event and grow the board.
  const Answer answer = it->second;
  if (answer.answerer->invoke(answer.operation, argument)) return true;
  Log::error("event \"" + std::string(event) + "\": its answer has no operation \"" +
             answer.operation + "\"");
  return false;
}

bool Events::answered(std::string_view event) const {
  auto it = answers_.find(event);
  return it != answers_.end() && static_cast<bool>(it->second.answerer);
}

}  // namespace blz
