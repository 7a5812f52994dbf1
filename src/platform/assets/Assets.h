#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The display classes own these; the registry only keeps their factories.
class DisplayObject;
class BitmapData;

using AssetBytes = std::vector<uint8_t>;
using SharedBytes = std::shared_ptr<const AssetBytes>;

// The embedded pictures, clips, fonts and sounds of the client, by name, and
// the client's assets folder on disk behind them. A name that is neither
// registered nor in the folder is an ordinary outcome: lookups answer
// nullptr or nullopt and log nothing.
//
// Files are read from the folder lazily, the first time a name is asked
// for, and kept in memory afterwards. Names are confined to the folder: an
// absolute name, a ".." step, a backslash, a NUL or another control
// character is refused, and so is a
// name whose file resolves (through links) to a place outside the folder.
class Assets {
 public:
  using PictureFactory = std::function<std::shared_ptr<BitmapData>()>;
  using ClipFactory = std::function<std::unique_ptr<DisplayObject>()>;

  struct Picture {
    // Either encoded bytes (PNG or JPEG) or a factory that draws the picture.
    SharedBytes bytes;
    PictureFactory factory;
    // "png", "jpeg", or "" when the bytes are neither (the decoder decides)
    // or the picture comes from a factory.
    std::string format;
  };

  struct Font {
    std::string path;
    std::string family;
  };

  static Assets& instance();

  void registerPicture(const std::string& name, AssetBytes bytes);
  void registerPictureFactory(const std::string& name, PictureFactory factory);
  // A registered picture, or the file of that name in the assets folder
  // (also tried with ".png" and ".jpg" added).
  std::optional<Picture> picture(const std::string& name);

  void registerClip(const std::string& name, ClipFactory factory);
  // The factory, or an empty function when there is no clip of that name.
  ClipFactory clip(const std::string& name) const;
  bool hasClip(const std::string& name) const;

  void registerSound(const std::string& name, AssetBytes wavBytes);
  // The sound's WAV bytes, registered or from the folder (also tried with
  // ".wav" added); nullptr when there is none.
  SharedBytes sound(const std::string& name);

  // A relative font path is taken inside the assets folder.
  void registerFont(const std::string& name, Font font);
  std::optional<Font> font(const std::string& name) const;
  std::vector<std::string> fontNames() const;

  // The assets folder: the one the setting "assets_dir" names (a relative
  // one from the current folder), else the first of candidateFolders() that
  // exists, whatever the current folder. setFolder() overrides it (tests).
  std::string folder();
  // The folders looked at: with the setting, only the one it names;
  // without, defaultFolders() for this executable.
  std::vector<std::string> candidateFolders() const;
  // The assets folder of an executable in exeDir: the source tree's assets
  // (sourceAssets) when exeDir is the build folder buildTree it was built
  // in, else "../share/card-client" from exeDir (an installed client).
  static std::vector<std::string> defaultFolders(const std::string& exeDir, const std::string& buildTree,
                                                 const std::string& sourceAssets);
  // The assets prefix an install puts under its share folder.
  static constexpr const char* kInstalledFolder = "share/card-client";
  void setFolder(const std::string& path);

  // The file of a name inside the folder when it exists and the name is
  // allowed, else nullopt.
  std::optional<std::string> resolveFile(const std::string& name);
  // The bytes of such a file (files above 64 MiB are refused).
  SharedBytes readFile(const std::string& name);

  // True for a name that may be looked up in the folder.
  static bool isConfinedName(const std::string& name);

  // Forgets everything registered or read, and the folder override.
  void clear();

 private:
  std::string resolveFolder() const;
  SharedBytes fromFolder(const std::string& name, std::initializer_list<const char*> suffixes);

  std::map<std::string, Picture> pictures_;
  std::map<std::string, ClipFactory> clips_;
  std::map<std::string, SharedBytes> sounds_;
  std::map<std::string, Font> fonts_;
  // Folder reads, including misses (nullptr), so that a missing name costs
  // one look at the disk.
  std::map<std::string, SharedBytes> fileCache_;
  std::string folderOverride_;
  std::string folder_;
  std::string folderKey_;
  bool folderResolved_ = false;
};

}  // namespace platform
