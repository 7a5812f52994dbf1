/*
 * Draws an emblem picture beneath a level border, looking the picture up by name in its holder
 * instead of keeping a pointer to it. The holder is the emblem itself when it makes its own
 * border, or the parent of a border given to it. setBadge sets the border's frame and leaves the
 * picture to setPicture, which can also run alone.
 */
#include "card/view/legion/LegionEmblem.h"

#include <algorithm>
#include <cmath>

#include "card/res/legion/LegionClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace card::legion {

namespace {
// Leading digits count and the rest is dropped: "12a" gives 12, while "", "abc" or a number too
// big for int gives 0.
int wholeText(const std::string& t) {
  try {
    return t.empty() ? 0 : std::stoi(t);
  } catch (...) {
    return 0;
  }
}
}  // namespace

LegionEmblem::LegionEmblem() {
  setName("LegionEmblem");
  setMouseChildren(false);
  border_ = addChild(LegionClips::badgeBorder());
  holder_ = this;
  pictureName_ = "img_badge";
}

LegionEmblem::LegionEmblem(platform::MovieClip* border) : border_(border) {
  setName("LegionEmblem");
  // With no border there is no holder, and setPicture then only stores the number.
  holder_ = border ? border->parent() : nullptr;
  // The border's name keeps apart the pictures of two emblems that share one parent.
  pictureName_ = "img_badge_" + (border ? border->name() : std::string());
}

int LegionEmblem::clampLevel(int level) { return std::clamp(level, 1, kLevels); }

std::shared_ptr<platform::BitmapData> LegionEmblem::pictureOf(int emblem) {
  if (emblem < 1 || emblem > kEmblems) return nullptr;
  return res::EmbeddedPictures::make("com.velmora.res.legion.badge" + std::to_string(emblem));
}

platform::Bitmap* LegionEmblem::picture() const {
  return holder_ ? dynamic_cast<platform::Bitmap*>(holder_->getChildByName(pictureName_)) : nullptr;
}

void LegionEmblem::setBadge(const std::string& emblem, const std::string& level) {
  setBadge(wholeText(emblem), wholeText(level));
}

void LegionEmblem::setBadge(int emblem, int level) {
  level_ = clampLevel(level);
  if (border_) border_->gotoAndStop(level_);
  setPicture(emblem);
}

void LegionEmblem::setPicture(int emblem) {
  emblem_ = emblem;
  if (!holder_) return;
  // A new emblem replaces the picture of the previous one.
  if (platform::Bitmap* old = picture()) holder_->removeChild(old);
  std::shared_ptr<platform::BitmapData> data = pictureOf(emblem);
  if (!data) return;
  auto bitmap = std::make_unique<platform::Bitmap>(data);
  bitmap->setName(pictureName_);
  const double size = LegionClips::kBorderSize;
  const double scale = border_ ? border_->scaleX() : 1;
  const double w = 64 * scale, h = 64 * scale;
  bitmap->setWidth(w);
  bitmap->setHeight(h);
  // Centring starts from the border's place in the outside parent; an own border counts as
  // standing at 0, 0.
  const double bx = border_ && holder_ != this ? border_->x() : 0, by = border_ && holder_ != this ? border_->y() : 0;
  bitmap->setPosition(bx + std::floor((size * scale - w) / 2), by + std::floor((size * scale - h) / 2));
  // Beneath the border, so that the border frames it.
  const int at = border_ && border_->parent() == holder_ ? holder_->getChildIndex(border_) : 0;
  holder_->addChildAt(std::move(bitmap), std::max(0, at));
}

}  // namespace card::legion
