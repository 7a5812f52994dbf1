/*
 * Drives the worship screen through its controller and a scripted server. open() makes the
 * controller show a fresh view and ask for the list, whose rows fill the slots; a tap on a slot's
 * button sends the worship, and a granted one adds coins to the profile, shows the reward and asks
 * for the list again. The controller and the profile are singletons, so tests read the purse just
 * before they act and compare with that. Some tests call the view or the controller directly to
 * hand over an answer without a request.
 */
#include <climits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "card/controller/pvp/WorshipController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/pvp/WorshipView.h"
#include "platform/app/Runtime.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/loader/HttpLoader.h"

namespace cardwidget_test {
namespace {

using card::pvp::WorshipController;
using card::pvp::WorshipView;
using testsupport::FakeHttpServer;

// Worship against a scripted server: the list's rows and the worship's
// answer are the test's.
class WorshipTest : public ServerWidgetTest {
 protected:
  // The main clip's source has to be set before a test opens the screen, since open() expects the
  // view to be a child of that clip.
  void SetUp() override {
    ServerWidgetTest::SetUp();
    card::util::MainClip::setSource([this] { return screen; });
    profile().Coins = 1000;
    server.answerWith("/worship.php", [this](const FakeHttpServer::Request& r) {
      // The same lock is taken by answers(), so a test can swap the scripted answers while the
      // server is handling a request.
      std::lock_guard<std::mutex> lock(mutex_);
      if (r.param("do") == "GetWorshipUsers") return FakeHttpServer::Answer::json(listAnswer);
      if (r.param("do") == "Worship") return FakeHttpServer::Answer::json(worshipAnswer);
      return FakeHttpServer::Answer::json(R"({"status":0,"message":"unknown"})");
    });
  }
  // The screen is closed while the clip it sits on still exists. The source is then cleared
  // because its lambda captures this fixture.
  void TearDown() override {
    c().closeAction();
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
  }
  static WorshipController& c() { return WorshipController::getInstance(); }
  static card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }
  // The list answer is replaced every time, the worship answer only when one is given; an empty
  // string keeps the earlier one.
  void answers(std::string list, std::string worship = "") {
    std::lock_guard<std::mutex> lock(mutex_);
    listAnswer = std::move(list);
    if (!worship.empty()) worshipAnswer = std::move(worship);
  }
  size_t sent(const std::string& what) const {
    size_t n = 0;
    for (const auto& r : server.requests())
      if (r.param("do") == what) ++n;
    return n;
  }
  // A request is counted as soon as the server has it, which is before its answer is handled.
  // Waiting for idle as well makes sure the view has been filled.
  bool idle() { return !card::dialog::DataLoading::isShown() && !ria::HttpLoader::pendingCount(); }
  // Counts from the requests already sent, so it can be called several times in one test. It
  // returns a value and therefore cannot use ASSERT, which is why callers check the pointer
  // themselves.
  WorshipView* open() {
    const size_t before = sent("GetWorshipUsers");
    c().init();
    EXPECT_TRUE(h.runUntil([&] { return sent("GetWorshipUsers") == before + 1 && idle(); }));
    WorshipView* v = c().mainView();
    EXPECT_TRUE(v && v->parent() == screen);
    return v;
  }
  // A worship of the slot by a tap on its button, until its list is back.
  void worship(WorshipView* v, int slot) {
    // The repeated list request marks the end of a granted worship. A refused one asks for no
    // list, so this helper would wait in vain for it.
    const size_t lists = sent("GetWorshipUsers");
    platform::MouseEvent tap(platform::MouseEvent::CLICK);
    v->worshipButton(slot)->dispatchEvent(tap);
    ASSERT_TRUE(h.runUntil([&] { return sent("GetWorshipUsers") == lists + 1 && idle(); }));
  }
  std::string text(WorshipView* v, const std::string& name) {
    platform::TextField* t = v->text(name);
    return t ? t->text() : "<none>";
  }

