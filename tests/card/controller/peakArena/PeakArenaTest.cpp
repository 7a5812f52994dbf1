/*
 * Drives the peak arena's controllers against a scripted HTTP server and checks the results in the
 * shared model, the player's profile and the views. A test typically scripts an answer under the
 * request's "do" name, calls a controller action, then waits until that request has been counted
 * and nothing is pending before it reads any state. Controllers, model and profile are singletons
 * that outlive a test, so the fixture resets figures on the way in and disposes of the screens on
 * the way out. An answer must be in place before the action that asks for it, because an arena
 * request with no scripted answer is refused with status 0.
 */
#include <climits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/peakArena/PeakArenaChooseTeamController.h"
#include "card/controller/peakArena/PeakArenaController.h"
#include "card/controller/peakArena/PeakArenaRankController.h"
#include "card/controller/peakArena/PeakArenaSellController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/peakArena/PeakArenaModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/peakArena/PeakArenaChooseTeamView.h"
#include "card/view/peakArena/PeakArenaUI.h"
#include "card/view/peakArena/PeakArenaRankView.h"
#include "card/view/peakArena/PeakArenaSellView.h"
#include "card/view/peakArena/SellItem.h"
#include "ria/utils/loader/HttpLoader.h"

namespace cardwidget_test {
namespace {

using card::peakArena::PeakArenaChooseTeamController;
using card::peakArena::PeakArenaChooseTeamView;
using card::peakArena::PeakArenaController;
using card::peakArena::PeakArenaGoods;
using card::peakArena::PeakArenaModel;
using card::peakArena::PeakArenaRankController;
using card::peakArena::PeakArenaRankView;
using card::peakArena::PeakArenaSellController;
using testsupport::FakeHttpServer;

// Used as a printf format, so the arguments must stay an int for the group id, then a C string
// with the card entries. The fixed Uid 7 and rune 201 are what the load test looks for in the
// teams it reads back.
const char* kTeam = R"({"GroupId":%d,"Uid":7,"Cards":[%s],"Runes":[{"UserRuneId":201,"RuneId":1,"Level":1,"Exp":5}]})";

// The text is cut at 511 characters, which would leave broken JSON. A card from entry() takes a
// little over 50 characters, so the one or two cards per team used here fit easily, but a long
// list would need a bigger buffer.
std::string team(int id, const std::string& cards) {
  char buf[512];
  std::snprintf(buf, sizeof buf, kTeam, id, cards.c_str());
  return buf;
}
std::string entry(int userCardId, int cardId, int level = 0, int evolution = 0) {
  return R"({"UserCardId":)" + std::to_string(userCardId) + R"(,"CardId":)" + std::to_string(cardId) +
         R"(,"Level":)" + std::to_string(level) + R"(,"Evolution":)" + std::to_string(evolution) + "}";
}

// The peak arena against a scripted server.
class PeakArenaTest : public ServerWidgetTest {
 protected:
  // The base fixture comes first because the steps below use its screen and server. Model and
  // profile keep their values between tests, so the figures that later checks count from are set
  // here: a purse of 100 and no arena times.
  void SetUp() override {
    ServerWidgetTest::SetUp();
    // The source captures this fixture, so TearDown has to take it back before the fixture is
    // destroyed.
    card::util::MainClip::setSource([this] { return screen; });
    PeakArenaModel& m = model();
    m.Rank = m.Countdown = m.Cash = 0;
    m.competitors.clear();
    m.m_cardInfo = {};
    profile().Cash = 100;
    profile().PeakArenaTimes = 0;
    server.answerWith("/toparena.php", [this](const FakeHttpServer::Request& r) {
      // The lock guards the answers map because a handler may run on another thread than the test
      // that is calling answer().
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = answers.find(r.param("do"));
      return FakeHttpServer::Answer::json(it != answers.end() ? it->second
                                                              : std::string(R"({"status":0,"message":"no"})"));
    });
    // Whatever the request asks for, this path returns the same card list.
    server.answerWith("/card.php", [this](const FakeHttpServer::Request&) {
      std::lock_guard<std::mutex> lock(mutex_);
      return FakeHttpServer::Answer::json(userCards);
    });
    // Rune 202 names RuneId 99, which has no static record. The deploy test relies on it being
    // dropped, so that one rune is left of two.
    server.answerWith("/rune.php", [](const FakeHttpServer::Request&) {
      return FakeHttpServer::Answer::json(
          R"({"status":1,"data":{"Runes":[{"UserRuneId":201,"RuneId":1,"Level":1,"Exp":5},{"UserRuneId":202,"RuneId":99}]}})");
    });
    // TearDown empties the deploy hooks, so they are installed again for each test. The save test
    // calls peakArenaSave through them.
    PeakArenaChooseTeamController::installDeployHooks();
  }
  // Screens are closed while the base fixture's server and screen still exist, so the base
  // TearDown comes last. targetUid is cleared by hand so that the opponent set by the fight test
  // does not reach the next one.
  void TearDown() override {
    teams().dispose();
    rank().dispose();
    hub().dispose();
    sell().closeAction();
    teams().targetUid.clear();
    card::cardGroup::DeployController::getInstance().setNull();
    card::cardGroup::DeployController::hooks() = {};
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
  }
  static PeakArenaModel& model() { return PeakArenaModel::getInstance(); }
  static PeakArenaController& hub() { return PeakArenaController::getInstance(); }
  static PeakArenaChooseTeamController& teams() { return PeakArenaChooseTeamController::getInstance(); }
  static PeakArenaRankController& rank() { return PeakArenaRankController::getInstance(); }
  static PeakArenaSellController& sell() { return PeakArenaSellController::getInstance(); }
  static card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }
  void answer(const std::string& what, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers[what] = text;
  }
  // The count runs over all requests the server has recorded, not just those since the last call.
  // A test that repeats an action must therefore wait for count n + 1, not for 1 again.
  size_t sent(const std::string& what) const {
    size_t n = 0;
    for (const auto& r : server.requests())
      if (r.param("do") == what) ++n;
    return n;
  }
  // The last request of that kind (an empty one when there is none).
  FakeHttpServer::Request last(const std::string& what) const {
    FakeHttpServer::Request found;
    for (const auto& r : server.requests())
      if (r.param("do") == what) found = r;
    return found;
  }
  // A request counts as finished when the loading dialog is gone and the HTTP loader has nothing
  // pending. Checking sent() alone would return as soon as the server saw the request, before its
  // answer was handled.
  bool idle() { return !card::dialog::DataLoading::isShown() && !ria::HttpLoader::pendingCount(); }
  // Waits for the n-th request of that kind and its answer.
  void await(const std::string& what, size_t n = 1) {
    // A failed ASSERT leaves this helper, not the calling test, which carries on with its next
    // line. The request name is printed to show which wait ran out.
    ASSERT_TRUE(h.runUntil([&] { return sent(what) >= n && idle(); })) << what;
  }
  // Takes the two team lists as JSON arrays, defence first. The count is read before the screen is
  // opened, so a second load in the same test waits for its own request and not for the earlier
  // one. A load also sets the player's arena times to 4.
  void load(const std::string& def, const std::string& att = "[]") {
    answer("GetUserInfo", R"({"status":1,"data":{"PeakMatchTimes":4,"DefCardGroup":)" + def +
                              R"(,"AttCardGroup":)" + att + "}}");
    const size_t n = sent("GetUserInfo");
    hub().openPeakArenaView();
    await("GetUserInfo", n + 1);
  }

