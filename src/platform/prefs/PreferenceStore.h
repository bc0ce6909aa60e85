#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceDatabase.h"

namespace blz {

// Everything the game remembers between runs: integers and floats under case-sensitive text
// keys. Reads come from memory; every write is visible at once and committed to the data
// folder's database before it returns. Nothing here throws: when the file is damaged or cannot
// be written the store keeps working for the run and says so in the log. Main thread only.
class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite";

  // A store that lasts only this run and touches no file (tests, tools).
  PreferenceStore() = default;
  // The store saved in `dataDir`/prefs.sqlite; the folder and the file are created on first
  // use. A file SQLite reports damaged is moved aside (renamed with a time stamp) for a fresh
  // one holding every value that still reads; any other failure leaves the file untouched.
  explicit PreferenceStore(const std::filesystem::path& dataDir);
  // Saves once more what could not be saved during the run.
  ~PreferenceStore();

  // The stored integer; 0 when the key is missing or holds a float (said once in the log).
  int readInt(std::string_view key) const;
  void writeInt(std::string_view key, int value);
  // The stored float; 0.0 when the key is missing or holds an integer.
  float readFloat(std::string_view key) const;
  void writeFloat(std::string_view key, float value);
  // Whether the key holds a value of either type.
  bool hasKey(std::string_view key) const;

  // Every stored value, for recordings and their replays (the game reads key by key).
  const PreferenceMap& values() const { return values_; }

  // The database file; empty for a store that lasts only this run.
  const std::filesystem::path& file() const { return file_; }

 private:
  template <class T>
  T read(std::string_view key) const;
  void write(std::string_view key, PreferenceValue value);
  void saveUnsaved();

  void open(const std::filesystem::path& dataDir);
  DatabaseStatus openReadOnly(const DatabaseStatus& writeStatus);
  void replaceDamaged(const DatabaseStatus& status);
  // Says once that progress cannot be saved; a later successful save allows the next report.
  void reportUnsaved(std::string_view problem);
  void reportWrongKind(std::string_view key, std::string_view what) const;
  void rememberForeignKeys();

  std::filesystem::path file_;
  PreferenceMap values_;
  PreferenceDatabase database_;
  bool unsavedReported_ = false;
  std::set<std::string, std::less<>> unsaved_;      // keys whose last save failed
  std::set<std::string, std::less<>> foreignKeys_;  // keys holding text, read as 0
  mutable std::set<std::string, std::less<>> wrongKindReported_;
};

}  // namespace blz
