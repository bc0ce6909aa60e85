#include "platform/core/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace blz {
namespace {

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
  throw ContentFileError(file.string() + ": " + why);
}

// Closes the descriptor however the read ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string ContentFile::read(const std::filesystem::path& file) {
  // Non-blocking, so that opening a pipe with no writer does not wait for one.
  Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (in.fd < 0) refuse(file, std::string("cannot open the file: ") + std::strerror(errno));
  struct stat status {};
  if (::fstat(in.fd, &status) != 0)
    refuse(file, std::string("cannot read the file: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) refuse(file, "not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxBytes)
    refuse(file, "larger than " + std::to_string(kMaxBytes >> 20) + " MB");
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      refuse(file, std::string("cannot read the file: ") + std::strerror(errno));
    }
    // A file that grows while it is read stops at the limit all the same.
    if (text.size() + static_cast<std::size_t>(got) > kMaxBytes)
      refuse(file, "larger than " + std::to_string(kMaxBytes >> 20) + " MB");
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace blz