  // Keyed by the "do" parameter. Tests change it through answer(), which takes the lock; an entry
  // stays in force until it is overwritten, so repeated requests get the same text.
  std::map<std::string, std::string> answers;
  // Card 102 is evolved, 101 and 104 are two copies of CardId 1, and 105 points to CardId 777,
  // which has no static record. The list of offered cards in the deploy test follows from these
  // five.
  std::string userCards = R"({"status":1,"data":{"Cards":[)" + entry(101, 1) + "," + entry(102, 2, 1, 1) + "," +
                          entry(103, 3) + "," + entry(104, 1) + R"(,{"UserCardId":105,"CardId":777}]}})";

 private:
  std::mutex mutex_;
};

TEST_F(PeakArenaTest, ALoadKeepsFourTeamsASideNumberedInOrderAndShowsTheScreen) {
  std::string five = "[";
  // Gives ids 3001 to 3005 holding cards 101 to 105, one more team than a side keeps.
  for (int i = 1; i <= 5; ++i) five += (i > 1 ? "," : "") + team(3000 + i, entry(100 + i, 1));
  five += "]";
  load(five, "[" + team(3101, entry(101, 1)) + "]");
  ASSERT_TRUE(hub().m_peakArenaView.shown());
  EXPECT_EQ(profile().PeakArenaTimes, 4);
  const auto& info = model().m_cardInfo;
  ASSERT_EQ(info.cardDefGroups.size(), 4u) << "the fifth defence team is ignored";
  for (int i = 0; i < 4; ++i) {
    // Team numbers start at 1 and follow the order of the answer: id 3001 becomes team 1 and id
    // 3004 team 4.
    EXPECT_EQ(info.cardDefGroups[size_t(i)]->group, i + 1);
    EXPECT_EQ(info.cardDefGroups[size_t(i)]->groupId, 3001 + i);
  }
  // The lookup by id must leave out the dropped team as well, or it would hold a team that the
  // ordered list lacks.
  EXPECT_EQ(info.cardDefGroupsId.count(3005), 0u);
  ASSERT_EQ(info.cardAttGroups.size(), 1u);
  EXPECT_EQ(info.cardAttGroupsId.at(3101)->Uid, 7);
  ASSERT_EQ(info.cardDefGroups[0]->runes.size(), 1u);
  EXPECT_EQ(info.cardDefGroups[0]->runes[0]->UserRuneId, 201);

  // Opening again lets the first screen go before the new load.
  auto* first = hub().m_peakArenaView.get();
  hub().openPeakArenaView();
  // The first screen may already be destroyed, so its pointer is compared but never followed. The
  // check also passes if no screen is up yet while the new load is out.
  EXPECT_NE(hub().m_peakArenaView.get(), first);
  await("GetUserInfo", 2);
}

TEST_F(PeakArenaTest, TheCardFixUpReadsLevelsWithinTheirListsAndEvolvedCardsCostEvoCost) {
  // Level 3 is within card 1's lists, so attack and HP come from the level while the cost comes
  // from the evolution flag.
  auto evolved = PeakArenaModel::fixCard(Json::parse(entry(9, 1, 3, 1)));
  ASSERT_NE(evolved, nullptr);
  EXPECT_EQ(evolved->Cost, 4);
  EXPECT_EQ(evolved->Attack, 13);
  EXPECT_EQ(evolved->HP, 130);
  // Dryad's lists hold two levels: level 7 keeps the static figures.
  auto beyond = PeakArenaModel::fixCard(Json::parse(entry(10, 2, 7)));
  ASSERT_NE(beyond, nullptr);
  EXPECT_EQ(beyond->Cost, 10);
  // A card whose CardId has no static record gives null, so callers have to check the result
  // before using it.
  EXPECT_EQ(PeakArenaModel::fixCard(Json::parse(R"({"UserCardId":1,"CardId":777})")), nullptr);
  EXPECT_NE(PeakArenaModel::fixCard(Json::parse(R"({"UserCardId":1,"CardId":1,"Level":-3})")), nullptr)
      << "a negative level reads nothing from the lists";
  EXPECT_EQ(PeakArenaModel::fixRune(Json::parse(R"({"RuneId":99})"), false), nullptr);
  // The Cards array becomes one real card followed by an empty string, an empty object and a null.
  // None of the last three may end up as a card or stop the read.
  auto teams = PeakArenaModel::readTeams(Json::parse("[" + team(1, entry(1, 1) + R"(,"",{},null)") + "]"));
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0]->cards.size(), 1u) << "empty entries are skipped";
}

