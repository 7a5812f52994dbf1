/*
 * Shows the deck in use with its fights, cash and countdowns, and turns the player's taps into
 * callMethod requests. setGroupInfo supplies the decks and setPvpInfo the fight record, which the
 * texts, prices and recovery countdown are read from. currentGroupId_ ties the deck menu, the
 * shown cards and the deploy step together, with 0 standing for no deck. Card and rune widgets are
 * borrowed from ItemManager and must go back through clearDeck. After dispose, disposed_ turns
 * late calls and dialog answers into no-ops.
 */
#include "card/view/pvp/PvpCardGroupView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/pvp/PvpModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/pvp/PvpClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/slide/MenuSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/RunePhoto.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/SecondsLeft.h"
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

PvpCardGroupView::PvpCardGroupView() {
  setName("PvpCardGroupView");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::hallUI());
  if (auto* icon = Parts::find<platform::Sprite>(ui_, "mc_cashIcon")) {
    auto diamond = std::make_unique<platform::Bitmap>(resource::BitmapResource::getShopDiamondIcon());
    diamond->setWidth(30);
    diamond->setHeight(30);
    icon->addChild(std::move(diamond));
  }
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* o) {
    // Cards and runes are looked for before button names, so a tap on one opens its detail.
    if (auto* item = Parts::itemOf(o)) {
      Parts::showDetail(item->getData(), parent() ? parent() : this);
      return true;
    }
    if (name == "btn_enterRace") return enterRace(), true;
    if (name == "btn_plus") return buyBattles(), true;
    if (name == "btn_resetGroup") return resetGroup(), true;
    if (name == "btn_deployCard") return deploy(), true;
    if (name == "btn_return") return back(), true;
    if (name == "btn_switchCard") return openDeckMenu(), true;
    if (name == "mc_extractCard") return callMethod("extractCard"), true;
    return false;
  });
}

PvpCardGroupView::~PvpCardGroupView() = default;

// The record is shared, not copied, and restTime reads it anew on each call, so a change made by
// another holder shows at once.
void PvpCardGroupView::setGameTime(std::shared_ptr<Json> record) { gameRule_ = std::move(record); }

// Without a record the rest time is 0, which enterRace takes as open.
double PvpCardGroupView::restTime() const { return gameRule_ ? platform::toNumber(member(*gameRule_, "RestTime")) : 0; }

int PvpCardGroupView::fightCount() const { return platform::toInt32(member(fightInfo_, "FightCount")); }

// The map iterates by rising id, and that order is what a menu row means: with decks 7, 12 and 30,
// row 1 is deck 12. openDeckMenu and chooseDeck both depend on it.
std::vector<int32_t> PvpCardGroupView::orderedGroupIds() const {
  std::vector<int32_t> ids;
  for (const auto& [id, deck] : decks_) ids.push_back(id);
  return ids;
}

// Returns each widget to the pool under the size it was asked for, with the scale that showDeck
// set put back to 1.
void PvpCardGroupView::clearDeck() {
  auto giveBack = [](std::vector<card::ItemBase*>& widgets, int size) {
    for (card::ItemBase* w : widgets) {
      auto owned = w->parent()->removeChild(w);
      // Ownership is dropped here because the same object is wrapped again as an ItemBase for the
      // pool; keeping both owners would delete it twice.
      owned.release();
      w->dispose();
      w->setScale(1);
      ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), size);
    }
    widgets.clear();
  };
  giveBack(cardWidgets_, ItemManager::SMALL);
  giveBack(runeWidgets_, ItemManager::PHOTO);
}

void PvpCardGroupView::showDeck(const PvpDeck* deck) {
  clearDeck();
  if (!deck) return;
  // The screen has ten card slots and, below, four rune slots; further entries are ignored. An
  // entry whose slot or widget is missing is skipped, and the others keep their own places.
  for (size_t i = 0; i < deck->card.size() && i < 10; ++i) {
    auto* slot = Parts::find<platform::Sprite>(ui_, "mc_card" + std::to_string(i));
    auto widget = slot ? ItemManager::getInstance().getItem(deck->card[i], ItemManager::SMALL) : nullptr;
    if (!widget) continue;
    widget->setScale(0.55);
    widget->setPosition(1, 1);
    cardWidgets_.push_back(slot->addChild(std::move(widget)));
  }
  for (size_t i = 0; i < deck->rune.size() && i < 4; ++i) {
    auto* slot = Parts::find<platform::Sprite>(ui_, "mc_rune" + std::to_string(i));
    auto widget = slot ? ItemManager::getInstance().getItem(deck->rune[i], ItemManager::PHOTO) : nullptr;
    if (!widget) continue;
    if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get()))
      photo->setContainer(resource::BitmapResource::getPhotoCardFrame(), 4, 6);
    widget->setScale(0.55);
    runeWidgets_.push_back(slot->addChild(std::move(widget)));
  }
}

