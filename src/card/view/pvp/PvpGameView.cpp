/*
 * Shows the race screen and passes the player's choices to the container by method name.
 * setPlayers fills the opponent list and setBattleInfo the standing, the reward and the countdown;
 * update must then be called regularly, as it drives both the list and the countdown. The
 * selection is held twice: selected_ is the opponent's id, which outlives the row, and
 * selectedRow_ is a plain pointer to a row that the list owns. After dispose the public actions do
 * nothing.
 */
#include "card/view/pvp/PvpGameView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/model/pvp/PvpModel.h"
#include "card/res/pvp/PvpClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/card/RunePhoto.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::pvp {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using platform::member;
using Parts = PvpViewParts;

namespace {}  // namespace

PvpRaceItem::PvpRaceItem() {
  setName("PvpRaceItem");
  addChild(PvpClips::raceViewItem());
  // Taps land on the row as a whole and not on its parts.
  setMouseChildren(false);
}

void PvpRaceItem::setData(const Json& row, int selected) {
  auto* clip = Parts::find<platform::Sprite>(this, "pvp_mc_raceViewItem");
  auto portrait = Parts::portrait(row);
  portrait->setPosition(12, 4);
  // The portrait is the row's third layer from the bottom.
  clip->addChildAt(std::move(portrait), std::min(2, clip->numChildren()));
  Parts::frame(clip, "mc_fieldIcon", platform::toInt32(member(row, "WarZone")));
  Parts::fit(clip, "txt_score", Parts::textOf(member(row, "Score")), true);
  Parts::fit(clip, "txt_name", Parts::textOf(member(row, "NickName")));
  Parts::fit(clip, "txt_winRate", Parts::textOf(member(row, "WinRate")) + "%", true);
  // The flag picks which mark stays: 1 keeps mc_win, 2 keeps mc_lost and 0 hides both. Any other
  // value leaves the clip's marks as they were.
  switch (platform::toInt32(member(row, "Flag"))) {
    case 0:
      Parts::show(clip, "mc_win", false);
      Parts::show(clip, "mc_lost", false);
      break;
    case 1:
      Parts::show(clip, "mc_lost", false);
      break;
    case 2:
      Parts::show(clip, "mc_win", false);
      break;
    default:
      break;
  }
  opponent = platform::toInt32(member(row, "Opponent"));
  // 0 means no selection, so a row whose opponent is 0 must not match a selected value of 0.
  setSelected(opponent != 0 && opponent == selected);
}

void PvpRaceItem::setSelected(bool on) {
  Parts::show(this, "mc_blue", on);
  Parts::show(this, "mc_gray", !on);
}

PvpGameView::PvpGameView() {
  setName("PvpGameView");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::raceView());
  list_ = Parts::addList(*this, "mc_opponentList", 790, 450, 20, 142);
  addChild(PvpClips::returnButton());
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        // The tap may land on something inside a row, so the search climbs through the parents
        // until it meets the row; a tap outside all rows selects nothing.
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent())
          if (auto* row = dynamic_cast<PvpRaceItem*>(o)) return select(row);
      },
      false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* o) {
    // The reward widget is matched by pointer, before the button names are tried.
    if (rewardItem_ && o == rewardItem_) {
      Parts::showDetailPausing(*list_, rewardItem_->getData(), this);
      return true;
    }
    if (name == "btn_fight") return fight(), true;
    if (name == "btn_plus") return buyBattles(), true;
    if (name == "btn_rank") return callMethod("rankView", zone_), true;
    if (name == "btn_revenge") return callMethod("initRevengeView"), true;
    if (name == "btn_returnBtn") {
      callMethod("addGroupView");
      // The close comes last, since the container may take this view down in it.
      callMethod("closeGameView");
      return true;
    }
    return false;
  });
}

PvpGameView::~PvpGameView() = default;

void PvpGameView::setPlayers(const std::vector<Json>& opponents) {
  if (disposed_) return;
  // The selection is cleared before the list drops its rows, so that selectedRow_ cannot point to
  // a row that is gone.
  selected_ = 0;
  selectedRow_ = nullptr;
  list_->dispose();
  std::vector<util::SlideDatum> rows(opponents.begin(), opponents.end());
  const int count = static_cast<int>(rows.size());
  list_->setItems(
      std::move(rows),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<PvpRaceItem>();
        // Rows are built on demand, so the id current at that moment is passed in: a row rebuilt
        // for the selected opponent comes up marked.
        row->setData(std::any_cast<Json>(d), selected_);
        return row;
      },
      [this](std::unique_ptr<platform::DisplayObject> row) {
        // The list is giving this row up. Only the pointer is forgotten; selected_ stays, so
        // fight() still works with the chosen row out of the list.
        if (row.get() == selectedRow_) selectedRow_ = nullptr;
      },
      count, 3);
}

