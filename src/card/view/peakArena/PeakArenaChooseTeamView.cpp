/*
 * Handles taps while a team is being put together: a card or rune tap opens its detail with the
 * two buttons that fit, and the next-team step loads another group or finishes the choice. The
 * three detail buttons are created on the first such tap and from then on just shown or hidden.
 * Card and rune widgets come from ItemManager's pools and are handed back when their lists are
 * cleared.
 */
#include "card/view/peakArena/PeakArenaChooseTeamView.h"

#include "card/controller/guide/RuneGuideController.h"
#include "card/model/peakArena/PeakArenaModel.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "platform/display/Sprite.h"

namespace card::peakArena {

PeakArenaChooseTeamView::PeakArenaChooseTeamView() { setName("PeakArenaChooseTeamView"); }
PeakArenaChooseTeamView::~PeakArenaChooseTeamView() = default;

void PeakArenaChooseTeamView::makeButtons() {
  // popup_ doubles as the mark that the buttons exist, so later taps reuse them.
  if (popup_) return;
  popup_ = addNew<platform::Sprite>();
  popup_->setName("mc_detailPopup");
  popup_->setVisible(false);
  for (auto [slot, name] : {std::pair{&deployCard_, "btn_deployCardButton"}, std::pair{&confirm_, "btn_confirmButton"},
                            std::pair{&deployRune_, "btn_deployRuneButton"}}) {
    auto* b = popup_->addNew<platform::Sprite>();
    b->setName(name);
    *slot = b;
  }
}

// Hides all three buttons first, so that just the given pair is left visible. Both pointers must
// be set, which is why the tap handlers call makeButtons beforehand.
void PeakArenaChooseTeamView::putOnPopup(platform::DisplayObject* a, platform::DisplayObject* b) {
  removeDetailBtn();
  for (platform::DisplayObject* button : {a, b}) button->setVisible(true);
}

void PeakArenaChooseTeamView::removeDetailBtn() {
  // The null check allows a call before the buttons have been created.
  for (platform::DisplayObject* b : {deployCard_, confirm_, deployRune_})
    if (b) b->setVisible(false);
}

// Attack, defOrAtt 1, starts the fight before the detail closes; other modes just close it.
void PeakArenaChooseTeamView::battleTapped() {
  if (defOrAtt == 1) callMethod("fight");
  callMethod("closeDetail");
}

void PeakArenaChooseTeamView::nextTeam() {
  setCardGroupNo(curCardTeam + 1);
  // At the third team there is no further group to load, so this ends like a tap on battle.
  if (curCardTeam == CARD_GROUP_THIRD) {
    battleTapped();
    return;
  }
  const PeakArenaCardInfo& info = PeakArenaModel::getInstance().m_cardInfo;
  const auto& teams = defOrAtt == 1 ? info.cardAttGroups : info.cardDefGroups;
  // Positions count from 0 and team numbers from 1: this is the next team.
  if (curCardTeam < 0 || size_t(curCardTeam) >= teams.size()) return;
  callMethod("setGroup", teams[size_t(curCardTeam)]);
}

void PeakArenaChooseTeamView::cardTapped(const std::shared_ptr<card::CardVo>& card) {
  makeButtons();
  callMethod("showDetail", card);
  putOnPopup(deployCard_, confirm_);
}

void PeakArenaChooseTeamView::runeTapped(const std::shared_ptr<card::RuneVo>& rune) {
  makeButtons();
  callMethod("showDetail", rune);
  putOnPopup(confirm_, deployRune_);
  guide::RuneGuideController::getInstance().advance(12, 13);
}

// Returns each card still on display to the SMALL pool. The parent owns the widget until
// removeChild passes it over; one without a parent is just dropped from the list.
void PeakArenaChooseTeamView::clearCards() {
  for (card::ItemBase* item : cardItems_)
    if (item && item->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = item->parent()->removeChild(item);
      owned.release();
      card::ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(item), card::ItemManager::SMALL);
    }
  cardItems_.clear();
}

void PeakArenaChooseTeamView::clearRunes() {
  for (card::ItemBase* item : runeItems_)
    if (item && item->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = item->parent()->removeChild(item);
      owned.release();
      // Runes go back under PHOTO, not the SMALL used for cards.
      card::ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(item), card::ItemManager::PHOTO);
    }
  runeItems_.clear();
}

}  // namespace card::peakArena
