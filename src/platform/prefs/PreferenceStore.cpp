#include "platform/prefs/PreferenceStore.h"

#include <charconv>
#include <ctime>
#include <string>
#include <system_error>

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
  if (found == values_.end()) return T{};
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : T{};
}

void PreferenceStore::write(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), value);
  if (file_.empty()) return;
  const DatabaseStatus status = database_.save(key, value);
  if (!status.ok())
    Log::error("preferences: could not save \"" + std::string(key) + "\" = " + describe(value) +
               " to " + file_.string() + " (" + status.message + "); it lasts only this run");
}

void PreferenceStore::open(const fs::path& dataDir) {
  std::error_code error;
  fs::create_directories(dataDir, error);
  if (error)
    return reportUnsaved("cannot create the data folder " + dataDir.string() + " (" +
                         error.message() + ")");
  DatabaseStatus status = database_.open(file_, Access::ReadWrite, values_);
  if (status.ok() || tryReadOnly(status)) return;
  if (status.busy()) return reportUnsaved(file_.string() + " is in use (" + status.message + ")");
  if (!fs::exists(file_, error))
    return reportUnsaved("cannot create " + file_.string() + " (" + status.message + ")");
  replaceUnreadable(status);
}

// A file that is intact but cannot be written (read-only folder or disk) still gives the game
// its saved values.
bool PreferenceStore::tryReadOnly(DatabaseStatus& status) {
  std::error_code ignored;
  if (status.corrupt() || status.busy() || !fs::exists(file_, ignored)) return false;
  const DatabaseStatus readOnly = database_.open(file_, Access::ReadOnly, values_);
  if (!readOnly.ok()) {
    status = readOnly;
    return false;
  }
  reportUnsaved(file_.string() + " cannot be written (" + status.message + ")");
  return true;
}

void PreferenceStore::replaceUnreadable(const DatabaseStatus& status) {
  const std::string problem = file_.string() +
                              (status.corrupt() ? " is damaged (" : " cannot be read (") +
                              status.message + ")";
  const fs::path aside = asideName(file_);
  std::error_code error;
  if (!moveAside(file_, aside, error))
    return reportUnsaved(problem + " and cannot be moved aside (" + error.message() + ")");
  Log::error("preferences: " + problem + "; moved it to " + aside.filename().string() +
             " and started with no saved preferences");
  const DatabaseStatus fresh = database_.open(file_, Access::ReadWrite, values_);
  if (!fresh.ok()) reportUnsaved("cannot create " + file_.string() + " (" + fresh.message + ")");
}

void PreferenceStore::reportUnsaved(std::string_view problem) const {
  Log::error("preferences: " + std::string(problem) + "; changes will last only this run");
}

}  // namespace blz
