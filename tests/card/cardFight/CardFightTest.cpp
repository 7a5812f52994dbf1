/*
 * Exercises the card tournament from the race list through application, deployment and schedule to
 * match lists and replays. Some tests call the controller's and model's static helpers with tables
 * of cases; others open a screen through the controller, tap it and read its fields, or inspect
 * the requests that reached the scripted server. Screens are reached through the controller's own
 * pointers, which turn null or point to another view as screens close and open, so a raw pointer
 * taken from them holds only while that screen stays. Counts of sent requests add up over a whole
 * test.
 */
#include "CardFightFixture.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/cardFight/CardFightApplyItem.h"
#include "card/view/cardFight/CardFightDescView.h"
#include "card/view/cardFight/CardFightFriendRaceView.h"
#include "card/view/cardFight/CardFightMatchDetailView.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace {

using cardfighttest::CardFightTest;
using cardfighttest::Json;
using card::cardFight::CardFightController;
using card::cardFight::CardFightDeployView;
using card::cardFight::CardFightModel;
using Cards = CardFightController::Cards;

// A tournament card of the static id with the cost and stars given.
CardFightController::CardPtr card(int id, int cost = 0, int color = 0) {
  // A cost or star count of 0 keeps the static figure, so this helper cannot make a card that
  // costs 0. An unknown id gives null, which the two guards below let through.
  auto c = CardFightController::tournamentCard(std::to_string(id));
  if (c && cost) c->Cost = cost;
  if (c && color) c->Color = color;
  return c;
}

// Joins ids as the server writes them, in list order: cards 3 and 5 give "3_5", and an empty list
// gives "".
std::string ids(const Cards& cards) {
  std::string out;
  for (const auto& c : cards) out += (out.empty() ? "" : "_") + std::to_string(c->CardId);
  return out;
}

TEST_F(CardFightTest, TournamentCardsAreTheStaticCardsAtLevelTen) {
  auto c = card(5);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Level, 10);
  EXPECT_EQ(c->HP, c->hpAt(10).value());
  EXPECT_EQ(c->Attack, c->attackAt(10).value());
  EXPECT_FALSE(CardFightController::tournamentCard("9999")) << "an id the static data lacks is skipped";
  EXPECT_FALSE(CardFightController::tournamentCard(""));
  // A level list too short for level 10 keeps the static figures, read within bounds.
  auto shortList = card::factory::VoFactory::getInstance().getCardVo(6);
  const int staticHp = shortList->HP;
  // Cut to three entries, the list no longer reaches level 10, so hpAt(10) has no value to give
  // and HP stays as it was.
  shortList->HpArray.resize(3);
  EXPECT_FALSE(shortList->hpAt(10));
  EXPECT_EQ(staticHp, shortList->HP);
}

// The prize leaves OtherCardId once: a second card of its id stays.
TEST_F(CardFightTest, OtherCardIdLeavesOutOneCardOfThePrizesId) {
  // Id 5 stands at positions 1 and 3. Marking position 3 still drops position 1, which leaves the
  // other 5 between 7 and 9; dropping the marked copy would give 3_5_7_9_11_13.
  Cards seven{card(3), card(5), card(7), card(5), card(9), card(11), card(13)};
  EXPECT_EQ(CardFightController::otherCardIds(seven, seven[3]), "3_7_5_9_11_13")
      << "the first card of the prize's id goes, whichever copy was marked";
  EXPECT_EQ(CardFightController::otherCardIds(seven, seven[0]), "5_7_5_9_11_13");

  answer("DeployCard", R"({"status":1,"data":{}})");
  answer("GetCardGroup", R"({"status":1,"data":{"Group":0}})");
  // The controller's applyType is what the deploy request carries as its type.
  c().applyType = 2;
  c().joinRaceAction(seven, seven[1]);
  ASSERT_TRUE(waitSent("DeployCard", 1));
  const auto r = sent("DeployCard").back();
  EXPECT_EQ(r.param("PrizeCardId"), "5");
  EXPECT_EQ(r.param("OtherCardId"), "3_7_5_9_11_13");
  EXPECT_EQ(r.param("type"), "2");
  ASSERT_TRUE(waitSent("GetCardGroup", 1)) << "the own group is asked for after the deploy";
  EXPECT_EQ(sent("GetCardGroup").back().param("Uid"), "500123");
}

