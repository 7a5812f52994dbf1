/*
 * Runs the corps battle screens on the main layer: the territory map, the line-up and replay of a
 * fight, and the list of recorded fights. Opening the map or the list parks the layer's children
 * in container_, and restore puts them back. A fight starts in enterBattle, counts down in
 * lineUpTick, which then polls the model until initBattleData takes the answer; after that update
 * alternates startRound with a wait for roundItemCount to reach zero. These stages share data,
 * state and selectedMapId, and update must run per frame, since it also frees the screens set
 * aside by discard.
 */
#include "card/controller/battle/CorpsBattleController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/battle/ScrollInfoController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/model/battle/CorpsBattleModel.h"
#include "card/model/user/UserInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/resource/Sounds.h"
#include "card/util/MainClip.h"
#include "card/view/arena/ArenaView.h"
#include "card/view/battle/CorpsBattleMap.h"
#include "card/view/battle/CorpsMapPopups.h"
#include "card/view/battle/CorpsBattleVideo.h"
#include "card/view/battle/CorpsBattleView.h"
#include "card/view/battle/CorpsRacePictures.h"
#include "card/vo/stage/MapVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/HookRegistry.h"

namespace card::battle {

using config::LanConfig;
using platform::member;
using Json = platform::Json;

namespace {

constexpr const char* kLog = "corps";

CorpsBattleController::Hooks& hookStore() {
  // A function-local static is built on first use, so the registration below can run during static
  // initialisation without depending on the order of other globals.
  static CorpsBattleController::Hooks h;
  return h;
}

using ListedHooks = CorpsBattleController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "CorpsBattleController", &hookStore,
    {
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainLayer),
        RIA_HOOK_OR_DEFAULT(ListedHooks, moveChat),
        RIA_HOOK_OR_DEFAULT(ListedHooks, playVideo),
        RIA_HOOK_OR_DEFAULT(ListedHooks, backToHub),
    });

CorpsBattleModel& model() { return CorpsBattleModel::getInstance(); }
const Json& dataOf(const Json& answer) { return member(answer, "data"); }
std::string myUid() { return user::UserInfo::getInstance().userInfoVo.Uid; }
int64_t now() {
  auto* rt = platform::Runtime::currentOrNull();
  // Without a runtime the clock stands at 0.
  return rt ? rt->getTimer() : 0;
}
// A territory time read as a whole number; a text that is no number is 0.
int32_t wholeTime(const std::string& t) { return platform::toInt32(Json(t)); }

}  // namespace

void CorpsBattleController::setHooks(Hooks h) { hookStore() = std::move(h); }
CorpsBattleController::Hooks& CorpsBattleController::hooks() { return hookStore(); }

const ria::ActionTable<CorpsBattleController>& CorpsBattleController::actions() {
  static const ria::ActionTable<CorpsBattleController> table{
      RIA_OP(exitAction),
      RIA_OP(hideMap),
      RIA_OP(hideCorpsBattleVideo),
      RIA_OP(openPricePopupBox),
  };
  return table;
}

bool CorpsBattleController::playVideo(const std::string& url, int type) {
  // Set before the hook is consulted, so a replaced player counts too. hideMap reads this flag to
  // decide whether the hub has to be made again.
  getInstance().hubTakenDown_ = true;
  if (hooks().playVideo) return hooks().playVideo(url, type);
  // The record's address goes through the replay address rule.
  return video::VideoModel::getInstance().requestFightVideo(url, type);
}

void CorpsBattleController::moveChat(platform::DisplayObjectContainer* into, double y) {
  if (hooks().moveChat) return hooks().moveChat(into, y);
  chat::ChatController::getInstance().changeParent(into, chat::ChatController::MENU_LEGION, y);
}

CorpsBattleController::CorpsBattleController() = default;
CorpsBattleController::~CorpsBattleController() = default;

platform::DisplayObjectContainer* CorpsBattleController::mainLayer() const {
  if (hooks().mainLayer) return hooks().mainLayer();
  return util::MainClip::get();
}

// Moves the layer's children into container_, bottom one first. A second call while things are
// parked appends to them, so the earlier ones keep the lowest places when restored.
void CorpsBattleController::park() {
  platform::DisplayObjectContainer* main = mainLayer();
  if (!main) return;
  while (main->numChildren() > 0) container_.push_back(main->removeChildAt(0));
}

