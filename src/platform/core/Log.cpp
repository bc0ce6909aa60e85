/*
 * Sends each line to three places, an in-memory list, standard error and an optional file, all
 * kept in one process-wide state behind one mutex. write() is where every line enters: info,
 * warning and error only choose the level. The list gets the bare text, while emit() prints what
 * the repeat folding lets through, with the level's prefix in front.
 */
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/core/PrivateFiles.h"
#include "platform/core/RepeatedLines.h"

namespace blz {
namespace {

// Long runs keep only the most recent lines in memory; the file and the console keep all.
constexpr std::size_t kMaxCapturedLines = 100000;

struct LogState {
  std::mutex mutex;
  std::vector<LogLine> lines;
  std::ofstream file;
  bool echo = true;
  RepeatedLines repeats;  // the console and the file fold repeats; the captured list keeps all
};

// A steady clock, so that setting the system time cannot stretch or shorten the window for
// repeats.
double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The caller must hold the mutex. `out` may be empty, when a repeat was only counted.
void emit(LogState& s, const std::vector<std::string>& out) {
  for (const std::string& line : out) {
    if (s.echo) std::cerr << line << '\n';
    if (s.file.is_open()) s.file << line << '\n';
  }
  if (s.file.is_open()) s.file << std::flush;
}

// Built on first use, so logging works even from the constructors of other statics.
LogState& state() {
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

// The log of earlier runs is kept once, as blazeline.log.1, when it has grown past this size;
// so the folder never holds more than about twice as much log.
constexpr std::uintmax_t kRotateBytes = 1 << 20;

void rotate(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A file that does not exist yet sets `error`, so there is nothing to rotate.
  if (error || size < kRotateBytes) return;
  std::filesystem::path older = file;
  older += ".1";
  std::filesystem::rename(file, older, error);
}

}  // namespace

void Log::info(std::string_view text) {
  write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
  write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
  write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // Drops a tenth at once, since erasing at the front of a vector moves all the rest: at 100000
  // lines the oldest 10000 go, and the next erase is 10000 writes away.
  if (s.lines.size() >= kMaxCapturedLines)
    s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxCapturedLines / 10);
  s.lines.push_back({level, std::string(text)});
  // The prefix is part of the folded line, so one text logged as a warning and as an error makes
  // two different lines.
  emit(s, s.repeats.accept(prefix(level) + std::string(text), steadySeconds()));
}

void Log::openFile(const std::filesystem::path& file) {
  std::error_code ignored;
  PrivateFiles::createFolders(file.parent_path(), ignored);
  // Rotating comes first, so that an oversized log moves aside and createFile then makes a fresh
  // one with its private mode before the stream opens it.
  rotate(file);
  PrivateFiles::createFile(file, ignored);
  bool opened = false;
  {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.file.open(file, std::ios::app);
    opened = s.file.is_open();
  }
  // Must stay outside the block above: warning() locks the same mutex, which one thread cannot
  // take twice.
  if (!opened)
    warning("cannot open the log file " + file.string() + "; logging to the console only");
}

void Log::closeFile() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  emit(s, s.repeats.flush());
  s.file.close();
}

void Log::setEcho(bool echo) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

std::vector<LogLine> Log::lines() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  return s.lines;
}

std::vector<std::string> Log::texts() {
  std::vector<std::string> out;
  for (auto& line : lines()) out.push_back(line.text);
  return out;
}

bool Log::contains(std::string_view text) {
  for (auto& line : lines())
    if (line.text == text) return true;
  return false;
}

void Log::clear() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
}

}  // namespace blz
