#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <epoxy/gl.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DriverAllocations.h"
#include "platform/render/Light.h"
#include "platform/render/MeshModel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/UiSystem.h"
#include "support/GlContext.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using blz::Color;
using blz::Engine;
using blz::RgbaImage;

namespace {

constexpr const char* kTwoCameras =
    BLZ_SOURCE_DIR "/tests/platform/render/fixtures/TwoCameras.json";
constexpr const char* kShownLater =
    BLZ_SOURCE_DIR "/tests/platform/render/fixtures/ShownLater.json";

// Draws through a real GL context: SDL's offscreen (EGL) driver unless SDL_VIDEODRIVER says
// otherwise (x11 under xvfb-run). Skips when no context can be made.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    blz::Log::setEcho(false);
    // The final 0 keeps a value already set in the environment. It has to be in place before the
    // window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The fixed pixel positions in the tests below depend on this 320x240 size.
    window = blz::Window::open({"render test", {320, 240, false}, false});
  }
  static void TearDownTestSuite() { window.reset(); }
  void SetUp() override {
    // Comes first, so that without a context nothing is installed on a window that does not exist.
    BLZ_NEEDS_GL(window, "no OpenGL context here");
    engine = std::make_unique<Engine>();
    engine->setHeadless(false);
    blz::UiSystem::install(*engine);
    render = &blz::RenderSystem::install(*engine, window.get());
  }
  // The engine goes before the shared window, whose raw pointer its render system was given.
  void TearDown() override { engine.reset(); }

  // The capture is only requested here and delivered during runFrame. The callback writes to a
  // local by reference, so it must have run before this function returns.
  RgbaImage drawFrame() {
    RgbaImage frame;
    render->captureNextFrame([&](const RgbaImage& image) { frame = image; });
    engine->runFrame();
    return frame;
  }
  // A scene root by name, active or not.
  blz::SceneObject& root(const std::string& name) {
    for (auto& r : engine->roots())
      if (r->name() == name) return *r;
    throw std::runtime_error("no " + name);
  }
  static Color centre(const RgbaImage& image) {
    return image.pixel(image.width / 2, image.height / 2);
  }
  static bool isRed(Color c) { return c.r > 0.5f && c.g < 0.15f && c.b < 0.15f; }

  static inline std::unique_ptr<blz::Window> window;
  std::unique_ptr<Engine> engine;
  blz::RenderSystem* render = nullptr;
};

// Pixels in a rectangle that are nearly white.
int whitePixels(const RgbaImage& image, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color c = image.pixel(x, y);
      if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++count;
    }
  return count;
}

TEST_F(RenderTest, RedCubeAndUiTextShowInTheScreenshot) {
  engine->loadSceneNow(kTwoCameras);
  const blz::test::ScratchFolder scratch("shot");
  const fs::path file = scratch / "shot.png";
  render->screenshotNextFrame(file);
  engine->runFrame();
  auto shot = RgbaImage::loadPng(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 320);
  EXPECT_EQ(shot->height, 240);
  EXPECT_TRUE(isRed(centre(*shot)))
      << centre(*shot).r << " " << centre(*shot).g << " " << centre(*shot).b;
  EXPECT_NEAR(shot->pixel(2, 2).g, 0.1f, 0.01f);  // the clear colour around it
  // The title: 600x200 reference pixels at (20, 20), a quarter of that on this 320x240 screen.
  EXPECT_GT(whitePixels(*shot, 5, 5, 155, 55), 100);
  EXPECT_EQ(whitePixels(*shot, 0, 60, 320, 240), 0);
  EXPECT_GE(render->stats().uiDrawCalls, 1);
  EXPECT_GE(render->stats().drawCalls, 1);
  EXPECT_EQ(render->stats().meshesDrawn, 1);  // the ball is behind the camera
}

