/*
 * Tells the global type registry about the navigation components, their build settings and the
 * surface shapes, pairing each text name with the C++ member or method behind it. The two are
 * independent: a member can be renamed in C++ while its text name stays, but a changed text name
 * no longer matches scenes that use the old one.
 */
#include "platform/nav/register_nav.h"
#include "platform/core/TypeRegistry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"

namespace blz {

void registerNavTypes() {
  auto& registry = TypeRegistry::global();
  registry.enumeration<NavSurfaceShape>(
      "NavSurfaceShape", {{"Box", NavSurfaceShape::Box}, {"Mesh", NavSurfaceShape::Mesh}});
  // One field list serves both shapes: `appendTo` reads size and center only for Box, vertices and
  // triangles only for Mesh, and area for both.
  registry.component<NavSurface>("NavSurface")
      .field("shape", &NavSurface::shape)
      .field("size", &NavSurface::size)
      .field("center", &NavSurface::center)
      .field("vertices", &NavSurface::vertices)
      .field("triangles", &NavSurface::triangles)
      .field("area", &NavSurface::area);
  registry.component<NavObstacle>("NavObstacle")
      .field("size", &NavObstacle::size)
      .field("center", &NavObstacle::center);
  // A record rather than a component: it is the type of the `build` field of NavMeshSettings
  // below.
  registry.record<NavBuildSettings>("NavBuildSettings")
      .field("cellSize", &NavBuildSettings::cellSize)
      .field("cellHeight", &NavBuildSettings::cellHeight)
      .field("agentHeight", &NavBuildSettings::agentHeight)
      .field("agentRadius", &NavBuildSettings::agentRadius)
      .field("agentMaxClimb", &NavBuildSettings::agentMaxClimb)
      .field("agentMaxSlope", &NavBuildSettings::agentMaxSlope)
      .field("tileSize", &NavBuildSettings::tileSize)
      .field("minRegionArea", &NavBuildSettings::minRegionArea)
      .field("mergeRegionArea", &NavBuildSettings::mergeRegionArea)
      .field("maxEdgeLength", &NavBuildSettings::maxEdgeLength)
      .field("maxSimplificationError", &NavBuildSettings::maxSimplificationError);
  registry.component<NavMeshSettings>("NavMeshSettings").field("build", &NavMeshSettings::build);
  // Some text names differ from their members: angularSpeed is `turnSpeed`, baseOffset is
  // `heightAboveMesh`, updateRotation is `turnsToFace`, and ResetPath calls `clearDestination`.
  registry.component<NavAgent>("NavAgent")
      .field("speed", &NavAgent::speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("angularSpeed", &NavAgent::turnSpeed)
      .field("stoppingDistance", &NavAgent::stoppingDistance)
      .field("radius", &NavAgent::radius)
      .field("height", &NavAgent::height)
      .field("baseOffset", &NavAgent::heightAboveMesh)
      .field("areaMask", &NavAgent::areaMask)
      .field("updateRotation", &NavAgent::turnsToFace)
      .field("avoidOthers", &NavAgent::avoidOthers)
      .op("Stop", &NavAgent::stop)
      .op("Resume", &NavAgent::resume)
      .op("ResetPath", &NavAgent::clearDestination);
}

}  // namespace blz