void CorpsBattleController::restore() {
  platform::DisplayObjectContainer* main = mainLayer();
  std::vector<std::unique_ptr<platform::DisplayObject>> parked = std::move(container_);
  container_.clear();
  if (!main) return;
  // First parked first, so the stacking order comes back; whatever a corps
  // screen put on top meanwhile (fight messages) stays above.
  for (size_t i = 0; i < parked.size(); ++i)
    main->addChildAt(std::move(parked[i]), std::min<int>(static_cast<int>(i), main->numChildren()));
}

// The pointer leads into data.mapData, so it must not be kept across anything that replaces data,
// such as initBattleMapData or dispose.
CorpsMapItem* CorpsBattleController::mapItem(int32_t id) {
  for (CorpsMapItem& m : data.mapData)
    if (m.Id == id) return &m;
  return nullptr;
}

// --- map and sign-up ---------------------------------------------------------

void CorpsBattleController::initBattleMapData(const Json& answer) {
  const Json& d = dataOf(answer);
  // Starts from empty data, so nothing of an earlier fight or map remains. The territories must be
  // in place before showMap, which draws its points from them, while the player's own details can
  // only be set once the map exists.
  data = CorpsBattleData{};
  const Json& info = member(d, "info");
  if (info.is_array())
    for (const Json& t : info) {
      CorpsMapItem item;
      item.setData(t);
      data.mapData.push_back(std::move(item));
    }
  showMap();
  CorpsBattleMap* m = map();
  if (!m) return;
  const Json& u = member(d, "uinfo");
  m->legionId = platform::toInt32(member(u, "LegionId"));
  m->isSign = platform::toNumber(member(u, "IsBaoming")) != 0;
  m->duty = platform::toInt32(member(u, "Duty"));
  m->signMapId = platform::toInt32(member(u, "MapId"));
  m->setBattleInfo(member(d, "next"));
}

bool CorpsBattleController::hasOccupyMap() const {
  const CorpsBattleMap* m = map();
  // Id 0 stands for no corps here; without this test it would match any territory whose LegionId
  // is also 0.
  if (!m || m->legionId == 0) return false;
  return std::any_of(data.mapData.begin(), data.mapData.end(),
                     [&](const CorpsMapItem& t) { return t.LegionId == m->legionId; });
}

void CorpsBattleController::openSignPopupBox(const Json& answer) {
  CorpsBattleMap* m = map();
  if (!m) return;
  const CorpsMapItem* t = mapItem(selectedMapId);
  // An unknown territory still opens the popup, with an empty time. Dragging is turned off beneath
  // it, as with the other popups.
  m->signPopup().init(signRows(dataOf(answer)), CorpsBattleMap::territoryName(selectedMapId), t ? t->Time : "");
  m->signPopup().show();
  canDragMap = false;
}

void CorpsBattleController::openPricePopupBox() {
  if (CorpsBattleMap* m = map()) {
    m->pricePopup().show();
    canDragMap = false;
  }
}

void CorpsBattleController::openFightPopupBox(bool fight, bool watch) {
  if (CorpsBattleMap* m = map()) {
    m->fightPopup().show(fight, watch);
    canDragMap = false;
  }
}

void CorpsBattleController::responseSign(const Json&) {
  const CorpsMapItem* t = mapItem(selectedMapId);
  dialog::DialogController::getInstance().showTip(LanConfig::replace(LanConfig::get("corpsSignSuccess"), t ? t->Time : ""));
  // The tip appears even when the map has been closed; the sign-up marks are updated only on an
  // open one, which spares a new map request.
  if (CorpsBattleMap* m = map()) {
    m->isSign = true;
    m->signMapId = selectedMapId;
  }
}