TEST_F(CardFightTest, TheCardGroupAnswerGainsThePrizeOnlyWhenBothAreSet) {
  struct Case {
    Json other, prize;
    Json expected;  // null: unchanged
  };
  // The prize may arrive as a number or as a string, and 0, "0", "" and null all count as no
  // prize. The other cards count as missing when they are "" or the number 0. Only with both
  // present is the prize joined on: "101_102" and 103 become "101_102_103".
  for (const Case& k : std::vector<Case>{{"101_102", 103, "101_102_103"},
                                         {"101_102", "103", "101_102_103"},
                                         {"", 0, nullptr},
                                         {"101_102", "0", nullptr},
                                         {"101_102", "", nullptr},
                                         {"101_102", nullptr, nullptr},
                                         {"", 103, nullptr},
                                         {0, 103, nullptr}}) {
    SCOPED_TRACE(k.other.dump() + " " + k.prize.dump());
    Json data{{"Group", 1}, {"OtherCardId", k.other}, {"PrizeCardId", k.prize}};
    Json out = CardFightModel::assembleGroup(data);
    // A null expectation stands for the input itself, so these cases also prove that the field
    // keeps its JSON type: a number 0 must not come back as "0".
    EXPECT_EQ(out["OtherCardId"], k.expected.is_null() ? k.other : k.expected);
  }
  // Group 0, as a number or as a string, means there is no group, and the whole result is null
  // whatever other fields came along.
  EXPECT_TRUE(CardFightModel::assembleGroup(Json{{"Group", 0}, {"OtherCardId", "1"}}).is_null());
  EXPECT_TRUE(CardFightModel::assembleGroup(Json{{"Group", "0"}}).is_null());
}

// The deployed cards come from the pack in pack order; one id the pack
// cannot give empties the deployment.
TEST_F(CardFightTest, TheGroupIsAssembledFromThePackAndTheDeployedIds) {
  struct Case {
    std::string pack, other, deployed;
  };
  // Each deployed id uses up one pack card. "2_5_2" against 5_9_2_2_14 finds both copies of 2 and
  // comes out in pack order as 5_2_2; with a single 2 in the pack the second copy fails and the
  // deployment is empty. In the last case 9999 has no static card and drops out of the pack, which
  // does no harm because it was not deployed.
  for (const Case& k : std::vector<Case>{{"5_9_2_2_14", "2_5_2", "5_2_2"},
                                         {"5_9_2_14", "2_5_2", ""},
                                         {"5_9_14", "5_77", ""},
                                         {"5_9_14", "", ""},
                                         {"5_9999_14", "14_5", "5_14"}}) {
    SCOPED_TRACE(k.pack + " / " + k.other);
    Cards pack, deployed;
    CardFightController::splitGroup(Json{{"CardAll", k.pack}, {"OtherCardId", k.other}}, pack, deployed);
    EXPECT_EQ(ids(deployed), k.deployed);
    // Compares pointers, not ids: an equal but separate copy of a card would fail here.
    for (const auto& d : deployed)
      EXPECT_NE(std::find(pack.begin(), pack.end(), d), pack.end()) << "the same card as the pack's";
  }
}

TEST_F(CardFightTest, ACardGroupAnswerOpensTheGroupWithItsSumsAndTheTipAfterAnApplication) {
  // The pack holds eight cards. The six ids of OtherCardId and the prize 34 make up the seven
  // deployed, so card 5 is the one left out.
  answer("GetCardGroup", R"({"status":1,"data":{"Group":1,"CardAll":"5_9_14_19_23_29_33_34","OtherCardId":"9_14_19_23_29_33",
      "PrizeCardId":"34","Cost":88,"Level":20,"HP":2500,"ResetTime":2,"ResetPrice":1000}})");
  // The flag stands for an application just made. Opening the group uses it up: the success tip
  // shows once and the flag is false again afterwards.
  m().isApply = true;
  c().callDeployAction(1);
  ASSERT_TRUE(waitSent("GetCardGroup", 1));
  auto* group = c().cardFightCardGroup.get();
  ASSERT_TRUE(shown(group));
  EXPECT_EQ(ids(group->cards), "9_14_19_23_29_33_34");
  EXPECT_EQ(group->rewards, 34);
  EXPECT_TRUE(group->editable);
  int hp = 0;
  // The expected total is added up from the cards at level 10, not taken from the answer's HP of
  // 2500.
  for (const auto& k : group->cards) hp += k->hpAt(10).value();
  EXPECT_EQ(text(group, "txt_cardHp"), std::to_string(hp));
  EXPECT_EQ(text(group, "txt_playerName"), "Rowan");
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("cardFightApplySucceed")));
  EXPECT_FALSE(m().isApply);

  // Another player's group, or the own one for viewing, is never editable.
  c().showPlayerCardAction(1, "777", "Other");
  // The scripted answer is still the same, so what makes this group read-only is the way it was
  // asked for, not its data.
  ASSERT_TRUE(waitSent("GetCardGroup", 2));
  EXPECT_FALSE(c().cardFightCardGroup->editable);
  EXPECT_EQ(text(c().cardFightCardGroup.get(), "txt_playerName"), "Other");
  EXPECT_FALSE(find<platform::DisplayObject>(c().cardFightCardGroup.get(), "btn_editCard")->visible());
}

