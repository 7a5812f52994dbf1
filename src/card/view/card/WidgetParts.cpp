/*
 * Supplies the small drawing steps the widgets share, mostly as free functions that keep no state.
 * StarRow is the exception: it remembers which stars it has lent to a parent, so fill and giveBack
 * must be called with the same parent. The stars travel from the ItemManager pool to the parent,
 * which owns them while shown, and back.
 */
#include "card/view/card/WidgetParts.h"

#include <optional>

#include "card/config/BitmapDefault.h"
#include "card/config/LanConfig.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::card::parts {

using resource::BitmapResource;

// The level is used directly as the index. With {5, 8, 12}, level 1 gives 8, level 7 gives 12 and
// level -1 gives 5.
int32_t levelFigure(const std::vector<int32_t>& list, int level) {
  if (list.empty()) return 0;
  if (level < 0) return list.front();
  if (static_cast<size_t>(level) >= list.size()) return list.back();
  return list[static_cast<size_t>(level)];
}

platform::Bitmap* addBitmap(platform::DisplayObjectContainer& parent, const std::string& name) {
  auto b = std::make_unique<platform::Bitmap>(nullptr, platform::Bitmap::PixelSnapping::Auto, config::BitmapDefault::smoothing);
  b->setName(name);
  return parent.addChild(std::move(b));
}

void showTwoDigits(platform::Bitmap& tens, platform::Bitmap& units, int value, const DigitGetter& digits,
                   double leftX, double rightX, double y) {
  tens.setY(y);
  units.setY(y);
  if (value < 0) {
    tens.setBitmapData(nullptr);
    units.setBitmapData(nullptr);
    return;
  }
  // 42 shows 4 and 2, while 107 becomes 7 and shows as a single digit in the middle, without a
  // leading zero.
  value %= 100;
  if (value >= 10) {
    tens.setBitmapData(digits(value / 10));
    tens.setX(leftX);
    units.setBitmapData(digits(value % 10));
    units.setX(rightX);
  } else {
    // The bitmap is reused, so a tens digit left from an earlier value must be cleared.
    tens.setBitmapData(nullptr);
    units.setBitmapData(digits(value));
    units.setX((leftX + rightX) / 2);
  }
}

void showDigit(platform::Bitmap& digit, int value, const DigitGetter& digits) {
  // The range is checked before the getter is called, so it is never asked for a digit outside 0
  // to 9.
  digit.setBitmapData(value >= 0 && value <= 9 ? digits(value) : nullptr);
}

void setFitted(platform::TextField* field, const std::string& text, std::optional<uint32_t> color) {
  if (!field) return;
  if (color) {
    platform::TextFormat f = field->defaultTextFormat();
    f.color = *color;
    field->setDefaultTextFormat(f);
  }
  util::ExtraTools::setTextField(field, text, config::LanConfig::FONT_MB);
}

void setNumber(platform::TextField* field, int64_t value) {
  if (!field) return;
  const std::string text = std::to_string(value);
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, config::LanConfig::FONT_NUM, true);
}

// Evolution decides before size does. nameColor may be null when the caller wants just the frame,
// and any size other than 0 or 1 gets the large one.
Picture cardFrame(const CardVo& card, int size, uint32_t* nameColor) {
  // Evolution takes a card of level 10, so an evolved card below it does
  // not occur in the game's data; it is drawn as evolved all the same.
  if (card.Evolution != 0) {
    if (nameColor) *nameColor = kNameEvolved;
    return BitmapResource::getEvoFrame(size, card.Race);
  }
  if (nameColor) *nameColor = kNameWhite;
  switch (size) {
    case 0:
      return BitmapResource::getSmallCardFrame(card.Race);
    case 1:
      return BitmapResource::getMiddleCardFrame(card.Race);
    default:
      return BitmapResource::getMaxCardFrame(card.Race);
  }
}

void StarRow::fill(platform::DisplayObjectContainer& parent, int count,
                   const std::function<void(platform::Bitmap&, int)>& place) {
  // Returning the old stars first lets fill be called repeatedly without stars piling up.
  giveBack(parent);
  ItemManager& pool = ItemManager::getInstance();
  // At most five stars are shown, so a count of 7 gives 5; zero or less gives none.
  for (int i = 0; i < count && i < 5; ++i) {
    std::unique_ptr<platform::Bitmap> star = kind_ == StarKind::Full     ? pool.getCardStar()
                                             : kind_ == StarKind::Scaled ? pool.getCardStarScale()
                                                                         : pool.getCardStarSmall();
    platform::Bitmap* raw = parent.addChild(std::move(star));
    // The star already has its parent when place runs, so place need only set position and scale.
    place(*raw, i);
    stars_.push_back(raw);
  }
}

void StarRow::giveBack(platform::DisplayObjectContainer& parent) {
  ItemManager& pool = ItemManager::getInstance();
  for (platform::Bitmap* raw : stars_) {
    std::unique_ptr<platform::DisplayObject> owned = parent.removeChild(raw);
    // A star the parent no longer hands over cannot be pooled and is passed by.
    if (!owned) continue;
    // The cast holds because stars_ contains nothing but the bitmaps fill added.
    std::unique_ptr<platform::Bitmap> star(static_cast<platform::Bitmap*>(owned.release()));
    // A widget may have scaled the star, and the next borrower expects full scale. Position is not
    // reset, since each place callback sets it.
    star->setScale(1);
    switch (kind_) {
      case StarKind::Full:
        pool.collectStar(std::move(star));
        break;
      case StarKind::Scaled:
        pool.collectScaleStar(std::move(star));
        break;
      case StarKind::Small:
        pool.collectSmallStar(std::move(star));
        break;
    }
  }
  // The pointers now belong to the pool; clearing them makes a second giveBack harmless.
  stars_.clear();
}

}  // namespace card::card::parts
