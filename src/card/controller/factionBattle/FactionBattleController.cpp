/*
 * Runs the castle-map battle in two variants, chosen by fightType: the faction battle and the team
 * server battle. Server answers and pushes are stored first in the controller's countdowns,
 * balances and castle records, and the screen, if there is one, is then told to redraw from them.
 * Opening the map loads its data, shows the screen and starts a one-second timer. That tick runs
 * the countdowns down, polls when a phase ends and repeats a fight request the server was not
 * ready for. dispose() ends all of this but leaves the stored battle data. Chat, ranks, rewards
 * and the fight player are reached through hooks, which may be unset.
 */
#include "card/controller/factionBattle/FactionBattleController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/factionBattle/FactionBattleModel.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/util/MainClip.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/award/AwardPopUp.h"
#include "card/view/factionBattle/FactionScreen.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"
#include "ria/utils/HookRegistry.h"

namespace card::factionBattle {

using config::LanConfig;
using platform::member;
using Json = platform::Json;

namespace {

constexpr const char* kLog = "faction";

// Built on the first call, so the registration below can hand out this accessor during static
// initialisation without depending on the order in which globals are constructed.
FactionBattleController::Hooks& hookStore() {
  static FactionBattleController::Hooks h;
  return h;
}

using ListedHooks = FactionBattleController::Hooks;
// Exists only for the side effect of its initialiser, hence maybe_unused. The two OR_DEFAULT
// entries are the hooks with a fallback here: mainLayer falls back to util::MainClip and playFight
// to the FightController. A new hook needs its own line to be listed.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "FactionBattleController", &hookStore,
    {
        RIA_HOOK(ListedHooks, makeScreen),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainLayer),
        RIA_HOOK(ListedHooks, joinHomeChat),
        RIA_HOOK(ListedHooks, leaveHomeChat),
        RIA_HOOK(ListedHooks, openCrossChat),
        RIA_HOOK(ListedHooks, closeCrossChat),
        RIA_HOOK(ListedHooks, moveChatTip),
        RIA_HOOK(ListedHooks, showRanks),
        RIA_HOOK(ListedHooks, closeLobbyEntrance),
        RIA_HOOK(ListedHooks, teamServerStatus),
        RIA_HOOK(ListedHooks, teamServerOverView),
        RIA_HOOK(ListedHooks, teamServerRewards),
        RIA_HOOK(ListedHooks, teamServerVideos),
        RIA_HOOK_OR_DEFAULT(ListedHooks, playFight),
        RIA_HOOK(ListedHooks, purchaseScreen),
    });

FactionBattleModel& model() { return FactionBattleModel::getInstance(); }
FactionBattleController& self() { return FactionBattleController::getInstance(); }

std::string text(const std::string& key) { return LanConfig::get(key); }
// A text from an answer; a missing one is empty, not "null".
std::string str(const Json& v) { return v.is_null() ? std::string() : platform::toText(v); }

// Whole seconds from an answer, never below 0.
int32_t seconds(const Json& v) { return platform::toSecondsLeft(v); }
// A count or balance from an answer, never below 0.
int32_t count(const Json& v) { return std::max(0, platform::toInt32(v)); }
// A health ratio, 0 to 1.
double ratio(const Json& v) {
  // The finite check has to come before the clamp, because std::clamp hands NaN back unchanged. So
  // 1.3 becomes 1, -0.2 becomes 0, and both NaN and infinity become 0.
  const double r = platform::toNumber(v);
  return std::isfinite(r) ? std::clamp(r, 0.0, 1.0) : 0.0;
}

// The answers reach the controller through its registry, never through a
// pointer kept from the request.
template <class F>
FactionBattleModel::Answer to(F f) {
  // Only f is captured, by value; the controller is looked up when the answer arrives.
  return [f](const Json& a) { f(self(), a); };
}

// One castle of the fixed map. It carries no id of its own: its place in the list gives the id,
// and near holds such ids, counted from 1.
struct GraphRow {
  int type;
  double x, y;
  std::vector<int> near;
};

// Row n describes castle n, so rows must not be reordered or removed from the middle: the
// neighbour lists, the castleName texts and the server's point numbers all follow this order.
// Every link is entered from both ends; castle 1 names 2 and 4, and both of those name 1. A
// changed link must be changed in both rows.
const std::vector<GraphRow>& graph() {
  static const std::vector<GraphRow> rows = {
      {1, 204.35, 1125.35, {2, 4}},
      {2, 168.35, 806.35, {1, 3, 5}},
      {2, 600.35, 1013.1, {2, 4, 6, 7}},
      {2, 892.3, 1196.3, {1, 3, 8}},
      {3, 188.35, 570.4, {2, 6, 9, 10}},
      {3, 489.35, 744.4, {3, 5, 11}},
      {3, 889.3, 982.35, {3, 8, 11}},
      {3, 1179.3, 1186.35, {4, 7, 12, 13}},
      {5, 263.35, 247.4, {5, 10, 14}},
      {4, 760.3, 470.4, {5, 9, 11, 14}},
      {6, 1119.3, 723.4, {6, 7, 10, 12, 15, 16}},
      {4, 1475.25, 1132.35, {8, 11, 13, 17}},
      {5, 2001.25, 1227.3, {8, 12, 17}},
      {3, 870.3, 261.4, {9, 10, 15, 18}},
      {3, 1210.3, 449.35, {11, 14, 19}},
      {3, 1690.25, 885.35, {11, 17, 19}},
      {3, 1963.25, 955.35, {12, 13, 16, 20}},
      {2, 1445.25, 284.4, {14, 19, 21}},
      {2, 1657.25, 600.35, {15, 16, 18, 20}},
      {2, 2059.25, 723.35, {17, 19, 21}},
      {1, 2024.25, 380.4, {18, 20}},
  };
  return rows;
}

}  // namespace

