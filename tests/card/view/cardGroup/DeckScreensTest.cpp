/*
 * Drives the deck editor and the deploy screen through their singleton controllers and reads the
 * outcome back from named children, text fields and public members of the views. The base fixture
 * supplies the main clip, hand-built decks and a deck list answer written into the shared model;
 * the derived one opens the deploy screen on an empty deck. Profile values are global state and
 * have to be set before the call that reads them. Cards shown by the carousel can be toggled only
 * after some frames and update calls have replaced the card backs.
 */
#include <functional>
#include <nlohmann/json.hpp>

#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/view/card/CardWidgetFixture.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/cardGroup/DeployView.h"
#include "card/view/cardGroup/EditMainView.h"
#include "card/view/shop/ShopView.h"
#include "platform/display/TextField.h"

namespace cardwidget_test {
namespace {

using card::cardGroup::CardGroupVo;
using card::cardGroup::DeployController;
using card::cardGroup::EditMainController;
using card::cardGroup::EditMainView;

std::string textOf(platform::DisplayObjectContainer* parent, const std::string& name) {
  auto* t = parent ? dynamic_cast<platform::TextField*>(parent->getChildByName(name)) : nullptr;
  return t ? t->text() : "<none>";
}

// A slot's widget of that class, or null.
platform::DisplayObject* widgetIn(platform::DisplayObjectContainer* slot, const std::string& cls) {
  // Looks at direct children alone and compares className exactly; the first match in child order
  // wins. The slot itself must not be null.
  for (int i = 0; i < slot->numChildren(); ++i)
    if (slot->getChildAt(i)->className() == cls) return slot->getChildAt(i);
  return nullptr;
}

// Base for both screens. It works on the real singletons, so what a test writes into the profile
// or the deck model is what the controllers see.
class DeckScreensTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    main = stage().addNew<platform::Sprite>();
    // The lambda captures the fixture and reads main when it is called, so it hands out whatever
    // the member holds at that moment.
    card::util::MainClip::setSource([this] { return main; });
  }
  void TearDown() override {
    // The source points into this fixture, so it is dropped before the fixture goes away and
    // before the base class takes its own state down.
    card::util::MainClip::setSource(nullptr);
    CardWidgetTest::TearDown();
  }
  platform::Sprite* main = nullptr;
  // Returned by reference: assigning a field changes the shared user record, not a copy.
  card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }
  EditMainView* editor() {
    auto& c = EditMainController::getInstance();
    // Called for its side effect: after a call with level 0 the controller holds an editor view,
    // which the next line hands out. The pointer is borrowed from cardMainView.
    c.unlockNewSlot(0);
    return c.cardMainView.get();
  }
  std::shared_ptr<CardGroupVo> deck(int id, int type, std::vector<int> cardIds = {}) {
    auto d = std::make_shared<CardGroupVo>();
    d->groupId = id;
    d->type = type;
    // Gives the cards ids that differ between decks: deck 7 with two cards gets 701 and 702. This
    // holds while a deck has fewer than 100 cards.
    int uid = id * 100;
    for (int c : cardIds) {
      d->cards.push_back(card(c, {{"UserCardId", ++uid}}));
      d->cards.back()->applyLevelStats();
    }
    return d;
  }
  // The deck list answer as the model hands it to the editor.
  void deckList(std::vector<std::shared_ptr<CardGroupVo>> decks) {
    // The list and the id map are filled with the same shared pointers, so a change made through
    // one is seen through the other. The editor is called last, when both are complete.
    auto& info = card::cardGroup::CardEditModel::getInstance().userCardInfo;
    info.cardGroups = decks;
    // The map is emptied by hand because the loop below only adds to it; ids of an earlier answer
    // would otherwise remain beside the new ones.
    info.cardGroupsId.clear();
    for (auto& d : decks) info.cardGroupsId[d->groupId] = d;
    EditMainController::getInstance().getUserCardGroupRes(info.cardGroupsId);
  }
};

