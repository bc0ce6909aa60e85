#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace blz {

using PreferenceValue = std::variant<int, float>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The outcome of a database call: an SQLite result code and, on failure, why.
struct DatabaseStatus {
  int code = 0;
  std::string message;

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
  void close();
  bool isWritable() const { return insert_ != nullptr; }

  // Stores one value and commits it before returning.
  DatabaseStatus save(std::string_view key, const PreferenceValue& value);

 private:
  DatabaseStatus openOnce(const std::filesystem::path& file, Access access, PreferenceMap& values);
  DatabaseStatus saveOnce(std::string_view key, const PreferenceValue& value);
  DatabaseStatus configureForWriting();
  DatabaseStatus checkIntegrity();
  DatabaseStatus load(PreferenceMap& values);
  DatabaseStatus failure(int code) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

}  // namespace blz
