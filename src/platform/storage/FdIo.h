/*
 * Loops over the system calls until the full size is transferred, since one call may move fewer
 * bytes than asked.
 */
#pragma once
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

// Whole reads and writes on a file descriptor, riding out interruptions.
namespace platform::fdio {

inline bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// End of file before size bytes is a failure too; out may then be partly filled.
inline bool readExactly(int fd, uint8_t* out, size_t size) {
  while (size > 0) {
    ssize_t n = ::read(fd, out, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace platform::fdio
