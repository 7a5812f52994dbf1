/*
 * Passes requests and answers between the dungeon screens and DungeonsModel. An open or action
 * method makes the screen it needs and calls the model; the matching Res or set method later fills
 * that screen, and in most cases does nothing when the screen is no longer held. The player's
 * record lives in the model as userInfo, and userInfoRes spreads a fresh one to the progress and
 * level screens. Closing a screen takes it off the display but keeps it for reuse;
 * setAllNullAction is what lets go of them all. Other features are reached through the hooks, some
 * with a fallback here.
 */
#include "card/controller/dungeons/DungeonsController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/dungeons/DungeonsModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/dungeons/DungeonClips.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/core/Log.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"

namespace card::dungeons {

using config::LanConfig;

namespace {
constexpr const char* kLog = "dungeons";
DungeonsModel& model() { return DungeonsModel::getInstance(); }
bool guideActive() {
  // Without the hook the tutorial counts as not running, so the normal opening path is taken.
  auto& h = DungeonsController::hooks();
  return h.guideActive && h.guideActive();
}
}  // namespace

namespace {
using ListedHooks = DungeonsController::Hooks;
// Runs during static initialisation for its side effect; the bool itself is never read. The two
// entries marked as having a default are those for which this file falls back to real behaviour
// when the hook is empty: the deck editor and the main clip.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "DungeonsController", &DungeonsController::hooks,
    {
        RIA_HOOK(ListedHooks, guideActive),
        RIA_HOOK(ListedHooks, guide),
        RIA_HOOK_OR_DEFAULT(ListedHooks, openCardGroup),
        RIA_HOOK(ListedHooks, openShop),
        RIA_HOOK(ListedHooks, stageVideo),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

DungeonsController::Hooks& DungeonsController::hooks() {
  // A local static is built on the first call, so the hooks can be reached from other static
  // initialisers whatever their order.
  static Hooks h;
  return h;
}

// Replaces the whole set: a hook left empty in the argument becomes empty here too, even if it was
// set before. To change one hook, assign to it through hooks().
void DungeonsController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<DungeonsController>& DungeonsController::actions() {
  // closeSweepResult is not listed because the result screen reaches it through a click listener,
  // not as an action.
  static const ria::ActionTable<DungeonsController> table{
      RIA_OP(wipeOutAction),        RIA_OP(sweepCompleteAction),  RIA_OP(openLevelViewAction),
      RIA_OP(setAllNullAction),     RIA_OP(openDailyRankAction),  RIA_OP(startLevelAction),
      RIA_OP(addResurrectionAction), RIA_OP(openPayViewAction),   RIA_OP(openCardGroupAction),
      RIA_OP(openShopAction),       RIA_OP(openAngerAction),      RIA_OP(openVideoAction),
      RIA_OP(closeFightViewAction), RIA_OP(addProgressViewAction), RIA_OP(getDailyRankAction),
      RIA_OP(closeDailyRankAction), RIA_OP(openOldRankAction),    RIA_OP(getOldRankAction),
      RIA_OP(closeOldRankAction),   RIA_OP(openAwardViewAction),  RIA_OP(closeAwardViewAction),
      RIA_OP(buyAngerAction),       RIA_OP(exchangeBufferAction), RIA_OP(clearBufferCdAction),
      RIA_OP(refreshBufferAction),  RIA_OP(closePreviewAction),   RIA_OP(closeAngerViewAction),
  };
  return table;
}

platform::DisplayObjectContainer* DungeonsController::mainClip() const {
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

void DungeonsController::openDungeonsMainView() {
  // Level 29 gets the tip and no request is sent; level 30 goes on.
  if (user::UserInfo::getInstance().userInfoVo.Level < OPEN_LEVEL) {
    dialog::DialogController::getInstance().showTip(LanConfig::get("dungeonLevelDown"));
    return;
  }
  model().getDungeonsUserInfo();
  if (!progressPreview) progressPreview.make()->setContainer(this);
  // During the tutorial the screen is made but stays off the display until userInfoRes puts it on,
  // so that the tutorial step starts on a screen that already has its place.
  if (!guideActive()) progressPreview.putOn(mainClip());
}

void DungeonsController::userInfoRes(const std::shared_ptr<UserDungeonInfo>& record) {
  if (guideActive()) {
    // Does nothing when no progress screen is held, so a record that arrives without an opened
    // dungeon shows nothing.
    progressPreview.putOn(mainClip());
    if (hooks().guide) hooks().guide(3);
  }
  if (progressPreview) progressPreview->setUserDungeonsInfo(record);
  if (stageSelect) stageSelect->setLevelInfos(record);
}

void DungeonsController::wipeOutAction() { model().sweepReq(); }

void DungeonsController::startWipeDungeon() {
  if (progressPreview) progressPreview->startWipeDungeon();
}

void DungeonsController::sweepCompleteAction() {
  const Json& award = model().sweepData;
  if (!award.is_null()) {
    // The listener is added only when the screen is made. Later sweeps reuse the held screen, and
    // adding it outside this branch would register one more closing handler per sweep.
    if (!sweepResult) {
      sweepResult.make()->setContainer(this);
      sweepResult->addEventListener(
          util::SlideEvent::CURRENT_CLICK, [this](platform::Event&) { closeSweepResult(); }, false, 0, this);
    }
    sweepResult.putOn(mainClip());
    sweepResult->dungeonAward(award);
  }
  // Asked for even when there is no award to show; the answer comes back through userInfoRes.
  model().getDungeonsUserInfo();
}

// Reached from the result screen's own click and from setAllNullAction. The screen stays held
// after dispose, so the next sweep fills the same object again.
void DungeonsController::closeSweepResult() {
  if (!sweepResult) return;
  sweepResult.takeOff();
  sweepResult->dispose();
}

void DungeonsController::openLevelViewAction() {
  if (!stageSelect) stageSelect.make()->setContainer(this);
  progressPreview.takeOff();
  stageSelect.putOn(mainClip());
  // Shows the record the model has now, without a new request; a later userInfoRes updates the
  // same screen.
  stageSelect->setLevelInfos(model().userInfo);
}

// Leaves the dungeon in three passes: off the display, setNull, then drop. setNull must come
// before drop, because a dropped holder gives a null pointer. The award and anger screens are not
// taken off in the first pass; drop removes them from their parent if they are still on.
void DungeonsController::setAllNullAction() {
  user::UserInfo::getInstance().getUserInfo();
  progressPreview.takeOff();
  closeSweepResult();
  stageSelect.takeOff();
  closeDailyRankAction();
  closeOldRankAction();
  if (progressPreview) progressPreview->setNull();
  if (previouslyRank) previouslyRank->setNull();
  if (dailyRank) dailyRank->setNull();
  if (stageSelect) stageSelect->setNull();
  if (exchangeAnger) exchangeAnger->setNull();
  if (sweepResult) sweepResult->setNull();
  if (awardView) awardView->setNull();
  progressPreview.drop();
  previouslyRank.drop();
  dailyRank.drop();
  stageSelect.drop();
  exchangeAnger.drop();
  sweepResult.drop();
  awardView.drop();
}

void DungeonsController::openDailyRankAction() {
  if (!dailyRank) dailyRank.make()->setContainer(this);
  // The screen is made before the request because dailyRankRes throws rows away when there is
  // none. The first request starts at 1 and asks for 50 rows; further ones come through
  // getDailyRankAction.
  model().getDailyRank(1, 50);
  dailyRank.putOn(mainClip());
}

void DungeonsController::startLevelAction(int layer) { model().fight(layer); }
void DungeonsController::addResurrectionAction() { model().buyResurrectionReq(); }
void DungeonsController::addResurrectionRes() {
  if (stageSelect) stageSelect->updateResurrection();
}

void DungeonsController::openPayViewAction() { shop::ShopController::getInstance().openPurchaseViewAction(); }

void DungeonsController::openCardGroupAction() {
  if (hooks().openCardGroup)
    hooks().openCardGroup();
  else
    cardGroup::EditMainController::getInstance().callMainViewAction();
}

void DungeonsController::openShopAction() {
  if (hooks().openShop)
    hooks().openShop();
  else
    platform::Log::info(kLog, "the card shop is not reachable from here");
}

// Only prepares the screen. It goes on the display in getBufferRes, once the buffs to offer are
// known.
void DungeonsController::openAngerAction() {
  if (!exchangeAnger) exchangeAnger.make()->setContainer(this);
  model().getBufferReq();
  if (model().userInfo) exchangeAnger->setUserInfo(*model().userInfo);
}

void DungeonsController::getBufferRes(const Json& data) {
  if (!exchangeAnger) return;
  // Taking it off and putting it on again brings a screen that is already showing to the top of
  // the main clip.
  exchangeAnger.takeOff();
  exchangeAnger.putOn(mainClip());
  exchangeAnger->setBuffers(platform::member(data, "Buffers"), platform::member(data, "DisableBuff"));
  exchangeAnger->setCd(platform::toSecondsLeft(platform::member(data, "BufferCd")),
                       platform::toInt32(platform::member(data, "CdCash")),
                       platform::toInt32(platform::member(data, "CdTime")));
}

void DungeonsController::exchangeBufferAction(int id, int anger, const std::string& content) {
  const auto& record = model().userInfo;
  // A BuffId of 0 means no buff is active and the exchange goes out at once. With any other value,
  // say 3, the player is asked first, and only "OK" sends the request.
  if (record && record->BuffId != 0) {
    dialog::DialogController::getInstance().showInfo(
        LanConfig::get("duplicateAngerExchange$0$1"), std::vector<std::string>{"OK", "CANCEL"},
        [id, anger, content](const std::string& button) {
          if (button == "OK") model().exchangeBuffer(id, anger, content);
        });
    return;
  }
  model().exchangeBuffer(id, anger, content);
}

void DungeonsController::exchangeBufferRes(int buffId, int anger, const std::string& content, const Json& disabled) {
  // The order of the two numbers changes here: this method receives buffId then anger, while
  // setBuffer takes anger first. Both are passed as plain numbers, so a swap would still compile.
  if (exchangeAnger) exchangeAnger->setBuffer(anger, buffId, content, disabled);
  if (stageSelect) stageSelect->setAnger(buffId);
}

void DungeonsController::clearBufferCdAction() { model().clearBufferCd(); }
void DungeonsController::clearBufferCdRes() {
  if (exchangeAnger) exchangeAnger->cdClear();
}
void DungeonsController::refreshBufferAction() { model().refreshBufferReq(); }
void DungeonsController::buyAngerAction() { model().buyAngerReq(); }
void DungeonsController::buyAngerRes() {
  if (exchangeAnger && model().userInfo) exchangeAnger->setUserInfo(*model().userInfo);
}
void DungeonsController::closeAngerViewAction() { exchangeAnger.takeOff(); }

void DungeonsController::openVideoAction(int layer) { model().dungeonVideo(layer); }

void DungeonsController::openStageFightVideoView(const Json& answer) {
  // The answer is const, so the entries are marked in a copy. Each object in "data" gets type 1,
  // replacing a type it already had; entries that are not objects pass unchanged, and an answer
  // without a "data" array is still handed on.
  Json copy = answer;
  if (copy.is_object() && copy["data"].is_array())
    for (Json& entry : copy["data"])
      if (entry.is_object()) entry["type"] = 1;
  if (hooks().stageVideo)
    hooks().stageVideo(copy);
  else
    platform::Log::info(kLog, "the layer's replays have no list to show them");
}

void DungeonsController::closeFightViewAction() { stageSelect.takeOff(); }

// Raises the held progress screen to the top and refreshes it from the model's record. Unlike
// openDungeonsMainView it makes no screen, so without a held one nothing happens.
void DungeonsController::addProgressViewAction() {
  progressPreview.takeOff();
  progressPreview.putOn(mainClip());
  if (progressPreview) progressPreview->setUserDungeonsInfo(model().userInfo);
}

void DungeonsController::closePreviewAction() { progressPreview.takeOff(); }

void DungeonsController::getDailyRankAction(int start, int amount) { model().getDailyRank(start, amount); }
void DungeonsController::getOldRankAction(int start, int amount) { model().getOldRank(start, amount); }

void DungeonsController::dailyRankRes(const Json& rows) {
  if (dailyRank) dailyRank->addRanks(rows);
}

void DungeonsController::oldRankRes(const Json& rows) {
  if (previouslyRank) previouslyRank->addRanks(rows);
}

void DungeonsController::closeDailyRankAction() {
  if (!dailyRank) return;
  dailyRank.takeOff();
  dailyRank->dispose();
}

void DungeonsController::openOldRankAction() {
  if (!previouslyRank) previouslyRank.make()->setContainer(this);
  previouslyRank.putOn(mainClip());
  model().getOldRank(1, 50);
}

void DungeonsController::closeOldRankAction() {
  if (!previouslyRank) return;
  previouslyRank.takeOff();
  previouslyRank->dispose();
}

void DungeonsController::openAwardViewAction() {
  if (!awardView) awardView.make()->setContainer(this);
  // The player's own record can be shown straight away; the reward rows follow through
  // setAwardInfo.
  if (model().userInfo) awardView->setInfo(*model().userInfo);
  awardView.putOn(mainClip());
  model().getAwardInfoReq();
}

void DungeonsController::setAwardInfo(const Json& rows) {
  if (awardView) awardView->setInfos(rows);
}

void DungeonsController::closeAwardViewAction() {
  awardView.takeOff();
  // The daily ranking may never have been opened, so it is restarted only if held.
  if (dailyRank) dailyRank->listStart();
}

void DungeonsController::fightOver() {
  // A battle can change the record, so it is asked for again; the level screen is told of the end
  // without waiting for the answer.
  model().getDungeonsUserInfo();
  if (stageSelect) stageSelect->fightOver();
}

void DungeonsController::update() {
  // onDisplay comes first because it is also the null check for the -> after it. A parent alone is
  // not enough: the stage test skips a screen whose main clip is itself off the stage.
  if (dailyRank.onDisplay() && dailyRank->stage()) dailyRank->update();
  if (previouslyRank.onDisplay() && previouslyRank->stage()) previouslyRank->update();
  if (stageSelect.onDisplay() && stageSelect->stage()) stageSelect->update();
  if (exchangeAnger.onDisplay() && exchangeAnger->stage()) exchangeAnger->update();
  if (progressPreview.onDisplay() && progressPreview->stage()) progressPreview->update();
  if (sweepResult.onDisplay() && sweepResult->stage()) sweepResult->update();
  if (awardView.onDisplay() && awardView->stage()) awardView->update();
}

std::unique_ptr<platform::Sprite> DungeonsController::getBuffIconBmd(int id) { return DungeonClips::buffIcon(id); }

}  // namespace card::dungeons
