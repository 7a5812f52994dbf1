/*
 * Sends the maze's map requests and applies their answers to the map view, the map controller and
 * the player's profile. A move, battle or revive runs in two ways: the player's own answer is
 * checked by status, relayed to the team and applied, while a mate's relayed answer enters through
 * stateReceive and runs the same handler with relayed set. That flag holds back whatever concerns
 * only the player who acted, such as cash, the battle itself and a further relay. The view is
 * looked up afresh for each use and may be null, so answers that arrive after the map has closed
 * do not touch it.
 */
#include "card/model/teamMaze/TeamMazeMapModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/chat/ChatUtil.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/teamMaze/MazeRecord.h"
#include "card/model/user/UserInfo.h"
#include "card/util/FloatTips.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "platform/core/Log.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::teamMaze {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {

constexpr const char* kLog = "teammaze";
constexpr uint32_t kGreen = 65280;

TeamMazeMapController& controller() { return TeamMazeMapController::getInstance(); }
TeamMazeMapView* map() { return controller().teamMazeMapView(); }
const std::string& ownUid() { return user::UserInfo::getInstance().userInfoVo.Uid; }

// `onItsWay` lives as long as the request does: its callback holds it,
// and goes with the request however it ends (its answer, an error the
// answer filter takes, the loader's release).
void post(const char* doValue, Json fields, void (TeamMazeMapModel::*handler)(const Json&),
          std::shared_ptr<const void> onItsWay = nullptr) {
  dialog::DataLoading::show();
  // The handler is a member pointer called on the instance found when the answer arrives, so the
  // request holds no pointer to the model.
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + "towerdup.php?do=" + doValue,
      [handler, onItsWay](const Json& a) { (TeamMazeMapModel::getInstance().*handler)(a); }, fields);
}

// The same for the three answers that a relay replays.
void postOwn(const char* doValue, Json fields, void (TeamMazeMapModel::*handler)(const Json&, bool)) {
  dialog::DataLoading::show();
  // Answers to own requests pass false for relayed; only stateReceive passes true.
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + "towerdup.php?do=" + doValue,
      [handler](const Json& a) { (TeamMazeMapModel::getInstance().*handler)(a, false); }, fields);
}

Json mapIds() {
  TeamMazeMapView* v = map();
  // With no map view both ids are sent as 0.
  return Json{{"tid", v ? v->currentPHPTeamId : 0}, {"did", v ? v->currentTowerId : 0}};
}

int status(const Json& answer) { return platform::toInt32(member(answer, "status")); }

void showMessage(const Json& answer) {
  dialog::DialogController::getInstance().showInfo(platform::toText(member(answer, "message")));
}

void notice(const std::string& text) { util::FloatTips::getInstance().showTips({{text, kGreen}}); }

std::string uids() {
  std::vector<std::string> members;
  if (TeamMazeMapController::hooks().roomMembers) members = TeamMazeMapController::hooks().roomMembers();
  // Without a room list, from a missing hook or an empty room, the player enters alone.
  if (members.empty()) return ownUid();
  std::string joined;
  // Joins the ids with underscores and none in front: "12" and "34" become "12_34".
  for (const std::string& m : members) joined += (joined.empty() ? "" : "_") + m;
  return joined;
}

}  // namespace

void TeamMazeMapModel::createTower(int tid, int did) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + "towerdup.php?do=InTower",
      [tid, did](const Json& a) {
        // The start packet goes out only once the server has answered InTower, so the run is not
        // announced before that request has been handled.
        TeamMazeMapModel::getInstance().createTowerRes(a);
        controller().sendPacket(TeamMazeMapController::kStartFight, Json{{"towerId", did}, {"phpTeamID", tid}});
      },
      Json{{"tid", tid}, {"did", did}, {"uids", uids()}});
}

