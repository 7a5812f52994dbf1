/*
 * Fetches one picture at a time, from the cache when it is there and otherwise by download. load
 * drops the previous request, tries the cache, checks the address and starts the loader; finished
 * decodes the file, stores it and hands over the picture. Every end of a download goes through
 * clear, which empties the shared request fields.
 */
#include "card/controller/dwarfShop/DwarfPictureLoader.h"

#include <map>

#include "card/config/PageHosts.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/Event.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/UrlLoader.h"
#include "ria/utils/managers/PictureCache.h"

namespace card::dwarfShop {

namespace {
constexpr const char* kLog = "dwarfShop";
}

DwarfPictureLoader::DwarfPictureLoader() = default;
DwarfPictureLoader::~DwarfPictureLoader() { clear(); }

std::string DwarfPictureLoader::cacheName(const std::string& folder, const std::string& url) {
  return folder + ria::PictureCache::nameFor(url);
}

const ria::PictureCache::Folder& DwarfPictureLoader::folderOf(const std::string& folder) {
  // Map entries do not move when others are added and the map is never freed, so the returned
  // reference stays valid for the whole run.
  static auto* folders = new std::map<std::string, ria::PictureCache::Folder>();
  auto [at, added] = folders->try_emplace(folder);
  if (added) {
    at->second.name = folder;
    at->second.maxSide = kMaxSide;
    at->second.maxFileBytes = kMaxBytes;
  }
  return at->second;
}

void DwarfPictureLoader::load(const std::string& folder, const std::string& url, Done done) {
  clear();
  if (url.empty()) return;
  const std::string name = ria::PictureCache::nameFor(url);
  if (auto cached = ria::PictureCache::read(folderOf(folder), name)) {
    if (done) done(cached);
    return;
  }
  if (std::string why; !config::PageHosts::pictureAllowed(url, why)) {
    platform::Log::warn(kLog, "picture address refused: " + why);
    return;
  }
  // Set only once a download really starts; after a cache hit or a refusal, url() stays empty and
  // loading() is false.
  url_ = url;
  folder_ = folder;
  name_ = name;
  done_ = std::move(done);
  loader_ = std::make_unique<platform::UrlLoader>();
  loader_->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { finished(); });
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader_->addEventListener(type, [this](platform::Event&) {
      platform::Log::warn(kLog, "picture download failed");
      clear();
    });
  // The limit is kMaxBytes, 4 << 20 = 4194304 bytes; going past it ends in clear, so done does not
  // run.
  ria::PictureCache::capDownload(*loader_, folderOf(folder), [this] { clear(); });
  loader_->load(platform::HttpRequest::get(url));
}

void DwarfPictureLoader::finished() {
  if (!loader_) return;
  const std::string file = loader_->data();
  const ria::PictureCache::Folder& folder = folderOf(folder_);
  const std::string name = name_;
  std::shared_ptr<platform::BitmapData> picture = ria::PictureCache::decode(folder, name, file);
  // Name, file and callback are taken out before clear empties the fields. Running done last, from
  // a local, lets it start another load without this method wiping that one.
  Done done = std::move(done_);
  clear();
  if (!picture) {
    platform::Log::warn(kLog, "download is no picture");
    return;
  }
  // The file as it came; a picture that cannot be kept is still shown.
  ria::PictureCache::store(folder, name, file);
  if (done) done(picture);
}

void DwarfPictureLoader::clear() {
  if (loader_) {
    loader_->close();
    // The loader may be the one announcing this end: it goes after the frame.
    if (platform::Runtime* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::UrlLoader>(std::move(loader_)));
    // Frees the loader at once when there is no runtime; after a hand-over the pointer is already
    // empty.
    loader_.reset();
  }
  url_.clear();
  folder_.clear();
  name_.clear();
  done_ = nullptr;
}

}  // namespace card::dwarfShop
