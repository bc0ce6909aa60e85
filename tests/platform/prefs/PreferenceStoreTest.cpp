#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/prefs/DataFolderLock.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites bytes in place. Opening for both reading and writing keeps the present content but
// fails when the file is missing; only then is it opened for writing alone, which would empty an
// existing file.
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

// An empty text is found in any line, so this counts each line at error level.
int errorCount() {
  return static_cast<int>(errorsMentioning("").size());
}

// Runs `body` in a child process and returns its exit code, or -signal when it was killed.
int runInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  // _exit skips the exit handlers and buffers inherited from the parent, so the child cannot
  // finish the test program a second time.
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A write that cannot reach the disk still counts for the rest of the run, and the player is
// told once, from opening the store to its last write, that progress cannot be saved.
// The screen is told the cause once, also when it was found before anyone listened.
void expectLostWritesToldOnceAndKept(PreferenceStore& store, const std::string& cause) {
  std::vector<std::string> told;
  store.setSaveProblemHandler([&](const std::string& c) { told.push_back(c); });
  store.writeInt("Cash", 525);
  store.writeFloat("G_Music", 0.5f);
  store.writeInt("Cash", 526);
  EXPECT_EQ(store.readInt("Cash"), 526);
  EXPECT_EQ(store.readFloat("G_Music"), 0.5f);
  EXPECT_EQ(errorsMentioning("progress cannot be saved").size(), 1u);
  EXPECT_EQ(told, std::vector<std::string>{cause});
  store.setSaveProblemHandler(nullptr);
}

std::vector<fs::path> filesMovedAside(const fs::path& folder) {
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      aside.push_back(entry.path());
  return aside;
}

// Makes every write in this process fail as it would on a full disk, for its lifetime.
class FullDisk {
 public:
  // A soft size limit of 0 makes writes to regular files fail. The hard limit is left alone, so
  // the destructor may raise the soft one again.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit full = old_;
    full.rlim_cur = 0;
    // Exceeding the limit also raises SIGXFSZ, which ends the process by default; ignoring it
    // first lets the write return an error instead.
    oldSignal_ = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_ = nullptr;
};

// Gives up root in a forked child, where permissions bind; false when that is impossible.
bool leaveRoot() {
  if (geteuid() != 0) return true;
  const passwd* nobody = getpwnam("nobody");
  // The group must go first: once the user id is given up, the process may no longer change its
  // group.
  return nobody && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
  }
  fs::path file() const { return folder_ / PreferenceStore::kFileName; }

  blz::test::ScratchFolder scratch_{"prefs"};
  // Built from scratch_, so it must be declared after it. The folder itself is left for the store
  // to create.
  fs::path folder_ = scratch_ / "data";
};

TEST_F(PreferenceStoreTest, MissingKeysReadAsZero) {
  // Without a folder the store lives in memory and its file() is empty.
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
  // These differ in case, by a trailing space or by a missing last letter, so folding, trimming or
  // prefix matching would find them.
  for (const char* other : {"equipeditem", "EQUIPEDITEM", "EquipedItem ", "EquipedIte"})
    EXPECT_FALSE(store.hasKey(other)) << other;
}

TEST_F(PreferenceStoreTest, AKeyOfOneTypeReadsAsTheOtherAsItsNumber) {
  PreferenceStore store;
  store.writeInt("G_Sound", 1);
  EXPECT_TRUE(store.hasKey("G_Sound"));
  EXPECT_EQ(store.readFloat("G_Sound"), 1.0f);
  for (auto [stored, read] :
       {std::pair{0.75f, 0}, {790.5f, 790}, {-2.5f, -2}, {1e30f, INT_MAX}, {-1e30f, INT_MIN}}) {
    store.writeFloat("Cash", stored);
    EXPECT_EQ(store.readInt("Cash"), read) << stored;
  }
  EXPECT_EQ(store.readFloat("Cash"), -1e30f);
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
    const PreferenceValue& value = reopened.values().find(v.key)->second;
    if (v.isInt)
      EXPECT_EQ(std::get<int>(value), v.number) << v.key;
    else
      EXPECT_EQ(std::get<float>(value), v.fraction) << v.key;
  }
  EXPECT_EQ(errorCount(), 0);
}