void PvpCardGroupView::setGroupInfo(std::map<int32_t, PvpDeck> decks, int defaultGroupId) {
  if (disposed_) return;
  decks_ = std::move(decks);
  // The id is kept even when no deck has it. Nothing is shown then, and deploy sends a null deck.
  currentGroupId_ = defaultGroupId;
  auto it = decks_.find(defaultGroupId);
  showDeck(it == decks_.end() ? nullptr : &it->second);
}

void PvpCardGroupView::writeFightCount() {
  Parts::fit(ui_, "txt_faileTimes", LanConfig::replace(_("pvpCanFaileNum$0"), fightCount()));
}

void PvpCardGroupView::setPvpInfo(const Json& info) {
  if (disposed_) return;
  // updateBattles later writes a key into this record, which the Json library allows on an object
  // but not on an array or a number.
  fightInfo_ = info.is_object() ? info : Json::object();
  writeFightCount();
  Parts::fit(ui_, "txt_rank",
             LanConfig::replace(_("pvpMainViewRank$0"),
                                PvpModel::getInstance().zoneName(platform::toInt32(member(fightInfo_, "WarZone")))));
  Parts::fit(ui_, "txt_winTimes", LanConfig::replace(_("pvpWinTimes"), platform::toInt32(member(fightInfo_, "Win"))));
  updaeExtraTimes(platform::toInt32(member(fightInfo_, "ExtraCount")));
  setUpdateUserCash();
  fightPrice_ = platform::toInt32(member(fightInfo_, "BuyBattlesCash"));
  recover_ = platform::toSecondsLeft(member(fightInfo_, "RecoverCD"));
  platform::TextField* cd = Parts::textField(ui_, "txt_faileCD");
  if (cd) {
    // The countdown matters only while time is left and the fights are below the cap.
    cd->setVisible(recover_ > 0 && fightCount() < FIGHT_CAP);
    Parts::showTime(cd, recover_);
  }
  // Restarts the second, so the first step down in update comes a full second after this record.
  tick_ = Parts::now();
}

void PvpCardGroupView::setUpdateUserCash() {
  if (disposed_) return;
  Parts::fit(ui_, "txt_cash", std::to_string(user::UserInfo::getInstance().userInfoVo.Cash), true);
}

void PvpCardGroupView::updaeExtraTimes(int count) {
  if (disposed_) return;
  // The glow is made when the count turns positive and removed when it falls to 0 or less; further
  // calls with the same sign change only the text. It reaches 20 past the control at each side and
  // 10 above and below: a control at (100, 50) sized 80 by 30 gets a glow at (80, 40) sized 120 by
  // 50.
  if (count > 0 && !glow_) {
    platform::DisplayObject* control = Parts::find(ui_, "mc_extractCard");
    auto glow = PvpClips::effect(PvpClips::NEXT_EFFECT);
    glow->setMouseEnabled(false);
    glow->setMouseChildren(false);
    if (control) {
      glow->setWidth(control->width() + 40);
      glow->setHeight(control->height() + 20);
      glow->setPosition(control->x() - 20, control->y() - 10);
    }
    glow_ = addChild(std::move(glow));
  } else if (count <= 0 && glow_) {
    Parts::release(glow_);
    glow_ = nullptr;
  }
  Parts::fit(ui_, "txt_choiceTimes", LanConfig::replace(_("todayExtraCount$0"), count));
}

void PvpCardGroupView::updateBattles(int nextCash) {
  if (disposed_) return;
  // Counts the bought fight locally without waiting for a new record. Going from 4 to 5 reaches
  // the cap, so the countdown below is stopped and its text emptied.
  fightInfo_["FightCount"] = platform::plus32(fightCount(), 1);
  writeFightCount();
  fightPrice_ = nextCash;
  setUpdateUserCash();
  if (fightCount() >= FIGHT_CAP) {
    recover_ = 0;
    if (auto* cd = Parts::textField(ui_, "txt_faileCD")) cd->setText("");
  }
}

// The pointer alone does not tell, since a menu that is off the screen may still be known; it must
// also have a parent.
bool PvpCardGroupView::menuShown() const { return menu_ && menu_->parent(); }

void PvpCardGroupView::enterRace() {
  if (disposed_ || menuShown()) return;
  if (restTime() > 0) {
    dialog::DialogController::getInstance().showTip(_("pvpnoStartTips"));
    return;
  }
  // Looks at the cards on show: a single one whose NewSkill is the text "0" brings up the question
  // first. With no cards shown the race is entered directly.
  const bool skillMissing = std::any_of(cardWidgets_.begin(), cardWidgets_.end(), [](card::ItemBase* w) {
    auto card = w->cardVo();
    return card && card->NewSkill == "0";
  });
  if (!skillMissing) {
    callMethod("enterRace");
    return;
  }
  // The answer may come after the hall has been deleted or disposed, so the callback holds a weak
  // reference and checks both.
  platform::WeakRef<PvpCardGroupView> self(this);
  Parts::ask(_("pvpNoDeploySkillTips"), [self] {
    if (PvpCardGroupView* hall = self.get(); hall && !hall->disposed_) hall->callMethod("enterRace");
  });
}

