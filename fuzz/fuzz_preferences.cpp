// The preference database against damaged files: the input is prefs.sqlite as found in the data
// folder. Opening it must never crash; a damaged file is moved aside and what still reads kept,
// and the store takes writes afterwards.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  blz::Log::setEcho(false);
  blz::Log::clear();
  const std::filesystem::path folder = fuzzFolder() / "data";
  std::filesystem::remove_all(folder);
  writeInput(folder / blz::PreferenceStore::kFileName, data, size);
  {
    blz::PreferenceStore store(folder);
    store.writeInt("Cash", store.readInt("Cash") + 1);
    store.readFloat("G_Music");
    store.hasKey("ConsentSet");
  }
  return 0;
}
