/*
 * Drives the card-treating controller through composing cards from chips and decomposing cards
 * into chips, with the server's answers scripted. The tests call the controller's actions
 * directly, wait for the request they cause, then check the views, the player's coins and the
 * requests sent. Decomposing has the longest path: a card is set on the screen, the answer fills a
 * result view, an animation plays, and only then does the result go on the main clip. The
 * controller is one shared instance, and several tests check which of its views are kept and
 * reused and which are dropped.
 */
#include <set>

#include "../evolution/CraftFixture.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/view/treating/ComposeItem.h"
#include "card/view/treating/ComposeMainView.h"
#include "card/view/treating/DecomposeMainView.h"
#include "card/view/treating/DecomposeResultView.h"
#include "card/view/card/ItemBase.h"
#include "card/view/upgrade/SelectView.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace crafttest {
namespace {

using card::treating::CardTreatingController;
using card::treating::ChipAnswers;
using card::treating::ComposeMainView;
using card::treating::DecomposeMainView;
using card::treating::DecomposeResultView;

// Card ids cycle through 1 to 5 and the price grows with the index, so entry 6 is card 2 with
// ChipNum 6 and Coins 700. The three universal counts go beside "data", where the parser looks for
// them.
Json chipList(int entries, int num3 = 0, int num4 = 0, int num5 = 0) {
  Json list = Json::array();
  for (int i = 0; i < entries; ++i)
    list.push_back({{"CardId", 1 + i % 5}, {"ChipNum", i}, {"ChipAmount", 10}, {"Coins", 100 * (i + 1)}});
  return Json{{"status", 1}, {"data", {{"CardChips", list}}}, {"supernum3", num3}, {"supernum4", num4},
              {"supernum5", num5}};
}

class TreatingTest : public CraftTest {
 protected:
  CardTreatingController& c() { return CardTreatingController::getInstance(); }
  // True only for a direct child of main. A null view counts as not shown, so callers need no
  // check of their own.
  bool onMain(const platform::DisplayObject* o) { return o && o->parent() == main; }
  // Runs the frames of the decompose animation until the result shows.
  bool playAnimation() {
    // Both conditions are needed: the result is built before the animation ends, so its existence
    // alone proves nothing. A missing animation counts as finished.
    return waitFor([&] {
      return c().decomposeResultView() && onMain(c().decomposeResultView()) && !onMain(c().decomposeAnim());
    });
  }
  // The deck answer is scripted before the view opens, because opening is what asks for it. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  void openDecompose(const std::string& inDecks = "") {
    answer("card.GetCardGroup", decks(inDecks));
    c().openDecomposeView();
    ASSERT_TRUE(waitSent("card.GetCardGroup", 1));
  }
};

TEST_F(TreatingTest, ChipEntriesPairIntoRowsAndTheUniversalCountsAreReadBesideTheData) {
  // Six entries, of which 424242 is unknown. The five left pair up in order as (1, 3), (4, 5) and
  // (6001, none). The ChipNum "4" is text on purpose and must be read as the number 4, and the
  // supernum4 of 9 inside data is a decoy for the 2 beside it.
  const Json answer = Json{{"status", 1},
                           {"data",
                            {{"CardChips",
                              Json::array({Json{{"CardId", 1}, {"ChipNum", 2}},
                                           Json{{"CardId", 424242}, {"ChipNum", 9}},
                                           Json{{"CardId", 3}, {"ChipNum", "4"}, {"ChipAmount", 10}},
                                           Json{{"CardId", 4}}, Json{{"CardId", 5}}, Json{{"CardId", 6001}}})},
                             {"supernum4", 9}}},
                           {"supernum3", 1},
                           {"supernum4", 2}};
  const auto list = ChipAnswers::chipList(answer);
  ASSERT_EQ(list.entries.size(), 5u) << "an entry of a card the table lacks is skipped";
  EXPECT_EQ(list.entries[1].ChipNum, 4);
  EXPECT_EQ(list.num3, 1);
  EXPECT_EQ(list.num4, 2) << "read beside data, not inside it";
  EXPECT_EQ(list.num5, 0);
  const auto rows = ChipAnswers::rows(list.entries);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].left.CardId, 4);
  EXPECT_EQ(rows[1].right->CardId, 5);
  EXPECT_EQ(rows[2].left.CardId, 6001);
  // An odd count leaves the last row's right side without a value, so code that draws rows must
  // test it before use.
  EXPECT_FALSE(rows[2].right.has_value());
  EXPECT_TRUE(ChipAnswers::rows({}).empty());
}