void PvpCardGroupView::buyBattles() {
  if (disposed_) return;
  platform::WeakRef<PvpCardGroupView> self(this);
  // Copied so that the price sent is the one the player was asked about, even if a new record
  // changes fightPrice_ while the dialog is open.
  const int price = fightPrice_;
  Parts::ask(LanConfig::replace(_("buyPvpBattlesTips$0"), price), [self, price] {
    if (PvpCardGroupView* hall = self.get(); hall && !hall->disposed_) hall->callMethod("buyBattles", price);
  });
}

void PvpCardGroupView::resetGroup() {
  if (disposed_) return;
  platform::WeakRef<PvpCardGroupView> self(this);
  const int price = platform::toInt32(member(fightInfo_, "ResetCash"));
  Parts::ask(LanConfig::replace(_("pvpResetGroupTips$0"), price), [self, price] {
    PvpCardGroupView* hall = self.get();
    if (!hall || hall->disposed_) return;
    // The second question opens from the first one's callback, and the hall is checked before each
    // step because it may go away during either dialog.
    Parts::ask(hall->_("pvpResetGroupTipsTips"), [self, price] {
      if (PvpCardGroupView* h = self.get(); h && !h->disposed_) h->callMethod("resetGroup", price);
    });
  });
}

void PvpCardGroupView::deploy() {
  if (disposed_) return;
  auto it = decks_.find(currentGroupId_);
  // The deploy view gets its own copy, so edits there do not reach decks_. With no deck chosen it
  // gets null.
  std::shared_ptr<PvpDeck> deck =
      currentGroupId_ != 0 && it != decks_.end() ? std::make_shared<PvpDeck>(it->second) : nullptr;
  callMethod("openDeployView", deck);
  callMethod("closeGroupView");
}

void PvpCardGroupView::back() {
  if (disposed_ || menuShown()) return;
  callMethod("closeGroupView");
}

void PvpCardGroupView::openDeckMenu() {
  if (disposed_) return;
  util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string&, int row) { chooseDeck(row); });
  menu_->setY(100);
  static const char* kLabels[] = {"第一卡组", "第二卡组", "第三卡组", "第四卡组"};
  const std::vector<int32_t> ids = orderedGroupIds();
  std::vector<Json> rows;
  // The menu opens on the row of the current deck, or on the first row if the current id matches
  // none. All four rows are listed even when fewer decks exist.
  int start = 0;
  for (int k = 0; k < MENU_ROWS; ++k) {
    rows.push_back(Json{{"label", _(kLabels[k])}, {"value", k}});
    if (k < static_cast<int>(ids.size()) && ids[size_t(k)] == currentGroupId_) start = k;
  }
  menu_->fill("group", std::move(rows), start);
}

// The old cards are taken down before the row is checked, so an empty row leaves the slots bare.
void PvpCardGroupView::chooseDeck(int row) {
  closeMenu();
  clearDeck();
  const std::vector<int32_t> ids = orderedGroupIds();
  if (row < 0 || row >= static_cast<int>(ids.size())) {
    // An empty row: no deck shows, and a deploy then makes a new one.
    currentGroupId_ = 0;
    return;
  }
  currentGroupId_ = ids[size_t(row)];
  // The id was just read from decks_, so the lookup cannot add a new entry.
  showDeck(&decks_[currentGroupId_]);
  callMethod("switchGroup", currentGroupId_);
}

void PvpCardGroupView::closeMenu() { util::MenuSlide::lowerFrom(*this, menu_, menuOff_); }

void PvpCardGroupView::update() {
  if (disposed_) return;
  // The menu moves on every call; what follows the one-second test does not.
  if (menuShown()) menu_->update();
  const double t = Parts::now();
  if (t - tick_ < 1000) return;
  if (recover_ > 0) {
    --recover_;
    tick_ = t;
    Parts::showTime(Parts::textField(ui_, "txt_faileCD"), recover_);
    // Runs once for each countdown: at 0 this branch is closed until setPvpInfo brings a new time.
    if (recover_ == 0 && fightCount() < FIGHT_CAP) callMethod("addGroupView");
  }
  if (restTime() > 0)
    Parts::fit(ui_, "txt_timeTips", _("pvpGameStartTitle") + arena::ArenaUI::formToTimeString(restTime()));
}

void PvpCardGroupView::dispose() {
  if (disposed_) return;
  // Set first so that a dialog still open finds the hall disposed. closeMenu and clearDeck do not
  // test the flag and still do their work.
  disposed_ = true;
  closeMenu();
  clearDeck();
  if (menuOff_) menuOff_->removeListenersOf(this);
  removeListenersOf(this);
  Parts::release(glow_);
  glow_ = nullptr;
}

}  // namespace card::pvp
