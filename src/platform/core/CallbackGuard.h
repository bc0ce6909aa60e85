#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace blz {

class Behaviour;

// The text of an exception, whatever its type.
std::string describeException(const std::exception_ptr& error);

// Logs an error that escaped a callback: "<type> on <object path>: <hook>: <what>".
void reportCallbackError(const Behaviour& behaviour, std::string_view hook, std::string_view what);

// Runs one callback of `behaviour`; an error thrown out of it is logged and the caller goes
// on. This is the boundary of every engine callback.
template <class F>
void guardedCall(const Behaviour& behaviour, std::string_view hook, F&& call) {
  try {
    call();
  } catch (...) {
    reportCallbackError(behaviour, hook, describeException(std::current_exception()));
  }
}

}  // namespace blz
