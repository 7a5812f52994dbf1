#include "card/controller/action/ActionBanners.h"

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/action/ActionController.h"
#include "platform/app/Runtime.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ImageCodec.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/UrlLoader.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::action {

namespace {

constexpr const char* kLog = "action";

struct Pending {
  std::unique_ptr<platform::UrlLoader> loader;
  std::string pic;
  std::weak_ptr<ActionBanners::Shown> listener;
};

std::map<uint64_t, Pending>& pending() {
  static auto* p = new std::map<uint64_t, Pending>();
  return *p;
}

bool isImageContent(const platform::HttpResponse& r) {
  std::string type = r.header("Content-Type");
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type.rfind("image/", 0) == 0;
}

// Ends a download: the picture (or null) to its listener, stored first.
void finish(uint64_t id, ActionBanners::Picture picture) {
  auto it = pending().find(id);
  if (it == pending().end()) return;
  Pending done = std::move(it->second);
  pending().erase(it);
  if (picture && ActionBanners::usableName(done.pic) && !ActionBanners::store(done.pic, *picture))
    platform::Log::warn(kLog, "a banner could not be stored");
  if (auto listener = done.listener.lock(); listener && *listener) (*listener)(picture);
  // The loader may be the one announcing its end: it goes after the frame.
  if (done.loader) {
    done.loader->close();
    if (platform::Runtime* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::UrlLoader>(std::move(done.loader)));
  }
}

}  // namespace

bool ActionBanners::usableName(const std::string& pic) {
  if (pic.empty() || pic == "." || pic == "..") return false;
  for (unsigned char c : pic)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  return true;
}

std::string ActionBanners::address(const std::string& pic) {
  return config::UrlConfig::HTTPROOT + config::UrlConfig::ACTIVITY_IMG_SRC + platform::percentEncode(pic);
}

ActionBanners::Picture ActionBanners::stored(const platform::Json& actionPics, const std::string& pic) {
  if (!usableName(pic) || !actionPics.is_array()) return nullptr;
  for (const auto& entry : actionPics) {
    if (platform::toText(platform::member(entry, "pic")) != pic) continue;
    auto bytes = ria::FileCache::getInstance().read(FOLDER + pic);
    const double size = platform::toNumber(platform::member(entry, "size"));
    if (!bytes || static_cast<double>(bytes->size()) != size) continue;
    if (Picture picture = ria::FileCache::ByteArrayToBitmapData(*bytes)) return picture;
  }
  return nullptr;
}

bool ActionBanners::store(const std::string& pic, const platform::BitmapData& picture) {
  if (!usableName(pic)) return false;
  auto bytes = ria::FileCache::BitmapDataToByteArray(picture);
  if (!bytes) return false;
  const auto size = static_cast<int64_t>(bytes->size());
  if (!ria::FileCache::getInstance().save(FOLDER + pic, *bytes).ok()) return false;
  ria::ShareObjManager::getInstance().saveActionItemsData(pic, size);
  ActionController& c = ActionController::getInstance();
  if (c.view()) c.actionPics.push_back(platform::Json{{"pic", pic}, {"size", size}});
  return true;
}

void ActionBanners::download(const std::string& pic, std::weak_ptr<Shown> listener) {
  static uint64_t next = 0;
  const uint64_t id = ++next;
  Pending& p = pending()[id];
  p.pic = pic;
  p.listener = std::move(listener);
  p.loader = std::make_unique<platform::UrlLoader>();
  platform::UrlLoader* loader = p.loader.get();
  loader->addEventListener(platform::Event::COMPLETE, [id, loader](platform::Event&) {
    const platform::HttpResponse& r = loader->response();
    Picture picture;
    if (isImageContent(r) && r.body.size() <= kMaxDownloadBytes) picture = platform::decodeImage(r.body);
    if (!picture) platform::Log::warn(kLog, "a banner download is no picture");
    finish(id, picture);
  });
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader->addEventListener(type, [id](platform::Event&) { finish(id, nullptr); });
  // A banner that grows past the cap is dropped at once.
  loader->addEventListener(platform::ProgressEvent::PROGRESS, [id](platform::Event& e) {
    auto* progress = dynamic_cast<platform::ProgressEvent*>(&e);
    if (progress && (progress->bytesLoaded > kMaxDownloadBytes || progress->bytesTotal > kMaxDownloadBytes)) {
      platform::Log::warn(kLog, "a banner download is too large");
      finish(id, nullptr);
    }
  });
  loader->load(platform::HttpRequest::get(address(pic)));
}

size_t ActionBanners::downloadsInFlight() { return pending().size(); }

void ActionBanners::resetForTests() {
  for (auto& [id, p] : pending())
    if (p.loader) p.loader->close();
  pending().clear();
}

}  // namespace card::action
