/*
 * Loads scenes through a real engine and checks what the render side makes of them: lighting
 * settings, textures and component fields. The fixture builds a small content folder on disk,
 * points the engine at it and installs the render system. A test then writes a scene as JSON,
 * loads it and reads the result from the lighting or from the components found in the engine. Bad
 * input shows up in two ways: a faulty setting is logged and the scene loads, while a bad texture
 * name makes the load throw. The window size test at the end needs no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WindowSettings.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using blz::Engine;

namespace {

// A content folder of its own, with one texture and scenes written by each test.
class SceneSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    // The log is shared by the whole program, so lines left by an earlier test would upset the
    // count of exactly one line that a later test expects.
    blz::Log::clear();
    dir = scratch.path();
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "textures");
    fs::create_directories(dir / "ui");
    blz::RgbaImage(4, 4, {0, 1, 0, 1}).writePng(dir / "textures" / "grass.png");
    blz::RgbaImage(2, 2, {1, 1, 1, 1}).writePng(dir / "ui" / "badge.png");
    // A real picture in the content folder but in neither textures nor ui. Because it exists,
    // refusing "../outside" shows that the place is what counts, not a missing file.
    blz::RgbaImage(1, 1).writePng(dir / "outside.png");
    blz::EngineConfig config;
    config.contentDir = dir;
    engine = std::make_unique<Engine>(config);
    render = &blz::RenderSystem::install(*engine, nullptr);
  }
  void TearDown() override { engine.reset(); }
  void loadScene(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the engine opens the file. A named stream would still be open during the load.
    std::ofstream(dir / "scenes" / "Test.json") << text;
    engine->loadSceneNow("Test");
  }
  const blz::test::ScratchFolder scratch{"render"};
  fs::path dir;
  std::unique_ptr<Engine> engine;
  blz::RenderSystem* render = nullptr;
};

TEST_F(SceneSettingsTest, FogAmbientAndSunComeFromTheSceneSettings) {
  loadScene(R"({"settings": {"ambient": [0.1, 0.2, 0.3], "link": "https://example.org",
                 "sun": {"direction": [0, -1, 0], "intensity": 0.5},
                 "fog": {"mode": "Linear", "start": 10, "end": 90, "color": "#808080"}},
               "objects": []})");
  const blz::SceneLighting& l = render->lighting();
  // The scene gives three numbers, and the alpha is filled in as 1.
  EXPECT_EQ(l.ambient, (blz::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(l.sun.direction, glm::vec3(0, -1, 0));
  EXPECT_FLOAT_EQ(l.sun.intensity, 0.5f);
  EXPECT_EQ(l.fog.mode, blz::FogMode::Linear);
  EXPECT_FLOAT_EQ(l.fog.end, 90);

  loadScene(R"({"objects": []})");  // the next scene starts from the defaults again
  EXPECT_EQ(render->lighting().fog.mode, blz::FogMode::Off);
}

TEST_F(SceneSettingsTest, AFaultySettingIsReportedAndTheOthersStillApply) {
  // Only the fog's mode is wrong here. The ambient colour beside it must still arrive, and the
  // mode must stay at its default, Off.
  loadScene(
      R"({"settings": {"ambient": [0.5, 0.5, 0.5], "fog": {"mode": "Thick", "end": 90}}, "objects": []})");
  EXPECT_EQ(render->lighting().ambient, (blz::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(render->lighting().fog.mode, blz::FogMode::Off);
  // One fault gives one line, so setting up the engine and loading the rest of the scene must log
  // nothing either.
  ASSERT_EQ(blz::Log::lines().size(), 1u);
  EXPECT_NE(blz::Log::texts()[0].find("fog"), std::string::npos) << blz::Log::texts()[0];
}

TEST_F(SceneSettingsTest, TexturesLoadFromTheTextureAndUiFoldersOnly) {
  // One texture is named without its extension and lies in textures, the other is named with it
  // and lies in ui, so both ways of naming and both folders are covered.
  loadScene(R"({"objects": [
      {"name": "Lawn", "components": [{"type": "MeshRenderer", "mesh": "Plane",
        "material": {"mainTexture": "grass", "tiling": [8, 8]}}]},
      {"name": "Sign", "components": [{"type": "MeshRenderer", "material": {"mainTexture": "badge.png"}}]}]})");
  auto renderers = engine->findComponents<blz::MeshRenderer>();
  ASSERT_EQ(renderers.size(), 2u);
  ASSERT_TRUE(renderers[0]->material.mainTexture);
  // The file was written in plain green, so a green pixel proves that its contents were read and
  // not merely that some texture was made.
  EXPECT_EQ(renderers[0]->material.mainTexture->image.pixel(1, 1), (blz::Color{0, 1, 0, 1}));
  EXPECT_EQ(renderers[0]->material.tiling, glm::vec2(8, 8));
  EXPECT_TRUE(renderers[1]->material.mainTexture);

  // In turn: a path that climbs out to an existing file, a name that matches nothing, and an
  // absolute path.
  for (const char* name : {"../outside", "missing", "/etc/passwd"}) {
    std::ofstream(dir / "scenes" / "Bad.json")
        << R"({"objects": [{"name": "X", "components": [{"type": "MeshRenderer", "material": {"mainTexture": ")"
        << name << R"("}}]}]})";
    EXPECT_THROW(engine->loadSceneNow("Bad"), blz::SceneLoadError) << name;
  }
}

// Catches a field registered under a wrong name or member: every field is written once.
TEST_F(SceneSettingsTest, EveryRenderComponentLoadsFromASceneFile) {
  // A full path works here as well as a bare scene name. The macro must be a string literal,
  // because it is joined to the rest of the path at compile time.
  engine->loadSceneNow(BLZ_SOURCE_DIR "/tests/platform/render/fixtures/AllComponents.json");
  auto* camera = engine->findComponent<blz::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->clearMode, blz::ClearMode::DepthOnly);
  EXPECT_EQ(camera->viewport, glm::vec4(0, 0, 0.5f, 0.5f));
  EXPECT_EQ(camera->layerMask, 5);
  EXPECT_EQ(blz::Camera::main(*engine), camera);
  auto lights = engine->findComponents<blz::Light>();
  ASSERT_EQ(lights.size(), 2u);
  EXPECT_EQ(lights[0]->kind, blz::LightKind::Directional);
  EXPECT_FLOAT_EQ(lights[1]->range, 8);
  auto* shadow = engine->findComponent<blz::BlobShadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->size, glm::vec2(3, 6));
  auto* mesh = engine->findComponent<blz::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->mesh, blz::PrimitiveShape::Capsule);
  EXPECT_EQ(mesh->material.blend, blz::BlendMode::Alpha);
  EXPECT_EQ(mesh->material.offset, glm::vec2(0.5f, 0));
  auto* spray = engine->findComponent<blz::ParticleSystem>();
  ASSERT_NE(spray, nullptr);
  EXPECT_FALSE(spray->playing());
  EXPECT_TRUE(spray->bounce);
  EXPECT_EQ(spray->settings.bursts.size(), 1u);
  EXPECT_EQ(spray->settings.space, blz::SimulationSpace::Local);
  EXPECT_EQ(spray->settings.blend, blz::BlendMode::Additive);
  EXPECT_FLOAT_EQ(spray->settings.velocityStretch, 0.05f);
}

// The size is judged as a pair. In 0x900 the height is fine, yet both sides become 1280x720. A
// size that is merely too small, 100x50, is raised to 320x240, while the oversized 99999x800 goes
// back to 1280x720 and is not cut down to a limit. The fullscreen choice survives all of these.
TEST(WindowSettingsTest, DamagedSizesAreReplaced) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  for (Case c : {Case{1600, 900, 1600, 900}, Case{0, 900, 1280, 720}, Case{-5, -5, 1280, 720},
                 Case{100, 50, 320, 240}, Case{99999, 800, 1280, 720}}) {
    const blz::WindowSettings s = blz::WindowSettings{c.width, c.height, true}.sanitized();
    EXPECT_EQ(s.width, c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(s.height, c.expectedHeight) << c.width << "x" << c.height;
    EXPECT_TRUE(s.fullscreen);
  }
}

}  // namespace