void CorpsBattleController::showMap() {
  // A map already open goes first, so that its buttons are not parked.
  hideCorpsBattleMapView();
  // Must follow the removal of the old map and precede the adding of the new one, or a map would
  // end up in the parked lobby.
  park();
  platform::DisplayObjectContainer* main = mainLayer();
  if (!main) return;
  auto made = std::make_unique<CorpsBattleMap>();
  for (const CorpsMapItem& t : data.mapData) made->setMapPoint(t);
  // The place and zoom saved when the last map closed, so the player returns to the same spot. The
  // first map keeps its own defaults.
  if (previousPoint) {
    made->setScaleX(previousPoint->scaleX);
    made->setScaleY(previousPoint->scaleY);
    made->setX(previousPoint->x);
    made->setY(previousPoint->y);
  }
  map_ = main->addChild(std::move(made));
  map_->addReturnBtn();
  canDragMap = true;
}

void CorpsBattleController::hideCorpsBattleMapView() {
  CorpsBattleMap* m = map();
  if (!m) return;
  // Saved before dispose and removal, while the map still has its position. The map itself goes to
  // discard, as one of its own buttons may be running this call.
  previousPoint = MapPlace{m->x(), m->y(), m->scaleX(), m->scaleY()};
  m->dispose();
  if (m->parent()) discard(m->parent()->removeChild(m));
  map_.reset();
}

void CorpsBattleController::hideMap() {
  hideCorpsBattleMapView();
  // Without a replay in between, the parked screens are intact and simply return. After one, the
  // old hub screen has to be taken out of container_ before restore, or it would come back under
  // the new hub.
  if (!hubTakenDown_) return restore();
  hubTakenDown_ = false;
  // The hub's old screen, parked with the lobby, was emptied by the replay:
  // it is dropped and the hub made afresh over the lobby.
  container_.erase(std::remove_if(container_.begin(), container_.end(),
                                  [](const std::unique_ptr<platform::DisplayObject>& o) {
                                    return dynamic_cast<const arena::ArenaView*>(o.get()) != nullptr;
                                  }),
                   container_.end());
  restore();
  if (hooks().backToHub) return hooks().backToHub();
  arena::ArenaController::getInstance().showUI();
}

// --- battle ------------------------------------------------------------------

void CorpsBattleController::enterBattle(const Json& answer) {
  data.setData(dataOf(answer), myUid(), false);
  // Side 0 lists the attackers' ids and side 1 the defenders', as the other line-up methods
  // expect.
  lineArray = {};
  for (const FightUserItem& f : data.AttackLegion.FightUserList) lineArray[0].push_back(f.Uid);
  for (const FightUserItem& f : data.DefendLegion.FightUserList) lineArray[1].push_back(f.Uid);
  // The territory is read while the map still exists.
  const CorpsMapItem* t = map() ? mapItem(selectedMapId) : nullptr;
  const std::optional<std::string> time = t ? std::optional<std::string>(t->Time) : std::nullopt;
  // Covers the case where no view can be made; otherwise showCorpsBattleView moves the state on to
  // the line-up.
  state = STATE_WAIT;
  index = 0;
  showCorpsBattleView();
  CorpsBattleView* v = view();
  if (!v) return;
  v->setCorpsName(data);
  v->setCorpsPlayers(data);
  // Counted down once a second by lineUpTick. From 5 the sixth tick takes it to -1, and the
  // seventh sends the first request.
  v->timer = time ? wholeTime(*time) : 5;
  // Starts at the full interval, so the first request does not wait for another one after the
  // countdown.
  second = REQUEST_TIME_INTERVAL;
  v->setCollocationVisible(data.type != 0);
}

void CorpsBattleController::initBattleData(const Json& answer) {
  // A battle-data answer that comes after the screen closed (by the poll
  // limit or an exit button) is dropped: it never reopens the screen.
  if (!view() || state != STATE_LINE_UP) {
    platform::Log::info(kLog, "late battle data dropped");
    return;
  }
  lineArray = {};
  data.setData(dataOf(answer), myUid(), true);
  // The view is already open, so this call mainly resets the poll count. It also sets the line-up
  // state, which is why the parse state is assigned after it.
  showCorpsBattleView();
  CorpsBattleView* v = view();
  if (!v) return;
  v->setCorpsName(data);
  v->setCorpsPlayers(data);
  state = STATE_PARSE_ROUNDITEM;
  index = 0;
  // Messages left from an earlier replay would show at this one's first
  // events.
  ScrollInfoController::getInstance().clearQueue();
  v->setWinCorpsName(data);
  v->setCollocationVisible(data.type != 0);
  resource::Sounds::stopSounds();
  if (resource::Sounds::isMusicOpen()) resource::Sounds::playMusic("sd_CorpsBattleBg", -1);
}