void TeamMazeMapModel::enterTower(int tid, int did) {
  // A server repeating the run's start cannot pile up requests.
  if (!entryOnItsWay_.expired()) {
    platform::Log::debug(kLog, "entry while one is on its way: dropped");
    return;
  }
  // Only the lifetime of this object matters, not its value. The request's callback ends up as its
  // sole owner, and the weak pointer in the model expires when that callback is destroyed, which
  // lets the next entry through.
  auto onItsWay = std::make_shared<char>();
  entryOnItsWay_ = onItsWay;
  post("InTower", Json{{"tid", tid}, {"did", did}, {"uids", uids()}}, &TeamMazeMapModel::enterTowerRes,
       std::move(onItsWay));
}

void TeamMazeMapModel::doMove(int tid, int did, int cseat, int nseat, int type) {
  postOwn("Move", Json{{"tid", tid}, {"did", did}, {"cseat", cseat}, {"nseat", nseat}, {"type", type}},
          &TeamMazeMapModel::doMoveRes);
}

void TeamMazeMapModel::doFight(int tid, int did, int siteid) {
  postOwn("Battle", Json{{"tid", tid}, {"did", did}, {"siteid", siteid}}, &TeamMazeMapModel::doFightRes);
}

void TeamMazeMapModel::getReviveCash() { post("GetReviveCash", mapIds(), &TeamMazeMapModel::getReviveCashRes); }

void TeamMazeMapModel::doRevive(int type) {
  Json fields = mapIds();
  fields["type"] = type;
  postOwn("Revive", fields, &TeamMazeMapModel::reviveRes);
}

void TeamMazeMapModel::RecoverSta() { post("RecoverSta", mapIds(), &TeamMazeMapModel::RecoverStaRes); }

void TeamMazeMapModel::requestAward() { post("Award", mapIds(), &TeamMazeMapModel::requestAwardRes); }

// The leader's first entry draws nothing: the map comes with packet 2024.
void TeamMazeMapModel::createTowerRes(const Json&) {}

void TeamMazeMapModel::enterTowerRes(const Json& answer) {
  if (TeamMazeMapView* v = map()) v->deployTower(member(answer, "data"));
}

// Status 2 shows the server's message and moves on to the award, 4 asks for the price of a revive,
// and 5 refreshes the map. Status 3 is not handled here, so doFightRes has to test for it after
// this call.
bool TeamMazeMapModel::stoppedByStatus(const Json& answer) {
  switch (status(answer)) {
    case 2:
      showMessage(answer);
      controller().requestAward();
      return true;
    case 4:
      getReviveCash();
      return true;
    case 5:
      if (TeamMazeMapView* v = map()) v->onRefresh();
      return true;
    default:
      return false;
  }
}

void TeamMazeMapModel::placeStance(const Json& stance) {
  TeamMazeMapView* v = map();
  if (!v) return;
  // Several players may share a cell, so each id found there is placed separately.
  for (int cell = 0; cell < MazeRecord::kCells; ++cell)
    for (const std::string& uid : MazeRecord::stanceAt(stance, cell)) v->addMoveRole(uid, cell);
}

void TeamMazeMapModel::relay(int16_t code, const std::string& text) {
  controller().sendPacket(TeamMazeMapController::kMazeState, Json{{"code", code}, {"count", 1}, {"text", text}});
}