// Replaces the whole set, so a hook left empty in the new one is switched off even if it was set
// before. To change a single hook, assign through hooks().
void FactionBattleController::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }
FactionBattleController::Hooks& FactionBattleController::hooks() { return hookStore(); }

// Lists the methods offered as actions; a new action has to be added here as well as declared.
const ria::ActionTable<FactionBattleController>& FactionBattleController::actions() {
  static const ria::ActionTable<FactionBattleController> table{
      RIA_OP(requestBattleGroupInfoAction),
      RIA_OP(getPriceAction),
      RIA_OP(getFactionPlayersAction),
      RIA_OP(exitAction),
      RIA_OP(tsbWinAndLoseRewardsAction),
      RIA_OP(getTeamServerVideosAction),
      RIA_OP(teamServerBattleRewardsAction),
      RIA_OP(buyToolAction),
      RIA_OP(costAction),
      RIA_OP(exchangeItemsAction),
      RIA_OP(getBuffAction),
  };
  return table;
}

// Turns the rows into castle records whose ids and neighbours are text, counted from 1. The third
// row becomes castleId "3", named by the text "castleName3", with near "2", "4", "6" and "7".
// Owner and player counts are left at their defaults until map data arrives.
std::vector<CastleVo> FactionBattleController::castleGraph() {
  std::vector<CastleVo> out;
  int id = 1;
  for (const GraphRow& row : graph()) {
    CastleVo c;
    c.castleId = std::to_string(id);
    c.castleType = row.type;
    c.castleName = text("castleName" + std::to_string(id));
    c.x = row.x;
    c.y = row.y;
    for (int n : row.near) c.near.push_back(std::to_string(n));
    out.push_back(std::move(c));
    ++id;
  }
  return out;
}

// The castle names are looked up once, at this point, so language texts loaded later do not reach
// these records.
FactionBattleController::FactionBattleController() : castleConfig(castleGraph()) {}

FactionBattleController::~FactionBattleController() = default;

// Maps an id counted from 1 to its slot: id 1 is slot 0 and id 21 is slot 20. Anything else, 0
// included, gives null, which callers also use as the test for whether a position from the server
// is a real castle.
CastleVo* FactionBattleController::castle(int32_t id) {
  if (id < 1 || id > static_cast<int32_t>(castleConfig.size())) return nullptr;
  return &castleConfig[static_cast<size_t>(id - 1)];
}

bool FactionBattleController::timerRunning() const { return timer_ && timer_->running(); }

// Creates the screen without putting it on a layer. Until showOnTop() hands it over, offscreen_
// owns it, while view_ just points at it. An existing screen is kept, so repeated calls are
// harmless; with no makeScreen hook, or one that returns nothing, view_ stays empty and the rest
// of the controller works without a screen.
void FactionBattleController::init() {
  if (view_ || !hooks().makeScreen) return;
  offscreen_ = hooks().makeScreen();
  if (!offscreen_) return;
  offscreen_->setContainer(this);
  view_ = offscreen_.get();
}

void FactionBattleController::ensureScreen() { init(); }

// Switches the screen to a state and brings it to the front, making it first if needed. Ownership
// passes to the layer on the first successful call; later calls just raise it among its siblings.
void FactionBattleController::showOnTop(int state) {
  ensureScreen();
  FactionScreen* view = view_.get();
  if (!view) {
    platform::Log::debug(kLog, "no faction screen to show state " + std::to_string(state));
    return;
  }
  view->updateStatus(state);
  platform::DisplayObjectContainer* layer = hooks().mainLayer ? hooks().mainLayer() : util::MainClip::get();
  // Without a layer the screen stays in offscreen_, already in its new state, and the next call
  // tries to attach it again.
  if (!layer) return;
  if (offscreen_) {
    layer->addChild(std::move(offscreen_));
  } else if (view->parent()) {
    // Again on top of everything on the main layer.
    platform::DisplayObjectContainer* parent = view->parent();
    parent->setChildIndex(view, parent->numChildren() - 1);
  }
}

// One tick is 1000 ms, which is what makes the countdown fields count in seconds. The timer and
// its listener are created once and a running timer is left alone, so opening a second panel does
// not make the countdowns run twice as fast.
void FactionBattleController::startTimer() {
  if (!timer_) {
    timer_ = std::make_unique<platform::Timer>(1000);
    timer_->addEventListener(platform::TimerEvent::TIMER, [](platform::Event&) { self().tick(); }, false, 0, this);
  }
  if (!timer_->running()) timer_->start();
}

// Fills a flat table of six types by three owners, 18 slots, type by type.
// getCastleIconBitmapData() computes its index from this layout, so the two loops and that formula
// must change together.
void FactionBattleController::makeCastlePictures() {
  castlePictures_.clear();
  for (int type = 1; type <= 6; ++type)
    for (int owner = 0; owner <= 2; ++owner) {
      if (type == 1 && owner == 0) {
        // Type 1 has no picture for owner 0. The null keeps slot 0 occupied; without it every
        // later picture would move one slot forward and be found under the wrong owner.
        castlePictures_.push_back(nullptr);
        continue;
      }
      castlePictures_.push_back(
          res::EmbeddedPictures::make("Castle_Icon_" + std::to_string(type) + "_" + std::to_string(owner)));
    }
}

