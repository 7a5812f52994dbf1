#include "PvpFixture.h"
#include "card/model/fight/FightInfo.h"
#include "card/vo/card/CardVo.h"

namespace {

using pvptest::Json;
using pvptest::PvpTest;

class PvpControllerTest : public PvpTest {
 protected:
  void open(const std::string& progress) {
    answer("GetProgress", progress);
    const size_t before = sent("GetProgress").size();
    c().init();
    ASSERT_TRUE(waitSent("GetProgress", before + 1));
    ASSERT_TRUE(waitSent("GetUserInfo", 1));
  }
  bool shown(platform::DisplayObject* view) const { return view && view->parent() == main; }
};

TEST_F(PvpControllerTest, OpeningTheSeasonShowsTheScreenOfItsStageAndTheZoneTip) {
  struct Case {
    int schedule, zone, now;
    bool hall, mainScreen;
  };
  for (const Case& k : std::vector<Case>{
           {1, 3, 2, true, false}, {2, 2, 2, false, true}, {3, 1, 2, false, true}, {9, 2, 2, false, false}}) {
    SCOPED_TRACE(k.schedule);
    c().closeAll();
    open(
        Json{{"status", 1}, {"data", {{"Schedule", k.schedule}, {"WarZone", k.zone}, {"NowWarZoneId", k.now}}}}.dump());
    if (k.hall) {
      ASSERT_TRUE(waitSent("EnterHall", 1));
    }
    EXPECT_EQ(shown(c().groupView.get()), k.hall);
    EXPECT_EQ(shown(c().mainView.get()), k.mainScreen);
    const std::string tip =
        card::config::LanConfig::replace(card::config::LanConfig::get("pvpEnterWarZoneTips$0"), m().zoneName(2));
    EXPECT_EQ(dialogShows(tip), k.zone > k.now);
    if (dialogShows(tip)) tapName(main, "TipView");
    EXPECT_EQ(platform::toInt32(c().gameRule->at("Schedule")), k.schedule);
    h.frame();
  }
  EXPECT_EQ(m().pvpInfo, Json::object()) << "the player info answer is kept";
}

// The season's start time goes down once a second of the clock, one step a
// frame at most, and stops at 0.
TEST_F(PvpControllerTest, TheSeasonsRestTimeStepsOncePerSecondWithoutCatchingUp) {
  season(Json{{"Schedule", 9}, {"RestTime", 3}});
  h.advance(990);
  EXPECT_EQ(c().gameRule->at("RestTime"), 3);
  h.advance(60);
  EXPECT_EQ(c().gameRule->at("RestTime"), 2);
  // A frame five seconds late steps once.
  runtime().setFrameRate(0.2);
  h.frame();
  EXPECT_EQ(c().gameRule->at("RestTime"), 1);
  h.frame();
  h.frame();
  EXPECT_EQ(c().gameRule->at("RestTime"), 0) << "and stays at 0";
}

// After a war-zone battle the profile is reloaded and the opponents come
// back; after a revenge the revenge list opens over them; a replay watched
// from the report list ends where it began.
TEST_F(PvpControllerTest, AfterABattleTheOpponentsComeBackAndAfterARevengeTheRevengeListToo) {
  answer("GetPlayers", R"({"status":1,"data":{"Opponents":[{"Opponent":7,"NickName":"A"}],
      "UserFightInfo":{"FightCount":3,"WarZone":2}}})");
  c().enterRaceAction();
  ASSERT_TRUE(waitSent("GetPlayers", 1));
  ASSERT_TRUE(shown(c().gameView.get()));
  EXPECT_EQ(c().myField, 2);

  c().toFightAction(7);
  ASSERT_TRUE(waitSent("Fight", 1));
  EXPECT_EQ(card::fight::FightInfo::getInstance().type, card::fight::FightInfo::FIGHT_TYPE_PVP);
  ASSERT_TRUE(c().gameView);
  EXPECT_EQ(c().gameView->parent(), nullptr) << "kept off the stage while the battle plays";

  struct Case {
    const char* what;
    std::function<void()> before;
    size_t profiles, players, revengeLists;
  };
  const std::vector<Case> cases{
      {"a fight", [] {}, 1, 2, 0},
      {"a revenge", [this] { c().reportViewCloseAction(true); }, 2, 3, 1},
      {"a replay from the reports", [this] { c().initReportViewAction(); }, 2, 3, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.before();
    h.frame();
    c().fightOver(card::fight::FightInfo::FIGHT_TYPE_PVP);
    ASSERT_TRUE(waitFor([&] {
      return server.requestsTo("/game/user.php").size() == k.profiles && sent("GetPlayers").size() == k.players &&
             sent("GetRevengeList").size() == k.revengeLists && !card::dialog::DataLoading::isShown();
    }));
    h.advance(100);
    EXPECT_EQ(sent("GetRevengeList").size(), k.revengeLists);
    EXPECT_TRUE(shown(c().gameView.get()));
  }
  // The report list's return clears the revenge mark: the next battle ends
  // on the opponents alone.
  c().reportViewCloseAction(false);
  c().fightOver(card::fight::FightInfo::FIGHT_TYPE_PVP);
  ASSERT_TRUE(waitSent("GetPlayers", 4));
  EXPECT_EQ(sent("GetRevengeList").size(), 1u);
}

