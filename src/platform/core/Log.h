#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace blz {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The console log. Every line goes to standard error, to the log file once one is opened, and
// into an in-memory list that tests read. On the console and in the file a line repeated within
// a few seconds is folded into one line with a count (RepeatedLines); the in-memory list keeps
// every line. Safe to call from any thread.
class Log {
 public:
  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  // Appends every later line to `file` (created with its folder if missing). A file that
  // cannot be opened is reported once and the log goes on without it.
  static void openFile(const std::filesystem::path& file);
  // Writes the counts of folded repeats, then closes the file.
  static void closeFile();

  // Standard error is on by default; tests turn it off to keep their output readable.
  static void setEcho(bool echo);

  // The lines captured since the last clear, oldest first.
  static std::vector<LogLine> lines();
  static std::vector<std::string> texts();
  static bool contains(std::string_view text);
  static void clear();
};

}  // namespace blz
