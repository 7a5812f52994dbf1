#include "card/controller/dwarfShop/DwarfPictureLoader.h"

#include "card/config/PageHosts.h"
#include "platform/codec/Md5.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ImageCodec.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/Event.h"
#include "platform/net/UrlLoader.h"
#include "platform/app/Runtime.h"
#include "platform/net/HttpRequest.h"
#include "ria/utils/managers/FileCache.h"

namespace card::dwarfShop {

namespace {
constexpr const char* kLog = "dwarfShop";
}

DwarfPictureLoader::DwarfPictureLoader() = default;
DwarfPictureLoader::~DwarfPictureLoader() { clear(); }

std::string DwarfPictureLoader::cacheName(const std::string& folder, const std::string& url) {
  return folder + platform::Md5::hex(url);
}

void DwarfPictureLoader::load(const std::string& folder, const std::string& url, Done done) {
  clear();
  if (url.empty()) return;
  const std::string name = cacheName(folder, url);
  if (auto cached = ria::FileCache::getInstance().readPicture(name)) {
    if (done) done(cached);
    return;
  }
  if (std::string why; !config::PageHosts::pictureAllowed(url, why)) {
    platform::Log::warn(kLog, "picture address refused: " + why);
    return;
  }
  url_ = url;
  cacheName_ = name;
  done_ = std::move(done);
  loader_ = std::make_unique<platform::UrlLoader>();
  loader_->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { finished(); });
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader_->addEventListener(type, [this](platform::Event&) {
      platform::Log::warn(kLog, "picture download failed");
      clear();
    });
  loader_->load(platform::HttpRequest::get(url));
}

void DwarfPictureLoader::finished() {
  if (!loader_) return;
  const std::string& bytes = loader_->data();
  std::shared_ptr<platform::BitmapData> picture;
  if (bytes.size() <= kMaxBytes) picture = platform::decodeImage(bytes, kMaxSide);
  Done done = std::move(done_);
  const std::string name = cacheName_;
  clear();
  if (!picture) {
    platform::Log::warn(kLog, "download is no picture");
    return;
  }
  // A picture that cannot be kept is still shown.
  ria::FileCache::getInstance().savePicture(name, *picture);
  if (done) done(picture);
}

void DwarfPictureLoader::clear() {
  if (loader_) {
    loader_->close();
    // The loader may be the one announcing this end: it goes after the frame.
    if (platform::Runtime* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::UrlLoader>(std::move(loader_)));
    loader_.reset();
  }
  url_.clear();
  cacheName_.clear();
  done_ = nullptr;
}

}  // namespace card::dwarfShop
