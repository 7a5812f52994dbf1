/*
 * Shows the player's rank, points and next reward, and turns taps on the strip into requests or
 * into the reward's detail. setIcon does most of the work: it picks a picture and a star count by
 * the reward's type, fits the picture to the ring and redraws the stars. It also keeps the card or
 * rune record in vo_, and tapped opens the popup only while vo_ holds one. The strip owns the
 * icons made in the constructor, while card and rune photos come from shared caches. dispose lets
 * go of both kinds, so it belongs at the end of the strip's use.
 */
#include "card/view/arena/Gve_PlayerPointStatus.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/factory/VoFactory.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/res/arena/ThiefClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/BuildCounts.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Concat.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

using config::LanConfig;

namespace {
// The stars' size on the strip's small picture.
constexpr int kStar = 10;

std::string lan(const std::string& key) { return ArenaController::getInstance()._(key); }

// Sets the text before the font, since the font call is given the same text. A missing field is
// ignored.
void number(platform::TextField* t, const std::string& text) {
  if (!t) return;
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, LanConfig::FONT_NUM);
}
}  // namespace

Gve_PlayerPointStatus::Gve_PlayerPointStatus() {
  setName("Gve_PlayerPointStatus");
  util::BuildCounts::note("Gve_PlayerPointStatus");
  clip_ = addChild(res::ThiefClips::playerPointStatus());
  head_ = clip_->getChildByName("mc_headIcon");
  coins_ = res::EmbeddedPictures::make("MoneyIcon");
  magicCoins_ = res::EmbeddedPictures::make("MagicCoinIcon");
  honour_ = res::EmbeddedPictures::make("bm_honorIcon");
  // The strip's star: the small star reduced to the strip's size.
  star_ = res::EmbeddedPictures::make("img_cardSmallStar", kStar, kStar);
  // From the bottom: the reward picture, the chip mark, the stars; all
  // beneath the picture's ring.
  const int under = clip_->getChildIndex(head_);
  auto picture = std::make_unique<platform::Bitmap>();
  picture->setSmoothing(true);
  picture_ = clip_->addChildAt(std::move(picture), under);
  chip_ = clip_->addChildAt(std::make_unique<platform::Bitmap>(res::EmbeddedPictures::make("bm_chipIcon")), under + 1);
  chip_->setVisible(false);
  starStrip_ = clip_->addChildAt(std::make_unique<platform::Bitmap>(), under + 2);
  util::ExtraTools::setTextField(field("txt_curRankTitle"), lan("curRankTitle"), LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field("txt_curPointTitle"), lan("curPointTitle"), LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field("txt_nextRewardTitle"), lan("nextRewardTitle"), LanConfig::FONT_MB);
  setCacheAsBitmap(true);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) tapped(*m);
      },
      false, 0, this);
  // The count stays hidden until setIcon is given a reward of more than one.
  if (auto* num = field("txt_num")) num->setVisible(false);
}

Gve_PlayerPointStatus::~Gve_PlayerPointStatus() = default;

