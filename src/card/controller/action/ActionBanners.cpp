#include "card/controller/action/ActionBanners.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "card/config/UrlConfig.h"
#include "card/controller/action/ActionController.h"
#include "card/res/action/ActionClips.h"
#include "platform/app/Runtime.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/Concat.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/events/ErrorEvent.h"
#include "platform/net/UrlLoader.h"
#include "ria/utils/managers/PictureCache.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::action {

namespace {

constexpr const char* kLog = "action";

// A banner on its way: waiting its turn while it has no loader yet.
struct Pending {
  std::unique_ptr<platform::UrlLoader> loader;
  std::string pic;
  std::vector<std::weak_ptr<ActionBanners::Shown>> listeners;
};

// By order of asking, so that the first asked is the first started.
std::map<uint64_t, Pending>& pending() {
  static auto* p = new std::map<uint64_t, Pending>();
  return *p;
}

// The names of the latest events answer; none before the first.
std::optional<std::set<std::string>>& named() {
  static auto* n = new std::optional<std::set<std::string>>();
  return *n;
}

static_assert(ActionBanners::kShownWidth == res::ActionClips::kBannerWidth &&
                  ActionBanners::kShownHeight == res::ActionClips::kBannerHeight,
              "banners are kept decoded at the size the panel shows them");

// Drops a banner's entry from the stored list and the open panel's copy.
void forget(const std::string& pic) {
  ria::ShareObjManager& share = ria::ShareObjManager::getInstance();
  std::vector<std::string> others;
  if (const platform::Json* list = share.loadActionItemsData(); list && list->is_array())
    for (const auto& entry : *list)
      if (std::string name = platform::toText(platform::member(entry, "pic")); name != pic) others.push_back(name);
  share.keepActionItems(others);
  platform::Json& kept = ActionController::getInstance().actionPics;
  if (!kept.is_array()) return;
  platform::Json left = platform::Json::array();
  for (const auto& entry : kept)
    if (platform::toText(platform::member(entry, "pic")) != pic) left.push_back(entry);
  kept = std::move(left);
}

bool isNamed(const std::string& pic) { return !named() || named()->count(pic) > 0; }

bool isImageContent(const platform::HttpResponse& r) {
  std::string type = r.header("Content-Type");
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type.rfind("image/", 0) == 0;
}

void tell(const std::vector<std::weak_ptr<ActionBanners::Shown>>& listeners, const ActionBanners::Picture& picture) {
  for (const auto& weak : listeners)
    if (auto listener = weak.lock(); listener && *listener) (*listener)(picture);
}

size_t running() {
  size_t n = 0;
  for (const auto& [id, p] : pending()) n += p.loader != nullptr;
  return n;
}

void startWaiting();

// Ends a download: the picture (or null) to its listeners, stored first;
// then the next one waiting starts.
void finish(uint64_t id, ActionBanners::Picture picture, const std::string* file = nullptr) {
  auto it = pending().find(id);
  if (it == pending().end()) return;
  Pending done = std::move(it->second);
  pending().erase(it);
  if (picture && file && ActionBanners::usableName(done.pic) && isNamed(done.pic) &&
      !ActionBanners::store(done.pic, *file))
    platform::Log::warn(kLog, "a banner could not be stored");
  tell(done.listeners, picture);
  // The loader may be the one announcing its end: it goes after the frame.
  if (done.loader) {
    done.loader->close();
    if (platform::Runtime* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::UrlLoader>(std::move(done.loader)));
  }
  startWaiting();
}

void start(uint64_t id) {
  Pending& p = pending()[id];
  p.loader = std::make_unique<platform::UrlLoader>();
  platform::UrlLoader* loader = p.loader.get();
  loader->addEventListener(platform::Event::COMPLETE, [id, loader](platform::Event&) {
    const platform::HttpResponse& r = loader->response();
    ActionBanners::Picture picture;
    bool damaged = true;
    if (isImageContent(r) && r.body.size() <= ActionBanners::kMaxDownloadBytes) {
      auto p = pending().find(id);
      picture = ActionBanners::decode(p != pending().end() ? p->second.pic : "", r.body, &damaged);
    }
    if (!picture && damaged) platform::Log::warn(kLog, "a banner download is no picture of a banner's size");
    // The file as it came, not its pixels: a banner of a few kilobytes
    // would otherwise take megabytes on the device.
    finish(id, picture, &r.body);
  });
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader->addEventListener(type, [id](platform::Event&) { finish(id, nullptr); });
  // A banner that grows past the cap is dropped at once.
  ria::PictureCache::capDownload(*loader, ActionBanners::folder(), [id] { finish(id, nullptr); });
  loader->load(platform::HttpRequest::get(ActionBanners::address(p.pic)));
}

// Starts waiting downloads while fewer than the most run. A waiting one
// nobody listens to any longer is dropped; the next opening asks again.
void startWaiting() {
  while (running() < ActionBanners::kMaxRunning) {
    uint64_t next = 0;
    for (auto it = pending().begin(); it != pending().end();) {
      Pending& p = it->second;
      const bool heard = std::any_of(p.listeners.begin(), p.listeners.end(),
                                     [](const std::weak_ptr<ActionBanners::Shown>& l) { return !l.expired(); });
      if (p.loader) {
        ++it;
      } else if (!heard) {
        it = pending().erase(it);
      } else {
        next = it->first;
        break;
      }
    }
    if (next == 0) return;
    start(next);
  }
}

}  // namespace

bool ActionBanners::usableName(const std::string& pic) { return ria::PictureCache::usableName(pic); }

