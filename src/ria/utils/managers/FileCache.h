#pragma once
#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Bytes.h"
#include "platform/codec/ErrorOr.h"
#include "platform/display/ImageCodec.h"
#include "platform/storage/FileStore.h"

namespace platform {
class BitmapData;
}

namespace ria {

// Files kept in "data/" of the storage folder (the setting "storage_dir"):
// the static game data as UTF-8 text, and downloaded pictures as raw pixels
// so that a cached picture needs no decoder. The pictures that answers name
// are kept by PictureCache instead, as the files that came. Every name is a relative path
// below "data/", sub-folders allowed ("card/allcard"); names that come from
// server data are confined there: an absolute name or one with a ".." part
// (or a backslash, a NUL, an empty part) is refused, never followed out.
//
// Raw picture format: the pixels row by row from the top, each pixel 4
// bytes alpha, red, green, blue (straight alpha), then width and height as
// unsigned 32-bit big-endian numbers; 4 x width x height + 8 bytes in all.
//
// Failures only show as none (read, appdirread, the picture conversions) or
// a missing file later; writes that fail are logged and otherwise ignored.
// Holds its own single instance.
class FileCache {
 public:
  static constexpr const char* FOLDER = "data";
  // The largest side a cached picture may have (the decoder's own limit;
  // its pixels are bounded as well, see platform::imageSizeAllowed).
  static constexpr uint32_t MAX_PICTURE_SIDE = platform::kMaxImageSide;

  static FileCache& getInstance();

  FileCache(const FileCache&) = delete;
  FileCache& operator=(const FileCache&) = delete;

  // Writes bytes as the whole file "data/" + name, making folders on the way
  // and replacing the file. The buffer is emptied afterwards in every case;
  // saving the emptied buffer again empties the file. The result is for
  // callers that care; the cache's own users ignore it.
  platform::ErrorOr<void> save(std::string_view name, platform::Bytes& bytes);
  // None when the file cannot be read (missing, refused name).
  std::optional<platform::Bytes> read(std::string_view name) const;

  // A whole file in one buffer with room to spare after its end, for a
  // parser that reads past the end in wide steps: read once, straight into
  // the buffer the parser reads.
  struct Padded {
    std::unique_ptr<char[]> data;
    size_t size = 0;     // the file's bytes
    size_t padding = 0;  // zero bytes after them
  };
  std::optional<Padded> readPadded(std::string_view name, size_t padding) const;
  bool exists(std::string_view name) const;
  void del(std::string_view name);
  // The full path of "data/" + name; empty for a refused name.
  std::string getFilePath(std::string_view name) const;
  // The full path of the storage folder.
  std::string getPath() const;

  // The file name in the application's assets folder (Assets::folder()),
  // or none. An entry kept in the table is
  // answered without reading; with keep, what was read is kept.
  std::optional<platform::Bytes> appdirread(const std::string& name, bool keep = false);

  // A picture read from "data/" + name and converted. A file that is not a
  // whole raw picture is removed, so that the picture is fetched again.
  std::shared_ptr<platform::BitmapData> readPicture(std::string_view name);
  // The picture converted and saved; false when it has no pixels to save.
  bool savePicture(std::string_view name, const platform::BitmapData& picture);

  static platform::Bytes StringToByteArray(std::string_view text);
  static std::optional<std::string> ByteArrayToString(const std::optional<platform::Bytes>& bytes);
  // None for a released picture.
  static std::optional<platform::Bytes> BitmapDataToByteArray(const platform::BitmapData& picture);
  // The picture in the buffer, which is emptied; none (the buffer left as
  // it is) unless the buffer is exactly one raw picture of a valid size.
  static std::shared_ptr<platform::BitmapData> ByteArrayToBitmapData(platform::Bytes& bytes);

 private:
  FileCache() = default;
  // The store over "data/" of the storage folder as it is set now.
  platform::FileStore files() const;

  std::map<std::string, platform::Bytes> appTable_;
};

}  // namespace ria
