/*
 * Tests the temple's board, its one-key result list, the fragment exchange and the tutorial steps
 * against a scripted server. Opening the board sends Enter; each meditation sends Muse, whose
 * reply fills a seat, sets the coins and decides which master is selected next. The reply texts
 * are fixture fields shared with the server's handler under a mutex, and the tutorial hooks write
 * the steps they are given into vectors. Tests wait for a request's visible effect, or let a short
 * time pass to show that no request was sent.
 */
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "card/controller/dialog/DialogController.h"
#include "card/controller/muse/MuseController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/muse/MuseModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/muse/ExchangeView.h"
#include "card/view/muse/MuseAwards.h"
#include "card/view/muse/MuseResultView.h"
#include "card/view/muse/MuseView.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace cardwidget_test {
namespace {

using card::muse::ExchangeItem;
using card::muse::ExchangeView;
using card::muse::MuseAwards;
using card::muse::MuseController;
using card::muse::MuseResultView;
using card::muse::MuseView;
using testsupport::FakeHttpServer;

// The temple against a scripted server; the tutorials are stand-ins that
// note the steps asked of them.
class MuseTest : public ServerWidgetTest {
 protected:
  void SetUp() override {
    ServerWidgetTest::SetUp();
    // The source captures this fixture, so TearDown has to clear it again.
    card::util::MainClip::setSource([this] { return screen; });
    // Runes with a fragment price beside the fixture's.
    ASSERT_TRUE(card::factory::VoFactory::initRune(Json::parse(R"({"data":{"Runes":[
      {"RuneId":10,"RuneName":"Ember","Property":4,"Color":5,"Fragment":30,"LockSkill1":"64","SkillTimes":2,
       "Condition":"Round 2"},
      {"RuneId":11,"RuneName":"Pebble","Property":1,"Color":4,"Fragment":20,"LockSkill1":"61","SkillTimes":0,
       "Condition":"Always"},
      {"RuneId":12,"RuneName":"Rock","Property":1,"Color":3,"Fragment":10,"LockSkill1":"999","SkillTimes":1,
       "Condition":"Round 1"},
      {"RuneId":13,"RuneName":"Spray","Property":2,"Color":1,"Fragment":5,"LockSkill1":"62","SkillTimes":1,
       "Condition":"Round 4"}]}})"))
                    .ok());
    // The same amount as the default Enter reply holds, so a test that wants to tell the two apart
    // must change one of them.
    profile().Coins = 50000;
    // Picks the reply by the "do" value. The gold count goes up with each GetFragments request, 1
    // for the first and 2 for the second, so a test can see on screen that the counts were fetched
    // again.
    server.answerWith("/muse.php", [this](const FakeHttpServer::Request& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      const std::string what = r.param("do");
      if (what == "Enter") return FakeHttpServer::Answer::json(enterAnswer);
      if (what == "Muse") return FakeHttpServer::Answer::json(museAnswer);
      if (what == "OneKey") return FakeHttpServer::Answer::json(oneKeyAnswer);
      if (what == "GetFragments")
        return FakeHttpServer::Answer::json(
            R"({"status":1,"data":{"Fragment_3":12,"Fragment_4":3,"Fragment_5":)" + std::to_string(++fragmentsAsked_) +
            "}}");
      if (what == "Exchange") return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
      return FakeHttpServer::Answer::json(R"({"status":0,"message":"unknown"})");
    });
    MuseController::Hooks& hooks = MuseController::currentHooks();
    // Assigning an empty set drops every hook first, so a scripted step is present only if the
    // test itself adds it.
    hooks = {};
    hooks.museGuideStep = [this] { return museStep; };
    hooks.museGuide = [this](int n) { museSteps.push_back(n); };
    hooks.fragmentGuideStep = [this] { return fragmentStep; };
    hooks.fragmentGuide = [this](int n) { fragmentSteps.push_back(n); };
    // Notes the level and reports false; the tests care only about how often the check was run.
    hooks.fragmentCheckGuide = [this](const Json&, int level) {
      checks.push_back(level);
      return false;
    };
  }
  void TearDown() override {
    // The controller lets go of its views while hooks and main clip are still in place; after that
    // the hooks, which capture this fixture, can be emptied.
    c().setNullAction();
    MuseController::currentHooks() = {};
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
  }
  static MuseController& c() { return MuseController::getInstance(); }
  static card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }
  // An empty argument means "leave as it is", so a test can change one reply and keep the others.
  // The lock is needed because the handler reads these strings.
  void setAnswers(std::string enter, std::string muse = "", std::string oneKey = "") {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!enter.empty()) enterAnswer = std::move(enter);
    if (!muse.empty()) museAnswer = std::move(muse);
    if (!oneKey.empty()) oneKeyAnswer = std::move(oneKey);
  }
  size_t sent(const std::string& what) const {
    size_t n = 0;
    for (const auto& r : server.requests())
      if (r.param("do") == what) ++n;
    return n;
  }
  // Waits for one Enter request more than before and for the busy overlay to go, so it also works
  // for a second visit. It checks with EXPECT because ASSERT can't be used in a function that
  // returns a value; the view may be null, and callers test it.
  MuseView* open() {
    const size_t before = sent("Enter");
    c().init();
    EXPECT_TRUE(h.runUntil([&] { return sent("Enter") == before + 1 && !card::dialog::DataLoading::isShown(); }));
    MuseView* v = c().museView();
    EXPECT_TRUE(v && v->parent() == screen);
    return v;
  }
  // The condition never holds, so this simply runs for 300 real milliseconds. It gives an unwanted
  // request time to reach the server before its absence is checked.
  void settle() {
    h.runUntil([&] { return false; }, 300);
  }
  std::string tip() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }

  int museStep = 0;
  int fragmentStep = 0;
  std::vector<int> museSteps, fragmentSteps, checks;
  std::string enterAnswer = R"({"status":1,"data":{"AwardList":[],"NpcList":[1],"Coins":50000}})";
  std::string museAnswer = R"({"status":1,"data":{"AwardItem":{"Type":3,"Value":1},"NpcList":[1],"Coins":48000}})";
  std::string oneKeyAnswer = R"({"status":1,"data":{}})";

 private:
  // Guards the reply texts and the counter.
  std::mutex mutex_;
  int fragmentsAsked_ = 0;
};

