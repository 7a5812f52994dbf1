/*
 * Runs the deck editor's screen and hands the deck it shows to DeployController for editing.
 * Requests leave through CardEditModel and are answered by the Res methods: callMainViewAction
 * leads to getUserCardGroupRes, which raises the editor and closes deployment, while the two
 * deploy actions lead to getUserCardRes and getUserRuneRes, which swap the editor for the
 * deployment screen. setGroupAction sets shown_ and type_, which deploying and renaming then read.
 * offscreen_ owns the screen while it is hidden, the main movie while it is shown, and
 * overEditAction gives up both screens.
 */
#include "card/controller/cardGroup/EditMainController.h"

#include "card/config/LanConfig.h"
#include "card/controller/cardGroup/DeckTables.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/guide/RuneGuideController.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/model/user/MonitorModel.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/ImageFactory.h"
#include "card/util/MainClip.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/cardGroup/EditMainView.h"
#include "platform/app/Runtime.h"
#include "ria/utils/Singleton.h"

namespace card::cardGroup {

const ria::ActionTable<EditMainController>& EditMainController::actions() {
  static const ria::ActionTable<EditMainController> table{
      RIA_OP(setGroupAction),     RIA_OP(setDefaultAction), RIA_OP(noGroupAction),    RIA_OP(changeGroupAction),
      RIA_OP(deployCardAction),   RIA_OP(deployRuneAction), RIA_OP(showDetailAction), RIA_OP(closeDetailAction),
      RIA_OP(hideMainViewAction), RIA_OP(overEditAction),
      RIA_OP(showChangeNameAction), RIA_OP(changeGroupNameAction), RIA_OP(buyEnergyAction),
  };
  return table;
}

EditMainController::EditMainController() = default;
EditMainController::~EditMainController() = default;

void EditMainController::makeView() {
  // Besides keeping one screen, this return keeps the profile handler below from being added
  // again. The handler captures this object, and overEditAction removes it.
  if (cardMainView) return;
  offscreen_ = std::make_unique<EditMainView>();
  offscreen_->setContainer(this);
  cardMainView = offscreen_.get();
  // The deployment screen is made together with the editor, so it exists before the first deploy
  // action.
  DeployController::getInstance().init();
  // The header and slot locks follow every profile change while the view
  // exists, shown or not.
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const platform::Json&) {
    if (EditMainView* view = cardMainView.get()) view->setPlayerData(user::UserInfo::getInstance().userInfoVo);
  });
}

void EditMainController::callMainViewAction() {
  makeView();
  CardEditModel::getInstance().getUserCardGroup();
}

void EditMainController::getUserCardGroupRes(const std::map<int32_t, std::shared_ptr<CardGroupVo>>& decks) {
  // The answer may arrive after overEditAction has dropped the screen. Making it again here is
  // what lets the view be used below without a null check.
  makeView();
  EditMainView* view = cardMainView.get();
  const auto& profile = user::UserInfo::getInstance().userInfoVo;
  view->setPlayerData(profile);
  view->setGroups(CardEditModel::getInstance().userCardInfo.cardGroups, decks, profile.DefaultGroupId);
  if (platform::DisplayObjectContainer* main = util::MainClip::get()) {
    if (offscreen_)
      main->addChild(std::move(offscreen_));
    else
      main->addChild(view);
  }
  ria::Singleton::getInstance<bottomBar::BottomBar>().removeRectBtnEffect("cardGroup");
  if (guide::NewCardGuideOne::guideIsActive)
    guide::NewCardGuideOne::getInstance().guide(3);
  else if (guide::NewCardGuideTwo::guideIsActive)
    guide::NewCardGuideTwo::getInstance().guide(3);
  auto& runeLesson = guide::RuneGuideController::getInstance();
  if (runeLesson.step == 6)
    runeLesson.guide(7);
  else
    runeLesson.advance(9, 10);
  if (auto& cardLesson = guide::CardGuideController::getInstance(); cardLesson.step == 11) {
    user::MonitorModel::getInstance().setMonitor(8);
    cardLesson.guide(12);
  }
  // This also empties the deployment deck, so unsaved changes do not outlive the return; the next
  // deploy action loads again from shown_.
  DeployController::getInstance().closeDeployView();
  // The shop closes whenever the deck editor opens (the shop's deck button).
  shop::ShopController::getInstance().closeShopAction();
}

platform::DisplayObject* EditMainController::getEditCardBtn() const {
  EditMainView* view = cardMainView.get();
  return view ? view->findByName("btn_deployCard") : nullptr;
}

platform::DisplayObject* EditMainController::getReturnBtn() const {
  EditMainView* view = cardMainView.get();
  return view ? view->findByName("btn_return") : nullptr;
}

void EditMainController::setGroupAction(const std::shared_ptr<CardGroupVo>& deck, int type) {
  // A null deck is valid and means that deploying starts a new one. Deck and type are kept even
  // without a screen.
  shown_ = deck;
  type_ = type;
  if (EditMainView* view = cardMainView.get()) view->showGroup(deck);
}

void EditMainController::setDefaultAction(int groupId) { CardEditModel::getInstance().setDefaultGroup(groupId); }

void EditMainController::noGroupAction(int type) {
  if (type == 1) dialog::DialogController::getInstance().showTip(config::LanConfig::get("firstDeployPvpCard"));
  setGroupAction(nullptr, type);
}

