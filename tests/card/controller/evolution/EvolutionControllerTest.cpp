/*
 * Exercises the evolution controller and its views against scripted server answers, checking what
 * goes out, what the screen shows and what changes in the card and the profile. A test registers
 * its answers first, then acts on the view or the controller, waits for the request to go out and
 * reads the result. The card objects made by a test are shared with the controller, so a change to
 * the chosen target can be read straight from the test's own pointer. The opening step has to come
 * before any choice, since the colour limit it fetches decides which cards may be targets, and the
 * target in turn decides which cards may be materials.
 */
#include <set>

#include "CraftFixture.h"
#include "card/view/evolution/EvoResultView.h"
#include "card/view/evolution/EvolutionMainView.h"
#include "card/view/pvp/PvpDeploySkill.h"
#include "card/view/upgrade/SelectView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/evolution/EvolutionAnswers.h"

namespace crafttest {
namespace {

using card::evolution::EvolutionAnswers;
using card::evolution::EvolutionController;
using card::evolution::EvolutionMainView;
using card::evolution::EvoResultView;

// Reduces a card list to its user card ids. A set compares without regard to order and folds
// duplicates, so the tables below state who is listed, not in which order or how often.
std::set<int> userIds(const std::vector<std::shared_ptr<card::card::CardVo>>& list) {
  std::set<int> out;
  for (const auto& c : list) out.insert(c->UserCardId);
  return out;
}

// Holds the steps the tests share. A failed ASSERT inside open() or choose() returns from that
// helper alone, which is why the waits there are worth reading first when a later expectation
// fails.
class EvolutionTest : public CraftTest {
 protected:
  EvolutionController& c() { return EvolutionController::getInstance(); }
  EvolutionMainView* view() { return c().view(); }
  // Opens the screen with the colour limit and the decks answered.
  void open(int color = 5, const std::string& inDecks = "") {
    // The answers are registered before initEvoView() because that call sends both requests at
    // once.
    answer("evolution.GetColor", Json{{"status", 1}, {"data", {{"Color", color}}}});
    answer("card.GetCardGroup", decks(inDecks));
    c().initEvoView();
    ASSERT_TRUE(waitSent("card.GetCardGroup", 1));
    // Having the request out is not enough: while evoColor is still 0 the target list stays empty,
    // so the helper ends only when the limit has been stored.
    ASSERT_TRUE(waitFor([&] { return c().evoColor == color; }));
  }
  // Chooses the target and the material through the pickers' confirms.
  void choose(const std::shared_ptr<card::card::CardVo>& target, const std::shared_ptr<card::card::CardVo>& material) {
    // One answer serves both pickers. Level and evolution state are taken from the card objects,
    // so the listing rules judge the same values that the test gave its cards.
    answer("card.GetUserCards", cards({userCard(target->UserCardId, target->CardId, target->Level, target->Evolution),
                                       userCard(material->UserCardId, material->CardId, material->Level,
                                                material->Evolution)}));
    c().choiceTargetAction(view()->mode(), nullptr, false);
    // The picker hands over its choice as std::any, which must hold exactly a shared_ptr to CardVo
    // to be cast back. Passing the test's own pointer is what lets later checks compare
    // currentTarget with target.
    c().setStrengItemAction({std::any(target)});
    c().closeSelectViewAction();
    // The target must be confirmed by now, as the list of materials depends on its kind and
    // colour.
    c().choiceStuffAction(target, view()->mode(), nullptr);
    c().setStrengItemAction({std::any(material)});
    c().closeSelectViewAction();
    // With both cards chosen the price request goes out; settling here lets its answer reach the
    // view before a test reads the price or counts requests.
    ASSERT_TRUE(settle());
  }
  // A result view that exists but hangs on no parent does not count as shown, so the parent is
  // checked too.
  bool resultShown() { return c().resultView() && c().resultView()->parent() == main; }
};

// The target and material tables at their edges, read straight from card
// lists as the server sends them.
TEST_F(EvolutionTest, TargetsAndMaterialsFollowTheLevelColourDeckAndUniversalRules) {
  // The arguments are user card id, card id, level and evolution state. Card 1 is one level short,
  // card 3 one level over, card 4 is already evolved and card 7 has an id the card data does not
  // know; the others differ in colour.
  const Json list = cards({userCard(1, 4, 9), userCard(2, 4, 10), userCard(3, 4, 11), userCard(4, 4, 10, 1),
                           userCard(5, 5, 10), userCard(6, 3, 10), userCard(7, 777, 10), userCard(8, 1, 10)});
  struct TargetCase {
    int mode, color;
    bool inDeckOnly;
    std::set<int> listed;
  } targets[] = {
      {EvolutionAnswers::MODE_EVOLVE, 5, false, {2, 5, 6, 8}},  // level 10 only, unevolved, no unknown card
      {EvolutionAnswers::MODE_EVOLVE, 4, false, {2, 6, 8}},     // a 5-star card is above the limit
      {EvolutionAnswers::MODE_EVOLVE, 0, false, {}},            // no limit yet: nothing
      {EvolutionAnswers::MODE_REROLL, 5, false, {4}},           // evolved only
      {EvolutionAnswers::MODE_EVOLVE, 5, true, {6}},            // only cards in a deck
  };
  // The deck ids are strings, unlike the integer ids in the list. Card 4 is in a deck as well but
  // evolved, so the in-deck evolution case still leaves 6 alone.
  for (const auto& t : targets)
    EXPECT_EQ(userIds(EvolutionAnswers::targets(list, t.mode, t.color, t.inDeckOnly, {"6", "4"})), t.listed)
        << "mode " << t.mode << " colour " << t.color << " in decks " << t.inDeckOnly;

  // Each entry sits on one side of a rule. For the drake, 10 passes both modes, 11 fails evolution
  // by its state and 12 by its level, while 13 and 14 show the universal card passing at levels 0
  // and 3. Cards 15 and 16 are universal cards of other colours.
  const Json stuff = cards({userCard(10, 4, 10), userCard(11, 4, 12, 1), userCard(12, 4, 1), userCard(13, 6002, 0),
                            userCard(14, 6002, 3, 1), userCard(15, 6001, 10), userCard(16, 6003, 10),
                            userCard(17, 4, 10), userCard(18, 6002, 0), userCard(19, 3, 10), userCard(20, 4, 10)});
  // The targets reuse ids 20 and 19 from the list. Card 20 would otherwise be a valid material for
  // the drake, just like 10, so its absence proves that the target is left out.
  auto drake = card(4, {{"UserCardId", 20}, {"Level", 10}});
  auto wolf = card(3, {{"UserCardId", 19}, {"Level", 10}});
  // Card 17 equals card 10 and card 18 equals card 13 in everything but the id, so being in a deck
  // is the one thing that can exclude them.
  const std::set<std::string> inDeck{"17", "18"};
  struct MaterialCase {
    std::shared_ptr<card::card::CardVo> target;
    int mode;
    std::set<int> listed;
  } materials[] = {
      // Own kind at level 10 or more and unevolved, or the colour's
      // universal card at any level and state; never the target itself or
      // a card in a deck.
      {drake, EvolutionAnswers::MODE_EVOLVE, {10, 13, 14}},
      // Re-roll: own kind at any level, evolved or not.
      {drake, EvolutionAnswers::MODE_REROLL, {10, 11, 12, 13, 14}},
      // A colour-3 target takes 6001 only.
      {wolf, EvolutionAnswers::MODE_EVOLVE, {15}},
      {wolf, EvolutionAnswers::MODE_REROLL, {15}},
  };
  for (const auto& m : materials)
    EXPECT_EQ(userIds(EvolutionAnswers::materials(stuff, *m.target, m.mode, inDeck)), m.listed)
        << m.target->CardName << " mode " << m.mode;
}

TEST_F(EvolutionTest, OpeningAsksColourAndDecksSideBySideAndNoTargetPassesBeforeTheLimit) {
  // The last argument holds this answer back, which opens a gap in which the screen is up and the
  // decks may be known but the limit is not.
  answer("evolution.GetColor", Json{{"status", 1}, {"data", {{"Color", 5}}}}, 1500);
  answer("card.GetCardGroup", decks("1"));
  answer("card.GetUserCards", cards({userCard(1, 4, 10)}));
  c().initEvoView();
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->parent(), main);
  // Both requests are out before either answer is handled.
  ASSERT_TRUE(waitFor([&] { return sent("evolution.GetColor").size() == 1 && sent("card.GetCardGroup").size() == 1; }));
  EXPECT_EQ(c().evoColor, 0);
  // The limit has not come: the card is refused, with the tip.
  c().choiceTargetAction(0, nullptr, false);
  ASSERT_TRUE(waitSent("card.GetUserCards", 1));
  // The picker was filled while the limit was 0. It stays empty after the limit arrives, so an
  // open picker is not refilled by it; the choice has to be started again.
  ASSERT_TRUE(waitFor([&] { return c().evoColor == 5; }));
  ASSERT_NE(c().picker(), nullptr);
  EXPECT_EQ(c().picker()->parent(), main);
  EXPECT_TRUE(c().picker()->allItems->empty());
  EXPECT_TRUE(dialogShows("None of your cards can be chosen here."));