// typeIndex counts from 0, one less than castleType. Type 2 with owner 1 is typeIndex 1, slot 1 *
// 3 + 1 = 4, which holds Castle_Icon_2_1. The result is null for values out of range, for the
// empty slot, and whenever the table is empty, as it is before the map opens and after dispose().
std::shared_ptr<platform::BitmapData> FactionBattleController::getCastleIconBitmapData(int typeIndex, int owner) {
  if (typeIndex < 0 || typeIndex >= 6 || owner < 0 || owner > 2) return nullptr;
  const size_t at = static_cast<size_t>(typeIndex * 3 + owner);
  return at < castlePictures_.size() ? castlePictures_[at] : nullptr;
}

// The index counts from 0 and the picture names from 1: 0 gives img_factionTool1 and 6 gives
// img_factionTool7.
std::shared_ptr<platform::BitmapData> FactionBattleController::getToolsIcon(int index) {
  if (index < 0 || index >= 7) return nullptr;
  return res::EmbeddedPictures::make("img_factionTool" + std::to_string(index + 1));
}

void FactionBattleController::update() {
  if (FactionScreen* view = view_.get()) view->update();
}

// --- Entry -----------------------------------------------------------------

void FactionBattleController::openFactionEntrance(const Json& answer) {
  // Picks the way in from the phase and the player's camp. A player without a camp gets the
  // sign-up panel during sign-up or action, a finished faction battle shows its totals, and any
  // other active phase, such as action with a camp already joined, asks for the group info instead
  // of opening a screen here.
  const Json& data = member(answer, "data");
  const Json& act = member(data, "actStatus");
  isChatOn = true;
  status = platform::toInt32(member(act, "openStatus"));
  const int32_t camp = platform::toInt32(member(data, "campId"));
  if (camp == 0 && (status == STATUS_SIGN_UP || status == STATUS_ACTION)) {
    actionTime = seconds(member(act, "countDown"));
    showOnTop(FactionScreen::UI_BATTLE_SIGN_UP);
    if (FactionScreen* view = view_.get()) view->updateFactionBattleTime();
    startTimer();
  } else if (status == STATUS_FACTION_BATTLE_OVER) {
    actionTime = seconds(member(act, "countDown"));
    leftFactionStoneNum = count(member(data, "redStoneCnt"));
    rightFactionStoneNum = count(member(data, "blueStoneCnt"));
    showOnTop(FactionScreen::UI_BATTLE_OVER_VIEW);
    if (FactionScreen* view = view_.get()) view->updateOverPanel();
    startTimer();
  } else if (status != STATUS_NOT_ACTIVE) {
    model().requestBattleGroupInfo();
  } else {
    // Nothing is open: the chat does not take faction pushes either.
    isChatOn = false;
  }
}

void FactionBattleController::requestBattleGroupInfoAction() { model().requestBattleGroupInfo(); }

void FactionBattleController::openFactionBattleMap(const Json& answer) {
  const Json& data = member(answer, "data");
  isChatOn = true;
  joinCamp = str(member(data, "joinCamp"));
  const int32_t camp = platform::toInt32(member(data, "campId"));
  // Any camp other than 1 or 2 is stored as 0, the value for which mapPointBuff() grants nothing.
  factionId = camp == 1 || camp == 2 ? camp : 0;
  // Everything from here on waits for the map data, so the map is not shown before its castles and
  // countdowns are known.
  model().requestBattleMapDatas(to([](FactionBattleController& c, const Json& a) {
    const Json& mapInfo = member(member(a, "data"), "mapInfo");
    if (c.fightType == BATTLE_TYPE_TEAM_SERVER) {
      // The server's name arrives with the map data but belongs in the status held by the team
      // server controller, so it is written into that record in place.
      Json& status = teamServerBattle::TeamServerBattleController::getInstance().obj;
      if (Json* server = teamServerBattle::TeamServerStatus::battleServerRecord(status))
        (*server)["serverName"] = str(member(member(mapInfo, "userInfo"), "serverName"));
    }
    c.makeCastlePictures();
    // The screen has to exist before the data is applied: responseFactionBattleMapData() refreshes
    // just the view it finds, and a screen made later would miss this first update.
    c.ensureScreen();
    c.responseFactionBattleMapData(a);
    c.showOnTop(FactionScreen::UI_BATTLE_VIEW);
    c.startTimer();
    FactionScreen* view = c.view_.get();
    // The faction battle uses the home chat and the team server battle the cross chat; dispose()
    // makes the same choice when leaving. With a screen the hook is passed to it, without one it
    // is called with null.
    const auto& chat = c.fightType == BATTLE_TYPE_FACTION ? hooks().joinHomeChat : hooks().openCrossChat;
    if (chat) {
      if (view) {
        view->takeChat(chat);
      } else {
        chat(nullptr);
      }
    }
    const int32_t at = platform::toInt32(member(member(mapInfo, "userInfo"), "curPoint"));
    // currentMapIdx changes only for a real castle, so it keeps its last good value when the
    // answer names none.
    if (c.castle(at)) c.currentMapIdx = at;
    if (view) view->setPlayerPos(at, false);
    if (!c.rewardArray.empty()) {
      // Copied, not referenced, because clear() on the next line destroys the element. Clearing
      // the list keeps the same reward from being announced when the map is opened again. Only the
      // first entry is shown, and it takes precedence over the notice about the joined camp.
      const Json reward = c.rewardArray.front();
      c.rewardArray.clear();
      const std::string shown =
          c.fightType == BATTLE_TYPE_FACTION
              ? LanConfig::replace(text("factionGetRewards"), str(member(reward, "stone")),
                                   str(member(reward, "point")))
              : LanConfig::replace(text("teamServerBattleGetRewards"), str(member(reward, "stone")),
                                   text("crystal"));
      dialog::DialogController::getInstance().showInfo(shown);
    } else if (platform::toInt32(member(member(mapInfo, "actStatus"), "openStatus")) == STATUS_SIGN_UP) {
      dialog::DialogController::getInstance().showInfo(LanConfig::replace(text("joinFaction"), c.joinCamp));
    }
  }));
}

