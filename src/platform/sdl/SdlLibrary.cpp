/*
 * Loads SDL at run time, at most once per process; the first symbol lookup triggers it, while
 * loaded() and problem() just report the outcome.
 */
#include "platform/sdl/SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#include "platform/core/Log.h"

namespace blz {
namespace {

struct LoadState {
  std::once_flag once;
  void* handle = nullptr;
  std::atomic<bool> loaded{false};
  std::string problem;
};

LoadState& state() {
  static LoadState s;
  return s;
}

void* handle() {
  LoadState& s = state();
  // Threads arriving together wait for the one attempt. A failed load is not retried: the handle
  // stays null and each later lookup returns null.
  std::call_once(s.once, [&s] {
    s.handle = ::dlopen(SdlLibrary::kFileName, RTLD_LAZY | RTLD_LOCAL);
    if (s.handle) {
      // Atomic because loaded() reads it without going through call_once.
      s.loaded = true;
      return;
    }
    const char* why = ::dlerror();
    s.problem = std::string(SdlLibrary::kFileName) + " cannot be loaded" +
                (why ? std::string(": ") + why : std::string());
    Log::error("SDL: " + s.problem + "; there is no window, sound device or gamepad");
  });
  return s.handle;
}

}  // namespace

void* SdlLibrary::symbol(const char* name) {
  void* library = handle();
  if (!library) return nullptr;
  void* found = ::dlsym(library, name);
  if (!found) Log::error(std::string("SDL: ") + kFileName + " has no function " + name);
  return found;
}

bool SdlLibrary::loaded() {
  return state().loaded;
}

const std::string& SdlLibrary::problem() {
  return state().problem;
}

}  // namespace blz
