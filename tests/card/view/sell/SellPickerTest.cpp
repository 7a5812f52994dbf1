/*
 * Drives the sell picker on a test stage and checks what it selects, counts and filters for cards
 * and runes. A test hands it a selection list, then the records, waits for the carousel's widgets,
 * and taps them or calls the picker directly. Results are read from the selection list and from
 * the panel's labels, so state and display have to agree. Several checks turn on whether a
 * selected record is shown or hidden by a filter at that moment.
 */
#include <nlohmann/json.hpp>

#include "card/controller/sell/SellController.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/card/CardWidgetFixture.h"
#include "card/view/card/ItemBase.h"
#include "card/view/sell/SelectView.h"
#include "platform/display/TextField.h"

namespace cardwidget_test {
namespace {

using card::card::ItemManager;
using card::sell::SelectView;
using CardPtr = std::shared_ptr<card::card::CardVo>;
using RunePtr = std::shared_ptr<card::card::RuneVo>;

std::string textIn(platform::DisplayObjectContainer* parent, const std::string& name) {
  if (!parent) return "<none>";
  for (int i = 0; i < parent->numChildren(); ++i) {
    platform::DisplayObject* c = parent->getChildAt(i);
    if (auto* t = dynamic_cast<platform::TextField*>(c); t && c->name() == name) return t->text();
    if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(c)) {
      std::string found = textIn(cc, name);
      if (found != "<none>") return found;
    }
  }
  return "<none>";
}

// The sell picker alone, with the sell controller as its container.
class SellPickerTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    picker = stage().addChild(std::make_unique<SelectView>());
    picker->setContainer(&card::sell::SellController::getInstance());
  }
  // Runs frames until the carousel has turned its card backs into widgets.
  void widgets(size_t count) {
    // The per-frame step the sell controller gives it.
    ASSERT_TRUE(h.runUntil([&] {
      picker->update();
      return picker->shownWidgets().size() >= count;
    }));
  }
  // The pointer form of any_cast gives null for another type, so rune widgets are passed over. The
  // local copy of the data must outlive c, which points into it. Null means no widget carries the
  // id yet, so call widgets() first.
  card::card::ItemBase* widgetOf(int userCardId) {
    for (card::card::ItemBase* w : picker->shownWidgets()) {
      const std::any data = w->getData();
      const auto* c = std::any_cast<CardPtr>(&data);
      if (c && *c && (*c)->UserCardId == userCardId) return w;
    }
    return nullptr;
  }
  std::vector<int> selectedIds() const {
    std::vector<int> ids;
    for (const auto& s : *picker->selecteds) {
      if (const auto* c = std::any_cast<CardPtr>(&s)) ids.push_back((*c)->UserCardId);
      if (const auto* r = std::any_cast<RunePtr>(&s)) ids.push_back((*r)->UserRuneId);
    }
    return ids;
  }
  std::string count() const { return textIn(picker->panel(), "txt_selectedNum"); }
  SelectView* picker = nullptr;
};

// Level 4 passes and level 5 does not; three stars pass and four do not; evolution or a lock
// refuses even a one-star card. The cardId picks the star count but is not always equal to it:
// card 5 has four stars and card 4 has five.
TEST_F(SellPickerTest, SelectAllTakesOnlyTheCheapUnevolvedUnlockedRecordsShownAndLeavesWithEveryShownOne) {
  struct Row {
    const char* what;
    Json fields;
    int cardId;
    bool eligible;
  } rows[] = {
      {"level 4, two stars", {{"UserCardId", 1}, {"Level", 4}}, 2, true},
      {"level 5", {{"UserCardId", 2}, {"Level", 5}}, 2, false},
      {"four stars", {{"UserCardId", 3}}, 5, false},
      {"five stars", {{"UserCardId", 4}}, 4, false},
      {"evolved", {{"UserCardId", 5}, {"Evolution", 1}}, 1, false},
      {"locked", {{"UserCardId", 6}, {"Lock", 1}}, 1, false},
      {"three stars, level 0", {{"UserCardId", 7}}, 3, true},
  };
  std::vector<std::any> list;
  for (const auto& r : rows) {
    list.emplace_back(card(r.cardId, r.fields));
    EXPECT_EQ(SelectView::eligible(list.back()), r.eligible) << r.what;
  }
  EXPECT_TRUE(SelectView::eligible(std::any(rune(1, {{"UserRuneId", 9}, {"Level", 4}}))));
  EXPECT_FALSE(SelectView::eligible(std::any(rune(2, {{"UserRuneId", 9}})))) << "a four-star rune";

  picker->setSlectedVo(nullptr, true);
  picker->setInfos(list, ItemManager::CARD);
  widgets(7);
  // One chosen by hand first, though select-all would pass it over.
  picker->tap(widgetOf(3));
  EXPECT_EQ(count(), "1 chosen");
  picker->selectAll();
  EXPECT_TRUE(picker->selectAllOn());
  // Card 3 keeps its place from the tap although it is not eligible. Select-all then goes from id
  // 7 down to 1 and appends 7 and 1.
  EXPECT_EQ(selectedIds(), (std::vector<int>{3, 7, 1})) << "newest first: the list is sorted by id, high to low";
  EXPECT_EQ(count(), "3 chosen");
  EXPECT_NE(widgetOf(1)->flag, nullptr);
  EXPECT_EQ(widgetOf(2)->flag, nullptr);

  // Only four-star cards shown (the star filter): the mark shows, nothing joins.
  picker->choose("color", 4);
  EXPECT_FALSE(picker->selectAllOn()) << "a menu choice hides the mark and keeps the selection";
  EXPECT_EQ(selectedIds(), (std::vector<int>{3, 7, 1}));
  // Record 3 is the one four-star card, so it is all that is shown. It is not eligible and already
  // selected, so the list neither grows nor holds it twice.
  picker->selectAll();
  EXPECT_TRUE(picker->selectAllOn());
  EXPECT_EQ(selectedIds(), (std::vector<int>{3, 7, 1}));
  // Off again: every shown record leaves, the hidden ones stay.
  picker->choose("color", 0);
  // The menu choice hid the mark, so the first press turns it on and finds nothing new to add. The
  // second turns it off and removes all seven shown records from the selection, the hand-picked 3
  // included.
  picker->selectAll();
  picker->selectAll();
  EXPECT_FALSE(picker->selectAllOn());
  EXPECT_TRUE(selectedIds().empty());
  EXPECT_EQ(count(), "0 chosen");
}