  // With the limit the same card is listed; the picker is a single choice
  // with its in-deck switch, which lists the deck's cards only.
  c().choiceTargetAction(0, nullptr, false);
  ASSERT_TRUE(waitSent("card.GetUserCards", 2));
  EXPECT_EQ(c().picker()->allItems->size(), 1u);
  EXPECT_TRUE(c().picker()->panel()->getChildByName("btn_showGroupItem")->visible());
  answer("card.GetUserCards", cards({userCard(1, 4, 10), userCard(2, 3, 10)}));
  // Cards 1 and 2 both qualify as targets, but the deck answer names only 1, so the list shrinks
  // to one here and goes back to two with getItemReqAction().
  c().getGroupVosAction(0);
  ASSERT_TRUE(waitSent("card.GetUserCards", 3));
  ASSERT_EQ(c().picker()->allItems->size(), 1u);
  EXPECT_TRUE(c().inDeckOnly());
  c().getItemReqAction(0);
  ASSERT_TRUE(waitSent("card.GetUserCards", 4));
  EXPECT_EQ(c().picker()->allItems->size(), 2u);
}

TEST_F(EvolutionTest, APreviewChangesNothingAndAnEvolutionEvolvesTheCardAndTakesTheServersCoins) {
  open();
  auto target = card(4, {{"UserCardId", 31}, {"Level", 10}, {"Exp", 550}});
  auto material = card(4, {{"UserCardId", 32}, {"Level", 10}});
  answer("evolution.GetCoins", Json{{"status", 1}, {"data", {{"Coins", 3000}, {"SkillLevel", "Lv.1"}}}});
  choose(target, material);
  ASSERT_EQ(sent("evolution.GetCoins").size(), 1u);
  // Type tells the server which operation is priced: 1 for an evolution, where the re-roll test
  // expects 2.
  EXPECT_EQ(sent("evolution.GetCoins")[0].param("Type"), "1");
  EXPECT_EQ(sent("evolution.GetCoins")[0].param("UserCardId1"), "31");
  EXPECT_EQ(sent("evolution.GetCoins")[0].param("UserCardId2"), "32");
  EXPECT_EQ(text(view(), "txt_needGold"), "3000");
  EXPECT_EQ(text(view(), "txt_skillLv"), "Lv.1");

  answer("evolution.Preview", Json{{"status", 1}, {"data", {{"SkillNew", "50_0_51"}, {"SkillLevel", "Lv.1"}}}});
  view()->preview();
  ASSERT_TRUE(waitSent("evolution.Preview", 1));
  EXPECT_EQ(sent("evolution.Preview")[0].param("Type"), "1");
  ASSERT_TRUE(resultShown());
  EXPECT_EQ(text(c().resultView(), "txt_previewTips"), "A preview: the card does not change.");
  // Skill ids come joined by underscores and a 0 is an empty slot: "50_0_51" gives Rage for 50,
  // nothing for 0 and Quake for 51. Three spaces follow each name, the last one included.
  EXPECT_EQ(text(c().resultView(), "txt_newSkill"), "Rage   Quake   ");
  EXPECT_EQ(text(c().resultView(), "txt_oldSkill"), "Heal   ");
  // The result view shows the new skills, yet the card object is the one the main view still uses,
  // so state, skills and cost must read as before.
  EXPECT_EQ(target->Evolution, 0);
  EXPECT_EQ(target->SkillNew, "40");
  EXPECT_EQ(target->Cost, 9) << "the preview puts the cost back";
  EXPECT_EQ(vo().Coins, 10000);
  c().closeResultViewAction();

  // "2999.9" coins: exactly int() of it leaves the profile.
  answer("evolution.Evolution",
         Json{{"status", 1}, {"data", {{"SkillNew", "52"}, {"SkillLevel", "Lv.2"}, {"Coins", "2999.9"}}}});
  view()->evolve();
  ASSERT_TRUE(waitSent("evolution.Evolution", 1));
  EXPECT_EQ(sent("evolution.Evolution")[0].param("UserCardId1"), "31");
  EXPECT_EQ(sent("evolution.Evolution")[0].param("UserCardId2"), "32");
  EXPECT_EQ(target->Evolution, 1);
  EXPECT_EQ(target->SkillNew, "52");
  EXPECT_EQ(target->Cost, 11) << "an evolved card costs its evolved cost";
  // The sum comes from this answer and not from the 3000 quoted earlier. Cutting "2999.9" to 2999
  // leaves 7001; rounding it would leave 7000.
  EXPECT_EQ(vo().Coins, 10000 - 2999);
  ASSERT_TRUE(resultShown());
  EXPECT_EQ(text(c().resultView(), "txt_previewTips"), "");
  EXPECT_EQ(view()->currentTarget, nullptr) << "after an evolution target and material are gone";
  EXPECT_EQ(view()->material(), nullptr);
  EXPECT_EQ(text(view(), "txt_needGold"), "");
}

TEST_F(EvolutionTest, AReRollKeepsTheTargetWithItsNewSkillsAndCountAndDropsTheMaterial) {
  // The limit is static and is set before the screen opens. With WashTime 1 below 3 the card may
  // still be re-rolled directly instead of going to the skill choice.
  EvolutionController::evolution_wash_times = 3;
  open();
  // The mode has to change before choose(), which passes view()->mode() to both pickers; only
  // re-roll lists an evolved target and a material of level 1.
  view()->setEffect(1);
  auto target = card(4, {{"UserCardId", 41}, {"Level", 10}, {"Evolution", 1}, {"WashTime", 1}, {"SkillNew", "50"}});
  auto material = card(4, {{"UserCardId", 42}, {"Level", 1}});
  choose(target, material);
  EXPECT_EQ(sent("evolution.GetCoins")[0].param("Type"), "2");

  answer("evolution.Preview", Json{{"status", 1}, {"data", {{"SkillNew", "53"}, {"SkillLevel", "Lv.3"}}}});
  view()->preview();
  ASSERT_TRUE(waitSent("evolution.Preview", 1));
  EXPECT_EQ(sent("evolution.Preview")[0].param("Type"), "2");
  EXPECT_EQ(text(c().resultView(), "txt_washTimes"), "2") << "the preview shows the count it would reach";
  EXPECT_EQ(target->WashTime, 1);
  EXPECT_EQ(target->SkillNew, "50");
  c().closeResultViewAction();

  answer("evolution.WashSkill", Json{{"status", 1}, {"data", {{"SkillNew", "51"}, {"Coins", 1500}}}});
  view()->rush();
  ASSERT_TRUE(waitSent("evolution.WashSkill", 1));
  // The count goes from 1 to 2 here, not to 3, because the preview displayed 2 without storing it.
  EXPECT_EQ(target->WashTime, 2);
  EXPECT_EQ(target->SkillNew, "51");
  EXPECT_EQ(text(c().resultView(), "txt_oldSkill"), "Rage   ") << "the old skills beside the new ones";
  EXPECT_EQ(text(c().resultView(), "txt_newSkill"), "Quake   ");
  EXPECT_EQ(vo().Coins, 8500);
  EXPECT_EQ(view()->currentTarget, target) << "the target stays chosen";
  EXPECT_EQ(view()->material(), nullptr);
  EXPECT_EQ(text(view(), "txt_rushTimes"), "2");
  // The target stays on the main view, so its own skill text must be redrawn from the new id 51 as
  // well.
  EXPECT_EQ(text(view(), "txt_skill"), "Quake   ");
}

TEST_F(EvolutionTest, AtTheReRollLimitTheSkillIsChosenInTheChooserOfTheEvolutionKind) {
  // A profile without the field leaves the limit at 0: every evolved card
  // goes to the skill choice.
  open();
  view()->setEffect(1);
  auto target = card(4, {{"UserCardId", 51}, {"Level", 10}, {"Evolution", 1}, {"WashTime", 0}, {"SkillNew", "50"}});
  auto material = card(6002, {{"UserCardId", 52}});
  // Setting the target directly is enough to switch the buttons: 0 re-rolls have already reached a
  // limit of 0, so the skill choice replaces the re-roll.
  view()->setTarget(target);
  EXPECT_TRUE(view()->ui()->getChildByName("btn_choiceSkill")->visible());
  EXPECT_FALSE(view()->ui()->getChildByName("btn_rush")->visible());
  choose(target, material);

  answer("evolution.GetWashSkills", Json{{"status", 1}, {"data", {{"SkillNews", Json::array({51, 52, 53})}}}});
  view()->choiceSkill();
  ASSERT_TRUE(waitSent("evolution.GetWashSkills", 1));
  EXPECT_EQ(sent("evolution.GetWashSkills")[0].param("UserCardId"), "51");
  card::pvp::PvpDeploySkill* chooser = c().chooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->type(), card::pvp::PvpDeploySkill::TYPE_EVOLUTION);
  EXPECT_EQ(chooser->parent(), main);
  // Despite its name, stuffCardId() gives the material's user card id, 52, and not its card id
  // 6002.
  EXPECT_EQ(chooser->stuffCardId(), 52);
  EXPECT_EQ(chooser->skillAt(2), 53);