// Only the player's own editable group without a deployment holds the
// player back; a viewed group and a mismatched one always close.
TEST_F(CardFightTest, TheCardGroupsReturnAsksOnlyForTheOwnEmptyGroup) {
  struct Case {
    const char* other;
    bool own;
    bool stays;
  };
  // "9_77" names a card the pack 5_9 lacks and still lets the player go. An empty id list and a
  // list that fails to match the pack are therefore treated differently, and only the first asks
  // the player to deploy.
  for (const Case& k : std::vector<Case>{{"", true, true}, {"", false, false}, {"9_77", true, false}, {"9", true, false}}) {
    SCOPED_TRACE(std::string(k.other) + (k.own ? " own" : " viewed"));
    // Requests from earlier cases stay in the record, so each case measures from its own starting
    // count.
    const size_t infos = sent("GetInfo").size();
    c().callCardView(Json{{"Group", 1}, {"CardAll", "5_9"}, {"OtherCardId", k.other}, {"PrizeCardId", 0}}, 1, k.own);
    ASSERT_TRUE(shown(c().cardFightCardGroup.get()));
    c().cardFightCardGroup->tapReturn();
    h.frame();
    EXPECT_EQ(shown(c().cardFightCardGroup.get()), k.stays);
    EXPECT_EQ(dialogShows(card::config::LanConfig::get("cardFightDeployCardTips")), k.stays);
    // The tip has to be dismissed, or the next case's dialogShows() would find this one.
    if (k.stays) tapName(main, "TipView");
    if (!k.stays && k.own) {
      EXPECT_TRUE(waitSent("GetInfo", infos + 1)) << "an editable group asks for the race list again";
    }
    // Closes the group that stayed open in the first case, so each case begins without one.
    c().closeCardGroupAction();
  }
}

// Each paid answer takes off the price of its own request, never below 0;
// while one is out nothing more is sent; an error answer takes nothing.
TEST_F(CardFightTest, PaidRequestsTakeTheirOwnPriceOffAfterSuccessOnly) {
  // The pack names only an id without static data. The application itself succeeds and is paid
  // for, 10000 - 4000 = 6000 coins, but there is no card to reveal, so a message takes the
  // reveal's place.
  answer("Apply", R"({"status":1,"data":{"CardAll":"9999","ResetTime":1,"ResetPrice":50}})");
  EXPECT_TRUE(m().cardFightApply(1, 4000));
  EXPECT_FALSE(m().cardFightApply(1, 4000)) << "a second application while one is out is not sent";
  // Applying and resetting share one lock: a reset is refused while an application is still
  // waiting for its answer.
  EXPECT_FALSE(m().restCard(1, 10));
  ASSERT_TRUE(waitSent("Apply", 1));
  EXPECT_EQ(sent("Apply").size(), 1u);
  EXPECT_EQ(sent("Apply").back().param("type"), "1");
  EXPECT_EQ(vo().Coins, 6000);
  EXPECT_EQ(vo().Cash, 300);
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("cardFightUnknownPack"))) << "no empty reveal";
  tapName(main, "TipView");

  answer("ResetCard", R"({"status":1,"data":{"CardAll":"9999"}})");
  // Being accepted here shows that the first answer released the lock. Type 2 pays in cash, and
  // 300 - 500 stops at 0.
  EXPECT_TRUE(m().restCard(2, 500));
  ASSERT_TRUE(waitSent("ResetCard", 1));
  EXPECT_EQ(vo().Cash, 0) << "never below 0";

  answer("Apply", R"({"status":0,"message":"The race is full"})");
  EXPECT_TRUE(m().cardFightApply(1, 1000));
  ASSERT_TRUE(waitSent("Apply", 2));
  EXPECT_EQ(vo().Coins, 6000) << "a refused application costs nothing";
  // A refusal must release the lock too, or the player could not pay for anything afterwards.
  EXPECT_FALSE(m().paidOut());
}

// The race rows by status: which button, which mark; and the countdown.
TEST_F(CardFightTest, RaceRowsShowTheButtonAndMarkOfTheirState) {
  struct Case {
    int status;
    const char* button;
    const char* mark;
  };
  // Statuses 1 and 5 offer the application and 2 the own group; 0 and 3 have marks of their own.
  // The remaining values, among them the unknown 7 and -1, fall back to the detail button with the
  // "not held" mark.
  for (const Case& k : std::vector<Case>{{0, "btn_raceDetail", "cardFightRunning"},
                                         {1, "btn_apply", nullptr},
                                         {2, "btn_cardGroup", nullptr},
                                         {3, "btn_raceDetail", "cardFightOver"},
                                         {4, "btn_raceDetail", "cardFightNotHeld"},
                                         {5, "btn_apply", nullptr},
                                         {6, "btn_raceDetail", "cardFightNotHeld"},
                                         {7, "btn_raceDetail", "cardFightNotHeld"},
                                         {-1, "btn_raceDetail", "cardFightNotHeld"}}) {
    SCOPED_TRACE(k.status);
    card::cardFight::CardFightApplyItem row;
    row.setData(Json{{"type", 1}, {"isApply", k.status}, {"EntryFee", 5000}, {"Winner", ""}, {"CountDown", 0}});
    // Checks all three buttons in each case, so exactly one of them may be visible.
    for (const char* b : {"btn_apply", "btn_cardGroup", "btn_raceDetail"})
      EXPECT_EQ(find<platform::DisplayObject>(&row, b)->visible(), std::string(b) == k.button) << b;
    EXPECT_TRUE(find<platform::DisplayObject>(&row, "btn_rule")->visible());
    EXPECT_EQ(text(&row, "txt_state"), k.mark ? card::config::LanConfig::get(k.mark) : "");
    // An empty Winner and an absent Bonus both read "--", not blank or 0.
    EXPECT_EQ(text(&row, "txt_winner"), "--");
    EXPECT_EQ(text(&row, "txt_bonus"), "--");
  }
}

