/*
 * Shared base of components: helpers that name types and describe errors, and methods that pass
 * routines, delayed calls and enabled changes on to the engine. A behaviour reaches the engine
 * through its object, so it must have one before those services are used. invoke() runs an
 * operation by its text name through the type registry.
 */
#include "platform/core/Behaviour.h"

#include <cxxabi.h>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace blz {

std::string readableTypeName(const std::type_info& type) {
  return readableTypeName(type.name());
}

// __cxa_demangle allocates its result with malloc, so it is copied and then freed here. On failure
// the mangled name is returned, and freeing the null pointer does nothing.
std::string readableTypeName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangledName;
  std::free(demangled);
  return out;
}

void throwMissing() {
  throw MissingObjectError("a destroyed object or component was used");
}

// Rethrowing is the way to look inside an exception_ptr. A null pointer, or a thrown value not
// derived from std::exception, ends as "unknown error".
std::string describeException(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

void reportCallbackError(const Behaviour& behaviour, std::string_view hook, std::string_view what) {
  Log::error(behaviour.typeName() + " on " + behaviour.object().path() + ": " + std::string(hook) +
             ": " + std::string(what));
}

std::string describe(const OpArg& arg) {
  // std::visit picks the overload for the type held; a float prints with six decimals, so 0.5
  // reads 0.500000.
  struct Describer {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    std::string operator()(const Ref<SceneObject>& v) const {
      return v ? v->path() : "a missing object";
    }
  };
  return std::visit(Describer{}, arg);
}

Behaviour::~Behaviour() {
  markDestroyed();
}

Engine& Behaviour::engine() const {
  return object_->engine();
}

const Time& Behaviour::time() const {
  return engine().time();
}

void Behaviour::setEnabled(bool enabled) {
  // Setting the same value again notifies nobody.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored first, so the engine sees the new state; for an object outside the world it
  // is only recorded.
  if (object_ && object_->inWorld_) engine().componentEnabledChanged(*this);
}

bool Behaviour::activeAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInScene();
}

std::string Behaviour::typeName() const {
  if (const TypeInfo* info = TypeRegistry::global().typeOf(*this)) return info->name;
  // An unregistered type falls back to its C++ name; typeid on *this gives the most derived class,
  // as Behaviour is polymorphic.
  return readableTypeName(typeid(*this));
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
  if (!activeAndEnabled()) {
    Log::error(typeName() + " on " + object_->path() + ": cannot start a routine while inactive");
    return {};
  }
  return engine().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(const RoutineHandle& handle) {
  engine().routines().cancel(handle.state());
}

void Behaviour::stopAllRoutines() {
  engine().routines().cancelOwnedBy(*this);
}

void Behaviour::callLater(std::string_view operation, double delaySeconds) {
  engine().delayedCalls().add(*this, operation, delaySeconds);
}

void Behaviour::callRepeating(std::string_view operation, double firstDelay, double period) {
  engine().delayedCalls().add(*this, operation, firstDelay, period);
}

void Behaviour::cancelCall(std::string_view operation) {
  engine().delayedCalls().cancel(*this, operation);
}

void Behaviour::cancelAllCalls() {
  engine().delayedCalls().cancelAll(*this);
}

bool Behaviour::isCallPending(std::string_view operation) const {
  return engine().delayedCalls().pending(*this, operation);
}

// False means the type is unregistered or has no such operation, and nothing ran. True means only
// that it was found and called through guardedCall().
bool Behaviour::invoke(std::string_view operation, const OpArg& argument) {
  const TypeInfo* info = TypeRegistry::global().typeOf(*this);
  const OperationInfo* op = info ? info->operation(operation) : nullptr;
  if (!op) return false;
  guardedCall(*this, operation, [&] { op->call(*this, argument); });
  return true;
}

}  // namespace blz
