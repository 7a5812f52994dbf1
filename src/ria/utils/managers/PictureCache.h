#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
class UrlLoader;
}  // namespace platform

namespace ria {

// The pictures that answers name (event banners, journey bosses, friends'
// portraits, the exchange event's pictures, the lobby background), kept in
// folders of the file cache (FileCache) as the files that came, PNG or
// JPEG, and decoded when shown. What a server can make the device hold is bounded per folder:
// each file at most Folder::maxFileBytes, the whole folder at most
// maxFolderBytes and maxFiles; a file stored into a full folder makes room
// by removing the folder's files used longest ago. A file is decoded to at
// most the size it is shown at, and a picture of a name still shown is
// shared rather than decoded again.
//
// Earlier versions kept these pictures as raw pixels (a 17 KB picture as
// megabytes): the first use of a folder in a run removes every file in it
// that is no PNG or JPEG or is above the file cap, and a kept file that
// does not decode is removed when read, so each is fetched again.
//
// A name is one file inside its folder: no path separator, "." or "..", no
// control character, not empty (nameFor makes one of any address).
class PictureCache {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;

  static constexpr size_t kMaxFileBytes = size_t{4} << 20;
  static constexpr size_t kMaxFolderBytes = size_t{16} << 20;
  static constexpr size_t kMaxFolderFiles = 512;
  static constexpr uint32_t kMaxSide = 2048;

  // One folder and its bounds.
  struct Folder {
    std::string name;  // "gveBossIcon/"
    uint32_t maxSide = kMaxSide;
    // The size the pictures are shown at: a bigger one is kept decoded at
    // no more than that on each side. 0: its own size.
    int shownWidth = 0;
    int shownHeight = 0;
    // All decoded pictures of the folder still in use together hold at
    // most this (0: no bound); one past it is not decoded.
    size_t maxDecodedBytes = 0;
    size_t maxFileBytes = kMaxFileBytes;
    size_t maxFolderBytes = kMaxFolderBytes;
    size_t maxFiles = kMaxFolderFiles;
  };

  static bool usableName(const std::string& name);
  // The name of an address's picture: a digest of the whole address, so
  // that two addresses never share a file and nothing of an address
  // becomes a path. Empty for no address (or when no digest can be made).
  static std::string nameFor(const std::string& address);

  // The size of the kept file; none when there is none.
  static std::optional<size_t> fileSize(const Folder& folder, const std::string& name);
  // The kept picture: one of this name still shown, else the file decoded
  // (and marked as just used). Null when there is none; a file that does
  // not decode is removed (*damaged tells a removed file from a missing
  // one or a full decoded bound).
  static Picture read(const Folder& folder, const std::string& name, bool* damaged = nullptr);
  // A downloaded file decoded for showing, anew: null above the file cap
  // or the folder's side, when it is no picture (*damaged) or when the
  // decoded bound would be passed. It takes the place of any picture of
  // that name still shown for later reads.
  static Picture decode(const Folder& folder, const std::string& name, const std::string& file,
                        bool* damaged = nullptr);
  // Keeps a downloaded file as it came, making room in the folder first;
  // removed names the files removed for it. False when the name is not
  // usable, the file is empty or above the cap, or it could not be written.
  static bool store(const Folder& folder, const std::string& name, const std::string& file,
                    std::vector<std::string>* removed = nullptr);
  static void remove(const Folder& folder, const std::string& name);
  // The bytes of the files in the folder.
  static size_t folderBytes(const Folder& folder);
  // The pixels held by the folder's decoded pictures still in use.
  static size_t decodedBytes(const Folder& folder);

  // Ends a download as soon as it passes the folder's file cap (by what has
  // come or what the server announced): the loader is closed and tooLarge
  // runs once.
  static void capDownload(platform::UrlLoader& loader, const Folder& folder, std::function<void()> tooLarge,
                          const void* owner = nullptr);

  // Forgets the decoded pictures and which folders were looked over (tests).
  static void resetForTests();
};

}  // namespace ria
