// Cost of one saved preference: writeInt with its commit to the WAL file (synchronous=FULL).
// The store lives in the temporary folder; set TMPDIR to measure a particular disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

void WriteIntCommitted(benchmark::State& state) {
  blz::Log::setEcho(false);
  std::string folder = (fs::temp_directory_path() / "blz-prefs-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    blz::PreferenceStore store(folder);
    int cash = 0;
    for (auto _ : state) store.writeInt("Cash", ++cash);
  }
  fs::remove_all(folder);
}
BENCHMARK(WriteIntCommitted)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
