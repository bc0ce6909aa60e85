/*
 * Keeps one record per touching pair and compares its last touched step with the current one to
 * tell enter, stay and leave apart. Each step runs beginStep, then touch for each contact point,
 * then deliver; forget may come at any time, even from inside a callback. Both deliver and forget
 * pass their events to run, which sends them from one shared queue.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <vector>

namespace blz {

// The smaller id fills the high 32 bits: ids 3 and 7 give 3 * 2^32 + 7. The top bit is flipped for
// triggers, so a trigger pair and a solid pair of the same ids stay separate.
std::uint64_t ContactTracker::keyOf(std::uint32_t a, std::uint32_t b, bool trigger) {
  return (std::uint64_t{a} << 32 | b) ^ (trigger ? std::uint64_t{1} << 63 : 0);
}

void ContactTracker::touch(std::uint32_t a, std::uint32_t b, bool trigger, const glm::vec3& point,
                           const glm::vec3& normal) {
  if (a == 0 || b == 0 || a == b) return;
  // Ids are stored in ascending order so that both orders find one record: touch(7, 3) becomes a =
  // 3, b = 7 with the normal negated, which keeps it pointing from b's side to a's.
  const bool swap = a > b;
  if (swap) std::swap(a, b);
  Pair& p = pairs_[keyOf(a, b, trigger)];
  // A new record has touchedStep 0, so beginStep must have run before the first touch or the point
  // would be taken as already seen.
  if (p.touchedStep == step_) return;  // the first point of the step stands for the pair
  p.a = a;
  p.b = b;
  p.trigger = trigger;
  p.touchedStep = step_;
  p.point = point;
  p.normal = swap ? -normal : normal;
}

void ContactTracker::deliver(const Resolve& resolve) {
  std::vector<Event>& events = stepEvents_;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    // The sides saved at the last touching step are used here, as the colliders may no longer
    // resolve.
    if (p.touchedStep != step_) {
      events.push_back(
          {ContactPhase::Leave, it->first, p.trigger, p.sideA, p.sideB, p.point, p.normal});
      it = pairs_.erase(it);
      continue;
    }
    p.sideA = resolve(p.a, p.point);
    p.sideB = resolve(p.b, p.point);
    if (!p.enterQueued) {
      p.enterQueued = true;
      events.push_back(
          {ContactPhase::Enter, it->first, p.trigger, p.sideA, p.sideB, p.point, p.normal});
    }
    events.push_back(
        {ContactPhase::Stay, it->first, p.trigger, p.sideA, p.sideB, p.point, p.normal});
    ++it;
  }
  // A fixed order (by collider ids, enter before stay) keeps replays identical; a pair has at
  // most one event of each phase, so the order is total.
  std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    return x.key != y.key ? x.key < y.key : static_cast<int>(x.phase) < static_cast<int>(y.phase);
  });
  run(events);
}

void ContactTracker::forget(std::uint32_t colliderId, const ContactSide& side,
                            const Resolve& resolve, bool quiet) {
  std::vector<Event> events;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.a != colliderId && p.b != colliderId) {
      ++it;
      continue;
    }
    // A pair whose enter was still waiting in the queue ends silently, so no one hears a leave
    // without an enter.
    if (!quiet && p.entered) {
      ContactSide a = p.a == colliderId ? side : resolve(p.a, p.point);
      ContactSide b = p.b == colliderId ? side : resolve(p.b, p.point);
      events.push_back({ContactPhase::Leave, it->first, p.trigger, a, b, p.point, p.normal});
    }
    // Erased before anything is sent: run drops queued enters and stays whose key is gone.
    it = pairs_.erase(it);
  }
  std::sort(events.begin(), events.end(),
            [](const Event& x, const Event& y) { return x.key < y.key; });
  run(events);
}

void ContactTracker::run(std::vector<Event>& events) {
  for (auto& e : events) queue_.push_back(std::move(e));
  events.clear();
  if (sending_) return;  // the running loop below picks them up
  sending_ = true;
  while (next_ < queue_.size()) {
    // Moved out of the queue, because a callback can end up in run again and grow queue_, which
    // would invalidate a reference into it.
    Event e = std::move(queue_[next_++]);
    if (e.phase != ContactPhase::Leave) {
      // A pair ended by an earlier callback of this step no longer enters or stays.
      auto it = pairs_.find(e.key);
      if (it == pairs_.end()) continue;
      if (e.phase == ContactPhase::Enter) it->second.entered = true;
    }
    send(e);
  }
  queue_.clear();
  next_ = 0;
  sending_ = false;
}

void ContactTracker::send(const Event& e) {
  const auto deliver = e.trigger ? &ContactDispatch::trigger : &ContactDispatch::collision;
  deliver(e.phase, e.a, e.b, e.point, e.normal);
  deliver(e.phase, e.b, e.a, e.point, -e.normal);
}

}  // namespace blz
