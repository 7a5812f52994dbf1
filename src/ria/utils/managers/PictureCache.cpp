#include "ria/utils/managers/PictureCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "platform/codec/Md5.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Geom.h"
#include "platform/display/ImageCodec.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/UrlLoader.h"
#include "ria/utils/managers/FileCache.h"

namespace ria {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLog = "pictures";

// A picture decoded and perhaps still shown.
struct Decoded {
  std::string name;
  std::weak_ptr<platform::BitmapData> picture;
  size_t bytes = 0;
};

// By folder name.
std::map<std::string, std::vector<Decoded>>& decodedLists() {
  static auto* d = new std::map<std::string, std::vector<Decoded>>();
  return *d;
}

std::vector<Decoded>& decodedOf(const PictureCache::Folder& folder) {
  std::vector<Decoded>& list = decodedLists()[folder.name];
  list.erase(std::remove_if(list.begin(), list.end(), [](const Decoded& d) { return d.picture.expired(); }),
             list.end());
  return list;
}

// The folders already looked over this run, by their full path (the
// storage folder may change between runs of the tests).
std::set<std::string>& lookedOver() {
  static auto* s = new std::set<std::string>();
  return *s;
}

std::string pathOf(const PictureCache::Folder& folder, const std::string& name = "") {
  std::string folderName = folder.name;
  if (!folderName.empty() && folderName.back() == '/') folderName.pop_back();
  return FileCache::getInstance().getFilePath(name.empty() ? folderName : folderName + "/" + name);
}

struct File {
  fs::path path;
  uintmax_t bytes;
  fs::file_time_type used;
};

std::vector<File> filesIn(const PictureCache::Folder& folder) {
  std::vector<File> files;
  const std::string dir = pathOf(folder);
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    const uintmax_t bytes = it->file_size(e);
    if (e) continue;
    const fs::file_time_type used = it->last_write_time(e);
    if (e) continue;
    files.push_back({it->path(), bytes, used});
  }
  return files;
}

bool startsAsPicture(const fs::path& path) {
  char head[8] = {};
  std::ifstream in(path, std::ios::binary);
  in.read(head, sizeof head);
  if (in.gcount() < 3) return false;
  return std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0 || std::memcmp(head, "\xFF\xD8\xFF", 3) == 0;
}

void removeFile(const fs::path& path, std::vector<std::string>* removed) {
  std::error_code ec;
  if (fs::remove(path, ec) && removed) removed->push_back(path.filename().string());
}

// Removes the files used longest ago until `bytes` more and `count` more
// fit within the folder's bounds.
void makeRoom(const PictureCache::Folder& folder, size_t bytes, size_t count, std::vector<std::string>* removed) {
  std::vector<File> files = filesIn(folder);
  uintmax_t total = 0;
  for (const File& f : files) total += f.bytes;
  if (total + bytes <= folder.maxFolderBytes && files.size() + count <= folder.maxFiles) return;
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
    return a.used != b.used ? a.used < b.used : a.path.filename() < b.path.filename();
  });
  size_t left = files.size();
  for (const File& f : files) {
    if (total + bytes <= folder.maxFolderBytes && left + count <= folder.maxFiles) break;
    removeFile(f.path, removed);
    total -= f.bytes;
    --left;
  }
  platform::Log::info(kLog, "room made in " + folder.name);
}

// At the first use of a folder in a run: files that are no picture file
// (raw pixels kept by earlier versions) or are above the cap go, and the
// folder is brought within its bounds.
void lookOver(const PictureCache::Folder& folder) {
  const std::string dir = pathOf(folder);
  if (dir.empty() || !lookedOver().insert(dir).second) return;
  size_t dropped = 0;
  for (const File& f : filesIn(folder)) {
    if (f.bytes <= folder.maxFileBytes && startsAsPicture(f.path)) continue;
    removeFile(f.path, nullptr);
    ++dropped;
  }
  if (dropped) platform::Log::info(kLog, std::to_string(dropped) + " files of no picture removed from " + folder.name);
  makeRoom(folder, 0, 0, nullptr);
}

PictureCache::Picture shrunk(const PictureCache::Folder& folder, PictureCache::Picture full) {
  const int w = folder.shownWidth > 0 ? std::min(full->width(), folder.shownWidth) : full->width();
  const int h = folder.shownHeight > 0 ? std::min(full->height(), folder.shownHeight) : full->height();
  if (w == full->width() && h == full->height()) return full;
  auto kept = platform::BitmapData::create(w, h, full->transparent(), 0);
  const platform::Matrix m = platform::Matrix::scaling(double(w) / full->width(), double(h) / full->height());
  kept->draw(*full, &m, nullptr, std::nullopt, true);
  return kept;
}

size_t pixelBytes(const platform::BitmapData& picture) {
  return static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()) * 4;
}