// The progress, the lock and the log are the player's alone, whatever the umask.
TEST_F(PreferenceStoreTest, TheDataFolderAndWhatTheGameWritesThereAreTheOwnersAlone) {
  const mode_t oldMask = ::umask(0);
  const fs::path data = scratch_ / "share" / "blazeline";
  {
    DataFolderLock lock(data);
    PreferenceStore store(data);
    store.writeInt("Cash", 525);
    Log::openFile(data / "blazeline.log");
    Log::info("a line");
    Log::closeFile();
    for (const fs::path& folder : {scratch_ / "share", data})
      EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm",
                             "blazeline.lock", "blazeline.log"})
      EXPECT_EQ(fs::status(data / name).permissions(),
                fs::perms::owner_read | fs::perms::owner_write)
          << name;
  }
  ::umask(oldMask);
}

TEST_F(PreferenceStoreTest, AWriteIsSavedOnceItReturnsEvenIfTheProcessIsKilled) {
  const int result = runInChild([&] {
    PreferenceStore store(folder_);
    store.writeInt("Cash", 525);
    store.writeFloat("G_Music", 0.25f);
    // SIGKILL cannot be caught and no destructor runs, so the values survive only if each write
    // had already committed them.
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
    // The parent goes on to fork the next writer; the child falls through and leaves by _exit, so
    // it never forks in turn.
    if (writers.back() != 0) continue;
    // read reports the end of the pipe only when all write ends are closed, so a child that kept
    // its own copy would wait forever.
    close(go[1]);
    char ignored;
    while (read(go[0], &ignored, 1) > 0) {
    }                    // both start when the parent closes the pipe
    Log::setEcho(true);  // show why, should a writer fail
    PreferenceStore store(folder_);
    for (int i = 0; i < kWrites; ++i) store.writeInt(prefix + std::to_string(i), i);
    // The child starts with a copy of the parent's log, emptied by SetUp, so the count covers its
    // own errors.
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
      // Needed beside the value check, because key 0 holds 0, which is also what a missing key
      // reads as.
      ASSERT_TRUE(reopened.hasKey(key)) << key;
      EXPECT_EQ(reopened.readInt(key), i) << key;
    }
}

// What the file holds under a key, as SQLite would write it ('790', 790.5, X'0102', NULL).
std::string storedLiteral(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string literal = "(missing)";
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = ?1", -1, &select, nullptr);
  sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(select) == SQLITE_ROW)
    literal = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
  sqlite3_finalize(select);
  sqlite3_close(db);
  return literal;
}

void storeLiteral(const fs::path& file, const std::string& key, const std::string& literal) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT OR REPLACE INTO prefs VALUES ('" + key + "', " + literal + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Values another program stored under "Cash": one that spells a number is read as that number;
// one that is no number reads as 0 and stays in the file, so a level's takings added to that 0
// never replace it. The log says so once a key.
TEST_F(PreferenceStoreTest, AStoredValueOfAnotherKindIsReadAsItsNumberOrKeptAsItIs) {
  struct Case {
    std::string stored;
    int read;   // what readInt gives
    bool kept;  // the file keeps the stored value through a write
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"'790'", 790, false, ""},
      {"' 790 '", 790, false, ""},
      {"'790.5'", 790, false, "holds a float where the game reads an integer; it reads as 790"},
      {"790.5", 790, false, "holds a float where the game reads an integer; it reads as 790"},
      {"'1e3'", 1000, false, "it reads as 1000"},
      {"'-99999999999'", INT_MIN, false, ""},
      {"'12 apples'", 0, true,
       "cannot be read as a number (it holds a text that is not a number); it counts as 0 and is "
       "kept as it is"},
      {"''", 0, true, "(it holds a text that is not a number)"},
      {"'nan'", 0, true, "(it holds a text that is not a number)"},
      {"X'0102'", 0, true, "(it holds a blob)"},
      {"NULL", 0, true, "(it holds NULL)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Log::clear();
    fs::remove_all(folder_);
    {
      PreferenceStore made(folder_);
      made.writeInt("Level_Number", 2);
    }
    storeLiteral(file(), "Cash", c.stored);
    {
      PreferenceStore store(folder_);
      EXPECT_EQ(store.readInt("Cash"), c.read);
      EXPECT_EQ(store.readInt("Cash"), c.read);
      store.writeInt("Cash", store.readInt("Cash") + 160);
      EXPECT_EQ(store.readInt("Cash"), c.read + 160) << "the run goes on with the new value";
      int warnings = 0;
      for (const LogLine& line : Log::lines())
        warnings +=
            line.level == LogLevel::Warning && line.text.find("\"Cash\"") != std::string::npos;
      const bool warned = c.kept || c.stored.find('.') != std::string::npos || c.stored == "'1e3'";
      EXPECT_EQ(warnings, warned ? 1 : 0);
      if (warned && !c.logged.empty()) {
        const auto texts = Log::texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
          return t.find(c.logged) != std::string::npos;
        })) << c.logged;
      }
    }
    EXPECT_EQ(storedLiteral(file(), "Cash"), c.kept ? c.stored : std::to_string(c.read + 160));
    EXPECT_EQ(storedLiteral(file(), "Level_Number"), "2");
  }
}