TEST_F(PvpControllerTest, LeavingTheDeploymentBeforeTheDeckIsSavedOpensTheSeasonAgain) {
  open(R"({"status":1,"data":{"Schedule":3}})");
  c().createGroupAction();
  ASSERT_TRUE(c().deployView);
  EXPECT_EQ(c().mainView->parent(), main);
  c().closeMainViewAction();
  ASSERT_TRUE(waitSent("DeployCard", 1));
  c().closeDeployViewAction();
  EXPECT_FALSE(c().deployView);
  ASSERT_TRUE(waitSent("GetProgress", 2));
  ASSERT_TRUE(waitFor([&] { return shown(c().mainView.get()); }));
  // Once the season is in the hall, leaving it reloads the hall instead.
  season(Json{{"Schedule", 1}});
  ASSERT_TRUE(waitSent("EnterHall", 1));
  c().openDeployViewAction({});
  c().closeDeployViewAction();
  ASSERT_TRUE(waitSent("EnterHall", 2));
  EXPECT_EQ(sent("GetProgress").size(), 2u);
}

// A reset's new progress answer closes the old hall first, so that a season
// back in stage 1 shows a fresh hall, and one in stage 2 the main screen.
TEST_F(PvpControllerTest, AfterADeckResetTheOldHallClosesBeforeTheNewStageOpens) {
  season(Json{{"Schedule", 1}});
  ASSERT_TRUE(waitSent("EnterHall", 1));
  platform::WeakRef<card::pvp::PvpCardGroupView> old(c().groupView.get());
  answer("GetProgress", R"({"status":1,"data":{"Schedule":1}})");
  c().resetGroupAction(50);
  ASSERT_TRUE(waitSent("GetProgress", 1));
  ASSERT_TRUE(waitSent("EnterHall", 2));
  h.frame();
  EXPECT_FALSE(old) << "the old hall is gone";
  ASSERT_TRUE(shown(c().groupView.get())) << "a fresh hall, never a blank screen";
  EXPECT_EQ(vo().Cash, 50);

  answer("GetProgress", R"({"status":1,"data":{"Schedule":2}})");
  c().resetGroupAction(50);
  ASSERT_TRUE(waitSent("GetProgress", 2));
  ASSERT_TRUE(waitFor([&] { return shown(c().mainView.get()); }));
  EXPECT_FALSE(c().groupView);
  EXPECT_EQ(vo().Cash, 0);
}

TEST_F(PvpControllerTest, AnswersForScreensThatAreGoneChangeNothing) {
  c().createDeckView(false);
  ASSERT_TRUE(waitSent("ChoiceCard", 1));
  // A first visit's answer opens the rules over the draft.
  ASSERT_TRUE(c().ruleView);
  c().closeGameRuleAction();
  c().closeCreateDeckAction();
  h.frame();
  c().createDeckRes(Json{{"OptionalCardIds", "1_2_3"}, {"SelectedCardIds", ""}});
  c().deckSelectedRes("4_5_6");
  c().extraCardRes("1");
  c().getExtraCardRes("1", 3);
  c().setDeployCards(Json::array({{{"CardId", 1}}}), 10);
  c().getDeploySkillRes(Json{{"Skills", "1_2_3"}});
  c().saveSkillRes(1, 2);
  c().setGroups(Json::object());
  c().setPlayersInfo(Json::object());
  c().rankViewRes(Json::array());
  c().setReports(Json::array());
  c().getFieldRes(3);
  c().rankRewardList(Json::array(), Json::object());
  c().buyBattlesRes(10, 20);
  h.frame();
  ASSERT_EQ(main->numChildren(), 0) << "no screen was made for a late answer: " << main->getChildAt(0)->name();
  EXPECT_TRUE(c().userCards.empty());
}

// The chooser opens for a card of the deployment once its offers are in; a
// save writes the skill into the card and closes it.
TEST_F(PvpControllerTest, ASkillSavedForADeployedCardReachesItsCardAndClosesTheChooser) {
  answer("DeployCard",
         R"({"status":1,"data":{"CardInfos":[{"CardId":2,"UserCardId":9001,"NewSkill":"0"}],"Cost":50}})");
  answer("GetDeploySkill", R"({"status":1,"data":{"Skills":"3_7_12","Cash":0}})");
  season(Json{{"Schedule", 3}});
  c().openDeployViewAction({});
  ASSERT_TRUE(waitSent("DeployCard", 1));
  ASSERT_EQ(c().userCards.size(), 1u);
  const auto card = c().userCards[0];
  c().openDeploySkillViewAction(card);
  ASSERT_TRUE(c().deploySkill);
  EXPECT_EQ(c().deploySkill->parent(), nullptr) << "shown only once its offers are in";
  ASSERT_TRUE(waitSent("GetDeploySkill", 1));
  EXPECT_EQ(sent("GetDeploySkill")[0].param("UserCardId"), "9001");
  ASSERT_TRUE(shown(c().deploySkill.get()));
  EXPECT_EQ(c().deploySkill->skillAt(1), 7);
  c().deploySkill->choose(1);
  c().deploySkill->save();
  ASSERT_TRUE(waitSent("SaveSkill", 1));
  EXPECT_EQ(sent("SaveSkill")[0].param("Skill"), "7");
  ASSERT_TRUE(waitFor([&] { return !c().deploySkill; }));
  EXPECT_EQ(card->NewSkill, "7");
}

}  // namespace
