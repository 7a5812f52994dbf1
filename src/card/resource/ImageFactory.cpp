/*
 * Resolves picture ids to relative paths and tries the immediate sources first; only when they
 * have nothing does it register a load and hand out a placeholder. Loads are keyed by address in
 * loads_, so requests for one address add targets to the same Load, and asset reads and downloads
 * both end in arrived, which stores, draws and notifies. Cards and runes also sit in cards_ and
 * runes_, and a failed load leaves their key in failed_ so that the next request retries into the
 * same bitmap. Disposal can happen while loads run, so targets hold weak references that are
 * checked on arrival.
 */
#include "card/resource/ImageFactory.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "platform/core/Concat.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/ImageCodec.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/ErrorEvent.h"
#include "platform/net/UrlLoader.h"
#include "platform/storage/FileStore.h"
#include "ria/utils/managers/FileCache.h"

namespace card::resource {

using platform::BitmapData;
using platform::Point;

namespace {

constexpr const char* kLog = "pictures";

struct CardSize {
  const char* directory;
  const char* prefix;
  int width;
  int height;
};
// Indexed by size code 0 to 3, so the order must match SMALL, MIDDLE, MAX and PHOTO. The prefix
// serves both the path and the embedded picture's name, and the width and height size the blank
// fallback in defaultCard.
constexpr CardSize kCardSizes[] = {{"110_170", "img_minCard_", 110, 170},
                                   {"225_322", "img_middleCard_", 225, 322},
                                   {"370_570", "img_maxCard_", 370, 570},
                                   {"110_110", "img_photoCard_", 110, 110}};
// Indexed by size code 0 to 4. MIDDLE and PHOTO_NO name the same directory, so both sizes of one
// rune share an address and thus one load with two targets: MIDDLE draws the picture at an offset
// into its background, PHOTO_NO at the origin.
constexpr const char* kRuneDirectories[] = {"", "110_110_no", "220_220", "110_110", "110_110_no"};

// The size of the portrait placeholder, and also the corner that arrived measures from when it
// aligns a "story" picture; both uses must agree.
constexpr int kStoryWidth = 437;
constexpr int kStoryHeight = 632;
// Stars of a reward icon: the colours run from 1 to 5.
constexpr int kMostStars = 5;

// Guards the unchecked array indexing by type in cardPath and defaultCard; validRune does the same
// for kRuneDirectories.
bool validCard(int type) { return type >= 0 && type <= 3; }
bool validRune(int type) { return type >= 0 && type <= 4; }

// A whole number in decimal, or none: text ids reach paths only this way.
std::optional<int64_t> wholeNumber(const std::string& text) {
  // At most 18 characters always fit an int64_t, so stoll below can't throw for overflow. Leading
  // zeros are accepted and vanish in the number: "007" becomes 7.
  if (text.empty() || text.size() > 18) return std::nullopt;
  size_t i = text[0] == '-' ? 1 : 0;
  // A lone "-" has no digits and would make stoll throw.
  if (i == text.size()) return std::nullopt;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  return std::stoll(text);
}

// Draws the loaded picture over the placeholder: the placeholder shows
// through the picture's transparent pixels.
void drawInto(BitmapData& placeholder, const BitmapData& picture, const Point& at) {
  placeholder.copyPixels(picture, picture.rect(), at, nullptr, {}, true);
}

}  // namespace

ImageFactory& ImageFactory::getInstance() {
  static ImageFactory instance;
  return instance;
}

// Constructor and destructor are defined here because the header only forward-declares UrlLoader,
// and destroying the unique_ptr inside Load needs the complete type.
ImageFactory::ImageFactory() = default;
ImageFactory::~ImageFactory() = default;

// Size 1 of card 7 gives "card/225_322/img_middleCard_7.jpg". The same string serves as asset
// path, file cache name and, behind contentAddress, the download path.
std::string ImageFactory::cardPath(int cardId, int type) {
  if (!validCard(type)) return {};
  const CardSize& s = kCardSizes[type];
  return std::string("card/") + s.directory + "/" + s.prefix + std::to_string(cardId) + ".jpg";
}

std::string ImageFactory::runePath(int runeId, int type) {
  if (!validRune(type)) return {};
  // The small size has no directory: its path holds two slashes in a row.
  return std::string("rune/") + kRuneDirectories[type] + "/rune_" + std::to_string(runeId) + ".png";
}

// Map and stage names are pictures of text, so their paths carry the language, "EN" when none is
// set; the background doesn't. With that default, map 3 at rank 2 gives "map/EN/stage/3_2.png" for
// type 2. Only type 2 uses the rank.
std::string ImageFactory::mapPath(int mapId, int rank, int type) {
  const std::string lang = config::UrlConfig::language.empty() ? "EN" : config::UrlConfig::language;
  switch (type) {
    case 0:
      return "map/" + std::to_string(mapId) + ".jpg";
    case 1:
      return "map/" + lang + "/map/" + std::to_string(mapId) + ".png";
    case 2:
      return "map/" + lang + "/stage/" + std::to_string(mapId) + "_" + std::to_string(rank) + ".png";
    default:
      return {};
  }
}

std::string ImageFactory::contentAddress(const std::string& path) {
  return config::UrlConfig::CDNROOT + PICTURE_ROOT + path;
}

std::string ImageFactory::localName(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    // Drops a slash that follows a slash already written, so a run of any length shrinks to one; a
    // single leading slash stays.
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

bool ImageFactory::isPlainName(const std::string& name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  });
}