  // New offers cost nothing: no question before the refresh.
  answer("evolution.RefreshWashSkill", Json{{"status", 1}, {"data", {{"SkillNews", "50_53"}}}});
  chooser->refresh();
  ASSERT_TRUE(waitSent("evolution.RefreshWashSkill", 1));
  EXPECT_TRUE(dialogs().empty()) << "no question before a free refresh";
  EXPECT_EQ(chooser->skillAt(1), 53);

  answer("evolution.SetWashSkill", Json{{"status", 1}, {"data", {{"SkillNew", "53"}, {"Coins", 800}}}});
  // The chooser takes a position, not a skill id: place 1 of the refreshed offers is what goes out
  // as SkillId 53.
  chooser->choose(1);
  chooser->wash();
  ASSERT_TRUE(waitSent("evolution.SetWashSkill", 1));
  const auto set = sent("evolution.SetWashSkill")[0];
  EXPECT_EQ(set.param("SkillId"), "53");
  EXPECT_EQ(set.param("UserCardId1"), "51");
  EXPECT_EQ(set.param("UserCardId2"), "52");
  EXPECT_EQ(c().chooser(), nullptr) << "the chooser closes on the answer";
  EXPECT_EQ(target->SkillNew, "53");
  EXPECT_EQ(target->WashTime, 1);
  EXPECT_EQ(vo().Coins, 9200);
  EXPECT_TRUE(resultShown());
}