// The last champion's head, name, title and prize show only while the race
// takes entries or the player has entered; a running, finished or unheld
// race shows its mark in their place.
TEST_F(CardFightTest, RaceRowsShowTheLastChampionOnlyWhileTheRaceIsOpen) {
  const char* const champion[] = {"mc_head", "txt_winnerLabel", "txt_winner", "txt_bonus"};
  // Statuses 1, 2 and 5 are the open ones here; -1 stands for a value outside the known range.
  for (const auto& [status, shows] : std::vector<std::pair<int, bool>>{
           {0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, true}, {6, false}, {-1, false}}) {
    SCOPED_TRACE(status);
    card::cardFight::CardFightApplyItem row;
    row.setData(Json{{"type", 2},
                     {"isApply", status},
                     {"EntryFee", 5000},
                     {"Winner", "Ann"},
                     {"Bonus", 500},
                     {"Avatar", 0},
                     {"Sex", 1},
                     {"CountDown", 0}});
    for (const char* part : champion) EXPECT_EQ(find<platform::DisplayObject>(&row, part)->visible(), shows) << part;
    // The champion's fields are filled in even while hidden, so visibility alone separates the
    // states.
    EXPECT_EQ(text(&row, "txt_winner"), "Ann");
    EXPECT_EQ(text(&row, "txt_bonus"), "500");
    EXPECT_TRUE(find<platform::DisplayObject>(&row, "txt_entryFee")->visible());
    EXPECT_TRUE(find<platform::DisplayObject>(&row, "txt_title")->visible());
    EXPECT_TRUE(find<platform::DisplayObject>(&row, "mc_cash")->visible());
    EXPECT_TRUE(find<platform::DisplayObject>(&row, "btn_rule")->visible());
    // The mark and the champion share one place, so exactly one of them may show. An empty mark
    // counts as not shown, whatever its visible flag says.
    EXPECT_EQ(find<platform::DisplayObject>(&row, "txt_state")->visible() && !text(&row, "txt_state").empty(), !shows);
  }
  // The same row filled again for an open race shows its champion again.
  card::cardFight::CardFightApplyItem row;
  // The first fill hides the champion and the second has to switch the parts on again explicitly.
  // A row that only ever hid them would pass the loop above and fail here.
  row.setData(Json{{"type", 1}, {"isApply", 3}, {"Winner", "Ann"}, {"Bonus", 500}});
  row.setData(Json{{"type", 1}, {"isApply", 1}, {"Winner", "Ann"}, {"Bonus", 500}});
  for (const char* part : champion) EXPECT_TRUE(find<platform::DisplayObject>(&row, part)->visible()) << part;
}

// The first frame already shows one second less than the server's figure,
// and each further second takes a little over one second of clock time.
TEST_F(CardFightTest, TheRaceListCountsTheCountdownDownOncePerSecond) {
  // The two races come under the keys "coins" and "cash" and become rows 0 and 1. The second one's
  // 3661 seconds stand at 3660 after the first frame.
  c().callApplyView(Json{{"coins", {{"type", 1}, {"isApply", 1}, {"CountDown", 3}}},
                         {"cash", {{"type", 2}, {"isApply", 3}, {"CountDown", 3661}}}});
  auto* view = c().cardFightApplyView.get();
  ASSERT_TRUE(shown(view));
  h.frame();
  const double start = h.runtime().now();
  ASSERT_EQ(view->items.size(), 2u);
  auto* row = view->items[0];
  const std::string prefix = card::config::LanConfig::get("nextRaceOpenTime");
  EXPECT_EQ(text(row, "txt_countDown"), prefix + "00:02") << "the first frame";
  EXPECT_EQ(text(view->items[1], "txt_countDown"), prefix + card::arena::ArenaUI::formToTimeString(3660));
  EXPECT_TRUE(find<platform::DisplayObject>(row, "txt_countDown")->visible());
  // The finished race's text is still counted and written; only the field is hidden.
  EXPECT_FALSE(find<platform::DisplayObject>(view->items[1], "txt_countDown")->visible()) << "a finished race";
  ASSERT_TRUE(waitFor([&] { return row->countDown() == 1; }));
  EXPECT_EQ(text(row, "txt_countDown"), prefix + "00:01");
  EXPECT_TRUE(find<platform::DisplayObject>(row, "txt_countDown")->visible());
  ASSERT_TRUE(waitFor([&] { return row->countDown() == 0; }));
  const double reached = h.runtime().now() - start;
  EXPECT_GT(reached, 2000) << "two more seconds, each counted once more than 1,000 ms have passed";
  // Both ticks may overshoot their 1,000 ms by part of a frame, and 200 ms is the room left for
  // the two together.
  EXPECT_LT(reached, 2200);
  EXPECT_FALSE(find<platform::DisplayObject>(row, "txt_countDown")->visible()) << "hidden at 0";
}

