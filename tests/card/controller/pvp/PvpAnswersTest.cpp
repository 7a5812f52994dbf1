/*
 * Checks the helpers that turn the PvP server's loosely shaped answers into lists, id strings,
 * cards, runes, decks and reward rows. Most calls feed literal JSON or an id string straight to a
 * PvpAnswers function, and the results for cards and runes are filled in from the static tables.
 * Entries that cannot be resolved are expected to drop out without disturbing the order of the
 * rest.
 */
#include "PvpFixture.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/pvp/PvpAnswers.h"

namespace {

using card::pvp::PvpAnswers;
using pvptest::Json;
using pvptest::PvpTest;

class PvpAnswersTest : public PvpTest {};

// The object case needs a Json type that keeps insertion order: with keys sorted, 2 would come
// before 9 and the check would fail.
TEST_F(PvpAnswersTest, ListsComeAsArraysOrObjectsAndIdListsSkipWhatIsNotAnId) {
  // An entry without an Opponent shows as -1, so it stays visible in the comparison.
  auto ids = [](const std::vector<Json>& list) {
    std::vector<int> out;
    for (const Json& e : list) out.push_back(e.value("Opponent", -1));
    return out;
  };
  EXPECT_EQ(ids(PvpAnswers::listOf(Json::parse(R"([{"Opponent":3},{"Opponent":1}])"))), (std::vector<int>{3, 1}));
  // An object's values in the order they came, whatever the keys.
  EXPECT_EQ(ids(PvpAnswers::listOf(Json::parse(R"({"9":{"Opponent":9},"2":{"Opponent":2}})"))),
            (std::vector<int>{9, 2}));
  EXPECT_TRUE(PvpAnswers::listOf(Json("3_4")).empty());
  EXPECT_TRUE(PvpAnswers::listOf(Json()).empty());

  struct Case {
    const char* text;
    std::vector<int32_t> ids;
  };
  // In the last row the empty parts, x, -4, 1.5, the 8 with a leading space and the number too big
  // for int32 all drop out, leaving 12 and 0. Zero does count as an id.
  for (const Case& k : std::vector<Case>{{"3_10_31", {3, 10, 31}},
                                         {"", {}},
                                         {"7", {7}},
                                         {"3__10_", {3, 10}},
                                         {"_x_12_-4_1.5_ 8_99999999999_0", {12, 0}}}) {
    EXPECT_EQ(PvpAnswers::splitIds(std::string(k.text)), k.ids) << k.text;
  }
  // A plain JSON number is read as a list of one id, while an object gives none.
  EXPECT_EQ(PvpAnswers::splitIds(Json(42)), (std::vector<int32_t>{42}));
  EXPECT_TRUE(PvpAnswers::splitIds(Json::object()).empty());
  EXPECT_EQ(PvpAnswers::joinIds({3, 10, 31}), "3_10_31");
  EXPECT_EQ(PvpAnswers::joinIds({}), "");
  EXPECT_EQ(PvpAnswers::cardIdsOf(Json::array()), "");
  // CardId may be a number or text, and an entry without one is skipped without leaving a gap in
  // the joined string.
  EXPECT_EQ(PvpAnswers::cardIdsOf(Json::parse(R"([{"CardId":3},{"CardId":"10"},{"UserCardId":5},{"CardId":31}])")),
            "3_10_31");
  EXPECT_EQ(PvpAnswers::cardIdsOf(Json::parse(R"({"a":{"CardId":3},"b":{"CardId":10}})")), "3_10");
}

// A season card is the static card at level 15, evolved, at its evolved
// cost, with every field the server sends winning.
TEST_F(PvpAnswersTest, SeasonCardsAndRunesComeFromTheStaticTablesAtTheSeasonsLevels) {
  auto card = PvpAnswers::seasonCard(Json::parse(R"({"CardId":4,"UserCardId":9001,"NewSkill":"0"})"));
  ASSERT_TRUE(card);
  EXPECT_EQ(card->CardName, "Kingdom Card 4");
  EXPECT_EQ(card->Level, 15);
  EXPECT_EQ(card->Evolution, 1);
  EXPECT_EQ(card->Cost, 11) << "the evolved cost";
  EXPECT_EQ(card->UserCardId, 9001);
  EXPECT_EQ(card->NewSkill, "0");
  // Sent fields must be applied after the season's defaults; the other way round, level 15 and the
  // evolved cost would overwrite the 12 and 3 sent here.
  auto sent = PvpAnswers::seasonCard(Json::parse(R"({"CardId":4,"Level":12,"Cost":3,"NewSkill":"14"})"));
  EXPECT_EQ(sent->Level, 12);
  EXPECT_EQ(sent->Cost, 3);
  EXPECT_EQ(sent->NewSkill, "14");
  // The season values have to go into a copy, as the factory's record is shared and would
  // otherwise keep level 15 for later readers.
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo(4)->Level, 0) << "the static record is untouched";
  // An unknown id and an answer that is not an object both give null, so callers must test the
  // result. The list version drops such cards: three go in, two come out.
  EXPECT_FALSE(PvpAnswers::seasonCard(Json::parse(R"({"CardId":999})")));
  EXPECT_FALSE(PvpAnswers::seasonCard(Json("4")));
  EXPECT_EQ(PvpAnswers::seasonCards(Json::parse(R"([{"CardId":2},{"CardId":999},{"CardId":1}])")).size(), 2u);