void CorpsBattleController::updateSignState(const Json& push) {
  CorpsBattleView* v = view();
  // Sign-up pushes matter only during the line-up; once the replay runs, or after the screen
  // closes, they are ignored.
  if (!v || state != STATE_LINE_UP) return;
  const std::optional<CorpsSignPush> p = CorpsSignPush::from(push);
  if (!p) return;
  if (p->attack)
    v->setAtkSignState(p->NickName, p->UserId, p->Avatar, p->Type);
  else
    v->setDefSignState(p->NickName, p->UserId, p->Avatar, p->Type);
}

void CorpsBattleController::updateRoundItemCount(const std::string&) {
  // Called as an awaited event finishes. The count stops at 0, and a finish reported in another
  // state must not touch it, since startRound counts afresh for its own round.
  if (state != STATE_RUNNING_ROUNDITEM) return;
  if (roundItemCount > 0) --roundItemCount;
  ScrollInfoController::getInstance().showCorpsFightInfo();
}

// Keeps a removed screen alive until the next update, so code still running inside it, such as a
// button handler, does not lose its object.
void CorpsBattleController::discard(std::unique_ptr<platform::DisplayObject> part) {
  if (part) discarded_.push_back(std::move(part));
}

void CorpsBattleController::update() {
  discarded_.clear();
  const int64_t t = now();
  // The mark moves to the present time and not by a fixed second, so a stall of 3.5 seconds gives
  // one tick, not three.
  const bool tick = t - millisTime >= 1000;
  if (tick) millisTime = t;
  if (CorpsBattleMap* m = map()) {
    m->update();
    if (tick)
      for (CorpsMapItem& item : data.mapData) {
        if (item.Status != CorpsMapItem::STATUS_IN_FIGHT) continue;
        const int32_t left = wholeTime(item.Time);
        // Counts a territory's fight down to "-1" and stops there: "1", "0", "-1".
        if (left >= 0) item.Time = std::to_string(left - 1);
      }
  }
  if (CorpsBattleVideo* v = video()) v->update();
  if (!view()) return;
  switch (state) {
    case STATE_LINE_UP:
      if (tick) lineUpTick();
      break;
    case STATE_PARSE_ROUNDITEM: startRound(); break;
    case STATE_RUNNING_ROUNDITEM:
      // A round ends when its awaited events are done and the view's areas are ready. A round that
      // started nothing passes on the count at once.
      if (roundItemCount <= 0 && view()->areasReady()) {
        ++index;
        state = STATE_PARSE_ROUNDITEM;
      }
      break;
    case STATE_RESET_CORPS_LIST: state = STATE_OVER; break;
    default: break;
  }
  // The view is looked up again because lineUpTick may have closed it in this same call.
  if (CorpsBattleView* v = view()) v->update();
}

// One second of the line-up: first the countdown, then a data request at each interval until an
// answer changes the state or the poll limit closes the screen.
void CorpsBattleController::lineUpTick() {
  CorpsBattleView* v = view();
  v->timeGo(v->timer);
  if (v->timer < 0 && second >= REQUEST_TIME_INTERVAL) {
    model().requestCorpsBattleData(selectedMapId);
    second = 0;
    // The request above goes out before this test, so REQUEST_FIGHT_NUM + 1 requests are sent in
    // total. The answer to the last one finds the screen closed and is dropped by initBattleData.
    if (count < REQUEST_FIGHT_NUM) {
      ++count;
    } else {
      count = 0;
      hideCorpsBattleView();
      state = STATE_WAIT;
      return;
    }
  } else if (v->timer >= 0) {
    --v->timer;
  }
  ++second;
}

