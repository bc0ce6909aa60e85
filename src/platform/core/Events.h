#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/OpArg.h"
#include "platform/core/Ref.h"

namespace blz {

class Behaviour;

// Named events by which a lower subsystem reaches the current controller of a higher one
// without knowing its type. An event has one answer: the registered operation of the component
// that answered it last, so the controller that registered most recently hears it. An answer
// whose component is destroyed lapses. The engine owns the board, so a new run starts empty.
class Events {
 public:
  // From now on `raise(event)` runs `operation` on `answerer`, in place of any earlier answer.
  void answer(std::string event, Behaviour& answerer, std::string operation);
  // Runs the event's answer at once, guarded like every callback; false when no live
  // component answers it.
  bool raise(std::string_view event, const OpArg& argument = {});
  bool answered(std::string_view event) const;

 private:
  struct Answer {
    Ref<Behaviour> answerer;
    std::string operation;
  };
  std::map<std::string, Answer, std::less<>> answers_;
};

}  // namespace blz