// The scene drawn below the window's resolution is stretched over the whole frame; the UI on
// top stays pixel for pixel what it is at full resolution.
TEST_F(RenderTest, ALowerSceneScaleKeepsThePictureAndTheUiSharp) {
  engine->loadSceneNow(kTwoCameras);
  // Set explicitly, so the reference picture does not depend on the scale chosen for this
  // machine's renderer.
  render->setSceneScale(1);
  const RgbaImage full = drawFrame();
  // The title's rectangle again: 20 / 4 = 5, then 5 + 600 / 4 = 155 across and 5 + 200 / 4 = 55
  // down.
  const int fullTitle = whitePixels(full, 5, 5, 155, 55);
  for (float scale : {0.5f, 0.25f}) {
    render->setSceneScale(scale);
    const RgbaImage low = drawFrame();
    ASSERT_EQ(low.width, full.width);
    EXPECT_TRUE(isRed(centre(low))) << scale;
    // Near the bottom right corner, which the smaller scene image reaches only if it is stretched
    // over the frame.
    EXPECT_NEAR(low.pixel(low.width - 3, low.height - 3).g, 0.1f, 0.01f) << scale;
    EXPECT_EQ(whitePixels(low, 5, 5, 155, 55), fullTitle) << scale;
  }
  // Values below the minimum are raised to it rather than refused.
  render->setSceneScale(0.01f);
  EXPECT_FLOAT_EQ(render->sceneScale(), blz::SceneTarget::kMinScale);
}

// Start-up is timed to the first frame that shows something: black frames before it do not count.
TEST_F(RenderTest, TheFirstPictureIsTheFirstFrameThatIsNotBlack) {
  engine->runFrame();
  EXPECT_FALSE(render->firstPictureShown()) << "not watched";
  render->watchFirstPicture();
  engine->runFrame();
  EXPECT_FALSE(render->firstPictureShown()) << "nothing drawn yet";
  engine->loadSceneNow(kTwoCameras);
  const auto before = std::chrono::steady_clock::now();
  engine->runFrame();
  ASSERT_TRUE(render->firstPictureShown());
  const auto shown = *render->firstPictureShown();
  EXPECT_GE(shown, before);
  engine->runFrame();
  EXPECT_EQ(*render->firstPictureShown(), shown) << "the first one is kept";
}

// A scene's shaders are built while it loads, those of what it shows only later too (an object
// switched on, a lamp that adds a light): no frame of play waits for the driver to build one.
TEST_F(RenderTest, NoFrameOfALoadedSceneBuildsAShader) {
  // At every quality: from Medium up the sun's shadow map and the clouds have shaders of their own.
  for (const auto quality :
       {blz::RenderQuality::Low, blz::RenderQuality::Medium, blz::RenderQuality::High}) {
    render->setQuality(quality);
    engine->loadSceneNow(kShownLater);
    engine->runFrame();
    EXPECT_EQ(render->stats().meshesDrawn, 1);
    EXPECT_EQ(render->stats().shadersBuilt, 0) << blz::RenderQualityNames::name(quality);
    root("Later").setActive(true);
    engine->runFrame();
    EXPECT_EQ(render->stats().meshesDrawn, 2);
    EXPECT_EQ(render->stats().shadersBuilt, 0) << blz::RenderQualityNames::name(quality);
  }
}

// Stretched over the frame, the scene repeats each of its pixels at Low (the cheaper stretch);
// Medium and High blend neighbouring ones.
TEST_F(RenderTest, LowRepeatsTheScenesPixelsWhereHigherQualitiesBlendThem) {
  engine->loadSceneNow(kTwoCameras);
  render->setSceneScale(0.5f);
  for (const auto& [quality, repeats] :
       {std::pair{blz::RenderQuality::Low, true}, std::pair{blz::RenderQuality::Medium, false}}) {
    render->setQuality(quality);
    const RgbaImage frame = drawFrame();
    int unlikePairs = 0;
    for (int x = 0; x + 1 < frame.width; x += 2) {
      const Color a = frame.pixel(x, frame.height / 2), b = frame.pixel(x + 1, frame.height / 2);
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++unlikePairs;
    }
    EXPECT_EQ(unlikePairs == 0, repeats) << blz::RenderQualityNames::name(quality);
  }
}

// The quality sets the scene's resolution on a software renderer, unless --scene-scale pinned it.
TEST_F(RenderTest, TheQualityRaisesTheSceneScaleUntilItIsPinned) {
  if (render->automaticQuality() != blz::RenderQuality::Low) GTEST_SKIP() << "graphics hardware";
  EXPECT_EQ(render->quality(), blz::RenderQuality::Low);
  render->setQuality(blz::RenderQuality::Medium);
  EXPECT_FLOAT_EQ(render->sceneScale(), 0.75f);
  render->setQuality(blz::RenderQuality::High);
  EXPECT_FLOAT_EQ(render->sceneScale(), 1);
  render->setSceneScale(0.5f);
  render->setQuality(blz::RenderQuality::Medium);
  EXPECT_FLOAT_EQ(render->sceneScale(), 0.5f);
}

