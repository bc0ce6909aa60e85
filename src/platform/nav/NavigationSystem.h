#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/nav/NavAreas.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavPath.h"

namespace blz {

class Engine;
class NavAgent;
class NavCrowd;
class NavGeometry;
class NavMesh;
class NavQuery;

// The navigation mesh of the loaded scene and the crowd of agents on it. When a scene has been
// built it gathers every enabled NavSurface and NavObstacle on active objects and builds the
// mesh (or takes it from the cache when the level's geometry has been seen before); its frame
// update (step 8b) moves the agents.
//
//   blz::NavigationSystem::install(engine);
//   auto point = engine.service<blz::NavigationSystem>().samplePosition(p, 10, 1);
class NavigationSystem : public EngineSystem {
 public:
  explicit NavigationSystem(Engine& engine);
  ~NavigationSystem() override;

  static NavigationSystem& install(Engine& engine);

  // Builds the mesh from the scene as it is now (scenes made in code, or after moving
  // surfaces). Build failures are logged and leave the scene without a mesh.
  void rebuild();
  // Uses this mesh in place of the scene's (tests, tools); null removes it.
  void useMesh(std::shared_ptr<const NavMesh> mesh);
  bool hasMesh() const { return mesh_ != nullptr; }
  const NavMesh* mesh() const { return mesh_.get(); }
  // Whether the last rebuild built its mesh or took it from the cache.
  bool lastRebuildBuilt() const { return lastBuilt_; }

  // The nearest mesh point within `radius` metres of `point` on an area in the mask, or none.
  std::optional<glm::vec3> samplePosition(const glm::vec3& point, float radius,
                                          int areaMask = kAllNavAreas) const;
  // The walkable route between two points near the mesh, or none.
  std::optional<NavPath> findPath(const glm::vec3& from, const glm::vec3& to,
                                  int areaMask = kAllNavAreas) const;
  // The cost of a metre on `area` for routes found from now on (1 by default).
  void setAreaCost(int area, float cost);

  // The scene's navigation geometry as it is now.
  NavGeometry gatherGeometry() const;
  NavBuildSettings sceneSettings() const;

  void sceneBuilt(Engine& engine) override;
  void sceneUnloading(Engine& engine) override;
  void frameUpdate(Engine& engine) override;

  // Internal to NavAgent.
  void attach(NavAgent& agent);
  void detach(NavAgent& agent);
  NavCrowd* crowd() const { return crowd_.get(); }
  const NavQuery* query() const { return query_.get(); }

 private:
  Engine& engine_;
  std::shared_ptr<const NavMesh> mesh_;
  std::unique_ptr<NavQuery> query_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavAgent*> agents_;
  std::vector<std::pair<int, float>> areaCosts_;
  bool lastBuilt_ = false;
};

}  // namespace blz
