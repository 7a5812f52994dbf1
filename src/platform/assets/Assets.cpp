/*
 * Keeps pictures, clips, sounds and fonts by name and falls back to files of the assets folder for
 * pictures and sounds. Such a lookup tries the registered entries first, then fromFolder(), which
 * asks its cache before readFile() and resolveFile() go to the disk. The cache belongs to the
 * folder last worked out: folder() empties it when the override, the setting or, for a relative
 * setting, the current folder changes. Clips and fonts come from registration alone.
 */
#include "platform/assets/Assets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

// The build folder the program was built in and the assets of the source
// tree it was configured from; the build sets both.
#ifndef CARD_BUILD_TREE
#define CARD_BUILD_TREE ""
#endif
#ifndef CARD_SOURCE_ASSETS
#define CARD_SOURCE_ASSETS ""
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

// 64 MiB; a file of exactly this size is still read.
constexpr uintmax_t kMaxFileBytes = 64u << 20;

// Judges by the leading bytes, so a wrong file extension does no harm.
std::string sniffPicture(const AssetBytes& b) {
  if (b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return "png";
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return "jpeg";
  return "";
}

std::string executableFolder() {
  std::error_code ec;
  // On Linux this link names the running program, whatever the current folder or the way it was
  // started.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return exe.parent_path().string();
}

bool isDirectory(const fs::path& p) {
  // With an error code the check does not throw: a path that cannot be examined counts as no
  // folder.
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// True when child lies inside (or is) parent, both canonical.
bool within(const fs::path& parent, const fs::path& child) {
  // Compared step by step, not as text: /a/bc is not inside /a/b, though the string begins the
  // same.
  auto p = parent.begin(), c = child.begin();
  for (; p != parent.end(); ++p, ++c) {
    if (c == child.end() || *p != *c) return false;
  }
  return true;
}

}  // namespace

Assets& Assets::instance() {
  static Assets a;
  return a;
}

void Assets::registerPicture(const std::string& name, AssetBytes bytes) {
  Picture p;
  // The format must be taken before the next line moves the bytes away.
  p.format = sniffPicture(bytes);
  p.bytes = std::make_shared<const AssetBytes>(std::move(bytes));
  pictures_[name] = std::move(p);
}

void Assets::registerPictureFactory(const std::string& name, PictureFactory factory) {
  Picture p;
  p.factory = std::move(factory);
  // Replaces the whole entry, so bytes registered earlier under this name are dropped with it.
  pictures_[name] = std::move(p);
}

std::optional<Assets::Picture> Assets::picture(const std::string& name) {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second;
  // The bare name goes first: "card" tries card, then card.png, then card.jpg, and the first that
  // can be read wins. The format comes from the bytes, not from the suffix that matched.
  SharedBytes bytes = fromFolder(name, {"", ".png", ".jpg"});
  if (!bytes) return std::nullopt;
  Picture p;
  p.format = sniffPicture(*bytes);
  p.bytes = std::move(bytes);
  return p;
}

void Assets::registerClip(const std::string& name, ClipFactory factory) { clips_[name] = std::move(factory); }

Assets::ClipFactory Assets::clip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? ClipFactory() : it->second;
}

bool Assets::hasClip(const std::string& name) const {
  auto it = clips_.find(name);
  // A name registered with an empty function counts as having no clip, in line with what clip()
  // returns for it.
  return it != clips_.end() && it->second;
}

void Assets::registerSound(const std::string& name, AssetBytes wavBytes) {
  sounds_[name] = std::make_shared<const AssetBytes>(std::move(wavBytes));
}

SharedBytes Assets::sound(const std::string& name) {
  auto it = sounds_.find(name);
  if (it != sounds_.end()) return it->second;
  return fromFolder(name, {"", ".wav"});
}

void Assets::registerFont(const std::string& name, Font font) {
  // The path is fixed at registration: a later change of folder does not move it. Absolute paths
  // and names that isConfinedName() refuses are kept as given.
  if (!font.path.empty() && fs::path(font.path).is_relative() && isConfinedName(font.path)) {
    font.path = (fs::path(folder()) / font.path).string();
  }
  fonts_[name] = std::move(font);
}

