#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceDatabase.h"

namespace blz {

class Engine;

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

  // The store of `engine`'s run (its service).
  static PreferenceStore& of(Engine& engine);

  // The stored integer (a stored float read toward zero); 0 when the key is missing. A value
  // stored by something else that is no number (a blob, NULL) reads as 0 and is kept as it is:
  // writes to its key last only the run, so nothing made from that 0 replaces it. Both are said
  // once a key in the log.
  int readInt(std::string_view key) const;
  void writeInt(std::string_view key, int value);
  // The stored float (or integer); 0.0 when the key is missing or holds no number.
  float readFloat(std::string_view key) const;
  // A NaN lasts only the run: the file would keep it as NULL, which reads as no number.
  void writeFloat(std::string_view key, float value);
  // Whether the key holds a value of either type.
  bool hasKey(std::string_view key) const;

  // Every stored value, for recordings and their replays (the game reads key by key).
  const PreferenceMap& values() const { return values_; }

  // Told, in a few words, why progress cannot be saved ("the disk is full"): once for each
  // cause in a run, a cause found before the handler was set as it is set. The log keeps the
  // details; the store goes on trying to save with each write.
  void setSaveProblemHandler(std::function<void(const std::string& cause)> handler);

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
  void reportUnsaved(std::string_view problem, const std::string& cause);
  void reportOnce(std::string_view key, const std::string& text) const;
  void rememberUnreadable();
  bool keptAside(std::string_view key, const PreferenceValue& value);

  std::filesystem::path file_;
  PreferenceMap values_;
  PreferenceDatabase database_;
  bool unsavedReported_ = false;
  std::set<std::string, std::less<>> causesFound_;
  std::vector<std::string> causesToTell_;
  std::function<void(const std::string&)> saveProblemHandler_;
  std::set<std::string, std::less<>> unsaved_;  // keys whose last save failed
  // Keys whose stored value is no number, and what it is instead; see readInt.
  std::map<std::string, std::string, std::less<>> unreadable_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace blz
