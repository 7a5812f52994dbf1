/*
 * Shows one pair of servers as a row, with connecting lines drawn from the measured places of its
 * parts. setData fills in the match and redraws the lines, while update alone decides which of the
 * two bet buttons is visible, so the two can be called separately. Taps are resolved by asking
 * isClickIn with a stage point.
 */
#include "card/view/teamServerBattle/MatchInformation.h"

#include "card/res/teamServer/TeamServerClips.h"
#include "card/view/teamServerBattle/TeamServerBattleVsView.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;

MatchInformation::MatchInformation() {
  setName("MatchInformation");
  setMouseChildren(false);
  TeamServerClips::drawMatchRowPlate(graphics());
  // Added before the clip, so the lines run beneath the plates and the button.
  lines_ = addNew<platform::Sprite>();
  lines_->setName("lines");
  clip_ = addChild(TeamServerClips::matchInformation());
  update(-1);
}

void MatchInformation::setData(const MatchVo& match) {
  obj_ = match;
  auto* s1 = dynamic_cast<platform::Sprite*>(Parts::part(clip_, "mc_server1"));
  auto* s2 = dynamic_cast<platform::Sprite*>(Parts::part(clip_, "mc_server2"));
  Parts::text(s1, "txt_serverName", match.BlueTeam.Server + " " + match.BlueTeam.ServerName);
  Parts::text(s2, "txt_serverName", match.RedTeam.Server + " " + match.RedTeam.ServerName);
  const platform::DisplayObject* bet = Parts::part(clip_, "btn_bet");
  // The names are already set here; only the line drawing needs all three parts.
  if (!s1 || !s2 || !bet) return;
  const platform::Rectangle a = s1->getBounds(clip_);
  const platform::Rectangle b = s2->getBounds(clip_);
  const platform::Rectangle c = bet->getBounds(clip_);
  // Both lines take the blue plate's middle height, so they meet level at the button's centre: a
  // plate from 10 to 50 gives 30.
  const double y = (a.top() + a.bottom()) / 2;
  const double mid = c.x + c.width / 2;
  auto& g = lines_->graphics();
  g.clear();
  g.lineStyle(TeamServerBattleVsView::BOLD_LINE_SIZE1, TeamServerBattleVsView::COLOR_LINE_LOSE);
  g.moveTo(a.right(), y);
  g.lineTo(mid, y);
  g.moveTo(b.left(), y);
  g.lineTo(mid, y);
}

void MatchInformation::update(int state) {
  platform::DisplayObject* bet = Parts::part(clip_, "btn_bet");
  platform::DisplayObject* beted = Parts::part(clip_, "btn_beted");
  // Both buttons are hidden first, so any other state, such as the constructor's -1, shows
  // neither.
  if (bet) bet->setVisible(false);
  if (beted) beted->setVisible(false);
  Parts::setGrey(bet, false);
  if ((state == STATUS_BET || state == STATUS_NOT_BET) && bet) bet->setVisible(true);
  if (state == STATUS_BETED && beted) beted->setVisible(true);
}

bool MatchInformation::isClickIn(double stageX, double stageY) const {
  for (const char* name : {"btn_bet", "btn_beted"}) {
    const platform::DisplayObject* b = Parts::part(clip_, name);
    if (Parts::live(b) && b->hitTestPoint(stageX, stageY)) return true;
  }
  return false;
}

}  // namespace card::teamServerBattle