TEST_F(MuseTest, TheBoardFillsItsSeatsInOrderAndSelectsTheHighestOpenMaster) {
  setAnswers(R"({"status":1,"data":{"AwardList":[{"Type":1,"Value":3},{"Type":1,"Value":5},{"Type":2,"Value":3},
    {"Type":3,"Value":4},{"Type":3,"Value":9}],"NpcList":[1],"Coins":40000}})",
             R"({"status":1,"data":{"AwardItem":{"Type":1,"Value":4},"NpcList":[2,1],"Coins":46000}})");
  MuseView* v = open();
  ASSERT_NE(v, nullptr);
  // Seats fill in the order of the list: type 1 gives fragments by colour, type 2 the rune with
  // that id, type 3 the small items. Value 9 of type 3 isn't known and becomes "Mystery item"; the
  // sixth seat has no award and stays blank.
  const char* labels[] = {"Blue fragment", "Gold fragment", "Flame", "Broken rune", "Mystery item", ""};
  for (int seat = 0; seat < 6; ++seat) EXPECT_EQ(v->seatLabel(seat), labels[seat]) << seat;
  EXPECT_EQ(v->awardPictures().size(), 5u);
  // The board has ten seats, and five awards leave five.
  EXPECT_EQ(v->freeSeats(), 5);
  // The reply says 40000, so this label can only come from the profile.
  EXPECT_EQ(v->coinLabel(), "50000") << "the profile's coins replace the reply's";
  EXPECT_TRUE(v->masterShown(1));
  EXPECT_FALSE(v->masterShown(2));
  EXPECT_EQ(v->selectedMaster(), 1);

  // [2, 1] after [1]: both shown, 2 selected; the award takes seat 5.
  v->meditate();
  // 46000 differs from the profile's 50000, so reaching it shows that the reply was handled and
  // not merely sent.
  ASSERT_TRUE(h.runUntil([&] { return profile().Coins == 46000; }));
  // The request still names master 1, the one selected when it went out; the reply's master 2
  // counts from the next one on.
  EXPECT_EQ(server.requests().back().param("NpcId"), "1");
  EXPECT_EQ(v->seatLabel(5), "Purple fragment");
  EXPECT_TRUE(v->masterShown(1) && v->masterShown(2));
  EXPECT_EQ(v->selectedMaster(), 2);
  EXPECT_EQ(v->coinLabel(), "46000");
  EXPECT_EQ(checks.size(), 1u) << "a real fragment award runs the fragment tutorial's check";

  // [1] again: master 2 hides, 1 is selected; a rune award runs no check.
  c().museAwards(Json::parse(R"({"AwardItem":{"Type":2,"Value":1},"NpcList":[1],"Coins":45000})"));
  EXPECT_FALSE(v->masterShown(2));
  EXPECT_EQ(v->selectedMaster(), 1);
  EXPECT_EQ(v->seatLabel(6), "Stone");
  // Still the one check made for the fragment.
  EXPECT_EQ(checks.size(), 1u);
  // None open: none selected, and meditating does nothing.
  c().museAwards(Json::parse(R"({"AwardItem":{"Type":3,"Value":2},"NpcList":[],"Coins":45000})"));
  EXPECT_EQ(v->selectedMaster(), 0);
  const size_t before = sent("Muse");
  v->meditate();
  settle();
  // With no master to ask, the count stays where it was even after the extra time.
  EXPECT_EQ(sent("Muse"), before);
}

