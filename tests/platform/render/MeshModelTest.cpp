/*
 * Checks how mesh JSON becomes vertices and indices, and how bad input is turned away. Most parser
 * tests start from text held in memory, and a broken text must throw with a message that names the
 * field. Loading by name from the content folder answers with a null pointer instead. The last
 * test runs that loader over the real meshes on disk, so it depends on the source tree being
 * there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/MeshModel.h"

namespace {

const std::filesystem::path kContent = BLZ_SOURCE_DIR "/content";

constexpr const char* kTriangle =
    R"({"positions": [0,0,0, 1,0,0, 0,1,0], "normals": [0,0,1, 0,0,1, 0,0,1],
        "uvs": [0,0, 1,0, 0,1], "indices": [0,1,2]})";

TEST(MeshModelTest, ReadsTheTrianglesOfAFile) {
  const blz::MeshData mesh = blz::MeshModel::parse(kTriangle);
  // An assertion that ends the test, since the lines below index into the vertices.
  ASSERT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.vertices[1].position, glm::vec3(1, 0, 0));
  EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0, 1));
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(mesh.vertices[0].occlusion, 1);  // sees all the sky without baked occlusion
}

TEST(MeshModelTest, BakedOcclusionIsReadPerVertexAndKeptBetweenNoneAndAll) {
  std::string text = kTriangle;
  // The last character of the text is its closing brace, so the new field goes in just before it
  // and needs the leading comma. Of the three values 0.5 stays, -2 is raised to 0 and 7 is cut to
  // 1.
  text.insert(text.size() - 1, R"(, "occlusion": [0.5, -2, 7])");
  const blz::MeshData mesh = blz::MeshModel::parse(text);
  EXPECT_FLOAT_EQ(mesh.vertices[0].occlusion, 0.5f);
  EXPECT_FLOAT_EQ(mesh.vertices[1].occlusion, 0);
  EXPECT_FLOAT_EQ(mesh.vertices[2].occlusion, 1);
}

TEST(MeshModelTest, AMalformedFileIsRefusedNamingTheField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // With one position the only valid index is 0, so 1 is already past the end. The -1 must be
  // reported as -1, which means the check sees the signed number before any conversion to an
  // unsigned index.
  const Case cases[] = {
      {"[1, 2]", "not a JSON object"},
      {R"({"normals": [], "uvs": [], "indices": []})", "\"positions\" must be a list of numbers"},
      {R"({"positions": [0,0], "normals": [], "uvs": [], "indices": []})",
       "\"positions\" must hold groups of 3 numbers"},
      {R"({"positions": [0,0,0], "normals": [0,0,1, 0,0,1], "uvs": [0,0], "indices": [0,0,0]})",
       "\"normals\" and \"uvs\" must have one entry per position"},
      {R"({"positions": [0,0,0], "normals": [0,0,1], "uvs": [0,"a"], "indices": [0,0,0]})",
       "\"uvs\" holds something other than a number"},
      {R"({"positions": [0,0,0], "normals": [0,0,1], "uvs": [0,0], "indices": [0,0,1]})",
       "\"indices\" names a vertex that is not there: 1"},
      {R"({"positions": [0,0,0], "normals": [0,0,1], "uvs": [0,0], "indices": [0,0,-1]})",
       "\"indices\" names a vertex that is not there: -1"},
      {R"({"positions": [0,0,0], "normals": [0,0,1], "uvs": [0,0], "indices": []})",
       "\"indices\" holds no triangle"},
      {R"({"positions": [0,0,0], "normals": [0,0,1], "uvs": [0,0], "indices": [0,0,0],
           "occlusion": [1, 1]})",
       "\"occlusion\" must have one entry per position"},
  };
  for (const Case& c : cases) {
    try {
      blz::MeshModel::parse(c.text);
      // Reached only when the parser did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const std::runtime_error& e) {
      // A substring search, so the parser may put more words round the expected message.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what() << " for " << c.text;
    }
  }
}

TEST(MeshModelTest, NamesOutsideTheMeshFolderOrMissingFilesGiveNoMesh) {
  blz::Log::setEcho(false);
  // This name climbs out of the meshes folder; it gets the same null answer as a missing file, not
  // an exception.
  EXPECT_EQ(blz::MeshModel::loadFromContent(kContent, "../scenes/GamePlay"), nullptr);
  EXPECT_EQ(blz::MeshModel::loadFromContent(kContent, "no_such_mesh"), nullptr);
}

// Every mesh the content tools write loads, fits the unit box round its origin as the primitives
// do (so a part's scale sizes it), and has normals of unit length.
TEST(MeshModelTest, EveryContentMeshLoadsAndFitsTheUnitBox) {
  const auto folder = kContent / "meshes";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Every entry in the folder is taken for a mesh named by its stem, so anything else put there
    // has to load as one too.
    const std::string name = entry.path().stem().string();
    const auto model = blz::MeshModel::loadFromContent(kContent, name);
    ASSERT_NE(model, nullptr) << name;
    EXPECT_EQ(model->name, name);
    EXPECT_LE(model->extent.x, 1.06f) << name;
    EXPECT_LE(model->extent.y, 1.06f) << name;
    EXPECT_LE(model->extent.z, 1.06f) << name;
    for (const blz::MeshVertex& v : model->data.vertices)
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << name;
    ++count;
  }
  // An empty folder would pass the loop without checking a thing; this minimum prevents that.
  EXPECT_GE(count, 10);
}

}  // namespace
