/*
 * Holds the sign-up, bracket and result panels of the cross-server battle and switches between
 * them by visibility. Each open method fills its panel from the controller's current record, or
 * from the faction map's totals, and hides the other two. One click listener serves all panels: it
 * finds the button hit, checks which visible panel it belongs to and passes the action on by
 * method name. The rules sheet is separate and can lie over the sign-up or result panel.
 */
#include "card/view/teamServerBattle/TeamServerBattleView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/teamServerBattle/TeamServerBattleModel.h"
#include "card/res/factionBattle/FactionClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/teamServerBattle/TeamServerBattleVsView.h"
#include "card/view/teamServerBattle/TeamServerOverView.h"
#include "card/view/teamServerBattle/TeamServerSignUpView.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Value.h"
#include "platform/events/MouseEvent.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;

namespace {
TeamServerBattleController& controller() { return TeamServerBattleController::getInstance(); }
}  // namespace

TeamServerBattleView::TeamServerBattleView() {
  setName("TeamServerBattleView");
  // Each panel is kept off-screen until shown: made once, then moved in
  // and out as a child.
  signUp_ = addNew<TeamServerSignUpView>();
  over_ = addNew<TeamServerOverView>();
  bracket_ = addNew<TeamServerBattleVsView>();
  rules_ = addChild(factionBattle::FactionClips::rulePanel());
  Parts::text(rules_, "txt_title", _("teamServerBattleRuleTitle"));
  Parts::text(rules_, "txt_detail", _("teamServerBattleRule"));
  rules_->setVisible(false);
  over_->setVisible(false);
  bracket_->setVisible(false);
  signUp_->setVisible(false);
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { tapped(e); }, false, 0, this);
}

TeamServerBattleView::~TeamServerBattleView() = default;

bool TeamServerBattleView::signUpShown() const { return signUp_->visible(); }
bool TeamServerBattleView::overShown() const { return over_->visible(); }
bool TeamServerBattleView::bracketShown() const { return bracket_->visible(); }

void TeamServerBattleView::close(platform::DisplayObject* panel) {
  if (panel) panel->setVisible(false);
}

void TeamServerBattleView::showPanel(platform::DisplayObject* panel) {
  panel->setVisible(true);
  // Beneath the rules, above the other panels.
  setChildIndex(panel, getChildIndex(rules_) - 1 >= 0 ? getChildIndex(rules_) - 1 : 0);
}

void TeamServerBattleView::openSignUpView() {
  showPanel(signUp_);
  close(bracket_);
  close(over_);
}

// Reaches the sign-up panel only; the result panel gets its servers in openOverView.
void TeamServerBattleView::setServersInfo(const std::string& leftNumber, const std::string& leftName,
                                          const std::string& rightNumber, const std::string& rightName) {
  signUp_->setVsInformation(leftNumber, leftName, rightNumber, rightName);
}

void TeamServerBattleView::setSignUpViewBetStatus(int state) { signUp_->setSignUpViewBetStatus(state); }
void TeamServerBattleView::setSignUpViewJoinStatus(int phase) { signUp_->setSignUpViewJoinStatus(phase); }

// The remaining time is worked out anew from the controller's record on each call; no counter is
// kept here, so the caller has to repeat the call for the display to move.
void TeamServerBattleView::updateTeamServerBattleTime() {
  signUp_->updateTime(arena::ArenaUI::formToTimeString(TeamServerStatus::countDown(controller().obj)));
}

void TeamServerBattleView::openMatchInfosView() {
  close(bracket_);
  const platform::Json& obj = controller().obj;
  bracket_->setGameTitle(TeamServerStatus::editionRound(obj));
  showPanel(bracket_);
  const int type = platform::toInt32(platform::Json(TeamServerStatus::roundType(obj)));
  const int mode = TeamServerBattleVsView::modeOfRound(type);
  // A round type without a bracket mode gives a negative number, and the bracket then keeps the
  // status it had.
  if (mode >= 0) bracket_->setStatus(mode);
  // Only type 1 takes its pairs from the controller's match list. They are handed over before
  // calculateMatchResult and updateStatus, so that both work on the new pairs.
  if (type == 1) bracket_->setItems(controller().matchInfos);
  bracket_->calculateMatchResult();
  bracket_->updateStatus();
  // Runs for types other than 0 and 1, after the status update; type 0 gets neither this nor the
  // match list.
  if (type != 0 && type != 1) bracket_->setAllServersInMatch();
  close(signUp_);
  close(over_);
}