platform::TextField* Gve_PlayerPointStatus::field(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

bool Gve_PlayerPointStatus::chipShown() const { return chip_ && chip_->visible(); }

void Gve_PlayerPointStatus::setCurrentRank(int64_t rank) { number(field("txt_curRank"), std::to_string(rank)); }

void Gve_PlayerPointStatus::setCurrentPoint(int64_t points) { number(field("txt_curPoint"), std::to_string(points)); }

void Gve_PlayerPointStatus::setNextReward(int64_t points) {
  number(field("txt_nextReward"), points == 0 ? std::string("--") : std::to_string(points));
}

// Centres an object of the given size on the ring. The caller passes the drawn size, so a scaled
// picture needs its scaled width and height. The floor keeps the offset whole: a ring 60 wide and
// an object 45 wide give 7.5, so 7.
void Gve_PlayerPointStatus::centre(platform::DisplayObject* o, double w, double h) {
  if (!o || !head_) return;
  o->setPosition(head_->x() + std::floor((head_->width() - w) / 2), head_->y() + std::floor((head_->height() - h) / 2));
}

// Starts from a clean state, because the strip is reused for one target after another: without the
// reset a coin reward would keep the chip mark of the reward before it, and a tap would still open
// the old card.
void Gve_PlayerPointStatus::setIcon(int type, int64_t value, int64_t count) {
  chip_->setVisible(false);
  vo_.reset();
  std::shared_ptr<platform::BitmapData> picture;
  int stars = 0;
  auto& images = resource::ImageFactory::getInstance();
  auto& tables = factory::VoFactory::getInstance();
  switch (type) {
    case 1:
      picture = coins_;
      break;
    case 2:
      picture = resource::BitmapResource::getShopBigDiamondIcon();
      break;
    case 3:
      picture = magicCoins_;
      break;
    case 4: {
      std::shared_ptr<card::CardVo> card = tables.getCardVo(std::to_string(value));
      stars = card ? card->Color : 1;
      if (card) vo_ = card;
      // A card without a record shows no picture.
      if (card) picture = images.getCardBitmapData(card->CardId, resource::ImageFactory::PHOTO);
      // A card reward is a single card whatever count came in, so the "X" text stays hidden for
      // it.
      count = 1;
      break;
    }
    case 5: {
      std::shared_ptr<const card::RuneVo> rune = factory::VoFactory::getRuneVo(value);
      stars = rune ? rune->Color : 0;
      if (rune) {
        // The table hands out a const record, so vo_ gets a copy of its own to pass to the popup.
        vo_ = std::make_shared<card::RuneVo>(*rune);
        picture = images.getRuneBitmapData(rune->RuneId, resource::ImageFactory::PHOTO);
      }
      break;
    }
    case 6:
      picture = honour_;
      break;
    case 7: {
      std::shared_ptr<card::CardVo> card = tables.getCardVo(std::to_string(value));
      if (card) {
        stars = card->Color;
        // The mark travels with the record in vo_, so the popup can tell a chip reward from a type
        // 4 reward of the same card.
        card->IsChip = 1;
        vo_ = card;
        picture = images.getCardBitmapData(card->CardId, resource::ImageFactory::PHOTO);
      }
      break;
    }
    default:
      // An unknown type falls back to the picture of card id 0, with no stars and nothing to open.
      picture = images.getCardBitmapData(0, resource::ImageFactory::PHOTO);
      break;
  }
  if (platform::TextField* num = field("txt_num")) {
    // A count of 1 or less shows no number; a count of 3 reads "X3".
    num->setVisible(count > 1);
    if (count > 1) number(num, platform::concat("X", std::to_string(count)));
  }
  // The picture fills the ring, centred on it.
  picture_->setBitmapData(picture);
  if (picture && picture->width() > 0 && head_) {
    // The longer side becomes kStripIcon and the other follows in proportion: a 100 by 50 picture
    // ends half as high as it is wide. The check above keeps an empty picture from reaching this
    // division.
    const double scale = res::ThiefClips::kStripIcon / std::max(picture->width(), picture->height());
    picture_->setScale(scale);
    centre(picture_, picture->width() * scale, picture->height() * scale);
  }
  if (type == 7) {
    // The mark depends on the type alone, so it is shown even when the card has no record.
    chip_->setVisible(true);
    centre(chip_, chip_->width(), chip_->height());
  }
  drawStars(stars);
}

// Redraws the whole strip on a new transparent bitmap, so stars of the previous reward cannot
// remain; a count of 0 leaves it blank. Negative counts are taken as 0.
void Gve_PlayerPointStatus::drawStars(int count) {
  stars_ = std::max(0, count);
  const int side = static_cast<int>(res::ThiefClips::kStripIcon);
  auto strip = platform::BitmapData::create(side, side, true, 0);
  if (star_)
    for (int i = 0; i < stars_; ++i) {
      // From the top left corner to the right; what passes the edge is cut.
      const platform::Matrix at = platform::Matrix::translation(7 + i * star_->width(), 8);
      // With a star 10 wide, three stars land at x 7, 17 and 27, all at y 8.
      strip->draw(*star_, &at);
    }
  // The strip is the strip's own picture: the old one goes with it.
  starStrip_->setBitmapData(strip);
  centre(starStrip_, side, side);
}

void Gve_PlayerPointStatus::tapped(platform::MouseEvent& e) {
  // Climbs from the object hit towards the strip, so a tap on something nested inside the FRIENDS
  // button still counts as the button. A match returns at once and never reaches the picture test
  // below.
  for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_friendContribution") return ThiefInfo::getInstance().requestGveFriendContribution();
    if (name == "txt_nextRewardTitle" || name == "txt_nextReward") return ThiefInfo::getInstance().getGvePointStatus();
  }
  // The picture is tested by position rather than by name, and only a card or rune reward has
  // something to open.
  if (!head_ || !vo_.has_value() || !head_->hitTestPoint(e.stageX, e.stageY)) return;
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(vo_, true, false, false);
  if (platform::DisplayObjectContainer* main = ArenaController::getInstance().screenClip())
    card::ItemSkillView::addTo(*main);
  // The list holds still until the detail closes (the list screen hears it).
  if (ArenaUI* ui = ArenaController::getInstance().arenaUI()) ui->pauseVerticalAchSlide();
}

void Gve_PlayerPointStatus::dispose() {
  // The reward picture belongs to the picture caches: only let go of it.
  if (picture_) picture_->setBitmapData(nullptr);
  if (starStrip_) starStrip_->setBitmapData(nullptr);
  if (chip_) chip_->setBitmapData(nullptr);
  // After this, setIcon has no coin, magic coin or honour icon to show and drawStars has no star
  // to draw.
  coins_.reset();
  magicCoins_.reset();
  honour_.reset();
  star_.reset();
  removeListenersOf(this);
}

}  // namespace card::arena