// The fuzzer's seed stores (tests/fuzz/fuzz_preferences) open, read and take a write; the one of
// values of other kinds reads its numbers and keeps the rest.
TEST_F(PreferenceStoreTest, TheStoresOfTheFuzzCorpusOpenAndKeepWhatCannotBeRead) {
  const fs::path fixtures = fs::path(BLZ_SOURCE_DIR) / "tests/fuzz/fuzz_preferences";
  for (const auto& entry : fs::directory_iterator(fixtures)) {
    SCOPED_TRACE(entry.path().filename().string());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy_file(entry.path(), file());
    {
      PreferenceStore store(folder_);
      store.writeInt("Cash", blz::saturatingAdd(store.readInt("Cash"), 160));
      store.writeInt("levels_0_3", store.readInt("levels_0_3") + 1);
      if (entry.path().filename() != "values-of-other-kinds") continue;
      EXPECT_EQ(store.readInt("Cash"), 950);
      EXPECT_EQ(store.readInt("Level_Number"), 4);
      EXPECT_EQ(store.readFloat("G_Sound"), 0.25f);
      EXPECT_EQ(store.readInt("EquipeItem"), INT_MIN);
    }
    EXPECT_EQ(storedLiteral(file(), "levels_0_3"), "X'0102'");
    EXPECT_EQ(storedLiteral(file(), "Cash"), "950");
  }
}

