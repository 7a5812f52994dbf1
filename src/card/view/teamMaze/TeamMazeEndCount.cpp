/*
 * Fills the result clip from a result record and hands the cards won to the reward slideshow.
 * show() first blanks the reward texts and icons, then turns on those the award holds, so nothing
 * of an earlier run stays on screen. The texts sit directly in the main clip and are reached with
 * field(), while the icons and the tips line sit one level deeper and are reached with desc(). The
 * controller's end_ holder owns the view while it is off the main clip, so both show() and hide()
 * go through it.
 */
#include "card/view/teamMaze/TeamMazeEndCount.h"

#include <nlohmann/json.hpp>

#include "card/controller/fight/FightController.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/res/teamMaze/TeamMazeMapClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::teamMaze {

using platform::Json;
using platform::member;

namespace {
std::string line(const Json& entry) {
  return platform::toText(member(entry, "Name")) + "x" + platform::toText(member(entry, "Num"));
}
const Json& firstOf(const Json& list) {
  // Static, so that the reference returned for an empty or missing list outlives the call; callers
  // test it with is_null().
  static const Json none;
  return list.is_array() && !list.empty() ? list[0] : none;
}
}  // namespace

TeamMazeEndCount::TeamMazeEndCount() : cards_(Json::array()) {
  setName("TeamMazeEndCount");
  addChild(res::TeamMazeMapClips::teamMazeEnd());
  field("txt_click")->setText(_("clickScreen"));
  // Both views are looked up at the time of the tap. The map's hide() tears down the maze first,
  // then the result leaves the main clip.
  addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
    TeamMazeMapController& c = TeamMazeMapController::getInstance();
    if (TeamMazeMapView* map = c.teamMazeMapView()) map->hide();
    if (TeamMazeEndCount* end = c.teamMazeEndCount()) end->hide();
  });
}

platform::TextField* TeamMazeEndCount::field(const char* name) const {
  auto* clip = dynamic_cast<platform::Sprite*>(getChildByName("mc_TeamMazeEnd"));
  return dynamic_cast<platform::TextField*>(clip->getChildByName(name));
}

platform::DisplayObject* TeamMazeEndCount::desc(const char* name) const {
  auto* clip = dynamic_cast<platform::Sprite*>(getChildByName("mc_TeamMazeEnd"));
  auto* d = dynamic_cast<platform::Sprite*>(clip->getChildByName("MC_Desc"));
  return d->getChildByName(name);
}

void TeamMazeEndCount::show(const Json& result) {
  TeamMazeMapController& c = TeamMazeMapController::getInstance();
  // A second result that arrives while one is showing is ignored, and cards_ keeps the ids of the
  // first.
  if (c.end_->isOn()) return;
  auto* clip = dynamic_cast<platform::Sprite*>(getChildByName("mc_TeamMazeEnd"));
  // Only the score "C" counts as defeat; any other text shows the victory clip.
  const bool failed = platform::toText(member(result, "Score")) == "C";
  clip->getChildByName("mc_failed")->setVisible(failed);
  clip->getChildByName("mc_Victory")->setVisible(!failed);
  field("txt_Time")->setText(arena::ArenaUI::formToTimeString(platform::toInt32(member(result, "UseTime"))));
  for (const char* n : {"txt_Exp", "txt_Prop1", "txt_Prop2", "txt_Prop3", "txt_first", "txt_MVP"}) field(n)->setText("");
  for (const char* n : {"mc_Exp", "mc_Prop", "mc_first", "mc_MVP"}) desc(n)->setVisible(false);
  auto* tips = dynamic_cast<platform::TextField*>(desc("txt_tips"));
  tips->setText(_("Only the 1st win will have a prize in one day."));
  cards_ = Json::array();
  const Json& award = member(result, "Award");
  if (platform::toFlag(member(result, "Earning")) && award.is_object()) {
    if (award.contains("Exp")) {
      desc("mc_Exp")->setVisible(true);
      field("txt_Exp")->setText(platform::toText(award["Exp"]));
      // The tips line stays only when no experience was earned, so it explains an empty result.
      tips->setText("");
    }
    const Json& first = firstOf(member(member(award, "First"), "Card"));
    if (!first.is_null()) {
      field("txt_first")->setText(line(first));
      desc("mc_first")->setVisible(true);
    }
    const Json& mvp = firstOf(member(member(award, "Mvp"), "CardChip"));
    if (!mvp.is_null()) {
      field("txt_MVP")->setText(line(mvp));
      desc("mc_MVP")->setVisible(true);
    }
    const Json& score = member(award, "Score");
    if (score.is_object()) {
      const char* props[] = {"txt_Prop1", "txt_Prop2", "txt_Prop3"};
      int chips = 0;
      const Json& cardChips = member(score, "CardChip");
      if (cardChips.is_array())
        for (const Json& e : cardChips) field(props[std::min(chips++, 2)])->setText(line(e));
      // The rune shares the counter with the card chips: after one chip it lands in txt_Prop2.
      const Json& rune = firstOf(member(score, "RuneChip"));
      if (!rune.is_null()) field(props[std::min(chips++, 2)])->setText(line(rune));
      if (chips > 0) desc("mc_Prop")->setVisible(true);
      const Json& won = member(score, "Card");
      if (won.is_array())
        for (const Json& e : won) cards_.push_back(platform::toInt(member(e, "Id")));
    }
  }
  c.end_->putOn(c.mainClip());
  if (!cards_.empty()) {
    const Json none = Json::array();
    fight::FightController::getInstance().showRewards(Json::object(), cards_, none, none, none, none);
  }
}

void TeamMazeEndCount::hide() { TeamMazeMapController::getInstance().end_->takeOff(); }

}  // namespace card::teamMaze
