#pragma once

#include <functional>
#include <utility>

namespace blz {

// The list of every run static, reset together when a new run of the program starts.
class RunStatics {
 public:
  static void add(std::function<void()> reset);
  // Puts every run static back to its initial value; the engine calls it when a run begins.
  static void resetAll();
};

// State that lives for one run of the program: a static counter, flag or `instance` handle.
// Declare it as `static inline RunStatic<int> count{0};`. Tests simulate a program restart
// inside one process by starting a new engine, which resets every run static.
template <class T>
class RunStatic {
 public:
  RunStatic() : RunStatic(T{}) {}
  explicit RunStatic(T initial) : value_(initial), initial_(std::move(initial)) {
    RunStatics::add([this] { value_ = initial_; });
  }
  RunStatic(const RunStatic&) = delete;
  RunStatic& operator=(const RunStatic&) = delete;

  RunStatic& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  T& get() { return value_; }
  const T& get() const { return value_; }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  // Forwards to the value, so `instance->field` reaches through a handle.
  T& operator->() { return value_; }
  const T& operator->() const { return value_; }
  explicit operator bool() const { return static_cast<bool>(value_); }

 private:
  T value_;
  T initial_;
};

}  // namespace blz