TEST_F(DeckScreensTest, TheSlotsOpenByLevelWithTheNextOpeningLevelInTheFirstLockedSlot) {
  // The number of open slots is also the index of the first locked one. At level 12 six card slots
  // are open, so slot 6 carries the lock and "Lv.20" while slots 7 to 9 carry a lock without text.
  // With 10 cards or 4 runes open no locked slot is left, and the text checks are skipped.
  struct Case {
    int level;
    int cardsOpen;
    const char* cardText;  // in the first locked card slot
    int runesOpen;
    const char* runeText;
  } cases[] = {{2, 3, "Lv.3", 0, "Lv.6"}, {12, 6, "Lv.20", 1, "Lv.20"}, {40, 10, "", 4, ""}, {70, 10, "", 4, ""}};
  for (const Case& c : cases) {
    profile().Level = c.level;
    EditMainView* view = editor();
    view->setPlayerData(profile());
    for (int i = 0; i < 10; ++i) {
      // Comparing two booleans checks both directions: a missing lock on a closed slot fails, and
      // so does a lock left over on an open one.
      EXPECT_EQ(view->cardSlot(i)->getChildByName("img_editLock") != nullptr, i >= c.cardsOpen) << c.level << " " << i;
      const bool text = view->cardSlot(i)->getChildByName("txt_openLevel") != nullptr;
      EXPECT_EQ(text, i == c.cardsOpen && c.cardsOpen < 10) << c.level << " " << i;
    }
    if (c.cardsOpen < 10) {
      EXPECT_EQ(textOf(view->cardSlot(c.cardsOpen), "txt_openLevel"), c.cardText);
    }
    if (c.runesOpen < 4) {
      EXPECT_EQ(textOf(view->runeSlot(c.runesOpen), "txt_openLevel"), c.runeText);
    }
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(view->runeSlot(i)->getChildByName("txt_openLevel") != nullptr, i == c.runesOpen && c.runesOpen < 4);
  }
}

TEST_F(DeckScreensTest, TheDeckListClosesTheShopWhenItShows) {
  auto& shop = card::shop::ShopController::getInstance();
  card::shop::ShopController::setMainClipSource([this] { return main; });
  shop.shopView.make()->setContainer(&shop);
  shop.showShopAction();
  // Without a shop on display the check after the deck list would prove nothing, so the test stops
  // here if it did not show.
  ASSERT_TRUE(shop.shopView.shown());
  editor();
  deckList({deck(1, 0)});
  // The handle itself is tested, not shown(): the shop view has to be released, not merely taken
  // off the display.
  EXPECT_FALSE(shop.shopView) << "the deck editor opened over a shop that stayed";
  EXPECT_NE(EditMainController::getInstance().cardMainView.get(), nullptr);
  // With the shop closed already, a second deck list leaves it closed.
  deckList({deck(1, 0)});
  EXPECT_FALSE(shop.shopView);
  // This source captures the fixture too, and the tear-down above resets just the MainClip one.
  card::shop::ShopController::setMainClipSource(nullptr);
}