TEST_F(TreatingTest, AComposeTakesTheEntrysCoinsShowsTheBannerAndReloadsOnTheSamePage) {
  answer("cardchip.GetCardChips", chipList(24, 1, 2, 3));
  c().openComposeView();
  ASSERT_NE(c().composeView(), nullptr);
  // The view exists as soon as it is opened but joins main only once the list has come.
  EXPECT_FALSE(onMain(c().composeView())) << "not shown before the list";
  ASSERT_TRUE(waitSent("cardchip.GetCardChips", 1));
  ComposeMainView* view = c().composeView();
  ASSERT_TRUE(onMain(view));
  EXPECT_EQ(text(view, "txt_gold"), "10000");
  EXPECT_EQ(text(view, "txt_superNum5"), "3");
  // Moving off the first page gives the later check its meaning: a reload that went back to the
  // start would show page 0.
  view->rightPage();
  ASSERT_EQ(view->page(), 1);

  view->choose("2", view->items().front());
  // The price charged is the 400 passed here: 10000 - 400 = 9600. The list has no entry of card 2
  // at 400, its first one costing 200, so the result cannot come from the list.
  c().composeAction("2", true, 400);
  ASSERT_TRUE(waitSent("cardchip.GetCardChips", 2));
  ASSERT_EQ(sent("cardchip.Compose").size(), 1u);
  EXPECT_EQ(sent("cardchip.Compose")[0].param("ChipId"), "2");
  EXPECT_EQ(sent("cardchip.Compose")[0].param("IsSuper"), "1");
  EXPECT_EQ(vo().Coins, 9600);
  EXPECT_EQ(text(view, "txt_gold"), "9600") << "the screen shows the new coins";
  EXPECT_EQ(view->page(), 1) << "the list reloads on the page shown";
  EXPECT_EQ(view->targetItem(), nullptr) << "the refresh forgets the chosen cell";
  auto& banner = card::guide::GuideMessageController::getInstance();
  EXPECT_NE(banner.alert(), nullptr) << "the composed card slides in";

  // A refused compose keeps the coins and the screen.
  answer("cardchip.Compose", Json{{"status", 0}, {"message", "Not enough chips."}});
  c().composeAction("3", false, 500);
  ASSERT_TRUE(waitSent("cardchip.Compose", 2));
  EXPECT_TRUE(dialogShows("Not enough chips."));
  EXPECT_EQ(vo().Coins, 9600);
  // Still two list requests, the opening one and the reload after the success: a refusal does not
  // reload.
  EXPECT_EQ(sent("cardchip.GetCardChips").size(), 2u);

  c().composeCloseAction();
  EXPECT_EQ(c().composeView(), nullptr);
}

TEST_F(TreatingTest, ThePickerOffersDecomposableCardsOfFourStarsAndUpOutsideTheDecksWithTheCurrentOneChosen) {
  openDecompose("5");
  // Nine cards, each but the first two breaking one rule of the picker, so a rule that stops
  // working shows up as an extra id in the set.
  answer("card.GetUserCards", cards({userCard(1, 4, 3), userCard(2, 5, 0), userCard(3, 3, 10), userCard(4, 6),
                                     userCard(5, 4), userCard(6, 7), userCard(7, 8), userCard(8, 424242),
                                     userCard(9, 2, 10)}));
  DecomposeMainView* screen = c().decomposeView();
  ASSERT_TRUE(onMain(screen));
  c().decomposeChoiceCardAction(nullptr);
  ASSERT_TRUE(waitSent("card.GetUserCards", 1));
  card::upgrade::SelectView* picker = c().selectView();
  ASSERT_TRUE(onMain(picker));
  std::set<int> offered;
  // The pointer form of any_cast gives null when the type differs, and it is dereferenced at once.
  // The picker's items must therefore hold exactly a shared_ptr to CardVo.
  for (const auto& r : *picker->allItems) offered.insert((*std::any_cast<std::shared_ptr<card::card::CardVo>>(&r))->UserCardId);
  // 3 and 9 have too few stars, 4 is not decomposable, 5 is in a deck, 6
  // a boss, 7 an item card, 8 unknown.
  EXPECT_EQ(offered, (std::set<int>{1, 2}));
  // The picker is shared with other features, so its group box is hidden here and its label
  // carries the tip instead.
  EXPECT_FALSE(picker->panel()->getChildByName("btn_showGroupItem")->visible());
  EXPECT_EQ(text(picker->panel(), "txt_showGroup"), "Cards in decks cannot be decomposed.");
  // The tip is drawn whole: in the box's place it has the room a label
  // beside the box has not.
  auto* tip = dynamic_cast<platform::TextField*>(picker->panel()->getChildByName("txt_showGroup"));
  ASSERT_NE(tip, nullptr);
  EXPECT_LE(tip->inkRight(), tip->width() + 0.5) << "drawn to " << tip->inkRight() << " px";

  // The confirm hands the choice to the screen; the picker goes.
  c().setStrengItemAction({picker->allItems->front()});
  c().closeSelectViewAction();
  EXPECT_FALSE(onMain(picker));
  ASSERT_NE(screen->currentCardVo(), nullptr);
  const int chosen = screen->currentCardVo()->UserCardId;
  c().decomposeChoiceCardAction(screen->currentCardVo());
  ASSERT_TRUE(waitSent("card.GetUserCards", 2));
  // This reads the pointer taken at the first opening, so the test relies on the controller
  // showing the same picker again.
  ASSERT_EQ(picker->selecteds->size(), 1u) << "the current card stands chosen";
  EXPECT_EQ((*std::any_cast<std::shared_ptr<card::card::CardVo>>(&picker->selecteds->front()))->UserCardId, chosen);
  // Confirming nothing leaves the screen's card.
  c().setStrengItemAction({});
  EXPECT_EQ(screen->currentCardVo()->UserCardId, chosen);
}

