/*
 * Shows the matches of one race day and passes taps on to the host. setParam stores the race type,
 * owner and day, then setInfos either shows a message or builds one CardFightMatchDetailItem per
 * record. An item does not call the host itself: it dispatches a CardFightEvent, which the view's
 * listeners turn into callMethod calls. Those listeners are registered under the view, so they can
 * be removed when a row is released.
 */
#include "card/view/cardFight/CardFightMatchDetailView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/model/cardFight/CardFightModel.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/cardFight/CardFightEvent.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"

namespace card::cardFight {

using config::LanConfig;
using platform::Json;
using platform::member;
using Parts = pvp::PvpViewParts;

CardFightMatchDetailItem::CardFightMatchDetailItem() {
  setName("CardFightMatchDetailItem");
  ui_ = addChild(CardFightClips::matchItem());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    // The record is looked up at tap time, so the buttons follow the latest setData although this
    // handler is set once in the constructor.
    const Json& record = member(data_, "Record");
    if (name == "btn_winCards" || name == "btn_loseCards") {
      const Json& player = member(record, name == "btn_winCards" ? "win" : "lose");
      CardFightEvent e(CardFightEvent::SHOW_PLAYER_CARD);
      e.uid = Parts::textOf(member(player, "Uid"));
      e.nickName = Parts::textOf(member(player, "NickName"));
      dispatchEvent(e);
      return true;
    }
    if (name == "btn_replay") {
      CardFightEvent e(CardFightEvent::PLAY_RECORD);
      e.url = Parts::textOf(member(data_, "Video"));
      dispatchEvent(e);
      return true;
    }
    return false;
  });
}

void CardFightMatchDetailItem::setData(const Json& record) {
  data_ = record;
  const Json& r = member(record, "Record");
  const Json& win = member(r, "win");
  const Json& lose = member(r, "lose");
  // The clip names its two sides alike, so one lambda fills both: "win" leads to txt_winName,
  // btn_winCards and mc_winHead. A side that is not present gets the no-opponent text, no cards
  // button and no portrait.
  auto side = [this](const std::string& who, const Json& player, bool present) {
    Parts::fit(ui_, "txt_" + who + "Name",
               present ? Parts::textOf(member(player, "NickName")) : LanConfig::get("cardFightNoOpponent"));
    Parts::show(ui_, "btn_" + who + "Cards", present);
    auto* head = Parts::find<platform::Sprite>(ui_, "mc_" + who + "Head");
    if (head) {
      // The earlier portrait goes out even when no player is present, so a reused row does not
      // keep the last opponent's face.
      if (auto* old = head->getChildByName("img_portrait")) head->removeChild(old);
      if (present) {
        auto picture = Parts::portrait(player);
        picture->setWidth(110);
        picture->setHeight(110);
        head->addChild(std::move(picture));
      }
    }
  };
  auto inWinners = [](const Json& player) {
    return platform::toInt32(member(player, "Group")) == CardFightModel::WINNER_GROUP;
  };
  // The left mark is the winner's group.
  side("win", win, win.is_object());
  Parts::show(ui_, "mc_winer1", inWinners(win));
  Parts::show(ui_, "mc_loser1", !inWinners(win));
  // A loser without a name: the winner had no opponent, and nothing on the
  // right says where a loss led. Otherwise a loser from the winners' group
  // keeps its mark and drops to the losers' group; any other is out.
  const bool opponent = !Parts::textOf(member(lose, "NickName")).empty();
  side("lose", lose, opponent);
  // The two flags allow three outcomes. A named loser in WINNER_GROUP shows mc_winer2 and
  // mc_lostPanel; a named loser in another group shows mc_loser2 and mc_outPanel; with no name all
  // four stay hidden.
  const bool dropped = opponent && inWinners(lose);
  Parts::show(ui_, "mc_winer2", dropped);
  Parts::show(ui_, "mc_lostPanel", dropped);
  Parts::show(ui_, "mc_loser2", opponent && !dropped);
  Parts::show(ui_, "mc_outPanel", opponent && !dropped);
}

void CardFightMatchDetailItem::showReplay(bool shown) { Parts::show(ui_, "btn_replay", shown); }

CardFightMatchDetailView::CardFightMatchDetailView() {
  setName("CardFightMatchDetailView");
  addChild(CardFightClips::background());
  ui_ = addChild(CardFightClips::matchDetailUI());
  list_ = Parts::addList(*this, "mc_matchList", 790, 480, 85, 70);
  addChild(CardFightClips::returnButton());
  // Children are drawn in index order, so this lifts the panel above the list and the return
  // button, both added after it.
  setChildIndex(ui_, numChildren() - 1);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btn_returnBtn") return callMethod("closeMyselfView"), true;
    if (name == "btn_friendRace") return callMethod("callFriendList", date, type), true;
    return false;
  });
}

void CardFightMatchDetailView::setParam(int raceType, bool own, int day) {
  type = raceType;
  isMyself = own;
  date = day;
  Parts::show(ui_, "btn_friendRace", isMyself);
}

// Sets the same button as setParam, so whichever of the two runs last decides whether it shows.
void CardFightMatchDetailView::setMyButton(bool, bool show) { Parts::show(ui_, "btn_friendRace", show); }

// Call setParam first: the row builder reads the day to decide on the replay button. Null records
// mean a message instead of rows, and hasJoin picks between being out and not having joined.
void CardFightMatchDetailView::setInfos(const Json& records, bool hasJoin) {
  list_->dispose();
  if (records.is_null()) {
    Parts::fit(ui_, "txt_deadMessage", LanConfig::get(hasJoin ? "cardfightOutMessage" : "cardfightNotJoin"));
    return;
  }
  // Clears the message an earlier null answer may have left.
  Parts::fit(ui_, "txt_deadMessage", "");
  list_->setItems(
      Parts::rows(records),
      [this](const std::any& datum) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<CardFightMatchDetailItem>();
        row->setData(std::any_cast<Json>(datum));
        row->addEventListener(
            CardFightEvent::SHOW_PLAYER_CARD,
            [this](platform::Event& e) {
              // The cast is unchecked, so whatever dispatches this event type on a row must pass a
              // CardFightEvent.
              auto& f = static_cast<CardFightEvent&>(e);
              callMethod("showPlayerCard", type, f.uid, f.nickName);
            },
            false, 0, this);
        row->showReplay(date == 3);
        if (date == 3)
          row->addEventListener(
              CardFightEvent::PLAY_RECORD,
              [this](platform::Event& e) { callMethod("playRecord", static_cast<CardFightEvent&>(e).url); }, false, 0,
              this);
        return row;
      },
      [this](std::unique_ptr<platform::DisplayObject> row) { row->removeListenersOf(this); }, 20, 10);
}

void CardFightMatchDetailView::update() { list_->update(); }

void CardFightMatchDetailView::setNull() {
  removeListenersOf(this);
  list_->dispose();
}

}  // namespace card::cardFight
