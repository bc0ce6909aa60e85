#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace blz {
namespace {

namespace fs = std::filesystem;

fs::path makeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "blz-prefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
  return pattern;
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out << bytes;
}

std::vector<std::string> errorsMentioning(std::string_view text) {
  std::vector<std::string> found;
  for (const LogLine& line : Log::lines())
    if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos)
      found.push_back(line.text);
  return found;
}

int errorCount() {
  return static_cast<int>(errorsMentioning("").size());
}

// Runs `body` in a child process and returns its exit code, or -signal when it was killed.
int runInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A write that cannot reach the disk still counts for the rest of the run, and the log names it.
void expectLostWritesLoggedAndKept(PreferenceStore& store) {
  Log::clear();
  store.writeInt("Cash", 525);
  store.writeFloat("G_Music", 0.5f);
  EXPECT_EQ(store.readInt("Cash"), 525);
  EXPECT_EQ(store.readFloat("G_Music"), 0.5f);
  EXPECT_EQ(errorsMentioning("\"Cash\"").size(), 1u);
  EXPECT_EQ(errorsMentioning("\"G_Music\"").size(), 1u);
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path file() const { return folder_ / PreferenceStore::kFileName; }

  fs::path folder_ = makeTempFolder() / "data";
};

TEST_F(PreferenceStoreTest, MissingKeysReadAsZero) {
  PreferenceStore inMemory;
  PreferenceStore saved(folder_);
  for (PreferenceStore* store : {&inMemory, &saved}) {
    EXPECT_EQ(store->readInt("Cash"), 0);
    EXPECT_EQ(store->readFloat("G_Music"), 0.0f);
    EXPECT_FALSE(store->hasKey("ConsentSet"));
  }
  EXPECT_TRUE(inMemory.file().empty());
  EXPECT_TRUE(fs::exists(file()));
  EXPECT_EQ(errorCount(), 0);
}

TEST_F(PreferenceStoreTest, KeysAreExactAndCaseSensitive) {
  PreferenceStore store;
  store.writeInt("EquipedItem", 3);
  store.writeInt("EquipeItem", 5);
  EXPECT_EQ(store.readInt("EquipedItem"), 3);
  EXPECT_EQ(store.readInt("EquipeItem"), 5);
  for (const char* other : {"equipeditem", "EQUIPEDITEM", "EquipedItem ", "EquipedIte"})
    EXPECT_FALSE(store.hasKey(other)) << other;
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAndTheOtherReadsZero) {
  PreferenceStore store;
  store.writeInt("G_Sound", 1);
  EXPECT_TRUE(store.hasKey("G_Sound"));
  EXPECT_EQ(store.readFloat("G_Sound"), 0.0f);
  store.writeFloat("G_Sound", 0.75f);
  EXPECT_EQ(store.readInt("G_Sound"), 0);
  EXPECT_EQ(store.readFloat("G_Sound"), 0.75f);
}

TEST_F(PreferenceStoreTest, ValuesAndTheirTypesSurviveReopening) {
  struct Saved {
    std::string key;
    bool isInt;
    int number;
    float fraction;
  };
  const std::vector<Saved> values = {
      {"Cash", true, 525, 0},
      {"Level_Number", true, INT_MAX, 0},
      {"debt", true, INT_MIN, 0},
      {"G_Music", false, 0, 3.0f},  // a whole float must come back as a float
      {"G_Sound", false, 0, 0.1f},
      {"huge", false, 0, -1e30f},
      {"", true, 7, 0},
      {"it's \"odd\"); DROP TABLE prefs; --", true, 1, 0},
      {"levels_0_9\xc3\xa9", true, 1, 0},
  };
  {
    PreferenceStore store(folder_);
    store.writeInt("Cash", 1);  // overwritten below
    for (const Saved& v : values)
      v.isInt ? store.writeInt(v.key, v.number) : store.writeFloat(v.key, v.fraction);
  }
  PreferenceStore reopened(folder_);
  for (const Saved& v : values) {
    EXPECT_TRUE(reopened.hasKey(v.key)) << v.key;
    EXPECT_EQ(reopened.readInt(v.key), v.isInt ? v.number : 0) << v.key;
    EXPECT_EQ(reopened.readFloat(v.key), v.isInt ? 0.0f : v.fraction) << v.key;
  }
  EXPECT_EQ(errorCount(), 0);
}

