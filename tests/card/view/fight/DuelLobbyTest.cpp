/*
 * Drives the invite-waiting dialog and the list of invitations through the DuelLobby singleton,
 * with hooks recording what the lobby would send out or show. FightController holds the
 * invitations and reports each change through a hook that SetUp points back at the lobby, so the
 * hooks must be in place before a test adds an invitation. Waiting time passes only when a test
 * calls second(), and clicks are dispatched straight at buttons found by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/view/fight/DuelLobby.h"
#include "card/view/fight/InviteWaiting.h"
#include "card/view/fight/ManualFightInviteView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/controller/Controller.h"
#include "ria/utils/Singleton.h"
#include "support/Harness.h"

namespace duellobby_test {
namespace {

using card::fight::DuelLobby;
using card::fight::FightController;
using card::fight::InviteWaiting;
using card::fight::ManualFightInviteInfo;
using card::fight::ManualFightInviteView;
using platform::Json;

// A null target ends only this helper: ASSERT_NE records the failure and returns from click, and
// the calling test goes on.
void click(platform::DisplayObject* target) {
  ASSERT_NE(target, nullptr);
  platform::MouseEvent e(platform::MouseEvent::CLICK, true);
  target->dispatchEvent(e);
}

class DuelLobbyTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    // The hooks are static and outlive a test, while most of these lambdas capture the fixture.
    // TearDown must clear them, or a later call would reach a destroyed fixture.
    DuelLobby::hooks() = {};
    DuelLobby::hooks().container = [this] { return &stage(); };
    DuelLobby::hooks().badge = [this](bool shown) { badge = shown; };
    DuelLobby::hooks().dealFightInvite = [this](const std::string& uid, int answer) {
      answers.push_back(uid + ":" + std::to_string(answer));
    };
    InviteWaiting::hooks().showMessage = [this](const std::string& text) { messages.push_back(text); };
    InviteWaiting::hooks().closePeakConnections = [this] { ++closes; };
    FightController::Hooks fh;
    fh.invitesChanged = [](bool any) { DuelLobby::instance().invitesChanged(any); };
    FightController::setHooks(fh);
  }
  void TearDown() override {
    // The dialogs come off the stage while the lobby can still be asked for them. The singletons
    // are destroyed last because the steps before go through their accessors.
    FightController::getInstance().manualFightInviteList.clear();
    if (auto* w = DuelLobby::instance().waiting()) stage().removeChild(w);
    if (auto* v = DuelLobby::instance().inviteView()) stage().removeChild(v);
    FightController::setHooks({});
    DuelLobby::hooks() = {};
    InviteWaiting::hooks() = {};
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
  }
  // Needs an earlier showInviteWaiting, as waiting() is dereferenced unchecked.
  std::string infoText() { return DuelLobby::instance().waiting()->infoField()->text(); }

  bool badge = false;
  int closes = 0;
  std::vector<std::string> answers, messages;
};

// Each type's text on the first and last ticks, and how it gives up.
TEST_F(DuelLobbyTest, TheWaitingDialogCountsThirtySecondsAndGivesUpOnTheThirtyFirst) {
  struct Case {
    int type;
    std::string info;
    bool cancellable;
    std::string giveUp;
  };
  // Every case passes the address, but only types 3 to 6 are expected to append it, after a space.
  const std::string at = " 127.0.0.1:4000";
  const Case cases[] = {
      {1, card::config::LanConfig::get("inviteWaiting"), false, card::config::LanConfig::get("mf_responseInviteError4")},
      {2, card::config::LanConfig::get("inviteWaiting2"), false, card::config::LanConfig::get("mf_responseInviteError4")},
      {3, card::config::LanConfig::get("connectMatchServer") + at, true, card::config::LanConfig::get("matchingFightError1")},
      {4, card::config::LanConfig::get("loginMatchServer") + at, true, card::config::LanConfig::get("matchingFightError1")},
      {5, card::config::LanConfig::get("matchingFight") + at, true, card::config::LanConfig::get("matchingFightError1")},
      {6, card::config::LanConfig::get("matchingEnterList") + at, true, card::config::LanConfig::get("matchingFightError1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // One fixture serves all six cases, so what the previous give-up recorded is cleared first.
    messages.clear();
    closes = 0;
    DuelLobby::instance().showInviteWaiting(c.type, "127.0.0.1:4000");
    InviteWaiting* w = DuelLobby::instance().waiting();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->findByName("btn_cancel")->visible(), c.cancellable);
    EXPECT_EQ(infoText(), c.info);
    // After n calls the text ends in 30 - n: 29 after the first, 0 after the thirtieth. Type 2
    // shows no number, just the trailing space.
    DuelLobby::instance().second();
    EXPECT_EQ(infoText(), c.type == 2 ? c.info + " " : c.info + " 29");
    for (int i = 2; i <= 30; ++i) DuelLobby::instance().second();
    EXPECT_EQ(infoText(), c.type == 2 ? c.info + " " : c.info + " 0");
    EXPECT_DOUBLE_EQ(w->loadingWidth(), InviteWaiting::LOADING_WIDTH);
    EXPECT_TRUE(messages.empty());
    // Reaching 0 does not end the wait; the thirty-first call does. It hides the dialog and leaves
    // exactly one message, and only the cancellable types close the connections.
    DuelLobby::instance().second();
    EXPECT_FALSE(w->waiting());
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(messages, std::vector<std::string>{c.giveUp});
    EXPECT_EQ(closes, c.cancellable ? 1 : 0);
  }
}

// The click is dispatched directly, so it reaches the button even where the dialog hides it; types
// 1 and 2 must ignore it and keep waiting. They are still waiting when the next type is shown, so
// a running wait is also replaced here.
TEST_F(DuelLobbyTest, OnlyThePeakWarsStepsCancelAndTheyCloseBothConnectionsSilently) {
  for (int type : {1, 2, 3, 6}) {
    closes = 0;
    DuelLobby::instance().showInviteWaiting(type);
    InviteWaiting* w = DuelLobby::instance().waiting();
    click(w->findByName("btn_cancel"));
    EXPECT_EQ(w->waiting(), type <= 2) << type;
    EXPECT_EQ(closes, type <= 2 ? 0 : 1) << type;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(DuelLobbyTest, TheListShowsEachInvitationAndRebuildsEverySecond) {
  FightController& fc = FightController::getInstance();
  fc.addManualFightInvite(Json{{"type", 1003}, {"time", 5}, {"uid", "8"}, {"sex", 1}, {"avatar", 0}, {"userName", "Borin"}});
  fc.addManualFightInvite(Json{{"type", 1003}, {"time", 0}, {"uid", "9"}, {"sex", 0}, {"avatar", 0}, {"userName", "Cara"}});
  fc.addManualFightInvite(Json{{"type", 1003}, {"time", 9}, {"uid", "10"}, {"sex", 0}, {"avatar", 201}, {"userName", "Dag"}});
  DuelLobby::instance().showManualFightInviteView();
  ManualFightInviteView* view = DuelLobby::instance().inviteView();
  ASSERT_NE(view, nullptr);
  // Collects the visible rows from top to bottom. The walk does not descend into a row, and it
  // sorts by y because child order need not match the order on screen.
  auto rows = [&] {
    std::vector<ManualFightInviteInfo*> out;
    std::function<void(platform::DisplayObject*)> walk = [&](platform::DisplayObject* o) {
      if (auto* r = dynamic_cast<ManualFightInviteInfo*>(o)) {
        if (r->visible()) out.push_back(r);
        return;
      }
      if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) walk(c->getChildAt(i));
    };
    walk(view);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return out;
  };
  auto shown = rows();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->nameField()->text(), "Borin    5");
  // Avatar 0 falls back to a head chosen by sex, 10001 for 1 and 10000 for 0; any other avatar,
  // such as 201, is used as it is.
  EXPECT_EQ(shown[0]->headId(), 10001);
  EXPECT_EQ(shown[1]->headId(), 10000);
  EXPECT_EQ(shown[2]->headId(), 201);

  // A tap on the row as such does nothing; its buttons answer, and the row
  // stays until the server's outcome.
  click(shown[0]);
  click(shown[0]->findByName("btn_yes"));
  click(shown[0]->findByName("btn_no"));
  EXPECT_EQ(answers, (std::vector<std::string>{"8:1", "8:2"}));

  // Cara's invitation, already at 0, drops out on this second while Borin's goes from 5 to 4. The
  // rows are collected again because the list is rebuilt and the old pointers may no longer be
  // valid. The badge stays on for the two that remain.
  DuelLobby::instance().second();
  shown = rows();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->nameField()->text(), "Borin    4");
  EXPECT_TRUE(badge);

  click(view->findByName("btn_close"));
  EXPECT_FALSE(view->isOpen());
  // The list counts as closed at once, but its rows are checked only after a frame has run.
  h.frame();
  EXPECT_TRUE(rows().empty());
  // A closed list is not touched by the second.
  DuelLobby::instance().second();
  EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace duellobby_test
