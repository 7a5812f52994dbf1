/*
 * Runs the rank screen from one challenge to the next and keeps the profile's challenge count and
 * cash in step with purchases. openRankView throws the old view away, makes a new one and
 * registers for the my-rank answer; the answer handlers then switch its state and fill it. They
 * test the view first, since an answer can arrive after dispose(). Purchases still change the
 * model and the profile when no view is there.
 */
#include "card/controller/peakArena/PeakArenaRankController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/model/peakArena/PeakArenaModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/peakArena/PeakArenaRankView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/HookRegistry.h"

namespace card::peakArena {

namespace {
double now() {
  // Without a runtime the clock stands at 0, and with preTime still 0 update() then takes no step,
  // because 0 - 0 is below 1000.
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  return rt ? rt->now() : 0;
}
int32_t spent(const platform::Json& answer) {
  return platform::toInt32(platform::member(platform::member(answer, "data"), "Cash"));
}
// The profile's cash less what a purchase cost, never below 0; the next
// profile answer brings the server's figure.
void payCash(int32_t cash) {
  user::UserInfo& profile = user::UserInfo::getInstance();
  // With 50 in the profile and a price of 80 the difference is -30, and 0 is stored.
  profile.updateUserCash(std::max(0, platform::minus32(profile.userInfoVo.Cash, cash)));
}
}  // namespace

PeakArenaRankController::Hooks& PeakArenaRankController::hooks() {
  static Hooks h;
  return h;
}

namespace {
using ListedHooks = PeakArenaRankController::Hooks;
// Runs during static initialization; the constant is there only for that call, hence maybe_unused.
// hooks() keeps its store in a function-local static, so it is ready whenever it is first asked
// for.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "PeakArenaRankController", &PeakArenaRankController::hooks, {RIA_HOOK(ListedHooks, replayList)});
}  // namespace

const ria::ActionTable<PeakArenaRankController>& PeakArenaRankController::actions() {
  static const ria::ActionTable<PeakArenaRankController> table{
      RIA_OP(closeAction),      RIA_OP(addCountAction),  RIA_OP(clearRankFightTimeAction), RIA_OP(challengeAction),
      RIA_OP(openMyRankAction), RIA_OP(openRankAction),  RIA_OP(openPlayerInfoAction),
      RIA_OP(openReplayListAction),
  };
  return table;
}

PeakArenaRankController::PeakArenaRankController() = default;
PeakArenaRankController::~PeakArenaRankController() = default;

void PeakArenaRankController::openRankView(int state) {
  dispose();
  PeakArenaRankView* view = m_rankView.make();
  view->init();
  view->setContainer(this);
  m_rankModel = &PeakArenaModel::getInstance();
  // Registered as the screen always did; the model never announces it.
  m_rankModel->addDataHandler(PeakArenaModel::GET_PEAKARENA_MY_RANK, this,
                              [this](const platform::Json&) { myRankHandler(); });
  show();
  view->setStatus(state);
}

void PeakArenaRankController::updatePlayerInfoBar(const std::vector<arena::CompetitorVo>& rows) {
  if (PeakArenaRankView* view = m_rankView.get()) view->updatePlayerInfoBar(rows);
}

void PeakArenaRankController::dispose() {
  // hide() and dispose() need the view, so release() comes last. The data handler stays registered
  // here; closeAction is what removes it.
  if (PeakArenaRankView* view = m_rankView.get()) {
    view->hide();
    view->dispose();
  }
  m_rankView.release();
}

void PeakArenaRankController::closeAction() {
  dispose();
  PeakArenaModel::getInstance().removeDataHandler(PeakArenaModel::GET_PEAKARENA_MY_RANK, this);
}

void PeakArenaRankController::show() {
  PeakArenaRankView* view = m_rankView.get();
  if (!view) return;
  m_rankView.show(util::MainClip::get());
  view->show();
}

void PeakArenaRankController::hide() {
  PeakArenaRankView* view = m_rankView.get();
  if (!view) return;
  view->hide();
  m_rankView.hide();
}

void PeakArenaRankController::showState(int state) {
  // The screen goes back on the main movie first, because openMyRankAction, for one, takes it off
  // while the answer is awaited.
  show();
  if (PeakArenaRankView* view = m_rankView.get()) view->setStatus(state);
}

void PeakArenaRankController::myRankHandler() {
  PeakArenaRankView* view = m_rankView.get();
  if (!view) return;
  showState(PeakArenaRankView::STATE_MY_RANK);
  view->updatePlayerInfoBar(PeakArenaModel::getInstance().competitors);
}

void PeakArenaRankController::challengeHandler() {
  PeakArenaRankView* view = m_rankView.get();
  if (!view) return;
  showState(PeakArenaRankView::STATE_CHALLENGE);
  view->updatePlayerInfoBar(PeakArenaModel::getInstance().competitors);
}

void PeakArenaRankController::responsePeakArenaRankReward(const platform::Json& answer) {
  PeakArenaRankView* view = m_rankView.get();
  if (!view) return;
  showState(PeakArenaRankView::STATE_RANK_REWARD);
  view->updateVerticalAchSlide(platform::member(platform::member(answer, "data"), "RankReward"));
}

void PeakArenaRankController::addCountAction() { PeakArenaModel::getInstance().requestBuyRankFightCount(); }

void PeakArenaRankController::getBuyCountResult(const platform::Json& answer) {
  int32_t& times = user::UserInfo::getInstance().userInfoVo.PeakArenaTimes;
  // A negative count is raised to 0 before the bought challenge is added: -2 gives 1, 4 gives 5.
  times = platform::plus32(std::max(0, times), 1);
  if (PeakArenaRankView* view = m_rankView.get()) view->setChallengeNum(times);
  const int32_t cash = spent(answer);
  // The model keeps the price just paid, and a 0 leaves both it and the profile's cash alone.
  if (cash != 0) {
    PeakArenaModel::getInstance().Cash = cash;
    payCash(cash);
  }
}

void PeakArenaRankController::clearRankFightTimeAction() { PeakArenaModel::getInstance().requestBuyRankFightTime(); }

void PeakArenaRankController::getBuyTimeResult(const platform::Json& answer) {
  PeakArenaModel::getInstance().Countdown = 0;
  if (PeakArenaRankView* view = m_rankView.get()) view->setTime(0);
  if (const int32_t cash = spent(answer)) payCash(cash);
}

void PeakArenaRankController::challengeAction() {
  hide();
  // The old screen goes before the request, as challengeRes in PeakArenaController opens a new
  // one.
  dispose();
  PeakArenaModel::getInstance().challenge();
}

void PeakArenaRankController::openMyRankAction(int32_t amount) {
  hide();
  PeakArenaModel::getInstance().requestMyRank(amount);
}

void PeakArenaRankController::openRankAction(int32_t firstRank, int32_t amount) {
  PeakArenaModel::getInstance().requestUsersRank(firstRank, amount);
}

void PeakArenaRankController::openPlayerInfoAction(int64_t uid) { PeakArenaModel::getInstance().requestPlayerInfo(uid); }

void PeakArenaRankController::openReplayListAction() {
  // Tested before hide(): with an empty hook the rank screen would otherwise vanish with nothing
  // to replace it.
  if (!hooks().replayList) return;
  hide();
  hooks().replayList();
}

void PeakArenaRankController::update() {
  if (!m_rankView) return;
  const double t = now();
  // At most one second is counted per call. After a gap of 3500 ms Countdown still drops by 1, and
  // preTime moves to the present moment.
  if (t - preTime < 1000) return;
  PeakArenaModel& model = PeakArenaModel::getInstance();
  if (model.Countdown > 0) {
    --model.Countdown;
    if (PeakArenaRankView* view = m_rankView.get()) view->setTime(model.Countdown);
  }
  preTime = t;
}

}  // namespace card::peakArena
