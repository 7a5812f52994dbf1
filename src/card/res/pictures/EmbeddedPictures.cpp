#include "card/res/pictures/EmbeddedPictures.h"

#include <set>

#include "card/res/pictures/PictureTable.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"

namespace card::res {

namespace {

constexpr const char* kLog = "pictures";

// Registered last: while the registry holds it, it holds the others.
constexpr const char* kSentinel = "__embeddedPictures";

}  // namespace

void EmbeddedPictures::ensureRegistered() {
  platform::Assets& assets = platform::Assets::instance();
  if (assets.picture(kSentinel)) return;
  for (const PictureSpec& spec : pictureTable()) {
    if (!assets.picture(spec.name)) assets.registerPictureFactory(spec.name, [&spec] { return drawPicture(spec); });
  }
  assets.registerPictureFactory(kSentinel, [] { return platform::BitmapData::create(1, 1, true, 0); });
}

std::shared_ptr<platform::BitmapData> EmbeddedPictures::make(const std::string& name) {
  ensureRegistered();
  std::optional<platform::Assets::Picture> pic = platform::Assets::instance().picture(name);
  if (!pic) return nullptr;
  if (pic->factory) return pic->factory();
  if (!pic->bytes) return nullptr;
  return platform::BitmapData::decode(std::string(pic->bytes->begin(), pic->bytes->end()));
}

bool EmbeddedPictures::has(const std::string& name) {
  ensureRegistered();
  return platform::Assets::instance().picture(name).has_value();
}

std::shared_ptr<platform::BitmapData> EmbeddedPictures::makeOrPlate(const std::string& name, int width, int height) {
  if (auto picture = make(name)) return picture;
  static std::set<std::string> told;
  if (platform::Log::enabled(kLog) && told.insert(name).second)
    platform::Log::debug(kLog, "no drawing for the picture \"" + name + "\"");
  return neutralPlate(width, height);
}

std::vector<std::string> EmbeddedPictures::names() {
  std::vector<std::string> out;
  for (const PictureSpec& spec : pictureTable()) out.push_back(spec.name);
  return out;
}

bool EmbeddedPictures::isText(const std::string& name) {
  const PictureSpec* spec = findPicture(name);
  return spec && isTextArt(spec->art);
}

}  // namespace card::res