bool ImageFactory::isFileExists(const std::string& path) const {
  return !path.empty() && platform::Assets::instance().resolveFile(path).has_value();
}

// Card and rune keys look alike ("1:7" is size 1 of id 7 in both), which is why failed_ and
// waitingKeys put "card:" or "rune:" before them. The size comes first because the disposal
// methods select photo cards by the leading "3:".
std::string ImageFactory::cardKey(int type, int id) { return std::to_string(type) + ":" + std::to_string(id); }
std::string ImageFactory::runeKey(int type, int id) { return std::to_string(type) + ":" + std::to_string(id); }

ImageFactory::Picture ImageFactory::decodeChecked(const std::string& bytes) {
  // Refused from its header, before anything of it is decoded.
  return platform::decodeImage(bytes, kMaxPictureSide);
}

// Keeps one default picture per size as a template. Callers must clone it before handing it out,
// since the arriving picture is drawn into the placeholder and would otherwise show up on every
// card of that size. The type must already be checked.
ImageFactory::Picture ImageFactory::defaultCard(int type) {
  Picture& slot = defaults_[type];
  if (!slot) {
    slot = res::EmbeddedPictures::make(std::string(kCardSizes[type].prefix) + "default");
    // Someone emptied the registry: a blank picture of the size keeps the
    // widgets' layout.
    if (!slot) slot = BitmapData::create(kCardSizes[type].width, kCardSizes[type].height, true, 0);
  }
  return slot;
}

// ---- cards ----

ImageFactory::Picture ImageFactory::getCardBitmapData(int CardId, int type, int /*Level*/,
                                                      PictureHandler finishHandler) {
  // Sources are tried in order: memory, embedded pictures, file cache, then a placeholder with a
  // load behind it. The file cache is asked only when the asset folder lacks the path, so a
  // packaged picture wins over a cached copy. A picture served from memory after its load has
  // ended, from the embedded set or from the cache here does not call finishHandler.
  if (!validCard(type)) return nullptr;
  const std::string key = cardKey(type, CardId);
  const std::string path = cardPath(CardId, type);
  if (auto it = cards_.find(key); it != cards_.end()) {
    // Erasing the mark and starting the retry go together: further requests while the retry runs
    // take the other branch instead of starting over. The retry draws into the existing bitmap, so
    // widgets that already show it are updated.
    if (failed_.erase("card:" + key)) {
      fillPlaceholder("card:" + key, path, it->second.picture, std::nullopt, std::move(finishHandler));
    } else if (finishHandler) {
      // A caller that asks while the load runs hears of it too.
      for (auto& [address, load] : loads_) {
        if (std::find(load->waitingKeys.begin(), load->waitingKeys.end(), "card:" + key) == load->waitingKeys.end())
          continue;
        // One load can serve several placeholders, so the handler is added only to the target that
        // draws into this card's bitmap. Once the load has ended no entry lists the key and
        // nothing is added.
        for (Target& t : load->targets)
          if (t.placeholder.lock() == it->second.picture) t.handlers.push_back(finishHandler);
        break;
      }
    }
    return it->second.picture;
  }
  const std::string embedded = kCardSizes[type].prefix + std::to_string(CardId);
  if (Picture shared = res::EmbeddedPictures::make(embedded)) {
    // The drawing is shared; the factory disposes what it keeps here.
    Picture picture = shared->clone();
    cards_[key] = {picture, std::nullopt};
    return picture;
  }
  if (!isFileExists(path)) {
    if (Picture cached = ria::FileCache::getInstance().readPicture(path)) {
      cards_[key] = {cached, std::nullopt};
      return cached;
    }
  }
  Picture placeholder = defaultCard(type)->clone();
  cards_[key] = {placeholder, std::nullopt};
  fillPlaceholder("card:" + key, path, placeholder, std::nullopt, std::move(finishHandler));
  return placeholder;
}

