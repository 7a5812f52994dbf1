#include "StorageFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/storage/PrivateFiles.h"
#include "ria/utils/managers/CredentialVault.h"

namespace card {

namespace fs = std::filesystem;

namespace {

// The data home as earlier versions read it: any value of XDG_DATA_HOME
// that is not empty, else ~/.local/share.
std::string dataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share";
  return "";
}

// The folder as the file system names it, links followed as far as they go.
fs::path resolved(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(path, ec);
  if (ec) return fs::path(path).lexically_normal();
  fs::path canonical = fs::weakly_canonical(p, ec);
  fs::path out = (ec ? p : canonical).lexically_normal();
  if (!out.has_filename() && out.has_relative_path()) out = out.parent_path();
  return out;
}

// Whether `inner` is `outer` or lies within it.
bool within(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty() && std::next(o) == outer.end()) break;  // a trailing separator
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// A rename that replaces nothing at its target (EEXIST when something is
// there), so that a file or link put there after a check is never lost.
bool renameNoReplace(int fromDir, const std::string& from, int toDir, const std::string& to) {
  if (::renameat2(fromDir, from.c_str(), toDir, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: the check and the rename are apart.
  struct stat st {};
  if (::fstatat(toDir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(fromDir, from.c_str(), toDir, to.c_str()) == 0;
}

// A folder opened once for the whole move. Its entries are named through
// it, so that a link or another folder swapped in under its path later
// changes nothing of what the move does there; and whether a name still
// is this very folder can be asked at any moment.
class OpenFolder {
 public:
  OpenFolder() = default;
  ~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  // `name` in the folder `dir` (AT_FDCWD: a path); O_NOFOLLOW among the
  // flags refuses a link in its place, O_PATH needs no right to read it.
  bool open(int dir, const std::string& name, int flags) {
    fd_ = ::openat(dir, name.c_str(), O_DIRECTORY | O_CLOEXEC | flags);
    if (fd_ >= 0 && ::fstat(fd_, &st_) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
    return fd_ >= 0;
  }
  int fd() const { return fd_; }
  uid_t owner() const { return st_.st_uid; }
  // Whether `name` in `dir` is this folder now: not a link, not another.
  bool isAt(int dir, const std::string& name) const {
    struct stat st {};
    return fd_ >= 0 && ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
           st.st_dev == st_.st_dev && st.st_ino == st_.st_ino;
  }
  bool holds(const std::string& name) const {
    struct stat st {};
    return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  }
  bool empty() const {
    const int own = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!d) {
      if (own >= 0) ::close(own);
      return false;
    }
    bool none = true;
    while (const dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) none = false;
    ::closedir(d);
    return none;
  }

 private:
  int fd_ = -1;
  struct stat st_ {};
};

// Why a rename failed, from its errno: a target already there is named as
// one of two copies, anything else as the failure it is.
std::string renameError(const fs::path& from, const fs::path& to, int error) {
  if (error == EEXIST) return to.string() + " is there too";
  return "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(error);
}

// The move's mark in a folder of gathered entries: the earlier folder's
// path, the line the move wrote there.
std::string markText(const std::string& earlier) { return earlier + "\n"; }

// Whether the mark in `folder` is a file of the user's own (never through a
// link) holding exactly `text`.
bool marked(const OpenFolder& folder, const std::string& text) {
  const int fd = ::openat(folder.fd(), StorageFolder::kMovingMark, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  std::string read;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
      static_cast<size_t>(st.st_size) == text.size()) {
    read.resize(text.size() + 1);
    const ssize_t n = ::read(fd, read.data(), read.size());
    read.resize(n > 0 ? static_cast<size_t>(n) : 0);
  }
  ::close(fd);
  return read == text;
}

// Writes the mark into a folder the move is about to fill (named `path` in
// what it says); false, with why, when it cannot. Synced, so that a machine
// that stops mid-move leaves the mark with the entries.
bool writeMark(const OpenFolder& folder, const fs::path& path, const std::string& text, std::string& why) {
  const int fd =
      ::openat(folder.fd(), StorageFolder::kMovingMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  if (!done) why = "cannot write " + (path / StorageFolder::kMovingMark).string() + ": " + std::strerror(errno);
  if (fd >= 0) ::close(fd);
  return done;
}

// Why an existing folder of gathered entries (`name` in `home`, `aside` in
// what it says) is not one the move may take on; empty when it may, and
// then it is open in `gathering`. It must be what the move makes: a plain
// folder (a link would send the entries, and then the storage folder
// itself, to wherever it points), the user's own, and holding the move's
// mark. An empty one is taken too: the move made it and stopped before the
// mark, and there is nothing in it to be taken for the stores.
std::string asideProblem(int home, const std::string& name, const fs::path& aside, const std::string& earlier,
                         OpenFolder& gathering, bool& hasMark) {
  auto kind = [&]() -> std::string {
    struct stat st {};
    if (::fstatat(home, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
      return "cannot read " + aside.string() + ": " + std::strerror(errno);
    if (S_ISLNK(st.st_mode)) return aside.string() + " is a link, not a folder this move made";
    if (!S_ISDIR(st.st_mode)) return aside.string() + " is not a folder";
    return "";
  };
  if (std::string wrong = kind(); !wrong.empty()) return wrong;
  // From here on the folder is asked through what was opened, never by
  // its name again.
  if (!gathering.open(home, name, O_RDONLY | O_NOFOLLOW)) {
    const std::string wrong = kind();
    return wrong.empty() ? "cannot open " + aside.string() + ": " + std::strerror(errno) : wrong;
  }
  if (gathering.owner() != ::geteuid()) return aside.string() + " belongs to another user";
  hasMark = marked(gathering, markText(earlier));
  if (hasMark || gathering.empty()) return "";
  return aside.string() + " was not made by this move";
}

}  // namespace

const std::vector<std::string>& StorageFolder::entries() {
  static const std::vector<std::string> names{"local.db", "local.db-journal", "data", "webview"};
  return names;
}

std::string StorageFolder::defaultFolder() {
  const std::string home = dataHome();
  return home.empty() ? std::string(kName) : home + "/" + kName;
}

std::string StorageFolder::earlierFolder() {
  const std::string home = dataHome();
  return home.empty() ? std::string() : home + "/" + kEarlierName;
}

std::string StorageFolder::sharedWithAssets(const std::string& storage, const std::string& assets) {
  if (storage.empty() || assets.empty()) return "";
  const fs::path s = resolved(storage), a = resolved(assets);
  if (s == a) return "the storage folder " + storage + " is the assets folder";
  if (within(s, a)) return "the storage folder " + storage + " lies within the assets folder " + assets;
  if (within(a, s)) return "the storage folder " + storage + " holds the assets folder " + assets;
  return "";
}

StorageFolder::Move StorageFolder::moveEarlier(const std::string& earlier, const std::string& folder,
                                               const std::function<void(Moment)>& between) {
  Move result;
  std::error_code ec;
  if (earlier.empty() || folder.empty() || present(folder)) return result;
  if (!fs::is_directory(earlier, ec) || resolved(earlier) == resolved(folder)) return result;
  const fs::path from(earlier), to(folder);
  const fs::path aside = to.string() + ".moving";
  const fs::path oldKey = ria::CredentialVault::keyPathFor(earlier), newKey = ria::CredentialVault::keyPathFor(folder);

  std::string why;
  auto fail = [&] {
    result.error = "cannot move the stored data of an earlier version from " + earlier + " to " + folder + " (" + why +
                   "); it stays where it was: move it by hand, or name a storage folder with --storage DIR";
    return result;
  };
  // The earlier folder may be a link (to an install's assets): followed.
  OpenFolder source;
  if (!source.open(AT_FDCWD, earlier, O_PATH)) {
    why = "cannot open " + earlier + ": " + std::strerror(errno);
    return fail();
  }
  std::vector<std::string> due;
  for (const std::string& name : entries())
    if (source.holds(name)) due.push_back(name);
  const bool keyDue = !oldKey.empty() && !newKey.empty() && present(oldKey);
  if (due.empty() && !keyDue && !present(aside)) return result;

  // The storage folder's own folder (the data home, a link there
  // followed), in which the folder of gathered entries is made, checked and
  // renamed into place by name.
  fs::path place = to.lexically_normal();
  if (!place.has_filename() && place.has_relative_path()) place = place.parent_path();
  const std::string name = place.filename().string(), asideName = name + ".moving";
  const std::string parent = place.has_parent_path() ? place.parent_path().string() : ".";
  if (!platform::PrivateFiles::makeFolders(parent, &why)) return fail();
  OpenFolder home;
  if (!home.open(AT_FDCWD, parent, O_PATH)) {
    why = "cannot open " + parent + ": " + std::strerror(errno);
    return fail();
  }

  // The folder of gathered entries: one a move cut short left, or a new
  // one, made here (not through makeFolders, which takes a link to a
  // folder for the folder), opened once either way.
  OpenFolder gathering;
  bool made = false, markWritten = false;
  struct stat st {};
  if (::fstatat(home.fd(), asideName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    bool hasMark = false;
    why = asideProblem(home.fd(), asideName, aside, earlier, gathering, hasMark);
    if (!why.empty()) return fail();
    if (!hasMark) {
      if (!writeMark(gathering, aside, markText(earlier), why)) return fail();
      markWritten = true;
    }
  } else {
    if (::mkdirat(home.fd(), asideName.c_str(), platform::PrivateFiles::kFolderMode) != 0) {
      why = "cannot make " + aside.string() + ": " + std::strerror(errno);
      return fail();
    }
    made = true;
    // What is opened is what was made: a link or a folder put in its place
    // since is refused.
    if (!gathering.open(home.fd(), asideName, O_RDONLY | O_NOFOLLOW) || gathering.owner() != ::geteuid() ||
        !gathering.empty()) {
      why = aside.string() + " was replaced as it was made";
      return fail();
    }
    // mkdir's mode passes through the umask.
    ::fchmod(gathering.fd(), platform::PrivateFiles::kFolderMode);
    if (!writeMark(gathering, aside, markText(earlier), why)) {
      if (gathering.isAt(home.fd(), asideName)) ::unlinkat(home.fd(), asideName.c_str(), AT_REMOVEDIR);
      return fail();
    }
    markWritten = true;
  }
  // Each step done, so that a failure puts back exactly those, and leaves
  // the folder of gathered entries as it found it.
  struct Done {
    int fromDir;
    std::string fromName;
    int toDir;
    std::string toName;
  };
  std::vector<Done> done;
  auto undo = [&] {
    for (auto it = done.rbegin(); it != done.rend(); ++it)
      renameNoReplace(it->toDir, it->toName, it->fromDir, it->fromName);
    if (markWritten) ::unlinkat(gathering.fd(), kMovingMark, 0);
    // Only when it is still the folder made here, and empty.
    if (made && gathering.isAt(home.fd(), asideName)) ::unlinkat(home.fd(), asideName.c_str(), AT_REMOVEDIR);
  };
  // A rename never replaces what is at its target: two copies of one
  // entry are left for the user to choose from.
  auto step = [&](int fromDir, const std::string& fromName, const fs::path& source, int toDir,
                  const std::string& toName, const fs::path& target) {
    if (!renameNoReplace(fromDir, fromName, toDir, toName)) {
      why = renameError(source, target, errno);
      return false;
    }
    done.push_back({fromDir, fromName, toDir, toName});
    return true;
  };
  if (between) between(Moment::Gathering);
  for (const std::string& entry : due) {
    if (!step(source.fd(), entry, from / entry, gathering.fd(), entry, aside / entry)) {
      undo();
      return fail();
    }
  }
  if (keyDue && !step(AT_FDCWD, oldKey.string(), oldKey, AT_FDCWD, newKey.string(), newKey)) {
    undo();
    return fail();
  }
  // Only the folder the entries went into goes into place.
  if (!gathering.isAt(home.fd(), asideName)) {
    why = aside.string() + " is no longer the folder the entries were gathered in";
    undo();
    return fail();
  }
  if (between) between(Moment::Placing);
  if (!renameNoReplace(home.fd(), asideName, home.fd(), name)) {
    why = renameError(aside, to, errno);
    undo();
    return fail();
  }
  // Checked where it now is before it is kept: something renamed in the
  // place of the folder of gathered entries between the check and the
  // rename goes back where it was, and so does everything the move did.
  why.clear();
  if (!gathering.isAt(home.fd(), name)) why = to.string() + " is not the folder the entries were gathered in";
  for (const std::string& entry : due)
    if (why.empty() && !gathering.holds(entry)) why = (to / entry).string() + " went missing during the move";
  if (!why.empty()) {
    renameNoReplace(home.fd(), name, home.fd(), asideName);
    undo();
    return fail();
  }
  // The mark has done its work: the folder is in place.
  ::unlinkat(gathering.fd(), kMovingMark, 0);
  // The earlier folder goes only when nothing else is in it. A link in
  // its place stays (rmdir never takes one): removing a link takes it away
  // whatever its folder still holds (an install's assets).
  ::rmdir(from.c_str());
  result.moved = true;
  return result;
}

}  // namespace card