  auto runes = PvpAnswers::seasonRunes("3_99_1");
  ASSERT_EQ(runes.size(), 2u);
  EXPECT_EQ(runes[0]->RuneId, 3);
  EXPECT_EQ(runes[0]->Level, 4);
  EXPECT_EQ(runes[1]->RuneId, 1);
  EXPECT_EQ(PvpAnswers::runeNames("2_99_5"), "Rune 2,Rune 5");
  EXPECT_EQ(PvpAnswers::runeNames(""), "");
}

// The hall's decks: cards in the order of UserCardIds from UserCardInfo
// (ids without an entry or a static card left out), runes in order.
TEST_F(PvpAnswersTest, TheHallsDecksFollowTheirIdListsAndLeaveOutWhatIsMissing) {
  // Of the four listed ids, 9009 has no entry and 9002 points to card 999, which has no static
  // record, so 9003 and 9001 remain in that order.
  const Json groups = Json::parse(R"({"g2":{"GroupId":7,"UserCardIds":"9003_9001_9009_9002",
      "UserCardInfo":{"9001":{"CardId":1,"UserCardId":9001,"NewSkill":"5"},"9002":{"CardId":999,"UserCardId":9002},
                      "9003":{"CardId":3,"UserCardId":9003,"NewSkill":"0"}},
      "UserRuneInfo":"4_77_2"},
    "g1":{"GroupId":"2"}})");
  auto decks = PvpAnswers::decksOf(groups);
  ASSERT_EQ(decks.size(), 2u);
  // Decks are keyed by GroupId as a number, not by the outer keys g2 and g1, and the text "2"
  // becomes key 2.
  const auto& deck = decks.at(7);
  ASSERT_EQ(deck.card.size(), 2u);
  EXPECT_EQ(deck.card[0]->UserCardId, 9003);
  EXPECT_EQ(deck.card[1]->UserCardId, 9001);
  EXPECT_EQ(deck.card[1]->NewSkill, "5");
  ASSERT_EQ(deck.rune.size(), 2u);
  EXPECT_EQ(deck.rune[0]->RuneId, 4);
  // Rune 77 is unknown, so the second rune is number 2, at the season's rune level 4.
  EXPECT_EQ(deck.rune[1]->Level, 4);
  EXPECT_TRUE(decks.at(2).card.empty()) << "a deck without lists is empty";
}

// Rank rows first as they come, then the zones' rows, the highest zone
// first.
TEST_F(PvpAnswersTest, RewardRowsListRanksThenZonesFromTheTop) {
  const Json rows = PvpAnswers::rewardRows(
      Json::parse(R"([{"min":1,"max":1,"award":{"AwardType":2}},{"min":2,"max":5,"award":{"AwardType":1}}])"),
      Json::parse(R"({"1":[{"AwardType":1,"AwardValue":"a"},{"AwardType":1,"AwardValue":"b"}],
                      "2":[{"AwardType":3,"AwardValue":"c"}],"10":[{"AwardType":3,"AwardValue":"d"}]})"));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0]["min"], 1);
  EXPECT_EQ(rows[1]["min"], 2);
  std::vector<std::string> zones;
  // Starts at 2 because the two rank rows come first; the four zone rows follow.
  for (size_t i = 2; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["BattleType"], "WarZoneReward");
    zones.push_back(rows[i]["BattleId"].get<std::string>() + ":" + rows[i]["award"]["AwardValue"].get<std::string>());
  }
  // Sorted as text from the top, 2 would come before 10. Within zone 1 the awards keep the
  // server's order, a before b.
  EXPECT_EQ(zones, (std::vector<std::string>{"10:d", "2:c", "1:a", "1:b"})) << "by number, not by text";

  const Json zoneRows = PvpAnswers::zoneRows(3);
  ASSERT_EQ(zoneRows.size(), 6u);
  // Zones count from 1 while i counts from 0, so with zone 3 reached, rows 0 to 2 are open and
  // rows 3 to 5 locked.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(zoneRows[size_t(i)]["lock"].get<bool>(), i + 1 > 3) << i;
}

}  // namespace
