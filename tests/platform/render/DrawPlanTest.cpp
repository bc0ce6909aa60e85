/*
 * Checks how a scene becomes a list of draw calls: the render list gathers cameras and drawable
 * things, and the draw plan culls them against a camera view and groups the rest into opaque
 * batches, transparent runs and blob shadows. Batches and shadows are ranges, a first index and a
 * count, into one shared array of instances. Settings on the plan or the view, such as quality,
 * lamp reach, draw distance or the sun's casters, have to be in place before the plan is built.
 * The tests set up a small scene, build, and then compare counts, order and batch keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawPlan.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderList.h"

using blz::BlendMode;
using blz::DrawPlan;
using blz::PrimitiveShape;

namespace {

class DrawPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    // The camera is left unturned at z = 10 and looks along -Z, so a mesh on the axis is 10 - z in
    // front of it: z = 5 is 5 away, z = -400 is 410 away, and z above 10 is behind. The distances
    // in the tests below rest on this.
    camera = &engine.createObject("Camera").addComponent<blz::Camera>();
    camera->object().setPosition({0, 0, 10});
  }
  blz::MeshRenderer& addMesh(PrimitiveShape shape, glm::vec3 position,
                             BlendMode blend = BlendMode::Opaque) {
    auto& m = engine.createObject("Mesh").addComponent<blz::MeshRenderer>();
    m.mesh = shape;
    m.material.blend = blend;
    m.object().setPosition(position);
    return m;
  }
  // Collects the scene afresh on each call, so a change made to an object shows up only in a plan
  // built after it.
  DrawPlan plan() {
    DrawPlan p;
    p.build(blz::RenderList::collect(engine), blz::CameraView::of(*camera, engine.screen()));
    return p;
  }
  blz::Engine engine;
  blz::Camera* camera = nullptr;
};

TEST_F(DrawPlanTest, OpaqueMeshesBatchByShapeAndTextureWhateverTheirColour) {
  auto texture = std::make_shared<blz::Texture>();
  for (int i = 0; i < 300; ++i) {
    const PrimitiveShape shape = i % 3 == 0   ? PrimitiveShape::Box
                                 : i % 3 == 1 ? PrimitiveShape::Sphere
                                              : PrimitiveShape::Cylinder;
    auto& m = addMesh(shape, {i % 10 - 5, i / 30 - 5, -i % 7});
    m.material.color = {i / 300.0f, 0, 1, 1};
    // The boxes among the first 30 meshes, i = 0, 3 ... 27, share a texture, which splits the
    // boxes into two groups of 10 and 90.
    if (i < 30 && shape == PrimitiveShape::Box) m.material.mainTexture.asset = texture;
  }
  const DrawPlan p = plan();
  // One batch per shape, level of detail and texture: no key twice.
  std::set<std::tuple<PrimitiveShape, int, const blz::Texture*>> keys;
  int total = 0;
  for (const auto& batch : p.opaque) {
    // The insert reports false for a key already in the set, so two batches that could have been
    // one fail here. Colour is not part of the key, though nearly every mesh has its own.
    EXPECT_TRUE(keys.insert({batch.shape, batch.detail, batch.texture}).second);
    total += batch.count;
  }
  EXPECT_EQ(total, 300);
  // Boxes give at most two batches, with and without the texture. Spheres and cylinders are
  // untextured and give at most one batch for each level of detail.
  EXPECT_LE(p.opaque.size(), 2u + 2 * blz::PrimitiveMeshes::kDetailLevels);
  EXPECT_EQ(p.culled, 0);
}

TEST_F(DrawPlanTest, FarRoundShapesUseFewerTrianglesAndBoxesNeverChange) {
  addMesh(PrimitiveShape::Sphere, {0, 0, 5});
  addMesh(PrimitiveShape::Sphere, {0, 0, -400});
  addMesh(PrimitiveShape::Box, {0, 0, 5});
  addMesh(PrimitiveShape::Box, {0, 0, -400});
  const DrawPlan p = plan();
  // The boxes share a batch although they are 5 and 410 away, while the spheres at the same
  // distances split into the finest level, 0, and the coarsest, kDetailLevels - 1.
  ASSERT_EQ(p.opaque.size(), 3u);  // one box batch, two sphere levels
  EXPECT_EQ(p.opaque[0].shape, PrimitiveShape::Box);
  EXPECT_EQ(p.opaque[0].count, 2);
  EXPECT_EQ(p.opaque[1].detail, 0);
  EXPECT_EQ(p.opaque[2].detail, blz::PrimitiveMeshes::kDetailLevels - 1);
  // Near to far inside a batch.
  EXPECT_GT(p.instances[p.opaque[0].first].model[3].z,
            p.instances[p.opaque[0].first + 1].model[3].z);
}

TEST_F(DrawPlanTest, OpaqueBatchesGoNearestFirst) {
  addMesh(PrimitiveShape::Box, {0, 0, -300});
  addMesh(PrimitiveShape::Cylinder, {0, 0, -40});
  addMesh(PrimitiveShape::Box, {0, 0, -100});
  addMesh(PrimitiveShape::Capsule, {0, 0, 0});
  const DrawPlan p = plan();
  ASSERT_EQ(p.opaque.size(), 3u);
  // The capsule is 10 away, the cylinder 50 and the boxes 110 and 310, so the boxes come last
  // although one of them was added first.
  EXPECT_EQ(p.opaque[0].shape, PrimitiveShape::Capsule);
  EXPECT_EQ(p.opaque[1].shape, PrimitiveShape::Cylinder);
  EXPECT_EQ(p.opaque[2].shape, PrimitiveShape::Box);
  EXPECT_EQ(p.opaque[2].count, 2);
}

TEST_F(DrawPlanTest, TransparentThingsGoBackToFrontAndMergeOnlyNeighbours) {
  addMesh(PrimitiveShape::Quad, {0, 0, -5}, BlendMode::Alpha);
  addMesh(PrimitiveShape::Quad, {0, 0, -4}, BlendMode::Alpha);
  auto& smoke = engine.createObject("Smoke").addComponent<blz::ParticleSystem>();
  smoke.object().setPosition({0, 0, 0});
  smoke.emit(3);
  addMesh(PrimitiveShape::Quad, {0, 0, 5}, BlendMode::Additive);
  engine.createObject("Empty").addComponent<blz::ParticleSystem>();  // nothing alive: not drawn

  const DrawPlan p = plan();
  // From far to near: quads at 15 and 14, smoke at 10, the additive quad at 5. The first two are
  // neighbours with the same blend and merge; the last has the smoke between it and them, and
  // another blend.
  ASSERT_EQ(p.transparent.size(), 3u);
  EXPECT_EQ(p.transparent[0].count, 2);  // the two far quads in one call
  EXPECT_EQ(p.transparent[1].particles, &smoke);
  EXPECT_EQ(p.transparent[2].blend, BlendMode::Additive);
}

TEST_F(DrawPlanTest, CullsWhatTheCameraCannotSee) {
  addMesh(PrimitiveShape::Box, {0, 0, 0});
  addMesh(PrimitiveShape::Box, {0, 0, 20});     // behind the camera
  addMesh(PrimitiveShape::Box, {500, 0, 0});    // far to the side
  addMesh(PrimitiveShape::Box, {0, 0, -2000});  // beyond the far plane
  auto& hidden = addMesh(PrimitiveShape::Box, {0, 1, 0});
  hidden.object().setLayer(3);
  // Clears bit 3 of the mask, so the camera skips layer 3. The hidden box stands in plain view,
  // and the mask alone keeps it out.
  camera->layerMask = ~(1 << 3);
  const DrawPlan p = plan();
  ASSERT_EQ(p.opaque.size(), 1u);
  EXPECT_EQ(p.opaque[0].count, 1);
  // Counts the boxes behind, to the side and beyond the far plane. The one left out by its layer
  // is not counted as culled.
  EXPECT_EQ(p.culled, 3);
}

TEST_F(DrawPlanTest, MeshesWhollyInsideTheFogAreNotDrawn) {
  addMesh(PrimitiveShape::Box, {0, 0, -89});  // its corner still reaches the fog's end
  addMesh(PrimitiveShape::Box, {0, 0, -92});  // wholly beyond it
  blz::CameraView view = blz::CameraView::of(*camera, engine.screen());
  // Measured from the camera, the box at -89 is centred 99 away and the one at -92 is centred 102
  // away. Half a unit box's diagonal is about 0.87, so the second starts beyond 101 and is
  // dropped.
  view.drawDistance = 100;
  DrawPlan p;
  p.build(blz::RenderList::collect(engine), view);
  ASSERT_EQ(p.opaque.size(), 1u);
  EXPECT_EQ(p.opaque[0].count, 1);
  EXPECT_EQ(p.culled, 1);
}

TEST_F(DrawPlanTest, BlobShadowLiesOnTheGroundAndFadesWithHeight) {
  auto& shadow = engine.createObject("Truck").addComponent<blz::BlobShadow>();
  shadow.groundHeight = 1;
  shadow.fadeHeight = 4;
  shadow.object().setPosition({2, 3, 0});  // 2 above the ground: half faded
  DrawPlan p = plan();
  ASSERT_EQ(p.shadows.count, 1);
  const blz::MeshInstance& blob = p.instances[p.shadows.first];
  EXPECT_NEAR(blob.model[3].y, 1, 0.05f);
  EXPECT_FLOAT_EQ(blob.model[3].x, 2);
  // The height is 3 - 1 = 2 out of a fadeHeight of 4, which leaves 1 - 2/4 = 0.5 of the opacity.
  EXPECT_NEAR(blob.color.a, shadow.opacity * 0.5f, 1e-5f);

  shadow.object().setPosition({2, 6, 0});
  // At 6 the object is 5 above the ground, past fadeHeight, so no shadow is drawn.
  EXPECT_EQ(plan().shadows.count, 0);
  // The optional last argument gives the ground height under a point and takes the place of
  // groundHeight. With ground at 4.5 the object is 1.5 above it, within the fade, so the shadow
  // returns. Building again into the same plan replaces the old shadows: the count is 1, not 2.
  p.build(blz::RenderList::collect(engine), blz::CameraView::of(*camera, engine.screen()),
          [](const glm::vec3&) { return std::optional<float>(4.5f); });
  ASSERT_EQ(p.shadows.count, 1);
  EXPECT_NEAR(p.instances[p.shadows.first].model[3].y, 4.5f, 0.05f);
}

// Cameras hidden beneath one that paints the whole screen are not drawn; overlays that only
// clear the depth, and views of part of the screen, are.
TEST(RenderListTest, LeavesOutTheCamerasAWholeScreenCameraHides) {
  blz::Log::setEcho(false);
  struct View {
    const char* name;
    int drawOrder;
    blz::ClearMode clear;
    glm::vec4 viewport;
  };
  const glm::vec4 whole{0, 0, 1, 1}, corner{0.7f, 0, 0.3f, 0.3f};
  const struct {
    std::vector<View> views;
    // Chase hides Parked because it is drawn later and paints the whole screen. Front also covers
    // the screen but clears nothing, so Back still shows through. Inset paints exactly the area of
    // Map, yet both are kept, since only a camera with the whole screen hides others.
    std::vector<std::string> drawn;
  } cases[] = {
      {{{"Parked", 0, blz::ClearMode::Sky, whole}, {"Chase", 1, blz::ClearMode::Sky, whole}},
       {"Chase"}},
      {{{"Chase", 1, blz::ClearMode::Color, whole},
        {"Map", 2, blz::ClearMode::Color, corner},
        {"Overlay", 3, blz::ClearMode::DepthOnly, whole}},
       {"Chase", "Map", "Overlay"}},
      {{{"Back", 0, blz::ClearMode::Sky, whole}, {"Front", 1, blz::ClearMode::Nothing, whole}},
       {"Back", "Front"}},
      {{{"Map", 0, blz::ClearMode::Sky, corner}, {"Inset", 1, blz::ClearMode::Sky, corner}},
       {"Map", "Inset"}},
  };
  for (const auto& c : cases) {
    blz::Engine engine;
    for (const View& v : c.views) {
      auto& camera = engine.createObject(v.name).addComponent<blz::Camera>();
      camera.drawOrder = v.drawOrder;
      camera.clearMode = v.clear;
      camera.viewport = v.viewport;
    }
    std::vector<std::string> drawn;
    for (const blz::Camera* camera : blz::RenderList::collect(engine).cameras)
      drawn.push_back(camera->object().name());
    // Comparing vectors checks the drawing order as well as the names.
    EXPECT_EQ(drawn, c.drawn) << c.views.front().name << " first";
  }
}

TEST_F(DrawPlanTest, DetailsAskingForMoreThanTheQualityAreLeftOut) {
  addMesh(PrimitiveShape::Box, {0, 0, 0});
  addMesh(PrimitiveShape::Box, {1, 0, 0}).detail = blz::RenderQuality::Medium;
  addMesh(PrimitiveShape::Box, {2, 0, 0}).detail = blz::RenderQuality::High;
  // The three boxes share shape and texture and so fall into one batch, whose count is the number
  // drawn. A mesh's detail is the lowest quality that shows it: Low draws the plain box, Medium
  // adds the second, High the third.
  const auto drawnAt = [&](blz::RenderQuality quality) {
    DrawPlan p;
    p.quality = quality;
    p.build(blz::RenderList::collect(engine), blz::CameraView::of(*camera, engine.screen()));
    return p.opaque.empty() ? 0 : p.opaque[0].count;
  };
  EXPECT_EQ(drawnAt(blz::RenderQuality::Low), 1);
  EXPECT_EQ(drawnAt(blz::RenderQuality::Medium), 2);
  EXPECT_EQ(drawnAt(blz::RenderQuality::High), 3);
}

TEST_F(DrawPlanTest, ContentMeshesBatchByMeshAndCullByTheirOwnSize) {
  auto wheel = std::make_shared<blz::MeshModel>();
  wheel->name = "wheel";
  wheel->radius = 0.5f;
  auto cab = std::make_shared<blz::MeshModel>();
  cab->name = "cab";
  cab->radius = 30;  // reaches into view from behind the camera
  addMesh(PrimitiveShape::Box, {0, 0, 0}).model.asset = wheel;
  addMesh(PrimitiveShape::Box, {1, 0, 0}).model.asset = wheel;
  addMesh(PrimitiveShape::Box, {2, 0, 0});
  // The cab's centre is 15 behind the camera, but its radius of 30 reaches 15 in front, so it is
  // kept. The plain box at the same place is the one culled.
  addMesh(PrimitiveShape::Box, {0, 0, 25}).model.asset = cab;
  addMesh(PrimitiveShape::Box, {0, 0, 25});  // a unit box that far behind is culled
  const DrawPlan p = plan();
  ASSERT_EQ(p.opaque.size(), 3u);
  std::set<const blz::MeshModel*> models;
  for (const auto& batch : p.opaque) {
    models.insert(batch.model);
    // The meshes were all added with the Box shape, so the model alone separates them: two wheels,
    // one cab, and one plain box whose model is null.
    EXPECT_EQ(batch.count, batch.model == wheel.get() ? 2 : 1);
  }
  EXPECT_EQ(models, (std::set<const blz::MeshModel*>{nullptr, wheel.get(), cab.get()}));
  EXPECT_EQ(p.culled, 1);
}

TEST_F(DrawPlanTest, MeshesBeyondEveryLampsReachAreBatchedApartAndDrawnUnlit) {
  addMesh(PrimitiveShape::Box, {0, 0, 0});  // 2 m from the lamp
  // The centre is 6 from the lamp and the nearest face 3.5, beyond the reach of 2.5. The box still
  // counts as lit because reach is measured to a sphere round it: half its diagonal is about 4.33,
  // and 4.33 + 2.5 is more than 6.
  addMesh(PrimitiveShape::Box, {0, 0, -4}).object().setScaleInParent({5, 5, 5});  // by its size
  // By the same measure this one is 3.5 away with a half diagonal of about 0.87, and 0.87 + 2.5
  // falls short of 3.5.
  addMesh(PrimitiveShape::Box, {0, 0, -1.5f});  // its corners end just short of the reach
  addMesh(PrimitiveShape::Box, {0, 0, -60});
  DrawPlan p;
  // Each entry holds a lamp's position in xyz and its reach in w, here a lamp at z = 2 reaching
  // 2.5.
  p.lightReach = {{0, 0, 2, 2.5f}};
  p.build(blz::RenderList::collect(engine), blz::CameraView::of(*camera, engine.screen()));
  int lit = 0, unlit = 0;
  for (const auto& batch : p.opaque) (batch.lit ? lit : unlit) += batch.count;
  EXPECT_EQ(lit, 2);
  EXPECT_EQ(unlit, 2);
  // Shape, texture and detail are the same throughout, so being lit or not is all that splits the
  // boxes.
  EXPECT_EQ(p.opaque.size(), 2u);
  EXPECT_FALSE(p.shadows.lit);  // black, whatever light falls on it
  p.lightReach.clear();
  p.build(blz::RenderList::collect(engine), blz::CameraView::of(*camera, engine.screen()));
  for (const auto& batch : p.opaque) EXPECT_FALSE(batch.lit);
}

// The sun's shadow map leaves out the slabs lying flat on the ground, which fill the whole map
// and shadow only the ground beneath them, and keeps whatever can throw a shadow someone sees.
TEST_F(DrawPlanTest, TheSunsCastersLeaveOutFlatSlabsOnTheGround) {
  struct Case {
    const char* name;
    PrimitiveShape shape;
    glm::vec3 position, scale, angles;
    bool casts;
  };
  // The flat cases have their tops at 0.15 or lower and spread wide. The kerb is almost as low,
  // with its top at 0.16, but only 0.3 wide; the ceiling and awning are flat but high up; the slab
  // turned by 90 degrees about x stands 4 tall.
  const Case cases[] = {
      {"ground", PrimitiveShape::Box, {0, -0.5f, 0}, {480, 1, 480}, {}, false},
      {"road", PrimitiveShape::Box, {0, 0.01f, 0}, {372, 0.02f, 12}, {}, false},
      {"pavement", PrimitiveShape::Box, {0, 0.075f, 0}, {78, 0.15f, 78}, {}, false},
      {"floor plane", PrimitiveShape::Plane, {0, 0.02f, 0}, {6, 1, 20}, {}, false},
      {"kerb", PrimitiveShape::Box, {0, 0.08f, 0}, {78, 0.16f, 0.3f}, {}, true},
      {"subway ceiling", PrimitiveShape::Box, {0, 24, 0}, {840, 1, 840}, {}, true},
      {"awning", PrimitiveShape::Plane, {0, 3, 0}, {4, 1, 2}, {}, true},
      {"slab stood on its edge", PrimitiveShape::Box, {0, 2, 0}, {4, 0.1f, 4}, {90, 0, 0}, true},
      {"sign plane", PrimitiveShape::Quad, {0, 0.1f, 0}, {6, 0.2f, 1}, {}, true},
      {"building", PrimitiveShape::Box, {0, 10, 0}, {20, 20, 20}, {}, true},
  };
  for (const Case& c : cases) {
    // Read from right to left: the shape is scaled, then turned, then moved, so the scale acts
    // along the shape's own axes.
    const glm::mat4 model = glm::translate(glm::mat4(1), c.position) *
                            glm::mat4_cast(glm::quat(glm::radians(c.angles))) *
                            glm::scale(glm::mat4(1), c.scale);
    EXPECT_EQ(DrawPlan::liesFlatOnTheGround(model, blz::PrimitiveMeshes::extent(c.shape)), !c.casts)
        << c.name;
  }

  // In the plan: opaque meshes only, and no slab on the ground.
  addMesh(PrimitiveShape::Box, {0, 0.01f, 0}).object().setScaleInParent({40, 0.02f, 12});
  addMesh(PrimitiveShape::Box, {0, 1, 0});
  addMesh(PrimitiveShape::Sphere, {2, 1, 0}, BlendMode::Alpha);
  auto& smoke = engine.createObject("Smoke").addComponent<blz::ParticleSystem>();
  // Live particles make the empty transparent list below a result of sunCasters, not of a system
  // with nothing to draw.
  smoke.emit(5);
  DrawPlan sun;
  sun.sunCasters = true;
  sun.build(blz::RenderList::collect(engine), blz::CameraView::of(*camera, engine.screen()));
  ASSERT_EQ(sun.opaque.size(), 1u);
  EXPECT_EQ(sun.opaque[0].shape, PrimitiveShape::Box);
  // The box at height 1 is the one caster left; the road-like slab has the same shape and would
  // have raised the count to 2.
  EXPECT_EQ(sun.opaque[0].count, 1);
  EXPECT_TRUE(sun.transparent.empty());
}

}  // namespace