TEST_F(MuseTest, AutomaticMeditationNeedsTheCoinsAndEndsWithTheFullBoard) {
  setAnswers(R"({"status":1,"data":{"AwardList":[{"Type":3,"Value":1},{"Type":3,"Value":1},{"Type":3,"Value":1},
    {"Type":3,"Value":1},{"Type":3,"Value":1},{"Type":3,"Value":1},{"Type":3,"Value":1}],"NpcList":[1,3],
    "Coins":79999}})");
  // One coin below the 80000 that switching on requires.
  profile().Coins = 79999;
  MuseView* v = open();
  ASSERT_NE(v, nullptr);
  v->toggleAuto();
  EXPECT_FALSE(v->autoMuse) << "one coin short";
  EXPECT_EQ(tip(), "Meditating on and on needs at least 80000 coins.");
  card::user::UserInfo::getInstance().updateUserCoins(80000);
  v->toggleAuto();
  EXPECT_TRUE(v->autoMuse) << "exactly enough";

  // Three seats free: the chain meditates three times at the selected master and stops.
  v->meditate();
  // Seven awards leave three seats. After the last is filled, settle() gives a fourth request the
  // time to show up, should the chain fail to stop.
  ASSERT_TRUE(h.runUntil([&] { return v->freeSeats() == 0; }));
  settle();
  std::vector<std::string> masters;
  for (const auto& r : server.requests())
    if (r.param("do") == "Muse") masters.push_back(r.param("NpcId"));
  // Master 3 is the highest in the entry's [1, 3]; each reply then lists [1] alone, so the other
  // two go to master 1. The replies also put the coins at 48000, below the limit, and the chain
  // goes on: the limit counts when switching on, not between meditations.
  EXPECT_EQ(masters, (std::vector<std::string>{"3", "1", "1"})) << "each at the master the last reply selected";
  EXPECT_EQ(v->awardPictures().size(), 10u);
  // An eleventh award is neither labelled nor shown.
  c().museAwards(Json::parse(R"({"AwardItem":{"Type":2,"Value":1},"NpcList":[1],"Coins":40000})"));
  // The award is dropped without pushing out an earlier one.
  EXPECT_EQ(v->awardPictures().size(), 10u);
  EXPECT_EQ(v->seatLabel(9), "Crushed rune");

  // An error answer ends a chain: one request, nothing more.
  setAnswers(R"({"status":1,"data":{"AwardList":[],"NpcList":[1],"Coins":80000}})",
             R"({"status":0,"message":"Not enough coins"})");
  // Enters the board again without closing it: the seats empty, but the automatic mode stays on,
  // which the next part needs.
  c().enterAction();
  ASSERT_TRUE(h.runUntil([&] { return v->freeSeats() == 10; }));
  EXPECT_TRUE(v->autoMuse);
  v->meditate();
  // Three requests came from the first chain, so the fourth is the one refused. The overlay must
  // be gone too, as that shows the error was handled.
  ASSERT_TRUE(h.runUntil([&] { return sent("Muse") == 4 && !card::dialog::DataLoading::isShown(); }));
  settle();
  EXPECT_EQ(sent("Muse"), 4u);
  EXPECT_EQ(v->freeSeats(), 10);

  v->toggleAuto();
  EXPECT_FALSE(v->autoMuse) << "a tap switches it off whatever the coins";
}

