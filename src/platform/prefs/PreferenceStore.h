#pragma once

#include <filesystem>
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
  // use, and a damaged file is moved aside (renamed with a time stamp) for a fresh one.
  explicit PreferenceStore(const std::filesystem::path& dataDir);

  // The stored integer; 0 when the key is missing or holds a float.
  int readInt(std::string_view key) const;
  void writeInt(std::string_view key, int value);
  // The stored float; 0.0 when the key is missing or holds an integer.
  float readFloat(std::string_view key) const;
  void writeFloat(std::string_view key, float value);
  // Whether the key holds a value of either type.
  bool hasKey(std::string_view key) const;

  // The database file; empty for a store that lasts only this run.
  const std::filesystem::path& file() const { return file_; }

 private:
  template <class T>
  T read(std::string_view key) const;
  void write(std::string_view key, PreferenceValue value);

  void open(const std::filesystem::path& dataDir);
  bool tryReadOnly(DatabaseStatus& status);
  void replaceUnreadable(const DatabaseStatus& status);
  void reportUnsaved(std::string_view problem) const;

  std::filesystem::path file_;
  PreferenceMap values_;
  PreferenceDatabase database_;
};

}  // namespace blz
