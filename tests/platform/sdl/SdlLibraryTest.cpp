#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/SdlLibrary.h"

namespace blz {
namespace {

bool mapped() {
  void* handle = ::dlopen(SdlLibrary::kFileName, RTLD_LAZY | RTLD_NOLOAD);
  if (handle) ::dlclose(handle);
  return handle != nullptr;
}

// SDL is mapped by the first call that needs it, and from then on every call is SDL's own.
// A key's code is asked for before that without loading it: SDL gives none until its video
// starts, loaded or not.
TEST(SdlLibraryTest, NothingLoadsSdlUntilACallNeedsIt) {
  ASSERT_FALSE(mapped()) << "the test program must not link SDL";
  EXPECT_FALSE(SdlLibrary::loaded());
  EXPECT_EQ(SDL_GetKeyFromScancode(SDL_SCANCODE_A), SDLK_UNKNOWN);
  EXPECT_FALSE(mapped());

  EXPECT_EQ(std::string(SDL_GetScancodeName(SDL_SCANCODE_A)), "A");
  EXPECT_TRUE(SdlLibrary::loaded());
  EXPECT_TRUE(mapped());
  EXPECT_TRUE(SdlLibrary::problem().empty());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(SDL_GetKeyFromScancode(SDL_SCANCODE_A), SDLK_UNKNOWN) << "as SDL itself answers";
}

}  // namespace
}  // namespace blz