TEST_F(MuseTest, TheOneKeyResultListsWhatWasHandedOverAndSoldAndTheBoardIsEnteredAgain) {
  setAnswers(R"({"status":1,"data":{"AwardList":[{"Type":3,"Value":1},{"Type":1,"Value":3}],"NpcList":[1],
    "Coins":50000}})");
  MuseView* v = open();
  ASSERT_NE(v, nullptr);

  // Nothing handed over or sold: nothing changes, nothing is asked.
  c().dealRes(Json::parse(R"({"Rewards":[],"Coins":50000})"));
  // No list was ever made, and the Enter count below is still the one from open().
  EXPECT_EQ(v->resultView(), nullptr);
  EXPECT_EQ(v->seatLabel(0), "Crushed rune");
  EXPECT_EQ(sent("Enter"), 1u);

  // Two handed over, none sold: a header and two rows, no total.
  setAnswers(R"({"status":1,"data":{"AwardList":[{"Type":2,"Value":1}],"NpcList":[1,2],"Coins":50000}})");
  // The new Enter reply had to be set before this call, because showing a result makes the
  // controller ask for the board again by itself.
  c().dealRes(Json::parse(R"({"Rewards":[{"Type":1,"Value":5,"Num":2},{"Type":2,"Value":13,"Num":1}],
    "Coins":50000})"));
  // The view stays the same object for the later results; closing only takes it off the board and
  // empties its lines.
  MuseResultView* list = v->resultView();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->parent(), v) << "over the board";
  ASSERT_EQ(list->lineCount(), 3);
  EXPECT_EQ(list->lineText(0), "You received:");
  EXPECT_EQ(list->lineText(1), "Gold fragment * 2");
  EXPECT_EQ(list->lineText(2), "Spray * 1");
  EXPECT_EQ(list->lineColour(1, 0), 0xFFCC33u) << "the gold fragment's name in gold";
  // "Gold fragment" takes up characters 0 to 12, so character 15 lies in the " * 2" after it.
  EXPECT_EQ(list->lineColour(1, 15), MuseAwards::kDarkRed) << "the rest in dark red";
  // Type 2 with value 13 is the rune Spray from SetUp, whose colour value is 1.
  EXPECT_EQ(list->lineColour(2, 0), 0x000000u) << "a one-star rune in black";
  EXPECT_EQ(v->seatLabel(0), "") << "the labels empty at once";
  EXPECT_EQ(v->freeSeats(), 10);
  // Two entries in all: the first visit and the one that the result set off.
  ASSERT_TRUE(h.runUntil([&] { return sent("Enter") == 2 && !card::dialog::DataLoading::isShown(); }));
  EXPECT_EQ(v->seatLabel(0), "Stone") << "the fresh board";
  EXPECT_EQ(v->awardPictures().size(), 1u);
  EXPECT_TRUE(v->masterShown(2));

  // A tap closes it; the tutorial moves on only at its step 16.
  museStep = 16;
  h.tap(480, 300);
  EXPECT_EQ(list->parent(), nullptr);
  EXPECT_EQ(list->lineCount(), 0);
  // The tap on the open list at step 16 asks for step 17, once.
  EXPECT_EQ(museSteps, (std::vector<int>{17}));

  // Sold only: the header, the rows and the coins they brought; the profile
  // holds the reply's coins.
  profile().Coins = 10000;
  c().dealRes(Json::parse(R"({"Sells":[{"Type":3,"Value":5,"Num":1},{"Type":7,"Value":4,"Num":1}],"Coins":14800})"));
  // A header, two rows and the total; what is sold brings a total line that the received list
  // didn't have.
  ASSERT_EQ(list->lineCount(), 4);
  EXPECT_EQ(list->lineText(0), "You sold:");
  EXPECT_EQ(list->lineText(1), "Child's scrawl * 1");
  EXPECT_EQ(list->lineText(2), "Demon * 1");
  EXPECT_EQ(list->lineText(3), "Coins earned: 4800");
  EXPECT_EQ(profile().Coins, 14800);
  EXPECT_EQ(v->coinLabel(), "14800");
  // A press from outside the window closes it too (once the busy overlay
  // of the fresh board is down).
  ASSERT_TRUE(h.runUntil([&] { return sent("Enter") == 3 && !card::dialog::DataLoading::isShown(); }));
  museStep = 0;
  h.tap(20, 620);
  EXPECT_EQ(list->parent(), nullptr);
  // Still a single entry: at step 0 closing the list asks the tutorial for nothing.
  EXPECT_EQ(museSteps, (std::vector<int>{17}));
}

