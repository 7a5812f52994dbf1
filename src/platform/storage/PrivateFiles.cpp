/*
 * Makes folders that only their owner can enter and narrows the modes of entries that already
 * exist. makeFolders builds a path one part at a time from its start; tighten hands the top entry,
 * then what the walk below it yields, to narrow, which makes the actual change. Nothing is kept
 * between calls.
 */
#include "platform/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Narrows one entry, never through a link; false when nothing changed.
bool narrow(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return false;
  mode_t want;
  if (S_ISDIR(st.st_mode)) {
    want = PrivateFiles::kFolderMode;
  } else if (S_ISREG(st.st_mode)) {
    want = PrivateFiles::kFileMode;
  } else {
    return false;
  }
  // The mask includes the setuid, setgid and sticky bits, so a folder at 02700 still differs from
  // 0700. An entry already right is neither opened nor counted.
  if ((st.st_mode & 07777) == want) return false;
  // Opened without following a link, so that a link swapped in meanwhile
  // changes nothing it points at.
  const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (S_ISDIR(st.st_mode) ? O_DIRECTORY : 0));
  if (fd < 0) return false;
  const bool done = ::fchmod(fd, want) == 0;
  ::close(fd);
  return done;
}

}  // namespace

bool PrivateFiles::makeFolders(const std::string& path, std::string* why) {
  if (path.empty()) return true;
  fs::path sofar;
  for (const fs::path& part : fs::path(path)) {
    sofar /= part;
    // "/a/b/" splits into "/", "a", "b" and an empty last part; the root and the empty part leave
    // nothing to make.
    if (part == sofar.root_path() || part.empty()) continue;
    if (::mkdir(sofar.c_str(), kFolderMode) == 0) {
      // mkdir's mode passes through the umask: set it outright.
      ::chmod(sofar.c_str(), kFolderMode);
      continue;
    }
    if (errno == EEXIST) {
      std::error_code ec;
      if (fs::is_directory(sofar, ec)) continue;
      if (why) *why = sofar.string() + " is not a folder";
      return false;
    }
    if (why) *why = "cannot make " + sofar.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

size_t PrivateFiles::tighten(const std::string& path) {
  if (path.empty()) return 0;
  std::error_code ec;
  const fs::file_status top = fs::symlink_status(path, ec);
  if (ec || !fs::exists(top)) return 0;
  size_t changed = narrow(path) ? 1 : 0;
  // top describes the entry itself, so a link to a folder ends here and its target is not walked.
  if (!fs::is_directory(top)) return changed;
  for (auto it = fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (narrow(it->path())) ++changed;
  }
  // A walk cut short by an error still returns the count so far.
  return changed;
}

}  // namespace platform
