/*
 * Shows two servers facing each other with their stone counts and a crown over the winner. The
 * constructor builds both server panels and hides the crown; the setters then fill in the parts
 * independently, in any order.
 */
#include "card/view/teamServerBattle/TeamServerOverView.h"

#include <string>

#include "card/res/teamServer/TeamServerClips.h"
#include "card/view/teamServerBattle/TeamServerInfoPanel.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;

TeamServerOverView::TeamServerOverView() {
  setName("TeamServerOverView");
  // The common full-screen background beneath the panel.
  auto& g = graphics();
  g.beginFill(0x0C1018);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  clip_ = addChild(TeamServerClips::overPanel());
  left_ = addNew<TeamServerInfoPanel>(0);
  left_->setPosition(40, 160);
  right_ = addNew<TeamServerInfoPanel>(1);
  right_->setPosition(740, 160);
  // The crown stays above the server panels.
  if (platform::DisplayObject* crown = Parts::part(clip_, "mc_success")) addChild(crown);
  // No winner is shown until setSuccessTag() is called with a side.
  setSuccessTag(-1);
}

// 0 puts the crown on the left, 1 on the right, and other values hide it.
void TeamServerOverView::setSuccessTag(int side) {
  // The search starts at this view because the constructor moved the crown out of clip_.
  platform::DisplayObject* crown = Parts::part(this, "mc_success");
  if (!crown) return;
  crown->setVisible(side == 0 || side == 1);
  if (side == 0) crown->setX(kSuccessLeftX);
  if (side == 1) crown->setX(kSuccessRightX);
}

void TeamServerOverView::setStoneNum(int32_t left, int32_t right) {
  Parts::text(clip_, "txt_stone1", std::to_string(left), true);
  Parts::text(clip_, "txt_stone2", std::to_string(right), true);
}

// Each side is handled separately: a missing number or name empties that panel and leaves the
// other filled.
void TeamServerOverView::setVsInformation(const std::string& leftNumber, const std::string& leftName,
                                          const std::string& rightNumber, const std::string& rightName) {
  left_->setInfo(leftNumber, leftName);
  right_->setInfo(rightNumber, rightName);
}

// Removes the digit bitmaps; the panels remain children of this view.
void TeamServerOverView::dispose() {
  left_->dispose();
  right_->dispose();
}

}  // namespace card::teamServerBattle
