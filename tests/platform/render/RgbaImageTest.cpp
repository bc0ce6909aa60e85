#include <gtest/gtest.h>

#include "platform/render/RgbaImage.h"
#include "support/ScratchFolder.h"

namespace {

// A picture is written whole or reported as not written: a full disk is not a written file.
TEST(RgbaImageTest, APictureIsWrittenWholeOrSaidNotToBe) {
  const blz::test::ScratchFolder scratch("rgba-image");
  const blz::RgbaImage picture(3, 2, {1, 0, 0, 1});
  ASSERT_TRUE(picture.writePng(scratch / "red.png"));
  const auto read = blz::RgbaImage::loadPng(scratch / "red.png");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->pixels, picture.pixels);

  EXPECT_FALSE(picture.writePng("/dev/full"));
  EXPECT_FALSE(picture.writePng(scratch / "no-such-folder" / "red.png"));
}

}  // namespace
