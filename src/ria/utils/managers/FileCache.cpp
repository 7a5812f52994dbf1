#include "ria/utils/managers/FileCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"

namespace ria {

namespace fs = std::filesystem;
using platform::Bytes;

namespace {

const char* kLog = "cache";

void putBigEndian(Bytes& out, size_t at, uint32_t v) {
  out[at] = static_cast<uint8_t>(v >> 24);
  out[at + 1] = static_cast<uint8_t>(v >> 16);
  out[at + 2] = static_cast<uint8_t>(v >> 8);
  out[at + 3] = static_cast<uint8_t>(v);
}

uint32_t bigEndianAt(const Bytes& in, size_t at) {
  return (uint32_t{in[at]} << 24) | (uint32_t{in[at + 1]} << 16) | (uint32_t{in[at + 2]} << 8) | uint32_t{in[at + 3]};
}

std::string storageFolder() { return platform::Settings::instance().get("storage_dir"); }

}  // namespace

FileCache& FileCache::getInstance() {
  static FileCache instance;
  return instance;
}

platform::FileStore FileCache::files() const {
  std::string storage = storageFolder();
  // Without a storage folder there is no cache: an empty root would put
  // "data/" at the top of the file system.
  if (storage.empty()) return platform::FileStore("");
  return platform::FileStore((fs::path(storage) / FOLDER).string());
}

platform::ErrorOr<void> FileCache::save(std::string_view name, Bytes& bytes) {
  platform::FileStore store = files();
  platform::ErrorOr<void> written = platform::ErrorText{"no storage folder"};
  if (!store.root().empty()) written = store.write(name, bytes);
  if (!written) platform::Log::warn(kLog, "not cached: " + written.error());
  // The buffer is the cache's now, whatever became of the write.
  Bytes().swap(bytes);
  return written;
}

std::optional<Bytes> FileCache::read(std::string_view name) const {
  platform::FileStore store = files();
  if (store.root().empty()) return std::nullopt;
  auto bytes = store.read(name);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

std::optional<FileCache::Padded> FileCache::readPadded(std::string_view name, size_t padding) const {
  std::string path = getFilePath(name);
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return std::nullopt;
  long length = std::ftell(file.get());
  if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;
  Padded out;
  out.padding = padding;
  out.data.reset(new (std::nothrow) char[static_cast<size_t>(length) + padding]);
  if (!out.data) {
    platform::Log::warn(kLog, "no memory to read " + std::string(name));
    return std::nullopt;
  }
  // A file that shrank while it was read is taken as far as it went.
  out.size = std::fread(out.data.get(), 1, static_cast<size_t>(length), file.get());
  if (std::ferror(file.get())) return std::nullopt;
  std::memset(out.data.get() + out.size, 0, static_cast<size_t>(length) - out.size + padding);
  return out;
}

bool FileCache::exists(std::string_view name) const {
  platform::FileStore store = files();
  return !store.root().empty() && store.exists(name);
}

void FileCache::del(std::string_view name) {
  platform::FileStore store = files();
  if (store.root().empty() || !store.exists(name)) return;
  auto removed = store.remove(name);
  if (!removed) platform::Log::warn(kLog, "not removed: " + removed.error());
}

std::string FileCache::getFilePath(std::string_view name) const {
  if (storageFolder().empty() || !platform::FileStore::checkName(name).empty()) return {};
  std::error_code ec;
  return (fs::absolute(fs::path(storageFolder()) / FOLDER, ec) / std::string(name)).lexically_normal().string();
}

std::string FileCache::getPath() const {
  if (storageFolder().empty()) return {};
  std::error_code ec;
  return fs::absolute(storageFolder(), ec).lexically_normal().string();
}

std::optional<Bytes> FileCache::appdirread(const std::string& name, bool keep) {
  auto kept = appTable_.find(name);
  if (kept != appTable_.end()) return kept->second;
  // The client's own assets folder, wherever it was found.
  platform::FileStore app(platform::Assets::instance().folder());
  auto bytes = app.read(name);
  if (!bytes) return std::nullopt;
  if (keep) appTable_[name] = *bytes;
  return std::move(*bytes);
}

std::shared_ptr<platform::BitmapData> FileCache::readPicture(std::string_view name) {
  auto bytes = read(name);
  if (!bytes) return nullptr;
  auto picture = ByteArrayToBitmapData(*bytes);
  if (!picture) {
    // A cut-short or damaged file would otherwise be "cached" for ever;
    // without it the picture is fetched again.
    platform::Log::warn(kLog, "cached picture " + std::string(name) + " is damaged; removed");
    del(name);
  }
  return picture;
}

bool FileCache::savePicture(std::string_view name, const platform::BitmapData& picture) {
  auto bytes = BitmapDataToByteArray(picture);
  if (!bytes) return false;
  return save(name, *bytes).ok();
}

Bytes FileCache::StringToByteArray(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::optional<std::string> FileCache::ByteArrayToString(const std::optional<Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<Bytes> FileCache::BitmapDataToByteArray(const platform::BitmapData& picture) {
  if (picture.disposed() || picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
  auto width = static_cast<uint32_t>(picture.width());
  auto height = static_cast<uint32_t>(picture.height());
  std::vector<uint32_t> pixels = picture.getPixels(picture.rect());
  if (pixels.size() != size_t{width} * height) return std::nullopt;
  Bytes out(pixels.size() * 4 + 8);
  for (size_t i = 0; i < pixels.size(); ++i) putBigEndian(out, i * 4, pixels[i]);
  putBigEndian(out, out.size() - 8, width);
  putBigEndian(out, out.size() - 4, height);
  return out;
}

std::shared_ptr<platform::BitmapData> FileCache::ByteArrayToBitmapData(Bytes& bytes) {
  if (bytes.size() < 8) return nullptr;
  uint32_t width = bigEndianAt(bytes, bytes.size() - 8);
  uint32_t height = bigEndianAt(bytes, bytes.size() - 4);
  // The size is checked before anything is made: a damaged trailer must not
  // ask for a huge picture, and a file cut short (or run long) is no
  // picture at all rather than a partly transparent one.
  if (!platform::imageSizeAllowed(width, height)) {
    platform::Log::warn(kLog, "cached picture of " + std::to_string(width) + "x" + std::to_string(height) +
                                     " refused");
    return nullptr;
  }
  uint64_t pixelCount = uint64_t{width} * height;
  if (bytes.size() != pixelCount * 4 + 8) return nullptr;

  std::vector<uint32_t> pixels(static_cast<size_t>(pixelCount));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = bigEndianAt(bytes, i * 4);
  auto picture = platform::BitmapData::create(static_cast<int>(width), static_cast<int>(height), true, 0);
  picture->setPixels(picture->rect(), pixels);
  Bytes().swap(bytes);
  return picture;
}

}  // namespace ria
