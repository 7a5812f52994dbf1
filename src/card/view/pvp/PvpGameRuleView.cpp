/*
 * Fills one clip with one of two rule texts and asks its container to close it on btn_close. The
 * constructor hides the zone parts; then setGameRule writes the fields of the season's record, or
 * setFieldRule swaps the race block for the zone text. Hiding the race block is one-way here, so
 * season rules need a popup on which setFieldRule has not run.
 */
#include "card/view/pvp/PvpGameRuleView.h"

#include <nlohmann/json.hpp>

#include "card/res/pvp/PvpClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/core/Value.h"

namespace card::pvp {

using platform::Json;
using platform::member;
using Parts = PvpViewParts;

PvpGameRuleView::PvpGameRuleView() {
  setName("PvpGameRuleView");
  auto bg = PvpClips::background();
  bg->setAlpha(0);
  addChild(std::move(bg));
  ui_ = addChild(PvpClips::gameRule());
  Parts::show(ui_, "txt_fieldRule", false);
  Parts::show(ui_, "mc_fieldRuleTitle", false);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name != "btn_close") return false;
    // The listeners go first, so that a second tap during the closing cannot send closeGameRule
    // again.
    removeListenersOf(this);
    callMethod("closeGameRule");
    return true;
  });
}

void PvpGameRuleView::setGameRule(const Json& record) {
  const Json& rule = member(record, "Rule");
  // An absent or null field gives an empty string, so its text shows blank.
  auto text = [&rule](const char* key) {
    const Json& v = member(rule, key);
    return v.is_null() ? std::string() : platform::toText(v);
  };
  const Json& runes = member(record, "usableRuneIds");
  Parts::fit(ui_, "txt_rune", text("Rune") + PvpAnswers::runeNames(runes.is_null() ? "" : platform::toText(runes)));
  Parts::fit(ui_, "txt_cardRule", text("Card"));
  Parts::fit(ui_, "txt_cost", text("Cost"));
  Parts::fit(ui_, "txt_level", text("Level"));
  Parts::fit(ui_, "txt_order", text("Order"));
  Parts::show(ui_, "txt_fieldRule", false);
  Parts::show(ui_, "mc_fieldRuleTitle", false);
}

void PvpGameRuleView::setFieldRule() {
  Parts::show(ui_, "mc_raceRule", false);
  Parts::show(ui_, "txt_fieldRule", true);
  Parts::show(ui_, "mc_fieldRuleTitle", true);
  Parts::fit(ui_, "txt_fieldRule", _("pvpBattleFieldRule"));
}

}  // namespace card::pvp