// Three outcomes: the asset file is loaded without a cache name, a cached picture is drawn at
// once, or the content server is asked. In the cached case finishHandler runs before this method
// returns, so a caller of getCardBitmapData hears of the picture before it holds the bitmap.
void ImageFactory::fillPlaceholder(const std::string& key, const std::string& path, const Picture& placeholder,
                                   std::optional<Point> pos, PictureHandler finishHandler) {
  const std::string local = localName(path);
  std::string address;
  std::string storeAs;
  if (isFileExists(local)) {
    // Card and rune pictures of the asset folder are read each run, never
    // copied into the file cache.
    address = local;
  } else if (Picture cached = ria::FileCache::getInstance().readPicture(local)) {
    drawInto(*placeholder, *cached, pos.value_or(Point{}));
    if (finishHandler) finishHandler(cached);
    return;
  } else {
    // The address keeps the path unnormalised while the cache name is the normalised one, so a
    // small rune is requested with its double slash but stored and later found without it.
    address = contentAddress(path);
    storeAs = local;
  }
  loadLocaleImage(address, placeholder, pos, std::move(finishHandler), "", storeAs);
  Load& load = *loads_.at(address);
  // The key ties the load back to the cache entry: arrived marks it failed when no picture comes,
  // and getCardBitmapData uses it to find the running load. It is listed once even when several
  // requests join.
  if (std::find(load.waitingKeys.begin(), load.waitingKeys.end(), key) == load.waitingKeys.end())
    load.waitingKeys.push_back(key);
}

// ---- runes ----

std::optional<Point> ImageFactory::runePosition(int type) {
  if (type == MIDDLE) return Point{57.85, 106.85};
  if (type == MAX) return Point{87, 164};
  return std::nullopt;
}

ImageFactory::Picture ImageFactory::runePlaceholder(int type) const {
  Picture picture;
  if (type == MIDDLE) picture = res::EmbeddedPictures::make("RuneBgMin");
  if (type == MAX) picture = res::EmbeddedPictures::make("RuneBgMax");
  // The rune is drawn into its background: a copy of the shared drawing.
  if (picture) return picture->clone();
  // Without an embedded background, and for the sizes that have none, a transparent bitmap stands
  // in at the size the rune is shown at.
  if (type == SMALL) return BitmapData::create(113, 164, true, 0);
  if (type == MIDDLE) return BitmapData::create(225, 322, true, 0);
  if (type == MAX) return BitmapData::create(370, 570, true, 0);
  return BitmapData::create(110, 110, true, 0);
}