// Starts the events of round number index in the lanes together and adds up how many arrivals,
// fights and deaths must finish before the next round.
void CorpsBattleController::startRound() {
  CorpsBattleView* v = view();
  ScrollInfoController& info = ScrollInfoController::getInstance();
  roundItemCount = 0;
  size_t longest = 0;
  for (const auto& lane : data.Battle) longest = std::max(longest, lane.size());
  // A fighter sent to two lanes in one round walks to the later one and
  // arrives once: only its first join is awaited, or the round would wait
  // for an arrival that never comes.
  std::set<std::pair<bool, int32_t>> joined;
  auto join = [&](const RoundSide& side, int lane, bool leftSide) {
    const int started = leftSide ? v->joinLeftFightStage(side, lane) : v->joinRightFightStage(side, lane);
    // The join has already been started when this is tested; a repeat just adds nothing to the
    // count. The side is part of the key, so the same id on both sides counts separately.
    if (started > 0 && joined.emplace(leftSide, side.uid).second) roundItemCount += started;
  };
  for (int lane = 0; lane < CorpsBattleData::kLanes; ++lane) {
    const auto& rounds = data.Battle[static_cast<size_t>(lane)];
    // Lanes may differ in length. With lanes of 3 rounds and 1 round, index 0 plays both, while 1
    // and 2 play the longer one alone.
    if (index < 0 || static_cast<size_t>(index) >= rounds.size()) continue;
    const RoundItem& r = rounds[static_cast<size_t>(index)];
    // Only the events that actually start are awaited: a side that is not
    // found, or a clash with one side missing, adds nothing to wait for.
    switch (r.Opp) {
      case 1:
      case 5:
        if (r.atk.present) join(r.atk, lane, true);
        if (r.def.present) join(r.def, lane, false);
        break;
      case 2:
        if (r.atk.present && r.def.present) {
          // The names are looked up before the fight starts, so the message does not depend on
          // what the fight does to the fighters.
          const std::optional<std::string> a = v->nickName(true, r.atk.uid);
          const std::optional<std::string> d = v->nickName(false, r.def.uid);
          roundItemCount += v->startFight(r.atk, r.def, lane);
          // The message number follows who was beaten: 7 for both, 2 for the attacker, 1 for the
          // defender. If neither was, nothing is queued.
          if (a && d) {
            const bool atkBeaten = r.atk.beaten(), defBeaten = r.def.beaten();
            if (atkBeaten && defBeaten)
              info.putCorpsFightInfo(7, *a, *d);
            else if (atkBeaten)
              info.putCorpsFightInfo(2, *a, *d);
            else if (defBeaten)
              info.putCorpsFightInfo(1, *a, *d);
          }
        }
        break;
      case 3:
      case 6: {
        const std::optional<std::string> a = r.atk.present ? v->nickName(true, r.atk.uid) : std::nullopt;
        const std::optional<std::string> d = r.def.present ? v->nickName(false, r.def.uid) : std::nullopt;
        if (r.atk.present) roundItemCount += v->playerDead(r.atk);
        if (r.def.present) roundItemCount += v->playerDead(r.def);
        // Codes 3 and 6 remove fighters alike, but only 6 announces it, with message 3 for an
        // attacker and 5 for a defender.
        if (r.Opp == 6) {
          if (a) info.putCorpsFightInfo(3, *a);
          if (d) info.putCorpsFightInfo(5, *d);
        }
        break;
      }
      default: break;  // 4 and unknown codes: nothing happens, nothing awaited
    }
  }
  state = STATE_RUNNING_ROUNDITEM;
  // The longest lane decides the end: with 3 rounds, index 2 is the last. An empty battle is over
  // at once.
  if (longest == 0 || static_cast<size_t>(index) + 1 >= longest) {
    state = STATE_OVER;
    v->fightOver();
  }
}

void CorpsBattleController::showCorpsBattleView() {
  // The map is closed without restore, so the lobby stays parked during the fight.
  hideCorpsBattleMapView();
  if (!view()) {
    platform::DisplayObjectContainer* main = mainLayer();
    if (!main) return;
    view_ = main->addChild(std::make_unique<CorpsBattleView>());
    moveChat(view_.get(), 100);
  }
  count = 0;
  state = STATE_LINE_UP;
  // The first slot tells whether the set is loaded; the five pictures are made together and
  // released together when the screen closes.
  if (!raceIcon[0])
    for (int i = 0; i < 5; ++i) raceIcon[static_cast<size_t>(i)] = CorpsRacePictures::make(i);
}

void CorpsBattleController::hideCorpsBattleView(const Json&) { hideCorpsBattleView(); }

