#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/peakArena/PeakArenaCardInfo.h"
#include "ria/view/ViewComponent.h"

namespace card::card {
class ItemBase;
}

namespace card::peakArena {

// The peak arena's choose-team screen: one team of a side at a time. This
// edition draws nothing on it and wires none of its controls (its three
// popup buttons are made on first use all the same); the handlers below
// send what its controls send.
class PeakArenaChooseTeamView : public ria::ViewComponent {
 public:
  static constexpr int CARD_GROUP_FIRST = 1;
  static constexpr int CARD_GROUP_SECOND = 2;
  static constexpr int CARD_GROUP_THIRD = 3;

  PeakArenaChooseTeamView();
  ~PeakArenaChooseTeamView() override;
  const char* className() const override { return "PeakArenaChooseTeamView"; }

  int curCardTeam = 0;
  int32_t currentGroupId = 0;
  // 0 defence teams, 1 attack teams.
  int defOrAtt = 0;

  void init() {}
  void setPlayerData() {}
  void setCardGroupNo(int) {}
  void setCardsInfo(const std::vector<std::shared_ptr<card::CardVo>>&) {}
  void setRuneInfo(const std::vector<std::shared_ptr<card::RuneVo>>&) {}
  void dispose() override {}
  void teamChanged() {}
  // Takes the three popup buttons off wherever they are.
  void removeDetailBtn();

  // The controls.
  void deployCardTapped() { callMethod("deployCard"); }
  void deployRuneTapped() { callMethod("deployRune"); }
  void returnTapped() { callMethod("closeDetail"); }
  void battleTapped();
  // The next-team step: team 3 ends the walk (the fight on the attack
  // side, then the screen closes); otherwise the side's next team, if any.
  void nextTeam();
  // A card or rune widget: its detail offered, with the popup's buttons.
  void cardTapped(const std::shared_ptr<card::CardVo>& card);
  void runeTapped(const std::shared_ptr<card::RuneVo>& rune);
  // Every widget back to its pool; nothing calls them in this edition.
  void clearCards();
  void clearRunes();

  platform::DisplayObject* deployCardButton() const { return deployCard_; }
  platform::DisplayObject* confirmButton() const { return confirm_; }
  platform::DisplayObject* deployRuneButton() const { return deployRune_; }

 private:
  void makeButtons();
  void putOnPopup(platform::DisplayObject* a, platform::DisplayObject* b);

  platform::Sprite* popup_ = nullptr;
  platform::DisplayObject* deployCard_ = nullptr;
  platform::DisplayObject* confirm_ = nullptr;
  platform::DisplayObject* deployRune_ = nullptr;
  std::vector<card::ItemBase*> cardItems_, runeItems_;
};

}  // namespace card::peakArena
