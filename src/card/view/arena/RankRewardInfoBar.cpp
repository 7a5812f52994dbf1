/*
 * Turns one reward record in JSON into a row: ranks, count and name, picture with stars, and a
 * badge for the kind. update writes the texts and hands over to setIcon, which clears what the
 * last record left, picks the picture by type and keeps in item_ what a tap shows. Types 1 to 3
 * use pictures the row holds, 4 and 7 look up a card, 5 a rune. A clip without mc_headIcon gets
 * texts only.
 */
#include "card/view/arena/RankRewardInfoBar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/res/arena/ArenaClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {
// The frame's side is taken as 80 and not read from the clip; picture, chip mark and stars are all
// placed by it.
constexpr double kFrameSize = 80;
constexpr double kStarSize = 18;
}  // namespace

RankRewardInfoBar::RankRewardInfoBar(int layout) : layout_(layout) {
  setName("RankRewardInfoBar");
  clip_ = addChild(res::ArenaClips::rankRewardBar(layout));
  frame_ = clip_->getChildByName("mc_headIcon");
  coins_ = res::EmbeddedPictures::make("MoneyIcon");
  tickets_ = res::EmbeddedPictures::make("MagicCoinIcon");
  // diamonds_ stays null when there is no icon to copy; a type 2 reward then has its badge but no
  // picture.
  if (auto big = resource::BitmapResource::getShopBigDiamondIcon()) diamonds_ = big->clone();
  smallStar_ = res::EmbeddedPictures::make("img_cardSmallStar");
  if (frame_) {
    // The picture, its chip mark and the stars lie under the frame.
    const int under = clip_->getChildIndex(frame_);
    picture_ = clip_->addChildAt(std::make_unique<platform::Bitmap>(), under);
    picture_->setSmoothing(true);
    auto strip = std::make_unique<platform::Sprite>();
    // The strip starts at the frame's corner, so drawStars can count from 0, 0.
    strip->setPosition(frame_->x(), frame_->y());
    starStrip_ = clip_->addChildAt(std::move(strip), under + 1);
    // Goes in at the strip's index and pushes the strip up by one. With the frame first at 3, the
    // order ends as picture 3, chip 4, stars 5, frame 6.
    chip_ =
        clip_->addChildAt(std::make_unique<platform::Bitmap>(res::EmbeddedPictures::make("bm_chipIcon")), under + 1);
    chip_->setVisible(false);
  }
  setMouseChildren(false);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) tapped(*m);
      },
      false, 0, this);
  // A null record is no object, so the new row shows "--" in both texts and has no badge yet.
  update(nullptr);
}

RankRewardInfoBar::~RankRewardInfoBar() = default;

platform::TextField* RankRewardInfoBar::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

// Three forms: 4 to 10 gives "4 ~ 10", 3 to 3 gives "3", and 11 with an end of null or 0 gives "11
// ~ --", a range left open.
std::string RankRewardInfoBar::rankText(const Json& vo) {
  const Json& range = member(vo, "range");
  const std::string start = platform::toText(member(range, "start"));
  const Json& end = member(range, "end");
  if (end.is_null() || platform::toNumber(end) == 0) return start + " ~ --";
  const std::string last = platform::toText(end);
  if (platform::toNumber(member(range, "start")) == platform::toNumber(end)) return start;
  return start + " ~ " + last;
}

void RankRewardInfoBar::update(const Json& vo) {
  vo_ = vo;
  if (!vo.is_object()) {
    setRank("--");
    setReward("--");
    return;
  }
  setRank(rankText(vo));
  const int type = platform::toInt32(member(vo, "type"));
  int32_t count = platform::toInt32(member(vo, "value"));
  // A value of 0 counts as one piece, so the row reads "X1" and not "X0".
  if (count == 0) count = 1;
  std::string name;
  if (type == 4 || type == 7) {
    if (auto card = factory::VoFactory::getInstance().getCardVo(platform::toText(member(vo, "id"))))
      name = card->CardName;
  } else if (type == 5) {
    if (auto rune = factory::VoFactory::getRuneVo(platform::toInt(member(vo, "id")))) name = rune->RuneName;
  }
  // The name is filled only for types 4, 5 and 7, and only if the lookup finds something;
  // otherwise the count stands alone after the X.
  setReward(platform::concat("X", std::to_string(count), " ", name));
  setIcon(vo);
}

void RankRewardInfoBar::setRank(const std::string& text) { util::ExtraTools::setTextField(field("txt_rank"), text); }

void RankRewardInfoBar::setReward(const std::string& text) {
  // Numbers alone read in the digit font; a text with words in the main one.
  const bool words = text.find(' ') != std::string::npos;
  util::ExtraTools::setTextField(field("txt_reward"), text, words ? LanConfig::FONT_MB : LanConfig::FONT_NUM);
}

