#include "StorageFolder.h"

#include <cstdlib>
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
  if (!platform::PrivateFiles::makeFolders(aside.string(), &why)) return fail();
  // Each step done, so that a failure puts back exactly those.
  std::vector<std::pair<fs::path, fs::path>> done;
  auto undo = [&] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      std::error_code back;
      fs::rename(it->second, it->first, back);
    }
    std::error_code left;
    fs::remove(aside, left);  // only when empty: a cut-short move's entries stay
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
  // The earlier folder goes only when nothing else is in it.
  fs::remove(from, ec);
  result.moved = true;
  return result;
}

}  // namespace card