TEST_F(PeakArenaTest, DefenceTeamTwoIsOfferedItsOwnAndAttackCardsButNotTeamOnes) {
  load("[" + team(3001, entry(101, 1)) + "," + team(3002, entry(102, 2, 1, 1)) + "]",
       "[" + team(3101, entry(103, 3)) + "]");
  // Side 0 is defence and side 1 is attack. The screen opens on team 1 whichever team is to be
  // edited, so the test moves to team 2 before deploying.
  teams().showMainViewAction(0);
  PeakArenaChooseTeamView* view = teams().m_cardMainView.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->curCardTeam, 1);
  teams().setGroupAction(model().m_cardInfo.cardDefGroups[1]);
  EXPECT_EQ(view->curCardTeam, 2);
  EXPECT_EQ(view->currentGroupId, 3002);
  teams().deployCardAction();
  await("GetUserCards");
  std::vector<int> offered;
  for (const auto& c : model().m_cardInfo.cards) offered.push_back(c->UserCardId);
  // A card is held back when another team on the same side has it. Here 102 is team 2's own, 103
  // stands in an attack team, which does not block it for defence, and 104 is free.
  EXPECT_EQ(offered, (std::vector<int>{102, 103, 104})) << "101 stands in defence team 1; 105 has no card";
  // Card 2 costs 10 in the fix-up test above; the evolved copy 102 costs 11.
  EXPECT_EQ(model().m_cardInfo.cardsById.at(102)->Cost, 11) << "an evolved card costs EvoCost";
  auto& deploy = card::cardGroup::DeployController::getInstance();
  EXPECT_EQ(deploy.userItems().size(), 3u);
  EXPECT_FALSE(teams().m_cardMainView.shown()) << "the team screen gives way to the deploy screen";

  teams().deployRuneAction();
  await("GetUserRunes");
  EXPECT_EQ(model().m_cardInfo.runes.size(), 1u) << "a rune without a static record is skipped";
}