TEST_F(PreferenceStoreTest, AWriteIsSavedOnceItReturnsEvenIfTheProcessIsKilled) {
  const int result = runInChild([&] {
    PreferenceStore store(folder_);
    store.writeInt("Cash", 525);
    store.writeFloat("G_Music", 0.25f);
    raise(SIGKILL);
    return 0;
  });
  ASSERT_EQ(result, -SIGKILL);
  PreferenceStore reopened(folder_);
  EXPECT_EQ(reopened.readInt("Cash"), 525);
  EXPECT_EQ(reopened.readFloat("G_Music"), 0.25f);
  EXPECT_EQ(errorCount(), 0);
}

TEST_F(PreferenceStoreTest, TwoProcessesWritingAtOnceKeepEveryWrite) {
  constexpr int kWrites = 200;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> writers;
  for (const char* prefix : {"first_", "second_"}) {
    writers.push_back(fork());
    if (writers.back() != 0) continue;
    close(go[1]);
    char ignored;
    while (read(go[0], &ignored, 1) > 0) {
    }                    // both start when the parent closes the pipe
    Log::setEcho(true);  // show why, should a writer fail
    PreferenceStore store(folder_);
    for (int i = 0; i < kWrites; ++i) store.writeInt(prefix + std::to_string(i), i);
    _exit(errorCount());
  }
  close(go[0]);
  close(go[1]);
  for (pid_t writer : writers) {
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer logged errors";
  }
  PreferenceStore reopened(folder_);
  for (const char* prefix : {"first_", "second_"})
    for (int i = 0; i < kWrites; ++i) {
      const std::string key = prefix + std::to_string(i);
      ASSERT_TRUE(reopened.hasKey(key)) << key;
      EXPECT_EQ(reopened.readInt(key), i) << key;
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  const Damage damages[] = {
      {"not a database", [](const fs::path& f) { writeBytes(f, "Cash=525\n"); }},
      {"torn table page", [](const fs::path& f) { writeBytes(f, std::string(512, '\xff'), 4096); }},
      {"truncated", [](const fs::path& f) { fs::resize_file(f, 1000); }},
  };
  const std::regex asideName(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(folder_);
    {
      PreferenceStore store(folder_);
      store.writeInt("Cash", 525);
    }
    damage.apply(file());
    const std::string damagedBytes = readBytes(file());
    Log::clear();

    PreferenceStore store(folder_);
    EXPECT_FALSE(store.hasKey("Cash"));
    ASSERT_EQ(errorCount(), 1);
    EXPECT_EQ(errorsMentioning("moved it to prefs.sqlite.corrupt-").size(), 1u);

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (std::regex_match(entry.path().filename().string(), asideName))
        aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside.front()), damagedBytes);

    store.writeInt("Level_Number", 2);  // the fresh file takes writes again
    EXPECT_EQ(PreferenceStore(folder_).readInt("Level_Number"), 2);
    EXPECT_EQ(errorCount(), 1);
  }
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsKept) {
  for (int round = 0; round < 3; ++round) {
    PreferenceStore(folder_).writeInt("Cash", round);
    writeBytes(file(), "garbage " + std::to_string(round));
    PreferenceStore damaged(folder_);
  }
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(folder_))
    kept += entry.path().filename().string().find(".corrupt-") != std::string::npos &&
            entry.path().extension() != ".sqlite-wal";
  EXPECT_EQ(kept, 3);
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeCreatedLeavesAStoreForThisRun) {
  fs::create_directories(folder_);
  writeBytes(folder_ / "file", "not a folder");
  PreferenceStore store(folder_ / "file" / "data");
  EXPECT_EQ(errorsMentioning("cannot create the data folder").size(), 1u);
  expectLostWritesLoggedAndKept(store);
}

TEST_F(PreferenceStoreTest, AFullDiskLogsEachLostWriteAndKeepsTheValue) {
  PreferenceStore store(folder_);
  // Past the file size limit every write fails as it would on a full disk.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit full = old;
  full.rlim_cur = 0;
  const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  expectLostWritesLoggedAndKept(store);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);
}

// The permissions that make a folder read-only do not bind root, so the check runs in a child
// that gives up root first.
TEST_F(PreferenceStoreTest, AReadOnlyFolderKeepsSavedValuesAndLogsLostWrites) {
  constexpr int kCannotDropRoot = 77;
  const int result = runInChild([] {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
        return kCannotDropRoot;
    }
    const fs::path folder = makeTempFolder();
    PreferenceStore(folder).writeInt("Level_Number", 4);
    fs::permissions(folder / PreferenceStore::kFileName, fs::perms::owner_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
      PreferenceStore store(folder);
      EXPECT_EQ(store.readInt("Level_Number"), 4);
      EXPECT_EQ(errorsMentioning("cannot be written").size(), 1u);
      expectLostWritesLoggedAndKept(store);
    }
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  if (result == kCannotDropRoot) GTEST_SKIP() << "cannot leave root to test permissions";
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace blz