// --- Map data and phases -----------------------------------------------------

void FactionBattleController::requestFactionBattleMapData() {
  model().requestBattleMapDatas(to([](FactionBattleController& c, const Json& a) {
    // The answer ends the poll the tick had marked as under way, so the next one may start.
    c.pollTicks_ = 0;
    c.responseFactionBattleMapData(a);
    const int32_t at = platform::toInt32(member(member(member(member(a, "data"), "mapInfo"), "userInfo"), "curPoint"));
    if (c.castle(at)) c.currentMapIdx = at;
    if (FactionScreen* view = c.view_.get()) view->setPlayerPos(at, false);
  }));
}

void FactionBattleController::responseFactionBattleMapData(const Json& answer) {
  // Applies a full snapshot of the map. All plain values are stored first, then the phase, then
  // the castles, and the screen is refreshed last, so that no panel is drawn from a mix of old and
  // new data.
  const Json& info = member(member(answer, "data"), "mapInfo");
  const Json& user = member(info, "userInfo");
  const Json& cd = member(info, "cdTime");
  const Json& act = member(info, "actStatus");
  const Json& stones = member(info, "stoneCnt");
  allMapInfoShowCdTime = seconds(member(user, "mapPropExpire"));
  collectCdTime = seconds(member(cd, "collectCD"));
  actionTime = seconds(member(act, "countDown"));
  military = count(member(user, "achievementPoint"));
  stoneNum = count(member(user, "stone"));
  moveCdTime = seconds(member(cd, "moveCD"));
  leftFactionStoneNum = count(member(stones, "redForce"));
  rightFactionStoneNum = count(member(stones, "blueForce"));
  heroHp = ratio(member(user, "userHpRatio"));
  cardHp = ratio(member(user, "cardHpRatio"));
  setStatus(platform::toInt32(member(act, "openStatus")));
  const Json& points = member(info, "mapPoints");
  if (points.is_array()) {
    // Bounded by both lists: a short answer leaves the remaining castles as they were, and surplus
    // records are ignored.
    for (size_t i = 0; i < castleConfig.size() && i < points.size(); ++i) {
      const Json& p = points[i];
      CastleVo& c = castleConfig[i];
      // A record standing in another castle's place is skipped, and so is
      // one whose owner is none of the three.
      if (platform::toInt32(member(p, "point")) != static_cast<int32_t>(i + 1)) continue;
      const int32_t owner = platform::toInt32(member(p, "status"));
      if (owner < 0 || owner > 2) continue;
      c.castleStatus = owner;
      c.castlePlayerNum = count(member(p, "userCnt"));
      c.castleMaxPlayerNum = count(member(p, "bestUserCnt"));
      c.output = platform::toInt32(member(p, "production"));
    }
  }
  if (FactionScreen* view = view_.get()) {
    view->updateCollectTime();
    view->updateFactionBattleTime();
    view->updateUserMilitary();
    view->updateFactionInfoBar();
    view->updatePlayerInfo();
    view->updateCastleData();
  }
  // Runs after the castle loop because the buffs are worked out from the owners just stored.
  updateMapPointBuff();
}

void FactionBattleController::setStatus(int32_t phase) {
  // The team server battle numbers its sign-up and action phases 3 and 4. They are translated here
  // so that the switch below, and the tick through the stored status, handle both variants with
  // the same constants.
  if (fightType == BATTLE_TYPE_TEAM_SERVER) {
    if (phase == 3) phase = STATUS_SIGN_UP;
    else if (phase == 4) phase = STATUS_ACTION;
  }
  const bool faction = fightType == BATTLE_TYPE_FACTION;
  if (FactionScreen* view = view_.get()) {
    switch (phase) {
      case STATUS_NOT_ACTIVE:
      case STATUS_SIGN_UP:
        // The inactive phase shares the buttons and waiting tips of sign-up but leaves the phase
        // title as it was.
        if (phase == STATUS_SIGN_UP) view->setPhaseTitle(text("applyTime"));
        view->setBtnStatus(phase);
        view->setWaitingTips(faction, !faction);
        break;
      case STATUS_ACTION:
        view->setPhaseTitle(text(faction ? "factionBattleTime" : "teamServerBattleTime"));
        view->setBtnStatus(phase);
        view->setWaitingTips(false, false);
        break;
      case STATUS_FACTION_BATTLE_OVER:
        view->setPhaseTitle(text("overTime"));
        view->setBtnStatus(phase);
        // The result is announced under the name of castle 1 or castle 21, the two type 1 castles
        // at either end of the map.
        view->playResult(text(winnerCamp() == 1 ? "castleName1" : "castleName21"));
        view->setWaitingTips(false, false);
        break;
      case STATUS_TEAM_SERVER_BATTLE_OVER: {
        view->setPhaseTitle(text("overTime"));
        view->setBtnStatus(phase);
        const std::optional<teamServerBattle::MatchVo> match =
            teamServerBattle::TeamServerStatus::teamInfo(teamServerBattle::TeamServerBattleController::getInstance().obj);
        // Without match data no result is played, though the title and buttons have already
        // changed.
        if (match) view->playResult(winnerCamp() == 1 ? match->RedTeam.title() : match->BlueTeam.title());
        view->setWaitingTips(false, false);
        break;
      }
      default:
        break;
    }
  }
  // Stored even when there is no screen or the phase is unknown, because the tick decides by this
  // value what to do when the countdown ends.
  status = phase;
}