TEST_F(CardFightTest, ARaceRecordWithoutDayOneOpensNoSchedule) {
  // The record holds day 2 only. Without the key "1" the schedule is not built at all, and a tip
  // appears in its place.
  c().getRecordRes(Json{{"2", {{"ExtData", {{"Group", 1}}}}}});
  EXPECT_FALSE(c().cardFightDailyView);
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("noCardFightTips")));
}

// Days 1 and 2: the schedule opens on day 2; tab 3 takes no tap; day 1's
// tab brings day 1 back and its detail names day 1.
TEST_F(CardFightTest, TheScheduleTabsForDaysOneAndTwo) {
  c().applyType = 1;
  Json day1{{"ExtData", {{"WinNum", 4}, {"LoseNum", 4}, {"Group", 1}, {"Bonus", ""}}}, {"me", Json::array()}};
  Json day2{{"ExtData",
             {{"Group", 0},
              {"Bonus", 50},
              {"WinList", {{{"Uid", "9"}, {"NickName", "Nia"}, {"Avatar", "5"}}}},
              {"LoseList", Json::array()}}}};
  c().getRecordRes(Json{{"1", day1}, {"2", day2}});
  auto* daily = c().cardFightDailyView.get();
  ASSERT_TRUE(shown(daily));
  // The screen opens on the latest day that has a record, not on day 1.
  EXPECT_EQ(daily->currentDay, 2);
  // Frame 1 is the tab of the day being shown, frame 2 a day that can be chosen, frame 3 a day
  // without a record. After the change to day 1 below, the first two trade places.
  EXPECT_EQ(daily->tabFrame(1), 2);
  EXPECT_EQ(daily->tabFrame(2), 1);
  EXPECT_EQ(daily->tabFrame(3), 3);
  EXPECT_EQ(text(daily, "txt_group"), card::config::LanConfig::get("winner_group")) << "day 2 has no group: day 1's";
  EXPECT_EQ(text(daily, "txt_rewards"), "0");
  EXPECT_EQ(text(daily->page(2), "txt_playerName1"), "Nia");
  // WinList has one entry, so the second winner slot is cleared to an empty text.
  EXPECT_EQ(text(find<platform::DisplayObjectContainer>(daily->page(2), "mc_winnerGroup"), "txt_playerName2"), "");

  tapName(daily, "mc_round3");
  EXPECT_EQ(daily->currentDay, 2);
  tapName(daily, "mc_round1");
  EXPECT_EQ(daily->currentDay, 1);
  EXPECT_EQ(daily->tabFrame(1), 1);
  EXPECT_EQ(daily->tabFrame(2), 2);
  EXPECT_TRUE(daily->hasJoin);

  // The empty winners' slot 2 takes no tap; slot 1 opens that player's group.
  answer("GetCardGroup", R"({"status":1,"data":{"Group":0}})");
  // The winner slots tapped below are on day 2's page, so the schedule has to go back there first.
  tapName(daily, "mc_round2");
  tapName(daily->page(2), "mc_winner2");
  // A frame passes before the check, so that a request started by the tap would have had its
  // chance to go out.
  h.frame();
  EXPECT_TRUE(sent("GetCardGroup").empty());
  tapName(daily->page(2), "mc_winner1");
  ASSERT_TRUE(waitSent("GetCardGroup", 1));
  EXPECT_EQ(sent("GetCardGroup").back().param("Uid"), "9");
}

