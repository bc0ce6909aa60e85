/*
 * Turns the enabled surfaces and obstacles of a scene into a navigation mesh and steps the
 * attached agents on it once a frame. A rebuild gathers the geometry, asks the cache for a mesh
 * and hands it to useMesh, which replaces mesh, query and crowd together; a failed rebuild or an
 * unloading scene passes null there instead. The list of agents and the area costs survive such a
 * swap and are applied to the next query and crowd. Without a mesh, lookups return none and the
 * frame update does nothing.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavQuery.h"
#include "platform/nav/NavSurface.h"

namespace blz {
namespace {

// The widest agent the crowd expects; it also sets how far from the mesh an agent may stand
// and still be placed on it (twice this across, one and a half times up and down).
constexpr float kMaxAgentRadius = 2.0f;

template <class Marker>
void gather(const Engine& engine, NavGeometry& geometry) {
  for (Marker* marker : engine.findComponents<Marker>()) {
    if (!marker->enabled()) continue;
    // The try sits inside the loop, so one bad component is logged and the others still
    // contribute. A mesh surface that throws at its third triangle leaves its first two in the
    // geometry.
    try {
      marker->appendTo(geometry);
    } catch (const std::exception& e) {
      Log::error(marker->typeName() + " on " + marker->object().path() + ": " + e.what());
    }
  }
}

}  // namespace

NavigationSystem::NavigationSystem(Engine& engine) : engine_(engine) {}

NavigationSystem::~NavigationSystem() {
  for (NavAgent* agent : agents_) agent->forgetCrowd();
}

NavigationSystem& NavigationSystem::install(Engine& engine) {
  return engine.addSystem(std::make_unique<NavigationSystem>(engine));
}

NavGeometry NavigationSystem::gatherGeometry() const {
  NavGeometry geometry;
  gather<NavSurface>(engine_, geometry);
  gather<NavObstacle>(engine_, geometry);
  return geometry;
}

NavBuildSettings NavigationSystem::sceneSettings() const {
  const auto* settings = engine_.findComponent<NavMeshSettings>();
  return settings ? settings->build : NavBuildSettings{};
}

void NavigationSystem::rebuild() {
  const NavGeometry geometry = gatherGeometry();
  try {
    useMesh(NavMeshCache::global().meshFor(geometry, sceneSettings(), &lastBuilt_));
  } catch (const std::exception& e) {
    Log::error(std::string("Navigation: ") + e.what());
    useMesh(nullptr);
  }
}

void NavigationSystem::useMesh(std::shared_ptr<const NavMesh> mesh) {
  // Teardown runs against the order of dependence: agents let go of the crowd, the crowd goes
  // before the query it was built on, and the query before the mesh.
  for (NavAgent* agent : agents_) agent->forgetCrowd();
  crowd_.reset();
  query_.reset();
  mesh_ = std::move(mesh);
  if (!mesh_) return;
  query_ = std::make_unique<NavQuery>(mesh_);
  for (auto [area, cost] : areaCosts_) query_->setAreaCost(area, cost);
  crowd_ = std::make_unique<NavCrowd>(*query_, kMaxAgentRadius);
  for (NavAgent* agent : agents_) agent->joinCrowd();
}

std::optional<glm::vec3> NavigationSystem::samplePosition(const glm::vec3& point, float radius,
                                                          int areaMask) const {
  if (!query_) return std::nullopt;
  return query_->nearestPoint(point, radius, areaMask);
}

std::optional<NavPath> NavigationSystem::findPath(const glm::vec3& from, const glm::vec3& to,
                                                  int areaMask) const {
  if (!query_) return std::nullopt;
  return query_->findPath(from, to, areaMask);
}

void NavigationSystem::setAreaCost(int area, float cost) {
  // Keeps one entry per area: setting area 3 to 2 and then to 5 leaves only 5 to be applied to the
  // next mesh.
  std::erase_if(areaCosts_, [area](auto& entry) { return entry.first == area; });
  areaCosts_.emplace_back(area, cost);
  if (!query_) return;
  query_->setAreaCost(area, cost);
  // No null check is needed here, because useMesh creates and drops the crowd together with the
  // query.
  crowd_->refreshFilters();
}

void NavigationSystem::sceneBuilt(Engine&) {
  rebuild();
}

void NavigationSystem::sceneUnloading(Engine&) {
  useMesh(nullptr);
}

void NavigationSystem::frameUpdate(Engine& engine) {
  if (!crowd_) return;
  const float seconds = engine.time().delta();
  for (NavAgent* agent : agents_) agent->beforeCrowdUpdate();
  // A zero delta skips the crowd's step, yet the agents' calls before and after it still run.
  if (seconds > 0) crowd_->update(seconds);
  for (NavAgent* agent : agents_) agent->afterCrowdUpdate(seconds);
}

void NavigationSystem::attach(NavAgent& agent) {
  // A second attach changes nothing, so an agent is not stepped twice in a frame.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

// The list holds plain pointers that every later loop follows, so an agent has to leave it before
// it is destroyed.
void NavigationSystem::detach(NavAgent& agent) {
  std::erase(agents_, &agent);
}

}  // namespace blz
