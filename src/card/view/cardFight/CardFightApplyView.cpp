/*
 * Shows the races as a scrolling list and turns taps on a row into callMethod requests.
 * setRaceInfo() rebuilds the list from JSON: one callback builds and wires a row, the other
 * unwires and releases it. The list owns the rows, while items holds bare pointers to the same
 * rows so that update() can step their countdowns.
 */
#include "card/view/cardFight/CardFightApplyView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/res/cardFight/CardFightClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/cardFight/CardFightApplyItem.h"
#include "card/view/cardFight/CardFightEvent.h"
#include "card/view/pvp/PvpViewParts.h"

namespace card::cardFight {

using Parts = pvp::PvpViewParts;

CardFightApplyView::CardFightApplyView() {
  setName("CardFightApplyView");
  addChild(CardFightClips::background());
  auto frame = CardFightClips::plate("mc_cardFightMainView", 910, 560, 0x1E1828);
  frame->setPosition(25, 66);
  addChild(std::move(frame));
  list_ = Parts::addList(*this, "mc_raceList", 890, 538, 35, 76);
  auto* back = addChild(CardFightClips::returnButton());
  back->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        callMethod("closeApplyView");
        callMethod("exitCardFight");
      },
      false, 0, this);
}

void CardFightApplyView::setRaceInfo(const platform::Json& races) {
  // The bare pointers go first, before dispose() can release the rows they point to.
  items.clear();
  list_->dispose();
  list_->setItems(
      Parts::rows(races),
      [this](const std::any& datum) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<CardFightApplyItem>();
        // This any_cast throws std::bad_any_cast on another type, so Parts::rows has to yield
        // platform::Json entries.
        row->setData(std::any_cast<platform::Json>(datum));
        CardFightApplyItem* r = row.get();
        r->addEventListener(
            CardFightEvent::APPLY_CARDFIGHT,
            [this](platform::Event& e) {
              auto& f = static_cast<CardFightEvent&>(e);
              callMethod("applyFight", f.fight_type, f.fight_price);
            },
            false, 0, this);
        r->addEventListener(
            CardFightEvent::CALL_CARD_DEPLOY,
            [this](platform::Event& e) { callMethod("callDeploy", static_cast<CardFightEvent&>(e).fight_type); }, false,
            0, this);
        r->addEventListener(
            CardFightEvent::CALL_RACE_DETAILVIEW,
            [this](platform::Event& e) { callMethod("callPlayerRace", static_cast<CardFightEvent&>(e).fight_type); },
            false, 0, this);
        r->addEventListener(
            CardFightEvent::CALL_RACE_DESCVIEW,
            [this](platform::Event& e) {
              auto& f = static_cast<CardFightEvent&>(e);
              callMethod("callRaceDesc", f.fight_rule, f.fight_type);
            },
            false, 0, this);
        // The pointer stays valid after the return, because moving a unique_ptr does not move the
        // row itself.
        items.push_back(r);
        return row;
      },
      [this](std::unique_ptr<platform::DisplayObject> row) {
        auto* r = static_cast<CardFightApplyItem*>(row.get());
        r->removeListenersOf(this);
        r->dispose();
        // The row is destroyed when this callback ends, so its pointer has to leave items here or
        // update() would step a dead row.
        items.erase(std::remove(items.begin(), items.end(), r), items.end());
      },
      10, 10);
}

void CardFightApplyView::update() {
  list_->update();
  for (CardFightApplyItem* row : items) row->timeUpdate();
}

void CardFightApplyView::setNull() {
  items.clear();
  list_->dispose();
  removeListenersOf(this);
  // The return button's click listener is registered on the child, not on the view, so the
  // children are cleared as well.
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
}

}  // namespace card::cardFight