TEST_F(CardFightTest, MatchListsShowRowsOrTheirMessageAndTheReplayOnDayThreeOnly) {
  // The loser has an empty Uid and no NickName, which is how a match without an opponent arrives.
  // The record carries a Video in both passes of the loop, so a missing replay button is due to
  // the day alone.
  Json records = Json::array({{{"Record", {{"win", {{"Uid", "1"}, {"NickName", "Ann"}, {"Group", 1}}},
                                            {"lose", {{"Uid", ""}, {"Group", 2}}}}},
                               {"Video", "x"}}});
  // With null records there are no rows, and the message in their place depends on hasJoin: first
  // "not joined", then, once the flag is set, "knocked out".
  c().openMyRaceView(nullptr, 1, true, 1);
  // This pointer is used until the end of the test, so later calls of openMyRaceView() must fill
  // the same view again instead of making a new one.
  auto* view = c().cardFightMyselfView.get();
  EXPECT_EQ(text(view, "txt_deadMessage"), card::config::LanConfig::get("cardfightNotJoin"));
  c().hasJoin = true;
  c().openMyRaceView(nullptr, 1, true, 1);
  EXPECT_EQ(text(view, "txt_deadMessage"), card::config::LanConfig::get("cardfightOutMessage"));
  for (int day : {1, 3}) {
    SCOPED_TRACE(day);
    c().openMyRaceView(records, 1, false, day);
    h.frame();
    EXPECT_EQ(text(view, "txt_deadMessage"), "");
    EXPECT_FALSE(find<platform::DisplayObject>(view->ui(), "btn_friendRace")->visible());
    auto* row = find<card::cardFight::CardFightMatchDetailItem>(view, "CardFightMatchDetailItem");
    ASSERT_TRUE(row);
    EXPECT_EQ(find<platform::DisplayObject>(row, "btn_replay")->visible(), day == 3);
    // A loser without a name: no opponent, nothing to tap on that side.
    EXPECT_EQ(text(row, "txt_loseName"), card::config::LanConfig::get("cardFightNoOpponent"));
    EXPECT_FALSE(find<platform::DisplayObject>(row, "btn_loseCards")->visible());
    EXPECT_TRUE(find<platform::DisplayObject>(row, "btn_winCards")->visible());
  }
  // The friend button is hidden after openMyRaceView(); it is this call's second argument that
  // brings it up.
  view->setMyButton(false, true);
  EXPECT_TRUE(find<platform::DisplayObject>(view->ui(), "btn_friendRace")->visible());
}

// A match row: the left mark is the winner's group; on the right a loser
// from the winners' group keeps that mark and drops to the losers' group,
// any other loser is knocked out; without an opponent the right says
// nothing of groups.
TEST_F(CardFightTest, MatchRowsMarkEachSidesGroupAndWhereTheLossLeads) {
  struct Case {
    Json winGroup, loseGroup;
    const char* loser;  // nullptr: no opponent
    bool winer1, winer2, loser2, lostPanel;
  };
  // Read the first row as: both from the winners' group, so both sides carry that mark and the
  // loser drops down (mc_lostPanel). In the second the loser was already in group 2 and is out.
  // Groups may be strings, and a losing side's group other than 1, even 0 or 3, counts as the
  // losers' group.
  for (const Case& k : std::vector<Case>{{1, 1, "Bea", true, true, false, true},
                                         {1, 2, "Bea", true, false, true, false},
                                         {2, 2, "Bea", false, false, true, false},
                                         {2, 3, "Bea", false, false, true, false},
                                         {2, 0, "Bea", false, false, true, false},
                                         {"1", "1", "Bea", true, true, false, true},
                                         {1, 1, nullptr, true, false, false, false},
                                         {3, 2, nullptr, false, false, false, false}}) {
    SCOPED_TRACE(k.winGroup.dump() + " beat " + k.loseGroup.dump() + (k.loser ? "" : " (no opponent)"));
    Json lose{{"Uid", "2"}, {"Group", k.loseGroup}};
    // The Uid and the group are always sent; only the missing NickName tells the row that there is
    // no opponent.
    if (k.loser) lose["NickName"] = k.loser;
    card::cardFight::CardFightMatchDetailItem row;
    row.setData(
        Json{{"Record", {{"win", {{"Uid", "1"}, {"NickName", "Ann"}, {"Group", k.winGroup}}}, {"lose", lose}}}});
    // A missing child is reported by name and counts as hidden, so a renamed clip part fails the
    // test instead of crashing it.
    auto shows = [&](const char* name) {
      auto* o = find<platform::DisplayObject>(&row, name);
      EXPECT_TRUE(o) << name;
      return o && o->visible();
    };
    EXPECT_EQ(shows("mc_winer1"), k.winer1);
    EXPECT_EQ(shows("mc_loser1"), !k.winer1);
    EXPECT_EQ(shows("mc_winer2"), k.winer2);
    EXPECT_EQ(shows("mc_loser2"), k.loser2);
    EXPECT_EQ(shows("mc_lostPanel"), k.lostPanel);
    // Follows from the two columns: whoever has an opponent that did not drop to the losers' group
    // has knocked that opponent out.
    EXPECT_EQ(shows("mc_outPanel"), k.loser != nullptr && !k.lostPanel);
  }
}

// A player row names the last match's group; any other value leaves the
// field as the clip draws it, not the schedule's "not in the race".
TEST_F(CardFightTest, APlayerRowNamesTheLastGroupOrKeepsTheClipsText) {
  // Read from a fresh clip before any row is filled, to serve as the expected text for groups
  // without a name.
  const std::string drawn = text(card::cardFight::CardFightClips::friendItem().get(), "txt_group");
  struct Case {
    Json group;
    std::string shown;
  };
  const auto lan = [](const char* key) { return card::config::LanConfig::get(key); };
  for (const Case& k : std::vector<Case>{{1, lan("winner_group")},
                                         {2, lan("loser_group")},
                                         {3, lan("obsolete_group")},
                                         {0, drawn},
                                         {4, drawn},
                                         {-1, drawn},
                                         {nullptr, drawn}}) {
    SCOPED_TRACE(k.group.dump());
    card::cardFight::CardFightFriendItem row;
    // The first match is in group 1 in each case, so a row that read the first match instead of
    // the last would name the winners' group throughout.
    row.setDatas(
        Json{{"type", 1}, {"matches", Json::array({{{"NickName", "Ann"}, {"Group", 1}}, {{"Group", k.group}}})}});
    EXPECT_EQ(text(&row, "txt_group"), k.shown);
  }
  // Guards the test itself: if the clip's own text equalled this one, the cases above could not
  // tell the two apart.
  EXPECT_NE(drawn, lan("notJoinRace"));
}

