#include "card/view/teamMaze/TeamPrepareView.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "card/controller/dialog/DialogController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/teamMaze/TeamMazeClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/view/teamMaze/JoinTeamView.h"
#include "card/view/teamMaze/TeamMazeMainView.h"
#include "card/view/teamMaze/TowerPanel.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"

namespace card::teamMaze {

using platform::Json;
using res::TeamMazeClips;

namespace {

TeamMazeController& lobby() { return TeamMazeController::getInstance(); }
TeamMazeModel& model() { return TeamMazeModel::getInstance(); }

void setText(platform::DisplayObjectContainer& c, const char* name, const std::string& text) {
  if (auto* f = dynamic_cast<platform::TextField*>(c.getChildByName(name))) f->setText(text);
}

void showPart(platform::DisplayObjectContainer& c, const char* name, bool on) {
  if (auto* o = c.getChildByName(name)) o->setVisible(on);
}

bool shown(platform::DisplayObjectContainer& c, const char* name) {
  auto* o = c.getChildByName(name);
  return o && o->visible();
}

void ask(const std::string& key, std::function<void()> ok) {
  dialog::DialogController::getInstance().showInfo(TeamMazeController::lang(key),
                                                   std::vector<std::string>{"OK", "CANCEL"},
                                                   [ok = std::move(ok)](const std::string& button) {
                                                     if (button == "OK") ok();
                                                   });
}

// The portrait: the card photo centred in its area with the item frame over
// it.
void portrait(platform::DisplayObjectContainer& holder, const PrepareVo& p) {
  while (holder.numChildren() > 0) holder.removeChildAt(0);
  const int card = p.Avatar != 0 ? p.Avatar
                                 : (p.Sex == 0 ? resource::ImageFactory::MALE_PORTRAIT
                                               : resource::ImageFactory::FEMALE_PORTRAIT);
  if (auto photo = resource::ImageFactory::getInstance().getCardBitmapData(card, resource::ImageFactory::PHOTO)) {
    auto* b = holder.addChild(std::make_unique<platform::Bitmap>(photo));
    b->setName("photo" + std::to_string(card));
    b->setPosition((TeamMazeClips::kPortraitWidth - b->width()) / 2, (TeamMazeClips::kPortraitHeight - b->height()) / 2);
  }
  if (auto frame = resource::BitmapResource::getGoodsItemFrame()) {
    auto* f = holder.addChild(std::make_unique<platform::Bitmap>(frame));
    f->setName("itemFrame");
    f->setPosition((TeamMazeClips::kPortraitWidth - f->width()) / 2, (TeamMazeClips::kPortraitHeight - f->height()) / 2);
  }
}

}  // namespace

TeamPrepareView::TeamPrepareView() : prepareDelay_(kPrepareDelayMs, 1), inviteDelay_(kInviteDelayMs, 1) {
  setName("TeamPrepareView");
  mc_ = addChild(TeamMazeClips::teamPrepare());
  prepareDelay_.addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { showPrepareCancel(pendingState_); }, false, 0, this);
  inviteDelay_.addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { showPart(*mc_, "btn_Invite", true); }, false, 0, this);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

TeamPrepareView::~TeamPrepareView() {
  prepareDelay_.stop();
  inviteDelay_.stop();
  prepareDelay_.removeListenersOf(this);
  inviteDelay_.removeListenersOf(this);
}

platform::DisplayObjectContainer* TeamPrepareView::slot(int i) const {
  return dynamic_cast<platform::DisplayObjectContainer*>(mc_->getChildByName("mc_player" + std::to_string(i)));
}

platform::DisplayObject* TeamPrepareView::control(const char* name) const { return mc_->getChildByName(name); }

void TeamPrepareView::stopDelays() {
  // A delay of an earlier room never acts on this one.
  prepareDelay_.stop();
  prepareDelay_.reset();
  inviteDelay_.stop();
  inviteDelay_.reset();
}

