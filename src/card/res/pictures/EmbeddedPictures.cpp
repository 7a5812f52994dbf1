/*
 * Serves pictures by name: drawings from the picture table are registered as factories with the
 * platform's asset registry and made on first request. A request registers the table if needed,
 * asks the registry for the name, then runs its factory or decodes its bytes. Factories go through
 * one shared PictureCache, so holders may receive the same object and must not draw into it. The
 * draw counts and the tally live outside that cache and carry on across registrations.
 */
#include "card/res/pictures/EmbeddedPictures.h"

#include <map>
#include <set>

#include "card/res/pictures/PictureCache.h"
#include "card/res/pictures/PictureTable.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"

namespace card::res {

namespace {

constexpr const char* kLog = "pictures";

// Registered last: while the registry holds it, it holds the others.
constexpr const char* kSentinel = "__embeddedPictures";

PictureCache::Tally& tally() {
  static PictureCache::Tally t;
  return t;
}

std::map<std::string, int64_t>& drawsByName() {
  static std::map<std::string, int64_t> d;
  return d;
}

// The drawings of the present registration; a cleared registry drops its
// factories and, with the next registration, the drawings with them.
std::weak_ptr<PictureCache>& current() {
  static std::weak_ptr<PictureCache> c;
  return c;
}

// "coin" at 40 by 30 becomes "coin@40x30", so each size has its own cache entry and draw count.
std::string sizedKey(const std::string& name, int width, int height) {
  return name + "@" + std::to_string(width) + "x" + std::to_string(height);
}

// Told once per name: a holder wrote into a picture everyone shares.
void noteSpoilt(const std::string& name, int64_t before) {
  static std::set<std::string> told;
  if (tally().spoilt > before && told.insert(name).second)
    platform::Log::warn(kLog, "the shared picture \"" + name + "\" was changed by a holder; drawn again");
}

std::shared_ptr<platform::BitmapData> drawing(PictureCache& cache, const PictureSpec& spec) {
  // Read before find, because noteSpoilt detects a spoilt copy by the count having risen during
  // the lookup.
  const int64_t spoilt = tally().spoilt;
  if (auto kept = cache.find(spec.name)) return kept;
  noteSpoilt(spec.name, spoilt);
  auto picture = drawPicture(spec);
  ++drawsByName()[spec.name];
  cache.put(spec.name, picture);
  return picture;
}

std::shared_ptr<platform::BitmapData> scaled(const platform::BitmapData& source, int width, int height) {
  auto picture = platform::BitmapData::create(width, height, true, 0);
  // The axes scale separately: 200 by 100 into 50 by 50 gives 0.25 and 0.5, so proportions can
  // change. Without the casts, 50 / 200 would be 0.
  const platform::Matrix m =
      platform::Matrix::scaling(double(width) / source.width(), double(height) / source.height());
  picture->draw(source, &m, nullptr, std::nullopt, true);
  return picture;
}

}  // namespace

void EmbeddedPictures::ensureRegistered() {
  platform::Assets& assets = platform::Assets::instance();
  if (assets.picture(kSentinel)) return;
  auto cache = std::make_shared<PictureCache>(kBudgetBytes, tally());
  // Only a weak reference stays here; once this function returns, the factories are the cache's
  // owners.
  current() = cache;
  for (const PictureSpec& spec : pictureTable()) {
    // A name the registry already has keeps its picture and gets no factory. The factories below
    // refer to their table row, so the rows must stay in place while registered.
    if (assets.picture(spec.name)) continue;
    // The factory keeps the cache alive as long as the registry keeps it.
    assets.registerPictureFactory(spec.name, [cache, &spec] { return drawing(*cache, spec); });
  }
  assets.registerPictureFactory(kSentinel, [] { return platform::BitmapData::create(1, 1, true, 0); });
}

std::shared_ptr<platform::BitmapData> EmbeddedPictures::make(const std::string& name) {
  ensureRegistered();
  std::optional<platform::Assets::Picture> pic = platform::Assets::instance().picture(name);
  if (!pic) return nullptr;
  // A factory wins over bytes. Bytes are decoded anew on each call and bypass the cache.
  if (pic->factory) return pic->factory();
  if (!pic->bytes) return nullptr;
  return platform::BitmapData::decode(std::string(pic->bytes->begin(), pic->bytes->end()));
}

std::shared_ptr<platform::BitmapData> EmbeddedPictures::make(const std::string& name, int width, int height) {
  if (width < 1 || height < 1) return nullptr;
  auto picture = make(name);
  if (!picture || picture->width() < 1 || picture->height() < 1) return nullptr;
  // At its own size the shared picture itself is returned, not a copy.
  if (picture->width() == width && picture->height() == height) return picture;
  std::shared_ptr<PictureCache> cache = current().lock();
  // Only a size of a shared drawing is kept: a file's picture is new each
  // time, and a size of it would never be asked for again.
  if (!cache || !cache->holds(name, picture.get())) return scaled(*picture, width, height);
  const std::string key = sizedKey(name, width, height);
  const int64_t spoilt = tally().spoilt;
  if (auto kept = cache->find(key, picture)) return kept;
  noteSpoilt(key, spoilt);
  auto sized = scaled(*picture, width, height);
  ++drawsByName()[key];
  cache->put(key, sized, picture);
  return sized;
}

bool EmbeddedPictures::has(const std::string& name) {
  ensureRegistered();
  return platform::Assets::instance().picture(name).has_value();
}

// The size applies to the fallback plate alone; a picture that is found comes back in its own
// size.
std::shared_ptr<platform::BitmapData> EmbeddedPictures::makeOrPlate(const std::string& name, int width, int height) {
  if (auto picture = make(name)) return picture;
  static std::set<std::string> told;
  if (platform::Log::enabled(kLog) && told.insert(name).second)
    platform::Log::debug(kLog, "no drawing for the picture \"" + name + "\"");
  return neutralPlate(width, height);
}

void EmbeddedPictures::release(const std::string& name) {
  if (auto cache = current().lock()) cache->erase(name);
}

EmbeddedPictures::Counts EmbeddedPictures::counts() {
  Counts c;
  c.drawn = tally().drawn;
  c.shared = tally().shared;
  c.evicted = tally().evicted;
  c.spoilt = tally().spoilt;
  if (auto cache = current().lock()) {
    c.bytes = cache->bytes();
    c.kept = cache->size();
  }
  return c;
}

// Sizes count under their own key, so "coin" leaves out the draws of "coin@40x30".
int64_t EmbeddedPictures::drawsOf(const std::string& name) {
  auto it = drawsByName().find(name);
  return it == drawsByName().end() ? 0 : it->second;
}

std::vector<std::string> EmbeddedPictures::drawnTwice() {
  std::vector<std::string> out;
  for (const auto& [name, n] : drawsByName())
    if (n > 1) out.push_back(name);
  return out;
}

// Kept pictures stay in the cache, so one can be served while its draw count reads 0.
void EmbeddedPictures::resetCounts() {
  tally() = {};
  drawsByName().clear();
}

std::vector<std::string> EmbeddedPictures::names() {
  std::vector<std::string> out;
  for (const PictureSpec& spec : pictureTable()) out.push_back(spec.name);
  return out;
}

// A name missing from the table gives false.
bool EmbeddedPictures::isText(const std::string& name) {
  const PictureSpec* spec = findPicture(name);
  return spec && isTextArt(spec->art);
}

}  // namespace card::res