TEST_F(CardFightTest, FriendsListsKeepTheAnswersOrderAndDayThreeHasNoFriends) {
  // Key "9" stands before "1" on purpose: sorted keys would put Abe first.
  const Json races = Json::parse(R"({"9":[{"NickName":"Zed","Group":1}],"1":[{"NickName":"Abe"},{"Group":2,"Bonus":5}]})");
  c().day1Info = Json{{"friend", races}};
  c().callFriendListAction(1, 2);
  auto* view = c().cardFightFrendRaceView.get();
  ASSERT_TRUE(shown(view));
  ASSERT_EQ(view->friends.size(), 2u);
  EXPECT_EQ(view->friends[0][0]["NickName"], "Zed") << "the answer's order, not the keys' sorting";
  EXPECT_TRUE(find<platform::DisplayObject>(view, "btn_myRace")->visible());
  // The first argument is the day. Day 3 has no friends' list, so the call ends in an error
  // dialog, whose text is matched literally here.
  c().callFriendListAction(3, 2);
  EXPECT_TRUE(dialogShows("出错了!"));
}

// The deploy screen: the lowest free slot first, seven at most, two copies
// of a card are two cards.
TEST_F(CardFightTest, SlotsFillFromTheLowestFreeNumberAndHoldSevenAtMost) {
  Cards pack;
  // Id 8 appears twice, at positions 7 and 8, so the two copies can be told apart by pointer only.
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 8}) pack.push_back(card(id));
  c().callCardDeployView(pack);
  auto* deploy = c().cardFightCardDeploy.get();
  ASSERT_TRUE(shown(deploy));
  for (int i = 0; i < 7; ++i) deploy->tapCard(pack[size_t(i)]);
  deploy->tapCard(pack[7]);
  EXPECT_EQ(deploy->slots().size(), 7u) << "an eighth card is not placed";
  EXPECT_TRUE(deploy->highlightShown());
  // Tapping a placed card takes it out again. Cards 2 and 5 sat in the seats of the same number,
  // so those two seats become free and the highlight for a full deck goes.
  deploy->tapCard(pack[2]);
  deploy->tapCard(pack[5]);
  EXPECT_EQ(deploy->freeSeats(), (std::vector<int>{2, 5}));
  EXPECT_FALSE(deploy->highlightShown());
  deploy->tapCard(pack[7]);
  deploy->tapCard(pack[8]);
  // slots() keeps the placing order while seat is the position on screen. Five cards remain, so
  // the two new ones take indexes 5 and 6 but sit in the free seats 2 and 5, the lower one first.
  EXPECT_EQ(deploy->slots()[5].seat, 2);
  EXPECT_EQ(deploy->slots()[6].seat, 5);
  EXPECT_EQ(deploy->slots()[5].card, pack[7]);
  EXPECT_EQ(deploy->slots()[6].card, pack[8]) << "the second copy is a card of its own";

  // No prize yet: the join asks for one.
  deploy->join();
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("cardFightChoiceRewardCardTips")));
  tapName(main, "TipView");
  deploy->startChoosingPrize();
  EXPECT_TRUE(deploy->inChoiceReward());
  // The prize is an index into slots(), not a seat: index 6 is the second copy of card 8, in seat
  // 5.
  deploy->choosePrize(6);
  EXPECT_EQ(deploy->prizeIndex(), 6);
  EXPECT_EQ(deploy->highlightAt(), "btn_joinRace");
  // The tap takes the prize card itself out, so the prize index must not stay behind and point
  // past the end of the list.
  deploy->tapCard(pack[8]);
  EXPECT_EQ(deploy->prizeIndex(), -1) << "removing the prize card clears the prize";
}