TEST_F(DeckScreensTest, TheDefaultDeckIsNumberedAmongNormalDecksAndTheMenuOffersDecksByLevel) {
  profile().Level = 15;
  profile().DefaultGroupId = 7;
  editor();
  // Decks 5 and 7 have type 0 and deck 6 has type 1. Numbering counts type 0 alone, so default
  // deck 7 is number 2 although it is third in the list.
  deckList({deck(5, 0, {1}), deck(6, 1, {2}), deck(7, 0, {3, 4})});
  EditMainView* view = EditMainController::getInstance().cardMainView.get();
  EXPECT_EQ(textOf(view->cardMainView, "txt_cardGroupNo"), "2");
  EXPECT_EQ(textOf(view->cardMainView, "hpAddition_txt"), "800");
  EXPECT_EQ(view->currentGroupId, 7);
  EXPECT_NE(widgetIn(view->cardSlot(1), "CardSmall"), nullptr);
  EXPECT_EQ(view->parent(), main) << "the editor is on the main movie";

  // A slot's card opens its detail with the editor's two buttons, which go
  // when the editor leaves the display.
  view->showDetail(static_cast<card::card::ItemBase*>(widgetIn(view->cardSlot(1), "CardSmall")));
  auto& popup = card::card::ItemSkillView::getInstance();
  // The popup hangs on the main clip, not on the editor, so hiding the editor does not take it
  // along. The two buttons have to be removed explicitly, which the checks after
  // hideMainViewAction cover.
  EXPECT_EQ(popup.parent(), main);
  EXPECT_NE(popup.getChildByName("btn_deployCardButton"), nullptr);
  EXPECT_NE(popup.getChildByName("btn_confirmButton"), nullptr);
  EXPECT_EQ(popup.getChildByName("btn_deployRuneButton"), nullptr);
  EditMainController::getInstance().hideMainViewAction();
  EXPECT_EQ(popup.getChildByName("btn_deployCardButton"), nullptr);
  EXPECT_EQ(view->parent(), nullptr);

  // The preselected value is an index into the labels. The shown deck 7 is "Deck 2", which is
  // entry 2 once "Battle deck" stands first. At level 14 that entry is not offered yet and entry 0
  // is chosen; at level 2 nothing is, which reads -1.
  struct Case {
    int level;
    std::vector<std::string> labels;
    int preselected;
  } cases[] = {{2, {"Deck 1"}, -1},
               {14, {"Battle deck", "Deck 1"}, 0},
               {15, {"Battle deck", "Deck 1", "Deck 2"}, 2},
               {95,
                {"Battle deck", "Deck 1", "Deck 2", "Deck 3", "Deck 4", "Deck 5", "Deck 6", "Deck 7", "Deck 8",
                 "Deck 9", "Deck 10"},
                2}};
  for (const Case& c : cases) {
    // The level is passed in, so the profile can stay at 15 through the cases.
    view->openMenu(c.level);
    std::vector<std::string> labels;
    for (const auto& o : view->menuSlide()->options()) labels.push_back(o["label"].get<std::string>());
    EXPECT_EQ(labels, c.labels) << c.level;
    EXPECT_EQ(view->menuSlide()->currentIndex, c.preselected) << c.level;
  }

  // Choosing the battle entry shows its deck at once and asks to make it
  // the default; an entry without a deck empties the slots and keeps the
  // number.
  view->chooseEntry(Json{{"label", "Battle deck"}, {"value", 6}, {"type", 1}});
  EXPECT_EQ(EditMainController::getInstance().shownGroup()->groupId, 6);
  EXPECT_EQ(EditMainController::getInstance().shownType(), 1);
  EXPECT_EQ(card::cardGroup::CardEditModel::getInstance().pendingDefaultGroup(), 6);
  // A value of 0 means the entry has no deck behind it, so shownGroup becomes null instead of
  // keeping deck 6.
  view->chooseEntry(Json{{"label", "Deck 3"}, {"value", 0}, {"type", 0}});
  EXPECT_EQ(EditMainController::getInstance().shownGroup(), nullptr);
  EXPECT_EQ(widgetIn(view->cardSlot(0), "CardSmall"), nullptr);
  // Still the number of deck 7, not 3.
  EXPECT_EQ(textOf(view->cardMainView, "txt_cardGroupNo"), "2");
}

TEST_F(DeckScreensTest, ALevelUpRecordsTheSlotsItOpenedAndTheEditorFlashesThemNextTime) {
  auto& c = EditMainController::getInstance();
  EXPECT_TRUE(c.unlockNewSlot(20));
  EditMainView* view = c.cardMainView.get();
  // Seats count from 1 while cardSlot and runeSlot count from 0. Six card slots and one rune slot
  // are open at level 12, so level 20 opens card index 6 and rune index 1, recorded as seats 7 and
  // 2.
  ASSERT_EQ(view->unlockInfo.size(), 2u);
  EXPECT_EQ(view->unlockInfo[0].seat, 7);
  EXPECT_EQ(view->unlockInfo[1].seat, 2);
  EXPECT_TRUE(c.unlockNewSlot(15)) << "a new deck";
  // A call replaces the record of the one before. Level 15 opens a deck but no slot, hence true
  // with an empty record.
  EXPECT_TRUE(view->unlockInfo.empty());
  EXPECT_NE(view->newDeckEffect(), nullptr);
  EXPECT_FALSE(c.unlockNewSlot(4));
  EXPECT_TRUE(view->newUnlock) << "the pending flag stays after an empty record";
  // Recording alone plays nothing; the clips start when the deck list arrives with the profile at
  // the new level.
  c.unlockNewSlot(30);
  profile().Level = 30;
  profile().DefaultGroupId = 5;
  deckList({deck(5, 0, {1})});
  EXPECT_EQ(view->playingUnlocks(), 2) << "card slot 7 and rune slot 2 flash";
  EXPECT_NE(view->cardSlot(7)->getChildByName("mc_slotUnlockAnim"), nullptr);
  EXPECT_NE(view->runeSlot(2)->getChildByName("mc_slotUnlockAnim"), nullptr);
  EXPECT_FALSE(view->newUnlock);
  // Thirty frames are enough for both clips to run out.
  for (int i = 0; i < 30; ++i) h.frame();
  EXPECT_EQ(view->playingUnlocks(), 0) << "each clip goes when it ends";
  view->openMenu(30);
  // The highlight dates from the level 15 call.
  EXPECT_EQ(view->newDeckEffect(), nullptr) << "the menu takes the highlight away";
}

