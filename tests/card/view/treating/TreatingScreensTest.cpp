#include "../../controller/evolution/CraftFixture.h"
#include "../../controller/pvp/PvpFixture.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/treating/ComposeItem.h"
#include "card/view/treating/ComposeMainView.h"
#include "card/view/treating/DecomposeMainView.h"
#include "card/vo/card/CardVo.h"
#include "card/util/slide/VerticalAchSlide.h"

namespace crafttest {
namespace {

using card::treating::ChipEntry;
using card::treating::ChipRow;
using card::treating::ComposeItem;
using card::treating::ComposeMainView;
using card::treating::DecomposeMainView;
using pvptest::Recorder;

class TreatingScreensTest : public CraftTest {
 protected:
  Recorder& rec() { return Recorder::getInstance(); }
  ComposeMainView* compose() {
    auto* v = main->addNew<ComposeMainView>();
    v->setContainer(&Recorder::getInstance());
    return v;
  }
  static std::vector<ChipRow> rows(size_t n) {
    std::vector<ChipRow> out;
    for (size_t i = 0; i < n; ++i)
      out.push_back({ChipEntry{1, int32_t(i), 10, 100}, ChipEntry{3, 10, 10, 200 + int32_t(i)}});
    return out;
  }
  void clearDialogs() {
    for (int i = main->numChildren() - 1; i >= 0; --i) {
      platform::DisplayObject* c = main->getChildAt(i);
      if (dynamic_cast<card::dialog::InfoView*>(c) || dynamic_cast<card::dialog::TipView*>(c)) main->removeChild(c);
    }
  }
};

// The universal rule, cell by cell: what txt_level shows, how many
// universal cards a compose would use, and whether the compose sign shows.
TEST_F(TreatingScreensTest, TheUniversalRuleCountsWhatACellWouldUse) {
  struct Case {
    int cardId, held, needed, usable, canUse;
    bool on;
    const char* level;
    int count;
    bool sign;
  } cases[] = {
      // A universal card's own chips: "-", the chips held, no sign short of all.
      {6002, 7, 10, 5, 0, false, "-", 7, false},
      {6002, 7, 10, 5, 0, true, "-", 7, false},
      {6002, 12, 10, 0, 0, false, "-", 10, true},
      // The 4-star example: 6 of 10 chips, 5 of them must be its own, 3
      // universal cards: 3 used and not enough, in both states.
      {4, 6, 10, 3, 5, true, "3", 3, false},
      {4, 6, 10, 3, 5, false, "3", 3, false},
      // With 4 universal cards: 4 used and enough, in both states.
      {4, 6, 10, 4, 5, true, "4", 4, true},
      {4, 6, 10, 4, 5, false, "4", 4, true},
      // All chips held: nothing used while off, the most usable while on.
      {4, 10, 10, 2, 5, false, "2", 0, true},
      {4, 10, 10, 2, 5, true, "2", 2, true},
      // More taken off than needed never counts below none.
      {4, 2, 4, 3, 9, true, "0", 0, false},
  };
  for (const auto& c : cases) {
    const auto s = ComposeItem::rule(c.cardId, c.held, c.needed, c.usable, c.canUse, c.on);
    EXPECT_EQ(s.level, c.level) << c.cardId << " " << c.held << "/" << c.needed << " on " << c.on;
    EXPECT_EQ(s.count, c.count) << c.cardId << " " << c.held << "/" << c.needed << " on " << c.on;
    EXPECT_EQ(s.composable, c.sign) << c.cardId << " " << c.held << "/" << c.needed << " on " << c.on;
  }
  // No universal card stands in for one or two stars, whatever the
  // colour-5 count.
  EXPECT_EQ(ComposeItem::usableFor(2, 1, 2, 9), 0);
  EXPECT_EQ(ComposeItem::usableFor(1, 1, 2, 9), 0);
  EXPECT_EQ(ComposeItem::usableFor(3, 1, 2, 9), 1);
  EXPECT_EQ(ComposeItem::usableFor(5, 1, 2, 9), 9);

  // A 2-star cell on the screen: 0 universal cards and its chips.
  ComposeMainView* view = compose();
  view->setList({ChipRow{ChipEntry{2, 3, 8, 100}, std::nullopt}}, 4, 4, 4);
  ASSERT_EQ(view->items().size(), 1u);
  ComposeItem* row = view->items().front();
  EXPECT_EQ(text(row->left, "txt_level"), "0");
  EXPECT_EQ(text(row->left, "txt_progress"), "3/8");
  EXPECT_EQ(text(row->left, "txt_name"), "Dryad ");
  EXPECT_FALSE(row->left->getChildByName("mc_compose")->visible());
  EXPECT_EQ(row->right, nullptr);
}

TEST_F(TreatingScreensTest, TenRowsMakeAPage) {
  struct Case {
    size_t rows;
    const char* first;
    const char* afterNext;
    size_t shownAfterNext;
  } cases[] = {{0, "1/1", "1/1", 0}, {10, "1/1", "1/1", 10}, {11, "1/2", "2/2", 1}};
  for (const auto& c : cases) {
    ComposeMainView* view = compose();
    view->setList(rows(c.rows), 0, 0, 0);
    EXPECT_EQ(text(view, "txt_page"), c.first) << c.rows;
    EXPECT_EQ(view->items().size(), std::min<size_t>(c.rows, 10));
    view->rightPage();
    EXPECT_EQ(text(view, "txt_page"), c.afterNext) << c.rows;
    EXPECT_EQ(view->items().size(), c.shownAfterNext);
    view->rightPage();
    EXPECT_EQ(text(view, "txt_page"), c.afterNext) << "no page past the last";
    view->leftPage();
    view->leftPage();
    EXPECT_EQ(view->page(), 0);
    main->removeChild(view);
  }
}

TEST_F(TreatingScreensTest, ComposingAsksFirstWhenUniversalCardsWouldBeUsed) {
  ComposeMainView* view = compose();
  view->compose();
  EXPECT_TRUE(dialogShows("Choose the card to compose first."));
  clearDialogs();
  // Row 0: a 1-star card short of chips (nothing stands in), and a 3-star
  // card with all its chips; row 1: a universal card with 7 of 10.
  view->setList({ChipRow{ChipEntry{1, 2, 10, 100}, ChipEntry{3, 10, 10, 250}},
                 ChipRow{ChipEntry{6001, 7, 10, 900}, std::nullopt}},
                1, 0, 0);
  ComposeItem* first = view->items()[0];
  ComposeItem* second = view->items()[1];

  view->choose("3", first);
  EXPECT_EQ(text(view, "txt_cost"), "250");
  EXPECT_TRUE(first->right->getChildByName("mc_gou")->visible());
  view->compose();
  ASSERT_EQ(rec().count("compose"), 1u) << "all chips and the switch off: no question";
  EXPECT_EQ(ria::argAt<std::string>(rec().last("compose"), 0), "3");
  EXPECT_FALSE(ria::argAt<bool>(rec().last("compose"), 1));
  EXPECT_EQ(ria::argAt<int>(rec().last("compose"), 2), 250);

  // The switch on: the same cell would use its one universal card.
  view->toggleSuper();
  EXPECT_TRUE(dialogShows("Universal cards will stand in for missing chips."));
  EXPECT_TRUE(view->useSuper());
  EXPECT_EQ(view->targetItem(), first) << "the chosen cell stays chosen";
  clearDialogs();
  view->compose();
  EXPECT_TRUE(dialogShows("This uses 1 universal cards. Compose anyway?"));
  EXPECT_EQ(rec().count("compose"), 1u) << "nothing sent before OK";
  card::dialog::InfoView* box = nullptr;
  for (int i = 0; i < main->numChildren(); ++i)
    if (auto* b = dynamic_cast<card::dialog::InfoView*>(main->getChildAt(i))) box = b;
  ASSERT_NE(box, nullptr);
  tapName(box, "OK");
  h.frame();
  ASSERT_EQ(rec().count("compose"), 2u);
  EXPECT_TRUE(ria::argAt<bool>(rec().last("compose"), 1));

  // The universal card's own chips ask with the chips it holds.
  clearDialogs();
  view->choose("6001", second);
  EXPECT_FALSE(first->right->getChildByName("mc_gou")->visible()) << "one tick at a time";
  view->compose();
  EXPECT_TRUE(dialogShows("This uses 7 universal cards. Compose anyway?"));
  clearDialogs();

  // A page change forgets the choice.
  view->setList(rows(11), 1, 0, 0);
  view->choose("1", view->items()[0]);
  view->rightPage();
  view->compose();
  EXPECT_TRUE(dialogShows("Choose the card to compose first."));
  EXPECT_EQ(text(view, "txt_cost"), "");
}

TEST_F(TreatingScreensTest, TheSwitchRecomputesEveryCellAndACardTapShowsTheChipsCard) {
  ComposeMainView* view = compose();
  view->setList({ChipRow{ChipEntry{4, 6, 10, 100}, ChipEntry{5, 1, 10, 100}}}, 0, 9, 2);
  ComposeItem* row = view->items()[0];
  // Drake: 10 less 5 of its own is 5 at most, 9 usable: 5; Titan: 2.
  EXPECT_EQ(row->leftNum, 4) << "off: the 4 missing chips";
  EXPECT_EQ(row->rightNum, 2);
  view->toggleSuper();
  EXPECT_EQ(row->leftNum, 5);
  EXPECT_TRUE(row->left->getChildByName("mc_compose")->visible());
  view->toggleSuper();
  EXPECT_TRUE(dialogShows("Universal cards will not be used."));
  EXPECT_EQ(row->leftNum, 4);

  // A real tap on the cell, beside its picture, chooses it.
  everyFrame([view] { view->update(); });
  h.frame();
  const platform::Rectangle cell = row->right->getBounds(&stage());
  clearDialogs();
  h.tap(cell.x + cell.width - 40, cell.y + cell.height / 2);
  h.frame();
  EXPECT_EQ(view->targetItem(), row);
  EXPECT_EQ(view->targetId(), "5");
  EXPECT_TRUE(row->right->getChildByName("mc_gou")->visible());
  row->clear();
  view->setList({ChipRow{ChipEntry{4, 6, 10, 100}, ChipEntry{5, 1, 10, 100}}}, 0, 9, 2);
  row = view->items()[0];

  // A tap on the picture opens the card, as chips, and holds the list.
  auto& popup = card::card::ItemSkillView::getInstance();
  row->tapped(row->left->getChildAt(1));
  EXPECT_TRUE(popup.isOpen());
  EXPECT_TRUE(static_cast<card::util::AchSlide*>(view->list())->pause());
  EXPECT_EQ(view->targetItem(), nullptr) << "the picture's tap chooses nothing";
  popup.closeView();
  h.frame();
  EXPECT_FALSE(static_cast<card::util::AchSlide*>(view->list())->pause());
}

TEST_F(TreatingScreensTest, DecomposingARareOrTrainedCardAsksFirst) {
  struct Case {
    int cardId, level;
    bool asks;
  } cases[] = {{4, 4, false}, {4, 5, true}, {5, 0, true}};
  for (const auto& c : cases)
    EXPECT_EQ(DecomposeMainView::asksFirst(*card(c.cardId, {{"Level", c.level}})), c.asks) << c.cardId << " " << c.level;

  auto* view = main->addNew<DecomposeMainView>();
  view->setContainer(&Recorder::getInstance());
  view->decompose();
  EXPECT_TRUE(dialogShows("Choose the card to decompose first."));
  view->choiceCard();
  ASSERT_EQ(rec().count("decomposeChoiceCard"), 1u);
  clearDialogs();
  view->setDecomposeItem(card(4, {{"UserCardId", 7}, {"Level", 4}}));
  view->decompose();
  ASSERT_EQ(rec().count("decompose"), 1u) << "a 4-star card of level 4 goes at once";
  view->setDecomposeItem(card(5, {{"UserCardId", 8}}));
  ASSERT_NE(view->currentCard(), nullptr);
  view->decompose();
  EXPECT_TRUE(dialogShows("This card is rare or well trained. Decompose it anyway?"));
  EXPECT_EQ(rec().count("decompose"), 1u);
  card::dialog::InfoView* box = nullptr;
  for (int i = 0; i < main->numChildren(); ++i)
    if (auto* b = dynamic_cast<card::dialog::InfoView*>(main->getChildAt(i))) box = b;
  ASSERT_NE(box, nullptr);
  tapName(box, "OK");
  h.frame();
  ASSERT_EQ(rec().count("decompose"), 2u);
  view->clearCard();
  EXPECT_EQ(view->currentCard(), nullptr);
  EXPECT_EQ(view->currentCardVo(), nullptr);
}

}  // namespace
}  // namespace crafttest