  // Covers three situations: slot 1 is ready, slot 2 has five seconds to wait, and Type 4 belongs
  // to no slot.
  std::string listAnswer = R"({"status":1,"data":{"WorshipUsers":[
    {"Type":1,"NickName":"Ysolde","Avatar":0,"Sex":1,"Value":"87","Count":12,"CdTime":0},
    {"Type":2,"NickName":"Brannoc","Avatar":0,"Sex":0,"Value":"92","Count":30,"CdTime":5},
    {"Type":4,"NickName":"Stray","Avatar":0,"Sex":0,"Value":"1","Count":1,"CdTime":0}]}})";
  std::string worshipAnswer = R"({"status":1,"data":{"Coins":500,"JB":10}})";

 private:
  std::mutex mutex_;
};

TEST_F(WorshipTest, SlotsFollowTheirTypeWithThePercentInTheFirstAndAStrayTypeIsLeftOut) {
  WorshipView* v = open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(text(v, "txt_name1"), "Ysolde");
  EXPECT_EQ(text(v, "txt_num1"), "87%");
  EXPECT_EQ(text(v, "txt_num2"), "92") << "only the first category shows a percentage";
  EXPECT_EQ(text(v, "txt_today1"), "Worshipped 12 times today");
  EXPECT_EQ(text(v, "txt_desc2"), "Highest level");
  // No row for slot 3 (Type 4 is no slot): its texts stay empty.
  EXPECT_EQ(text(v, "txt_name3"), "");
  EXPECT_EQ(text(v, "txt_num3"), "");
  // A CdTime of 0 leaves the button in place and hides the clock; the two are never shown
  // together.
  EXPECT_TRUE(v->worshipButton(1)->visible());
  EXPECT_FALSE(v->timeClip(1)->visible());

  // A second list shows one portrait per slot.
  answers(listAnswer);
  c().init();
  ASSERT_TRUE(h.runUntil([&] { return c().mainView() && c().mainView()->parent() == screen && idle(); }));
  EXPECT_NE(c().mainView(), v) << "every opening makes a fresh screen";
  // Hands this view another list without a request. Slot 1 already has a portrait from the
  // server's list, so the new one must replace it; stacking them would give a count of 2.
  c().getPlayerRes(Json::parse(R"({"WorshipUsers":[{"Type":1,"Avatar":0,"Sex":0,"CdTime":0}]})"));
  auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(c().mainView()->findByName("mc_user1"));
  ASSERT_NE(holder, nullptr);
  int portraits = 0;
  for (int i = 0; i < int(holder->numChildren()); ++i) portraits += holder->getChildAt(i)->name() == "img_portrait";
  EXPECT_EQ(portraits, 1);
}

TEST_F(WorshipTest, AFiveSecondCooldownCountsDownOnceASecondAndGivesTheButtonBack) {
  WorshipView* v = open();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->worshipButton(2)->visible());
  ASSERT_TRUE(v->timeClip(2)->visible());
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(v->timeClip(2));
  ASSERT_NE(clip, nullptr);
  auto* time = dynamic_cast<platform::TextField*>(clip->findByName("txt_time"));
  ASSERT_NE(time, nullptr);
  // The clock reads minutes and seconds, and the full cooldown shows before the first step is
  // taken.
  EXPECT_EQ(time->text(), "00:05");
  auto now = [] { return platform::Runtime::current().now(); };
  ASSERT_TRUE(h.runUntil([&] { return v->cdTime(2) == 4; }));
  const double first = now();
  EXPECT_EQ(time->text(), "00:04");
  ASSERT_TRUE(h.runUntil([&] { return v->cdTime(2) == 1; }));
  // From 4 down to 1 is three steps, about 3000 ms. The bound of 2900 leaves some room for where
  // the frames fall.
  EXPECT_GE(now() - first, 2900) << "one step a second";
  EXPECT_FALSE(v->worshipButton(2)->visible());
  ASSERT_TRUE(h.runUntil([&] { return v->cdTime(2) == 0; }));
  EXPECT_EQ(time->text(), "00:00");
  EXPECT_TRUE(v->worshipButton(2)->visible());
  EXPECT_FALSE(v->timeClip(2)->visible());
}