// --- Pushes -------------------------------------------------------------------

void FactionBattleController::updateChannelData_121(const Json& payload) {
  // A push may carry the stone totals, the castles or both, and a missing part leaves the stored
  // values alone. Unlike the full map answer it does not touch a castle's best player count or
  // output.
  const Json& stones = member(payload, "stoneCnt");
  if (stones.is_object()) {
    leftFactionStoneNum = count(member(stones, "redForce"));
    rightFactionStoneNum = count(member(stones, "blueForce"));
  }
  const Json& points = member(payload, "mapPoints");
  if (points.is_array()) {
    for (size_t i = 0; i < castleConfig.size() && i < points.size(); ++i) {
      const Json& p = points[i];
      if (platform::toInt32(member(p, "point")) != static_cast<int32_t>(i + 1)) continue;
      const int32_t owner = platform::toInt32(member(p, "status"));
      const int32_t players = platform::toInt32(member(p, "userCnt"));
      // A negative player count rejects the whole record, owner included, whereas the full map
      // answer stores such a count as 0.
      if (owner < 0 || owner > 2 || players < 0) continue;
      castleConfig[i].castleStatus = owner;
      castleConfig[i].castlePlayerNum = players;
    }
  }
  if (FactionScreen* view = view_.get()) {
    view->updateFactionInfoBar();
    view->updateCastleData();
  }
  updateMapPointBuff();
}

void FactionBattleController::updateChannelData_203(const Json& payload) {
  heroHp = ratio(member(payload, "userHpRatio"));
  cardHp = ratio(member(payload, "cardHpRatio"));
  military = count(member(payload, "achievePoint"));
  const int32_t at = platform::toInt32(member(payload, "point"));
  if (castle(at)) currentMapIdx = at;
  moveCdTime = seconds(member(payload, "moveCD"));
  stoneNum = count(member(payload, "stone"));
  if (FactionScreen* view = view_.get()) {
    view->updatePlayerInfo();
    view->updateUserMilitary();
    // Uses the checked position, not the one in the push, so a push naming no real castle leaves
    // the marker at the last known castle.
    view->setPlayerPos(currentMapIdx, true);
  }
}

void FactionBattleController::showStoneReward(const Json& items, std::function<void()> onClose) {
  // A pop-up still open from an earlier reward is taken down first, so there is at most one.
  if (award::AwardPopUp* old = reward_.get()) {
    old->dispose();
    if (old->parent()) old->parent()->removeChild(old);
  }
  reward_.reset();
  award::AwardPopUp* popup = award::AwardPopUp::make();
  if (!popup) {
    // With no pop-up to close, the callback runs at once; otherwise whatever it has to do, such as
    // adding collected stones, would be lost.
    if (onClose) onClose();
    return;
  }
  reward_ = popup;
  popup->setItemReward(items);
  popup->setCallBack([onClose = std::move(onClose)] {
    // Forgotten before onClose runs, so that a callback which shows another reward does not try to
    // take down the pop-up that is just closing.
    self().reward_.reset();
    if (onClose) onClose();
  });
  popup->show();
}

// --- Buffs ------------------------------------------------------------------------

std::array<bool, 3> FactionBattleController::mapPointBuff() const {
  // own counts the camp's castles and held those with any owner. While the player has no camp, own
  // counts the neutral castles instead, which has no effect because each buff also requires a
  // camp.
  int own = 0, held = 0;
  for (const CastleVo& c : castleConfig) {
    if (c.castleStatus == factionId) ++own;
    if (c.castleStatus != 0) ++held;
  }
  // Slots count from 0, so index 8 is castle 9 and, below, index 12 is castle 13: the two type 5
  // castles. Holding one gives the attack buff, the other the health buff.
  const bool attack = factionId != 0 && castleConfig.size() >= 9 && castleConfig[8].castleStatus == factionId;
  const bool hp = factionId != 0 && castleConfig.size() >= 13 && castleConfig[12].castleStatus == factionId;
  // Helps the weaker camp: it needs held to equal kCastles and the own camp to have six castles or
  // fewer. With 6 it can be on, with 7 it is off, and one castle turning neutral switches it off
  // too.
  const bool both = factionId != 0 && held == kCastles && own <= 6;
  return {attack, hp, both};
}

void FactionBattleController::updateMapPointBuff() {
  if (FactionScreen* view = view_.get()) view->setBuffIcon(mapPointBuff());
}

// --- The tick ------------------------------------------------------------------------