void CorpsBattleController::hideCorpsBattleView() {
  // The parked screens go back beneath the fight screen, which is still on the layer and is
  // removed afterwards. Without an open fight this still restores and changes the music, but
  // requests no map.
  restore();
  raceIcon = {};
  if (CorpsBattleView* v = view()) {
    moveChat(nullptr, 0);
    v->dispose();
    if (v->parent()) discard(v->parent()->removeChild(v));
    view_.reset();
    state = STATE_WAIT;
    model().requestCorpsBattleMapData();
  }
  resource::Sounds::stopSounds();
  if (resource::Sounds::isMusicOpen()) resource::Sounds::playMusic("sound_stageMusic", -1);
}

void CorpsBattleController::exitAction(int kind) {
  // The screen is not closed here; the model is told of the exit, with kind 2 passed on and any
  // other kind sent as 1.
  if (!view()) return;
  model().exitCorpsFight(selectedMapId, kind == 2 ? 2 : 1);
}

void CorpsBattleController::dispose() {
  // Closing the fight reads state that the lines below reset, so data is cleared last.
  hideCorpsBattleView();
  hideCorpsBattleMapView();
  if (video()) hideCorpsBattleVideo();
  data = CorpsBattleData{};
  hubTakenDown_ = false;
}

bool CorpsBattleController::isInLineArray(int side, int32_t uid) const {
  if (side < 0 || side > 1) return false;
  const auto& l = lineArray[static_cast<size_t>(side)];
  return std::find(l.begin(), l.end(), uid) != l.end();
}
// Returns how many fighters stand in the side's line-up, and 0 for a side other than 0 or 1.
size_t CorpsBattleController::getLineArray(int side) const {
  return side < 0 || side > 1 ? 0 : lineArray[static_cast<size_t>(side)].size();
}
void CorpsBattleController::addToLineArray(int side, int32_t uid) {
  // An id already listed is not added again, so the size stays a count of different fighters.
  if (side >= 0 && side <= 1 && !isInLineArray(side, uid)) lineArray[static_cast<size_t>(side)].push_back(uid);
}
void CorpsBattleController::removeFromLineArray(int side, int32_t uid) {
  if (side < 0 || side > 1) return;
  auto& l = lineArray[static_cast<size_t>(side)];
  l.erase(std::remove(l.begin(), l.end(), uid), l.end());
}

// --- videos ------------------------------------------------------------------

void CorpsBattleController::showCorpsBattleVideo(const Json& answer) {
  videoList = CorpsVideoItem::listOf(dataOf(answer));
  // The list already open keeps its rows; only its search panel closes.
  if (CorpsBattleVideo* v = video()) {
    v->hideVideoSearchPanel();
    return;
  }
  // Done only for a new list; parking with one already open would put the list itself among the
  // parked screens.
  park();
  platform::DisplayObjectContainer* main = mainLayer();
  if (!main) return;
  video_ = main->addChild(std::make_unique<CorpsBattleVideo>());
  video_->init(videoList);
}

void CorpsBattleController::responseCorpsBattleVideo(const Json& answer) {
  videoList = CorpsVideoItem::listOf(dataOf(answer));
  if (CorpsBattleVideo* v = video()) {
    v->hideVideoSearchPanel();
    // Unlike showCorpsBattleVideo, this gives an open list new rows, and it never opens one.
    v->updateVideoList(videoList);
  }
}

void CorpsBattleController::hideCorpsBattleVideo() {
  if (CorpsBattleVideo* v = video()) {
    v->dispose();
    if (v->parent()) discard(v->parent()->removeChild(v));
    video_.reset();
  }
  // Runs even when no list is open; with nothing parked it changes nothing.
  restore();
}

bool CorpsBattleController::backKey() {
  // A map that is off the stage does not take the key, and false tells the caller it was not
  // handled.
  if (CorpsBattleMap* m = map(); m && m->stage()) return m->backKey();
  return false;
}

std::shared_ptr<platform::BitmapData> CorpsBattleController::racePicture(int race) const {
  if (race < 0 || race > 4) return nullptr;
  // Null as well for a valid race while no fight screen has loaded the pictures, so callers must
  // allow for it.
  return raceIcon[static_cast<size_t>(race)];
}

}  // namespace card::battle