class DeployScreenTest : public DeckScreensTest {
 protected:
  // The profile comes first because the limit is taken from it: LeaderShip 60 reads as "/60" in
  // the tests. The view pointer is fetched after showEditCard, once the screen has been opened.
  void SetUp() override {
    DeckScreensTest::SetUp();
    profile().Level = 40;
    profile().LeaderShip = 60;
    auto& d = DeployController::getInstance();
    d.init();
    d.setDeployGroup(nullptr, card::card::ItemManager::CARD, 0);
    d.showEditCard();
    view = d.editView.get();
  }
  card::cardGroup::DeployView* view = nullptr;
};

TEST_F(DeployScreenTest, TheCostReadsTotalSlashLimitAndTheTotalTurnsRedAboveTheLimit) {
  auto& d = DeployController::getInstance();
  d.setUserItem({std::any(card(4, {{"UserCardId", 9}}))}, card::card::ItemManager::CARD);
  // Some frames with update calls let the carousel put real card widgets in place, without which
  // getCurrentMaxCard has no card to toggle.
  for (int i = 0; i < 6; ++i) {
    h.frame();
    view->update(runtime().now());
  }
  auto* total = dynamic_cast<platform::TextField*>(view->findByName("txt_currentCost"));
  ASSERT_NE(total, nullptr);
  // The total is 14 throughout. A limit of 14 stays white and 13 turns red, so the comparison is
  // strictly greater.
  struct Case {
    int limit;
    std::string shown;
    uint32_t colour;
  } cases[] = {{38, " / 38", 0xFFFFFF}, {14, " / 14", 0xFFFFFF}, {13, " / 13", 0xFF0000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    // Writing the limit redraws nothing by itself; the toggle below does.
    d.deck.cost = c.limit;
    // Placing the card (cost 14) and taking it off again redraws the texts.
    view->toggle(view->getCurrentMaxCard());
    EXPECT_EQ(total->text(), "14");
    EXPECT_EQ(textOf(view, "txt_costLimit"), c.shown);
    EXPECT_EQ(total->textColor(), c.colour);
    // The card has to come off again, or the next case's first toggle would remove it instead of
    // placing it.
    view->toggle(view->getCurrentMaxCard());
    EXPECT_EQ(total->text(), "0");
  }
}

// A set-up writes the limit as "/60"; it reads " / 60" only once a card has
// gone in or out, and the next set-up writes "/60" again.
TEST_F(DeployScreenTest, TheLimitReadsSlashLimitAfterSetUpAndSpacedOnceACardMoves) {
  auto& d = DeployController::getInstance();
  // Kept as a function so that it runs as a step of its own, after the texts of the bare set-up
  // have been read.
  auto fill = [&] {
    d.setUserItem({std::any(card(4, {{"UserCardId", 9}}))}, card::card::ItemManager::CARD);
    for (int i = 0; i < 6; ++i) {
      h.frame();
      view->update(runtime().now());
    }
  };
  // Steps build on each other: every one starts from the state the previous one left, so their
  // order matters.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string total, limit;
  };
  // The lambdas look the front card up when they run, since the list is still empty while this
  // table is built. Loading a stored deck with card 4 counts as placing it, which gives the spaced
  // form; loading an empty one does not.
  const std::vector<Step> steps{
      {"set up", [] {}, "0", "/60"},
      {"the list filled", fill, "0", "/60"},
      {"a card placed", [&] { view->toggle(view->getCurrentMaxCard()); }, "14", " / 60"},
      {"taken out again", [&] { view->toggle(view->getCurrentMaxCard()); }, "0", " / 60"},
      {"set up anew", [&] { d.setDeployGroup(nullptr, card::card::ItemManager::CARD, 0); }, "0", "/60"},
      {"a stored deck loaded", [&] { d.setDeployGroup(deck(3, 0, {4}), card::card::ItemManager::CARD, 0); }, "14",
       " / 60"},
      {"an empty stored deck loaded", [&] { d.setDeployGroup(deck(4, 0), card::card::ItemManager::CARD, 0); }, "0",
       "/60"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(textOf(view, "txt_currentCost"), step.total);
    EXPECT_EQ(textOf(view, "txt_costLimit"), step.limit);
  }
}

TEST_F(DeployScreenTest, TheCopyCounterFollowsTheFrontCardAndAHeldSlotEmptiesAfterOneSecond) {
  auto& d = DeployController::getInstance();
  // Newest first: the Demon (limit 2) is in front.
  d.setUserItem({std::any(card(1, {{"UserCardId", 1}})), std::any(card(4, {{"UserCardId", 9}}))},
                card::card::ItemManager::CARD);
  platform::DisplayObject* tips = view->getChildByName("mc_cardMaxTips");
  EXPECT_TRUE(tips->visible());
  EXPECT_EQ(textOf(static_cast<platform::Sprite*>(tips), "txt_maxInDeck"), "0/2");
  // The carousel puts the real widgets in place of its card backs.
  for (int i = 0; i < 6; ++i) {
    h.frame();
    view->update(runtime().now());
  }
  // Card 4, passed last, is in front, which is why the counter above read "0/2".
  card::card::ItemBase* front = view->getCurrentMaxCard();
  ASSERT_NE(front, nullptr);
  view->toggle(front);
  EXPECT_EQ(textOf(static_cast<platform::Sprite*>(tips), "txt_maxInDeck"), "1/2");
  EXPECT_NE(front->flag, nullptr) << "the equipped mark";
  EXPECT_EQ(textOf(view, "txt_currentCost"), "14");
  EXPECT_EQ(textOf(view, "txt_costLimit"), " / " + std::to_string(d.deck.cost));
  EXPECT_EQ(dynamic_cast<platform::TextField*>(view->findByName("txt_currentCost"))->textColor(), 0xFFFFFFu);

  // The widget placed last is the slot's topmost child, after whatever the slot holds as
  // decoration.
  auto* placed =
      dynamic_cast<card::card::ItemBase*>(view->cardSlot(0)->getChildAt(view->cardSlot(0)->numChildren() - 1));
  ASSERT_NE(placed, nullptr);
  // The press takes its start from the virtual clock, which stands still here. The times handed to
  // update are therefore exact offsets, and the limit can be tested to the millisecond.
  const double t0 = runtime().now();
  view->pressSlot(placed);
  view->update(t0 + 999);
  EXPECT_EQ(d.deck._cardVos.size(), 1u) << "999 ms keeps it";
  view->update(t0 + 1000);
  EXPECT_TRUE(d.deck._cardVos.empty()) << "1000 ms removes it";
  EXPECT_EQ(view->getCurrentMaxCard()->flag, nullptr) << "and its mark in the list";
  EXPECT_EQ(textOf(static_cast<platform::Sprite*>(tips), "txt_maxInDeck"), "0/2");
}

TEST_F(DeployScreenTest, EachKindKeepsItsOwnSortAndFiltersAndAFilterCanEmptyTheList) {
  auto& d = DeployController::getInstance();
  d.setUserItem({std::any(card(1, {{"UserCardId", 1}})), std::any(card(2, {{"UserCardId", 2}}))},
                card::card::ItemManager::CARD);
  EXPECT_EQ(view->cardSortCon, 1) << "newest first on the first list";
  view->openPicker("color");
  ASSERT_NE(view->picker(), nullptr);
  EXPECT_EQ(view->picker()->options().size(), 6u);
  // Choosing applies the filter and closes the picker in one go.
  view->choose("color", 5);
  EXPECT_EQ(view->cardSiftColor, 5);
  EXPECT_TRUE(view->currentVos.empty()) << "no 5-star card";
  EXPECT_EQ(view->picker(), nullptr);
  // Switching the kind replaces the list but not the card filter: cardSiftColor is still 5 at the
  // end of the test.
  d.setUserItem({std::any(rune(1, {{"UserRuneId", 3}}))}, card::card::ItemManager::RUNE);
  EXPECT_EQ(view->runeSiftColor, 0) << "the rune list keeps its own filters";
  EXPECT_EQ(view->currentVos.size(), 1u);
  // The copy counter belongs to the card list and is hidden for runes.
  EXPECT_FALSE(view->getChildByName("mc_cardMaxTips")->visible());
  view->openPicker("prop");
  EXPECT_EQ(view->picker()->options().size(), 5u) << "all and four properties";
  view->choose("prop", 2);
  EXPECT_EQ(view->runeSiftProp, 2);
  EXPECT_EQ(view->cardSiftColor, 5);
}

}  // namespace
}  // namespace cardwidget_test
