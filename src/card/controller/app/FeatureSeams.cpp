#include <nlohmann/json.hpp>

#include "card/chat/ChatUtil.h"
#include "card/config/EditionSettings.h"
#include "card/controller/app/ServiceHooks.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/main/MainController.h"
#include "card/controller/menu/MenuController.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/social/PushController.h"
#include "card/controller/social/SocialController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/user/AndroidFacebookController.h"
#include "card/controller/user/PassportController.h"
#include "card/controller/user/UserController.h"
#include "card/chat/ChatClient.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/MonitorModel.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/model/user/UserInfo.h"
#include "card/view/story/DialogPanel.h"
#include "card/view/award/AwardPopUp.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/card/CardContrary.h"
#include "card/view/card/ItemManager.h"
#include "card/view/fight/FightView.h"
#include "card/view/menu/MenuView.h"
#include "card/view/stage/StageView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/Singleton.h"

namespace card::app {

namespace {

user::UserInfo& profile() { return user::UserInfo::getInstance(); }

// The battle screen of a battle still held, when it is the battle view.
fight::FightView* heldBattleView() {
  fight::FightController& fc = fight::FightController::getInstance();
  if (!fc.hasBattle()) return nullptr;
  return dynamic_cast<fight::FightView*>(fc.fightView.get());
}

// One of the three tutorial stages, its first clear just won.
bool tutorialStageJustFinished() {
  const std::string& id = fight::FightInfo::getInstance().curStageId;
  if (id != "1" && id != "2" && id != "3") return false;
  const stage::StageVo* s = stage::StageInfo::getInstance().getStageVoById(id);
  return s && s->FinishedStage == 1;
}

// The stage screen's story dialogue is up: the reward slideshow waits.
bool storyShowing() {
  stage::StageView* view = stage::StageController::getInstance().view();
  story::DialogPanel* d = view ? view->dialog() : nullptr;
  return d && d->visible() && d->stage();
}

void installBattleSeams() {
  auto& fight = fight::FightController::hooks();
  // A victory asks the Facebook bridge for an interstitial advertisement;
  // the bridge's timing rule decides whether one shows.
  fight.interstitialAd = [] {
    user::AndroidFacebookController::getInstance().openInterstitialAd(config::EditionSettings::adPlacementId());
  };
  fight.setMonitor = [](int point) { user::MonitorModel::getInstance().setMonitor(point); };
  // The energy a stage or maze battle cost, announced so that the lobby's
  // counter and bar follow.
  fight.setUserEnergy = [](int32_t energy, int32_t energyMax) { profile().setUserEnergy(energy, energyMax); };
  fight.isUserLevelUp = [](int32_t level, int32_t exp) {
    return profile().userInfoVo.Level == level && profile().isUserLevelUp(exp);
  };
  fight.mission = [](const std::string& what, const std::string& stageId) {
    auto& talk = user::TalkingDataManager::getInstance();
    if (what == "begin") talk.onMissionBegin(stageId);
    if (what == "complete") talk.onMissionComplete(stageId);
    if (what == "failed") talk.onMissionFailed(stageId);
  };

  // The reward slideshow: taps wait while the stage's story shows, a card
  // of four stars or more is offered for sharing, the maze-clear slideshow
  // waits for the level-up banner, the social ask follows the maze's
  // rewards when the social features are on.
  award::AwardPopUp::Hooks popup;
  popup.storyShowing = &storyShowing;
  popup.cardSend = [](int cardId) { social::PushController::getInstance().cardSend(cardId); };
  award::AwardPopUp::setHooks(std::move(popup));
  fight::RewardSlideshow::Hooks& slides = fight::RewardSlideshow::hooks();
  slides.levelRose = [] { return profile().isUserUpgrade; };
  slides.socialAsk = [] {
    if (social::SocialController::isOpen) social::SocialController::getInstance().showSnsAskPopup(0);
  };
  slides.expense = [](const std::string& name, int64_t cash) {
    user::TalkingDataManager::getInstance().expense(name, static_cast<int32_t>(cash));
  };
  // The social screen puts an open slideshow back on top.
  social::SocialController::hooks().awardPopUpToFront = [] {
    award::AwardPopUp* p = fight::RewardSlideshow::awardPopUp();
    if (p && p->parent()) p->parent()->addChild(static_cast<platform::DisplayObject*>(p));
  };
  social::SocialController::hooks().buyEnergy = [] { main::MainController::getInstance().addNumAction(); };
}

void installProfileSeams() {
  user::UserController::Hooks level;
  level.hasWrongWord = [](const std::string& text) { return chat::ChatUtil::hasWrongWord(text); };
  level.tutorialStageJustFinished = &tutorialStageJustFinished;
  level.unlockNewSlot = [](int32_t lv) { return cardGroup::EditMainController::getInstance().unlockNewSlot(lv); };
  level.highlightDeckButton = [] {
    ria::Singleton::getInstance<bottomBar::BottomBar>().addRectBtnEffect(725, 70, "cardGroup");
  };
  user::UserController::setHooks(std::move(level));

  // The account-id binding answers on the menu's form; a bound account
  // drops the lobby's bind button.
  user::PassportController::setBindHooks({[](const platform::Json& answer) {
                                            // A result after the menu has closed is not shown.
                                            if (menu::MenuView* v = menu::MenuController::getInstance().menuView.get())
                                              v->openIdApplyResult(answer);
                                          },
                                          [] { main::MainController::getInstance().hidePassportBind(); }});
  shop::ShopModel::Hooks shopModel;
  shopModel.gsCodeAnswer = [](const platform::Json& answer) {
    menu::MenuController::getInstance().responseGSCode(answer);
  };
  shop::ShopModel::setHooks(std::move(shopModel));
}

// The card carousel's backs come from the widget pool and go back to it.
void installCarouselSeams() {
  util::CardEditSlide::setBacks(
      {[](const util::SlideDatum& record, double scale) -> std::unique_ptr<platform::DisplayObject> {
         std::unique_ptr<card::CardContrary> back = card::ItemManager::getInstance().getContrary();
         back->setCardVo(record, scale, scale);
         return back;
       },
       [](std::unique_ptr<platform::DisplayObject> owned) {
         if (dynamic_cast<card::CardContrary*>(owned.get()))
           card::ItemManager::getInstance().collectContrary(
               std::unique_ptr<card::CardContrary>(static_cast<card::CardContrary*>(owned.release())));
       }});
}

// The deck save's cost lesson comes with the tutorial; until then it is
// never due ("not done"), so an over-cost save shows its refusal.
void installDeckSeams() { ria::standIn(cardGroup::DeployController::hooks().costGuide, [] { return false; }); }

void installShareSeams() {
  stage::StageController::hooks().mapSend = [](int mapId, const std::string& name) {
    social::PushController::getInstance().mapSend(mapId, name);
  };
  shop::ShopController::Hooks shopHooks;
  shopHooks.cardSend = [](int cardId) { social::PushController::getInstance().cardSend(cardId); };
  shop::ShopController::setHooks(std::move(shopHooks));
  dungeons::DungeonsController::hooks().openShop = [] { shop::ShopController::getInstance().init(); };
}

void installLiveDuelSeams() {
  // The chat connection lost or back during a live battle: the own
  // markers at the head icon follow it.
  chat::ChatClient::Hooks live;
  live.lostInLiveFight = [] {
    fight::FightView* view = heldBattleView();
    if (!view || !fight::FightController::getInstance().isManualFight()) return;
    // The friend duel names the player by the profile's id, the peak war
    // by the player's live identity.
    const std::string me = fight::FightInfo::getInstance().type == fight::FightInfo::FIGHT_TYPE_MANUAL
                               ? profile().userInfoVo.Uid
                               : fight::FightController::getInstance().getPlayerUuid();
    view->setDepositIcon(me, false);
    view->setDisconnectionIcon(me, true);
  };
  live.reconnectedInFriendDuel = [] {
    fight::FightView* view = heldBattleView();
    if (!view || fight::FightInfo::getInstance().type != fight::FightInfo::FIGHT_TYPE_MANUAL) return;
    const std::string& me = profile().userInfoVo.Uid;
    view->setDisconnectionIcon(me, false);
    view->setDepositIcon(me, fight::FightController::getInstance().isDepositManualFight);
    chat::ChatController::getInstance().startExitTimer();
  };
  chat::ChatClient::setHooks(std::move(live));
}

}  // namespace

void ServiceHooks::installFeatureSeams() {
  installBattleSeams();
  installProfileSeams();
  installShareSeams();
  installDeckSeams();
  installCarouselSeams();
  installLiveDuelSeams();
}

}  // namespace card::app
