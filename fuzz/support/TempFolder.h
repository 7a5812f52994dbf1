#pragma once
// One temporary folder per fuzz process, made on first use under $TMPDIR
// (else /dev/shm, where a store's synced writes cost nothing, else /tmp) and
// removed with everything in it when the process ends: the local-file
// targets write what they read there, never into the user's own
// configuration or storage.
//
// Its name is the same in every run ("card-fuzz-<target>-1"), so that the
// paths a target's inputs meet are the same text each time and a run from
// a fixed seed repeats: a folder is the process's while it holds the lock
// on the folder's ".lock"; a second process of the same target takes the
// next number, and a folder whose process is gone (a run that crashed) is
// emptied and taken again.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzsupport {

class TempFolder {
 public:
  static const std::string& path() {
    static TempFolder folder;
    return folder.path_;
  }

  // Writes bytes to a file under the folder, replacing it; its path.
  static std::string write(const std::string& name, const std::string& bytes) {
    const std::string file = path() + "/" + name;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
  }

 private:
  static constexpr int kSlots = 64;

  TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::error_code ec;
    const std::string base = tmp && *tmp ? tmp : std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    for (int slot = 1; slot <= kSlots && path_.empty(); ++slot)
      take(base + "/card-fuzz-" + program_invocation_short_name + "-" + std::to_string(slot));
    if (path_.empty()) std::abort();
  }
  ~TempFolder() {
    // Out of the way first, so that a process starting now never takes a
    // folder that is being removed.
    const std::string gone = path_ + ".gone-" + std::to_string(::getpid());
    std::error_code ec;
    std::filesystem::remove_all(::rename(path_.c_str(), gone.c_str()) == 0 ? gone : path_, ec);
    ::close(lock_);
  }

  // Takes the folder when it is free: made now, or left by a process that
  // is gone. Only a folder of this user's own, of no other user's reach,
  // and never a link.
  void take(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0)
      return;
    const int fd = ::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // The lock still the folder's own (not one its process removed meanwhile).
    struct stat held {
    }, named{};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 ||
        ::lstat((folder + "/.lock").c_str(), &named) != 0 || held.st_ino != named.st_ino ||
        held.st_dev != named.st_dev) {
      ::close(fd);
      return;
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.path().filename() != ".lock") std::filesystem::remove_all(entry.path(), ec);
    lock_ = fd;
    path_ = folder;
  }

  std::string path_;
  int lock_ = -1;
};

}  // namespace fuzzsupport
