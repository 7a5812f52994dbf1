#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"

namespace platform {
class BitmapData;
class UrlLoader;
}  // namespace platform

namespace card::resource {

// The game's content pictures by id: cards in four sizes, runes in five,
// map backgrounds with their map-name and stage-name pictures, story
// portraits, achievement icons and composed reward icons. A picture comes
// from the embedded pictures, the asset folder, the file cache or the
// content server (under "public/swf/", by the same relative path that keys
// the file cache). Every operation answers at once; a picture that has to
// be read or downloaded first is handed out as a placeholder of the final
// size, and the picture is drawn into it on arrival, so every widget that
// already shows the placeholder changes with it.
//
// Card and rune pictures are kept in memory, one bitmap per size and id
// shared by every caller (callers never free them); downloads are kept in
// the file cache in its raw picture format. Map, story and achievement
// pictures read from the file cache are made anew for each caller.
//
// Bad pictures: bytes that are no picture, or a picture bigger than
// kMaxPictureSide on a side, leave the placeholder as it was and are asked
// for again on the next request (a card or rune keeps its one placeholder,
// and the retry draws into it). A text id that would build a path is
// refused unless it is a whole number (achievements) or made only of
// letters, digits and "_" (story icons).
class ImageFactory : public platform::Trackable {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;
  using PictureHandler = std::function<void(const Picture&)>;

  // Size codes (those of the widget pool).
  static constexpr int SMALL = 0;
  static constexpr int MIDDLE = 1;
  static constexpr int MAX = 2;
  static constexpr int PHOTO = 3;
  static constexpr int PHOTO_NO = 4;

  static constexpr const char* PICTURE_ROOT = "public/swf/";
  // No picture of the game is near this; a bigger one is taken as damaged.
  static constexpr int kMaxPictureSide = 2048;
  // The player portraits are photo-size card pictures of these ids.
  static constexpr int MALE_PORTRAIT = 10000;
  static constexpr int FEMALE_PORTRAIT = 10001;

  static ImageFactory& getInstance();
  ImageFactory(const ImageFactory&) = delete;
  ImageFactory& operator=(const ImageFactory&) = delete;

  // The card picture of a size (0 to 3); the level makes no difference.
  // finishHandler hears of the picture each time it had to be read from
  // the asset folder or downloaded, once drawn into the returned bitmap.
  // Null for a size outside 0 to 3.
  Picture getCardBitmapData(int CardId, int type, int Level = 0, PictureHandler finishHandler = {});
  // The rune picture of a size (0 to 4); null for another size.
  Picture getRuneBitmapData(int RuneId, int type);
  // The map background (0), map name (1) or stage name of the rank (2), a
  // new bitmap that belongs to the caller; null for another type.
  Picture getMapBitmapData(int StageId, int Rank = 0, int type = 0);
  // A story portrait ("m_" or "f_" put before the icon when a sex other than
  // 999 is given), a new bitmap that belongs to the caller.
  Picture getStoryData(const std::string& icon, int sex = 999);
  // Whether the asset folder holds the relative path.
  bool isFileExists(const std::string& path) const;
  // The achievement's icon, or the hidden-achievement icon while the real
  // one downloads (loadBmdRes then gets it; nothing stores it).
  Picture getAchievementIcon(const std::string& achId, PictureHandler loadBmdRes = {});
  // A new composed icon of a reward {type, id, num}; null without a reward
  // or for a type that has no picture.
  Picture getRewardIcon(const platform::Json& reward);

  // Frees the card pictures of sizes 0 to 2 and every rune picture; the
  // photo pictures and the default pictures stay.
  void disposeCardAndRuneBitmapData();
  // Frees the photo-size card pictures but keepId's.
  void disposephotoCard(int keepId);

  // Loads the address (a relative path from the asset folder, a full
  // address from the content server) and draws it into the placeholder at
  // the position (kind "story": bottom-right; "mapName": centred across),
  // merging alpha, then calls finishHandler. storeAs, when given, is the
  // file cache name the loaded picture is kept under. One load per address
  // serves every placeholder that waits for it.
  void loadLocaleImage(const std::string& url, const Picture& bmd, std::optional<platform::Point> pos = std::nullopt,
                       PictureHandler finishHandler = {}, const std::string& type = "",
                       const std::string& storeAs = "");

  // Relative paths (the file cache key; the content server's path under
  // PICTURE_ROOT). Empty for a size or type without pictures.
  static std::string cardPath(int cardId, int type);
  static std::string runePath(int runeId, int type);
  static std::string mapPath(int mapId, int rank, int type);
  static std::string contentAddress(const std::string& path);
  // The name of a relative path in the file cache and the asset folder,
  // which refuse empty parts: the small rune's "rune//rune_4.png" is kept
  // as "rune/rune_4.png" (the content server is asked for it as it is).
  static std::string localName(const std::string& path);
  // Letters, digits and "_" only, and not empty.
  static bool isPlainName(const std::string& name);

  // Loads running now (diagnostics and tests).
  size_t loadsInFlight() const { return loads_.size(); }
  // Forgets every cached picture and drops the running loads (tests only).
  void resetForTests();

 private:
  ImageFactory();
  ~ImageFactory();

  struct Target {
    std::weak_ptr<platform::BitmapData> placeholder;
    // Achievement downloads have no placeholder; their handler still hears.
    bool hasPlaceholder = true;
    std::optional<platform::Point> pos;
    std::string kind;
    std::vector<PictureHandler> handlers;
  };
  struct Load {
    std::string address;
    std::string storeAs;
    std::vector<Target> targets;
    // Card and rune cache keys that wait for this load: marked for a retry
    // when it fails.
    std::vector<std::string> waitingKeys;
    std::unique_ptr<platform::UrlLoader> loader;
  };
  struct Entry {
    Picture picture;
    // Where a retry reads from; set for placeholders.
    std::optional<platform::Point> pos;
  };

  static std::string cardKey(int type, int id);
  static std::string runeKey(int type, int id);
  Picture defaultCard(int type);
  // Starts (or joins) the load of a cached card or rune placeholder: the
  // asset file, else the file cache (drawn at once), else the download.
  // key ("card:" or "rune:" and the cache key) is marked failed when the
  // load fails.
  void fillPlaceholder(const std::string& key, const std::string& path, const Picture& placeholder,
                       std::optional<platform::Point> pos, PictureHandler finishHandler);
  Load& startLoad(const std::string& address, const std::string& storeAs);
  void assetRead(const std::string& address);
  void downloaded(const std::string& address);
  void arrived(const std::string& address, Picture picture);
  Picture runePlaceholder(int type) const;
  static std::optional<platform::Point> runePosition(int type);
  static Picture decodeChecked(const std::string& bytes);

  std::array<Picture, 4> defaults_;
  std::map<std::string, Entry> cards_;
  std::map<std::string, Entry> runes_;
  std::map<std::string, Picture> achievements_;
  // Card and rune keys whose load failed: the next request loads again.
  std::set<std::string> failed_;
  std::map<std::string, std::unique_ptr<Load>> loads_;
};

}  // namespace card::resource