TEST_F(TreatingTest, TwoDecompositionsReuseTheAnimationAndTheResultWhichShowsOnlyTheLatestGains) {
  openDecompose();
  int guides = 0;
  CardTreatingController::Hooks hooks;
  // The hook counts the guide calls. The count is read once the first animation has played, and
  // must then be exactly 1.
  hooks.cardChipGuide = [&guides] { ++guides; };
  CardTreatingController::setHooks(hooks);
  DecomposeMainView* screen = c().decomposeView();
  screen->setDecomposeItem(card(4, {{"UserCardId", 11}, {"Level", 2}}));
  answer("cardchip.Decompose", Json{{"status", 1},
                                    {"data", Json::array({Json{{"ChipId", 4}, {"ChipNum", 5}},
                                                          Json{{"ChipId", 6002}, {"ChipNum", 1}}})},
                                    {"perfect", true}});
  c().decomposeAction(screen->currentCardVo());
  ASSERT_TRUE(waitSent("cardchip.Decompose", 1));
  EXPECT_EQ(sent("cardchip.Decompose")[0].param("UserCardId"), "11");
  platform::MovieClip* anim = c().decomposeAnim();
  ASSERT_TRUE(onMain(anim)) << "the animation plays first";
  DecomposeResultView* result = c().decomposeResultView();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(onMain(result)) << "the result waits for the animation";
  // The result already holds its two gains while the animation is still playing; only its place on
  // main is put off.
  EXPECT_EQ(result->chips().size(), 2u);
  ASSERT_TRUE(playAnimation());
  EXPECT_EQ(guides, 1);
  EXPECT_EQ(screen->currentCardVo(), nullptr) << "the decomposed card is gone from the screen";
  const auto slots = result->slots();
  // Each slot reads name*count, and a slot without a gain is an empty text, not a missing one.
  EXPECT_EQ(slots[0]->text(), "Drake chips*5");
  EXPECT_EQ(slots[1]->text(), "Universal IV chips*1");
  EXPECT_EQ(slots[2]->text(), "");
  EXPECT_EQ(result->chipBmps().size(), 2u);
  ASSERT_NE(result->perfectClip(), nullptr);
  EXPECT_EQ(result->perfectClip()->parent(), result);

  // Closing empties the result view and takes the perfect clip off it, but keeps the object. The
  // pointers in result and anim are used again below.
  c().decomposeCloseAction();
  EXPECT_FALSE(onMain(result));
  EXPECT_TRUE(result->chips().empty());
  EXPECT_EQ(result->perfectClip()->parent(), nullptr);

  screen->setDecomposeItem(card(5, {{"UserCardId", 12}}));
  // This answer has no "perfect" key, so the clip shown the first time must stay off, which is
  // checked after the animation.
  answer("cardchip.Decompose", Json{{"status", 1}, {"data", Json::array({Json{{"ChipId", 5}, {"ChipNum", 3}}})}});
  c().decomposeAction(screen->currentCardVo());
  ASSERT_TRUE(waitSent("cardchip.Decompose", 2));
  EXPECT_EQ(c().decomposeAnim(), anim) << "the same clip";
  EXPECT_EQ(c().decomposeResultView(), result) << "the same result screen";
  ASSERT_TRUE(playAnimation());
  EXPECT_EQ(result->chips().size(), 1u);
  EXPECT_EQ(result->slots()[0]->text(), "Titan chips*3");
  EXPECT_EQ(result->slots()[1]->text(), "") << "only the latest gains";
  EXPECT_EQ(result->perfectClip()->parent(), nullptr);

  // Unlike the close action, this drops the screen, the result and the animation, so the pointers
  // held above must not be used from here on.
  c().decomposeSetNullAction();
  EXPECT_EQ(c().decomposeView(), nullptr);
  EXPECT_EQ(c().decomposeResultView(), nullptr);
  EXPECT_EQ(c().decomposeAnim(), nullptr);
  // A few frames run first, so that anything still waiting on a frame has the chance to put a view
  // back on main and be caught.
  for (int i = 0; i < 3; ++i) h.frame();
  EXPECT_EQ(main->numChildren(), 0);
}

