#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace blz {
namespace fs = std::filesystem;
using Access = PreferenceDatabase::Access;

namespace {

// A stored float read as an integer goes toward zero, so a read never adds to what was stored.
template <class T, class Stored>
T convertedTo(Stored stored) {
  if constexpr (std::is_same_v<T, int> && std::is_same_v<Stored, float>) {
    constexpr float limit = 2147483648.0f;  // 2^31
    if (std::isnan(stored)) return 0;
    if (stored >= limit) return std::numeric_limits<int>::max();
    if (stored <= -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(stored);
  } else {
    return static_cast<T>(stored);
  }
}

std::string asText(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, std::get<float>(value)).ptr;
  return std::string(text, end);
}

fs::path withSuffix(fs::path file, std::string_view suffix) {
  file += suffix;
  return file;
}

// prefs.sqlite.corrupt-20261223-013000, numbered when that name is taken.
fs::path asideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &local);
  fs::path aside = withSuffix(file, stamp);
  std::error_code ignored;
  for (int n = 2; fs::exists(aside, ignored); ++n)
    aside = withSuffix(file, std::string(stamp) + "-" + std::to_string(n));
  return aside;
}

// Renames the file and its write-ahead journal out of the way, keeping both for inspection.
// A journal left behind would be replayed into the fresh database.
bool moveAside(const fs::path& file, const fs::path& aside, std::error_code& error) {
  fs::rename(file, aside, error);
  if (error) return false;
  const fs::path journal = withSuffix(file, "-wal");
  std::error_code ignored;
  fs::rename(journal, withSuffix(aside, "-wal"), ignored);
  if (ignored) fs::remove(journal, ignored);
  fs::remove(withSuffix(file, "-shm"), ignored);
  return true;
}

// What the player is told about why nothing can be saved, from the system's error.
std::string causeOf(int systemError, int sqliteCode) {
  if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG ||
      sqliteCode == SQLITE_FULL)
    return "the disk is full";
  if (systemError == ENOTDIR || systemError == EEXIST) return "the data folder is a file";
  if (systemError == EROFS || systemError == EACCES || systemError == EPERM ||
      sqliteCode == SQLITE_READONLY || sqliteCode == SQLITE_PERM || sqliteCode == SQLITE_CANTOPEN)
    return "the data folder cannot be written to";
  if (sqliteCode == SQLITE_BUSY || sqliteCode == SQLITE_LOCKED)
    return "another program holds the save file";
  return "the save file cannot be written";
}

std::string causeOf(const DatabaseStatus& status) {
  return causeOf(status.systemError, status.code & 0xff);
}

std::string causeOf(const std::error_code& error) {
  return causeOf(
      error.category() == std::generic_category() || error.category() == std::system_category()
          ? error.value()
          : 0,
      0);
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& dataDir) : file_(dataDir / kFileName) {
  open(dataDir);
}

PreferenceStore& PreferenceStore::of(Engine& engine) {
  return engine.service<PreferenceStore>();
}

PreferenceStore::~PreferenceStore() {
  saveUnsaved();
}

int PreferenceStore::readInt(std::string_view key) const {
  return read<int>(key);
}
float PreferenceStore::readFloat(std::string_view key) const {
  return read<float>(key);
}
void PreferenceStore::writeInt(std::string_view key, int value) {
  write(key, value);
}
void PreferenceStore::writeFloat(std::string_view key, float value) {
  write(key, value);
}
bool PreferenceStore::hasKey(std::string_view key) const {
  return values_.contains(key);
}

template <class T>
T PreferenceStore::read(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    if (const auto aside = unreadable_.find(key); aside != unreadable_.end())
      reportOnce(key, "cannot be read as a number (it holds " + aside->second +
                          "); it counts as 0 and is kept as it is, so changes to it last only " +
                          "this run");
    return T{};
  }
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  const T converted = std::visit([](auto stored) { return convertedTo<T>(stored); }, found->second);
  reportOnce(key, std::string("holds ") +
                      (std::is_same_v<T, int> ? "a float where the game reads an integer"
                                              : "an integer where the game reads a float") +
                      "; it reads as " + asText(converted));
  return converted;
}

void PreferenceStore::reportOnce(std::string_view key, const std::string& text) const {
  if (!reported_.emplace(key).second) return;
  Log::warning("preferences: \"" + std::string(key) + "\" " + text);
}

void PreferenceStore::write(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), value);
  if (file_.empty() || keptAside(key, value)) return;
  const DatabaseStatus status = database_.save(key, value);
  if (!status.ok()) {
    unsaved_.emplace(key);
    if (!unsavedReported_)
      reportUnsaved("could not save \"" + std::string(key) + "\" = " + asText(value) + " to " +
                        file_.string() + " (" + status.message + ")",
                    causeOf(status));
    return;
  }
  if (const auto found = unsaved_.find(key); found != unsaved_.end()) unsaved_.erase(found);
  saveUnsaved();
  if (unsaved_.empty()) unsavedReported_ = false;
}

