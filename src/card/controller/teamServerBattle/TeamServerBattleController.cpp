/*
 * Opens the team server battle screen from the server's answer and lets the phase in it decide
 * what is shown. The answer's actTeamInfo is kept in obj, which the one-second timer counts down
 * in place and which the betting and enter actions read later, so openTeamServerBattleEntrance has
 * to come before them. Entering the battle and asking for its ranks are handed to the faction
 * battle controller with its fight type switched first. dispose drops the screen and the timer
 * together.
 */
#include "card/controller/teamServerBattle/TeamServerBattleController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattlePour.h"
#include "card/model/teamServerBattle/TeamServerBattleModel.h"
#include "card/util/MainClip.h"
#include "card/view/teamServerBattle/TeamServerBattleView.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Value.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace card::teamServerBattle {

namespace {
TeamServerBattleController& self() { return TeamServerBattleController::getInstance(); }
TeamServerBattleModel& model() { return TeamServerBattleModel::getInstance(); }
}  // namespace

const ria::ActionTable<TeamServerBattleController>& TeamServerBattleController::actions() {
  static const ria::ActionTable<TeamServerBattleController> table{
      RIA_OP(betAction),
      RIA_OP(getMatchInfosAction),
      RIA_OP(enterTeamServerBattleAction),
      RIA_OP(getRankAction),
  };
  return table;
}

TeamServerBattleController::TeamServerBattleController() = default;
TeamServerBattleController::~TeamServerBattleController() = default;

// False as well before the first pairing phase and after dispose, when no timer exists.
bool TeamServerBattleController::timerRunning() const { return timer_ && timer_->running(); }
int32_t TeamServerBattleController::countDown() const { return TeamServerStatus::countDown(obj); }
bool TeamServerBattleController::battleServerHeld() const { return TeamServerStatus::battleServerRecord(obj); }

// Does nothing while a screen exists, so callers may repeat it. view_ is set before
// showOnMainLayer moves ownership to the layer and empties offscreen_.
void TeamServerBattleController::init() {
  if (view_) return;
  offscreen_ = std::make_unique<TeamServerBattleView>();
  offscreen_->setContainer(this);
  view_ = offscreen_.get();
  showOnMainLayer();
}

// Without a main layer the screen stays owned by offscreen_, and a later call can still place it.
// Once placed, further calls do nothing.
void TeamServerBattleController::showOnMainLayer() {
  if (!offscreen_) return;
  if (platform::DisplayObjectContainer* layer = util::MainClip::get()) layer->addChild(std::move(offscreen_));
}

// Phase 0 closes the screen and shows a tip. Phases 1, 2 and 5 have no pairing: server names are
// blanked and chat records cleared. Phases 3 and 4 show both servers and run the countdown, so
// phase 3 ends with names, bet status and join status set, phase 1 with none of them.
void TeamServerBattleController::openTeamServerBattleEntrance(const Json& answer) {
  const Json& info = platform::member(platform::member(answer, "data"), "actTeamInfo");
  const int32_t phase = TeamServerStatus::openStatus(info);
  if (phase == 0) {
    dispose();
    dialog::DialogController::getInstance().showTip(config::LanConfig::get("canNotJoinTeamServerBattle"));
    return;
  }
  init();
  // Anything but an object is stored as an empty one, so obj can be indexed by key afterwards.
  obj = info.is_object() ? info : Json::object();
  TeamServerBattleView* view = view_.get();
  if (!view) return;
  view->closeMatchInfosView();
  view->closeOverPanel();
  view->openSignUpView();
  const bool noPairing = phase == 1 || phase == 2 || phase == 5;
  if (noPairing) {
    view->setServersInfo("", "", "", "");
    chat::TeamServerChatController::getInstance().clearChatRecords();
  } else if (phase == 3 || phase == 4) {
    const std::optional<MatchVo> match = TeamServerStatus::teamInfo(obj);
    const MatchVo m = match.value_or(MatchVo{});
    view->setServersInfo(m.BlueTeam.Server, m.BlueTeam.ServerName, m.RedTeam.Server, m.RedTeam.ServerName);
    // The listener is added only when the timer is created. Adding it on each opening would run
    // tick several times a second and speed up the countdown.
    if (!timer_) {
      timer_ = std::make_unique<platform::Timer>(1000);
      timer_->addEventListener(platform::TimerEvent::TIMER, [](platform::Event&) { self().tick(); }, false, 0, this);
    }
    if (!timer_->running()) timer_->start();
  }
  if (!noPairing) {
    view->setSignUpViewBetStatus(TeamServerStatus::betStatus(obj));
    view->setSignUpViewJoinStatus(phase);
  }
  view->updateTeamServerBattleTime();
}