// A replay always takes the success path: only applied answers are relayed.
void TeamMazeMapModel::doMoveRes(const Json& answer, bool relayed) {
  if (!relayed && stoppedByStatus(answer)) return;
  // Relayed whole and before it is applied, so that the mates can run this same handler on the
  // same data.
  if (!relayed) relay(kRelayMove, answer.dump());
  // Also runs for a mate's move, and asks for the stamina with the ids of the player's own map.
  RecoverSta();
  const Json& data = member(answer, "data");
  placeStance(member(data, "Stance"));
  // A move without an event ends here; only the positions have changed.
  if (!platform::toFlag(member(data, "IsEvent"))) return;
  const Json& events = member(data, "Events");
  const std::string name = controller().getRoleNameByUid(platform::toText(member(events, "uid")));
  // Type 2 is a chest, 3 refills the stamina of the whole side, and 4 is a gamble that wins or
  // loses stamina.
  switch (platform::toInt32(member(events, "type"))) {
    case 2: {
      int share = 0;
      // The chest lists a share for each player. Only the first entry with the player's own id is
      // used, and a missing list leaves the share at 0.
      const Json& shares = member(events, "num");
      if (shares.is_array())
        for (const Json& s : shares)
          if (platform::toText(member(s, "uid")) == ownUid()) {
            share = platform::toInt32(member(s, "num"));
            break;
          }
      // Leaves the switch, not the method: a player without a share gets no notice, but the chest
      // is still taken off the map below.
      if (share <= 0) break;
      const bool cash = platform::toInt32(member(events, "boxType")) == 1;
      user::UserInfo& u = user::UserInfo::getInstance();
      if (relayed) {
        // A relay never writes money: the profile tells what the server gave.
        u.getUserInfo();
      } else if (cash) {
        // The share is added to the balance held locally, and the result is never set below 0.
        u.updateUserCash(std::max(0, platform::plus32(u.userInfoVo.Cash, share)));
      } else {
        u.updateUserCoins(std::max(0, platform::plus32(u.userInfoVo.Coins, share)));
      }
      notice(LanConfig::replace(LanConfig::get(cash ? "恭喜你获得$0的晶钻。" : "恭喜你获得$0的金币。"), share));
      break;
    }
    case 3:
      notice(LanConfig::replace(LanConfig::get("己方所有玩家耐力回满。"), name));
      // Asked again, in addition to the request at the top, because this event has changed the
      // stamina.
      RecoverSta();
      break;
    case 4: {
      const int num = platform::toInt32(member(events, "num"));
      // The sign picks the text and the amount is shown without it: -5 reads as a loss of 5. An
      // amount of 0 uses the loss text.
      notice(LanConfig::replace(LanConfig::get(num > 0 ? "$0在赌博中获得$1的耐力值。" : "$0在赌博中失去$1的耐力值。"),
                                name, std::abs(num)));
      break;
    }
    default:
      break;
  }
  // Reached for every event type, including those the switch does not know, so the site of the
  // event is cleared on each map that applies it.
  if (TeamMazeMapView* v = map()) v->removeBoss(platform::toInt32(member(events, "site")));
}

void TeamMazeMapModel::doFightRes(const Json& answer, bool relayed) {
  if (!relayed && stoppedByStatus(answer)) return;
  const Json& data = member(answer, "data");
  // Status 3 settles the site without a battle: the positions are updated and the monster removed,
  // but nothing is relayed and no fight starts.
  if (!relayed && status(answer) == 3) {
    RecoverSta();
    placeStance(member(data, "Stance"));
    if (TeamMazeMapView* v = map()) v->removeBoss(platform::toInt32(member(data, "NpcSite")));
    return;
  }
  if (!relayed) relay(kRelayBattle, answer.dump());
  RecoverSta();
  const Json& ext = member(data, "ExtData");
  const std::string fighter = platform::toText(member(ext, "Uid"));
  // Done for relayed battles too, so that mates also see the countdowns on the monster and on the
  // fighter. Without an ExtData object there is nothing to count down.
  if (ext.is_object()) {
    const int cd = platform::toSecondsLeft(member(ext, "NpcCd"));
    controller().addMonsterCountDown(platform::toInt32(member(ext, "NpcSite")), cd);
    controller().addRoleCountDown(fighter, cd);
    controller().addRoleFightExt(fighter, ext);
  }
  // The battle plays only on the fighter's own map.
  if (relayed || (!fighter.empty() && fighter != ownUid())) return;
  // Only the player's own answer gets this far; an answer that names no fighter counts as his own.
  controller().onBattle = true;
  if (TeamMazeMapView* v = map()) v->hideAllEffect();
  // Set before initFightData, so that the fight is already marked as a maze battle when its data
  // is set up.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_TEAM_MAZE;
  fight::FightController::getInstance().initFightData(answer);
}

