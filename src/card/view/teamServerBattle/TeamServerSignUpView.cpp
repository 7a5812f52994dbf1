/*
 * Fills one ready-made panel clip by finding its parts by name, and keeps no state beyond what
 * those parts show. The pairing decides whether the servers or the tip are visible, the phase
 * picks the caption and greys the join button, and the bet state picks the bet button or its mark.
 * A pairing shows btn_bet and mc_beted together, so setSignUpViewBetStatus has to run after
 * setVsInformation to leave one of them.
 */
#include "card/view/teamServerBattle/TeamServerSignUpView.h"

#include "card/config/LanConfig.h"
#include "card/res/teamServer/TeamServerClips.h"
#include "card/view/teamServerBattle/TeamServerInfoPanel.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;

TeamServerSignUpView::TeamServerSignUpView() {
  setName("TeamServerSignUpView");
  clip_ = addChild(TeamServerClips::signUpPanel());
  left_ = addNew<TeamServerInfoPanel>(0);
  left_->setPosition(190, 150);
  right_ = addNew<TeamServerInfoPanel>(1);
  right_->setPosition(590, 150);
  Parts::text(clip_, "txt_tip", config::LanConfig::get("teamServerBattleNoPairing"));
  Parts::show(clip_, "mc_count2", false);
  setVsInformation("", "", "", "");
}

void TeamServerSignUpView::setVsInformation(const std::string& leftNumber, const std::string& leftName,
                                            const std::string& rightNumber, const std::string& rightName) {
  // Both names are needed for a pairing; the numbers play no part in the test.
  const bool paired = !leftName.empty() && !rightName.empty();
  for (const char* name : {"mc_vsIcon", "mc_beted", "mc_teamServer_timer", "btn_bet", "btn_join"})
    Parts::show(clip_, name, paired);
  left_->setVisible(paired);
  right_->setVisible(paired);
  Parts::show(clip_, "mc_tip", !paired);
  if (!paired) return;
  left_->setInfo(leftNumber, leftName);
  right_->setInfo(rightNumber, rightName);
}

void TeamServerSignUpView::setSignUpViewJoinStatus(int phase) {
  // Phase 3 gives a live join button under mc_count1, phase 4 a live one under mc_count2; other
  // phases grey it under mc_count1.
  const bool live = phase == 3 || phase == 4;
  Parts::setGrey(Parts::part(clip_, "btn_join"), !live);
  Parts::show(clip_, "mc_count1", phase != 4);
  Parts::show(clip_, "mc_count2", phase == 4);
}

void TeamServerSignUpView::setSignUpViewBetStatus(int state) {
  platform::DisplayObject* bet = Parts::part(clip_, "btn_bet");
  switch (state) {
    case 0:
    case 1:
      if (bet) bet->setVisible(true);
      // State 0 shows the button greyed, state 1 in colour.
      Parts::setGrey(bet, state == 0);
      Parts::show(clip_, "mc_beted", false);
      break;
    case 2:
      if (bet) bet->setVisible(false);
      Parts::show(clip_, "mc_beted", true);
      break;
    // An unknown state leaves the button and the mark as they were.
    default:
      break;
  }
}

void TeamServerSignUpView::updateTime(const std::string& text) { Parts::text(clip_, "txt_time", text, true); }

void TeamServerSignUpView::dispose() {
  left_->dispose();
  right_->dispose();
}

}  // namespace card::teamServerBattle