const ria::PictureCache::Folder& ActionBanners::folder() {
  static const ria::PictureCache::Folder f = [] {
    ria::PictureCache::Folder banners;
    banners.name = FOLDER;
    banners.maxSide = kMaxBannerSide;
    banners.shownWidth = kShownWidth;
    banners.shownHeight = kShownHeight;
    banners.maxDecodedBytes = kMaxDecodedBytes;
    banners.maxFileBytes = kMaxDownloadBytes;
    banners.maxFolderBytes = kMaxFolderBytes;
    return banners;
  }();
  return f;
}

std::string ActionBanners::address(const std::string& pic) {
  return config::UrlConfig::HTTPROOT + config::UrlConfig::ACTIVITY_IMG_SRC + platform::percentEncode(pic);
}

ActionBanners::Picture ActionBanners::stored(const platform::Json& actionPics, const std::string& pic) {
  if (!usableName(pic) || !actionPics.is_array()) return nullptr;
  bool discard = false;
  for (const auto& entry : actionPics) {
    if (platform::toText(platform::member(entry, "pic")) != pic) continue;
    const double size = platform::toNumber(platform::member(entry, "size"));
    if (size > kMaxDownloadBytes) {  // no download kept is that large
      discard = true;
      break;
    }
    const std::optional<size_t> kept = ria::PictureCache::fileSize(folder(), pic);
    if (!kept || static_cast<double>(*kept) != size) continue;
    bool damaged = false;
    if (Picture picture = ria::PictureCache::read(folder(), pic, &damaged)) return picture;
    if (!damaged) return nullptr;
    discard = true;
    break;
  }
  // A file that does not decode (damaged, or raw pixels that earlier
  // versions kept) is fetched again rather than read again at every opening.
  if (discard) {
    platform::Log::warn(kLog, "a stored banner does not decode; removed");
    ria::PictureCache::remove(folder(), pic);
    forget(pic);
  }
  return nullptr;
}

ActionBanners::Picture ActionBanners::decode(const std::string& pic, const std::string& file, bool* damaged) {
  return ria::PictureCache::decode(folder(), pic, file, damaged);
}

size_t ActionBanners::decodedBytes() { return ria::PictureCache::decodedBytes(folder()); }

bool ActionBanners::store(const std::string& pic, const std::string& file) {
  if (!usableName(pic) || !isNamed(pic)) return false;
  // A full folder makes room by removing the banners used longest ago:
  // their entries go with them.
  std::vector<std::string> removed;
  const bool kept = ria::PictureCache::store(folder(), pic, file, &removed);
  for (const std::string& gone : removed) forget(gone);
  if (!kept) return false;
  forget(pic);
  ria::ShareObjManager::getInstance().saveActionItemsData(pic, static_cast<int64_t>(file.size()));
  ActionController& c = ActionController::getInstance();
  if (c.view()) c.actionPics.push_back(platform::Json{{"pic", pic}, {"size", static_cast<int64_t>(file.size())}});
  return true;
}

std::vector<std::string> ActionBanners::namedByAnswer(const std::vector<std::string>& pics) {
  std::vector<std::string> names;
  for (const std::string& pic : pics) {
    if (pic.empty() || std::find(names.begin(), names.end(), pic) != names.end()) continue;
    if (names.size() == kMaxBannersPerAnswer) {
      platform::Log::warn(kLog,
                          platform::concat("an events answer names more than ", std::to_string(kMaxBannersPerAnswer),
                                           " banners; the others are not shown"));
      break;
    }
    names.push_back(pic);
  }
  return names;
}

void ActionBanners::keepOnly(const std::vector<std::string>& names) {
  named() = std::set<std::string>(names.begin(), names.end());
  // An entry larger than any download is a banner that earlier versions
  // kept as raw pixels: it goes with the unnamed ones.
  std::vector<std::string> keep;
  if (const platform::Json* list = ria::ShareObjManager::getInstance().loadActionItemsData(); list && list->is_array())
    for (const auto& entry : *list) {
      const std::string pic = platform::toText(platform::member(entry, "pic"));
      if (named()->count(pic) && platform::toNumber(platform::member(entry, "size")) <= kMaxDownloadBytes)
        keep.push_back(pic);
    }
  for (const std::string& pic : ria::ShareObjManager::getInstance().keepActionItems(keep))
    ria::PictureCache::remove(folder(), pic);
  platform::Json& kept = ActionController::getInstance().actionPics;
  if (!kept.is_array()) return;
  platform::Json left = platform::Json::array();
  for (const auto& entry : kept)
    if (isNamed(platform::toText(platform::member(entry, "pic")))) left.push_back(entry);
  kept = std::move(left);
}

void ActionBanners::download(const std::string& pic, std::weak_ptr<Shown> listener) {
  if (pic.empty() || pic == "." || pic == "..") {
    platform::Log::warn(kLog, "a banner name that names no file is not fetched");
    tell({listener}, nullptr);
    return;
  }
  for (auto& [id, p] : pending()) {
    if (p.pic != pic) continue;
    p.listeners.push_back(std::move(listener));
    return;
  }
  static uint64_t next = 0;
  Pending& p = pending()[++next];
  p.pic = pic;
  p.listeners.push_back(std::move(listener));
  startWaiting();
}

size_t ActionBanners::downloadsInFlight() { return pending().size(); }

void ActionBanners::resetForTests() {
  for (auto& [id, p] : pending())
    if (p.loader) p.loader->close();
  pending().clear();
  named().reset();
  ria::PictureCache::resetForTests();
}

}  // namespace card::action
