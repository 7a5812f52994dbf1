/*
 * Fills one reward row from a variant of award types. setData sets the title and, where the award
 * has a range, its text, then passes the award to showAward, which shows a picture, a frame of the
 * icon clip or, for chips with chipWidgets_ set, a card widget. The widget is borrowed from
 * ItemManager: head_ owns it while it shows and widget_ only points to it, so releaseWidget has to
 * give it back before a new award and at destruction.
 */
#include "card/view/worldBoss/WorldBossRewardItem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/FontUtil.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::worldBoss {

using config::LanConfig;
using res::WorldBossClips;

namespace {
int64_t idOf(const std::string& value) { return platform::toInt(platform::Json(value)); }
}  // namespace

WorldBossRewardItem::WorldBossRewardItem(bool chipWidgets) : chipWidgets_(chipWidgets) {
  setName("WorldBossRewardItem");
  clip_ = addChild(WorldBossClips::rewardItem());
  head_ = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_headIcon"));
  picture_ = head_->addChild(std::make_unique<platform::Bitmap>());
  picture_->setSmoothing(true);
  setMouseChildren(false);
}

WorldBossRewardItem::~WorldBossRewardItem() { releaseWidget(); }

// A direct child wins over one of the same name in valueMc, so callers need not know in which of
// the two a part lies.
platform::DisplayObject* WorldBossRewardItem::part(const char* name) const {
  if (platform::DisplayObject* o = clip_->getChildByName(name)) return o;
  auto* value = dynamic_cast<platform::DisplayObjectContainer*>(clip_->getChildByName("valueMc"));
  return value ? value->getChildByName(name) : nullptr;
}

platform::TextField* WorldBossRewardItem::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(part(name));
}

platform::MovieClip* WorldBossRewardItem::clip(const char* name) const {
  return dynamic_cast<platform::MovieClip*>(part(name));
}

void WorldBossRewardItem::setText(const char* name, const std::string& text) {
  platform::TextField* f = field(name);
  if (!f) return;
  f->setText(text);
  util::FontUtil::setEmbeddedFons(f, text, LanConfig::FONT_MB);
}

// Ranks 4 to 4 give "4", ranks 4 to 10 give "4-10".
std::string WorldBossRewardItem::rankText(const RankAwardsVo& a) {
  if (a.startRank == a.endRank) return std::to_string(a.startRank);
  return std::to_string(a.startRank) + "-" + std::to_string(a.endRank);
}

// With an end, 1000 and 2000 give "1000-2000"; an open-ended award gets the moreValue text after
// its start instead.
std::string WorldBossRewardItem::honourText(const HonorAwardVo& a) {
  if (a.openEnded()) return a.honor + LanConfig::get("moreValue");
  return a.honor + "-" + platform::toText(a.endHonor);
}

void WorldBossRewardItem::setData(const RewardRowData& row) {
  platform::MovieClip* title = clip("titleMc");
  platform::MovieClip* kind = clip("mc_type");
  if (const auto* rank = std::get_if<RankAwardsVo>(&row.award)) {
    title->gotoAndStop(TITLE_RANK);
    kind->gotoAndStop(rank->awardType);
    setText("txt_value", rankText(*rank));
    showAward(rank->awardType, rank->awardValue, rank->awardAmount, true);
  } else if (const auto* honour = std::get_if<HonorAwardVo>(&row.award)) {
    title->gotoAndStop(TITLE_HONOUR);
    kind->gotoAndStop(honour->awardType);
    setText("txt_value", honourText(*honour));
    // No amount is passed for honour awards, so chips must not take the card branch, which would
    // print "0 X"; their value is shown as plain text.
    showAward(honour->awardType, honour->awardValue, 0, false);
  } else if (const auto* win = std::get_if<WinAwardVo>(&row.award)) {
    title->gotoAndStop(TITLE_WIN);
    showAward(win->awardType, win->awardValue, win->awardAmount, true);
  } else if (const auto* list = std::get_if<RewardRowData::WinList>(&row.award)) {
    title->gotoAndStop(TITLE_WIN);
    // The old layout's one win award: a list with nothing in it shows none.
    if (!list->awards.empty())
      showAward(list->awards.front().awardType, list->awards.front().awardValue, list->awards.front().awardAmount,
                true);
    else
      part("mc_headType")->setVisible(false);
  }
}