void FactionBattleController::tick() {
  // Runs once a second. The cool-downs fall on every tick, whatever the phase, while the end of
  // the phase countdown is handled further down and may leave early.
  if (collectCdTime > 0) --collectCdTime;
  if (moveCdTime > 0) --moveCdTime;
  FactionScreen* view = view_.get();
  if (allMapInfoShowCdTime > 0) {
    // Opened before the count goes down, so a value of 1 still shows the castle details for this
    // tick and the next tick closes them.
    if (view) view->openAllMapPointInfo();
    --allMapInfoShowCdTime;
  } else if (view) {
    view->closeAllMapPointInfo();
  }
  // 0 means no request is under way. A request sets the counter to 1, each tick adds one, and past
  // kInFlightTicks it is given up, so a lost answer delays the next poll but cannot block it for
  // good. fightTicks_ works the same way.
  if (pollTicks_ > 0 && ++pollTicks_ > kInFlightTicks) pollTicks_ = 0;
  if (fightTicks_ > 0 && ++fightTicks_ > kInFlightTicks) fightTicks_ = 0;
  // The phase end is acted on one tick after the countdown reaches 0: from 1, this tick makes it 0
  // and refreshes the screen, and the next one enters the else branch.
  if (actionTime > 0) {
    --actionTime;
  } else {
    switch (status) {
      case STATUS_SIGN_UP:
      case STATUS_ACTION: {
        const int shown = view ? view->getStatus() : -1;
        if (shown == FactionScreen::UI_BATTLE_SIGN_UP) {
          if (status == STATUS_ACTION) {
            // The panel offers sign-up, and the action phase has run out, so it is closed instead
            // of polled.
            dispose();
          } else if (pollTicks_ == 0) {
            // One poll at a time while the countdown stays at 0.
            pollTicks_ = 1;
            model().requestBattleStatus();
          }
        } else if (shown == FactionScreen::UI_BATTLE_VIEW && pollTicks_ == 0) {
          pollTicks_ = 1;
          requestFactionBattleMapData();
        }
        return;
      }
      case STATUS_FACTION_BATTLE_OVER:
        // The controller outlives its screen, so the lobby entrance can still be closed through
        // the hook afterwards. The return matters because dispose() has removed the view that the
        // refresh below would use.
        dispose();
        if (hooks().closeLobbyEntrance) hooks().closeLobbyEntrance();
        return;
      case STATUS_TEAM_SERVER_BATTLE_OVER:
        return;
      default:
        break;
    }
  }
  view = view_.get();
  if (view) {
    view->updateCollectTime();
    view->updateFactionBattleTime();
    view->updatePlayerInfo();
    view->countMapToolTime();
  }
  // Repeats a fight the server was not ready for. requestFight() clears the flag and sets
  // fightTicks_, so there is one request at a time and a new one follows only if the answer asks
  // for waiting again.
  if (isRequestFightData && fightTicks_ == 0 && pendingFightCastle_ != 0) requestFight(pendingFightCastle_);
}

// --- Collecting, cool-downs, ranks, players ---------------------------------------------

void FactionBattleController::requestCollect(int32_t castleId) {
  model().requestBattleCollect(castleId, to([](FactionBattleController& c, const Json& a) {
    c.responseFactionCollect(a);
  }));
}

void FactionBattleController::responseFactionCollect(const Json& answer) {
  const Json& data = member(answer, "data");
  // collectStone is the amount just gained, but achievePoint is the new total. The message
  // therefore shows the difference to the old military value: with 120 stored and 150 received it
  // reports 30. This is why military is overwritten only after the message.
  const int32_t collected = count(member(data, "collectStone"));
  const int32_t achieve = count(member(data, "achievePoint"));
  if (fightType == BATTLE_TYPE_FACTION) {
    dialog::DialogController::getInstance().showInfo(
        LanConfig::replace(text("factionGetRewards"), collected, achieve - military));
  } else {
    // Here the stones are added when the pop-up closes, not when the answer arrives. The amount is
    // captured by value because the answer is gone by then.
    showStoneReward(Json::array({Json{{"type", 1}, {"num", collected}}}), [collected] {
      FactionBattleController& c = self();
      c.stoneNum = platform::plus32(c.stoneNum, collected);
      if (FactionScreen* view = c.view_.get()) view->updateUserMilitary();
    });
  }
  military = achieve;
  collectCdTime = seconds(member(data, "cdTime"));
  if (FactionScreen* view = view_.get()) {
    view->updateUserMilitary();
    view->updateCollectTime();
  }
}

// Type 1 ends the move cool-down and type 3 the collect cool-down. Cash in this answer goes to the
// profile as the new balance, while the field of the same name in the price answer is the cost.
void FactionBattleController::applyCleared(int32_t type, const Json& answer) {
  if (type == 1) moveCdTime = 0;
  if (type == 3) collectCdTime = 0;
  user::UserInfo::getInstance().updateUserCash(count(member(member(answer, "data"), "Cash")));
  if (FactionScreen* view = view_.get()) {
    view->updatePlayerInfo();
    view->updateCollectTime();
  }
}

// Nothing is spent until the player agrees: the price is fetched first, then shown, and only OK
// sends the clearing request. The type is captured at each step so that the answer resets the
// cool-down that was paid for.
void FactionBattleController::getPriceAction(int32_t type) {
  model().requestClearCdTimePrice(type, [type](const Json& a) {
    const std::string price = str(member(member(a, "data"), "Cash"));
    dialog::DialogController::getInstance().showInfo(
        LanConfig::replace(text("clearCdTime"), price), std::vector<std::string>{"OK", "CANCEL"},
        [type](const std::string& button) {
          if (button != "OK") return;
          model().requestClearBattleCD(type, [type](const Json& cleared) { self().applyCleared(type, cleared); });
        });
  });
}

void FactionBattleController::requestFactionRank(int32_t startRank) {
  model().requestBattleRank(startRank, to([](FactionBattleController& c, const Json& a) { c.responseFactionRank(a); }));
}

void FactionBattleController::requestMyFactionRank() {
  model().requestBattleMyRank(to([](FactionBattleController& c, const Json& a) { c.responseFactionRank(a); }));
}

void FactionBattleController::responseFactionRank(const Json& answer) {
  // Serves both the ranking from a given place and the player's own. Entries that are not objects
  // are dropped, and an empty or missing list still opens the ranking, with no rows.
  std::vector<Json> rows;
  const Json& list = member(member(answer, "data"), "rankList");
  if (list.is_array())
    for (const Json& r : list)
      if (r.is_object()) rows.push_back(r);
  const int state =
      fightType == BATTLE_TYPE_FACTION ? arena::ArenaUI::STATE_FACTION_BATTLE_RANK : arena::ArenaUI::STATE_TSB_BATTLE_RANK;
  if (hooks().showRanks) hooks().showRanks(state, rows);
}