// A cooldown the answer gets wrong is seconds left all the same: none for
// a negative or unreadable one, the most an int holds for one beyond it.
TEST_F(WorshipTest, AnOddCooldownIsNoneOrTheMostThereIs) {
  WorshipView* v = open();
  ASSERT_NE(v, nullptr);
  // cd is raw JSON, quotes included, so a case can be a number or a text.
  struct Case {
    const char* cd;
    int32_t left;
  };
  // Cut to 32 bits, 4294967295 would turn into -1 and lose the cooldown; it is held at the int's
  // maximum instead. The text "7.9" is read as a number and loses its fraction. As one view takes
  // all the cases, the last also shows that a short cooldown replaces a long one.
  for (const Case& k : std::vector<Case>{{"-1", 0},
                                         {"-2147483648", 0},
                                         {"\"soon\"", 0},
                                         {"4294967295", 2147483647},
                                         {"1e300", 2147483647},
                                         {"\"7.9\"", 7}}) {
    SCOPED_TRACE(k.cd);
    v->setPlayers(Json::parse(std::string(R"([{"Type":2,"CdTime":)") + k.cd + "}]"));
    EXPECT_EQ(v->cdTime(2), k.left);
    EXPECT_EQ(v->timeClip(2)->visible(), k.left > 0);
    EXPECT_EQ(v->worshipButton(2)->visible(), k.left == 0) << "no cooldown: the button is there";
  }
}