TEST_F(PeakArenaTest, ASaveWithoutAnIdSendsNoGroupIdAndTheAnsweredTeamIsReReadAndShown) {
  load("[" + team(3001, entry(101, 1)) + "," + team(3002, entry(103, 3)) + "]");
  teams().showMainViewAction(0);
  PeakArenaChooseTeamView* view = teams().m_cardMainView.get();
  ASSERT_NE(view, nullptr);
  // A group id of 0 stands for no id, and the save must then leave the parameter out instead of
  // sending 0.
  view->currentGroupId = 0;
  // The save's answer supplies the id for the re-read that follows, so GetCardsByGroupId asks for
  // 3002 although the view held 0.
  answer("SaveUserCardGroup", R"({"status":1,"data":{"GroupId":3002}})");
  answer("GetCardsByGroupId", R"({"status":1,"data":{"GroupId":3002,"Cards":[)" + entry(104, 1) + "," +
                                  entry(101, 1, 2) + R"(],"Runes":[]}})");
  // The deploy screen's save in peak-arena mode.
  card::cardGroup::DeployController::hooks().peakArenaSave("104_101", "201");
  // The re-read goes out after the save has been answered, so waiting for it covers both requests.
  await("GetCardsByGroupId");
  const FakeHttpServer::Request saved = last("SaveUserCardGroup");
  const FakeHttpServer::Request* save = &saved;
  // last() returns a default request when nothing matched; an empty path therefore means that no
  // save was sent.
  ASSERT_FALSE(save->path.empty());
  bool groupId = false;
  // The names are walked one by one so that a GroupId sent with an empty value would be caught
  // too.
  for (const auto& [name, value] : save->params) groupId |= name == "GroupId";
  EXPECT_FALSE(groupId);
  EXPECT_EQ(save->param("CardIds"), "104_101");
  EXPECT_EQ(save->param("RuneIds"), "201");
  EXPECT_EQ(last("GetCardsByGroupId").param("GroupId"), "3002");
  auto t = model().m_cardInfo.cardDefGroupsId.at(3002);
  // Card 101 also stands in defence team 1, yet both cards are kept: the refill takes the server's
  // list as it is.
  ASSERT_EQ(t->cards.size(), 2u);
  EXPECT_EQ(t->group, 2) << "a re-read keeps the team's number";
  EXPECT_EQ(teams().curGroupId, 3002);
  EXPECT_EQ(view->currentGroupId, 3002);
  EXPECT_TRUE(teams().m_cardMainView.shown());

  // A re-read of an id no team has changes nothing, and the team screen stays.
  EXPECT_FALSE(model().refillTeam(Json::parse(R"({"GroupId":9,"Cards":[]})")));
  teams().showCurCardViewAction(9);
  EXPECT_EQ(teams().curGroupId, 3002);
}

