#include <climits>

#include "../../controller/pvp/PvpFixture.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/RuneBase.h"
#include "card/view/pvp/PvpCardGroupView.h"
#include "card/view/pvp/PvpDeployCard.h"
#include "card/view/pvp/PvpGameView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/display/MovieClip.h"

namespace {

using card::config::LanConfig;
using card::pvp::PvpAnswers;
using card::pvp::PvpDeck;
using pvptest::Json;
using pvptest::PvpTest;
using pvptest::Recorder;
using Names = std::vector<std::string>;
using CardPtr = std::shared_ptr<card::card::CardVo>;
using RunePtr = std::shared_ptr<card::card::RuneVo>;

class PvpHallScreensTest : public PvpTest {
 protected:
  Recorder& rec() { return Recorder::getInstance(); }
  template <class T>
  T* show() {
    auto view = std::make_unique<T>();
    view->setContainer(&rec());
    return main->addChild(std::move(view));
  }
  static std::string lan(const std::string& key) { return LanConfig::get(key); }
  static CardPtr card(int id, int userCardId, const char* skill = "0") {
    return PvpAnswers::seasonCard(Json{{"CardId", id}, {"UserCardId", userCardId}, {"NewSkill", skill}});
  }
  static std::vector<std::any> cards(int n) {
    std::vector<std::any> out;
    for (int i = 0; i < n; ++i) out.emplace_back(card(i + 1, 9001 + i));
    return out;
  }
  static std::vector<int> userIds(const std::vector<CardPtr>& deck) {
    std::vector<int> out;
    for (const auto& c : deck) out.push_back(c->UserCardId);
    return out;
  }
};

// The deployment: an empty deck takes the first ten drafted cards, the
// cost line informs, a tap toggles a card or rune, and the save sends the
// slots in order.
TEST_F(PvpHallScreensTest, TheDeploymentFillsAnEmptyDeckTogglesItemsAndSavesTheSlotsInOrder) {
  auto* deploy = show<card::pvp::PvpDeployCard>();
  EXPECT_EQ(text(deploy, "txt_cost"), "COST:  ?\?/?\?");
  deploy->setList(cards(12), card::card::ItemManager::CARD, 0);
  EXPECT_EQ(text(deploy, "txt_cost").rfind("COST:  ", 0), 0u) << "no limit given";
  deploy->setList(cards(12), card::card::ItemManager::CARD, 50);
  std::vector<CardPtr> deck = deploy->deckCards();
  ASSERT_EQ(deck.size(), 10u);
  EXPECT_EQ(userIds(deck).front(), 9001) << "in the order of the answer: sort code 0 sorts nothing";
  EXPECT_EQ(deploy->setting(card::card::ItemManager::CARD, "sort"), 0);
  int cost = 0;
  for (const auto& c : deck) cost += c->Cost;
  EXPECT_GT(cost, 50);
  EXPECT_EQ(text(deploy, "txt_cost"), "COST:" + std::to_string(cost) + "/50") << "above the limit, and shown";

  // Out and in again: into the first free slot, not its old one.
  const std::any third = deploy->listed()[2];
  deploy->toggle(third);
  EXPECT_EQ(deploy->deckCards().size(), 9u);
  deploy->toggle(deploy->listed()[11]);
  deploy->toggle(third);
  EXPECT_EQ(userIds(deploy->deckCards()),
            (std::vector<int>{9001, 9002, 9012, 9004, 9005, 9006, 9007, 9008, 9009, 9010}));
  deploy->toggle(deploy->listed()[10]);
  EXPECT_EQ(deploy->deckCards().size(), 10u) << "ten slots: a tap on a full deck adds nothing";

  // Runes: the card list comes back with the deck and the runes kept.
  std::vector<std::any> runes;
  for (int id : {1, 2, 3, 4, 5}) runes.emplace_back(PvpAnswers::seasonRune(id));
  deploy->setList(runes, card::card::ItemManager::RUNE, 50);
  EXPECT_EQ(deploy->setting(card::card::ItemManager::RUNE, "sort"), 1);
  for (size_t i = 0; i < 5; ++i) deploy->toggle(deploy->listed()[i]);
  ASSERT_EQ(deploy->deckRunes().size(), 4u);
  auto starsIn = [&](const char* slot) {
    auto* holder = find<platform::Sprite>(deploy, slot);
    auto* rune = holder && holder->numChildren() > 0
                     ? dynamic_cast<card::card::RuneBase*>(holder->getChildAt(holder->numChildren() - 1))
                     : nullptr;
    return rune ? rune->stars().stars().size() : size_t(99);
  };
  EXPECT_EQ(starsIn("mc_rune0"), 0u) << "a rune put in by a tap shows no stars";
  deploy->setList(cards(12), card::card::ItemManager::CARD, 50);
  EXPECT_EQ(deploy->deckCards().size(), 10u);
  EXPECT_EQ(deploy->deckRunes().size(), 4u);

  // The skill glow marks a front card without its season skill; a saved
  // skill reaches the listed card and puts the glow out.
  ASSERT_TRUE(waitFor([&] {
    h.frame();
    deploy->update();
    return deploy->list()->getCurrentCard() != nullptr;
  }));
  EXPECT_TRUE(deploy->skillGlow()->visible());
  auto front = dynamic_cast<card::card::ItemBase*>(deploy->list()->getCurrentCard())->cardVo();
  deploy->saveSkillSucceed(front->UserCardId, 14);
  EXPECT_EQ(front->NewSkill, "14");
  EXPECT_FALSE(deploy->skillGlow()->visible());

  // A deck member's detail has the remove and skill buttons, and the mark
  // of a card without its skill.
  deploy->showItemDetail(std::any(deploy->deckCards()[1]));
  auto& popup = card::card::ItemSkillView::getInstance();
  EXPECT_NE(popup.getChildByName("btn_deploySkillBtn"), nullptr);
  EXPECT_TRUE(deploy->attentionShown());
  tapName(&popup, "btn_deploySkillBtn");
  EXPECT_EQ(rec().names().back(), "openDeploySkillView");
  deploy->showItemDetail(std::any(deploy->deckCards()[1]));
  tapName(&popup, "btn_dischargeCardButton");
  EXPECT_EQ(deploy->deckCards().size(), 9u);

  tapName(deploy, "btn_save");
  ASSERT_EQ(rec().names().back(), "saveGroup");
  const ria::Args args = rec().last("saveGroup");
  EXPECT_EQ(userIds(ria::argAt<std::vector<CardPtr>>(args, 0)), userIds(deploy->deckCards()));
  EXPECT_EQ(ria::argAt<std::vector<RunePtr>>(args, 1).size(), 4u);
  EXPECT_EQ(ria::argAt<int>(args, 2), 0) << "a new deck";
  deploy->dispose();
}

// The hall: the deck menu's four rows, the race's checks, the purchase,
// the double-confirmed reset and the recovery countdown.
TEST_F(PvpHallScreensTest, TheHallSwitchesDecksChecksTheRaceAndReloadsOnceWhenAFightIsRestored) {
  auto rule = std::make_shared<Json>(Json{{"RestTime", 0}});
  auto* hall = show<card::pvp::PvpCardGroupView>();
  hall->setGameTime(rule);
  std::map<int32_t, PvpDeck> decks;
  decks[7] = PvpDeck{{card(1, 9001, "5"), card(2, 9002, "6"), card(3, 9003, "0")}, {PvpAnswers::seasonRune(2)}, 7};
  decks[3] = PvpDeck{{card(4, 9004, "7")}, {}, 3};
  hall->setGroupInfo(decks, 7);
  hall->setPvpInfo(Json{{"FightCount", 4},
                        {"RecoverCD", 2},
                        {"BuyBattlesCash", 20},
                        {"WarZone", 2},
                        {"Win", 6},
                        {"ExtraCount", 2},
                        {"ResetCash", 50}});
  EXPECT_EQ(hall->cardWidgets().size(), 3u);
  EXPECT_EQ(text(hall, "txt_rank"), LanConfig::replace(lan("pvpMainViewRank$0"), m().zoneName(2)));
  EXPECT_EQ(text(hall, "txt_faileTimes"), LanConfig::replace(lan("pvpCanFaileNum$0"), 4));
  EXPECT_EQ(text(hall, "txt_winTimes"), LanConfig::replace(lan("pvpWinTimes"), 6));
  EXPECT_EQ(text(hall, "txt_cash"), "100");
  EXPECT_TRUE(hall->glowShown());
  const double glowWidth = hall->glow()->width();
  hall->updaeExtraTimes(1);
  EXPECT_EQ(hall->glow()->width(), glowWidth) << "one glow of one size";
  EXPECT_EQ(text(hall, "txt_choiceTimes"), LanConfig::replace(lan("todayExtraCount$0"), 1));

  // The recovery countdown reloads the hall once when it runs out below
  // the cap.
  everyFrame([hall] { hall->update(); });
  h.advance(2500);
  EXPECT_EQ(rec().count("addGroupView"), 1u);
  h.advance(3000);
  EXPECT_EQ(rec().count("addGroupView"), 1u);
  // At the cap the countdown shows nothing and reloads nothing.
  hall->setPvpInfo(Json{{"FightCount", 5}, {"RecoverCD", 1}, {"BuyBattlesCash", 20}});
  EXPECT_FALSE(find<platform::DisplayObject>(hall, "txt_faileCD")->visible());
  h.advance(2500);
  EXPECT_EQ(rec().count("addGroupView"), 1u);
  // A purchase that reaches the cap stops the countdown and empties it.
  hall->setPvpInfo(Json{{"FightCount", 4}, {"RecoverCD", 30}, {"BuyBattlesCash", 20}});
  hall->updateBattles(40);
  EXPECT_EQ(hall->fightCount(), 5);
  EXPECT_EQ(hall->fightPrice(), 40);
  EXPECT_EQ(hall->recoverCountdown(), 0);
  EXPECT_EQ(text(hall, "txt_faileCD"), "");

  // The deck menu: four rows for two decks, by group id; the third row
  // shows no deck and sends nothing, and deploy then opens a new deck.
  hall->openDeckMenu();
  ASSERT_TRUE(hall->menuShown());
  EXPECT_EQ(hall->menu()->options().size(), 4u);
  EXPECT_EQ(hall->menu()->currentIndex, 1) << "deck 7 is the second by group id";
  tapName(hall, "btn_return");
  tapName(hall, "btn_enterRace");
  EXPECT_EQ(rec().count("closeGroupView") + rec().count("enterRace"), 0u) << "ignored while the menu shows";
  hall->chooseDeck(0);
  EXPECT_EQ(hall->currentGroupId(), 3);
  EXPECT_EQ(ria::argAt<int>(rec().last("switchGroup"), 0), 3);
  hall->openDeckMenu();
  hall->chooseDeck(2);
  EXPECT_EQ(hall->currentGroupId(), 0);
  EXPECT_TRUE(hall->cardWidgets().empty());
  EXPECT_EQ(rec().count("switchGroup"), 1u);
  tapName(hall, "btn_deployCard");
  EXPECT_EQ(ria::argAt<std::shared_ptr<PvpDeck>>(rec().last("openDeployView"), 0), nullptr);
  EXPECT_EQ(rec().names().back(), "closeGroupView");

  // The race: refused with a tip before the start; a card without its
  // skill asks once, and only "OK" enters.
  hall->chooseDeck(1);
  (*rule)["RestTime"] = 5;
  tapName(hall, "btn_enterRace");
  EXPECT_TRUE(dialogShows(lan("pvpnoStartTips")));
  EXPECT_EQ(rec().count("enterRace"), 0u);
  tapName(main, "TipView");
  (*rule)["RestTime"] = 0;
  tapName(hall, "btn_enterRace");
  ASSERT_TRUE(dialogShows(lan("pvpNoDeploySkillTips")));
  tapName(main, "CANCEL");
  EXPECT_EQ(rec().count("enterRace"), 0u);
  tapName(hall, "btn_enterRace");
  tapName(main, "OK");
  EXPECT_EQ(rec().count("enterRace"), 1u);

  // The purchase asks with its price; the reset asks twice.
  tapName(hall, "btn_plus");
  ASSERT_TRUE(dialogShows(LanConfig::replace(lan("buyPvpBattlesTips$0"), 40)));
  tapName(main, "OK");
  EXPECT_EQ(ria::argAt<int>(rec().last("buyBattles"), 0), 40);
  hall->setPvpInfo(Json{{"ResetCash", 50}});
  tapName(hall, "btn_resetGroup");
  ASSERT_TRUE(dialogShows(LanConfig::replace(lan("pvpResetGroupTips$0"), 50)));
  tapName(main, "OK");
  ASSERT_TRUE(dialogShows(lan("pvpResetGroupTipsTips")));
  EXPECT_EQ(rec().count("resetGroup"), 0u);
  tapName(main, "OK");
  EXPECT_EQ(ria::argAt<int>(rec().last("resetGroup"), 0), 50);
  hall->dispose();
}

// One more fight bought at the top of the count's range leaves the count
// there, on the hall and on the race alike.
TEST_F(PvpHallScreensTest, AFightBoughtAtTheTopOfTheCountsRangeKeepsTheCountThere) {
  const std::string top = LanConfig::replace(lan("pvpCanFaileNum$0"), INT32_MAX);
  auto* hall = show<card::pvp::PvpCardGroupView>();
  hall->setGameTime(std::make_shared<Json>(Json{{"RestTime", 0}}));
  hall->setPvpInfo(Json{{"FightCount", INT32_MAX}, {"RecoverCD", 0}, {"BuyBattlesCash", 20}});
  hall->updateBattles(40);
  EXPECT_EQ(hall->fightCount(), INT32_MAX);
  EXPECT_EQ(text(hall, "txt_faileTimes"), top);
  hall->dispose();

  auto* race = show<card::pvp::PvpGameView>();
  race->setBattleInfo(Json{{"FightCount", INT32_MAX}, {"WarZone", 2}, {"NextWarZone", 2}}, 0);
  race->updateBattles(40);
  EXPECT_EQ(race->fightCount(), INT32_MAX);
  EXPECT_EQ(text(race, "txt_loses"), top);
  race->dispose();
}

// The race: selection, the fight count with its cap and countdown, the
// heading arrow, the next zone's reward and the marks of past fights.
TEST_F(PvpHallScreensTest, TheRaceSelectsAnOpponentAndShowsTheStandingAndTheNextZonesReward) {
  auto* race = show<card::pvp::PvpGameView>();
  everyFrame([race] { race->update(); });
  race->setPlayers(PvpAnswers::listOf(Json::parse(R"({"a":{"Opponent":701,"NickName":"Morrow","Flag":0},
      "b":{"Opponent":702,"NickName":"Selka","Flag":1},"c":{"Opponent":703,"Flag":2}})")));
  race->setBattleInfo(Json::parse(R"({"FightCount":4,"WarZone":2,"NextWarZone":3,"Win":4,"Rank":37,"Score":1260,
      "BuyBattlesCash":20,"NextZoneReward":[{"AwardType":6,"AwardValue":9,"AwardNum":3},{"AwardType":1}]})"),
                      2);
  tapName(race, "btn_fight");
  EXPECT_EQ(rec().count("toFight"), 0u) << "nothing selected";
  auto rows = race->list()->currentItems;
  ASSERT_EQ(rows.size(), 3u);
  auto* second = dynamic_cast<card::pvp::PvpRaceItem*>(rows[1]);
  race->select(second);
  EXPECT_TRUE(find<platform::DisplayObject>(second, "mc_blue")->visible());
  tapName(race, "btn_fight");
  EXPECT_EQ(ria::argAt<int>(rec().last("toFight"), 0), 702);
  // Marks by the last fight's flag.
  EXPECT_FALSE(find<platform::DisplayObject>(dynamic_cast<card::pvp::PvpRaceItem*>(rows[0]), "mc_win")->visible());
  EXPECT_TRUE(find<platform::DisplayObject>(second, "mc_win")->visible());
  EXPECT_FALSE(find<platform::DisplayObject>(second, "mc_lost")->visible());
  EXPECT_TRUE(find<platform::DisplayObject>(dynamic_cast<card::pvp::PvpRaceItem*>(rows[2]), "mc_lost")->visible());
  EXPECT_EQ(text(dynamic_cast<card::pvp::PvpRaceItem*>(rows[2]), "txt_name"), "") << "a missing name is empty";

  // Heading up, the next zone's reward: chips of card 9, three of them.
  auto* arrow = find<platform::MovieClip>(race, "mc_rankArrow");
  EXPECT_TRUE(arrow->visible());
  EXPECT_EQ(arrow->currentFrame(), 2);
  EXPECT_EQ(text(race, "txt_rewardScore"), LanConfig::replace(lan("$0pvpBattleFiledReward"), m().zoneName(3)));
  ASSERT_NE(race->rewardItem(), nullptr);
  EXPECT_EQ(race->rewardItem()->cardVo()->CardId, 9);
  EXPECT_EQ(race->rewardItem()->cardVo()->IsChip, 1);
  EXPECT_EQ(text(race, "txt_rewardNum"), "X3");

  // The countdown runs out below the cap: one new list is asked for and
  // the bar hides.
  h.advance(2500);
  EXPECT_EQ(rec().count("raceCdOver"), 1u);
  EXPECT_FALSE(find<platform::DisplayObject>(race, "mc_timebar")->visible());
  h.advance(2000);
  EXPECT_EQ(rec().count("raceCdOver"), 1u);

  // A new list clears the selection; the top zone has no next zone; equal
  // zones hide the arrow; a purchase to the cap stops the countdown.
  race->setPlayers(PvpAnswers::listOf(Json::parse(R"([{"Opponent":705}])")));
  EXPECT_EQ(race->selectedOpponent(), 0);
  race->setBattleInfo(Json::parse(R"({"FightCount":4,"WarZone":6,"NextWarZone":6,"NextZoneReward":[]})"), 30);
  EXPECT_EQ(text(race, "txt_rewardScore"), "");
  EXPECT_FALSE(arrow->visible());
  EXPECT_EQ(race->rewardItem(), nullptr);
  EXPECT_EQ(text(race, "txt_rewardNum"), "");
  race->updateBattles(40);
  EXPECT_EQ(race->fightCount(), 5);
  EXPECT_EQ(race->recoverCountdown(), 0);
  EXPECT_EQ(text(race, "txt_time"), "");
  h.advance(2000);
  EXPECT_EQ(rec().count("raceCdOver"), 1u);
  race->setBattleInfo(Json::parse(R"({"WarZone":4,"NextWarZone":3})"), 0);
  EXPECT_EQ(arrow->currentFrame(), 1) << "heading down";
  EXPECT_FALSE(find<platform::DisplayObject>(race, "mc_timebar")->visible());

  tapName(race, "btn_returnBtn");
  const Names names = rec().names();
  EXPECT_EQ(Names(names.end() - 2, names.end()), (Names{"addGroupView", "closeGameView"}));
  race->dispose();
}

}  // namespace