PictureCache::Picture decodeFile(const PictureCache::Folder& folder, const std::string& name, const std::string& file,
                                 bool* damaged) {
  if (folder.maxDecodedBytes > 0) {
    // The most a kept picture holds is reserved before anything is decoded.
    size_t held = 0;
    for (const Decoded& d : decodedOf(folder)) held += d.bytes;
    const size_t most = folder.shownWidth > 0 && folder.shownHeight > 0
                            ? size_t(folder.shownWidth) * size_t(folder.shownHeight) * 4
                            : size_t(folder.maxSide) * folder.maxSide * 4;
    if (held + most > folder.maxDecodedBytes) {
      platform::Log::warn(kLog, "the decoded pictures of " + folder.name + " hold all they may; one is not shown");
      return nullptr;
    }
  }
  PictureCache::Picture full =
      file.size() <= folder.maxFileBytes ? platform::decodeImage(file, folder.maxSide) : nullptr;
  if (!full || full->width() <= 0 || full->height() <= 0) {
    if (damaged) *damaged = true;
    return nullptr;
  }
  PictureCache::Picture kept = shrunk(folder, std::move(full));
  std::vector<Decoded>& list = decodedOf(folder);
  for (Decoded& d : list)
    if (d.name == name) d.name.clear();
  if (!name.empty()) list.push_back({name, kept, pixelBytes(*kept)});
  return kept;
}

}  // namespace

bool PictureCache::usableName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  return true;
}

std::string PictureCache::nameFor(const std::string& address) {
  return address.empty() ? std::string() : platform::Md5::hex(address);
}

std::optional<size_t> PictureCache::fileSize(const Folder& folder, const std::string& name) {
  if (!usableName(name)) return std::nullopt;
  lookOver(folder);
  const std::string path = pathOf(folder, name);
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
  const uintmax_t bytes = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return static_cast<size_t>(bytes);
}

PictureCache::Picture PictureCache::read(const Folder& folder, const std::string& name, bool* damaged) {
  if (damaged) *damaged = false;
  if (!usableName(name)) return nullptr;
  for (const Decoded& d : decodedOf(folder))
    if (d.name == name)
      if (Picture shown = d.picture.lock()) return shown;
  const std::optional<size_t> size = fileSize(folder, name);
  if (!size) return nullptr;
  const std::string path = pathOf(folder, name);
  std::optional<std::string> file;
  if (*size <= folder.maxFileBytes) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(*size, '\0');
    if (in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) file = std::move(bytes);
  }
  bool broken = false;
  Picture picture = file ? decodeFile(folder, name, *file, &broken) : nullptr;
  if (picture) {
    std::error_code ec;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    return picture;
  }
  if (file && !broken) return nullptr;  // the decoded bound, not the file
  // A file that does not decode is fetched again rather than read again.
  platform::Log::warn(kLog, "a kept picture of " + folder.name + " does not decode; removed");
  removeFile(path, nullptr);
  if (damaged) *damaged = true;
  return nullptr;
}

PictureCache::Picture PictureCache::decode(const Folder& folder, const std::string& name, const std::string& file,
                                           bool* damaged) {
  if (damaged) *damaged = false;
  Picture picture = decodeFile(folder, name, file, damaged);
  if (!picture && damaged && *damaged)
    platform::Log::warn(kLog, "a download for " + folder.name + " is no picture within its bounds");
  return picture;
}

bool PictureCache::store(const Folder& folder, const std::string& name, const std::string& file,
                         std::vector<std::string>* removed) {
  if (!usableName(name) || file.empty() || file.size() > folder.maxFileBytes || file.size() > folder.maxFolderBytes)
    return false;
  lookOver(folder);
  // The file it replaces makes room first.
  remove(folder, name);
  makeRoom(folder, file.size(), 1, removed);
  platform::Bytes bytes(file.begin(), file.end());
  if (!FileCache::getInstance().save(std::string(folder.name) + name, bytes).ok()) {
    platform::Log::warn(kLog, "a picture of " + folder.name + " could not be kept");
    return false;
  }
  // To the clock's own grain: files written within one tick of the file
  // system's coarser one still go in the order they came.
  std::error_code ec;
  fs::last_write_time(pathOf(folder, name), fs::file_time_type::clock::now(), ec);
  return true;
}

void PictureCache::remove(const Folder& folder, const std::string& name) {
  if (!usableName(name)) return;
  const std::string path = pathOf(folder, name);
  std::error_code ec;
  if (!path.empty()) fs::remove(path, ec);
}

size_t PictureCache::folderBytes(const Folder& folder) {
  uintmax_t total = 0;
  for (const File& f : filesIn(folder)) total += f.bytes;
  return static_cast<size_t>(total);
}

size_t PictureCache::decodedBytes(const Folder& folder) {
  size_t total = 0;
  for (const Decoded& d : decodedOf(folder)) total += d.bytes;
  return total;
}

void PictureCache::capDownload(platform::UrlLoader& loader, const Folder& folder, std::function<void()> tooLarge,
                               const void* owner) {
  const size_t cap = folder.maxFileBytes;
  loader.addEventListener(
      platform::ProgressEvent::PROGRESS,
      [&loader, cap, tooLarge = std::move(tooLarge), what = folder.name](platform::Event& e) {
        auto* progress = dynamic_cast<platform::ProgressEvent*>(&e);
        if (!progress || (progress->bytesLoaded <= cap && progress->bytesTotal <= cap)) return;
        platform::Log::warn(kLog, "a download for " + what + " is too large");
        loader.close();
        if (tooLarge) tooLarge();
      },
      false, 0, owner);
}

void PictureCache::resetForTests() {
  decodedLists().clear();
  lookedOver().clear();
}

}  // namespace ria