TEST_F(SellPickerTest, TheNeverEnhancedSwitchTrimsTheSelectionAndTheCountAtOnce) {
  auto fresh0 = card(1, {{"UserCardId", 1}});
  auto raised = card(1, {{"UserCardId", 2}, {"Level", 3}});
  auto other = card(3, {{"UserCardId", 3}, {"Level", 1}});
  // The test keeps its own pointer to this list to see that the picker edits it in place.
  auto selection = std::make_shared<std::vector<std::any>>();
  picker->setSlectedVo(selection, true);
  picker->setInfos({std::any(fresh0), std::any(raised), std::any(other)}, ItemManager::CARD);
  widgets(3);
  for (int id : {1, 2, 3}) picker->tap(widgetOf(id));
  EXPECT_EQ(count(), "3 chosen");
  // Hidden by the star filter, still selected and counted.
  picker->choose("color", 1);
  EXPECT_EQ(picker->currentVos.size(), 2u);
  // Cards 1 and 2 are shown. The switch drops 2 for its level 3, while 3 stays selected in spite
  // of its level 1 because the star filter hides it.
  picker->toggleNotEnhanced();
  EXPECT_TRUE(picker->notEnhancedOn());
  EXPECT_EQ(picker->currentVos.size(), 1u);
  EXPECT_EQ(selectedIds(), (std::vector<int>{1, 3})) << "the enhanced one shown left; the hidden one stays";
  EXPECT_EQ(count(), "2 chosen");
  EXPECT_EQ(selection->size(), 2u) << "the list handed over changed with it";
  picker->toggleNotEnhanced();
  EXPECT_FALSE(picker->notEnhancedOn());
  EXPECT_EQ(picker->currentVos.size(), 2u);
  EXPECT_EQ(selectedIds(), (std::vector<int>{1, 3}));

  // Nothing left to show: the count still drops.
  picker->choose("color", 3);
  picker->toggleNotEnhanced();
  EXPECT_TRUE(picker->currentVos.empty());
  EXPECT_EQ(selectedIds(), (std::vector<int>{1}));
  EXPECT_EQ(count(), "1 chosen");
}

// The label gives progress inside the current level. Level 3 starts at 60 and the next at 100, so
// 70 reads 70 - 60 = 10 of 100 - 60 = 40. The evolved card's 50/110 at 600 means its level runs
// from 550 to 660.
TEST_F(SellPickerTest, TheFrontRecordsExperienceAndTheSortsOfEachKind) {
  struct Row {
    const char* what;
    std::any record;
    const char* exp;
  } rows[] = {
      {"a card at level 3 with 70 of 0, 10, 30, 60, 100", std::any(card(1, {{"UserCardId", 1}, {"Level", 3}, {"Exp", 70}})),
       "10/40"},
      {"a card at level 10, not evolved", std::any(card(1, {{"UserCardId", 2}, {"Level", 10}, {"Exp", 550}})), "max"},
      {"an evolved card at level 10", std::any(card(4, {{"UserCardId", 3}, {"Level", 10}, {"Exp", 600}, {"Evolution", 1}})),
       "50/110"},
      {"a level beyond its table never reads past it", std::any(card(2, {{"UserCardId", 4}, {"Level", 5}})), "max"},
      {"a rune at level 1", std::any(rune(1, {{"UserRuneId", 5}, {"Level", 1}, {"Exp", 150}})), "50/200"},
      {"a rune at level 4", std::any(rune(1, {{"UserRuneId", 6}, {"Level", 4}, {"Exp", 1000}})), "max"},
  };
  for (const auto& r : rows) {
    const bool isCard = std::any_cast<CardPtr>(&r.record) != nullptr;
    picker->setSlectedVo(nullptr, true);
    picker->setInfos({r.record}, isCard ? ItemManager::CARD : ItemManager::RUNE);
    EXPECT_EQ(textIn(picker->panel(), "txt_exp"), r.exp) << r.what;
  }
  picker->setInfos({}, ItemManager::RUNE);
  EXPECT_EQ(textIn(picker->panel(), "txt_exp"), "max") << "an empty carousel";

  // Each kind keeps its codes until the reset of the next showing.
  picker->choose("sort", 3);
  // The last setInfos was for runes, so the choice lands in the rune code and the card code stays
  // at 1.
  EXPECT_EQ(picker->runeSortCon, 3);
  EXPECT_EQ(picker->cardSortCon, 1);
  picker->openMenu("prop");
  ASSERT_NE(picker->menu(), nullptr);
  picker->choose("prop", 2);
  EXPECT_EQ(picker->runeSiftProp, 2);
  EXPECT_EQ(picker->menu(), nullptr) << "a choice takes the menu away";
  picker->reset();
  EXPECT_EQ(picker->runeSortCon, 1);
  EXPECT_EQ(picker->runeSiftProp, 0);
  EXPECT_EQ(textIn(picker->panel(), "txt_showGroup"), "Only unenhanced runes");
}

}  // namespace
}  // namespace cardwidget_test