TEST_F(TreatingTest, EveryGainShowsAndUnknownOnesAreLeftOutAndWithoutItsClipTheResultShowsAtOnce) {
  openDecompose();
  // With a clip name that cannot be found there is no animation to wait for, and the result has to
  // go up straight from the answer.
  CardTreatingController::decomposeAnimClass = "no.such.clip";
  c().decomposeView()->setDecomposeItem(card(5, {{"UserCardId", 21}}));
  Json gains = Json::array();
  // Each count is the id modulo 7, so card 5 brings 5 chips. The unknown 424242 sits in the middle
  // and must take no slot, which puts card 5 in slot 4 as the fifth known gain.
  for (int id : {1, 2, 424242, 3, 4, 5}) gains.push_back({{"ChipId", id}, {"ChipNum", id % 7}});
  answer("cardchip.Decompose", Json{{"status", 1}, {"data", gains}});
  c().decomposeAction(c().decomposeView()->currentCardVo());
  ASSERT_TRUE(waitSent("cardchip.Decompose", 1));
  DecomposeResultView* result = c().decomposeResultView();
  ASSERT_TRUE(onMain(result)) << "no animation: the result at once";
  EXPECT_EQ(c().decomposeAnim(), nullptr);
  ASSERT_EQ(result->chips().size(), 5u) << "five known gains, none dropped";
  ASSERT_EQ(result->slots().size(), 5u);
  EXPECT_EQ(result->slots()[4]->text(), "Titan chips*5");
  // They share the row, each within the screen.
  for (auto* w : result->chips()) {
    // The bounds are taken in stage coordinates, so the check holds wherever the row itself is
    // placed.
    const auto b = w->getBounds(&stage());
    EXPECT_GE(b.x, 0);
    EXPECT_LE(b.x + b.width, 960);
  }
  // The card is cleared on this path too, not only when an animation ends.
  EXPECT_EQ(c().decomposeView()->currentCardVo(), nullptr);
}

TEST_F(TreatingTest, ARefusedOrLateDecompositionChangesNothing) {
  openDecompose();
  DecomposeMainView* screen = c().decomposeView();
  screen->setDecomposeItem(card(4, {{"UserCardId", 31}}));
  answer("cardchip.Decompose", Json{{"status", 0}, {"message", "That card is locked."}});
  c().decomposeAction(screen->currentCardVo());
  ASSERT_TRUE(waitSent("cardchip.Decompose", 1));
  EXPECT_TRUE(dialogShows("That card is locked."));
  // A refusal must not clear the choice: the same card is sent again further down.
  EXPECT_NE(screen->currentCardVo(), nullptr) << "the card stays";
  EXPECT_EQ(c().decomposeResultView(), nullptr);

  c().decomposeAction(nullptr);
  EXPECT_TRUE(dialogShows("Choose the card to decompose first."));

  answer("cardchip.Decompose", Json{{"status", 1}, {"data", Json::array({Json{{"ChipId", 4}, {"ChipNum", 1}}})}}, 600);
  c().decomposeAction(screen->currentCardVo());
  // Two requests in all, the refused one and this one. The wait ends on the request being counted,
  // so that the feature can be left while its answer is still on the way.
  ASSERT_TRUE(waitFor([&] { return sent("cardchip.Decompose").size() == 2; }));
  c().decomposeSetNullAction();
  // Time is given for the late answer to arrive after the views are gone. It must neither build a
  // result nor start the animation.
  ASSERT_TRUE(settle());
  EXPECT_EQ(c().decomposeResultView(), nullptr) << "the answer found the feature left";
  EXPECT_EQ(c().decomposeAnim(), nullptr);
}

}  // namespace
}  // namespace crafttest