void RankRewardInfoBar::setIcon(const Json& vo) {
  // Picture, chip mark and star strip are made only when there is a frame, so this test guards
  // their use below.
  if (!vo.is_object() || !frame_) return;
  chip_->setVisible(false);
  // Each call adds a new badge, so the last one has to go first. item_ is emptied too, or a coin
  // reward would still open the card shown before it.
  if (badge_) {
    clip_->removeChild(badge_);
    badge_ = nullptr;
  }
  item_.reset();
  const int type = platform::toInt32(member(vo, "type"));
  std::shared_ptr<platform::BitmapData> picture;
  int stars = 0;
  switch (type) {
    case 1:
    case 2:
    case 3:
      picture = kindPicture(type);
      break;
    case 4:
    case 7: {
      auto card = factory::VoFactory::getInstance().getCardVo(platform::toText(member(vo, "id")));
      if (!card) break;
      picture = resource::ImageFactory::getInstance().getCardBitmapData(card->CardId, resource::ImageFactory::PHOTO);
      stars = card->Color;
      if (type == 7) {
        // The chip flag is set on a copy, so the card the factory handed out stays unmarked.
        auto chip = std::make_shared<card::CardVo>(*card);
        chip->IsChip = 1;
        item_ = chip;
      } else {
        item_ = card;
      }
      break;
    }
    case 5: {
      auto rune = factory::VoFactory::getRuneVo(platform::toInt(member(vo, "id")));
      if (!rune) break;
      picture = resource::ImageFactory::getInstance().getRuneBitmapData(rune->RuneId, resource::ImageFactory::PHOTO);
      stars = rune->Color;
      item_ = std::make_shared<card::RuneVo>(*rune);
      break;
    }
    default:
      break;
  }
  // Covers both a failed lookup and a found card or rune without a picture. Only in the second
  // case is item_ set, so only then does a tap open the detail.
  if (!picture && (type == 4 || type == 5 || type == 7)) picture = missingPicture();
  // A type outside 1 to 7 falls back to badge 0. Type 6 keeps its own badge, though the switch
  // gives it no picture.
  badgeType_ = type >= 1 && type <= 7 ? type : 0;
  badge_ = clip_->addChild(kindBadge(badgeType_));
  picture_->setBitmapData(picture);
  if (picture && picture->width() > 0) {
    // A 160 by 120 picture gets scale 0.5, becomes 80 by 60 and lies 10 below the frame's top.
    const double scale = kFrameSize / std::max(picture->width(), picture->height());
    picture_->setScale(scale);
    picture_->setPosition(frame_->x() + (kFrameSize - picture->width() * scale) / 2,
                          frame_->y() + (kFrameSize - picture->height() * scale) / 2);
  }
  drawStars(stars);
  if (type == 7) {
    chip_->setVisible(true);
    chip_->setPosition(frame_->x() + (kFrameSize - chip_->width()) / 2,
                       frame_->y() + (kFrameSize - chip_->height()) / 2);
  }
  // The badge ends the reward's line; the text stops where it begins.
  if (platform::TextField* reward = field("txt_reward")) {
    const double right = res::ArenaClips::kRowWidth - 16;
    // The badge is placed before the text is cut, because the width is measured from it: text at
    // 300 and badge at 500 leave 500 - 300 - 4 = 196. The floor of 0 keeps the width from turning
    // negative.
    badge_->setPosition(right - res::ArenaClips::kBadgeSize,
                        reward->y() + (reward->height() - res::ArenaClips::kBadgeSize) / 2);
    reward->setWidth(std::max(0.0, badge_->x() - reward->x() - 4));
  }
}

std::shared_ptr<platform::BitmapData> RankRewardInfoBar::kindPicture(int type) const {
  return type == 1 ? coins_ : type == 2 ? diamonds_ : type == 3 ? tickets_ : nullptr;
}

std::unique_ptr<platform::Sprite> RankRewardInfoBar::kindBadge(int type) const {
  return res::ArenaClips::rewardBadge(type);
}

// A negative count is taken as 0, and the old stars go first so that repeated calls don't pile
// them up. The count is stored even when there is no star picture to draw.
void RankRewardInfoBar::drawStars(int count) {
  stars_ = std::max(0, count);
  while (starStrip_->numChildren() > 0) starStrip_->removeChildAt(0);
  if (!smallStar_) return;
  // From the frame's bottom right towards the left.
  for (int i = 0; i < stars_; ++i) {
    auto* star = starStrip_->addNew<platform::Bitmap>(smallStar_);
    // Three stars land at x 62, 44 and 26, all at y 62.
    star->setPosition(kFrameSize - kStarSize * (i + 1), kFrameSize - kStarSize);
  }
}

bool RankRewardInfoBar::chipShown() const { return chip_ && chip_->visible(); }

void RankRewardInfoBar::tapped(platform::MouseEvent& e) {
  // Coins, diamonds and tickets leave item_ empty, so a tap on them does nothing.
  if (!frame_ || !item_.has_value()) return;
  // With mouse children off, the click belongs to the row as a whole, so the frame is tested by
  // the stage point.
  if (!frame_->hitTestPoint(e.stageX, e.stageY)) return;
  auto& popup = card::ItemSkillView::getInstance();
  // The popup is filled before it is put on the main clip, so it never comes up with the item of
  // an earlier tap.
  popup.setItemVo(item_, true, false, false);
  if (platform::DisplayObjectContainer* main = dialog::DialogController::mainClip()) card::ItemSkillView::addTo(*main);
}

void RankRewardInfoBar::dispose() {
  // The picture belongs to the picture caches: only let go of it.
  if (picture_) picture_->setBitmapData(nullptr);
  if (starStrip_)
    while (starStrip_->numChildren() > 0) starStrip_->removeChildAt(0);
  if (badge_) {
    clip_->removeChild(badge_);
    badge_ = nullptr;
  }
  // These are loaded only in the constructor. After this a row filled again would have no coin,
  // diamond or ticket picture and no stars, and with its listener gone it takes no taps, so
  // dispose() belongs at the end of a row's use.
  coins_.reset();
  tickets_.reset();
  diamonds_.reset();
  smallStar_.reset();
  item_.reset();
  removeListenersOf(this);
}

}  // namespace card::arena
