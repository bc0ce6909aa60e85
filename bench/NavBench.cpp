// Navigation mesh builds for a level-sized scene: a 500 x 500 m ground with streets of
// buildings (obstacles), raised yards (walkable boxes) and ramps up to them.
#include <benchmark/benchmark.h>

#include <random>

#include <glm/gtc/quaternion.hpp>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"

namespace {

using blz::NavGeometry;

void addBox(NavGeometry& g, const glm::vec3& center, const glm::vec3& size, float yawDegrees,
            int area, bool obstacle) {
  auto corners = NavGeometry::boxCorners({0, 0, 0}, size * 0.5f);
  const glm::quat turn = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  for (auto& c : corners) c = center + turn * c;
  g.addBox(corners, obstacle ? NavGeometry::kSolid : area);
  if (obstacle) g.addBlocker({corners.begin(), corners.end()});
}

NavGeometry level500() {
  NavGeometry g;
  addBox(g, {0, -0.5f, 0}, {500, 1, 500}, 0, 0, false);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  // 400 buildings on a 20 x 20 grid of blocks, each nudged and turned a little.
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) {
      const glm::vec3 size{8 + 8 * unit(random), 6 + 10 * unit(random), 8 + 8 * unit(random)};
      const glm::vec3 at{-237.5f + 25 * i + 3 * unit(random), size.y * 0.5f,
                         -237.5f + 25 * j + 3 * unit(random)};
      addBox(g, at, size, 20 * unit(random) - 10, 0, true);
    }
  // 40 raised yards with a ramp each, and grass (area 1) patches.
  for (int k = 0; k < 40; ++k) {
    const glm::vec3 at{-240 + 480 * unit(random), 0.75f, -240 + 480 * unit(random)};
    addBox(g, at, {10, 1.5f, 10}, 0, 0, false);
    addBox(g, at + glm::vec3(0, -0.2f, 9.5f), {4, 0.4f, 10}, 0, 0, false);
    addBox(g, at + glm::vec3(12, -0.7f, 0), {6, 0.2f, 6}, 0, 1, false);
  }
  return g;
}

void NavMeshBuild500m(benchmark::State& state) {
  const NavGeometry geometry = level500();
  blz::NavBuildSettings settings;
  settings.threads = static_cast<int>(state.range(0));
  const blz::NavMeshBuilder builder(settings);
  int polygons = 0, tiles = 0;
  for (auto _ : state) {
    auto mesh = builder.build(geometry);
    polygons = mesh->stats().polygons;
    tiles = mesh->stats().tiles;
  }
  state.counters["tiles"] = tiles;
  state.counters["polygons"] = polygons;
  state.counters["triangles"] = geometry.triangleCount();
}
// 0 threads: every core.
BENCHMARK(NavMeshBuild500m)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading a level seen before: gathering is the caller's, this is the digest and the lookup.
void NavMeshCachedLevel500m(benchmark::State& state) {
  const NavGeometry geometry = level500();
  const blz::NavBuildSettings settings;
  auto& cache = blz::NavMeshCache::global();
  cache.meshFor(geometry, settings);
  for (auto _ : state) benchmark::DoNotOptimize(cache.meshFor(geometry, settings));
}
BENCHMARK(NavMeshCachedLevel500m)->Unit(benchmark::kMicrosecond);

}  // namespace