void EditMainController::changeGroupAction() {
  if (EditMainView* view = cardMainView.get()) view->openMenu(user::UserInfo::getInstance().userInfoVo.Level);
}

void EditMainController::deployCardAction() {
  // The deck is loaded before the card list is asked for, so it is already filled when the list
  // reaches setUserItem. The editor itself stays up until getUserCardRes.
  DeployController::getInstance().setDeployGroup(shown_, card::ItemManager::CARD, type_);
  CardEditModel::getInstance().getUserCard();
}

void EditMainController::deployRuneAction() {
  CardEditModel::getInstance().getUserRunes();
  DeployController::getInstance().setDeployGroup(shown_, card::ItemManager::RUNE, type_);
}

void EditMainController::getUserCardRes() {
  hideMainViewAction();
  DeployController::getInstance().showEditCard();
}

void EditMainController::getUserRuneRes() {
  hideMainViewAction();
  DeployController::getInstance().showEditCard();
}

void EditMainController::showDetailAction() {
  if (platform::DisplayObjectContainer* main = util::MainClip::get()) card::ItemSkillView::addTo(*main);
}

void EditMainController::hideMainViewAction() {
  EditMainView* view = cardMainView.get();
  // If offscreen_ already owns the screen there is nothing to take off, so repeated calls do no
  // harm; overEditAction relies on this when the editor is already hidden.
  if (!view || offscreen_ || !view->parent()) return;
  view->takeButtonsOff();
  std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
  offscreen_.reset(static_cast<EditMainView*>(owned.release()));
}

void EditMainController::overEditAction() {
  // The handler goes first, so that no profile change reaches a screen that is being taken down.
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  hideMainViewAction();
  resource::ImageFactory::getInstance().disposeCardAndRuneBitmapData();
  // This has to come before the reset of cardMainView, while the reference still finds the screen.
  if (EditMainView* view = cardMainView.get()) view->setNull();
  cardMainView.reset();
  // The return button's own tap is still being dispatched: the screen goes
  // at the end of the frame.
  if (offscreen_) {
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(offscreen_)));
    // Reached with a screen still inside only when there is no runtime; then it is destroyed here
    // at once.
    offscreen_.reset();
  }
  DeployController::getInstance().setNull();
  if (auto* rt = platform::Runtime::currentOrNull()) rt->pauseForGCIfCollectionImminent(0);
  // Leaving the editor is where the strengthen tutorial may begin.
  const auto& profile = user::UserInfo::getInstance().userInfoVo;
  auto& streng = guide::StrengGuideController::getInstance();
  if (streng.checkGuide(profile.FreshStep, profile.Level)) {
    // The lobby is brought back before step 0 starts, as the lesson is given the main movie to
    // work on.
    main::MainController::getInstance().backToMainView();
    streng.guide(0, util::MainClip::get());
  }
}

void EditMainController::showChangeNameAction() {
  if (EditMainView* view = cardMainView.get()) view->showChangeName(shown_ ? shown_->Name : std::string());
}

void EditMainController::changeGroupNameAction(const std::string& name) {
  auto tip = [](const char* key) { dialog::DialogController::getInstance().showTip(config::LanConfig::get(key)); };
  // Only a deck the server knows can be renamed, and not the battle deck.
  if (!shown_ || shown_->groupId == 0) return tip("NotCreateCardGroup");
  if (type_ == 1 || shown_->type == 1) return tip("defendGroupChangeNameTips");
  if (name.empty()) return tip("emptyGroupChangeNameTips");
  // Kept apart from shown_, because the player may switch decks before the answer comes; the name
  // then still goes to the deck it was meant for.
  renaming_ = shown_;
  newName_ = name;
  CardEditModel::getInstance().changeNameReq(shown_->groupId, joinIds(userCardIds(shown_->cards)),
                                             joinIds(userRuneIds(shown_->runes)), 0, name);
}

void EditMainController::changeGroupNameRes() {
  // Without a rename under way no deck is touched, but the form is closed all the same.
  if (renaming_) renaming_->Name = newName_;
  renaming_.reset();
  if (EditMainView* view = cardMainView.get()) view->closeChangeName();
}

void EditMainController::buyEnergyAction() { main::MainController::getInstance().addNumAction(); }

// Rows are matched by equality, so one call covers exactly one level. Level 20 records card slot 7
// and rune slot 2; level 35 records card slot 9 and also marks a new deck; level 2 matches nothing
// and returns false.
bool EditMainController::unlockNewSlot(int32_t level) {
  // A level-up may come before the editor was ever opened, and the record is kept on its screen.
  makeView();
  EditMainView* view = cardMainView.get();
  std::vector<EditMainView::Unlock> record;
  bool opened = false;
  for (const auto& row : CARD_SEAT_OPEN)
    if (row.level == level) {
      record.push_back({card::ItemManager::CARD, row.value});
      view->newUnlock = true;
      opened = true;
    }
  for (const auto& row : RUNE_SEAT_OPEN)
    if (row.level == level) {
      record.push_back({card::ItemManager::RUNE, row.value});
      view->newUnlock = true;
      opened = true;
    }
  for (const auto& row : CARDGROUP)
    if (row.level == level) {
      view->newCardGroupUnlock();
      opened = true;
    }
  // Replaces the previous record, also with an empty one when nothing opened.
  view->unlockInfo = std::move(record);
  return opened;
}

void EditMainController::update() {
  EditMainView* view = cardMainView.get();
  if (view && view->stage()) view->update();
}

}  // namespace card::cardGroup
