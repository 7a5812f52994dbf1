#include "card/view/arena/BossPictureCache.h"

#include "platform/codec/Md5.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ImageCodec.h"
#include "ria/utils/managers/FileCache.h"

namespace card::arena {

std::string BossPictureCache::nameFor(const std::string& folder, const std::string& address) {
  if (address.empty()) return {};
  const std::string digest = platform::Md5::hex(address);
  return digest.empty() ? std::string() : folder + digest;
}

std::shared_ptr<platform::BitmapData> BossPictureCache::read(const std::string& name) {
  if (name.empty()) return nullptr;
  return ria::FileCache::getInstance().readPicture(name);
}

void BossPictureCache::save(const std::string& name, const platform::BitmapData& picture) {
  if (!name.empty()) ria::FileCache::getInstance().savePicture(name, picture);
}

std::shared_ptr<platform::BitmapData> BossPictureCache::decode(const std::string& bytes) {
  return platform::decodeImage(bytes, kMaxSide);
}

}  // namespace card::arena