TEST_F(MuseTest, TutorialStepsStandScriptedResultsInForTheRequestsAndKeepTheProfile) {
  museStep = 5;
  MuseView* v = open();
  ASSERT_NE(v, nullptr);
  // Opening the board at step 5 moves the tutorial on to 6.
  EXPECT_EQ(museSteps, (std::vector<int>{6}));
  // At step 7 the first meditation is the tutorial's.
  museStep = 7;
  // The hook returns the bare data without a status around it. Its coins are reckoned when it is
  // called: 50000 - 2000 = 48000.
  MuseController::currentHooks().museStep7 = [] {
    return Json{{"AwardItem", {{"Type", 3}, {"Value", 5}}},
                {"Coins", profile().Coins - 2000},
                {"NpcList", Json::array({1, 2})}};
  };
  MuseController::currentHooks().dealResult = [] {
    return Json{{"Rewards", Json::array({{{"Num", 1}, {"Type", 2}, {"Value", 3}}})},
                {"Sells", Json::array({{{"Num", 1}, {"Type", 3}, {"Value", 5}}})},
                {"Coins", profile().Coins + 4800}};
  };
  v->meditate();
  settle();
  // After settling there is still no Muse request, so the seat below was filled by the scripted
  // result.
  EXPECT_EQ(sent("Muse"), 0u);
  EXPECT_EQ(v->seatLabel(0), "Child's scrawl");
  EXPECT_TRUE(v->masterShown(1) && v->masterShown(2));
  EXPECT_EQ(v->coinLabel(), "48000");
  EXPECT_EQ(profile().Coins, 50000) << "a scripted meditation never reaches the profile";
  EXPECT_EQ(museSteps, (std::vector<int>{6, 8}));
  EXPECT_TRUE(checks.empty()) << "no fragment check for a tutorial's result";

  // Without a scripted result the step lets the real request go.
  museStep = 12;
  v->meditate();
  // The real reply carries the same 48000 as the scripted one, but this time it does reach the
  // profile, which held 50000 until now.
  ASSERT_TRUE(h.runUntil([&] { return sent("Muse") == 1 && profile().Coins == 48000; }));
  EXPECT_EQ(museSteps, (std::vector<int>{6, 8, 13}));

  // Step 15: the scripted one-key result goes through the list and sets the coins.
  museStep = 15;
  platform::MouseEvent click(platform::MouseEvent::CLICK);
  // The scripted result is handled within the click itself, so the checks that follow need no
  // wait.
  v->oneKeyButton()->dispatchEvent(click);
  EXPECT_EQ(sent("OneKey"), 0u);
  ASSERT_NE(v->resultView(), nullptr);
  // Two headers with one row each and the line of coins earned make five.
  EXPECT_EQ(v->resultView()->lineCount(), 5);
  // The hook adds 4800 to the 48000 left by the real meditation.
  EXPECT_EQ(profile().Coins, 52800);
  EXPECT_EQ(museSteps, (std::vector<int>{6, 8, 13, 16}));
}