void PvpGameView::select(PvpRaceItem* row) {
  if (disposed_ || !row) return;
  // The old mark goes before the new one is set, so tapping the selected row again leaves it
  // marked.
  if (selectedRow_) selectedRow_->setSelected(false);
  row->setSelected(true);
  selectedRow_ = row;
  selected_ = row->opponent;
}

void PvpGameView::fight() {
  // Without a chosen opponent no request is sent.
  if (disposed_ || selected_ == 0) return;
  callMethod("toFight", selected_);
}

void PvpGameView::writeFightCount() {
  Parts::fit(ui_, "txt_loses", LanConfig::replace(_("pvpCanFaileNum$0"), fightCount_));
}

void PvpGameView::setBattleInfo(const Json& info, int recoverCd) {
  if (disposed_) return;
  fightCount_ = platform::toInt32(member(info, "FightCount"));
  zone_ = platform::toInt32(member(info, "WarZone"));
  Parts::frame(ui_, "mc_fieldIcon", zone_);
  Parts::fit(ui_, "txt_fieldName", PvpModel::getInstance().zoneName(zone_));
  auto* bar = Parts::find(ui_, "mc_timebar");
  // The countdown shows only while a fight can still be recovered. With 3 fights and 90 seconds
  // the bar appears and its second starts now; with 5 fights, or with no seconds left, it is
  // hidden.
  if (recoverCd <= 0 || fightCount_ >= FIGHT_CAP) {
    if (bar) bar->setVisible(false);
  } else {
    if (bar) bar->setVisible(true);
    tick_ = Parts::now();
    Parts::showTime(Parts::textField(ui_, "txt_time"), recoverCd);
  }
  recover_ = recoverCd;
  const int next = platform::toInt32(member(info, "NextWarZone"));
  auto* arrow = Parts::find<platform::MovieClip>(ui_, "mc_rankArrow");
  if (arrow) {
    arrow->setVisible(zone_ != next);
    // Frame 2 is for moving up and frame 1 for the rest. In zone 3 a next zone of 4 gives frame 2
    // and a next zone of 2 gives frame 1; with equal zones the arrow is hidden, so its frame does
    // not matter.
    arrow->gotoAndStop(zone_ < next ? 2 : 1);
  }
  writeFightCount();
  Parts::fit(ui_, "txt_rankLabel", _("currentRankLabel"));
  Parts::fit(ui_, "txt_wins", LanConfig::replace(_("pvpWinTimes"), platform::toInt32(member(info, "Win"))));
  Parts::fit(ui_, "txt_rank", Parts::textOf(member(info, "Rank")), true);
  Parts::fit(ui_, "txt_score", LanConfig::replace(_("pvpScore$0"), platform::toInt32(member(info, "Score"))));
  fightPrice_ = platform::toInt32(member(info, "BuyBattlesCash"));
  // The label names the zone above the current one, so it stays empty from BATTLEFIELD6 upwards.
  Parts::fit(ui_, "txt_rewardScore",
             zone_ < PvpModel::BATTLEFIELD6
                 ? LanConfig::replace(_("$0pvpBattleFiledReward"), PvpModel::getInstance().zoneName(zone_ + 1))
                 : std::string());
  // The old reward must go before showReward runs, because that overwrites rewardItem_ and
  // rewardIcon_ and the earlier widget would stay on the area with nothing pointing to it.
  clearReward();
  const Json& rewards = member(info, "NextZoneReward");
  // Only the first entry is shown, even if the next zone gives several.
  if (rewards.is_array() && !rewards.empty()) showReward(rewards.front());
}

// Also does its work when no reward is shown: each pointer is tested and then nulled, so calling
// it twice in a row is harmless.
void PvpGameView::clearReward() {
  if (auto* t = Parts::textField(ui_, "txt_rewardNum")) t->setText("");
  if (rewardItem_) {
    auto owned = rewardItem_->parent()->removeChild(rewardItem_);
    // removeChild hands back ownership as a display object, while the pool takes an ItemBase. The
    // pointer is therefore released here and wrapped again in its own type below; without the
    // release it would be deleted twice.
    owned.release();
    rewardItem_->dispose();
    // The reward was shown at 0.9, and the next user of the pooled widget expects full size.
    rewardItem_->setScale(1);
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(rewardItem_), rewardSize_);
    rewardItem_ = nullptr;
  }
  if (rewardIcon_) {
    rewardIcon_->parent()->removeChild(rewardIcon_);
    // The picture is not pooled: the owner returned by removeChild is dropped at once, and the
    // bitmap with it.
    rewardIcon_ = nullptr;
  }
}