TEST_F(PeakArenaTest, Obj2VoReplacesTheRivalsAndKeepsTheFiguresWithoutOpponents) {
  // The second rival has no NickName, and it still has to be counted.
  model().obj2Vo(Json::parse(R"({"Opponents":[{"Uid":5,"Rank":3,"NickName":"A"},{"Uid":6,"Rank":4}],
    "UserRank":12,"Countdown":60,"Cash":20})"));
  ASSERT_EQ(model().competitors.size(), 2u);
  EXPECT_EQ(model().competitors[0].NickName, "A");
  EXPECT_EQ(model().Rank, 12);
  EXPECT_EQ(model().Countdown, 60);
  EXPECT_EQ(model().Cash, 20);
  // No Countdown: 0; UserRank and Cash of 0 keep theirs.
  model().obj2Vo(Json::parse(R"({"Opponents":[{"Uid":7}],"UserRank":0,"Cash":0})"));
  EXPECT_EQ(model().competitors.size(), 1u);
  EXPECT_EQ(model().Rank, 12);
  EXPECT_EQ(model().Countdown, 0);
  EXPECT_EQ(model().Cash, 20);
  // Without Opponents: the rivals emptied, the figures kept.
  model().Countdown = 30;
  model().obj2Vo(Json::parse(R"({"UserRank":1,"Countdown":5,"Cash":9})"));
  EXPECT_TRUE(model().competitors.empty());
  EXPECT_EQ(model().Rank, 12);
  EXPECT_EQ(model().Countdown, 30);
  EXPECT_EQ(model().Cash, 20);
}

TEST_F(PeakArenaTest, TheShopSplitsThreeLeftAndTheRestRight) {
  struct Case {
    int goods;
    size_t left, right;
  };
  // The left column fills first, up to three rows: 2 goods give 2 and 0, and 5 give 3 and 2. With
  // no goods the shop still opens, with both columns empty.
  for (Case k : {Case{2, 2, 0}, Case{5, 3, 2}, Case{0, 0, 0}}) {
    SCOPED_TRACE(k.goods);
    std::string list;
    for (int i = 0; i < k.goods; ++i)
      list += (i ? "," : "") + std::string(R"({"GoodsId":")") + std::to_string(40 + i) + R"(","Price":10})";
    answer("GetExchangeGoods", R"({"status":1,"data":{"Goods":[)" + list + "]}}");
    const size_t n = sent("GetExchangeGoods");
    hub().exchangeAction();
    await("GetExchangeGoods", n + 1);
    auto* view = sell().sellView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->leftGoods().size(), k.left);
    EXPECT_EQ(view->rightGoods().size(), k.right);
    // Closing after each round makes the next one open a new shop, and leaves none open for the
    // late answer checked below.
    sell().closeAction();
  }
  // A goods answer after the shop closed opens nothing.
  sell().getExchangeGoodsRes(Json::parse(R"({"status":1,"data":{"Goods":[]}})"));
  EXPECT_EQ(sell().sellView.get(), nullptr);
}

