#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace blz {

// Which links the game may hand to the desktop's opener. Only web links (http, https) with a
// host and the store scheme are accepted; a store link becomes the store's web page, since a
// desktop has no store app:
//   market://details?id=com.example.game -> https://play.google.com/store/apps/details?id=...
// Characters that never appear in a valid link (spaces, quotes, control characters, `|<>\^{}`
// and the backtick) refuse it; others that a shell would treat specially (; $ ( ) & ') stay in
// the one argument the opener gets and are never interpreted.
class LinkPolicy {
 public:
  // The link to open, or nothing when it must be refused.
  static std::optional<std::string> resolve(std::string_view link);
  // The link made safe to write in a log line.
  static std::string printable(std::string_view link);

 private:
  static bool hasOnlyLinkCharacters(std::string_view link);
  static std::optional<std::string> storePage(std::string_view rest);
};

}  // namespace blz
