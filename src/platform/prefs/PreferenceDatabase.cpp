#include "platform/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace blz {
namespace {

// Long enough to wait out another copy of the game committing a write, short enough that a
// stuck lock does not freeze the game for long.
constexpr int kBusyTimeoutMs = 1000;
// Where waiting could deadlock, SQLite reports a lock conflict at once instead (for example two
// copies of the game setting up a new file together); a short pause and a fresh try get past it.
constexpr int kBusyRetries = 5;
constexpr auto kBusyPause = std::chrono::milliseconds(20);

// `value` has no declared type, so SQLite keeps each value as it was bound: a float of 3.0
// stays a float and is not folded into an integer.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Read-only access goes through a URI. Without a journal beside it the file alone holds every
// value, so it is opened as unchanging: SQLite then needs no WAL index, which a read-only
// folder could not hold.
std::string readOnlyUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(c >> 4) & 0xf];
      uri += hex[c & 0xf];
    } else {
      uri += c;
    }
  }
  std::filesystem::path journal = file;
  journal += "-wal";
  std::error_code error;
  const auto journalSize = std::filesystem::file_size(journal, error);
  return !error && journalSize > 0 ? uri + "?mode=ro" : uri + "?immutable=1";
}

// SQLite's integrity report runs over several lines; the log keeps one line per problem.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

int primary(int code) {
  return code & 0xff;
}

template <class Attempt>
DatabaseStatus retryWhileBusy(Attempt attempt) {
  DatabaseStatus status = attempt();
  for (int retry = 0; retry < kBusyRetries && status.busy(); ++retry) {
    std::this_thread::sleep_for(kBusyPause);
    status = attempt();
  }
  return status;
}

PreferenceValue clampedInt(sqlite3_int64 stored) {
  constexpr sqlite3_int64 lowest = std::numeric_limits<int>::min();
  constexpr sqlite3_int64 highest = std::numeric_limits<int>::max();
  return static_cast<int>(stored < lowest ? lowest : stored > highest ? highest : stored);
}

PreferenceValue clampedFloat(double stored) {
  constexpr double highest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(stored, -highest, highest));
}

// A text another program stored, such as '790' or ' 790.5 ': the number it spells, if any.
std::optional<PreferenceValue> numberInText(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  const char* end = text.data() + text.size();
  sqlite3_int64 whole = 0;
  if (auto [at, error] = std::from_chars(text.data(), end, whole);
      error == std::errc{} && at == end)
    return clampedInt(whole);
  double real = 0;
  if (auto [at, error] = std::from_chars(text.data(), end, real);
      error == std::errc{} && at == end && std::isfinite(real))
    return clampedFloat(real);
  return std::nullopt;
}

// Reads one stored value; on failure, what the value is instead.
std::variant<PreferenceValue, std::string> readValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return clampedInt(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return clampedFloat(sqlite3_column_double(row, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
      const std::string_view spelt(text ? text : "", sqlite3_column_bytes(row, column));
      if (auto number = numberInText(spelt)) return *number;
      return std::string("a text that is not a number");
    }
    case SQLITE_NULL:
      return std::string("NULL");
    default:
      return std::string("a blob");
  }
}

}  // namespace

bool DatabaseStatus::corrupt() const {
  return primary(code) == SQLITE_CORRUPT || primary(code) == SQLITE_NOTADB;
}

bool DatabaseStatus::busy() const {
  return primary(code) == SQLITE_BUSY || primary(code) == SQLITE_LOCKED;
}

PreferenceDatabase::~PreferenceDatabase() {
  close();
}

DatabaseStatus PreferenceDatabase::open(const std::filesystem::path& file, Access access,
                                        PreferenceMap& values) {
  return retryWhileBusy([&] { return openOnce(file, access, values); });
}

DatabaseStatus PreferenceDatabase::salvage(const std::filesystem::path& file,
                                           PreferenceMap& values) {
  close();
  const std::string name = readOnlyUri(file);
  DatabaseStatus status =
      failure(sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr));
  if (status.ok()) status = load(values, Rows::KeepWhatReads);
  close();
  return status;
}

DatabaseStatus PreferenceDatabase::openOnce(const std::filesystem::path& file, Access access,
                                            PreferenceMap& values) {
  close();
  const bool write = access == Access::ReadWrite;
  const std::string name = write ? file.string() : readOnlyUri(file);
  const int flags =
      write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  DatabaseStatus status = failure(sqlite3_open_v2(name.c_str(), &db_, flags, nullptr));
  if (status.ok()) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (write) status = configureForWriting();
  }
  if (status.ok()) status = checkIntegrity();
  if (status.ok()) status = load(values, Rows::AllOrNothing);
  if (status.ok() && write)
    status =
        failure(sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &insert_, nullptr));
  if (!status.ok()) close();
  return status;
}