ImageFactory::Picture ImageFactory::getRuneBitmapData(int RuneId, int type) {
  if (!validRune(type)) return nullptr;
  const std::string key = runeKey(type, RuneId);
  const std::string path = runePath(RuneId, type);
  if (auto it = runes_.find(key); it != runes_.end()) {
    // The stored position is passed again so that a retry draws the rune at the same place in its
    // background as the first attempt would have.
    if (failed_.erase("rune:" + key)) fillPlaceholder("rune:" + key, path, it->second.picture, it->second.pos, {});
    return it->second.picture;
  }
  if (!isFileExists(localName(path))) {
    if (Picture cached = ria::FileCache::getInstance().readPicture(localName(path))) {
      Picture result = cached;
      // The file cache holds the rune as downloaded, without background, so the two large sizes
      // are composed again on each read from it. Only the composition is kept; the bare picture is
      // disposed once it has been drawn.
      if (type == MIDDLE || type == MAX) {
        result = runePlaceholder(type);
        drawInto(*result, *cached, *runePosition(type));
        cached->dispose();
      }
      runes_[key] = {result, runePosition(type)};
      return result;
    }
  }
  Picture placeholder = runePlaceholder(type);
  runes_[key] = {placeholder, runePosition(type)};
  fillPlaceholder("rune:" + key, path, placeholder, runePosition(type), {});
  return placeholder;
}

// ---- maps, stories, achievements ----

ImageFactory::Picture ImageFactory::getMapBitmapData(int StageId, int Rank, int type) {
  // Each call that misses the file cache gets its own placeholder, though calls for one address
  // still share a running load. Nothing is marked in failed_ for maps: after a failure the next
  // call simply makes a new placeholder and load.
  const std::string path = mapPath(StageId, Rank, type);
  if (path.empty()) return nullptr;
  if (Picture cached = ria::FileCache::getInstance().readPicture(path)) return cached;
  // Only the background is opaque, starting as black; map and stage names start transparent so
  // that whatever lies beneath them shows until the text arrives.
  Picture placeholder = type == 0   ? BitmapData::create(960, 640, false, 0xFF000000)
                        : type == 1 ? BitmapData::create(200, 80, true, 0)
                                    : BitmapData::create(300, 100, true, 0);
  // Pictures of the package are copied into the file cache too: later
  // requests read them from there.
  loadLocaleImage(isFileExists(path) ? path : contentAddress(path), placeholder, std::nullopt, {},
                  type == 1 ? "mapName" : "", path);
  return placeholder;
}

ImageFactory::Picture ImageFactory::getStoryData(const std::string& icon, int sex) {
  std::string name = icon;
  // Any sex other than 0 and 999 takes "f_". The prefix goes on before the embedded name is
  // compared, so icon "1_7" is served from the embedded pictures only with sex 999; with 0 it
  // becomes "m_1_7" and is loaded.
  if (sex != 999) name = (sex == 0 ? "m_" : "f_") + name;
  if (name == "1_7") return res::EmbeddedPictures::make("bm_npc_1_7");
  Picture placeholder = BitmapData::create(kStoryWidth, kStoryHeight, true, 0);
  // The check must come before the path is built, because the name goes into it as given. A
  // refused name still gets a blank bitmap of portrait size, never null.
  if (!isPlainName(name)) {
    platform::Log::warn(kLog, "story icon refused: not a plain name");
    return placeholder;
  }
  const std::string path = "story/" + name + ".png";
  if (Picture cached = ria::FileCache::getInstance().readPicture(path)) return cached;
  loadLocaleImage(isFileExists(path) ? path : contentAddress(path), placeholder, std::nullopt, {}, "story", path);
  return placeholder;
}

ImageFactory::Picture ImageFactory::getAchievementIcon(const std::string& achId, PictureHandler loadBmdRes) {
  // Remembers an embedded icon under its name after the first lookup. A missing one isn't
  // remembered, so it is looked up again next time.
  auto embedded = [this](const std::string& id) -> Picture {
    const std::string name = "AchImg" + id;
    if (auto it = achievements_.find(name); it != achievements_.end()) return it->second;
    Picture picture = res::EmbeddedPictures::make(name);
    if (picture) achievements_[name] = picture;
    return picture;
  };
  if (isPlainName(achId)) {
    if (Picture picture = embedded(achId)) return picture;
  }
  // The path is built from the parsed number, not the text, so "007" asks for "achievement/7.png",
  // whereas the embedded lookup above used the text as given.
  const std::optional<int64_t> id = wholeNumber(achId);
  if (!id) {
    platform::Log::warn(kLog, "achievement id refused: not a whole number");
    return embedded("Hide");
  }
  const std::string path = "achievement/" + std::to_string(*id) + ".png";
  if (Picture cached = ria::FileCache::getInstance().readPicture(path)) return cached;
  // Nothing keeps the download: the achievement list stores it itself.
  Load& load = startLoad(contentAddress(path), "");
  // A target without placeholder only carries the handler. Each request adds its own, so callers
  // asking for the same icon during one download are all told.
  Target target;
  target.hasPlaceholder = false;
  if (loadBmdRes) target.handlers.push_back(std::move(loadBmdRes));
  load.targets.push_back(std::move(target));
  return embedded("Hide");
}