void TeamPrepareView::open(int32_t roomId) {
  stopDelays();
  _teamId = roomId;
  _uid = "-1";
  towerData = lobby().currentTower;
  TowerPanel::fill(*mc_, towerData);
  for (int i = 1; i < 3; ++i) {
    showPart(*slot(i), "mc_grey", true);
    showPart(*slot(i), "mc_blue", false);
  }
}

void TeamPrepareView::initLeader(int32_t roomId) {
  isLeader = true;
  open(roomId);
  const user::UserInfoVo& me = user::UserInfo::getInstance().userInfoVo;
  PrepareVo p;
  p.Uid = me.Uid;
  p.Uname = me.NickName;
  p.Sex = me.Sex;
  p.Level = me.Level;
  p.Avatar = std::atoi(me.Avatar.c_str());
  p.avatarLv = lobby().mainViewMade()
                   ? platform::toInt32(platform::member(
                         platform::member(platform::member(lobby().mainView().data(), "data"), "userinfo"), "proficient"))
                   : 0;
  p.IsLeader = 1;
  p.prepare = 2;
  prepareVec = {p};
  redraw();
  for (const char* n : {"btn_Dissolve", "btn_Invite", "btnStart", "btn_kickTeammate"}) showPart(*mc_, n, true);
  showPart(*mc_, "btn_prepare", false);
  showPart(*mc_, "btn_Cancel", false);
}

void TeamPrepareView::initMember(int32_t roomId, const std::vector<PrepareVo>& players) {
  isLeader = false;
  open(roomId);
  prepareVec.assign(players.begin(), players.begin() + std::min<size_t>(players.size(), 3));
  redraw();
  for (const char* n : {"btn_Dissolve", "btn_Invite", "btnStart", "btn_kickTeammate"}) showPart(*mc_, n, false);
  showPart(*mc_, "btn_prepare", true);
  showPart(*mc_, "btn_Cancel", false);
}

void TeamPrepareView::newJoin(const PrepareVo& player) {
  if (prepareVec.size() >= 3) return;
  prepareVec.push_back(player);
  redraw();
}

void TeamPrepareView::redraw() {
  bool othersReady = true;
  for (int i = 0; i < 3; ++i) {
    platform::DisplayObjectContainer* s = slot(i);
    if (i >= static_cast<int>(prepareVec.size())) {
      s->setVisible(false);
      continue;
    }
    const PrepareVo& p = prepareVec[static_cast<size_t>(i)];
    s->setVisible(true);
    if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(s->getChildByName("portrait")))
      portrait(*holder, p);
    setText(*s, "txt_name", p.Uname);
    setText(*s, "txt_Level", "Lv." + std::to_string(p.Level));
    setText(*s, "txt_Level2", std::to_string(p.avatarLv));
    const bool leader = p.IsLeader == 1;
    showPart(*s, "mc_leader", leader);
    showPart(*s, "mc_prepare", !leader && p.prepare == 1);
    showPart(*s, "mc_unprepare", !leader && p.prepare != 1);
    if (!leader && p.prepare != 1) othersReady = false;
  }
  showPart(*mc_, "btnStart", isLeader && othersReady);
}

