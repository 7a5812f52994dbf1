/*
 * Draws the towers from the list answer and turns taps into requests to enter a hall. init()
 * stores the answer as well as drawing it, and onTower() later reads the same copy, so a tower's
 * place in the array ties its clip to its data. The chosen tower goes into the controller's
 * currentTower before any entry is requested, because both the direct way and the confirmed way
 * take the tower id from the controller.
 */
#include "card/view/teamMaze/TeamMazeMainView.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "card/controller/dialog/DialogController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/res/teamMaze/TeamMazeClips.h"
#include "card/resource/ImageFactory.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::teamMaze {

using platform::Json;
using platform::member;

namespace {

platform::TextField* field(platform::DisplayObjectContainer* c, const char* name) {
  return c ? dynamic_cast<platform::TextField*>(c->getChildByName(name)) : nullptr;
}

// The result points into the answer, which must outlive it. A place outside the array, or an
// answer without a towers array, gives a shared null value instead.
const Json& towerAt(const Json& answer, int place) {
  const Json& towers = member(member(answer, "data"), "towers");
  static const Json none;
  if (!towers.is_array() || place < 0 || place >= static_cast<int>(towers.size())) return none;
  return towers[static_cast<size_t>(place)];
}

// Nine digits at most keep the later atoi within an int: 999999999 still fits. An empty id is
// refused too.
bool allDigits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The tower id is read when OK is pressed, not when the dialog opens, so currentTower must be set
// by then. The callback captures nothing and does not depend on this view.
void askThenEnter(const std::string& key) {
  dialog::DialogController::getInstance().showInfo(TeamMazeController::lang(key),
                                                   std::vector<std::string>{"OK", "CANCEL"},
                                                   [](const std::string& button) {
                                                     if (button != "OK") return;
                                                     TeamMazeModel::getInstance().enterHall(
                                                         TeamMazeController::getInstance().currentTowerId());
                                                   });
}

}  // namespace

TeamMazeMainView::TeamMazeMainView() {
  setName("TeamMazeMainView");
  mc_ = addChild(res::TeamMazeClips::teamMazeMain());
  setVisible(false);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

TeamMazeMainView::~TeamMazeMainView() = default;

std::string TeamMazeMainView::openTimes(const Json& openPeriod) {
  std::string line;
  for (const char* n : {"1", "2", "3"}) {
    const Json& p = member(openPeriod, n);
    line += platform::toText(member(p, "start")) + " - " + platform::toText(member(p, "end")) + "  ";
  }
  return line;
}

void TeamMazeMainView::init(const Json& answer) {
  _data = answer;
  for (int place = 0; place < 4; ++place) {
    auto* tower = dynamic_cast<platform::DisplayObjectContainer*>(mc_->getChildByName("mc_Tower" + std::to_string(place)));
    if (!tower) continue;
    // Frames count from 1 and places from 0, so place 2 shows frame 3.
    if (auto* bg = dynamic_cast<platform::MovieClip*>(tower->getChildByName("mc_BG"))) bg->gotoAndStop(place + 1);
    const Json& t = towerAt(answer, place);
    // The flag reads the other way round from its name: 0 means locked.
    const bool locked = platform::toInt32(member(t, "islock")) == 0;
    tower->getChildByName("mc_lock")->setVisible(locked);
    tower->getChildByName("mc_shadow")->setVisible(locked);
    // The same text field serves two purposes: the unlock value for a locked tower, the remaining
    // tries for an open one. The caption set next changes with it.
    field(tower, "txt_time")->setText(platform::toText(member(t, locked ? "unlock" : "remnum")));
    field(tower, "txt_chaTimes")->setText(TeamMazeController::lang(locked ? "未开启" : "今日剩余次数"));
  }
  field(mc_, "txt_openTime")->setText(openTimes(member(member(answer, "data"), "openPeriod")));
  setStageNamePicture();
}

void TeamMazeMainView::setStageNamePicture() {
  auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(mc_->getChildByName("stageName"));
  if (!holder) return;
  while (holder->numChildren() > 0) holder->removeChildAt(0);
  // The holder has been emptied by now, so a missing stage or an unusable id leaves no picture
  // rather than the previous one.
  const auto& stage = TeamMazeModel::getInstance().curStageVo;
  // The picture's path is made of the stage id: digits only.
  if (!stage || !allDigits(stage->MapStageId)) return;
  auto picture = resource::ImageFactory::getInstance().getMapBitmapData(std::atoi(stage->MapStageId.c_str()),
                                                                         stage->Rank + 1, 2);
  if (picture) holder->addChild(std::make_unique<platform::Bitmap>(picture));
}

void TeamMazeMainView::showUI() {
  setVisible(true);
  TeamMazeController::getInstance().place(*this, true);
}

void TeamMazeMainView::hideUI() {
  setVisible(false);
  TeamMazeController::getInstance().place(*this, false);
}

void TeamMazeMainView::tapped(platform::DisplayObject* target) {
  // The tap may land on something nested inside a button or tower, so the search climbs through
  // the parents until a known name turns up or this view is reached.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o->name() == "btn_return") return hideUI();
    if (o->name() == "mc_BG" && o->parent()) {
      const std::string& n = o->parent()->name();
      // The place is the last character of the clip's name: "mc_Tower2" gives 2. This works for
      // one-digit places only.
      if (n.rfind("mc_Tower", 0) == 0) return onTower(n.back() - '0');
    }
  }
}

void TeamMazeMainView::onTower(int place) {
  const Json& t = towerAt(_data, place);
  if (t.is_null()) return;
  TeamMazeController& c = TeamMazeController::getInstance();
  if (platform::toInt32(member(t, "islock")) == 0) {
    dialog::DialogController::getInstance().showTip(TeamMazeController::lang("对不起，你还没有开启该副本。"));
    return;
  }
  const Json& data = member(_data, "data");
  // Set ahead of the checks below, because the dialog's callback reads the id from here.
  c.currentTower = t;
  // The overall count is checked before the tower's own. With usenum 3, maxnum 5 and remnum 0 the
  // tower's warning appears; with usenum 5 the overall one appears whatever remnum says. Either
  // warning still lets the player in after OK.
  if (platform::toInt32(member(data, "usenum")) < platform::toInt32(member(data, "maxnum"))) {
    if (platform::toInt32(member(t, "remnum")) < 1) return askThenEnter("今日剩余次数已经用完，继续下副本不会获得任何收益！");
    TeamMazeModel::getInstance().enterHall(c.currentTowerId());
    return;
  }
  askThenEnter("剩余挑战次数已经用完，继续下副本不会获得任何收益！");
}

}  // namespace card::teamMaze