void TeamServerBattleController::tick() {
  if (!obj.is_object()) return;
  // A reference into obj, so the new value lands in the stored record. A missing key is created
  // here as null, which the next check turns away.
  Json& status = obj["actStatus"];
  if (!status.is_object()) return;
  const int32_t left = TeamServerStatus::countDown(obj);
  // A countdown of 5 becomes 4; at 0 it stays, though the screen is still refreshed.
  if (left > 0) status["countDown"] = left - 1;
  if (TeamServerBattleView* view = view_.get()) view->updateTeamServerBattleTime();
}

// Moves the countdown on by the seconds given: 90 left and 30 passed gives 60, 20 left and 30
// passed gives 0. The clamp works in 64 bits, before the narrowing cast. The screen is not redrawn
// here.
void TeamServerBattleController::plusTimes(int64_t seconds) {
  if (!obj.is_object() || !obj.contains("actStatus") || !obj["actStatus"].is_object()) return;
  obj["actStatus"]["countDown"] =
      static_cast<int32_t>(std::max<int64_t>(0, TeamServerStatus::countDown(obj) - seconds));
}

// Without a match in the stored record there is nothing to bet on, and no betting view opens.
void TeamServerBattleController::betAction() {
  const std::optional<MatchVo> match = TeamServerStatus::teamInfo(obj);
  if (!match) return;
  TeamServerBattlePour::getInstance().openPourView(*match, TeamServerStatus::betType(obj),
                                                   TeamServerStatus::roundType(obj), 0);
}

void TeamServerBattleController::getMatchInfosAction() {
  model().getTeamServerBattleMatchInfos([](const Json& answer) {
    TeamServerBattleController& c = self();
    // Stored before the screen is opened, so the bracket is in place when openMatchInfosView runs.
    c.matchInfos = answer;
    // The bracket belongs to the screen: one closed meanwhile (a map fight)
    // is opened again, as the return from betting expects.
    c.init();
    if (TeamServerBattleView* view = c.view_.get()) view->openMatchInfosView();
  });
}

// With no battle server in the record an empty domain is passed on. The fight type changes only
// once the answer arrives, just before the map opens.
void TeamServerBattleController::enterTeamServerBattleAction() {
  const std::optional<BattleServerVo> server = TeamServerStatus::battleServer(obj);
  model().enterTeamServerBattle(server ? server->Domain : std::string(), [](const Json& answer) {
    factionBattle::FactionBattleController& map = factionBattle::FactionBattleController::getInstance();
    map.fightType = factionBattle::FactionBattleController::BATTLE_TYPE_TEAM_SERVER;
    map.openFactionBattleMap(answer);
  });
}

void TeamServerBattleController::getRankAction() {
  factionBattle::FactionBattleController& map = factionBattle::FactionBattleController::getInstance();
  // The rank list of this battle lives on its battle server.
  map.fightType = factionBattle::FactionBattleController::BATTLE_TYPE_TEAM_SERVER;
  map.requestFactionRank(1);
}

void TeamServerBattleController::openOverView() {
  if (TeamServerBattleView* view = view_.get()) view->openOverView();
}

// The betting side is updated even when this screen is closed.
void TeamServerBattleController::update() {
  if (TeamServerBattleView* view = view_.get()) view->update();
  TeamServerBattlePour::getInstance().update();
}

// Can be repeated without harm. A screen that was placed belongs to its parent and leaves later;
// one never placed has no parent and is destroyed by resetting offscreen_. Dropping the timer also
// drops its listener, so the next pairing phase builds both anew.
void TeamServerBattleController::dispose() {
  if (TeamServerBattleView* view = view_.get()) {
    view->dispose();
    // Taken off after the tap that closed it has been dispatched.
    if (view->parent()) view->removeFromParentLater();
  }
  offscreen_.reset();
  view_.reset();
  if (timer_) timer_->stop();
  timer_.reset();
}

}  // namespace card::teamServerBattle