void PreferenceDatabase::close() {
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

DatabaseStatus PreferenceDatabase::save(std::string_view key, const PreferenceValue& value) {
  if (!insert_) return {SQLITE_MISUSE, "the database is not open for writing"};
  return retryWhileBusy([&] { return saveOnce(key, value); });
}

DatabaseStatus PreferenceDatabase::saveOnce(std::string_view key, const PreferenceValue& value) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL.
  sqlite3_bind_text(insert_, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                    SQLITE_TRANSIENT);
  if (const int* number = std::get_if<int>(&value))
    sqlite3_bind_int(insert_, 2, *number);
  else
    sqlite3_bind_double(insert_, 2, std::get<float>(value));
  // Outside an explicit transaction the statement commits as it completes.
  errno = 0;
  const int code = sqlite3_step(insert_);
  const int lastSystemError = errno;
  DatabaseStatus status = failure(code == SQLITE_DONE ? SQLITE_OK : code);
  // SQLite keeps the errno of a failed open, not always of a failed write.
  if (!status.ok() && status.systemError == 0) status.systemError = lastSystemError;
  sqlite3_reset(insert_);
  sqlite3_clear_bindings(insert_);
  return status;
}

DatabaseStatus PreferenceDatabase::configureForWriting() {
  const DatabaseStatus setUp = isEmpty() ? setUpNewFile() : DatabaseStatus{};
  if (!setUp.ok()) return setUp;
  return run({"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kCreateTable});
}

// A new file holds nothing to lose yet. Step by step, turning it to WAL and making its table
// would wait for the disk nine times (the rollback journal, the folder, the file, then the WAL
// and the folder again); written without waiting and then checkpointed at full sync, the WAL,
// the folder and the file are each made durable once before anything is stored. A crash before
// that leaves an empty or damaged file, which the store makes again.
DatabaseStatus PreferenceDatabase::setUpNewFile() {
  return run({"PRAGMA synchronous = OFF", "PRAGMA journal_mode = WAL", kCreateTable,
              "PRAGMA synchronous = FULL", "PRAGMA wal_checkpoint(PASSIVE)"});
}

bool PreferenceDatabase::isEmpty() {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA page_count", -1, &raw, nullptr) != SQLITE_OK) return false;
  Statement count(raw, &sqlite3_finalize);
  return sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int64(count.get(), 0) == 0;
}

DatabaseStatus PreferenceDatabase::run(std::initializer_list<const char*> statements) {
  for (const char* sql : statements) {
    DatabaseStatus status = failure(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
    if (!status.ok()) return status;
  }
  return {};
}

DatabaseStatus PreferenceDatabase::checkIntegrity() {
  sqlite3_stmt* raw = nullptr;
  DatabaseStatus status = failure(sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &raw, nullptr));
  Statement check(raw, &sqlite3_finalize);
  if (!status.ok()) return status;
  std::string verdict;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict.empty()) verdict += "; ";
    verdict += line ? line : "";
  }
  if (code != SQLITE_DONE) return failure(code);
  if (verdict == "ok") return {};
  return {SQLITE_CORRUPT, oneLine(verdict.empty() ? "integrity check failed" : verdict)};
}

DatabaseStatus PreferenceDatabase::load(PreferenceMap& values, Rows rows) {
  sqlite3_stmt* raw = nullptr;
  DatabaseStatus status = failure(sqlite3_prepare_v2(db_, kSelectAll, -1, &raw, nullptr));
  Statement select(raw, &sqlite3_finalize);
  if (!status.ok()) return status;
  PreferenceMap loaded;
  unreadable_.clear();
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!key) continue;
    std::string name(key, sqlite3_column_bytes(select.get(), 0));
    auto value = readValue(select.get(), 1);
    if (auto* number = std::get_if<PreferenceValue>(&value))
      loaded.insert_or_assign(std::move(name), *number);
    else
      unreadable_.push_back({std::move(name), std::get<std::string>(std::move(value))});
  }
  if (code != SQLITE_DONE && rows == Rows::AllOrNothing) return failure(code);
  values = std::move(loaded);
  return failure(code == SQLITE_DONE ? SQLITE_OK : code);
}

DatabaseStatus PreferenceDatabase::failure(int code) const {
  if (code == SQLITE_OK) return {};
  if (!db_) return {code, sqlite3_errstr(code)};
  return {code, sqlite3_errmsg(db_), sqlite3_system_errno(db_)};
}

}  // namespace blz
