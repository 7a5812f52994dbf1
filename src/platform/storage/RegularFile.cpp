/*
 * Loads a file into a string through a single descriptor. Type and size are checked on the open
 * file rather than on its path, so they describe the same file that is then read. The limit is
 * applied twice, to the reported size and to the bytes as they arrive.
 */
#include "platform/storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

ErrorOr<std::string> readRegularFile(const std::string& path, size_t maxBytes) {
  // Non-blocking, so that opening a pipe or a device cannot hang; the
  // check below refuses them anyway.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ErrorText{"cannot open " + path + ": " + std::strerror(errno)};
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    // close may change errno, so the cause is saved first.
    int code = errno;
    ::close(fd);
    return ErrorText{"cannot read " + path + ": " + std::strerror(code)};
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return ErrorText{path + (S_ISDIR(st.st_mode) ? " is a folder, not a file" : " is not a regular file")};
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return ErrorText{path + " is larger than " + std::to_string(maxBytes) + " bytes"};
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) {
      int code = errno;
      ::close(fd);
      return ErrorText{"cannot read " + path + ": " + std::strerror(code)};
    }
    if (n == 0) break;
    // The file may have grown since fstat. With maxBytes 10, 8 bytes held and 3 more read make 11,
    // which is refused; exactly 10 passes.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return ErrorText{path + " is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace platform