// Types 1 to 3 show a plain picture with the amount, so a value of 500 reads "X500". Types 4 to 6
// show a tappable widget borrowed from ItemManager, which clearReward gives back. An unknown type,
// card or rune shows no picture.
void PvpGameView::showReward(const Json& award) {
  auto* area = Parts::find<platform::Sprite>(ui_, "mc_reward");
  if (!area) return;
  const int type = platform::toInt32(member(award, "AwardType"));
  const int value = platform::toInt32(member(award, "AwardValue"));
  auto icon = [&](const resource::BitmapResource::Picture& picture) {
    auto b = std::make_unique<platform::Bitmap>(picture);
    b->setName("img_reward");
    b->setWidth(100);
    b->setHeight(100);
    b->setPosition(5, 5);
    // Beneath the area's own art.
    rewardIcon_ = area->addChildAt(std::move(b), 0);
    Parts::fit(ui_, "txt_rewardNum", platform::concat("X", std::to_string(value)), true);
  };
  switch (type) {
    case 1:
      return icon(resource::BitmapResource::sharedPicture("MoneyIcon"));
    case 2:
      return icon(resource::BitmapResource::getShopBigDiamondIcon());
    case 3:
      return icon(resource::BitmapResource::sharedPicture("MagicCoinIcon"));
    case 4:
    case 6: {
      // For type 6 the value is the card's id, so the count comes from AwardNum. Type 4 writes no
      // count and leaves the text empty.
      if (type == 6)
        Parts::fit(ui_, "txt_rewardNum",
                   platform::concat("X", std::to_string(platform::toInt32(member(award, "AwardNum")))), true);
      auto card = factory::VoFactory::getInstance().getCardVo(value);
      if (!card) return;
      // Set before the widget is requested, as the widget is made from this record.
      if (type == 6) card->IsChip = 1;
      auto widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO);
      if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
        photo->setFrame(1, 1);
        photo->hideTime();
      }
      if (!widget) return;
      widget->setScale(0.9);
      // The size is kept because collectItem must get the same one that getItem was asked for.
      rewardSize_ = ItemManager::PHOTO;
      rewardItem_ = area->addChild(std::move(widget));
      return;
    }
    case 5: {
      auto rune = factory::VoFactory::getRuneVo(value);
      if (!rune) return;
      // The widget gets a copy of the rune and not the object the factory returned.
      auto widget = ItemManager::getInstance().getItem(rune->clone(), ItemManager::PHOTO);
      if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get()))
        photo->setContainer(resource::BitmapResource::getPhotoCardFrame(), 6, 8);
      if (!widget) return;
      widget->setScale(0.9);
      rewardSize_ = ItemManager::PHOTO;
      rewardItem_ = area->addChild(std::move(widget));
      return;
    }
    default:
      return;
  }
}

void PvpGameView::buyBattles() {
  if (disposed_) return;
  // The question may be answered after this view is gone, so the callback holds a weak reference
  // and tests it, and disposed_, before it acts.
  platform::WeakRef<PvpGameView> self(this);
  // The price is copied so that the request carries the amount the player agreed to, even if
  // fightPrice_ changes while the question is open.
  const int price = fightPrice_;
  Parts::ask(LanConfig::replace(_("buyPvpBattlesTips$0"), price), [self, price] {
    if (PvpGameView* view = self.get(); view && !view->disposed_) view->callMethod("buyBattles", price);
  });
}

// Called after a purchase: adds one fight and takes over the price of the next one.
void PvpGameView::updateBattles(int nextCash) {
  if (disposed_) return;
  fightPrice_ = nextCash;
  fightCount_ = platform::plus32(fightCount_, 1);
  writeFightCount();
  if (fightCount_ >= FIGHT_CAP) {
    // With the fifth fight nothing is left to recover. At 0 update() stops counting, so raceCdOver
    // is not sent for this countdown.
    recover_ = 0;
    if (auto* t = Parts::textField(ui_, "txt_time")) t->setText("");
  }
}

void PvpGameView::update() {
  if (disposed_) return;
  list_->update();
  const double t = Parts::now();
  // At most one second is counted per call, and the next is measured from the actual time: with
  // tick_ at 5000 and a call at 6016, the next step is due from 7016.
  if (recover_ > 0 && t - tick_ >= 1000) {
    --recover_;
    tick_ = t;
    Parts::showTime(Parts::textField(ui_, "txt_time"), recover_);
    // The container hears of the end once, on the step that reaches 0; later calls fail the test
    // for recover_ above 0.
    if (recover_ == 0 && fightCount_ < FIGHT_CAP) {
      callMethod("raceCdOver");
      Parts::show(ui_, "mc_timebar", false);
    }
  }
}

void PvpGameView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The borrowed widget goes back to the pool while the area that holds it still exists.
  clearReward();
  // ItemSkillView is shared and can outlive this screen, so listeners registered there for the
  // list must not stay behind.
  card::ItemSkillView::getInstance().removeListenersOf(list_);
  list_->setNull();
  list_->removeListenersOf(this);
  removeListenersOf(this);
  selectedRow_ = nullptr;
}

}  // namespace card::pvp