TEST_F(WorshipTest, AWorshipAddsItsCoinsAsksTheListAgainAndPlaysTheEffectOfItsMultiplier) {
  struct Case {
    int jb;
    const char* effect;
  };
  // JB picks the effect and does not multiply the coins: with 1, 3 or 10 the purse grows by the
  // same 500. A multiplier of 1 plays no effect, so lastEffect() is empty.
  for (Case k : {Case{1, nullptr}, Case{3, "worship_jb_3"}, Case{10, "worship_jb_10"}}) {
    SCOPED_TRACE(k.jb);
    answers(listAnswer, R"({"status":1,"data":{"Coins":500,"JB":)" + std::to_string(k.jb) + "}}");
    WorshipView* v = open();
    ASSERT_NE(v, nullptr);
    const int32_t coins = profile().Coins;
    worship(v, 1);
    // The last request being the list shows the order: the worship first, then the fresh list.
    EXPECT_EQ(server.requests().back().param("do"), "GetWorshipUsers");
    EXPECT_EQ(profile().Coins, coins + 500);
    platform::TextField* reward = v->text("txt_reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->visible());
    EXPECT_EQ(reward->text(), "You got 500 coins");
    EXPECT_EQ(v->lastEffect(), k.effect ? k.effect : "");
  }
  // Ends up with the Type of the last worship sent, which is the number of the tapped slot.
  std::string type;
  for (const auto& r : server.requests())
    if (r.param("do") == "Worship") type = r.param("Type");
  EXPECT_EQ(type, "1");
  // A purse at the top of its range stays there.
  answers(listAnswer, R"({"status":1,"data":{"Coins":500,"JB":1}})");
  WorshipView* v = open();
  ASSERT_NE(v, nullptr);
  // Set after the screen is open and before the tap, so adding 500 would pass the top of the
  // range.
  profile().Coins = INT32_MAX;
  worship(v, 1);
  EXPECT_EQ(profile().Coins, INT32_MAX);
}

TEST_F(WorshipTest, TheFloatingRewardRisesAndFadesAndTheNextWorshipRestartsIt) {
  WorshipView* v = open();
  ASSERT_NE(v, nullptr);
  platform::TextField* reward = v->text("txt_reward");
  v->worshipRes(200, 1);
  // The starting height, read before any time passes; the later checks measure from it.
  const double top = reward->y();
  h.advance(400);
  EXPECT_DOUBLE_EQ(reward->y(), top) << "it waits half a second";
  h.advance(1600);
  EXPECT_LT(reward->y(), top);
  EXPECT_LT(reward->alpha(), 1);
  // Restarts in mid-flight, 2000 ms after the first reward: height and opacity must jump back at
  // once and the text must change.
  v->worshipRes(300, 1);
  EXPECT_DOUBLE_EQ(reward->y(), top);
  EXPECT_DOUBLE_EQ(reward->alpha(), 1);
  EXPECT_EQ(reward->text(), "You got 300 coins");
  h.advance(3600);
  // By now the movement is over: the text has risen 80 and faded out. The tolerances allow for the
  // rounding of the animation.
  EXPECT_NEAR(reward->y(), top - 80, 0.5);
  EXPECT_NEAR(reward->alpha(), 0, 0.01);

  // The effect leaves when it signals its end.
  v->worshipRes(300, 3);
  ASSERT_NE(v->effect(), nullptr);
  ASSERT_TRUE(h.runUntil([&] { return v->effect() == nullptr; }));
}

TEST_F(WorshipTest, ARefusedWorshipAddsNoCoinsAndAsksNoList) {
  answers(listAnswer, R"({"status":0,"message":"Not yet"})");
  WorshipView* v = open();
  ASSERT_NE(v, nullptr);
  const int32_t coins = profile().Coins;
  const size_t lists = sent("GetWorshipUsers");
  // Calls the controller directly, because worship() would wait for a list that a refusal does not
  // ask for.
  c().worshipAction(1);
  ASSERT_TRUE(h.runUntil([&] { return sent("Worship") == 1 && idle(); }));
  // The condition is never true, so this simply runs on for 300 and gives an unwanted list request
  // the chance to show up.
  h.runUntil([] { return false; }, 300);
  EXPECT_EQ(profile().Coins, coins);
  EXPECT_EQ(sent("GetWorshipUsers"), lists);
  EXPECT_FALSE(v->text("txt_reward")->visible());
}

// Whatever figure a worship's answer gives, the purse stays between 0 and
// the most it holds.
TEST_F(WorshipTest, AWorshipsCoinsKeepThePurseWithinItsRange) {
  struct Case {
    int32_t before;
    const char* coins;
    int32_t after;
  };
  // 1000 - 900000 stops at 0, and 2147483000 + 5000 would be 2147488000, so it stops at
  // 2147483647. The case of -2147483648 takes the lowest int as the amount, and 250 is the plain
  // sum.
  for (const Case k : {Case{1000, "-900000", 0}, Case{2147483000, "5000", 2147483647}, Case{1000, "-2147483648", 0},
                       Case{1000, "250", 1250}}) {
    SCOPED_TRACE(k.coins);
    answers(listAnswer, std::string(R"({"status":1,"data":{"Coins":)") + k.coins + R"(,"JB":1}})");
    WorshipView* v = open();
    ASSERT_NE(v, nullptr);
    profile().Coins = k.before;
    worship(v, 1);
    EXPECT_EQ(profile().Coins, k.after);
  }
}

TEST_F(WorshipTest, AListThatComesAfterTheScreenClosedIsDropped) {
  WorshipView* v = open();
  ASSERT_NE(v, nullptr);
  c().closeAction();
  EXPECT_EQ(c().mainView(), nullptr);
  // These calls play the late answers. With the screen closed, neither may bring a view back or
  // add anything to the stage. The old pointer v is not used after closeAction().
  c().getPlayerRes(Json::parse(R"({"WorshipUsers":[]})"));
  c().wprshipRes(10, 3);
  EXPECT_EQ(c().mainView(), nullptr);
  EXPECT_EQ(screen->numChildren(), 0);
}

}  // namespace
}  // namespace cardwidget_test