void FactionBattleController::getFactionPlayersAction(int32_t camp) {
  // Only the two camps have a list. The camp is captured with the request because the screen needs
  // it to know whose players the answer holds.
  if (camp != 1 && camp != 2) return;
  model().requestBattlePlayersInfo(camp, [camp](const Json& a) {
    FactionBattleController& c = self();
    if (FactionScreen* view = c.view_.get()) view->setFactionPlayersInfo(a, camp);
    c.showOnTop(FactionScreen::UI_PLAYERS_LIST);
  });
}

// Catches up on seconds during which the timer did not count. Each countdown stops at 0, so 40
// seconds left with 60 away gives 0, and the next tick then handles the end of the phase. The
// pointers let one loop change all four fields in place.
void FactionBattleController::plusTimes(int64_t away) {
  for (int32_t* countDown : {&allMapInfoShowCdTime, &actionTime, &moveCdTime, &collectCdTime})
    *countDown = std::max(0, platform::minus32(*countDown, away));
}

// --- Closing ------------------------------------------------------------------------------

void FactionBattleController::dispose() {
  // Read before the pointers are cleared, since it later decides whether there is a chat to leave.
  const bool hadScreen = view_ || offscreen_;
  // The screen is owned either here or by its parent on the layer. Both cases end up in gone,
  // which keeps it alive until it can be released.
  std::unique_ptr<platform::DisplayObject> gone = std::move(offscreen_);
  if (FactionScreen* view = view_.get()) {
    view->dispose();
    if (view->parent()) gone = view->parent()->removeChild(view);
  }
  view_.reset();
  // A tap on the screen may still be under way (its return button closes
  // it): the screen goes at the end of the frame.
  if (gone) {
    // Without a running Runtime there is no end of frame to wait for, and gone.reset() destroys
    // the screen at once.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(gone)));
    gone.reset();
  }
  if (timer_) timer_->stop();
  timer_.reset();
  castlePictures_.clear();
  // Skipped when nothing was open, so a second dispose() does not leave the chat twice.
  if (hadScreen || isChatOn) {
    if (fightType == BATTLE_TYPE_FACTION) {
      if (hooks().leaveHomeChat) hooks().leaveHomeChat();
    } else if (hooks().closeCrossChat) {
      hooks().closeCrossChat();
    }
  }
  // The fight retry and the in-flight marks are dropped, so a reopened map starts without a
  // request left from the last visit. Status, balances, castles and fightType are kept.
  isRequestFightData = false;
  isChatOn = false;
  pendingFightCastle_ = 0;
  pollTicks_ = 0;
  fightTicks_ = 0;
}

void FactionBattleController::exitAction() {
  dispose();
  // Relies on fightType surviving dispose(): leaving a team server battle goes back to its status
  // screen.
  if (fightType == BATTLE_TYPE_TEAM_SERVER && hooks().teamServerStatus) hooks().teamServerStatus();
}

void FactionBattleController::tsbWinAndLoseRewardsAction() {
  if (hooks().teamServerRewards) hooks().teamServerRewards(1);
}
void FactionBattleController::getTeamServerVideosAction() {
  if (hooks().teamServerVideos) hooks().teamServerVideos();
}
void FactionBattleController::teamServerBattleRewardsAction() {
  if (hooks().teamServerRewards) hooks().teamServerRewards(2);
}

// --- The castle map's requests ---------------------------------------------------------

void FactionBattleController::attackCastle(int32_t castleId) {
  // An id outside the map sends nothing. The id is captured with the request because the answer to
  // a move does not have to name the castle.
  if (!castle(castleId)) return;
  model().requestBattleAttack(castleId, [castleId](const Json& a) { self().responseAttack(castleId, a); });
}

void FactionBattleController::responseAttack(int32_t castleId, const Json& answer) {
  const Json& data = member(answer, "data");
  // The code decides how the attempt goes on: 1 moves the player at once, 2 leads to a fight, 3
  // means the move cool-down must be bought off first, and 4 reloads the whole map. Other codes
  // change nothing.
  switch (platform::toInt32(member(data, "code"))) {
    case 1:
      moveCdTime = seconds(member(data, "moveCD"));
      currentMapIdx = castleId;
      heroHp = ratio(member(data, "userHpRatio"));
      cardHp = ratio(member(data, "cardHpRatio"));
      if (FactionScreen* view = view_.get()) {
        view->walkPlayerTo(castleId);
        view->updatePlayerInfo();
      }
      break;
    case 2:
      requestFight(castleId);
      break;
    case 3: {
      const std::string price = str(member(data, "Cash"));
      dialog::DialogController::getInstance().showInfo(
          LanConfig::replace(text("clearCdTime"), price), std::vector<std::string>{"OK", "CANCEL"},
          [castleId](const std::string& button) {
            if (button != "OK") return;
            // Type 1 is the move cool-down. Once it is cleared the same attack is sent again and
            // its answer comes back through responseAttack(), so the player need not tap the
            // castle a second time.
            model().requestClearBattleCD(1, [castleId](const Json& cleared) {
              self().applyCleared(1, cleared);
              self().attackCastle(castleId);
            });
          });
      break;
    }
    case 4:
      requestFactionBattleMapData();
      break;
    default:
      break;
  }
}

void FactionBattleController::requestFight(int32_t castleId) {
  if (!castle(castleId)) return;
  // The retry flag goes down and the in-flight count starts at 1 before sending, which keeps the
  // tick from asking a second time while this request is open.
  isRequestFightData = false;
  fightTicks_ = 1;
  pendingFightCastle_ = castleId;
  model().requestBattleFight(castleId, [castleId](const Json& a) { self().responseFight(castleId, a); });
}

