/*
 * Shows the season's rules and counts down to the opening of its fights. setData must come first:
 * it writes the rules, seeds reduceTime and runs one step; after that update, called regularly,
 * takes off a second whenever 1000 ms have passed. The buttons only call the container.
 */
#include "card/view/pvp/PvpMainView.h"

#include <nlohmann/json.hpp>

#include "card/res/pvp/PvpClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/app/Runtime.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"

namespace card::pvp {

using platform::member;
using Parts = PvpViewParts;

PvpMainView::PvpMainView() {
  setName("PvpMainView");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::mainUI());
  addChild(PvpClips::returnButton());
  Parts::fit(ui_, "txt_timeTips", _("pvpTimeTips"));
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btn_create") {
      callMethod("createGroup");
      // The closing follows createGroup, as the container may take this view down in it.
      callMethod("closeMainView");
      return true;
    }
    if (name == "btn_returnBtn") {
      callMethod("closeMainView");
      return true;
    }
    return false;
  });
}

void PvpMainView::setData(const platform::Json& record) {
  const platform::Json& rule = member(record, "Rule");
  auto ruleText = [&rule](const char* key) {
    const platform::Json& v = member(rule, key);
    return v.is_null() ? std::string() : platform::toText(v);
  };
  const platform::Json& runes = member(record, "usableRuneIds");
  Parts::fit(ui_, "txt_rune", ruleText("Rune") + PvpAnswers::runeNames(runes.is_null() ? "" : platform::toText(runes)));
  Parts::fit(ui_, "txt_cardRule", ruleText("Card"));
  Parts::fit(ui_, "txt_cost", ruleText("Cost"));
  Parts::fit(ui_, "txt_level", ruleText("Level"));
  Parts::fit(ui_, "txt_order", ruleText("Order"));
  // Written before the first step, which replaces it at once if the time is already up: a
  // remaining time of 1 becomes 0 there.
  Parts::fit(ui_, "txt_timeTips", _("pvpGameStartTitle"));
  reduceTime = platform::toSecondsLeft(member(record, "RestTime"));
  // The first step runs at once: the screen shows one second less than the
  // record from its first frame.
  timeCount = Parts::now() - 1001;
  update();
}

void PvpMainView::update() { step(Parts::now()); }

void PvpMainView::step(double t) {
  // Calls within the same second change nothing, so update may run on every frame.
  if (t - timeCount < 1000) return;
  // Measured from the actual time and not from the due time, so a late call delays the following
  // steps and does not cause several at once.
  timeCount = t;
  --reduceTime;
  Parts::showTime(Parts::textField(ui_, "txt_time"), reduceTime);
  // Reaching 0 changes both the title and the tip; before that only the tip is written, and the
  // title from setData stays.
  if (reduceTime <= 0) {
    Parts::fit(ui_, "txt_timeTips", _("pvpGameNoTimeTitle"));
    Parts::fit(ui_, "txt_tips", _("pvpGameStartTips"));
  } else {
    Parts::fit(ui_, "txt_tips", _("pvpGameNotStartTips"));
  }
}

}  // namespace card::pvp