void TeamServerBattleView::openOverView() {
  close(bracket_);
  close(signUp_);
  close(over_);
  const factionBattle::FactionBattleController& map = factionBattle::FactionBattleController::getInstance();
  // The map keeps red's total on the left and blue's on the right; here
  // blue, the left-hand server, comes first.
  const int32_t blue = map.rightFactionStoneNum;
  const int32_t red = map.leftFactionStoneNum;
  over_->setStoneNum(blue, red);
  // The tag is 0 when blue leads, 1 when red leads and -1 for a draw: 120 to 90 gives 0, 90 to 90
  // gives -1.
  over_->setSuccessTag(blue > red ? 0 : red > blue ? 1 : -1);
  // If the record yields no pair, a default MatchVo is used, so the panel is still filled and
  // shown.
  const MatchVo m = TeamServerStatus::teamInfo(controller().obj).value_or(MatchVo{});
  over_->setVsInformation(m.BlueTeam.Server, m.BlueTeam.ServerName, m.RedTeam.Server, m.RedTeam.ServerName);
  showPanel(over_);
  // Opening the result also empties the battle's chat records.
  chat::TeamServerChatController::getInstance().clearChatRecords();
}

void TeamServerBattleView::closeMatchInfosView() { close(bracket_); }
void TeamServerBattleView::closeSignUpPanel() { close(signUp_); }
void TeamServerBattleView::closeOverPanel() { close(over_); }

void TeamServerBattleView::update() {
  // A hidden bracket is not updated; openMatchInfosView brings it up to date when it is shown
  // again.
  if (bracket_->visible()) bracket_->update();
}

void TeamServerBattleView::tapped(platform::Event& e) {
  if (!listening_) return;
  auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
  // Tested before the button search because a tap anywhere on the rules closes them, whether or
  // not it hits a button.
  if (rules_->visible() && Parts::inside(target, rules_)) {
    rules_->setVisible(false);
    return;
  }
  platform::DisplayObject* button = Parts::buttonOf(target, this);
  if (!button || Parts::greyed(button)) return;
  const std::string& name = button->name();
  // Visibility is part of the test since hidden panels remain children, and several panels use the
  // same button names.
  const bool onSignUp = signUp_->visible() && Parts::inside(button, signUp_);
  const bool onOver = over_->visible() && Parts::inside(button, over_);
  if ((onSignUp || onOver) && name == "btn_rules") {
    rules_->setVisible(true);
    setChildIndex(rules_, numChildren() - 1);
    return;
  }
  if ((onSignUp || onOver) && name == "btn_return") {
    // With the rules open, the first return only closes them; the next one disposes the
    // controller, and nothing of this view is used after that call.
    if (rules_->visible()) return rules_->setVisible(false);
    return controller().dispose();
  }
  if (onSignUp) {
    if (name == "btn_join") return callMethod("enterTeamServerBattle");
    if (name == "btn_bet") return callMethod("bet");
    if (name == "btn_matchDetail") return callMethod("getMatchInfos");
    return;
  }
  if (onOver) {
    if (name == "btn_rank") return callMethod("getRank");
    return;
  }
  if (bracket_->visible() && Parts::inside(button, bracket_) && name == "btn_close") {
    // Closing the bracket asks for the status afresh and lets the controller choose what to open
    // from the answer; the bracket is not hidden here. The callback captures nothing and goes
    // through the singleton, so a late answer does not touch this view through a stale pointer.
    TeamServerBattleModel::getInstance().getTeamServerBattleStatus(
        [](const platform::Json& a) { TeamServerBattleController::getInstance().openTeamServerBattleEntrance(a); });
  }
}

void TeamServerBattleView::dispose() {
  close(signUp_);
  close(bracket_);
  close(over_);
  over_->dispose();
  bracket_->dispose();
  signUp_->dispose();
  // The click listener stays registered, and this flag makes tapped ignore whatever still arrives.
  listening_ = false;
}

}  // namespace card::teamServerBattle
