#pragma once

// A content folder packed into one fuzz input: each file follows a line "== scenes/NAME.json"
// or "== templates/NAME.json" (the build list is "== scenes/build.json"), NAME being letters,
// digits, "_" and "-". Bytes before the first such line, and files under any other name, are
// left out, so an input never writes outside its folder. tools/fuzz.sh packs the seeds.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ContentPack {
 public:
  struct File {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
  };

  static std::vector<File> unpack(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<File> files;
    bool keeping = false;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find('\n', at);
      end = end == std::string_view::npos ? text.size() : end + 1;
      const std::string_view line = text.substr(at, end - at);
      if (line.starts_with(kMark)) {
        keeping = false;
        if (auto path = pathOf(line.substr(kMark.size()))) {
          files.push_back({*path, {}});
          keeping = true;
        }
      } else if (keeping) {
        files.back().bytes.insert(files.back().bytes.end(), line.begin(), line.end());
      }
      at = end;
    }
    return files;
  }

 private:
  static constexpr std::string_view kMark = "== ";
  static constexpr std::size_t kLongestName = 64;

  static std::optional<std::filesystem::path> pathOf(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const std::size_t slash = line.find('/');
    if (slash == std::string_view::npos || !line.ends_with(".json")) return std::nullopt;
    const std::string_view folder = line.substr(0, slash);
    const std::string_view name = line.substr(slash + 1, line.size() - slash - 1 - 5);
    if (folder != "scenes" && folder != "templates") return std::nullopt;
    if (name.empty() || name.size() > kLongestName) return std::nullopt;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plain) return std::nullopt;
    return std::filesystem::path(folder) / (std::string(name) + ".json");
  }
};