// ---- loading ----

void ImageFactory::loadLocaleImage(const std::string& url, const Picture& bmd, std::optional<Point> pos,
                                   PictureHandler finishHandler, const std::string& type, const std::string& storeAs) {
  Load& load = startLoad(url, storeAs);
  // A load begun without a cache name takes the first one a later request brings; a name already
  // set isn't replaced.
  if (load.storeAs.empty()) load.storeAs = storeAs;
  // A bitmap already waiting gets only the extra handler. A second target would draw the picture
  // twice, and its translucent pixels would blend twice and look denser. The position and kind of
  // the first request stand.
  for (Target& t : load.targets) {
    if (t.hasPlaceholder && t.placeholder.lock() == bmd) {
      if (finishHandler) t.handlers.push_back(std::move(finishHandler));
      return;
    }
  }
  Target target;
  target.placeholder = bmd;
  target.pos = pos;
  target.kind = type;
  if (finishHandler) target.handlers.push_back(std::move(finishHandler));
  load.targets.push_back(std::move(target));
}

ImageFactory::Load& ImageFactory::startLoad(const std::string& address, const std::string& storeAs) {
  if (auto it = loads_.find(address); it != loads_.end()) return *it->second;
  auto load = std::make_unique<Load>();
  load->address = address;
  load->storeAs = storeAs;
  Load& ref = *load;
  // Entered in the map before any reading starts, because assetRead, downloaded and arrived find
  // the load by its address and return when there is none.
  loads_[address] = std::move(load);
  // A scheme separator tells a full address from a relative path of the asset folder.
  if (address.find("://") == std::string::npos) {
    // The asset folder is read in the next input phase, so that the caller
    // always gets the placeholder first, as with a download.
    if (platform::Runtime* rt = platform::Runtime::currentOrNull()) {
      // The factory may be gone by then (a restart in between).
      rt->queueInput([self = platform::WeakRef<ImageFactory>(this), address] {
        if (ImageFactory* f = self.get()) f->assetRead(address);
      });
    } else {
      assetRead(address);
    }
    return ref;
  }
  ref.loader = std::make_unique<platform::UrlLoader>();
  // The listeners carry the address rather than a pointer to the Load, so an event that comes
  // after the load has been removed finds no entry and does nothing.
  ref.loader->addEventListener(platform::Event::COMPLETE, [this, address](platform::Event&) { downloaded(address); });
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR}) {
    ref.loader->addEventListener(type, [this, address](platform::Event&) {
      platform::Log::warn(kLog, "download failed: " + address);
      arrived(address, nullptr);
    });
  }
  ref.loader->load(platform::HttpRequest::get(address));
  return ref;
}

void ImageFactory::assetRead(const std::string& address) {
  // The load may have been dropped between queueing this read and running it.
  if (!loads_.count(address)) return;
  platform::FileStore folder(platform::Assets::instance().folder());
  auto bytes = folder.read(address);
  Picture picture = bytes ? decodeChecked(platform::toString(bytes.value())) : nullptr;
  if (!picture) platform::Log::warn(kLog, "asset picture unreadable: " + address);
  arrived(address, std::move(picture));
}

void ImageFactory::downloaded(const std::string& address) {
  auto it = loads_.find(address);
  if (it == loads_.end() || !it->second->loader) return;
  Picture picture = decodeChecked(it->second->loader->data());
  if (!picture) platform::Log::warn(kLog, "download is no picture: " + address);
  arrived(address, std::move(picture));
}

