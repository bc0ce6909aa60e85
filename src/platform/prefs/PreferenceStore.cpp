#include "platform/prefs/PreferenceStore.h"

#include <charconv>
#include <ctime>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/core/Log.h"

namespace blz {
namespace fs = std::filesystem;
using Access = PreferenceDatabase::Access;

namespace {

std::string describe(const PreferenceValue& value) {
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

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& dataDir) : file_(dataDir / kFileName) {
  open(dataDir);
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
    if (foreignKeys_.contains(key)) reportWrongKind(key, "a text, not a number");
    return T{};
  }
  const T* value = std::get_if<T>(&found->second);
  if (!value)
    reportWrongKind(key, std::is_same_v<T, int> ? "a float where the game reads an integer"
                                                : "an integer where the game reads a float");
  return value ? *value : T{};
}

// Said once per key: the game reads 0 in its place, as for a missing key.
void PreferenceStore::reportWrongKind(std::string_view key, std::string_view what) const {
  if (!wrongKindReported_.emplace(key).second) return;
  Log::warning("preferences: \"" + std::string(key) + "\" holds " + std::string(what) +
               "; it counts as 0");
}

void PreferenceStore::write(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), value);
  if (file_.empty()) return;
  const DatabaseStatus status = database_.save(key, value);
  foreignKeys_.erase(std::string(key));
  if (!status.ok()) {
    unsaved_.emplace(key);
    if (!unsavedReported_)
      reportUnsaved("could not save \"" + std::string(key) + "\" = " + describe(value) + " to " +
                    file_.string() + " (" + status.message + ")");
    return;
  }
  if (const auto found = unsaved_.find(key); found != unsaved_.end()) unsaved_.erase(found);
  saveUnsaved();
  if (unsaved_.empty()) unsavedReported_ = false;
}

// A value whose save failed is saved again with the next save that succeeds and as the store
// closes, so a passing disk fault loses nothing once the disk takes writes again.
void PreferenceStore::saveUnsaved() {
  for (auto key = unsaved_.begin(); key != unsaved_.end();)
    key = database_.save(*key, values_.at(*key)).ok() ? unsaved_.erase(key) : std::next(key);
}

void PreferenceStore::open(const fs::path& dataDir) {
  std::error_code error;
  fs::create_directories(dataDir, error);
  if (error)
    return reportUnsaved("cannot create the data folder " + dataDir.string() + " (" +
                         error.message() + ")");
  DatabaseStatus status = database_.open(file_, Access::ReadWrite, values_);
  rememberForeignKeys();
  if (status.ok()) return;
  if (status.busy()) return reportUnsaved(file_.string() + " is in use (" + status.message + ")");
  if (!fs::exists(file_, error))
    return reportUnsaved("cannot create " + file_.string() + " (" + status.message + ")");
  if (!status.corrupt()) status = openReadOnly(status);
  if (status.corrupt()) replaceDamaged(status);
}

// An intact file that cannot be opened for writing (a full disk, a read-only folder, a
// permission or I/O error) is left exactly as it is: the game plays on with what it could read,
// and the progress is there again once the problem is gone.
DatabaseStatus PreferenceStore::openReadOnly(const DatabaseStatus& writeStatus) {
  const DatabaseStatus readOnly = database_.open(file_, Access::ReadOnly, values_);
  rememberForeignKeys();
  if (readOnly.corrupt()) return readOnly;
  const std::string why = " (" + writeStatus.message + ")";
  if (readOnly.ok())
    reportUnsaved(file_.string() + " cannot be written" + why);
  else
    reportUnsaved(file_.string() + " cannot be read" + why + "; it is left untouched");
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
    return reportUnsaved(problem + " and cannot be moved aside (" + error.message() + ")");
  }
  const std::string kept = salvaged.empty() ? "started with no saved preferences"
                                            : "kept the " + std::to_string(salvaged.size()) +
                                                  " saved values that still read";
  Log::error("preferences: " + problem + "; moved it to " + aside.filename().string() + " and " +
             kept);
  const DatabaseStatus fresh = database_.open(file_, Access::ReadWrite, values_);
  if (!fresh.ok()) reportUnsaved("cannot create " + file_.string() + " (" + fresh.message + ")");
  for (const auto& [key, value] : salvaged) write(key, value);
}

void PreferenceStore::rememberForeignKeys() {
  for (const std::string& key : database_.foreignKeys()) foreignKeys_.insert(key);
}

void PreferenceStore::reportUnsaved(std::string_view problem) {
  unsavedReported_ = true;
  Log::error("preferences: " + std::string(problem) + "; progress cannot be saved, changes will " +
             "last only this run");
}

}  // namespace blz
