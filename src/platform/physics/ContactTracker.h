#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/ContactDispatch.h"
#include "platform/physics/ContactSide.h"

namespace blz {

// Turns the touching collider pairs of each physics step into enter, stay and leave callbacks:
// enter on the first step a pair touches, stay on every step it touches (the first included),
// leave on the first step it no longer does, or at once when one of its colliders leaves the
// world (deactivated, disabled, destroyed). Callbacks that change the world while they run
// (deactivating an object, for one) queue their leave callbacks behind the current ones.
class ContactTracker {
 public:
  using Resolve = std::function<ContactSide(std::uint32_t colliderId, const glm::vec3& point)>;

  void beginStep() { ++step_; }
  // A contact point seen this step; `normal` points from b's side towards a's.
  void touch(std::uint32_t a, std::uint32_t b, bool trigger, const glm::vec3& point,
             const glm::vec3& normal);
  // Sends this step's callbacks.
  void deliver(const Resolve& resolve);
  // Ends every pair of a collider that leaves the world; `side` is how it looked. Quiet drops
  // them without callbacks (scene unload).
  void forget(std::uint32_t colliderId, const ContactSide& side, const Resolve& resolve,
              bool quiet);
  std::size_t pairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    std::uint32_t a = 0, b = 0;
    bool trigger = false;
    bool enterQueued = false;
    bool entered = false;  // its enter callback went out
    std::uint64_t touchedStep = 0;
    glm::vec3 point{0}, normal{0};
    ContactSide sideA, sideB;
  };
  struct Event {
    ContactPhase phase;
    std::uint64_t key;
    bool trigger;
    ContactSide a, b;
    glm::vec3 point, normal;
  };
  static std::uint64_t keyOf(std::uint32_t a, std::uint32_t b, bool trigger);
  // Queues `events` (emptying the list) and sends the queue unless a send is under way.
  void run(std::vector<Event>& events);
  void send(const Event& e);

  std::unordered_map<std::uint64_t, Pair> pairs_;
  // The lists keep their room from step to step, so a step allocates nothing for them.
  std::vector<Event> queue_;
  std::size_t next_ = 0;  // the first event of queue_ not sent yet
  std::vector<Event> stepEvents_;
  bool sending_ = false;
  std::uint64_t step_ = 0;
};

}  // namespace blz