// SQLite keeps a NaN as NULL, which would read as no number from then on.
TEST_F(PreferenceStoreTest, ANotANumberFloatLastsOnlyTheRun) {
  {
    PreferenceStore store(folder_);
    store.writeFloat("G_Music", 0.5f);
    store.writeFloat("G_Music", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store.readFloat("G_Music")));
  }
  EXPECT_EQ(storedLiteral(file(), "G_Music"), "0.5");
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  // The first damage overwrites the opening 9 bytes of the file, the second the first 512 bytes of
  // page 2 (pages are 4096 bytes), and the third leaves less than one page.
  const Damage damages[] = {
      {"not a database", [](const fs::path& f) { writeBytes(f, "Cash=525\n"); }},
      {"torn table page", [](const fs::path& f) { writeBytes(f, std::string(512, '\xff'), 4096); }},
      {"truncated", [](const fs::path& f) { fs::resize_file(f, 1000); }},
  };
  // Must match the whole name: a date, a time and perhaps a number, so files with any other ending
  // are not counted.
  const std::regex asideName(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(folder_);
    {
      PreferenceStore store(folder_);
      store.writeInt("Cash", 525);
    }
    damage.apply(file());
    // Taken before the store sees the damage, to show that the file moved aside is byte for byte
    // the damaged one.
    const std::string damagedBytes = readBytes(file());
    // Drops what was logged while preparing, so the one error expected below comes from opening
    // the damaged file.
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
    // Still the one error: neither the write nor the reopening reported anything more.
    EXPECT_EQ(errorCount(), 1);
  }
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsKept) {
  for (int round = 0; round < 3; ++round) {
    PreferenceStore(folder_).writeInt("Cash", round);
    writeBytes(file(), "garbage " + std::to_string(round));
    // Opening the damaged file moves it aside, so the next round begins with a new one. The rounds
    // can fall within one second, when the time in the name would not keep the files apart; an
    // overwritten one would leave fewer than 3.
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
  expectLostWritesToldOnceAndKept(store, "the data folder is a file");
}

TEST_F(PreferenceStoreTest, AFullDiskTellsOnceAndKeepsTheValues) {
  PreferenceStore store(folder_);
  FullDisk full;
  expectLostWritesToldOnceAndKept(store, "the disk is full");
}

// With no room for the write-ahead index the store cannot open for writing; the intact file
// still gives its values and is there unchanged once space is freed.
TEST_F(PreferenceStoreTest, AFullDiskAtStartReadsTheFileAndLeavesItInPlace) {
  PreferenceStore(folder_).writeInt("Cash", 400);
  {
    FullDisk full;
    PreferenceStore store(folder_);
    EXPECT_EQ(store.readInt("Cash"), 400);
    EXPECT_EQ(errorsMentioning("cannot be written").size(), 1u);
    expectLostWritesToldOnceAndKept(store, "the disk is full");
  }
  EXPECT_TRUE(filesMovedAside(folder_).empty());
  PreferenceStore freed(folder_);
  EXPECT_EQ(freed.readInt("Cash"), 400);
  freed.writeInt("Cash", 525);
  EXPECT_EQ(PreferenceStore(folder_).readInt("Cash"), 525);
}

// Four bytes of a page header's bookkeeping fail the integrity check, yet every row reads.
TEST_F(PreferenceStoreTest, SlightDamageKeepsEveryValueThatStillReads) {
  {
    PreferenceStore store(folder_);
    store.writeInt("Cash", 525);
    store.writeInt("Level_Number", 4);
    store.writeFloat("G_Music", 0.5f);
  }
  // Page 2 starts at byte 4096, and byte 7 of a table page's header counts its fragmented free
  // bytes. Writing 40 there, at offset 4103, makes the count disagree with the page while its rows
  // stay untouched.
  constexpr std::streamoff kFragmentedBytesOfPage2 = 4096 + 7;
  writeBytes(file(), std::string(1, '\x28'), kFragmentedBytesOfPage2);

  PreferenceStore store(folder_);
  EXPECT_EQ(store.readInt("Cash"), 525);
  EXPECT_EQ(store.readInt("Level_Number"), 4);
  EXPECT_EQ(store.readFloat("G_Music"), 0.5f);
  const auto damaged = errorsMentioning("is damaged");
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_NE(damaged.front().find("Fragmentation"), std::string::npos) << damaged.front();
  // The integrity check's findings must be logged on a single line.
  EXPECT_EQ(damaged.front().find('\n'), std::string::npos) << damaged.front();
  EXPECT_EQ(filesMovedAside(folder_).size(), 1u);
  // Reads through a new store, so the rescued values must be in the new file and not just in the
  // first store's memory.
  EXPECT_EQ(PreferenceStore(folder_).readInt("Level_Number"), 4);
}

// The permissions that make a folder read-only do not bind root, so the check runs in a child
// that gives up root first.
TEST_F(PreferenceStoreTest, AReadOnlyFolderKeepsSavedValuesAndTellsOnce) {
  constexpr int kCannotDropRoot = 77;
  const int result = runInChild([] {
    if (!leaveRoot()) return kCannotDropRoot;
    const test::ScratchFolder scratch("prefs");  // made after leaving root, so it is ours
    const fs::path& folder = scratch.path();
    PreferenceStore(folder).writeInt("Level_Number", 4);
    fs::permissions(folder / PreferenceStore::kFileName, fs::perms::owner_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
      PreferenceStore store(folder);
      EXPECT_EQ(store.readInt("Level_Number"), 4);
      EXPECT_EQ(errorsMentioning("cannot be written").size(), 1u);
      expectLostWritesToldOnceAndKept(store, "the data folder cannot be written to");
    }
    fs::permissions(folder, fs::perms::owner_all);
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  if (result == kCannotDropRoot) GTEST_SKIP() << "cannot leave root to test permissions";
  EXPECT_EQ(result, 0);
}

// A file the player may not read is not damaged: it stays where it is, and its progress is back
// once the permission is mended.
TEST_F(PreferenceStoreTest, AnUnreadableFileIsLeftUntouched) {
  constexpr int kCannotDropRoot = 77;
  const int result = runInChild([] {
    if (!leaveRoot()) return kCannotDropRoot;
    const test::ScratchFolder scratch("prefs");  // made after leaving root, so it is ours
    const fs::path& folder = scratch.path();
    const fs::path file = folder / PreferenceStore::kFileName;
    PreferenceStore(folder).writeInt("Cash", 400);
    fs::permissions(file, fs::perms::none);
    {
      PreferenceStore store(folder);
      EXPECT_FALSE(store.hasKey("Cash"));
      expectLostWritesToldOnceAndKept(store, "the data folder cannot be written to");
    }
    EXPECT_TRUE(filesMovedAside(folder).empty());
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(PreferenceStore(folder).readInt("Cash"), 400);
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  if (result == kCannotDropRoot) GTEST_SKIP() << "cannot leave root to test permissions";
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace blz
