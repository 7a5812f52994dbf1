/*
 * Lists players with their races of one day, one row per player, and turns taps into calls on the
 * host. setRaceData stores the type and day, flattens the answer into one entry per player and
 * hands it to setFriends, which wraps each entry with the race type and lets the list build a
 * CardFightFriendItem from it. The row keeps that wrapped value, and the view reads it back when
 * the row's button is tapped.
 */
#include "card/view/cardFight/CardFightFriendRaceView.h"

#include <nlohmann/json.hpp>

#include "card/model/cardFight/CardFightModel.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/cardFight/CardFightDailyView.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"

namespace card::cardFight {

using platform::Json;
using platform::member;
using Parts = pvp::PvpViewParts;

CardFightFriendItem::CardFightFriendItem() {
  setName("CardFightFriendItem");
  ui_ = addChild(CardFightClips::friendItem());
}

void CardFightFriendItem::setDatas(const Json& list) {
  list_ = list;
  const Json& matches = member(list, "matches");
  // The conditional yields a value here, a copy of the match or a null Json, and the const
  // reference keeps it alive to the end of the method. An empty or missing match list therefore
  // still fills the row, from null.
  const Json& first = matches.is_array() && !matches.empty() ? matches.front() : Json();
  const Json& last = matches.is_array() && !matches.empty() ? matches.back() : Json();
  if (auto* head = Parts::find<platform::Sprite>(ui_, "mc_head")) {
    if (auto* old = head->getChildByName("img_portrait")) head->removeChild(old);
    auto picture = Parts::portrait(first);
    picture->setWidth(110);
    picture->setHeight(110);
    head->addChild(std::move(picture));
  }
  Parts::fit(ui_, "txt_name", Parts::textOf(member(first, "NickName")));
  // A group outside the three leaves the field as the clip draws it: the
  // schedule's "not in the race" is no word for a player listed here.
  const int group = platform::toInt32(member(last, "Group"));
  // Both ends are inclusive, so the test relies on these two constants being the lowest and
  // highest of the groups.
  if (group >= CardFightModel::WINNER_GROUP && group <= CardFightModel::OBSOLETE_GROU)
    Parts::fit(ui_, "txt_group", CardFightDailyView::groupText(group));
  Parts::fit(ui_, "txt_bonus", Parts::textOf(member(last, "Bonus")), true);
  const bool cash = platform::toInt32(member(list, "type")) == CardFightModel::CASH_FIGHT;
  Parts::show(ui_, "mc_cash", cash);
  Parts::show(ui_, "mc_coin", !cash);
}

CardFightFriendRaceView::CardFightFriendRaceView() {
  setName("CardFightFriendRaceView");
  addChild(CardFightClips::background());
  list_ = Parts::addList(*this, "mc_friendList", 920, 548, 20, 60);
  ui_ = addChild(CardFightClips::friendRaceUI());
  addChild(CardFightClips::returnButton());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* target) {
    if (name == "btn_returnBtn") return callMethod("closeFriendRace"), true;
    if (name == "btn_myRace") {
      callMethod("closeFriendRace");
      callMethod("showDailyDetail", hasJoin, date, type);
      return true;
    }
    if (name == "btn_seeRace") {
      // The button's name is the same in each row, so the row is found by climbing from the tapped
      // object. The climb stops at this view, and a tap outside a row is left untaken.
      for (platform::DisplayObject* o = target; o && o != this; o = o->parent())
        if (auto* row = dynamic_cast<CardFightFriendItem*>(o)) {
          callMethod("openFriendFight", member(row->datas(), "matches"), type, date);
          return true;
        }
    }
    return false;
  });
}

void CardFightFriendRaceView::setRaceData(const Json& races, int raceType, int day, bool friendMode) {
  // Both must be set before setFriends, which copies the type into each row's data.
  type = raceType;
  date = day;
  // The answer's order: the races object's keys as they arrived.
  std::vector<Json> players;
  // Iterating a bare number or string would yield one element, so anything but an object or array
  // gives an empty list.
  if (races.is_object() || races.is_array())
    for (const Json& v : races) players.push_back(v);
  setFriends(players);
  Parts::show(ui_, "btn_myRace", friendMode);
  Parts::show(ui_, "mc_friendTitle", friendMode);
  Parts::show(ui_, "mc_detailTitle", !friendMode);
}

void CardFightFriendRaceView::setFriends(const std::vector<Json>& list) {
  friends = list;
  list_->dispose();
  std::vector<std::any> rows;
  // The std::any must hold exactly a Json, since the row builder's any_cast throws on another
  // type.
  for (const Json& f : friends) rows.emplace_back(Json{{"matches", f}, {"type", type}});
  list_->setItems(
      rows,
      [](const std::any& datum) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<CardFightFriendItem>();
        row->setDatas(std::any_cast<Json>(datum));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject>) {}, 10, 10);
}

void CardFightFriendRaceView::update() { list_->update(); }

void CardFightFriendRaceView::dispose() {
  removeListenersOf(this);
  list_->dispose();
}

}  // namespace card::cardFight
