/*
 * Checks what the arena and thief models send to the game and how they read what comes back. The
 * ArenaRequests tests call the two singletons, let the requests go to a local World and look them
 * up in its log, so they need the root address set in SetUp and have to wait for each request to
 * arrive. The other tests use no world: they hand Json straight to a local ArenaInfo, to the
 * record types or to ThiefInfo's static list readers and compare the fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../controller/maze/FeatureFixture.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/fight/FightInfo.h"
#include "card/vo/arena/CompetitorVo.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "card/vo/arena/ThievesVo.h"
#include "support/world/World.h"

namespace {

using card::arena::ArenaInfo;
using card::arena::CompetitorVo;
using card::arena::ThiefInfo;
using card::arena::ThiefInfoVo;
using card::arena::ThievesVo;
using featuretest::Json;

// Every parameter name an arena or thief request may carry.
const char* const kRequestKeys[] = {
    "StartRank", "Amount",        "Competitor",   "isManual",      "CompetitorRank",   "manual",   "battleid",
    "stage",     "UserThievesId", "OpenCardChip", "userJourneyId", "MapStageDetailId", "friendUid"};

class ArenaRequests : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first and torn down before the world goes, so the server is still
    // there while the base class cleans up.
    FeatureTest::SetUp();
    world = std::make_unique<testsupport::World>(
        std::vector<std::string>{std::string(CARD_TEST_DATA_DIR) + "/world/default"});
    // If the world did not start, this ends SetUp and the test body is skipped, so url() below is
    // not asked of a world that failed. TearDown still runs.
    ASSERT_TRUE(world->ok()) << world->error();
    // The root is a static setting shared by the request code. It has to point at this test's
    // world before the first request goes out, since each test starts a world of its own.
    card::config::UrlConfig::HTTPROOT = world->url("game/");
  }
  void TearDown() override {
    FeatureTest::TearDown();
    world.reset();
  }
  std::unique_ptr<testsupport::World> world;
};

// Each request goes to its script and "do" with exactly its parameters, as
// the local world receives them.
TEST_F(ArenaRequests, EveryRequestGoesToItsPathWithItsParameters) {
  ArenaInfo& arena = ArenaInfo::getInstance();
  ThiefInfo& thieves = ThiefInfo::getInstance();
  using P = std::map<std::string, std::string>;
  // Script and do value cannot be guessed from the method's name, so the table spells them out:
  // requestBuyFreeFightTime asks for BuyFreeFightCD, and requestGveClearCD goes to arena while the
  // other boss requests go to journey. Values the caller does not pass are listed too, such as
  // OpenCardChip 1 for a thief fight, or Amount 150 and StartRank 1 for the dwarf-shop ranking.
  const struct {
    const char* what;
    // Kept as a function so that building the table sends nothing; each request goes out in the
    // loop below, one at a time.
    std::function<void()> send;
    const char* script;
    const char* doValue;
    // The full set of known parameters for the request. Those left out here must be absent from
    // what the world receives, so {} stands for a request with none of them.
    P params;
  } cases[] = {
      {"free rivals", [&] { arena.requestCompetitorsOfFreeFight(); }, "arena", "GetCompetitors", {}},
      {"ranked rivals", [&] { arena.requestCompetitorsOfRankFight(); }, "arena", "GetRankCompetitors", {}},
      {"ranking",
       [&] { arena.requestUsersRank(1, 150); },
       "arena",
       "GetRankUsers",
       {{"StartRank", "1"}, {"Amount", "150"}}},
      {"my rank", [&] { arena.requestMyRank(150); }, "arena", "GetMyRank", {{"Amount", "150"}}},
      {"free fight",
       [&] { arena.requestFreeFight(600001, 1); },
       "arena",
       "FreeFight",
       {{"Competitor", "600001"}, {"isManual", "1"}}},
      {"ranked fight", [&] { arena.requestRankFight(121); }, "arena", "RankFight", {{"CompetitorRank", "121"}}},
      {"card choice",
       [&] { arena.setFreeFightManual(1, "b-7", "12,13,"); },
       "arena",
       "ManualBattle",
       {{"manual", "1"}, {"battleid", "b-7"}, {"stage", "12,13,"}}},
      {"no card chosen",
       [&] { arena.setFreeFightManual(0, "b-8", ""); },
       "arena",
       "ManualBattle",
       {{"manual", "0"}, {"battleid", "b-8"}, {"stage", ""}}},
      {"buy a challenge", [&] { arena.requestBuyRankFightCount(); }, "arena", "BuyRankFightCount", {}},
      {"clear ranked cooldown", [&] { arena.requestBuyRankFightTime(); }, "arena", "BuyRankFightTime", {}},
      {"clear free cooldown", [&] { arena.requestBuyFreeFightTime(); }, "arena", "BuyFreeFightCD", {}},
      {"dwarf-shop ranking",
       [&] { arena.getDwarfShopRanks(); },
       "dwarfshop",
       "GetRanks",
       {{"Amount", "150"}, {"StartRank", "1"}}},
      {"dwarf-shop rank", [&] { arena.getDwarfShopRanks(true); }, "dwarfshop", "GetMyRank", {{"Amount", "150"}}},
      {"dwarf-shop rewards", [&] { arena.getDwarfShopRankRewards(); }, "dwarfshop", "GetRankRewards", {}},
      {"explore", [&] { thieves.requestExplore(204); }, "mapstage", "Explore", {{"MapStageDetailId", "204"}}},
      {"thief list", [&] { thieves.requestThievesList(); }, "arena", "GetThieves", {}},
      {"thief detail",
       [&] { thieves.requestThiefDetail(4711); },
       "arena",
       "GetThievesDetail",
       {{"UserThievesId", "4711"}}},
      {"thief fight",
       [&] { thieves.requestThievesFight(4711); },
       "arena",
       "ThievesFight",
       {{"UserThievesId", "4711"}, {"OpenCardChip", "1"}}},
      {"thief reward",
       [&] { thieves.requestThievesReward(4711); },
       "arena",
       "GetThievesReward",
       {{"UserThievesId", "4711"}}},
      {"clear thief cooldown", [&] { thieves.buyThievesTime(); }, "arena", "BuyThievesTime", {}},
      {"boss list", [&] { thieves.requestGveBossList(); }, "journey", "GetJourneyList", {}},
      {"boss fight", [&] { thieves.requestGveBossFight("77"); }, "journey", "Fight", {{"userJourneyId", "77"}}},
      {"boss detail",
       [&] { thieves.requestGveBossDetail("77"); },
       "journey",
       "GetJourneyDetail",
       {{"userJourneyId", "77"}}},
      {"contributions", [&] { thieves.requestGveFriendContribution(); }, "journey", "GetFriendContribution", {}},
      {"take a contribution",
       [&] { thieves.requestGveGetContributionPoint("600003"); },
       "journey",
       "ReceiveContributionPoint",
       {{"friendUid", "600003"}}},
      {"boss ranking",
       [&] { thieves.requestGvePointRank(1, 150); },
       "journey",
       "GetPointRank",
       {{"StartRank", "1"}, {"Amount", "150"}}},
      {"my boss rank", [&] { thieves.requestMyGvePointRank(150); }, "journey", "GetMyPointRank", {{"Amount", "150"}}},
      {"boss rank rewards", [&] { thieves.requestGvePointReward(); }, "journey", "GetPointReward", {}},
      {"legion ranking",
       [&] { thieves.requestGveLegionPointRank(1, 150); },
       "journey",
       "GetLegionRank",
       {{"StartRank", "1"}, {"Amount", "150"}}},
      {"my legion",
       [&] { thieves.requestMyLegionGvePointRank(150); },
       "journey",
       "GetMyLegionRank",
       {{"Amount", "150"}}},
      {"legion rewards", [&] { thieves.requestGveLegionPointReward(); }, "journey", "GetLegionPointReward", {}},
      {"boss reward",
       [&] { thieves.requestGveReceiveBossReward("77"); },
       "journey",
       "ReceiveBossReward",
       {{"userJourneyId", "77"}}},
      {"receive",
       [&] { thieves.requestGveReceiveReward("77"); },
       "journey",
       "ReceiveReward",
       {{"userJourneyId", "77"}}},
      {"point status", [&] { thieves.getGvePointStatus(); }, "journey", "GetPointStatus", {}},
      {"rules", [&] { thieves.getGveRules(); }, "journey", "GetRules", {}},
      {"clear boss cooldown", [&] { thieves.requestGveClearCD(); }, "arena", "ClearGveCD", {}},
      {"arena rank rewards", [&] { thieves.requestArenaRankReward(); }, "arena", "GetRankReward", {}},
      {"peak arena rewards", [&] { thieves.requestPeakArenaRankReward(); }, "toparena", "GetRankReward", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted before sending, so the wait below looks for exactly one more request with this
    // script and do value, whatever the log held already.
    const size_t before = world->gameRequests(c.script, c.doValue).size();
    c.send();
    ASSERT_TRUE(waitFor([&] { return world->gameRequests(c.script, c.doValue).size() == before + 1; }));
    // Takes a copy of the newest request's parameters, so the iterators found below stay valid
    // regardless of what gameRequests returns.
    const auto seen = world->gameRequests(c.script, c.doValue).back().params;
    // Goes through all known keys and not just the wanted ones, which is how surplus parameters
    // are caught. The ranked fight must carry CompetitorRank 121 and none of the other twelve. A
    // parameter name that is new to the requests has to be added to kRequestKeys, or neither its
    // presence nor its value is compared.
    for (const char* key : kRequestKeys) {
      auto want = c.params.find(key);
      auto got = seen.find(key);
      if (want == c.params.end()) {
        EXPECT_EQ(got, seen.end()) << "unexpected " << key;
      } else {
        // Has to be an ASSERT: the next line reads through the iterator, which is not allowed when
        // the key was not found.
        ASSERT_NE(got, seen.end()) << "missing " << key;
        EXPECT_EQ(got->second, want->second) << key;
      }
    }
    EXPECT_EQ(world->gameRequests(c.script, c.doValue).back().method, "POST") << c.what;
    // Let every answer land before the next request.
    ASSERT_TRUE(waitFor([] { return !card::dialog::DataLoading::isShown(); }));
  }
}

TEST_F(ArenaRequests, StartingAFightSetsItsTypeBeforeTheAnswerCanCome) {
  auto& type = card::fight::FightInfo::getInstance().type;
  // Starts from a type that neither request sets, so a value left over from an earlier fight
  // cannot pass for the right one.
  type = card::fight::FightInfo::FIGHT_TYPE_STAGE;
  ArenaInfo::getInstance().requestFreeFight(600001, 0);
  // Looked at right after the call, with no waiting in between, so the type must be set by the
  // call itself and not by the handling of its answer.
  EXPECT_EQ(type, card::fight::FightInfo::FIGHT_TYPE_FREE);
  ArenaInfo::getInstance().requestRankFight(3);
  EXPECT_EQ(type, card::fight::FightInfo::FIGHT_TYPE_RANK);
  // The type alone would also be right if nothing had been sent; this waits until the ranked fight
  // has really reached the world.
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("arena", "RankFight").size() == 1; }));
}

// The reading of a rival or rank answer, starting each time from rank 7, a
// cooldown of 99 and a price of 15.
TEST(ArenaAnswers, ARivalOrRankAnswerReplacesTheListAndKeepsFiguresItLacks) {
  const Json rivals = Json::array({{{"Uid", 1}}, {{"Uid", 2}}});
  // The expected values follow three rules. The list is always replaced, with nothing if the
  // answer has none. A missing or zero Rank or Cash leaves the old figure. Countdown is set
  // whenever there is a list, and becomes 0 if it is missing, negative or not a number. Without a
  // list the figures are not read at all, so Rank 5 leaves the 7 and the cooldown stays 99.
  const struct {
    const char* what;
    Json data;
    size_t rows;
    int rank, countdown, cash;
  } cases[] = {
      {"all figures", {{"Competitors", rivals}, {"Rank", 3}, {"Countdown", 60}, {"Cash", 25}}, 2, 3, 60, 25},
      {"no figures", {{"Competitors", Json::array()}}, 0, 7, 0, 15},
      {"zero figures", {{"Competitors", rivals}, {"Rank", 0}, {"Countdown", 0}, {"Cash", 0}}, 2, 7, 0, 15},
      {"figures as texts",
       {{"Competitors", rivals}, {"Rank", "12"}, {"Countdown", "abc"}, {"Cash", "30"}},
       2,
       12,
       0,
       30},
      {"a negative cooldown", {{"Competitors", rivals}, {"Countdown", -5}}, 2, 7, 0, 15},
      {"no list", {{"Rank", 5}, {"Countdown", 30}, {"Cash", 40}}, 0, 7, 99, 15},
      {"no data", nullptr, 0, 7, 99, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ArenaInfo m;
    // Four old rivals stand in the list beforehand. A reading that appended would end at six for
    // the two new ones, and one that skipped an answer without a list would stay at four.
    m.competitors.resize(4);
    m.Rank = 7;
    m.Countdown = 99;
    m.Cash = 15;
    m.readCompetitors(Json{{"status", 1}, {"data", c.data}});
    EXPECT_EQ(m.competitors.size(), c.rows);
    EXPECT_EQ(m.Rank, c.rank);
    EXPECT_EQ(m.Countdown, c.countdown);
    EXPECT_EQ(m.Cash, c.cash);
  }
}

TEST(ArenaAnswers, EachHandlerAnnouncesItsChangeToEveryone) {
  ArenaInfo m;
  std::vector<std::string> heard;
  // Only the address matters: it identifies who registered the handlers. It is declared in the
  // same scope as the model and its value is never read.
  int owner = 0;
  // Each handler records the name it was registered under, so heard shows which events were
  // raised, how often and in what order.
  for (const char* name :
       {ArenaInfo::GET_FREE_FIGHT_COMPETITORS, ArenaInfo::GET_RANK_FIGHT_COMPETITORS, ArenaInfo::GET_RANK_COMPETITORS})
    m.addDataHandler(name, &owner, [&heard, name](const Json&) { heard.emplace_back(name); });
  EXPECT_TRUE(heard.empty()) << "registering asks for nothing";
  const Json empty{{"status", 1}, {"data", Json::object()}};
  // The data holds no rival list, and each handler must still announce. The calls come in another
  // order than the registrations, so the result below follows from which handler was called and
  // not from the order in which the names were added.
  m.getRankData(empty);
  m.getFreeFightData(empty);
  m.getRankFightData(empty);
  // Written as plain texts and not with the constants, so a change to a constant's value is
  // noticed here. Exactly three entries also means that no handler announces under a second name.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"getRankCompetitors", "getFreeFightCompetitors", "getRankFightCompetitors"}));
}

// Entries are copied by declared key and kind: a text where a number is
// declared reads as its number or 0, undeclared keys are dropped.
TEST(ArenaRecords, ARivalIsCopiedByDeclaredKey) {
  CompetitorVo vo;
  // Set before filling, with no NickName in the entry, to show that fill leaves a field alone when
  // its key is missing.
  vo.NickName = "kept";
  vo.fill(Json{{"Uid", "600001"},
               {"Rank", "x12"},
               {"Win", "7"},
               {"Lose", 2.9},
               {"Chip", 1},
               {"Level", Json::object()},
               {"JourneyName", "Boss"},
               {"Avatar", 14},
               {"Unknown", 5}});
  EXPECT_EQ(vo.Uid, 600001);
  // "x12" gives 0 and not 12: a text has to start with its number to be read as one.
  EXPECT_EQ(vo.Rank, 0);
  EXPECT_EQ(vo.Win, 7);
  // 2.9 becomes 2, so a fraction is cut off and not rounded.
  EXPECT_EQ(vo.Lose, 2);
  EXPECT_TRUE(vo.Chip);
  // An object where a number is declared counts as 0, and the filling goes on with the other keys.
  EXPECT_EQ(vo.Level, 0);
  EXPECT_EQ(vo.NickName, "kept");
  EXPECT_EQ(vo.JourneyName, "Boss");
  EXPECT_EQ(vo.portraitCardId(), 14);
  // An Avatar that gives no card number, "0" or the unreadable "x", falls back to a portrait
  // chosen by Sex: 10000 for 0 and 10001 for 1. The 14 above was used as it came.
  for (auto [avatar, sex, card] :
       std::vector<std::tuple<Json, int, int>>{{"0", 0, 10000}, {"0", 1, 10001}, {"x", 1, 10001}}) {
    CompetitorVo d;
    d.fill(Json{{"Avatar", avatar}, {"Sex", sex}});
    EXPECT_EQ(d.portraitCardId(), card) << avatar << sex;
  }
}

TEST(ArenaRecords, ThievesAndJourneyBossesHaveTheirOwnMappings) {
  // The entry carries keys of both kinds on purpose: UserJourneyId and Grade belong to a boss and
  // must not leak into a thief.
  const ThievesVo thief = ThievesVo::fromThief(Json{{"UserThievesId", "4711"},
                                                    {"ThievesId", 3},
                                                    {"Level", 40},
                                                    {"Type", 2},
                                                    {"NickName", "Finder"},
                                                    {"FleeTime", "600"},
                                                    {"HPCurrent", 10},
                                                    {"Grade", 4},
                                                    {"UserJourneyId", 9}});
  EXPECT_EQ(thief.UserThievesId, 4711);
  // ThievesId 3 ends up in Level, and the entry's own Level of 40 is passed over.
  EXPECT_EQ(thief.Level, 3) << "a thief's level is its kind";
  EXPECT_EQ(thief.Type, 2);
  EXPECT_EQ(thief.FleeTime, 600);
  EXPECT_EQ(thief.Grade, 0) << "a thief entry has no grade";
  EXPECT_FALSE(thief.isJourneyBoss());

  const ThievesVo boss = ThievesVo::fromJourneyBoss(Json{{"UserJourneyId", "77"},
                                                         {"UserThievesId", 5},
                                                         {"Level", 40},
                                                         {"ThievesId", 3},
                                                         {"Type", 1},
                                                         {"Grade", 4},
                                                         {"JourneyName", "Ember Wyrm"},
                                                         {"HPCount", 9000}});
  // For a boss the id comes from UserJourneyId, although the entry also has a UserThievesId of 5.
  // Both kinds keep their id in the same field, so its meaning depends on isJourneyBoss().
  EXPECT_EQ(boss.UserThievesId, 77);
  EXPECT_EQ(boss.Level, 40);
  // The entry says Type 1, but the mapping sets the boss type itself; isJourneyBoss() would
  // otherwise depend on what the entry claims.
  EXPECT_EQ(boss.Type, ThievesVo::TYPE_JOURNEY_BOSS);
  EXPECT_EQ(boss.Grade, 4);
  EXPECT_EQ(boss.JourneyName, "Ember Wyrm");
  EXPECT_TRUE(boss.EnableAward) << "without enableAward";
  // The award is on unless the entry turns it off: 0, "0" and false do so, while 1, "yes" and null
  // leave it on, just like a missing key. The flag may come as number, text or bool.
  for (auto [flag, enabled] : std::vector<std::pair<Json, bool>>{
           {0, false}, {"0", false}, {"", false}, {false, false}, {1, true}, {"yes", true}, {nullptr, true}}) {
    EXPECT_EQ(ThievesVo::fromJourneyBoss(Json{{"enableAward", flag}}).EnableAward, enabled) << flag;
  }

  auto detail = ThiefInfoVo::fromThief(Json{{"UserThievesId", 4711},
                                            {"NickName", "Finder"},
                                            {"ThievesId", 2},
                                            {"HPCurrent", 50},
                                            {"JourneyName", "ignored"}});
  // The detail record follows the same split as the list entry. A thief is named by NickName and
  // its JourneyName is passed over; ThievesId again becomes the level.
  EXPECT_EQ(detail->NickName, "Finder");
  EXPECT_EQ(detail->Level, 2);
  EXPECT_FALSE(detail->isJourneyBoss());
  auto bossDetail = ThiefInfoVo::fromJourneyBoss(
      Json{{"UserJourneyId", 77},
           {"JourneyName", "Ember Wyrm"},
           {"NickName", "ignored"},
           {"Level", 40},
           {"Grade", 5},
           {"JourneyBigAvatar", "http://127.0.0.1/boss.png"},
           {"HpRankList", Json::array({{{"NickName", "Rowan"}, {"HP", 1200}, {"Round", 3}}})}});
  EXPECT_EQ(bossDetail->UserThievesId, 77);
  // The other way round for a boss: JourneyName fills the NickName field, so code that shows the
  // name can read one field for both kinds.
  EXPECT_EQ(bossDetail->NickName, "Ember Wyrm");
  EXPECT_EQ(bossDetail->iconUrl, "http://127.0.0.1/boss.png");
  EXPECT_TRUE(bossDetail->isJourneyBoss());
  // Ends the test if the list is not filled, since the next line takes its first element.
  ASSERT_EQ(bossDetail->HpRankList.size(), 1u);
  EXPECT_EQ(bossDetail->HpRankList[0]->HP, 1200);

  // Lists of either kind; anything but a list gives none.
  EXPECT_EQ(ThiefInfo::thievesOf(Json::array({Json::object(), 5})).size(), 2u);
  // An object in place of the list gives an empty result and no error. Inside a list, though, an
  // element that is no object still makes an entry, as the 5 above does, so the count matches the
  // list's length.
  EXPECT_TRUE(ThiefInfo::journeyBossesOf(Json{{"a", 1}}).empty());
}

}  // namespace
