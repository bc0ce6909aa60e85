/*
 * Owns a Detour crowd and addresses its agents by slot number. An area mask becomes one of
 * Detour's numbered filters through filterFor, and that number goes into the agent's parameters
 * before add or setParams. The crowd works on the query's mesh, which must outlive it.
 */
#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>

#include <new>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavQuery.h"

namespace blz {

NavCrowd::NavCrowd(const NavQuery& query, float maxAgentRadius)
    : query_(query), crowd_(dtAllocCrowd()) {
  if (!crowd_ || !crowd_->init(kMaxAgents, maxAgentRadius, &query.mesh().detourForCrowd()))
    throw std::bad_alloc();
  const float* e = crowd_->getQueryHalfExtents();
  placementExtents_ = {e[0], e[1], e[2]};
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
}

unsigned char NavCrowd::filterFor(int areaMask) {
  // Equal masks share a filter: asking for 5, 3, then 5 again gives 0, 1 and 0. Entries are not
  // freed.
  for (int i = 0; i < filterCount_; ++i)
    if (filterMasks_[i] == areaMask) return static_cast<unsigned char>(i);
  // More distinct masks than Detour has filters share the last one.
  if (filterCount_ == DT_CROWD_MAX_QUERY_FILTER_TYPE) return filterCount_ - 1;
  const int slot = filterCount_++;
  // The mask is kept so refreshFilters can rebuild the filter in place, leaving the numbers held
  // by agents valid.
  filterMasks_[slot] = areaMask;
  *crowd_->getEditableFilter(slot) = query_.filter(areaMask);
  return static_cast<unsigned char>(slot);
}

void NavCrowd::refreshFilters() {
  for (int i = 0; i < filterCount_; ++i)
    *crowd_->getEditableFilter(i) = query_.filter(filterMasks_[i]);
}

int NavCrowd::add(const glm::vec3& position, dtCrowdAgentParams params) {
  // Detour reads three floats from this address, so x, y and z must lie together. A full crowd
  // gives -1.
  return crowd_->addAgent(&position.x, &params);
}

void NavCrowd::remove(int slot) {
  crowd_->removeAgent(slot);
}

void NavCrowd::setParams(int slot, dtCrowdAgentParams params) {
  crowd_->updateAgentParameters(slot, &params);
}

bool NavCrowd::moveTo(int slot, dtPolyRef polygon, const glm::vec3& target) {
  return crowd_->requestMoveTarget(slot, polygon, &target.x);
}

void NavCrowd::stop(int slot) {
  crowd_->resetMoveTarget(slot);
  // Standing still at once: without a target Detour would keep the last velocity.
  dtCrowdAgent* agent = crowd_->getEditableAgent(slot);
  dtVset(agent->vel, 0, 0, 0);
  dtVset(agent->nvel, 0, 0, 0);
  dtVset(agent->dvel, 0, 0, 0);
}

void NavCrowd::update(float seconds) {
  crowd_->update(seconds, nullptr);
}

}  // namespace blz
