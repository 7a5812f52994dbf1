#include "StorageFolder.h"

#include <fcntl.h>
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

std::string renameError(const fs::path& from, const fs::path& to, const std::error_code& ec) {
  return "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
}

// The move's mark in a folder of gathered entries: the earlier folder's
// path, the line the move wrote there.
std::string markText(const std::string& earlier) { return earlier + "\n"; }

// Whether the mark in `folder` is a file of the user's own (never through a
// link) holding exactly `text`.
bool marked(const fs::path& folder, const std::string& text) {
  const fs::path mark = folder / StorageFolder::kMovingMark;
  const int fd = ::open(mark.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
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

// Writes the mark into a folder the move is about to fill; false, with why,
// when it cannot. Synced, so that a machine that stops mid-move leaves the
// mark with the entries.
bool writeMark(const fs::path& folder, const std::string& text, std::string& why) {
  const fs::path mark = folder / StorageFolder::kMovingMark;
  const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  if (!done) why = "cannot write " + mark.string() + ": " + std::strerror(errno);
  if (fd >= 0) ::close(fd);
  return done;
}

// Why an existing folder of gathered entries is not one the move may take
// on; empty when it may. It must be what the move makes: a plain folder
// (a link would send the entries, and then the storage folder itself, to
// wherever it points), the user's own, and holding the move's mark. An
// empty one is taken too: the move made it and stopped before the mark,
// and there is nothing in it to be taken for the stores.
std::string asideProblem(const fs::path& aside, const std::string& earlier, bool& hasMark) {
  struct stat st {};
  if (::lstat(aside.c_str(), &st) != 0) return "cannot read " + aside.string() + ": " + std::strerror(errno);
  if (S_ISLNK(st.st_mode)) return aside.string() + " is a link, not a folder this move made";
  if (!S_ISDIR(st.st_mode)) return aside.string() + " is not a folder";
  if (st.st_uid != ::geteuid()) return aside.string() + " belongs to another user";
  hasMark = marked(aside, markText(earlier));
  if (hasMark) return "";
  std::error_code ec;
  if (fs::is_empty(aside, ec) && !ec) return "";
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

StorageFolder::Move StorageFolder::moveEarlier(const std::string& earlier, const std::string& folder) {
  Move result;
  std::error_code ec;
  if (earlier.empty() || folder.empty() || present(folder)) return result;
  if (!fs::is_directory(earlier, ec) || resolved(earlier) == resolved(folder)) return result;
  const fs::path from(earlier), to(folder);
  const fs::path aside = to.string() + ".moving";
  const fs::path oldKey = ria::CredentialVault::keyPathFor(earlier), newKey = ria::CredentialVault::keyPathFor(folder);

  std::vector<std::string> due;
  for (const std::string& name : entries())
    if (present(from / name)) due.push_back(name);
  const bool keyDue = !oldKey.empty() && !newKey.empty() && present(oldKey);
  if (due.empty() && !keyDue && !present(aside)) return result;

  std::string why;
  auto fail = [&] {
    result.error = "cannot move the stored data of an earlier version from " + earlier + " to " + folder + " (" + why +
                   "); it stays where it was: move it by hand, or name a storage folder with --storage DIR";
    return result;
  };
  // The folder of gathered entries: one a move cut short left, or a new
  // one, made here (not through makeFolders, which takes a link to a
  // folder for the folder).
  bool made = false, markWritten = false;
  if (present(aside)) {
    bool hasMark = false;
    why = asideProblem(aside, earlier, hasMark);
    if (!why.empty()) return fail();
    if (!hasMark) {
      if (!writeMark(aside, markText(earlier), why)) return fail();
      markWritten = true;
    }
  } else {
    if (!platform::PrivateFiles::makeFolders(aside.parent_path().string(), &why)) return fail();
    if (::mkdir(aside.c_str(), platform::PrivateFiles::kFolderMode) != 0) {
      why = "cannot make " + aside.string() + ": " + std::strerror(errno);
      return fail();
    }
    // mkdir's mode passes through the umask.
    ::chmod(aside.c_str(), platform::PrivateFiles::kFolderMode);
    made = true;
    if (!writeMark(aside, markText(earlier), why)) {
      fs::remove(aside, ec);
      return fail();
    }
    markWritten = true;
  }
  // Each step done, so that a failure puts back exactly those, and leaves
  // the folder of gathered entries as it found it.
  std::vector<std::pair<fs::path, fs::path>> done;
  auto undo = [&] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      std::error_code back;
      fs::rename(it->second, it->first, back);
    }
    std::error_code left;
    if (markWritten) fs::remove(aside / kMovingMark, left);
    if (made) fs::remove(aside, left);  // only when empty
  };
  auto step = [&](const fs::path& source, const fs::path& target) {
    // A rename would replace a file already there: two copies of one entry
    // are left for the user to choose from.
    if (present(target)) {
      why = target.string() + " is there too";
      return false;
    }
    std::error_code moveEc;
    fs::rename(source, target, moveEc);
    if (moveEc) {
      why = renameError(source, target, moveEc);
      return false;
    }
    done.emplace_back(source, target);
    return true;
  };
  for (const std::string& name : due) {
    if (!step(from / name, aside / name)) {
      undo();
      return fail();
    }
  }
  if (keyDue && !step(oldKey, newKey)) {
    undo();
    return fail();
  }
  fs::rename(aside, to, ec);
  if (ec) {
    why = renameError(aside, to, ec);
    undo();
    return fail();
  }
  // The mark has done its work: the folder is in place.
  fs::remove(to / kMovingMark, ec);
  // The earlier folder goes only when nothing else is in it. A link in
  // its place stays: removing a link takes it away whatever its folder
  // still holds (an install's assets).
  if (!fs::is_symlink(from, ec)) fs::remove(from, ec);
  result.moved = true;
  return result;
}

}  // namespace card
