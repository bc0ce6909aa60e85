/*
 * Tests how an Image becomes quads and how its sprite file becomes pixels. The mesher tests need
 * no engine: they measure the area and centroid of the quads, so they hold however the mesher
 * splits a shape. The sprite tests write a small PNG and a scene into a scratch content folder,
 * load the scene through an engine rooted there, and look at the picture or the error. The PNG is
 * written once for the suite, the scene again for each sprite name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stb_image_write.h>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesher.h"
#include "platform/ui/RectLayout.h"
#include "support/ScratchFolder.h"

namespace blz::testing {
namespace {

// Half the length of the cross product of two edges. Taking the absolute value makes the order of
// the corners irrelevant.
float triangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// The covered area and its centroid, over the quads' two triangles each.
std::pair<float, glm::vec2> coverage(const std::vector<LocalQuad>& quads) {
  // Each triangle's centroid is weighted by its area, so a sliver hardly moves the result. The
  // weights are divided out at the end, unless nothing was covered.
  float area = 0;
  glm::vec2 weighted{0};
  for (const LocalQuad& q : quads)
    for (auto [i, j, k] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
      const float a = triangleArea(q.corners[i], q.corners[j], q.corners[k]);
      area += a;
      weighted += a * (q.corners[i] + q.corners[j] + q.corners[k]) / 3.0f;
    }
  return {area, area > 0 ? weighted / area : glm::vec2(0)};
}

TEST(ImageMesherTest, FillsCoverTheirShareFromTheirOrigin) {
  struct Case {
    const char* label;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    float share;
    glm::vec2 centroidSide;  // sign of centroid - centre per axis (0: centred)
  };
  const Case cases[] = {
      {"horizontal from left", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f, {-1, 0}},
      {"horizontal from right",
       FillMethod::Horizontal,
       FillOrigin::Right,
       true,
       0.3f,
       0.3f,
       {1, 0}},
      {"vertical from bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, 0.5f, {0, 1}},
      {"radial quarter from top", FillMethod::Radial, FillOrigin::Top, true, 0.25f, 0.25f, {1, -1}},
      {"radial quarter anticlockwise",
       FillMethod::Radial,
       FillOrigin::Top,
       false,
       0.25f,
       0.25f,
       {-1, -1}},
      {"radial half from right", FillMethod::Radial, FillOrigin::Right, true, 0.5f, 0.5f, {0, 1}},
      // Radial fills go by angle: seven eighths from the left end at the bottom-left corner.
      {"radial seven eighths", FillMethod::Radial, FillOrigin::Left, true, 0.875f, 0.875f, {1, 0}},
      {"empty", FillMethod::Radial, FillOrigin::Top, true, 0, 0, {0, 0}},
      {"overfull", FillMethod::Vertical, FillOrigin::Top, true, 3, 1, {0, 0}},
  };
  // The rectangle is twice as wide as it is high, so a mix-up of the axes shows. Its centre is 100
  // + 200 / 2 = 200 across and 50 + 100 / 2 = 100 down.
  const UiPixelRect rect{100, 50, 200, 100};
  const glm::vec2 centre{200, 100};
  for (const Case& c : cases) {
    Image image;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    std::vector<LocalQuad> quads;
    ImageMesher::mesh(image, rect, 1, quads);
    const auto [area, centroid] = coverage(quads);
    // For a share of 0.3 this expects 0.3 * 200 * 100 = 6000 square pixels, give or take 1.
    EXPECT_NEAR(area, c.share * rect.width * rect.height, 1) << c.label;
    // An empty fill has no centroid to compare.
    if (area == 0) continue;
    // The seven-eighths case shows why 3 pixels are allowed. The missing triangle has its centroid
    // 66.7 left of and 16.7 below the centre, so the other seven parts balance at 66.7 / 7 = 9.5
    // to the right and 16.7 / 7 = 2.4 above. The first passes as a shift, the second as centred.
    for (int axis = 0; axis < 2; ++axis) {
      const float offset = centroid[axis] - centre[axis];
      if (c.centroidSide[axis] == 0)
        EXPECT_NEAR(offset, 0, 3) << c.label << " axis " << axis;
      else
        EXPECT_GT(offset * c.centroidSide[axis], 3) << c.label << " axis " << axis;
    }
  }
}

TEST(ImageMesherTest, SlicedShapeKeepsItsCornersOnScreen) {
  Image image;
  image.shape = ImageShape::RoundedRectangle;
  std::vector<LocalQuad> quads;
  ImageMesher::mesh(image, {0, 0, 300, 80}, 1.5f, quads);
  // Three columns by three rows. Quad 0 is the top-left piece and quad 8 the bottom-right one,
  // whose inner corner lies at 300 - 24 = 276.
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_FLOAT_EQ(quads[0].corners[2].x, 24) << "a 16-pixel corner at scale 1.5";
  EXPECT_FLOAT_EQ(quads[8].corners[0].x, 276);
  // The list is emptied first so that index 0 refers to the new mesh.
  quads.clear();
  ImageMesher::mesh(image, {0, 0, 20, 20}, 1, quads);
  // Two 16-pixel corners need 32 pixels but there are 20, so each gets half, 10.
  EXPECT_FLOAT_EQ(quads[0].corners[2].x, 10) << "corners shrink to fit a small rectangle";
}

class SpriteTest : public ::testing::Test {
 protected:
  static std::filesystem::path contentDir() {
    return blz::test::ScratchFolder::forProgram() / "ui-sprite-content";
  }
  static EngineConfig spriteConfig() {
    EngineConfig c;
    c.contentDir = contentDir();
    return c;
  }
  static void SetUpTestSuite() {
    registerUiTypes();
    std::filesystem::create_directories(contentDir() / "ui" / "icons");
    std::filesystem::create_directories(contentDir() / "scenes");
    // 3x2 pixels: the first is half-transparent white, the rest opaque red.
    std::uint8_t pixels[3 * 2 * 4];
    for (int i = 0; i < 6; ++i) {
      const bool first = i == 0;
      pixels[i * 4 + 0] = 255;
      pixels[i * 4 + 1] = first ? 255 : 0;
      pixels[i * 4 + 2] = first ? 255 : 0;
      pixels[i * 4 + 3] = first ? 128 : 255;
    }
    stbi_write_png((contentDir() / "ui" / "icons" / "star.png").c_str(), 3, 2, 4, pixels, 3 * 4);
  }
  // Replaces Icons.json with a scene holding one image of the given sprite. The temporary stream
  // closes at the end of the statement, so the file is complete before a test loads it. The name
  // goes into the JSON unescaped and must not contain quotes or backslashes.
  void writeScene(const std::string& sprite) {
    std::ofstream(contentDir() / "scenes" / "Icons.json")
        << R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
             {"name": "Star", "components": [{"type": "RectLayout"},
               {"type": "Image", "sprite": ")"
        << sprite << R"("}]}]}]})";
  }
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    UiSystem::install(spriteEngine);
  }
  Engine spriteEngine{spriteConfig()};
};

TEST_F(SpriteTest, PngSpritesLoadPremultipliedAndGiveTheirNativeSize) {
  writeScene("icons/star");
  spriteEngine.loadSceneNow("Icons");
  auto& image = *spriteEngine.find("Canvas/Star")->component<Image>();
  ASSERT_NE(image.picture(), nullptr);
  const UiImage& picture = image.picture()->image;
  EXPECT_EQ(picture.width, 3);
  // Premultiplying gives 255 * 128 / 255 = 128 for the colour, while alpha keeps its 128. The
  // opaque red pixel checked below is left at 255.
  EXPECT_EQ(picture.pixel(0, 0)[0], 128) << "white at half alpha, premultiplied";
  EXPECT_EQ(picture.pixel(0, 0)[3], 128);
  EXPECT_EQ(picture.pixel(2, 1)[0], 255);
  image.setNativeSize();
  EXPECT_EQ(spriteEngine.find("Canvas/Star")->component<RectLayout>()->size, glm::vec2(3, 2));
}

TEST_F(SpriteTest, MissingOrEscapingSpriteNamesFailTheLoad) {
  // Three ways to fail: a file that does not exist, a path that climbs out to a file that does
  // exist, and an absolute path. The second shows that being readable is not enough.
  for (const char* name : {"icons/none", "../scenes/Icons.json", "/etc/passwd"}) {
    writeScene(name);
    EXPECT_THROW(spriteEngine.loadSceneNow("Icons"), SceneLoadError) << name;
  }
  EXPECT_TRUE(
      Log::contains("refused the sprite name \"../scenes/Icons.json\": it leaves content/ui/"));
}

}  // namespace
}  // namespace blz::testing