// A mesh of the content's meshes folder, drawn in place of the box its renderer also names.
TEST_F(RenderTest, ARendererNamingAContentMeshDrawsThatMesh) {
  engine->loadSceneNow(kTwoCameras);
  auto& cube = *root("Cube").component<blz::MeshRenderer>();
  const RgbaImage box = drawFrame();
  cube.model = {"tyre", blz::MeshModel::loadFromContent(BLZ_SOURCE_DIR "/content", "tyre")};
  ASSERT_TRUE(cube.model);
  root("Cube").setAngles({90, 0, 0});
  const RgbaImage tyre = drawFrame();
  EXPECT_TRUE(isRed(centre(box)));
  EXPECT_FALSE(isRed(centre(tyre)));                                     // the hole the rim sits in
  EXPECT_TRUE(isRed(tyre.pixel(tyre.width / 2 + 42, tyre.height / 2)));  // its side wall
}

TEST(SceneTargetTest, SoftwareRenderersDrawTheSceneAtHalfResolution) {
  struct Case {
    const char* renderer;
    float scale;
  };
  // The AMD entry mentions LLVM too, yet is a hardware renderer and must keep full resolution, so
  // looking for "LLVM" alone would choose wrongly.
  for (const Case& c :
       {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", 0.5f}, Case{"softpipe", 0.5f},
        Case{"Google SwiftShader", 0.5f}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 1.0f},
        Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 1.0f}})
    EXPECT_FLOAT_EQ(blz::SceneTarget::automaticScale(c.renderer), c.scale) << c.renderer;
  const blz::Screen half = blz::SceneTarget::scaled({1280, 720}, 0.5f);
  EXPECT_EQ(half.width, 640);
  EXPECT_EQ(half.height, 360);
  // A quarter of one row is less than a pixel, so the size is held at 1.
  EXPECT_EQ(blz::SceneTarget::scaled({3, 1}, 0.25f).height, 1);  // never an empty target
}

TEST_F(RenderTest, SwitchingCamerasChangesThePicture) {
  engine->loadSceneNow(kTwoCameras);
  ASSERT_TRUE(isRed(centre(drawFrame())));
  root("Main Camera").setActive(false);
  root("Side Camera").setActive(true);
  const RgbaImage side = drawFrame();
  const Color c = centre(side);
  EXPECT_TRUE(c.b > 0.5f && c.r < 0.15f) << c.r << " " << c.g << " " << c.b;
  const Color top = side.pixel(side.width / 2, 1),
              bottom = side.pixel(side.width / 2, side.height - 2);
  EXPECT_GT(top.b, bottom.b);  // sky above, ground colour below

  // Both cameras on: the higher draw order draws last, over its half of the screen.
  root("Main Camera").setActive(true);
  auto* sideCamera = root("Side Camera").component<blz::Camera>();
  sideCamera->drawOrder = 1;
  sideCamera->viewport = {0.5f, 0, 0.5f, 1};
  const RgbaImage both = drawFrame();
  EXPECT_TRUE(isRed(both.pixel(both.width / 2 - 4, both.height / 2)));
  const Color right = both.pixel(both.width * 3 / 4, both.height / 2);
  EXPECT_TRUE(right.b > 0.5f && right.r < 0.15f) << right.r << " " << right.g << " " << right.b;
  EXPECT_EQ(render->stats().cameras, 2);
}

TEST_F(RenderTest, ManyMeshesOfOneShapeAreOneDrawCall) {
  blz::SceneObject& camera = engine->createObject("Camera");
  camera.addComponent<blz::Camera>();
  camera.setPosition({0, 0, 30});
  // A grid of 25 columns by 20 rows in two alternating colours. The colours must not split the
  // batch, as colour belongs to the instance and not to the batch.
  for (int i = 0; i < 500; ++i) {
    auto& m = engine->createObject("Box").addComponent<blz::MeshRenderer>();
    m.object().setPosition({i % 25 - 12, i / 25 - 10, 0});
    m.material.color = {i % 2 ? 1.0f : 0.0f, 1, 0, 1};
  }
  drawFrame();
  EXPECT_EQ(render->stats().meshesDrawn, 500);
  EXPECT_EQ(render->stats().meshDrawCalls, 1);
}