TEST_F(PeakArenaTest, ARowBuysByItsGoodsIdAndARowWithoutOneSendsNothing) {
  answer("GetExchangeGoods", R"({"status":1,"data":{"Goods":[{"GoodsId":"41"},{"Price":3}]}})");
  answer("BuyExchangeGoods", R"({"status":1,"data":{}})");
  hub().exchangeAction();
  await("GetExchangeGoods");
  std::vector<std::string> bought;
  card::peakArena::SellItem row([&](const std::string& id) { bought.push_back(id); });
  PeakArenaGoods g;
  // The id arrives here as a number, while the scripted list has it as text. The row hands on the
  // text "41" either way.
  g.fill(Json::parse(R"({"GoodsId":41})"));
  row.setData(g);
  row.tapped();
  card::peakArena::SellItem bare([&](const std::string& id) { bought.push_back(id); });
  bare.setData(PeakArenaGoods{});
  bare.tapped();
  EXPECT_EQ(bought, std::vector<std::string>{"41"});
  sell().buyItemAction("41");
  // A successful purchase loads the goods again, so the second list request marks the end of the
  // whole exchange.
  await("GetExchangeGoods", 2);
  EXPECT_EQ(last("BuyExchangeGoods").param("GoodsId"), "41");
  sell().buyItemAction("");
  // The condition never holds, so the loop runs to its limit of 200 and gives a wrongly sent
  // request time to appear before the count is checked.
  h.runUntil([] { return false; }, 200);
  EXPECT_EQ(sent("BuyExchangeGoods"), 1u);
}

TEST_F(PeakArenaTest, TheNextTeamStepOnTeamThreeFightsOnlyOnTheAttackSideThenCloses) {
  const std::string three =
      "[" + team(1, entry(101, 1)) + "," + team(2, entry(102, 2)) + "," + team(3, entry(103, 3)) + "]";
  load(three, three);
  // Defence has to come first. The request count adds up over the whole test, so after the attack
  // side's fight the check for 0 fights could no longer pass.
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    std::vector<std::string> actions;
    teams().showMainViewAction(side);
    PeakArenaChooseTeamView* view = teams().m_cardMainView.get();
    ASSERT_NE(view, nullptr);
    teams().targetUid = "700201";
    // Team 1, then 2, then 3; the step on 3 ends the walk.
    view->nextTeam();
    EXPECT_EQ(view->curCardTeam, 2);
    view->nextTeam();
    EXPECT_EQ(view->curCardTeam, 3);
    // Sets the times to 0, in place of the 4 from the load, so that the fight on the attack side
    // tries to go below zero.
    const int32_t times = profile().PeakArenaTimes = 0;
    view->nextTeam();
    // The closing step may destroy the view, so the local pointer is not used again after this.
    EXPECT_EQ(teams().m_cardMainView.get(), nullptr) << "the team screen closes";
    if (side == 1) {
      await("GetFightDatas");
      EXPECT_EQ(last("GetFightDatas").param("OpponentUid"), "700201");
      EXPECT_EQ(profile().PeakArenaTimes, 0) << "lowered locally, never below 0";
    } else {
      h.runUntil([] { return false; }, 200);
      EXPECT_EQ(sent("GetFightDatas"), 0u) << "no fight on the defence side";
      EXPECT_EQ(profile().PeakArenaTimes, times);
    }
  }
  // With one team only, the step on team 1 does nothing.
  load("[" + team(1, entry(101, 1)) + "]");
  teams().showMainViewAction(0);
  teams().m_cardMainView.get()->nextTeam();
  ASSERT_NE(teams().m_cardMainView.get(), nullptr);
  EXPECT_EQ(teams().m_cardMainView.get()->curCardTeam, 1);
}