// The old widget and picture go first, so neither stays from an earlier award when the row is
// filled again. amount is printed in the chip branch alone; the others show a name or the value.
void WorldBossRewardItem::showAward(int32_t type, const std::string& value, int32_t amount, bool chipAsCard) {
  platform::MovieClip* icon = clip("mc_headType");
  platform::MovieClip* kind = clip("mc_type");
  releaseWidget();
  picture_->setBitmapData(nullptr);
  auto place = [this](const std::shared_ptr<platform::BitmapData>& data) {
    picture_->setBitmapData(data);
    if (!data || data->width() <= 0) return;
    // The longer side fills the frame and the shorter one is centred: a picture of 200 by 100
    // becomes as wide as the frame, half as high, and starts a quarter of the frame down.
    const double scale = WorldBossClips::kIconFrame / std::max(data->width(), data->height());
    picture_->setScale(scale);
    picture_->setPosition((WorldBossClips::kIconFrame - data->width() * scale) / 2,
                          (WorldBossClips::kIconFrame - data->height() * scale) / 2);
  };
  if (type == AWARD_CARD) {
    auto card = factory::VoFactory::getInstance().getCardVo(value);
    head_->setVisible(true);
    icon->setVisible(false);
    if (card) place(resource::ImageFactory::getInstance().getCardBitmapData(card->CardId, resource::ImageFactory::PHOTO));
    // A card the game data lacks: its kind, never its id.
    setText("txt_coin", card ? card->CardName : LanConfig::get("Award_4"));
    return;
  }
  if (type == AWARD_RUNE) {
    auto rune = factory::VoFactory::getRuneVo(idOf(value));
    head_->setVisible(true);
    icon->setVisible(false);
    if (rune)
      place(resource::ImageFactory::getInstance().getRuneBitmapData(rune->RuneId, resource::ImageFactory::PHOTO_NO));
    setText("txt_coin", rune ? rune->RuneName : LanConfig::get("Award_5"));
    return;
  }
  if (type == AWARD_CHIP && chipAsCard) {
    head_->setVisible(false);
    icon->setVisible(true);
    icon->gotoAndStop(AWARD_CARD);
    kind->gotoAndStop(6);
    auto card = factory::VoFactory::getInstance().getCardVo(value);
    setText("txt_coin", std::to_string(amount) + " X " + (card ? card->CardName : LanConfig::get("Award_7")));
    // This comes last because it swaps the icon just set for the card widget, and leaves the icon
    // in place if it can't get one.
    if (chipWidgets_) showChipWidget(value);
    return;
  }
  head_->setVisible(false);
  // An unknown kind has no icon.
  icon->setVisible(type >= AWARD_COINS && type <= AWARD_CHIP);
  if (icon->visible()) icon->gotoAndStop(type);
  // An unknown kind leaves this frame as it was; its value is still printed.
  if (type >= AWARD_COINS && type <= AWARD_CHIP) kind->gotoAndStop(type);
  setText("txt_coin", value);
}

void WorldBossRewardItem::showChipWidget(const std::string& cardId) {
  // A card the game data lacks keeps the row as it is.
  auto card = factory::VoFactory::getInstance().getCardVo(cardId);
  if (!card) return;
  card->IsChip = 1;
  std::unique_ptr<card::ItemBase> widget = card::ItemManager::getInstance().getItem(card, card::ItemManager::PHOTO);
  if (!widget) return;
  // Without its stars and chip mark, and without its wait badge.
  widget->dispose();
  if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) photo->hideTime();
  widget->setScale(WorldBossClips::kIconFrame / 110.0);
  widget_ = head_->addChild(std::move(widget));
  clip("mc_headType")->setVisible(false);
  head_->setVisible(true);
}

// Does nothing when no widget is held, so callers need not check first.
void WorldBossRewardItem::releaseWidget() {
  if (!widget_) return;
  card::ItemBase* w = widget_;
  widget_ = nullptr;
  std::unique_ptr<platform::DisplayObject> owned = head_->removeChild(w);
  // removeChild returns a DisplayObject pointer, but collectItem takes an ItemBase one, so the
  // ownership is let go here and taken up again below through w. Without release, owned would
  // delete the widget that the pool receives.
  owned.release();
  // Its stars and chip mark go; the widget goes back to the pool.
  w->dispose();
  // Undoes the scale from showChipWidget, so the widget goes back to the pool at 1.
  w->setScale(1);
  // w must not be used after this call, which takes the ownership; the kind matches the one given
  // to getItem.
  card::ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), card::ItemManager::PHOTO);
}

}  // namespace card::worldBoss