TEST_F(MuseTest, TheExchangeListsRunesByElementAndStarsThenTheFragmentsAndKeepsItsSelection) {
  MuseView* v = open();
  ASSERT_NE(v, nullptr);
  fragmentStep = 2;
  c().enterExchangeAction();
  ExchangeView* x = c().exchangeView();
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->parent(), screen);
  EXPECT_EQ(fragmentSteps, (std::vector<int>{3}));
  std::vector<int> ids;
  for (const auto& e : x->entries()) ids.push_back(e.id);
  // Sorted by Property and then by Color: 12 and 11 share property 1 with colours 3 and 4, then
  // come 13 with property 2 and 10 with property 4. The two fragment entries close the list.
  EXPECT_EQ(ids, (std::vector<int>{12, 11, 13, 10, 99999, 99998}));
  // The counts arrive by a request of their own, after the rows are already there, so they have to
  // be waited for.
  ASSERT_TRUE(h.runUntil([&] { return x->countText(2) == "Gold: 1"; }));
  EXPECT_EQ(x->countText(0), "Blue: 12");
  EXPECT_EQ(x->countText(1), "Purple: 3");

  ASSERT_NE(x->rowOf(11), nullptr);
  // A SkillTimes of 0 means no limit; rune 12 below has 1 and gets the number. Its skill 999 isn't
  // in the table, so the text says "unknown" instead of leaving a gap.
  EXPECT_EQ(x->rowOf(11)->text("txt_desc"), "Always: casts Quake, without limit");
  EXPECT_EQ(x->rowOf(11)->text("txt_need"), "Needs 20 purple fragments");
  EXPECT_EQ(x->rowOf(12)->text("txt_desc"), "Round 1: casts an unknown skill (at most 1 times a battle)");
  // Color 1 has no kind of fragment named for it, so the price stands without one.
  EXPECT_EQ(x->rowOf(13)->text("txt_need"), "Needs 5 fragments") << "a one-star rune's plain price";
  EXPECT_EQ(x->rowOf(99999)->text("txt_name"), "Gold fragment");

  // Nothing selected: nothing goes out.
  x->exchange();
  settle();
  EXPECT_EQ(sent("Exchange"), 0u);
  x->tapEntry(99999);
  EXPECT_NE(x->rowOf(99999)->getChildByName("img_selected"), nullptr);
  x->exchange();
  // The gold count shows how often the server was asked, so 2 proves a second fetch after the
  // exchange.
  ASSERT_TRUE(h.runUntil([&] { return x->countText(2) == "Gold: 2"; })) << "the counts asked again";
  // One Enter, two fetches of the counts and one Exchange, four in all.
  EXPECT_EQ(server.requestsTo("/muse.php").size(), sent("Enter") + 2 + 1);
  EXPECT_EQ(tip(), "The exchange is done!");
  EXPECT_EQ(x->selectedId(), 99999) << "the selection stays";
  x->tapEntry(99998);
  x->exchange();
  ASSERT_TRUE(h.runUntil([&] { return sent("Exchange") == 2; }));
  std::vector<std::string> sentIds;
  for (const auto& r : server.requests())
    if (r.param("do") == "Exchange") sentIds.push_back(r.param("RuneId"));
  EXPECT_EQ(sentIds, (std::vector<std::string>{"99999", "99998"}));
  // A second tap on the selected entry drops it.
  x->tapEntry(99998);
  EXPECT_EQ(x->selectedId(), 0);
  // The mark in the row must go together with the id.
  EXPECT_EQ(x->rowOf(99998)->getChildByName("img_selected"), nullptr);

  // Leaving and coming back: no selection, the list and counts anew.
  x->tapEntry(10);
  // Leaving takes the view off the screen and drops the selection, but the object stays with the
  // controller and is used again below.
  x->back();
  EXPECT_EQ(x->parent(), nullptr);
  EXPECT_EQ(x->selectedId(), 0);
  c().enterExchangeAction();
  EXPECT_EQ(c().exchangeView(), x) << "one exchange view per board";
  EXPECT_EQ(x->parent(), screen);
}