TEST_F(EvolutionTest, AnEmptyMaterialChoiceClearsTheMaterialAndAsksNoPrice) {
  open();
  auto target = card(4, {{"UserCardId", 61}, {"Level", 10}});
  auto material = card(4, {{"UserCardId", 62}, {"Level", 10}});
  choose(target, material);
  ASSERT_EQ(sent("evolution.GetCoins").size(), 1u);
  // The material already chosen is passed along as the current choice, and the empty list that
  // follows stands for confirming with nothing selected.
  c().choiceStuffAction(target, 0, material);
  c().setStrengItemAction({});
  c().closeSelectViewAction();
  ASSERT_TRUE(settle());
  EXPECT_EQ(view()->material(), nullptr);
  // Still the one request from choose(). The settle() above gives a stray price request time to
  // appear before the count is read.
  EXPECT_EQ(sent("evolution.GetCoins").size(), 1u);
  EXPECT_EQ(view()->currentTarget, target);
}

TEST_F(EvolutionTest, AnswersAfterTheScreenClosedTouchNoScreenButTheCoinsStillGo) {
  open();
  auto target = card(4, {{"UserCardId", 71}, {"Level", 10}});
  auto material = card(4, {{"UserCardId", 72}, {"Level", 10}});
  choose(target, material);
  answer("card.GetUserCards", cards({userCard(71, 4, 10)}), 600);
  // choose() has already sent card list requests, so the new one is counted relative to them.
  const size_t listed = sent("card.GetUserCards").size();
  c().choiceTargetAction(0, nullptr, false);
  answer("evolution.Evolution", Json{{"status", 1}, {"data", {{"SkillNew", "52"}, {"Coins", 700}}}}, 600);
  c().EvoAction(target, material);
  // Both requests must be out and unanswered when the screen closes; the delays of 600 keep the
  // answers back until then.
  ASSERT_TRUE(waitFor([&] { return sent("evolution.Evolution").size() == 1 && sent("card.GetUserCards").size() == listed + 1;
  }));
  c().closeAction();
  EXPECT_EQ(c().view(), nullptr);
  EXPECT_EQ(c().picker(), nullptr);
  // Lets both late answers arrive with no view and no picker left to receive them.
  ASSERT_TRUE(settle());
  EXPECT_EQ(vo().Coins, 9300) << "the server took its coins";
  EXPECT_EQ(target->Evolution, 0) << "the closed screen's card is left alone";
  EXPECT_FALSE(resultShown());
  EXPECT_FALSE(dialogShows("None of your cards"));
}

TEST_F(EvolutionTest, ARefusedEvolutionLeavesCardCoinsAndChoiceAsTheyWere) {
  open();
  auto target = card(4, {{"UserCardId", 81}, {"Level", 10}});
  auto material = card(4, {{"UserCardId", 82}, {"Level", 10}});
  choose(target, material);
  // Status 0 marks a refusal, and its message is shown to the player as it stands. Nothing may be
  // changed before the status has been read.
  answer("evolution.Evolution", Json{{"status", 0}, {"message", "Not enough coins."}});
  view()->evolve();
  ASSERT_TRUE(waitSent("evolution.Evolution", 1));
  EXPECT_TRUE(dialogShows("Not enough coins."));
  EXPECT_EQ(target->Evolution, 0);
  EXPECT_EQ(vo().Coins, 10000);
  EXPECT_EQ(view()->currentTarget, target);
  EXPECT_EQ(view()->material(), material);
  EXPECT_FALSE(resultShown());
}

}  // namespace
}  // namespace crafttest