std::optional<Assets::Font> Assets::font(const std::string& name) const {
  auto it = fonts_.find(name);
  if (it == fonts_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> Assets::fontNames() const {
  std::vector<std::string> names;
  for (auto& [n, f] : fonts_) names.push_back(n);
  return names;
}

std::vector<std::string> Assets::candidateFolders() const {
  const std::string named = Settings::instance().get("assets_dir", "");
  if (!named.empty()) {
    fs::path dir = named;
    std::error_code ec;
    if (dir.is_relative()) dir = fs::absolute(dir, ec);
    // The setting leaves a single candidate, so a wrong one is not covered up by a default folder.
    return {dir.lexically_normal().string()};
  }
  const std::string exeDir = executableFolder();
  if (exeDir.empty()) return {};
  return defaultFolders(exeDir, CARD_BUILD_TREE, CARD_SOURCE_ASSETS);
}

std::vector<std::string> Assets::defaultFolders(const std::string& exeDir, const std::string& buildTree,
                                                const std::string& sourceAssets) {
  // Only the folders of whoever built or installed the program: a folder
  // merely beside or above the executable may be anybody's (a build in the
  // system's temporary folder has a parent every local user writes to).
  std::error_code ec;
  if (!buildTree.empty() && !sourceAssets.empty()) {
    // Both sides are resolved before they are compared, so a link or a ".." in either path does
    // not make the same folder look like another.
    const fs::path here = fs::weakly_canonical(exeDir, ec);
    if (!ec) {
      const fs::path tree = fs::weakly_canonical(buildTree, ec);
      if (!ec && here == tree) return {fs::path(sourceAssets).lexically_normal().string()};
    }
  }
  // From /usr/bin this gives /usr/share/card-client.
  return {(fs::path(exeDir) / ".." / kInstalledFolder).lexically_normal().string()};
}

std::string Assets::resolveFolder() const {
  if (!folderOverride_.empty()) return folderOverride_;
  const std::vector<std::string> tried = candidateFolders();
  for (const std::string& dir : tried)
    if (isDirectory(dir)) return dir;
  // None is there: the first, so that messages name the folder wanted.
  return tried.empty() ? std::string("assets") : tried.front();
}

std::string Assets::folder() {
  // The setting may change after start-up (a settings file read late), so
  // the folder is worked out again whenever the setting's value moved.
  const std::string named = Settings::instance().get("assets_dir", "");
  // Everything the folder depends on goes into one key, so a single comparison tells whether
  // folder_ still holds.
  std::string key = folderOverride_ + "\n" + named;
  // A relative setting is taken from the current folder, which may move.
  if (folderOverride_.empty() && !named.empty() && named.front() != '/') {
    std::error_code ec;
    key += '\n';
    key += fs::current_path(ec).string();
  }
  if (!folderResolved_ || key != folderKey_) {
    folder_ = resolveFolder();
    folderKey_ = key;
    folderResolved_ = true;
    // Cached bytes and misses were found in the former folder and say nothing about the new one.
    fileCache_.clear();
  }
  return folder_;
}

void Assets::setFolder(const std::string& path) {
  folderOverride_ = path;
  // Makes the next folder() call look at the disk again, even when the same path is set twice.
  folderResolved_ = false;
  fileCache_.clear();
}

bool Assets::isConfinedName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  for (char c : name) {
    if (c == '\0' || c == '\\') return false;
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  // Looks at each step between slashes, so "a/../b" is refused while "a..b" passes as an ordinary
  // name.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Assets::resolveFile(const std::string& name) {
  if (!isConfinedName(name)) return std::nullopt;
  std::error_code ec;
  fs::path root = fs::canonical(folder(), ec);
  if (ec) return std::nullopt;
  // canonical() follows links and fails when the file does not exist, so a missing name ends here.
  // The check on the result has to come after it, as the name alone does not show where a link
  // leads.
  fs::path file = fs::canonical(root / name, ec);
  if (ec) return std::nullopt;
  // A link inside the folder may still point outside it.
  if (!within(root, file) || file == root) return std::nullopt;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  return file.string();
}

SharedBytes Assets::readFile(const std::string& name) {
  auto path = resolveFile(name);
  if (!path) return nullptr;
  std::error_code ec;
  uintmax_t size = fs::file_size(*path, ec);
  if (ec) return nullptr;
  // Checked before the buffer is made, so an oversized file costs no memory.
  if (size > kMaxFileBytes) {
    Log::warn("assets", "asset file too large, refused: " + name);
    return nullptr;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) return nullptr;
  auto bytes = std::make_shared<AssetBytes>(static_cast<size_t>(size));
  // A file that has become shorter since its size was taken is refused whole, not returned partly
  // filled. An empty file skips the read and gives an empty vector, which is not the nullptr of a
  // miss.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size))) {
    Log::warn("assets", "asset file could not be read: " + name);
    return nullptr;
  }
  return bytes;
}

SharedBytes Assets::fromFolder(const std::string& name, std::initializer_list<const char*> suffixes) {
  if (!isConfinedName(name)) return nullptr;
  folder();  // drops the cache when the folder moved
  // The suffixes are part of the key, since the same name asked for as a picture and as a sound
  // may lead to different files. A newline can separate them because confined names hold no
  // control characters.
  std::string key(name);
  for (const char* s : suffixes) key += std::string("\n") + s;
  auto it = fileCache_.find(key);
  if (it != fileCache_.end()) return it->second;
  SharedBytes found;
  for (const char* s : suffixes) {
    found = readFile(name + s);
    if (found) break;
  }
  // A miss is stored as well, so a file added later is not seen until the cache is emptied.
  fileCache_[key] = found;
  return found;
}

void Assets::clear() {
  pictures_.clear();
  clips_.clear();
  sounds_.clear();
  fonts_.clear();
  fileCache_.clear();
  folderOverride_.clear();
  // folder_ and folderKey_ keep their old values, but with this flag down the next folder() call
  // replaces both.
  folderResolved_ = false;
}

}  // namespace platform