// True when `value` must not replace what the file holds under `key`.
bool PreferenceStore::keptAside(std::string_view key, const PreferenceValue& value) {
  if (const auto aside = unreadable_.find(key); aside != unreadable_.end()) {
    reportOnce(key, "cannot be read as a number (it holds " + aside->second +
                        "); it is kept as it is, so changes to it last only this run");
    return true;
  }
  const float* fraction = std::get_if<float>(&value);
  if (!fraction || !std::isnan(*fraction)) return false;
  reportOnce(key, "is not a number (NaN); it lasts only this run");
  return true;
}

// A value whose save failed is saved again with the next save that succeeds and as the store
// closes, so a passing disk fault loses nothing once the disk takes writes again.
void PreferenceStore::saveUnsaved() {
  for (auto key = unsaved_.begin(); key != unsaved_.end();)
    key = database_.save(*key, values_.at(*key)).ok() ? unsaved_.erase(key) : std::next(key);
}

void PreferenceStore::open(const fs::path& dataDir) {
  std::error_code error;
  PrivateFiles::createFolders(dataDir, error);
  if (error)
    return reportUnsaved(
        "cannot create the data folder " + dataDir.string() + " (" + error.message() + ")",
        causeOf(error));
  PrivateFiles::createFile(file_, error);  // SQLite gives its journals the file's mode
  DatabaseStatus status = database_.open(file_, Access::ReadWrite, values_);
  rememberUnreadable();
  if (status.ok()) return;
  if (status.busy())
    return reportUnsaved(file_.string() + " is in use (" + status.message + ")", causeOf(status));
  // Missing, or only the empty file made above: nothing was saved there yet.
  if (fs::file_size(file_, error) == 0 || error)
    return reportUnsaved("cannot create " + file_.string() + " (" + status.message + ")",
                         causeOf(status));
  if (!status.corrupt()) status = openReadOnly(status);
  if (status.corrupt()) replaceDamaged(status);
}

// An intact file that cannot be opened for writing (a full disk, a read-only folder, a
// permission or I/O error) is left exactly as it is: the game plays on with what it could read,
// and the progress is there again once the problem is gone.
DatabaseStatus PreferenceStore::openReadOnly(const DatabaseStatus& writeStatus) {
  const DatabaseStatus readOnly = database_.open(file_, Access::ReadOnly, values_);
  rememberUnreadable();
  if (readOnly.corrupt()) return readOnly;
  const std::string why = " (" + writeStatus.message + ")";
  if (readOnly.ok())
    reportUnsaved(file_.string() + " cannot be written" + why, causeOf(writeStatus));
  else
    reportUnsaved(file_.string() + " cannot be read" + why + "; it is left untouched",
                  causeOf(writeStatus));
  return readOnly;
}

// Only a file SQLite calls damaged is moved aside; whatever still reads goes into the fresh one.
void PreferenceStore::replaceDamaged(const DatabaseStatus& status) {
  PreferenceMap salvaged;
  database_.salvage(file_, salvaged);
  const std::string problem = file_.string() + " is damaged (" + status.message + ")";
  const fs::path aside = asideName(file_);
  std::error_code error;
  if (!moveAside(file_, aside, error)) {
    values_ = std::move(salvaged);
    return reportUnsaved(problem + " and cannot be moved aside (" + error.message() + ")",
                         causeOf(error));
  }
  const std::string kept = salvaged.empty() ? "started with no saved preferences"
                                            : "kept the " + std::to_string(salvaged.size()) +
                                                  " saved values that still read";
  Log::error("preferences: " + problem + "; moved it to " + aside.filename().string() + " and " +
             kept);
  PrivateFiles::createFile(file_, error);
  const DatabaseStatus fresh = database_.open(file_, Access::ReadWrite, values_);
  if (!fresh.ok())
    reportUnsaved("cannot create " + file_.string() + " (" + fresh.message + ")", causeOf(fresh));
  for (const auto& [key, value] : salvaged) write(key, value);
}

void PreferenceStore::rememberUnreadable() {
  for (const auto& [key, what] : database_.unreadable()) unreadable_.insert_or_assign(key, what);
}

void PreferenceStore::reportUnsaved(std::string_view problem, const std::string& cause) {
  unsavedReported_ = true;
  Log::error("preferences: " + std::string(problem) + "; progress cannot be saved, changes will " +
             "last only this run");
  if (!causesFound_.insert(cause).second) return;
  if (saveProblemHandler_)
    saveProblemHandler_(cause);
  else
    causesToTell_.push_back(cause);
}

void PreferenceStore::setSaveProblemHandler(std::function<void(const std::string&)> handler) {
  saveProblemHandler_ = std::move(handler);
  if (!saveProblemHandler_) return;
  for (const std::string& cause : std::exchange(causesToTell_, {})) saveProblemHandler_(cause);
}

}  // namespace blz