TEST_F(RenderTest, TexturedQuadAndParticlesShowUp) {
  blz::SceneObject& camera = engine->createObject("Camera");
  auto& lens = camera.addComponent<blz::Camera>();
  lens.clearMode = blz::ClearMode::Color;
  lens.clearColor = {0, 0, 0, 1};
  camera.setPosition({0, 0, 5});

  auto& sign = engine->createObject("Sign").addComponent<blz::MeshRenderer>();
  sign.mesh = blz::PrimitiveShape::Quad;
  sign.object().setScaleInParent({3, 3, 1});
  auto texture = std::make_shared<blz::Texture>();
  texture->image = RgbaImage(8, 8, {0, 1, 0, 1});
  sign.material.mainTexture.asset = texture;
  Color c = centre(drawFrame());
  EXPECT_TRUE(c.g > 0.5f && c.r < 0.15f && c.b < 0.15f) << c.r << " " << c.g << " " << c.b;

  sign.object().setActive(false);
  auto& glow = engine->createObject("Glow").addComponent<blz::ParticleSystem>();
  glow.settings.rate = 0;
  glow.settings.startSpeed = 0;
  glow.settings.startSize = glow.settings.endSize = 1.5f;
  glow.settings.startColor = glow.settings.endColor = {1, 0.8f, 0.2f, 1};
  glow.settings.blend = blz::BlendMode::Additive;
  glow.emit(10);
  c = centre(drawFrame());
  EXPECT_GT(c.r, 0.9f);
  EXPECT_EQ(render->stats().particleDrawCalls, 1);
  EXPECT_EQ(render->stats().particlesDrawn, 10);
}

// A box over the ground in a slanting sun, seen from above: from Medium up its shadow falls on
// the ground beside it, and so does a sign's, turned away from the sun; Low draws no shadow map.
TEST_F(RenderTest, TheSunCastsShadowsFromMediumQualityUp) {
  blz::SceneObject& eye = engine->createObject("Camera");
  auto& camera = eye.addComponent<blz::Camera>();
  camera.clearMode = blz::ClearMode::Color;
  eye.setPosition({0, 20, 0});
  eye.setAngles({-90, 0, 0});
  auto& ground = engine->createObject("Ground").addComponent<blz::MeshRenderer>();
  ground.object().setScaleInParent({40, 0.2f, 40});
  ground.object().setPosition({0, -0.1f, 0});
  auto& box = engine->createObject("Box").addComponent<blz::MeshRenderer>();
  box.object().setPosition({0, 3, 0});
  auto& sign = engine->createObject("Sign").addComponent<blz::MeshRenderer>();
  sign.mesh = blz::PrimitiveShape::Quad;
  sign.object().setScaleInParent({2, 2, 1});
  sign.object().setPosition({-8, 2, 0});
  sign.object().setAngles({0, 90, 0});  // facing +x, its back to the sun
  render->lighting().ambient = {0.3f, 0.3f, 0.3f, 1};
  render->lighting().sun.direction = {1, -1, 0};  // the shadow lands 3 m along +x
  const auto brightness = [&](const RgbaImage& image, glm::vec3 world) {
    const glm::vec3 at = camera.worldToScreenPoint(world);
    const Color c = image.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    return c.r + c.g + c.b;
  };
  for (const auto quality :
       {blz::RenderQuality::Low, blz::RenderQuality::Medium, blz::RenderQuality::High}) {
    render->setQuality(quality);
    const RgbaImage frame = drawFrame();
    const float shade = brightness(frame, {3, 0, 0}), sunlit = brightness(frame, {-3, 0, 0});
    const float signShade = brightness(frame, {-6, 0, 0});
    if (quality == blz::RenderQuality::Low) {
      EXPECT_NEAR(shade, sunlit, 0.02f);
      EXPECT_EQ(render->stats().shadowDrawCalls, 0);
    } else {
      EXPECT_LT(shade, sunlit * 0.6f) << blz::RenderQualityNames::name(quality);
      EXPECT_LT(signShade, sunlit * 0.6f) << blz::RenderQualityNames::name(quality);
      EXPECT_GE(render->stats().shadowDrawCalls, 1);
    }
  }
}

// Clouds cover a sky from Medium up, as much of it as the camera asks for.
TEST_F(RenderTest, CloudsCoverTheSkyFromMediumQualityUp) {
  blz::SceneObject& eye = engine->createObject("Camera");
  auto& camera = eye.addComponent<blz::Camera>();
  eye.setAngles({90, 0, 0});  // straight up
  camera.clouds = 1;
  render->setQuality(blz::RenderQuality::Low);
  const float clear = centre(drawFrame()).r;
  render->setQuality(blz::RenderQuality::Medium);
  const float overcast = centre(drawFrame()).r;
  camera.clouds = 0;
  const float none = centre(drawFrame()).r;
  EXPECT_NEAR(clear, camera.skyTop.r, 0.03f);
  EXPECT_GT(overcast, clear + 0.3f);
  EXPECT_NEAR(none, clear, 0.03f);
}