TEST_F(MuseTest, ResultRowsNameEveryCodeAndTheSweepShowsItsThreeAmounts) {
  // Stands alone here, without board or controller.
  MuseResultView list;
  list.dungeonAward(Json::parse(R"({"Coins":0,"Exp":0,"Anger":0})"));
  // Amounts of zero still get their rows: one header and three lines.
  ASSERT_EQ(list.lineCount(), 4);
  EXPECT_EQ(list.lineText(0), "You received:");
  EXPECT_EQ(list.lineText(1), "Coins * 0");
  EXPECT_EQ(list.lineText(2), "EXP * 0");
  EXPECT_EQ(list.lineText(3), "Anger * 0");
  EXPECT_EQ(profile().Coins, 50000) << "a sweep leaves the profile alone";
  list.dungeonAward(Json::parse(R"({"Coins":10,"Exp":5,"Anger":1,"Cards":[{"CardId":4,"Num":1},{"CardId":404,"Num":2}],
    "Chips":[{"ChipId":2,"Num":3}]})"));
  // The second result replaces the first instead of adding to it: a header, three amounts, two
  // cards and one chip make seven lines.
  ASSERT_EQ(list.lineCount(), 7);
  EXPECT_EQ(list.lineText(4), "Demon * 1");
  EXPECT_EQ(list.lineColour(4, 0), 0xFFCC33u);
  // The unknown card keeps its row and its number, so the player still sees that something came.
  EXPECT_EQ(list.lineText(5), "Mystery item * 2") << "a card the table lacks";
  EXPECT_EQ(list.lineText(6), "Dryad (fragment) * 3");
  EXPECT_EQ(list.lineColour(6, 0), 0x00FF00u);

  // Codes, colours, kinds and ids outside the tables: a plain name, never empty.
  for (auto [type, value] : {std::pair{0, 1}, {1, 6}, {2, 999}, {3, 0}, {9, 1}})
    EXPECT_EQ(MuseAwards::resultName(type, value).text, "Mystery item") << type << "/" << value;
  // An unknown code gets a picture of its own too, so a seat isn't left blank.
  EXPECT_EQ(MuseAwards::boardPicture(1, 6), "item_museUnknown");
  EXPECT_EQ(MuseAwards::boardPicture(3, 5), "item_museRuneChild");
}

TEST_F(MuseTest, TheReturnButtonEndsTheBoardAndTheNextVisitStartsFresh) {
  MuseView* v = open();
  ASSERT_NE(v, nullptr);
  profile().Coins = 90000;
  card::user::UserInfo::getInstance().updateUserCoins(90000);
  v->toggleAuto();
  // The mode must really be on before the board closes, or finding it off later would prove
  // nothing.
  ASSERT_TRUE(v->autoMuse);
  c().closeMuseAction();
  c().setNullAction();
  // From here on the first pointer must not be used; the controller has given up that view.
  EXPECT_EQ(c().museView(), nullptr);
  MuseView* again = open();
  ASSERT_NE(again, nullptr);
  // Automatic mode belongs to the view and isn't carried over to the next one.
  EXPECT_FALSE(again->autoMuse);
  card::user::UserInfo::getInstance().updateUserCoins(91000);
  // 91000 appears in no reply, so the label must have followed the profile's change.
  EXPECT_EQ(again->coinLabel(), "91000") << "the profile reaches the fresh board";
}

}  // namespace
}  // namespace cardwidget_test