void TeamMazeMapModel::reviveRes(const Json& answer, bool relayed) {
  // A relayed revive counts as granted whatever status its text carries.
  const int s = relayed ? 1 : status(answer);
  if (s == 2) {
    showMessage(answer);
    controller().requestAward();
    return;
  }
  // A revive the server did not grant changes nothing.
  if (s == 3 || s == 4 || s == 5) {
    showMessage(answer);
    return;
  }
  const Json& data = member(answer, "data");
  controller().reviveRole(platform::toText(member(data, "Uid")));
  if (!relayed) {
    relay(kRelayRevive, answer.dump());
    RecoverSta();
    user::UserInfo& u = user::UserInfo::getInstance();
    // Cash in the answer is the price, not the new balance: 100 held and a price of 30 leave 70.
    // The balance stops at 0.
    u.updateUserCash(std::max(0, platform::minus32(u.userInfoVo.Cash, platform::toInt32(member(data, "Cash")))));
  }
  placeStance(member(data, "Stance"));
}

void TeamMazeMapModel::getReviveCashRes(const Json& answer) {
  if (status(answer) == 2) {
    showMessage(answer);
    controller().requestAward();
    return;
  }
  controller().showRevive(platform::toInt32(member(member(answer, "data"), "Cash")));
}

void TeamMazeMapModel::RecoverStaRes(const Json& answer) {
  if (status(answer) == 2) {
    showMessage(answer);
    controller().requestAward();
    return;
  }
  // The stamina is stored only in the view, so an answer that finds no map is lost.
  if (TeamMazeMapView* v = map()) v->curStam = platform::toInt32(member(member(answer, "data"), "Sta"));
}

void TeamMazeMapModel::requestAwardRes(const Json& answer) {
  // Unlike the other handlers, this one does not ask for the award on status 2: it is the answer
  // to that very request, and asking again could repeat without end.
  if (status(answer) == 2) {
    showMessage(answer);
    controller().awardRefused();
    return;
  }
  controller().requestAwardRes(answer);
}

void TeamMazeMapModel::sendChatMessage(const std::string& text) {
  const std::string line = MazeRecord::chatLine(text);
  // A line of nothing but white space is empty after trimming and is not sent.
  if (!line.empty()) relay(kRelayChat, line);
}

void TeamMazeMapModel::stateReceive(const std::string& uid, const std::string&, int code, int,
                                    const std::string& text) {
  TeamMazeMapView* v = map();
  if (!v || !v->hasInit) {
    platform::Log::debug(kLog, "relay while no map is up: dropped");
    return;
  }
  if (!controller().isRoleOnMap(uid)) {
    platform::Log::debug(kLog, "relay from outside the run: dropped");
    return;
  }
  if (code == kRelayChat) {
    // Trimmed and capped again on receipt, so the limit does not depend on what the sender did.
    // The word filter may leave nothing to show.
    const std::string line = chat::ChatUtil::filter(MazeRecord::chatLine(text));
    if (!line.empty()) controller().showChatByUid(uid, line);
    return;
  }
  // Chat is handled before this line, so the player's own chat line is shown when it comes back.
  // His own move, battle or revive is dropped, because it was applied when the server answered and
  // would otherwise be applied twice.
  if (code < kRelayMove || code > kRelayRevive || uid == ownUid()) return;
  std::optional<Json> answer = MazeRecord::parseRelay(text);
  if (!answer) {
    platform::Log::debug(kLog, "relay text that is not an answer: dropped");
    return;
  }
  // The codes exclude one another, so exactly one of these three handlers runs.
  if (code == kRelayMove) doMoveRes(*answer, true);
  if (code == kRelayBattle) doFightRes(*answer, true);
  if (code == kRelayRevive) reviveRes(*answer, true);
}

}  // namespace card::teamMaze