void TeamPrepareView::otherLeft(const std::string& uid) {
  auto it = std::find_if(prepareVec.begin(), prepareVec.end(), [&](const PrepareVo& p) { return p.Uid == uid; });
  if (it != prepareVec.end() && it->IsLeader == 1) {
    dialog::DialogController::getInstance().showTip(TeamMazeController::lang("队长解散了队伍!"), [] {
      TeamMazeController& c = lobby();
      const int32_t tower = c.currentTowerId();
      if (c.towerChoiceShowing(false)) {
        model().enterHall(tower);
        c.teamPrepareView().hide();
        c.joinTeamView().hide();
      } else {
        model().exitHall(tower);
        c.teamPrepareView().hide();
      }
    });
  } else if (it != prepareVec.end()) {
    prepareVec.erase(it);
    // The removal target goes with its player; the slot marks start over.
    if (_uid == uid) _uid = "-1";
    for (int i = 1; i < 3; ++i) {
      showPart(*slot(i), "mc_grey", true);
      showPart(*slot(i), "mc_blue", false);
    }
    if (_uid != "-1") {
      for (size_t i = 1; i < prepareVec.size(); ++i)
        if (prepareVec[i].Uid == _uid) {
          showPart(*slot(static_cast<int>(i)), "mc_grey", false);
          showPart(*slot(static_cast<int>(i)), "mc_blue", true);
        }
    }
  }
  redraw();
}

void TeamPrepareView::prepareOrCancel(const std::string& uid, int32_t state) {
  for (PrepareVo& p : prepareVec)
    if (p.Uid == uid) p.prepare = state;
  redraw();
  if (isLeader || uid != user::UserInfo::getInstance().userInfoVo.Uid) return;
  pendingState_ = state;
  prepareDelay_.stop();
  prepareDelay_.reset();
  prepareDelay_.start();
}

void TeamPrepareView::showPrepareCancel(int32_t state) {
  showPart(*mc_, "btn_prepare", state != 1);
  showPart(*mc_, "btn_Cancel", state == 1);
}

void TeamPrepareView::show() { lobby().place(*this, true); }

void TeamPrepareView::hide() {
  stopDelays();
  lobby().place(*this, false);
}

void TeamPrepareView::createTower() { lobby().getPHPTeamId(); }

void TeamPrepareView::createTowerRes(const Json& data) {
  const int32_t tid = platform::toInt32(platform::member(data, "tid"));
  if (TeamMazeController::hooks().createTower)
    TeamMazeController::hooks().createTower(TeamMazeController::towerId(towerData), _teamId, tid);
}

void TeamPrepareView::askStart() {
  if (prepareVec.size() >= 3) return createTower();
  ask("当前队员不满3人，是否确定进入副本？", [] { lobby().teamPrepareView().createTower(); });
}

void TeamPrepareView::askDissolve() {
  ask("是否确认解散该队伍？", [] { model().exitRoom(lobby().teamPrepareView()._teamId); });
}

void TeamPrepareView::tapSlot(int index) {
  if (!isLeader) return;
  platform::DisplayObjectContainer* s = slot(index);
  const bool wasBlue = shown(*s, "mc_blue");
  for (int i = 1; i < 3; ++i) showPart(*slot(i), "mc_grey", true);
  if (wasBlue) {
    showPart(*s, "mc_blue", false);
    _uid = "-1";
    return;
  }
  showPart(*s, "mc_blue", true);
  showPart(*s, "mc_grey", false);
  _uid = static_cast<size_t>(index) < prepareVec.size() ? prepareVec[static_cast<size_t>(index)].Uid : "-1";
}

void TeamPrepareView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& n = o->name();
    if (n == "btn_prepare" || n == "btn_Cancel") {
      o->setVisible(false);
      model().teamPrepare(n == "btn_prepare" ? 1 : 2);
      return;
    }
    if (n == "btn_close") {
      if (isLeader) return askDissolve();
      model().exitRoom(_teamId);
      return;
    }
    if (n == "btn_Dissolve") return askDissolve();
    if (n == "btn_Invite") {
      lobby().sendInvite();
      o->setVisible(false);
      inviteDelay_.stop();
      inviteDelay_.reset();
      inviteDelay_.start();
      return;
    }
    if (n == "btn_kickTeammate") {
      if (_uid != "-1") model().kickPlayer(_uid, _teamId);
      return;
    }
    if (n == "btnStart") return askStart();
    if (n == "mc_player1") return tapSlot(1);
    if (n == "mc_player2") return tapSlot(2);
  }
}

}  // namespace card::teamMaze
