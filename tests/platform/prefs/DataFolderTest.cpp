/*
 * Checks which source decides the data folder: a non-empty flag first, then an absolute
 * XDG_DATA_HOME, then HOME. Each row of a table is resolved under its own environment, which is
 * put back before the next.
 */
#include "platform/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace blz {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  // Copies the old value before changing the variable, since the pointer from getenv may not
  // outlive setenv. The name is kept as a bare pointer, so it must outlive this object, as a
  // literal does.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~ScopedEnvironment() { set(old_ ? old_->c_str() : nullptr); }

 private:
  void set(const char* value) {
    // Null removes the variable, which differs from setting it empty; the table has a row for
    // each.
    if (value)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* name;
  std::optional<fs::path> flag;
  const char* dataHome;
  fs::path expected;
};

TEST(DataFolderTest, FlagThenDataHomeThenHome) {
  const FolderCase cases[] = {
      {"flag wins", fs::path("/games/save"), "/xdg", "/games/save"},
      {"relative flag kept as given", fs::path("here"), "/xdg", "here"},
      {"empty flag ignored", fs::path(), "/xdg", "/xdg/blazeline"},
      {"data home", std::nullopt, "/xdg", "/xdg/blazeline"},
      {"relative data home ignored", std::nullopt, "xdg", "/home/player/.local/share/blazeline"},
      {"empty data home ignored", std::nullopt, "", "/home/player/.local/share/blazeline"},
      {"no data home", std::nullopt, nullptr, "/home/player/.local/share/blazeline"},
  };
  ScopedEnvironment home("HOME", "/home/player");
  for (const FolderCase& c : cases) {
    ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(DataFolder::resolve(c.flag), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace blz
