/*
 * Runs the muse board and its rune exchange window: taps become requests to MuseModel, and the
 * reply methods put the answers on the views. The tutorial cuts across this through hooks, which
 * at certain steps supply a scripted result in place of a request and move the guide on. Both
 * views are created before their data is asked for and go on the display when the reply arrives.
 * setNullAction ends the cycle by unregistering from the profile and releasing both.
 */
#include "card/controller/muse/MuseController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/muse/MuseModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/muse/ExchangeView.h"
#include "card/view/muse/MuseAwards.h"
#include "card/view/muse/MuseView.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"

namespace card::muse {

namespace {
platform::DisplayObjectContainer* mainClip() { return util::MainClip::get(); }
MuseModel& model() { return MuseModel::getInstance(); }
}  // namespace

// A function-local static, so the registration below can refer to it during static initialisation.
// Hooks may be empty, and callers test each one before use.
MuseController::Hooks& MuseController::currentHooks() {
  static Hooks h;
  return h;
}

namespace {
using ListedHooks = MuseController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "MuseController", &MuseController::currentHooks,
    {
        RIA_HOOK(ListedHooks, museGuideStep),
        RIA_HOOK(ListedHooks, museGuide),
        RIA_HOOK(ListedHooks, museStep7),
        RIA_HOOK(ListedHooks, museStep12),
        RIA_HOOK(ListedHooks, dealResult),
        RIA_HOOK(ListedHooks, fragmentGuideStep),
        RIA_HOOK(ListedHooks, fragmentGuide),
        RIA_HOOK(ListedHooks, fragmentCheckGuide),
    });
}  // namespace

const ria::ActionTable<MuseController>& MuseController::actions() {
  static const ria::ActionTable<MuseController> table{
      RIA_OP(enterAction),         RIA_OP(startMuseAction),     RIA_OP(dealAction),
      RIA_OP(dealResultClosedAction), RIA_OP(enterExchangeAction), RIA_OP(exchangeAction),
      RIA_OP(closeExchangeAction), RIA_OP(closeMuseAction),     RIA_OP(setNullAction),
  };
  return table;
}

MuseController::MuseController() = default;
MuseController::~MuseController() = default;

// Without a hook the step is 0, which matches none of the steps tested in this class, so the
// normal requests run.
int MuseController::museStep() const {
  const Hooks& h = currentHooks();
  return h.museGuideStep ? h.museGuideStep() : 0;
}

void MuseController::museGuide(int step) const {
  if (const Hooks& h = currentHooks(); h.museGuide) h.museGuide(step);
}

// The profile handler is added in the branch that makes the board, so calling init again with a
// board in place only asks for fresh data and does not register twice.
void MuseController::init() {
  if (!view_) {
    view_.make()->setContainer(this);
    user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                                                 [this](const platform::Json&) { userInfoChange(); });
  }
  enterAction();
}

void MuseController::enterAction() { model().enterView(); }

// The guide moves from step 5 to 6 even when the board is gone; the rest needs the board.
void MuseController::enterViewRes(const platform::Json& data) {
  if (museStep() == 5) museGuide(6);
  MuseView* v = view_.get();
  if (!v) return;
  view_.show(mainClip());
  v->setEnterData(data);
  v->userInfo(user::UserInfo::getInstance().userInfoVo);
}

void MuseController::userInfoChange() {
  if (MuseView* v = view_.get()) v->userInfo(user::UserInfo::getInstance().userInfoVo);
}

// At steps 7 and 12 the hook's scripted award goes straight to museAwards and no request is made.
// If the hook for that step is empty, the real request is sent.
void MuseController::startMuseAction(int npcId) {
  const Hooks& h = currentHooks();
  const int step = museStep();
  if (step == 7 && h.museStep7) return museAwards(h.museStep7(), true);
  if (step == 12 && h.museStep12) return museAwards(h.museStep12(), true);
  model().muse(npcId);
}

// Scripted awards pass through here like real ones, so this is where the guide moves from 7 to 8
// or from 12 to 13. The fragment guide is considered only outside those steps, for a real award of
// the fragment type.
void MuseController::museAwards(const platform::Json& data, bool scripted) {
  const Hooks& h = currentHooks();
  const int step = museStep();
  if (step == 7) {
    museGuide(8);
  } else if (step == 12) {
    museGuide(13);
  } else if (!scripted && h.fragmentCheckGuide &&
             platform::toInt32(platform::member(platform::member(data, "AwardItem"), "Type")) ==
                 MuseAwards::FRAGMENT) {
    const auto& profile = user::UserInfo::getInstance().userInfoVo;
    h.fragmentCheckGuide(profile.FreshStep, profile.Level);
  }
  MuseView* v = view_.get();
  // A reply after the board has closed ends the chain there.
  if (!v) return;
  v->museAward(data);
  // Automatic musing is a chain: each award starts the next request, whose reply comes back here.
  // It stops when autoMuse is off, no seat is free or no master is selected, all tested after the
  // view has taken the current award.
  if (v->autoMuse && v->freeSeats() > 0 && v->selectedMaster() > 0) startMuseAction(v->selectedMaster());
}

// At step 15 the scripted result is shown first and the guide then moves to 16, where it waits for
// dealResultClosedAction to take it to 17.
void MuseController::dealAction() {
  const Hooks& h = currentHooks();
  if (museStep() == 15 && h.dealResult) {
    dealRes(h.dealResult());
    museGuide(16);
    return;
  }
  model().oneKeyMuse();
}

void MuseController::dealRes(const platform::Json& data) {
  if (MuseView* v = view_.get()) v->dealResult(data);
}

void MuseController::dealResultClosedAction() {
  if (museStep() == 16) museGuide(17);
}

// The window is made before the two requests, so the list and the fragment counts can arrive in
// either order and both find it. It is shown only when the list comes.
void MuseController::enterExchangeAction() {
  if (!exchange_) exchange_.make()->setContainer(this);
  model().getExchangeList();
  model().getUserFragment();
}

void MuseController::exchangeList(const std::vector<std::shared_ptr<const card::RuneVo>>& runes) {
  const Hooks& h = currentHooks();
  if (h.fragmentGuideStep && h.fragmentGuideStep() == 2 && h.fragmentGuide) h.fragmentGuide(3);
  ExchangeView* x = exchange_.get();
  if (!x) return;
  x->setExchangeList(runes);
  // A list that arrives while the window is open refreshes it in place.
  if (!exchange_.shown()) exchange_.show(mainClip());
}

void MuseController::userFragment(const platform::Json& data) {
  if (ExchangeView* x = exchange_.get()) x->userFragement(data);
}

void MuseController::exchangeAction(int id) { model().exchangeReq(id); }

void MuseController::exchangeSucceed() {
  dialog::DialogController::getInstance().showTip(config::LanConfig::get("符文兑换成功!"));
}

void MuseController::closeExchangeAction() { exchange_.hide(); }

// The board's profile handler stays registered after this; setNullAction removes it.
void MuseController::closeMuseAction() { view_.hide(); }

// The handler goes first so no profile change reaches a board being taken down, and setNull must
// run before release, while the views can still be reached.
void MuseController::setNullAction() {
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  if (MuseView* v = view_.get()) v->setNull();
  if (ExchangeView* x = exchange_.get()) x->setNull();
  view_.release();
  exchange_.release();
}

// Views off the display have no stage and are not updated.
void MuseController::update() {
  if (ExchangeView* x = exchange_.get(); x && x->stage()) x->update();
  if (MuseView* v = view_.get(); v && v->stage()) v->update();
}

}  // namespace card::muse
