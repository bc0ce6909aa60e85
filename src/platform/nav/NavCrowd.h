#pragma once

#include <array>
#include <memory>

#include <DetourCrowd.h>
#include <glm/vec3.hpp>

namespace blz {

class NavQuery;

// Detour's crowd on one mesh: the agents' corridors, steering, avoidance of each other and
// movement with their acceleration and speed limits. Agents of the same area mask share one of
// Detour's sixteen query filters.
class NavCrowd {
 public:
  static constexpr int kMaxAgents = 256;

  NavCrowd(const NavQuery& query, float maxAgentRadius);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // A slot for an agent at `position` (snapped to the mesh when it is near it), or -1 when the
  // crowd is full.
  int add(const glm::vec3& position, dtCrowdAgentParams params);
  void remove(int slot);
  void setParams(int slot, dtCrowdAgentParams params);
  bool moveTo(int slot, dtPolyRef polygon, const glm::vec3& target);
  void stop(int slot);
  void update(float seconds);

  const dtCrowdAgent& agent(int slot) const { return *crowd_->getAgent(slot); }
  // The query filter index for agents of this area mask.
  unsigned char filterFor(int areaMask);
  // Takes the query's current area costs into every filter.
  void refreshFilters();
  const glm::vec3& placementExtents() const { return placementExtents_; }

 private:
  const NavQuery& query_;
  dtCrowd* crowd_;
  std::array<int, DT_CROWD_MAX_QUERY_FILTER_TYPE> filterMasks_;
  int filterCount_ = 0;
  glm::vec3 placementExtents_{0};
};

}  // namespace blz