// The common end of every load, with a null picture meaning failure. The entry leaves loads_
// before anything else runs, so a handler that requests pictures can change the map freely and can
// start a new load of this very address.
void ImageFactory::arrived(const std::string& address, Picture picture) {
  auto it = loads_.find(address);
  if (it == loads_.end()) return;
  std::unique_ptr<Load> load = std::move(it->second);
  loads_.erase(it);
  // The loader may be the one announcing this end: it goes after the frame.
  if (load->loader) {
    if (platform::Runtime* rt = platform::Runtime::currentOrNull()) {
      rt->releaseLater(std::shared_ptr<platform::UrlLoader>(std::move(load->loader)));
    }
  }
  if (!picture) {
    // The placeholders stay as they are; the next request loads again.
    for (const std::string& key : load->waitingKeys) failed_.insert(key);
    return;
  }
  // Saved before the handlers run, so one that asks for the same map or story again is served from
  // the file cache. A failed save costs only a later download; the picture is still drawn.
  if (!load->storeAs.empty() && !ria::FileCache::getInstance().savePicture(load->storeAs, *picture)) {
    platform::Log::warn(kLog, "picture not kept in the file cache: " + load->storeAs);
  }
  for (Target& target : load->targets) {
    // Caught per target: a handler that throws ends the remaining handlers of its own target, but
    // the other placeholders are still drawn.
    try {
      if (target.hasPlaceholder) {
        Picture placeholder = target.placeholder.lock();
        // Freed by a disposal (or let go by its caller) meanwhile.
        if (!placeholder || placeholder->disposed()) continue;
        Point at = target.pos.value_or(Point{});
        if (target.kind == "story") {
          // Bottom-right alignment: a portrait of 400 by 600 in the 437 by 632 placeholder is
          // drawn at (37, 32).
          at = {static_cast<double>(kStoryWidth - picture->width()),
                static_cast<double>(kStoryHeight - picture->height())};
        } else if (target.kind == "mapName") {
          // Rounded down to a whole pixel: a name 151 wide in a placeholder of 200 gives 24.5 and
          // is drawn at 24, flush with the top.
          at = {std::floor((placeholder->width() - picture->width()) / 2.0), 0};
        }
        drawInto(*placeholder, *picture, at);
      }
      // Handlers receive the loaded picture itself, not the placeholder it was drawn into.
      for (const PictureHandler& handler : target.handlers) handler(picture);
    } catch (const std::exception& e) {
      platform::Log::warn(kLog, std::string("picture handler failed: ") + e.what());
    }
  }
}

// ---- reward icons ----