// High finishes the frame: light brighter than the screen can show spreads into a glow round
// it, while colours the screen can show come out as they went in.
TEST_F(RenderTest, HighQualityGlowsRoundBrightLightAndKeepsMidTones) {
  blz::SceneObject& eye = engine->createObject("Camera");
  auto& camera = eye.addComponent<blz::Camera>();
  camera.clearMode = blz::ClearMode::Color;
  camera.clearColor = {0.4f, 0.25f, 0.1f, 1};
  eye.setPosition({0, 0, 10});
  auto& flame = engine->createObject("Flame").addComponent<blz::MeshRenderer>();
  flame.material.color = {0, 0, 0, 1};
  flame.material.emission = {6, 4, 1, 1};
  const auto at = [&](const RgbaImage& image, glm::vec3 world) {
    const glm::vec3 p = camera.worldToScreenPoint(world);
    return image.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  render->setQuality(blz::RenderQuality::Medium);
  const RgbaImage medium = drawFrame();
  render->setQuality(blz::RenderQuality::High);
  const RgbaImage high = drawFrame();
  const glm::vec3 beside(0.9f, 0, 0);  // 0.4 m off the box's side
  EXPECT_GT(at(high, beside).r, at(medium, beside).r + 0.08f);
  EXPECT_GT(at(high, {0, 0, 0}).r, 0.95f);
  const Color corner = high.pixel(2, 2);
  EXPECT_NEAR(corner.r, 0.4f, 0.02f);
  EXPECT_NEAR(corner.g, 0.25f, 0.02f);
  EXPECT_NEAR(corner.b, 0.1f, 0.02f);
}

TEST_F(RenderTest, UiPicturesThatOverflowTheAtlasStillDraw) {
  // Six 1000x1000 pictures: four fill the atlas, the rest must still reach the screen.
  const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                          {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
  // The quads keep raw pointers to the pictures. Holding each by unique_ptr keeps its address
  // fixed while the vector grows.
  std::vector<std::unique_ptr<blz::UiImage>> pictures;
  blz::UiDrawList list;
  list.clear(320, 240);
  for (int i = 0; i < 6; ++i) {
    auto& p = *pictures.emplace_back(std::make_unique<blz::UiImage>(1000, 1000));
    for (int y = 0; y < 1000; ++y)
      for (int x = 0; x < 1000; ++x) {
        std::uint8_t* px = p.pixel(x, y);
        px[0] = static_cast<std::uint8_t>(colors[i].r * 255);
        px[1] = static_cast<std::uint8_t>(colors[i].g * 255);
        px[2] = static_cast<std::uint8_t>(colors[i].b * 255);
        px[3] = 255;
      }
    // Tiles of 100x100 pixels in three columns and two rows; picture 4, for example, starts at
    // (100, 100).
    const float x = static_cast<float>(i % 3) * 100, y = static_cast<float>(i / 3) * 100;
    blz::UiQuad q;
    // Corners run top left, top right, bottom right, bottom left, with y growing downwards.
    q.corners[0] = {x, y};
    q.corners[1] = {x + 100, y};
    q.corners[2] = {x + 100, y + 100};
    q.corners[3] = {x, y + 100};
    q.texture = &p;
    q.clip = list.fullScreen();
    list.quads.push_back(q);
  }
  blz::UiRenderer ui(window->api());
  blz::RenderStats stats;
  for (int frame = 0; frame < 2;
       ++frame) {  // the second frame finds the atlas as the first left it
    // Cleared for each frame, so the second cannot pass on pixels left from the first.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    {
      blz::DriverAllocations firstDraws;  // as the render system does for its first frame
      ui.draw(list, 240, stats);
    }
    RgbaImage shot(320, 240);
    // OpenGL returns the bottom row first, hence the flip before sampling from the top.
    glReadPixels(0, 0, 320, 240, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    shot.flipVertically();
    for (int i = 0; i < 6; ++i) {
      // The middle of each tile, away from its filtered edges: (150, 150) for picture 4.
      const Color c = shot.pixel(i % 3 * 100 + 50, i / 3 * 100 + 50);
      EXPECT_NEAR(c.r, colors[i].r, 0.02f) << "picture " << i << " frame " << frame;
      EXPECT_NEAR(c.g, colors[i].g, 0.02f) << "picture " << i << " frame " << frame;
      EXPECT_NEAR(c.b, colors[i].b, 0.02f) << "picture " << i << " frame " << frame;
    }
  }
}

}  // namespace
