/*
 * Runs one maze run on the client: lobby packets come in through mapPacket and go to the map
 * screen or the map model, while the run's own packets leave through the sendPacket hook. The
 * reward makes a round trip, from requestAward through the model to requestAwardRes, which opens
 * the end screen and reports the end of the fight. Figures are looked up by user id or cell in the
 * lists the map screen holds, so a lookup without a screen or a match has no effect.
 */
#include "card/controller/teamMaze/TeamMazeMapController.h"

#include <nlohmann/json.hpp>

#include "card/controller/app/Application.h"
#include "card/model/teamMaze/TeamMazeMapModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/teamMaze/TeamMazeEndCount.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "card/view/teamMaze/TeamMazeReviveTipsView.h"
#include "card/view/teamMaze/TeamRole.h"
#include "card/config/UrlConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::teamMaze {

using platform::Json;
using platform::member;

namespace {
using ListedHooks = TeamMazeMapController::Hooks;
// The initialiser does the work at program start; the flag itself is not read. mainClip alone is
// listed as having a default, because mainClip() falls back to the application's clip.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "TeamMazeMapController", &TeamMazeMapController::hooks,
    {
        RIA_HOOK(ListedHooks, sendPacket),
        RIA_HOOK(ListedHooks, roomMembers),
        RIA_HOOK(ListedHooks, hideTeamRoom),
        RIA_HOOK(ListedHooks, refreshTowerList),
        RIA_HOOK(ListedHooks, showChat),
        RIA_HOOK(ListedHooks, editDeck),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

// Built on the first call, so code that runs during static initialisation can use it whatever the
// order of the source files.
TeamMazeMapController::Hooks& TeamMazeMapController::hooks() {
  static Hooks h;
  return h;
}

// Replaces the whole set: a field left empty in h also drops the hook installed there before.
void TeamMazeMapController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<TeamMazeMapController>& TeamMazeMapController::actions() {
  static const ria::ActionTable<TeamMazeMapController> table{
      RIA_OP(requestAward), RIA_OP(exitFight), RIA_OP(eixtTeamMaze), RIA_OP(minusCount), RIA_OP(checkSelfFightExt),
  };
  return table;
}

// All three screens are built together with the controller and handed to their holders; showing
// one later creates nothing new.
TeamMazeMapController::TeamMazeMapController()
    : map_(std::make_unique<OnMainScreen<TeamMazeMapView>>(std::make_unique<TeamMazeMapView>())),
      revive_(std::make_unique<OnMainScreen<TeamMazeReviveTipsView>>(std::make_unique<TeamMazeReviveTipsView>())),
      end_(std::make_unique<OnMainScreen<TeamMazeEndCount>>(std::make_unique<TeamMazeEndCount>())) {}

// Defined here because the header only forward-declares the screen types, and the unique_ptr
// members need them complete to destroy them.
TeamMazeMapController::~TeamMazeMapController() = default;

TeamMazeMapView* TeamMazeMapController::teamMazeMapView() const { return map_ ? map_->get() : nullptr; }
TeamMazeReviveTipsView* TeamMazeMapController::teamMazeReviveTipsView() const {
  return revive_ ? revive_->get() : nullptr;
}
TeamMazeEndCount* TeamMazeMapController::teamMazeEndCount() const { return end_ ? end_->get() : nullptr; }

platform::DisplayObjectContainer* TeamMazeMapController::mainClip() const {
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

void TeamMazeMapController::sendPacket(int16_t id, const Json& fields) {
  if (hooks().sendPacket) hooks().sendPacket(id, fields);
}

// Fields are read by name and passed on in differing orders. For 2024 with towerId 3, roomId 12
// and phpTeamID 70 the calls are initTowerTeam(3, 12, 70) and then enterTower(70, 3). The screen
// takes the run before the model asks to enter it.
void TeamMazeMapController::mapPacket(int16_t id, const Json& fields) {
  TeamMazeMapView* v = teamMazeMapView();
  if (!v) return;
  if (id == kRunStarts) {
    const int tower = platform::toInt32(member(fields, "towerId"));
    const int tid = platform::toInt32(member(fields, "phpTeamID"));
    v->initTowerTeam(tower, platform::toInt32(member(fields, "roomId")), tid);
    TeamMazeMapModel::getInstance().enterTower(tid, tower);
  } else if (id == kMazeRelay) {
    TeamMazeMapModel::getInstance().stateReceive(
        platform::toText(member(fields, "uid")), platform::toText(member(fields, "nickName")),
        platform::toInt32(member(fields, "code")), platform::toInt32(member(fields, "count")),
        platform::toText(member(fields, "text")));
  } else if (id == kMateLeft) {
    const std::string uid = platform::toText(member(fields, "uid"));
    // A leave packet that names the player is ignored; the own figure is not taken off this way.
    if (uid != user::UserInfo::getInstance().userInfoVo.Uid) removeRole(uid);
  }
}

// Once per run: marked in flight when sent, so the per-second check cannot
// send it again before the answer.
void TeamMazeMapController::requestAward() {
  // onBattle holds the request back until exitFight clears it. A refused request, or a map drawn
  // or closed, clears awardInFlight_ and lets a later trigger ask again.
  if (hasRequestAward || onBattle || awardInFlight_) return;
  // Set before the call, so a refusal delivered during the call would not be overwritten
  // afterwards.
  awardInFlight_ = true;
  TeamMazeMapModel::getInstance().requestAward();
}

// The first answer sets hasRequestAward, so a repeated one neither reopens the end screen nor
// sends 2027 again.
void TeamMazeMapController::requestAwardRes(const Json& answer) {
  if (hasRequestAward) return;
  hasRequestAward = true;
  if (TeamMazeEndCount* end = teamMazeEndCount()) end->show(member(answer, "data"));
  TeamMazeMapView* v = teamMazeMapView();
  sendPacket(kEndFight, Json{{"towerId", v ? v->currentTowerId : 0}, {"phpTeamID", v ? v->currentPHPTeamId : 0}});
}

// A request left unanswered in one run must not block the reward of the next, so both drawing and
// closing the map drop the mark.
void TeamMazeMapController::mapDrawn() { awardInFlight_ = false; }
void TeamMazeMapController::mapClosed() { awardInFlight_ = false; }

// Returns borrowed pointers in map order, valid only while the figures live. An empty uid matches
// nobody, even a figure whose own Uid is empty. Callers that use front() act on the first match
// only.
std::vector<TeamRole*> TeamMazeMapController::rolesOf(const std::string& uid) const {
  std::vector<TeamRole*> out;
  TeamMazeMapView* v = teamMazeMapView();
  if (!v || uid.empty()) return out;
  for (TeamRole* r : v->roleVect)
    if (r->Uid == uid) out.push_back(r);
  return out;
}

TeamRole* TeamMazeMapController::monsterOn(int cell) const {
  TeamMazeMapView* v = teamMazeMapView();
  if (!v) return nullptr;
  for (TeamRole* r : v->bossVect)
    if (r->_id == cell) return r;
  return nullptr;
}

void TeamMazeMapController::reviveRole(const std::string& uid) {
  std::vector<TeamRole*> roles = rolesOf(uid);
  if (!roles.empty()) roles.front()->setIsDie(false);
}

void TeamMazeMapController::removeRole(const std::string& uid) {
  TeamMazeMapView* v = teamMazeMapView();
  if (!v) return;
  // Takes off the first match only. The pointer is copied out because erase invalidates the
  // iterator, and the list forgets the figure before its parent lets go of it, so roleVect does
  // not keep a pointer to a removed figure. refreshBossRole then sees the shortened list.
  for (auto it = v->roleVect.begin(); it != v->roleVect.end(); ++it) {
    if ((*it)->Uid != uid) continue;
    TeamRole* r = *it;
    v->roleVect.erase(it);
    if (r->parent()) r->parent()->removeChild(r);
    v->refreshBossRole();
    return;
  }
}

void TeamMazeMapController::addMonsterCountDown(int cell, int seconds) {
  if (TeamRole* r = monsterOn(cell)) r->addCountDown(seconds);
}

// False means either that the monster is not counting or that no monster stands on the cell.
bool TeamMazeMapController::judgeMonsterCountDown(int cell) const {
  TeamRole* r = monsterOn(cell);
  return r && r->isCount;
}

void TeamMazeMapController::addRoleCountDown(const std::string& uid, int seconds) {
  std::vector<TeamRole*> roles = rolesOf(uid);
  if (!roles.empty()) roles.front()->addCountDown(seconds);
}

void TeamMazeMapController::addRoleFightExt(const std::string& uid, const Json& outcome) {
  std::vector<TeamRole*> roles = rolesOf(uid);
  if (!roles.empty()) roles.front()->setFightExt(outcome);
}

std::string TeamMazeMapController::getRoleNameByUid(const std::string& uid) const {
  std::vector<TeamRole*> roles = rolesOf(uid);
  if (roles.empty()) return {};
  return platform::toText(member(roles.front()->_data, "NickName"));
}

void TeamMazeMapController::showChatByUid(const std::string& uid, const std::string& text) {
  std::vector<TeamRole*> roles = rolesOf(uid);
  if (!roles.empty()) roles.front()->showChat(text);
}

bool TeamMazeMapController::isRoleOnMap(const std::string& uid) const { return !rolesOf(uid).empty(); }

// Clears onBattle first, which opens requestAward again. Effects return only on a map that has
// been initialised; the player's own figures then show their fight outcome.
void TeamMazeMapController::exitFight() {
  onBattle = false;
  if (TeamMazeMapView* v = teamMazeMapView(); v && v->hasInit) v->showAllEffect();
  checkSelfFightExt();
}

void TeamMazeMapController::checkSelfFightExt() {
  for (TeamRole* r : rolesOf(user::UserInfo::getInstance().userInfoVo.Uid)) r->showFightExt();
}

// Leaving takes two steps: the server is told first, and the map stays up until its answer reaches
// eixtTeamMazeRes. did carries the tower id and tid the maze team id, not the room id.
void TeamMazeMapController::eixtTeamMaze() {
  TeamMazeMapView* v = teamMazeMapView();
  if (!v) return;
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + "towerdup.php?do=Quit",
      [](const Json& a) { TeamMazeMapController::getInstance().eixtTeamMazeRes(a); },
      Json{{"did", v->currentTowerId}, {"tid", v->currentPHPTeamId}});
}

// The content of the answer is not read. The room id is taken from the screen before hide(), so
// the packet does not depend on what hiding resets.
void TeamMazeMapController::eixtTeamMazeRes(const Json&) {
  TeamMazeMapView* v = teamMazeMapView();
  if (!v) return;
  sendPacket(kExitFight, Json{{"roomId", v->currentTeamId}});
  v->hide();
}

// The lobby's tick also arrives while the player is off the map; without the flag check it would
// count the map down then too.
void TeamMazeMapController::minusCount() {
  if (!onTeamMazeMap) return;
  if (TeamMazeMapView* v = teamMazeMapView()) v->minusCount();
}

void TeamMazeMapController::update() {
  if (TeamMazeMapView* v = teamMazeMapView()) v->update();
}

void TeamMazeMapController::showRevive(int price) {
  if (TeamMazeReviveTipsView* r = teamMazeReviveTipsView()) r->show(price);
}

}  // namespace card::teamMaze
