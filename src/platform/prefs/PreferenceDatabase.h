#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace blz {

using PreferenceValue = std::variant<int, float>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// A stored value the game cannot read as a number (a blob, a text that is no number, NULL),
// written by something other than the game. `what` names it for the log ("a blob").
struct UnreadableValue {
  std::string key;
  std::string what;
};

// The outcome of a database call: an SQLite result code and, on failure, why.
struct DatabaseStatus {
  int code = 0;
  std::string message;
  int systemError = 0;  // the errno behind a failure, when SQLite knows one

  bool ok() const { return code == 0; }
  // The file is not an intact database (as opposed to being locked or out of reach).
  bool corrupt() const;
  // Another process holds the file; it is fine and must be left alone.
  bool busy() const;
};

// The SQLite file behind the preference store: one table of keys with typed values.
// WAL journal with full sync, so a committed write survives a crash or a power cut.
class PreferenceDatabase {
 public:
  enum class Access { ReadWrite, ReadOnly };

  PreferenceDatabase() = default;
  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  // Opens `file` (ReadWrite creates it), checks that it is intact and reads every stored value
  // into `values`. On failure the database is left closed.
  DatabaseStatus open(const std::filesystem::path& file, Access access, PreferenceMap& values);
  // Reads every row that still reads from a damaged file, skipping the integrity check, and
  // closes it again. `values` holds what was read even when the status is a failure.
  DatabaseStatus salvage(const std::filesystem::path& file, PreferenceMap& values);
  void close();
  bool isWritable() const { return insert_ != nullptr; }
  // Values of the last open or salvage that read as no number; they were left out of the values
  // read. A text that spells a number ('790', '790.5') reads as that number instead.
  const std::vector<UnreadableValue>& unreadable() const { return unreadable_; }

  // Stores one value and commits it before returning.
  DatabaseStatus save(std::string_view key, const PreferenceValue& value);

 private:
  DatabaseStatus openOnce(const std::filesystem::path& file, Access access, PreferenceMap& values);
  DatabaseStatus saveOnce(std::string_view key, const PreferenceValue& value);
  DatabaseStatus configureForWriting();
  DatabaseStatus setUpNewFile();
  bool isEmpty();
  DatabaseStatus run(std::initializer_list<const char*> statements);
  DatabaseStatus checkIntegrity();
  enum class Rows { AllOrNothing, KeepWhatReads };
  DatabaseStatus load(PreferenceMap& values, Rows rows);
  DatabaseStatus failure(int code) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  std::vector<UnreadableValue> unreadable_;
};

}  // namespace blz
