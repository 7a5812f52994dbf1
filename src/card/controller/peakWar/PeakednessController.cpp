/*
 * Runs the peak war screens as a stack of views. Each opening step builds a view, keeps a weak
 * reference to it, gives ownership to the stack and asks the model for data. Answers come in
 * through the set methods, which find the view through its weak reference and drop the answer when
 * the view is gone. Deck names are kept in the controller, so a newly opened prepare screen can be
 * filled from them. Battles go through FightSocketProxy, and reback or battleLeft puts the top
 * screen back afterwards.
 */
#include "card/controller/peakWar/PeakednessController.h"

#include <nlohmann/json.hpp>

#include "card/controller/peakWar/FightSocketProxy.h"
#include "card/model/fight/FightInfo.h"
#include "card/util/MainClip.h"
#include "card/view/peakWar/OrderAwardView.h"
#include "card/view/peakWar/OrderListView.h"
#include "card/view/peakWar/PeakednessEntranceView.h"
#include "card/view/peakWar/PeakednessOnlookerView.h"
#include "card/view/peakWar/PeakednessPrepareView.h"
#include "platform/core/Value.h"
#include "ria/utils/managers/SocketController.h"

namespace card::peakWar {

using platform::Json;

namespace {
PeakednessModel& model() { return PeakednessModel::getInstance(); }
// A field as text; an absent one is "".
std::string text(const Json& record, const char* key) {
  const Json& v = platform::member(record, key);
  // A field that is present but null also gives "", so toText is not called for it.
  return v.is_null() ? std::string() : platform::toText(v);
}
}  // namespace

const ria::ActionTable<PeakednessController>& PeakednessController::actions() {
  static const ria::ActionTable<PeakednessController> table{
      RIA_OP(countDownAction),         RIA_OP(relaxModeAction),        RIA_OP(arenaModeAction),
      RIA_OP(onLookerModeAction),      RIA_OP(closeMainViewAction),    RIA_OP(getBattleListAction),
      RIA_OP(onlookerViewCloseAction), RIA_OP(getGroupInfoAction),     RIA_OP(setDefaultGroupAction),
      RIA_OP(matchAction),             RIA_OP(advanceListAction),      RIA_OP(rankAction),
      RIA_OP(renovateAction),          RIA_OP(AwardAction),            RIA_OP(closePrepareViewAction)};
  return table;
}

// Defined here, where the view classes are complete types; the header only forward declares them.
PeakednessController::PeakednessController() = default;
PeakednessController::~PeakednessController() = default;

void PeakednessController::init() {
  // Opening again starts from nothing: the stack and the references go first, so no answer can
  // reach a screen of an earlier opening.
  stack_.clear();
  prepare_ = nullptr;
  onlooker_ = nullptr;
  orderList_ = nullptr;
  award_ = nullptr;
  auto view = std::make_unique<PeakednessEntranceView>();
  view->setContainer(this);
  entrance_ = view.get();
  // entrance_ is already set, so an answer finds the view even if it arrives before show() has
  // run.
  model().getGroupInfoReq();
  model().getPeakednessInfos();
  show(std::move(view));
}

void PeakednessController::countDownAction() { model().getPeakednessInfos(); }

void PeakednessController::setPeakednessInfo(const Json& info) {
  // The weak reference gives null once the view is gone, and a late answer is then dropped. The
  // other set methods work the same way.
  if (PeakednessEntranceView* v = entrance_.get()) v->setInfo(info);
}

void PeakednessController::relaxModeAction() { openPrepare(1); }
void PeakednessController::arenaModeAction() { openPrepare(2); }

void PeakednessController::openPrepare(int mode) {
  auto view = std::make_unique<PeakednessPrepareView>(mode);
  view->setContainer(this);
  // The name comes from the last setGroupsName call and is blank until there has been one.
  view->setBattleGroup(battleName);
  prepare_ = view.get();
  show(std::move(view));
  model().getPairServer(mode);
}

void PeakednessController::onLookerModeAction() {
  auto view = std::make_unique<PeakednessOnlookerView>();
  view->setContainer(this);
  onlooker_ = view.get();
  show(std::move(view));
  getBattleListAction(1);
}

// Expects the entrance to be on top: the close works on the top of the stack without naming a
// view, while the reference cleared is the entrance's.
void PeakednessController::closeMainViewAction() {
  closeFromTop(true);
  entrance_ = nullptr;
}

void PeakednessController::getBattleListAction(int type) { model().getBattleList(type); }

void PeakednessController::setBattleList(const Json& rows) {
  if (PeakednessOnlookerView* v = onlooker_.get()) v->setList(rows);
}

void PeakednessController::refreshOnlookerList() {
  // Asks again for the list type the view is on now, not for the type 1 it opened with.
  if (PeakednessOnlookerView* v = onlooker_.get()) getBattleListAction(v->currentType);
}

// Joins two sources into one connection record: the tapped row names the battle, its server and
// both players, while the model's stored onlookerData supplies the watcher's own identity and
// signature.
void PeakednessController::onlooker(const Json& row) {
  const Json& answer = model().onlookerData;
  BattleConnection r;
  r.fightHost = text(row, "battlehost");
  r.port = platform::toInt32(platform::member(row, "battleport"));
  // Two times travel along: time is the stored answer's "Time", btime the row's "time". Mixing
  // them up would still compile.
  r.time = platform::toInt32(platform::member(answer, "Time"));
  r.btime = platform::toInt32(platform::member(row, "time"));
  r.sign = text(answer, "Sign");
  r.battleId = text(row, "battleid");
  r.bsign = text(row, "bsign");
  r.uid1 = text(row, "uid1");
  r.uid2 = text(row, "uid2");
  r.uid = text(answer, "Uid");
  r.host = text(answer, "Host");
  r.nick = text(answer, "NickName");
  FightSocketProxy::getInstance().watch(r);
}

void PeakednessController::onlookerViewCloseAction() {
  closeFromTop(true);
  onlooker_ = nullptr;
  ria::SocketController::getInstance().disposeAllSocketClients();
}

void PeakednessController::getGroupInfoAction() {
  if (PeakednessPrepareView* v = prepare_.get()) v->setGroupNames(groupNames, defaultIndex);
}

void PeakednessController::setGroupsName(std::vector<PeakDeckEntry> names, const std::string& name, int32_t index) {
  groupNames = std::move(names);
  battleName = name;
  defaultIndex = index;
  // Only the battle name is pushed to an open prepare screen; the list and index wait until
  // getGroupInfoAction asks for them.
  updateGroupName();
}

void PeakednessController::updateGroupName() {
  if (PeakednessPrepareView* v = prepare_.get()) v->setBattleGroup(battleName);
}

void PeakednessController::setDefaultGroupAction(int groupId) { model().setDefaultGroup(groupId); }

void PeakednessController::setMyInfo(const Json& record) {
  if (PeakednessPrepareView* v = prepare_.get()) v->setMyInfo(record);
}

void PeakednessController::matchAction(int mode) {
  // Remembered until reback, which has to know whether an arena match (2) was started.
  isAreanFight = mode;
  FightSocketProxy::getInstance().requestCurFightData(true, mode);
}

void PeakednessController::removeMathView() { removeTopView(); }

void PeakednessController::reback() {
  // After an arena match the pair-server record is asked again, and the reset to 0 keeps a second
  // reback from asking twice. After mode 1 just the screen comes back.
  if (isAreanFight == 2) {
    model().getPairServer(2);
    isAreanFight = 0;
  }
  readdTopView();
}

void PeakednessController::advanceListAction() { openList(1); }
void PeakednessController::rankAction() { openList(2); }

void PeakednessController::openList(int type) {
  auto view = std::make_unique<OrderListView>(type);
  view->setContainer(this);
  orderList_ = view.get();
  show(std::move(view));
  // Type 1 asks for the user list and any other type for the ranks; orderList_ is set by then, so
  // setUsersList can find the view.
  if (type == 1)
    model().getUserServer(1, OrderListView::StartNum);
  else
    model().getRanksServer(2, OrderListView::StartNum);
}

void PeakednessController::renovateAction(int type, int start, int amount) {
  // Zero or a negative amount becomes 10, so (1, 21, 0) asks for 10 entries from 21. The ranks
  // request takes no amount, and types other than 1 and 2 ask nothing.
  if (amount <= 0) amount = 10;
  if (type == 1)
    model().getUserServer(1, start, amount);
  else if (type == 2)
    model().getRanksServer(2, start);
}

void PeakednessController::setUsersList(const Json& rows, int32_t myRank) {
  if (OrderListView* v = orderList_.get()) v->setOrderList(rows, myRank);
}

void PeakednessController::AwardAction() {
  auto view = std::make_unique<OrderAwardView>();
  view->setContainer(this);
  award_ = view.get();
  show(std::move(view));
  model().getAwardServer();
}

void PeakednessController::setAwardList(const Json& rankRows, const Json& levelRows, int32_t myLevel,
                                        int32_t myRank) {
  if (OrderAwardView* v = award_.get()) v->setAwardList(rankRows, levelRows, myLevel, myRank);
}

void PeakednessController::closePrepareViewAction() {
  PeakScreen* closing = stack_.top();
  // Compared before the close, since a disposed view could no longer be matched. With a rank list
  // above the prepare screen, the list closes and prepare_ stays set.
  const bool wasPrepare = closing && closing == prepare_.get();
  closeFromTop(true);
  ria::SocketController::getInstance().disposeAllSocketClients();
  if (wasPrepare) prepare_ = nullptr;
}

void PeakednessController::update() {
  if (!isOpen()) return;
  auto step = [](PeakScreen* v) {
    // A screen below the top of the stack is off the display and is skipped; it needs both a
    // parent and a stage to be stepped.
    if (v && v->parent() && v->stage()) v->update();
  };
  step(prepare_.get());
  step(onlooker_.get());
  step(orderList_.get());
  step(award_.get());
}

// Takes ownership, so callers must store their weak reference first: after the move their own
// pointer is empty.
void PeakednessController::show(std::unique_ptr<PeakScreen> view, bool replaceTop) {
  stack_.show(std::move(view), util::MainClip::get(), replaceTop);
}

void PeakednessController::closeFromTop(bool dispose) { stack_.closeFromTop(util::MainClip::get(), dispose); }

void PeakednessController::readdTopView() { stack_.readdTop(util::MainClip::get()); }

void PeakednessController::removeTopView() { stack_.removeTop(); }

void PeakednessController::battleLeft(int fightType) {
  ria::SocketController::getInstance().disposeAllSocketClients();
  FightSocketProxy::getInstance().fightDatas.reset();
  readdTopView();
  // Type 3 was a watched battle and refreshes the list. Type 1 asks for the record of mode 1, any
  // other type for that of mode 2.
  if (fightType == fight::FightInfo::FIGHT_TYPE_MANUAL_TYPE3)
    refreshOnlookerList();
  else
    model().getPairServer(fightType == fight::FightInfo::FIGHT_TYPE_MANUAL_TYPE1 ? 1 : 2);
}

}  // namespace card::peakWar