// The random fill draws from the whole pack; the prize is the costliest,
// then among the later slots the one with the most stars.
TEST_F(CardFightTest, TheRandomFillAndItsPrize) {
  // Each card is given as id, cost, stars. The choice runs along the slots: cost 4 gives way to
  // cost 6, the second cost 6 wins on 4 stars against 3, and cost 2 never comes near. The five
  // stars of the first card do not count against a higher cost.
  Cards four{card(1, 4, 5), card(2, 6, 3), card(3, 6, 4), card(4, 2, 3)};
  c().callCardDeployView(four);
  auto* deploy = c().cardFightCardDeploy.get();
  // The slots in placing order: (4, 5) (6, 3) (6, 4) (2, 3).
  for (const auto& k : four) deploy->tapCard(k);
  ASSERT_EQ(deploy->slots().size(), 4u);
  // All four cards are placed already, so the fill adds nothing and only marks the prize.
  deploy->randomFill();
  EXPECT_EQ(deploy->slots().size(), 4u) << "a pack of four fills four slots";
  EXPECT_EQ(deploy->slots()[size_t(deploy->prizeIndex())].card, four[2]) << "(6, 4), not the first card's five stars";
  // There is a prize now, so the join gets past that question and stops at the next one: four
  // cards are fewer than the seven it needs.
  deploy->join();
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("cardFightNoFightCardTips")));

  // A seeded draw: the same seed places the same cards in the same order.
  Cards pack;
  for (int id = 1; id <= 12; ++id) pack.push_back(card(id));
  auto draw = [&](unsigned seed) {
    // Opening the screen anew empties the slots, and the seed is set right before the fill; both
    // are needed for two draws to be comparable.
    c().callCardDeployView(pack);
    platform::seedRandom(seed);
    c().cardFightCardDeploy->randomFill();
    return ids(c().cardFightCardDeploy->deployCards());
  };
  const std::string first = draw(42);
  EXPECT_EQ(first, draw(42));
  EXPECT_EQ(c().cardFightCardDeploy->slots().size(), 7u);
  EXPECT_GE(c().cardFightCardDeploy->prizeIndex(), 0);
  // With some placed, the fill keeps them and fills the free slots only.
  c().callCardDeployView(pack);
  // The last card of the pack is placed by hand, so finding it at the front afterwards shows that
  // the fill added six behind it and did not start over.
  c().cardFightCardDeploy->tapCard(pack[11]);
  platform::seedRandom(7);
  c().cardFightCardDeploy->randomFill();
  EXPECT_EQ(c().cardFightCardDeploy->slots().front().card, pack[11]);
  EXPECT_EQ(c().cardFightCardDeploy->slots().size(), 7u);
}

// The deploy screen's way back: over a card group, to it; else to a fresh
// race list.
TEST_F(CardFightTest, TheDeployScreenAlwaysLetsThePlayerBack) {
  Cards pack{card(1), card(2)};
  // No card group is open underneath, so the way back leads to the race list, which is requested
  // again.
  c().callCardDeployView(pack);
  tapName(c().cardFightCardDeploy.get(), "btn_returnBtn");
  ASSERT_TRUE(waitSent("GetInfo", 1));
  EXPECT_FALSE(c().cardFightCardDeploy);
  EXPECT_TRUE(shown(c().cardFightApplyView.get()));

  c().callCardView(Json{{"Group", 1}, {"CardAll", "1_2"}, {"OtherCardId", "1_2"}, {"PrizeCardId", 2}}, 1, true);
  // The third argument is the prize's card id; the screen turns it into a slot index, here card 2
  // at index 1.
  c().editCardAction(c().cardFightCardGroup->cards, c().cardFightCardGroup->allCards, 2);
  ASSERT_TRUE(shown(c().cardFightCardDeploy.get()));
  EXPECT_EQ(c().cardFightCardDeploy->prizeIndex(), 1) << "the prize marked again";
  tapName(c().cardFightCardDeploy.get(), "btn_returnBtn");
  h.frame();
  EXPECT_TRUE(shown(c().cardFightCardGroup.get()));
  // Still the one request from the first half: going back to the card group does not load the race
  // list again.
  EXPECT_EQ(sent("GetInfo").size(), 1u);
}

TEST_F(CardFightTest, RulesShowAsPlainTextWithLineBreaks) {
  // The end of a paragraph and a br each become a line break, entities are decoded, a link keeps
  // its text but loses its address, and an image leaves nothing.
  EXPECT_EQ(card::cardFight::CardFightDescView::plainText(
                "<p><b>Coin</b> race</p><p>Pay &amp; play<br/>twice</p><a href=\"http://x\">more</a><img src=\"y\">"),
            "Coin race\nPay & play\ntwice\nmore");
  // A "<" that no ">" closes takes the rest of the text with it; the space before it stays.
  EXPECT_EQ(card::cardFight::CardFightDescView::plainText("a < b"), "a ");
}

TEST_F(CardFightTest, AReplayIsFetchedOnlyFromTheGameServer) {
  auto& info = card::fight::FightInfo::getInstance();
  // Set to a known value first, so the last check can show that a refused replay leaves the
  // current fight's type alone.
  info.type = 0;
  // Neither address lies under the server root set in SetUp: this one differs in its host, the
  // next in its scheme. Both are refused at once by the return value.
  EXPECT_FALSE(card::video::VideoModel::getInstance().requestFightVideo("http://example.invalid/video", 12));
  EXPECT_FALSE(card::video::VideoModel::getInstance().requestFightVideo("file:///etc/passwd", 12));
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("videoAddressError")));
  EXPECT_EQ(info.type, 0);
}

}  // namespace