void FactionBattleController::responseFight(int32_t castleId, const Json& answer) {
  // Any answer ends the in-flight state, whatever its code. The code is read from the top level
  // here, not from data as in responseAttack().
  fightTicks_ = 0;
  switch (platform::toInt32(member(answer, "code"))) {
    case 0: {
      pendingFightCastle_ = 0;
      const int type = fightType == BATTLE_TYPE_FACTION ? fight::FightInfo::FIGHT_TYPE_FACTION_BATTLE
                                                        : fight::FightInfo::FIGHT_TYPE_TSB_BATTLE;
      // The hook replaces the built-in way of playing a fight; without it the type is set first
      // and FightController then takes the answer.
      if (hooks().playFight) {
        hooks().playFight(type, answer);
      } else {
        fight::FightInfo::getInstance().type = type;
        fight::FightController::getInstance().initFightData(answer);
      }
      break;
    }
    case 1:
    case 2:
      // No battle yet: the tick asks again for the same castle.
      isRequestFightData = true;
      pendingFightCastle_ = castleId;
      break;
    // Ends without a battle: the player is placed at the castle the answer names, which may differ
    // from the requested one. An id that is no castle leaves the position alone, but the move
    // cool-down still applies.
    case 4: {
      pendingFightCastle_ = 0;
      const int32_t at = platform::toInt32(member(answer, "id"));
      moveCdTime = seconds(member(answer, "moveCD"));
      if (castle(at)) {
        currentMapIdx = at;
        if (FactionScreen* view = view_.get()) view->walkPlayerTo(at);
      }
      if (FactionScreen* view = view_.get()) view->updatePlayerInfo();
      break;
    }
    default:
      pendingFightCastle_ = 0;
      break;
  }
}

// --- Tools, mystery shop, buffs ------------------------------------------------------------

void FactionBattleController::openToolsShop() {
  model().requestBattleToolsInfo([](const Json& a) {
    FactionBattleController& c = self();
    const Json& data = member(a, "data");
    // Anything but an array becomes an empty list, so the shop opens without goods and toolsDatas
    // stays an array.
    c.toolsDatas = member(data, "props").is_array() ? member(data, "props") : Json::array();
    c.cash = count(member(data, "cash"));
    c.allMapInfoShowCdTime = seconds(member(data, "mapPropExpire"));
    c.showOnTop(FactionScreen::UI_TOOLS_SHOP);
  });
}

void FactionBattleController::buyToolAction(const std::string& propId) {
  // The purchase answer itself is not read. The tool list is fetched anew, so stock, cash and the
  // remaining time of the castle details come from one source, and success is reported only after
  // that.
  model().requestBuyBattleTool(propId, [](const Json&) {
    model().requestBattleToolsInfo([](const Json& a) {
      FactionBattleController& c = self();
      const Json& data = member(a, "data");
      c.toolsDatas = member(data, "props").is_array() ? member(data, "props") : Json::array();
      c.cash = count(member(data, "cash"));
      c.allMapInfoShowCdTime = seconds(member(data, "mapPropExpire"));
      c.showOnTop(FactionScreen::UI_TOOLS_SHOP);
      // Passed on to the profile too, as the purchase has changed the balance; merely opening the
      // shop updates the controller's own copy alone.
      user::UserInfo::getInstance().updateUserCash(c.cash);
      dialog::DialogController::getInstance().showInfo(text("buyToolsSuccessful"));
    });
  });
}

void FactionBattleController::costAction() {
  if (hooks().purchaseScreen) hooks().purchaseScreen();
}

void FactionBattleController::openMysteryShop() {
  model().requestBattleItemsInfo([](const Json& a) {
    FactionBattleController& c = self();
    const Json& data = member(a, "data");
    c.itemsDatas = member(data, "exchangeShop").is_array() ? member(data, "exchangeShop") : Json::array();
    c.stoneNum = count(member(data, "stoneNum"));
    c.showOnTop(FactionScreen::UI_MYSTERY_SHOP);
  });
}

void FactionBattleController::exchangeItemsAction(const std::string& exchangeId) {
  model().requestExchangeItem(exchangeId, [](const Json& a) {
    FactionBattleController& c = self();
    // The stored items are updated before the screen and the tip, so the screen can already find
    // the newly opened item.
    c.applyExchange(a);
    if (FactionScreen* view = c.view_.get()) view->updateMysteryShopItems(a);
    dialog::DialogController::getInstance().showTip(text("LegionShopExchanged"));
  });
}

void FactionBattleController::applyExchange(const Json& answer) {
  const Json& data = member(answer, "data");
  stoneNum = count(member(data, "stoneNum"));
  // An exchange unlocks the item with the following id: after exchanging 3, item 4 is marked open.
  // After the last one no item matches and only the stone balance changes.
  const int32_t next = platform::plus32(platform::toInt32(member(data, "exchangeId")), 1);
  for (Json& item : itemsDatas)
    if (item.is_object() && platform::toInt32(member(item, "exchangeId")) == next) {
      item["isOpen"] = 1;
      break;
    }
}

void FactionBattleController::getBuffAction() {
  model().requestPlayerBuffs([](const Json& a) {
    const Json& buffs = member(member(a, "data"), "userBuffInfo");
    // An answer without a buff list is shown as an empty one, so the tap still has a visible
    // result.
    if (FactionScreen* view = self().view_.get()) view->showBuff(buffs.is_array() ? buffs : Json::array());
  });
}

}  // namespace card::factionBattle
