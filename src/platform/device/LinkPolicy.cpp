/*
 * Decides whether a link may be opened and in what form, working on text alone without opening
 * anything. resolve first refuses an empty link or one with a forbidden character, then splits it
 * at the first colon and picks a path by the lowercased scheme. Web links come back unchanged once
 * hasHost finds a host, while market links go through storePage, which rebuilds them as a web
 * address. An empty optional means refusal at each stage.
 */
#include "platform/device/LinkPolicy.h"

#include <algorithm>
#include <cctype>

namespace blz {

namespace {

constexpr std::string_view kStoreWeb = "https://play.google.com/store/";

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool hasHost(std::string_view afterScheme) {
  if (!afterScheme.starts_with("//")) return false;
  // With no slash, query or fragment, npos minus 2 is still a huge count, so substr takes the
  // rest. From "//user@host:80/x" the authority is "user@host:80" and the host part "host:80".
  auto authority = afterScheme.substr(2, afterScheme.find_first_of("/?#", 2) - 2);
  auto host =
      authority.substr(authority.find('@') == std::string_view::npos ? 0 : authority.find('@') + 1);
  return !host.empty() && host.front() != ':';
}

}  // namespace

std::optional<std::string> LinkPolicy::resolve(std::string_view link) {
  if (link.empty() || !hasOnlyLinkCharacters(link)) return std::nullopt;
  auto colon = link.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string scheme = lowered(link.substr(0, colon));
  std::string_view rest = link.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (!hasHost(rest)) return std::nullopt;
    return std::string(link);
  }
  if (scheme == "market") return storePage(rest);
  return std::nullopt;
}

// market://details?id=X and market://dev?id=X are app and developer pages; market://search?q=X
// a search.
std::optional<std::string> LinkPolicy::storePage(std::string_view rest) {
  if (!rest.starts_with("//")) return std::nullopt;
  rest.remove_prefix(2);
  auto question = rest.find('?');
  if (question == std::string_view::npos || question + 1 == rest.size()) return std::nullopt;
  std::string page = lowered(rest.substr(0, question));
  // The query keeps its question mark, so "details" and "?id=X" join as "apps/details?id=X".
  std::string_view query = rest.substr(question);
  if (page == "details" || page == "dev")
    return std::string(kStoreWeb) + "apps/" + page + std::string(query);
  if (page == "search") return std::string(kStoreWeb) + "search" + std::string(query);
  return std::nullopt;
}

bool LinkPolicy::hasOnlyLinkCharacters(std::string_view link) {
  static constexpr std::string_view kPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
  return std::all_of(link.begin(), link.end(), [](char c) {
    // std::isalnum is undefined for negative values, hence the cast.
    auto u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isalnum(u) || kPunctuation.find(c) != std::string_view::npos);
  });
}

std::string LinkPolicy::printable(std::string_view link) {
  constexpr std::size_t kMaxLength = 200;
  std::string out;
  for (char c : link.substr(0, kMaxLength)) {
    auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u >= 0x7f) ? '?' : c;
  }
  if (link.size() > kMaxLength) out += "...";
  return out;
}

}  // namespace blz