ImageFactory::Picture ImageFactory::getRewardIcon(const platform::Json& reward) {
  if (!reward.is_object()) return nullptr;
  const int type = platform::toInt32(platform::member(reward, "type"));
  const int id = platform::toInt32(platform::member(reward, "id"));
  const int64_t num = platform::toInt(platform::member(reward, "num"));
  Picture picture;
  int stars = 0;
  switch (type) {
    case 1:
      picture = res::EmbeddedPictures::make("MoneyIcon");
      break;
    case 2:
      if (Picture diamond = BitmapResource::getShopBigDiamondIcon()) picture = diamond->clone();
      break;
    case 3:
      picture = res::EmbeddedPictures::make("MagicCoinIcon");
      break;
    // Types 4 and 7 both show the photo card with its stars; type 7 also gets the chip mark in the
    // middle further down.
    case 4:
    case 7:
      picture = getCardBitmapData(id, PHOTO);
      if (auto vo = factory::VoFactory::getInstance().getCardVo(id)) stars = vo->Color;
      break;
    case 5:
      picture = getRuneBitmapData(id, PHOTO);
      if (auto vo = factory::VoFactory::getRuneVo(id)) stars = vo->Color;
      break;
    default:
      return nullptr;
  }
  if (!picture) return nullptr;
  // Keeps a colour outside the expected range from adding stars: 7 gives five, a negative one
  // none. Types 1 to 3 stay at zero.
  stars = std::clamp(stars, 0, kMostStars);
  const int w = picture->width();
  const int h = picture->height();

  platform::Sprite composite;
  composite.addNew<platform::Bitmap>(picture);
  if (type == 7) {
    if (Picture chip = res::EmbeddedPictures::make("bm_chipIcon")) {
      auto* mark = composite.addNew<platform::Bitmap>(chip);
      mark->setPosition(std::floor((w - chip->width()) / 2.0), std::floor((h - chip->height()) / 2.0));
    }
  }
  auto* starLayer = composite.addNew<platform::Sprite>();
  starLayer->graphics().beginFill(0, 0);
  starLayer->graphics().drawRect(0, 0, w, h);
  starLayer->graphics().endFill();
  for (int i = 0; i < stars; ++i) {
    Picture star = res::EmbeddedPictures::make("img_cardSmallStar");
    if (!star) break;
    auto* s = starLayer->addNew<platform::Bitmap>(star);
    // Stars run leftwards from the top right corner. On a picture 110 wide with stars 12 wide, the
    // first sits at 93 and the second at 81.
    s->setPosition(w - 5 - (i + 1) * star->width(), 5);
  }
  if (num > 1) {
    auto* count = composite.addNew<platform::TextField>();
    platform::TextFormat format("_sans", 20, 0xFFFFFF);
    format.bold = true;
    count->setDefaultTextFormat(format);
    util::ExtraTools::setTextField(count, platform::concat("X", std::to_string(num)), config::LanConfig::FONT_MB);
    count->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 2, 2, 10, 1)});
    // The field is sized from its measured text, so this must follow setting the text, and the
    // position must follow the sizing: text 30 wide gives a field of 35, placed at 75 on a picture
    // 110 wide.
    count->setWidth(count->textWidth() + 5);
    count->setHeight(count->textHeight() + 5);
    count->setPosition(w - count->width(), h - count->height());
  }
  const platform::Rectangle bounds = composite.getBounds(&composite);
  // The canvas never gets smaller than the picture and grows to the right and downwards for parts
  // that stick out; a right edge of 112.4 gives 113. Parts left of or above the origin are cut
  // off.
  const int cw = std::max(w, static_cast<int>(std::ceil(bounds.right())));
  const int ch = std::max(h, static_cast<int>(std::ceil(bounds.bottom())));
  auto icon = BitmapData::create(cw, ch, true, 0xFFFFFFFF);
  icon->draw(composite);
  return icon;
}

// ---- disposal ----

void ImageFactory::disposeCardAndRuneBitmapData() {
  for (auto it = cards_.begin(); it != cards_.end();) {
    // Keys start with the size code, so "3:" picks out the photo cards, which stay.
    if (it->first.compare(0, 2, "3:") == 0) {
      ++it;
      continue;
    }
    if (it->second.picture) it->second.picture->dispose();
    // The failure mark has to go with its entry. Left behind, it would make the second request
    // after a successful reload start yet another load.
    failed_.erase("card:" + it->first);
    it = cards_.erase(it);
  }
  for (auto& [key, entry] : runes_) {
    if (entry.picture) entry.picture->dispose();
    failed_.erase("rune:" + key);
  }
  runes_.clear();
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->pauseForGCIfCollectionImminent(0.3);
}

void ImageFactory::disposephotoCard(int keepId) {
  const std::string keep = cardKey(PHOTO, keepId);
  for (auto it = cards_.begin(); it != cards_.end();) {
    // The reverse selection: only photo cards are freed, and other sizes are passed over along
    // with the one to keep.
    if (it->first.compare(0, 2, "3:") != 0 || it->first == keep) {
      ++it;
      continue;
    }
    if (it->second.picture) it->second.picture->dispose();
    failed_.erase("card:" + it->first);
    it = cards_.erase(it);
  }
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->pauseForGCIfCollectionImminent(0.3);
}

void ImageFactory::resetForTests() {
  // An asset read still queued at this point finds no entry for its address and returns.
  loads_.clear();
  cards_.clear();
  runes_.clear();
  achievements_.clear();
  failed_.clear();
  defaults_ = {};
}

}  // namespace card::resource