TEST_F(PeakArenaTest, PurchasesFloorTheCashAtZeroAndAZeroPriceChangesNoCash) {
  // Two Cash figures are involved. The 30 here goes to the model, while the player's purse is
  // profile().Cash and stays at 100 until something is bought.
  answer("GetOpponents", R"({"status":1,"data":{"Opponents":[{"Uid":5}],"UserRank":3,"Countdown":90,"Cash":30}})");
  hub().challengeAction();
  await("GetOpponents");
  ASSERT_NE(rank().m_rankView.get(), nullptr);
  EXPECT_TRUE(rank().m_rankView.shown());
  EXPECT_EQ(rank().m_rankView.get()->status, PeakArenaRankView::STATE_CHALLENGE);

  // The answer's Cash is the price. It is taken from the purse and also replaces the model's
  // figure, except that 0 leaves the model at 30. One match time is added even at price 0.
  answer("BuyMatchTimes", R"({"status":1,"data":{"Cash":0}})");
  rank().addCountAction();
  await("BuyMatchTimes");
  EXPECT_EQ(profile().PeakArenaTimes, 1);
  EXPECT_EQ(profile().Cash, 100);
  EXPECT_EQ(model().Cash, 30);
  answer("BuyMatchTimes", R"({"status":1,"data":{"Cash":250}})");
  rank().addCountAction();
  await("BuyMatchTimes", 2);
  EXPECT_EQ(profile().PeakArenaTimes, 2);
  // 100 less 250 would be -150, so the purse stops at 0, while the model still takes the full 250.
  EXPECT_EQ(profile().Cash, 0) << "more than the player holds leaves 0";
  EXPECT_EQ(model().Cash, 250);
  profile().Cash = 40;
  // Buying time clears the countdown of 90 that came with the opponents and takes 15 from the
  // purse of 40. It adds no match time.
  answer("BuyTime", R"({"status":1,"data":{"Cash":15}})");
  rank().clearRankFightTimeAction();
  await("BuyTime");
  EXPECT_EQ(model().Countdown, 0);
  EXPECT_EQ(profile().Cash, 25);
  // A refused purchase changes nothing.
  answer("BuyMatchTimes", R"({"status":0,"message":"no"})");
  rank().addCountAction();
  await("BuyMatchTimes", 3);
  EXPECT_EQ(profile().PeakArenaTimes, 2);
  EXPECT_EQ(profile().Cash, 25);

  // The countdown step, which nothing in the frame loop drives: 0 stays 0.
  rank().update();
  EXPECT_EQ(model().Countdown, 0);
  // Moving the clock on by 1000 takes one off the countdown at the next update, so 2 becomes 1.
  model().Countdown = 2;
  h.advance(1000);
  rank().update();
  EXPECT_EQ(model().Countdown, 1);
}

// A count or a price at the ends of their range: the count stays at the
// top, and the purse less the price is worked out whole before it is held
// within its range and floored at 0.
TEST_F(PeakArenaTest, PurchasesAtTheEndsOfTheRangeKeepTheCountAndThePurseThere) {
  answer("GetOpponents", R"({"status":1,"data":{"Opponents":[{"Uid":5}],"UserRank":3,"Countdown":90,"Cash":30}})");
  hub().challengeAction();
  await("GetOpponents");
  ASSERT_NE(rank().m_rankView.get(), nullptr);
  const struct {
    const char* path;
    int32_t times, cash;
    const char* answer;
    int32_t timesAfter, cashAfter;
  } cases[] = {
      {"BuyMatchTimes", INT32_MAX, 100, R"({"status":1,"data":{"Cash":6}})", INT32_MAX, 94},
      {"BuyMatchTimes", 3, 100, R"({"status":1,"data":{"Cash":-2147483648}})", 4, INT32_MAX},
      {"BuyMatchTimes", 3, INT32_MIN, R"({"status":1,"data":{"Cash":1}})", 4, 0},
      {"BuyTime", 3, 100, R"({"status":1,"data":{"Cash":-2147483648}})", 3, INT32_MAX},
      {"BuyTime", 3, INT32_MIN, R"({"status":1,"data":{"Cash":2147483647}})", 3, 0},
  };
  // Each kind of request needs its own counter because await() compares with the total for that
  // name. The local sent hides the fixture's method of the same name within this test.
  size_t sent = 0, timeSent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.answer);
    profile().PeakArenaTimes = c.times;
    profile().Cash = c.cash;
    answer(c.path, c.answer);
    if (std::string(c.path) == "BuyMatchTimes") {
      rank().addCountAction();
      await(c.path, ++sent);
    } else {
      rank().clearRankFightTimeAction();
      await(c.path, ++timeSent);
    }
    EXPECT_EQ(profile().PeakArenaTimes, c.timesAfter);
    EXPECT_EQ(profile().Cash, c.cashAfter);
  }
}

