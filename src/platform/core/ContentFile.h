#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace blz {

// A content file that cannot be read; the message names the file and says why.
class ContentFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the text files the content is made of (scenes, templates, the build list, the mixer,
// the house ads): whole, and only from regular files up to a size no content file comes near,
// so a device, a pipe or a runaway file named in their place ends in a message at once instead
// of a read without end.
class ContentFile {
 public:
  // The largest content file is a few megabytes.
  static constexpr std::uintmax_t kMaxBytes = 64u << 20;

  // The file's bytes; throws ContentFileError "FILE: why".
  static std::string read(const std::filesystem::path& file);
};

}  // namespace blz
