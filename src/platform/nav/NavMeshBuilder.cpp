/*
 * Turns world triangles and blockers into one Detour mesh, built as square tiles. A TileBuilder
 * works out what the tiles have in common and is read-only afterwards, so several threads can
 * build from it without locks. Each tile goes from voxels to regions, contours and polygons and
 * comes back as a raw Detour buffer, or null where nothing is walkable. Once the threads are
 * joined, the calling thread hands the buffers to the mesh. A failure inside a tile is carried to
 * the calling thread and thrown there.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

#include "platform/nav/NavAreas.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"

namespace blz {
namespace {

struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

void check(bool ok, const char* stage) {
  if (!ok) throw NavBuildError(std::string("navigation mesh build failed at ") + stage);
}

// Has no destructor, so whoever holds the results must dtFree the data or hand it to the mesh.
// Null data marks a tile with nothing to walk on.
struct TileResult {
  int x = 0;
  int y = 0;
  unsigned char* data = nullptr;  // owned until added to the mesh
  int size = 0;
  int polygons = 0;
};

// What every tile shares: the Recast configuration, the triangles' Recast areas and their
// footprints, so each tile only rasterises what overlaps it.
class TileBuilder {
 public:
  // configure() must run first: it sets tileWorld, which the tile counts divide by. With 48 m
  // tiles a level 100 m wide gets ceil(100 / 48) = 3 columns.
  TileBuilder(const NavGeometry& geometry, const NavBuildSettings& s) : geometry_(geometry) {
    configure(s);
    prepareTriangles(s);
    const glm::vec3 size = geometry.boundsMax() - geometry.boundsMin();
    tilesX = std::max(1, static_cast<int>(std::ceil(size.x / tileWorld)));
    tilesZ = std::max(1, static_cast<int>(std::ceil(size.z / tileWorld)));
  }

  TileResult build(int tx, int tz) const;

  rcConfig base{};
  float tileWorld = 0;
  int tilesX = 1;
  int tilesZ = 1;

 private:
  void configure(const NavBuildSettings& s);
  void prepareTriangles(const NavBuildSettings& s);
  rcConfig tileConfig(int tx, int tz) const;
  std::vector<int> trianglesIn(const rcConfig& cfg, std::vector<unsigned char>& areas) const;
  void clearBlockers(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf) const;
  TileResult toDetour(const rcConfig& cfg, rcPolyMesh& mesh, rcPolyMeshDetail& detail, int tx,
                      int tz) const;

  const NavGeometry& geometry_;
  std::vector<unsigned char> recastAreas_;
  std::vector<float> footprints_;  // min x, min z, max x, max z per triangle
  float agentHeight_ = 0, agentRadius_ = 0, agentClimb_ = 0;
};

void TileBuilder::configure(const NavBuildSettings& s) {
  base.cs = s.cellSize;
  base.ch = s.cellHeight;
  base.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so rounding does not let the agent through
  // tighter gaps or up higher steps. The defaults give 2.0 / 0.2 = 10 cells of height, 0.4 / 0.2 =
  // 2 of climb and 0.5 / 0.3 = 2 of radius.
  base.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  base.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  base.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  base.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  base.maxSimplificationError = s.maxSimplificationError;
  base.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  base.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
  base.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  base.tileSize = std::max(16, static_cast<int>(s.tileSize / s.cellSize));
  // The margin lets erosion and regions at a tile's edge see the ground next door, so neighbouring
  // tiles agree there. By default it is 2 + 3 = 5 cells a side, making the grid 160 + 10 = 170
  // cells wide.
  base.borderSize = base.walkableRadius + 3;
  base.width = base.height = base.tileSize + base.borderSize * 2;
  base.detailSampleDist = s.cellSize * 6;
  base.detailSampleMaxError = s.cellHeight;
  // Taken from the whole number of cells, not from s.tileSize, so tiles sit exactly side by side:
  // 50 m at 0.3 m gives 166 cells and so 49.8 m.
  tileWorld = base.tileSize * s.cellSize;
  agentHeight_ = s.agentHeight;
  agentRadius_ = s.agentRadius;
  agentClimb_ = s.agentMaxClimb;
}

void TileBuilder::prepareTriangles(const NavBuildSettings& s) {
  const auto& verts = geometry_.vertices();
  const auto& tris = geometry_.triangles();
  const int count = geometry_.triangleCount();
  recastAreas_.assign(count, RC_NULL_AREA);
  rcContext ctx(false);
  rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, verts.data(), static_cast<int>(verts.size() / 3),
                          tris.data(), count, recastAreas_.data());
  footprints_.resize(static_cast<std::size_t>(count) * 4);
  for (int t = 0; t < count; ++t) {
    const int area = geometry_.areas()[t];
    // Recast area 0 is "not walkable"; ours are shifted up by one.
    const bool walkable = recastAreas_[t] == RC_WALKABLE_AREA && area >= 0;
    // Area 2 is stored as 3, and 20 is held at 15 and stored as 16. Steep or solid triangles get
    // the null area but are still voxelised, so they block the way.
    recastAreas_[t] =
        walkable ? static_cast<unsigned char>(std::min(area, kNavAreaCount - 1) + 1) : RC_NULL_AREA;
    float* f = &footprints_[static_cast<std::size_t>(t) * 4];
    f[0] = f[1] = 1e30f;
    f[2] = f[3] = -1e30f;
    for (int k = 0; k < 3; ++k) {
      const float* v = &verts[static_cast<std::size_t>(tris[t * 3 + k]) * 3];
      f[0] = std::min(f[0], v[0]);
      f[1] = std::min(f[1], v[2]);
      f[2] = std::max(f[2], v[0]);
      f[3] = std::max(f[3], v[2]);
    }
  }
}

rcConfig TileBuilder::tileConfig(int tx, int tz) const {
  rcConfig cfg = base;
  const glm::vec3 lo = geometry_.boundsMin();
  const glm::vec3 hi = geometry_.boundsMax();
  const float border = cfg.borderSize * cfg.cs;
  // By default tile 1 spans lo.x + 48 - 1.5 to lo.x + 96 + 1.5. The height range is the same for
  // every tile, so their height cells share one zero level.
  cfg.bmin[0] = lo.x + tx * tileWorld - border;
  cfg.bmin[1] = lo.y;
  cfg.bmin[2] = lo.z + tz * tileWorld - border;
  cfg.bmax[0] = lo.x + (tx + 1) * tileWorld + border;
  cfg.bmax[1] = hi.y;
  cfg.bmax[2] = lo.z + (tz + 1) * tileWorld + border;
  return cfg;
}

std::vector<int> TileBuilder::trianglesIn(const rcConfig& cfg,
                                          std::vector<unsigned char>& areas) const {
  std::vector<int> indices;
  const auto& tris = geometry_.triangles();
  for (int t = 0; t < geometry_.triangleCount(); ++t) {
    const float* f = &footprints_[static_cast<std::size_t>(t) * 4];
    if (f[2] < cfg.bmin[0] || f[0] > cfg.bmax[0] || f[3] < cfg.bmin[2] || f[1] > cfg.bmax[2])
      continue;
    indices.insert(indices.end(), {tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]});
    areas.push_back(recastAreas_[t]);
  }
  return indices;
}

void TileBuilder::clearBlockers(rcContext& ctx, const rcConfig& cfg,
                                rcCompactHeightfield& chf) const {
  std::vector<float> outline;
  for (const NavBlocker& b : geometry_.blockers()) {
    outline.clear();
    for (const auto& p : b.outline) outline.insert(outline.end(), {p.x, b.bottom, p.y});
    // Ground just under a blocker is covered too: nothing is left inside a closed volume.
    const float reach = agentClimb_ + cfg.ch;
    // With the default reach of 0.4 + 0.2 = 0.6, a blocker from 0 to 3 clears -0.6 to 3, or only
    // up to 2.4 with a walkable top, which spares the ground at 3.
    const float top = b.walkableTop ? b.top - reach : b.top;
    if (top > b.bottom - reach)
      rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(b.outline.size()),
                           b.bottom - reach, top, RC_NULL_AREA, chf);
  }
}

// Runs on several threads at once, so everything it writes is local. Having no triangles, contours
// or polygons is no error and returns null data; a failing Recast stage throws.
TileResult TileBuilder::build(int tx, int tz) const {
  TileResult result{tx, tz};
  rcConfig cfg = tileConfig(tx, tz);
  std::vector<unsigned char> areas;
  const std::vector<int> tris = trianglesIn(cfg, areas);
  if (tris.empty()) return result;

  rcContext ctx(false);
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  check(solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch),
        "heightfield");
  const auto& verts = geometry_.vertices();
  check(
      rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                           areas.data(), static_cast<int>(areas.size()), *solid, cfg.walkableClimb),
      "rasterise");
  // The order matters: the first filter makes low obstacles such as kerbs walkable, and the next
  // two then take away ledges and spots without headroom, also among those just added.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  check(chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
        "compact heightfield");
  solid.reset();
  // Blockers are cleared before the erosion, so that the agent's radius is also kept from their
  // sides.
  clearBlockers(ctx, cfg, *chf);
  check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "erode");
  check(rcBuildDistanceField(&ctx, *chf), "distance field");
  check(rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea),
        "regions");

  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  check(contours && rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen,
                                    *contours, RC_CONTOUR_TESS_WALL_EDGES),
        "contours");
  if (contours->nconts == 0) return result;
  RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
  check(mesh && rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh), "polygons");
  if (mesh->npolys == 0) return result;
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  check(detail && rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail),
        "detail mesh");
  return toDetour(cfg, *mesh, *detail, tx, tz);
}

TileResult TileBuilder::toDetour(const rcConfig& cfg, rcPolyMesh& mesh, rcPolyMeshDetail& detail,
                                 int tx, int tz) const {
  // Undoes the shift by one: Recast area 3 becomes area 2 with flag 1 << 2 = 4. Query filters test
  // the flags, and a polygon with flag 0 would pass no mask.
  for (int i = 0; i < mesh.npolys; ++i) {
    const int area = mesh.areas[i] - 1;
    mesh.areas[i] = static_cast<unsigned char>(area);
    mesh.flags[i] = static_cast<unsigned short>(1u << area);
  }
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = agentHeight_;
  params.walkableRadius = agentRadius_;
  params.walkableClimb = agentClimb_;
  params.tileX = tx;
  params.tileY = tz;
  // The mesh's own bounds, not cfg's: Recast has already taken the margin off them.
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  TileResult result{tx, tz};
  check(dtCreateNavMeshData(&params, &result.data, &result.size), "tile data");
  result.polygons = mesh.npolys;
  return result;
}

// Threads draw tile numbers from one counter, and each slot of results and errors is written by
// the one thread that drew its number. With 3 columns, number 7 is tile x 1, z 2.
std::vector<TileResult> buildTiles(const TileBuilder& builder, int threads) {
  const int count = builder.tilesX * builder.tilesZ;
  std::vector<TileResult> results(count);
  std::vector<std::exception_ptr> errors(count);
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < count; i = next++) {
      // An exception leaving a thread would end the process, so it is kept until the threads are
      // done.
      try {
        results[i] = builder.build(i % builder.tilesX, i / builder.tilesX);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::jthread> workers;
  for (int t = 1; t < std::min(threads, count); ++t) workers.emplace_back(work);
  work();
  // Destroying a jthread joins it; the results must not be read before this.
  workers.clear();
  for (const auto& e : errors)
    if (e) {
      // Rethrowing loses the results, so finished tiles are freed first. The failing tile with the
      // lowest number decides which error is seen.
      for (auto& r : results) dtFree(r.data);
      std::rethrow_exception(e);
    }
  return results;
}

// The fewest bits that can number `count` things: 1 gives 0, 5 gives 3, 8 gives 3.
int bitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

}  // namespace

std::shared_ptr<const NavMesh> NavMeshBuilder::build(const NavGeometry& geometry) const {
  const auto start = std::chrono::steady_clock::now();
  if (geometry.empty()) return nullptr;
  const TileBuilder builder(geometry, settings_);
  std::vector<TileResult> tiles = buildTiles(builder, settings_.threads);

  NavMesh::Stats stats;
  stats.heightBias = settings_.cellHeight;
  for (const auto& t : tiles)
    if (t.data) {
      ++stats.tiles;
      stats.polygons += t.polygons;
    }
  if (stats.tiles == 0) return nullptr;

  dtNavMeshParams params{};
  const glm::vec3 origin = geometry.boundsMin();
  rcVcopy(params.orig, &origin.x);
  params.tileWidth = params.tileHeight = builder.tileWorld;
  // Tile and polygon numbers share 22 bits of Detour's 32-bit reference, leaving the 10 it needs
  // for its salt. Nine tiles take 4 bits, which leaves 18 for polygons; the cap of 14 leaves 8.
  const int tileBits = std::min(bitsFor(builder.tilesX * builder.tilesZ), 14);
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  auto mesh = std::make_shared<NavMesh>(dtAllocNavMesh());
  if (!mesh->hasDetour() || dtStatusFailed(mesh->detourForBuild().init(&params))) {
    for (auto& t : tiles) dtFree(t.data);
    throw NavBuildError("navigation mesh build failed at mesh set-up");
  }
  for (auto& t : tiles) {
    if (!t.data) continue;
    // With DT_TILE_FREE_DATA the mesh owns the buffer once the call succeeds; when it fails, the
    // buffer is still ours to free.
    if (dtStatusFailed(
            mesh->detourForBuild().addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr)))
      dtFree(t.data);
    t.data = nullptr;
  }
  stats.buildMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  mesh->setStats(stats);
  return mesh;
}

}  // namespace blz