TEST_F(PeakArenaTest, RankAnswersShowTheirStateAndOneForAClosedScreenIsDropped) {
  answer("GetOpponents", R"({"status":1,"data":{"Opponents":[{"Uid":5}],"UserRank":3}})");
  answer("GetRanks", R"({"status":1,"data":{"Opponents":[{"Uid":1,"Rank":1},{"Uid":2,"Rank":2}],"UserRank":3}})");
  hub().challengeAction();
  await("GetOpponents");
  rank().openMyRankAction(150);
  EXPECT_FALSE(rank().m_rankView.shown()) << "hidden while its rank request is out";
  await("GetRanks");
  EXPECT_TRUE(rank().m_rankView.shown());
  EXPECT_EQ(rank().m_rankView.get()->status, PeakArenaRankView::STATE_MY_RANK);
  EXPECT_EQ(last("GetRanks").param("Amount"), "150");
  EXPECT_EQ(model().competitors.size(), 2u);
  rank().openRankAction(20, 15);
  await("GetRanks", 2);
  EXPECT_EQ(last("GetRanks").param("StartRank"), "20");
  // The reward answer is handed straight to its handler, with no request before it, and an empty
  // list still switches the screen's state.
  rank().responsePeakArenaRankReward(Json::parse(R"({"status":1,"data":{"RankReward":[]}})"));
  EXPECT_EQ(rank().m_rankView.get()->status, PeakArenaRankView::STATE_RANK_REWARD);

  // Its replays go through the replay list's hook, the screen off the main movie.
  int asked = 0;
  rank().hooks().replayList = [&] { ++asked; };
  rank().openReplayListAction();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(rank().m_rankView.shown());
  rank().show();
  EXPECT_TRUE(rank().m_rankView.shown());
  // The hook holds a reference to the local asked, and the controller outlives this test, so it
  // must be emptied before the test returns.
  rank().hooks() = {};

  rank().closeAction();
  EXPECT_EQ(rank().m_rankView.get(), nullptr);
  rank().myRankHandler();
  EXPECT_EQ(rank().m_rankView.get(), nullptr);
  // The request still goes out with the screen closed, which is why the wait for a third one
  // succeeds. What gets dropped is the answer.
  rank().openRankAction(1, 15);
  await("GetRanks", 3);
  EXPECT_EQ(rank().m_rankView.get(), nullptr) << "no screen comes back for a closed one";
}

TEST_F(PeakArenaTest, TheRankScreenAsksOnlyOnOkAndTheCountdownTextReadsAsTheClock) {
  answer("GetOpponents", R"({"status":1,"data":{"Opponents":[]}})");
  hub().challengeAction();
  await("GetOpponents");
  PeakArenaRankView* view = rank().m_rankView.get();
  ASSERT_NE(view, nullptr);
  answer("BuyMatchTimes", R"({"status":1,"data":{"Cash":0}})");
  // Replies other than "OK" send no request, even one such as "PAY" that sounds like consent.
  view->buyCountAnswered("CANCEL");
  view->buyTimeAnswered("PAY");
  h.runUntil([] { return false; }, 200);
  EXPECT_EQ(sent("BuyMatchTimes") + sent("BuyTime"), 0u);
  view->buyCountAnswered("OK");
  await("BuyMatchTimes");
  // 3725 seconds is 1 hour, 2 minutes and 5 seconds. Hours appear without padding and are left out
  // below one hour, minutes and seconds take two digits, and negative time reads as 00:00.
  for (auto [seconds, text] : {std::pair{3725.0, "1:02:05"}, std::pair{65.0, "01:05"}, std::pair{0.0, "00:00"},
                               std::pair{-4.0, "00:00"}})
    EXPECT_EQ(PeakArenaRankView::formToTimeString(seconds), text) << seconds;
}

TEST_F(PeakArenaTest, TheUncalledRequestsSendAndShowNothing) {
  // These calls must not raise the loading dialog either: with no request behind it, no answer
  // would come to take it down. The wait before the last check leaves time for a delayed request
  // to arrive.
  model().peakArena(2);
  model().getUserCardGroup();
  model().requestFight(4);
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
  h.runUntil([] { return false; }, 200);
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace cardwidget_test
