/*
 * Drives the enhancement screens end to end: a target is set, materials are picked, a preview or
 * result is shown, and a hub menu leads to each screen. The tests call the views and controllers
 * directly or tap named buttons, then read text fields by name, the remembered dialog text and the
 * count of server requests. Controllers, user data and guide state are singletons that outlive a
 * test, so each test sets the levels, lesson steps and hooks it depends on. Views opened by a
 * controller land on the fixture's screen, which SetUp hands to MainClip.
 */
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/view/guide/StrengGuideView.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/controller/upgrade/UpgradeController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/upgrade/CardStrengResult.h"
#include "card/view/upgrade/NewUpgradeMainView.h"
#include "card/view/upgrade/RuneStrengResult.h"
#include "card/view/upgrade/SelectView.h"
#include "card/view/upgrade/StrengItem.h"
#include "card/view/upgrade/StrengView.h"
#include "card/view/upgrade/UpgradeMainView.h"
#include "platform/display/TextField.h"

namespace cardwidget_test {
namespace {

using card::card::ItemManager;
using card::upgrade::SelectView;
using card::upgrade::StrengController;
using card::upgrade::StrengView;
using card::upgrade::UpgradeController;

std::string textIn(platform::DisplayObjectContainer* parent, const std::string& name) {
  auto* t = parent ? dynamic_cast<platform::TextField*>(parent->getChildByName(name)) : nullptr;
  return t ? t->text() : "<none>";
}

class UpgradeScreensTest : public ServerWidgetTest {
 protected:
  void SetUp() override {
    ServerWidgetTest::SetUp();
    // The lambda reads screen when it is called, not now, and it holds this fixture's pointer, so
    // it may not outlive the test.
    card::util::MainClip::setSource([this] { return screen; });
  }
  void TearDown() override {
    // Dropped before the base class tears down, so nothing can ask for the main clip through a
    // fixture that is going away.
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
  }
  std::string tip() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }
  // Taps the middle of the object's bounds in stage coordinates and runs one frame. A failed
  // ASSERT in here leaves only this helper; the calling test goes on.
  void tap(const platform::DisplayObject* obj) {
    ASSERT_NE(obj, nullptr);
    const platform::Rectangle r = obj->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    h.frame();
  }
};

TEST_F(UpgradeScreensTest, TheTargetShowsItsLevelAndExperienceAndTheButtonsCheckBeforeTheyAct) {
  StrengView view;
  view.setContainer(&StrengController::getInstance());
  view.init(ItemManager::CARD);
  view.selectMaterials();
  EXPECT_EQ(tip(), "Choose the card to enhance first.") << "no target: only the tip";
  // Neither a target nor materials are set at this point, so the tip shows which check comes
  // first: the one for materials, not the one for the target.
  view.start();
  EXPECT_EQ(tip(), "Choose materials first.") << "the materials are tested first";

  // Level 3 with 70 experience in a table 0, 10, 30, 60, 100: 10 of 40.
  auto& lesson = card::guide::StrengGuideController::getInstance();
  // Puts the lesson at step 10 with its view at 11, so that setting a target has a visible effect.
  // addGuideViewAction comes before the view is dereferenced.
  lesson.step = 10;
  lesson.addGuideViewAction(nullptr);
  lesson.view()->_step = 11;
  view.setStrengItem(std::any(card(1, {{"UserCardId", 5}, {"Level", 3}, {"Exp", 70}})));
  EXPECT_EQ(textIn(view.ui(), "txt_strengLevel"), "Lv.3");
  // The record holds total experience. Level 3 begins at 60 and level 4 at 100, so a total of 70
  // reads as 70 - 60 = 10 out of 100 - 60 = 40.
  EXPECT_EQ(textIn(view.ui(), "txt_exp"), "10/40");
  EXPECT_TRUE(view.ui()->getChildByName("bar_exp")->visible());
  EXPECT_EQ(lesson.step, 11) << "the strengthen lesson moves on when a target is set";
  view.preview();
  EXPECT_EQ(tip(), "Choose materials first.");

  // A precious material asks first and sends nothing until OK.
  auto materials = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{std::any(card(2, {{"UserCardId", 6}, {"Level", 5}}))});
  // One material of level 5 is enough to raise the question, since the level limit is inclusive.
  view.setSelectedItems(materials);
  view.start();
  EXPECT_EQ(tip(), "The materials include a card of 4 stars or more, or of level 5 or more. Use them anyway?");
  EXPECT_EQ(server.requestCount(), 0u);

  // Going back clears the target, the materials and the cost together. The material list becomes
  // empty but stays a valid pointer, which the check below dereferences.
  view.back();
  EXPECT_EQ(textIn(view.ui(), "txt_costCoin"), "0");
  EXPECT_FALSE(view.target().has_value());
  EXPECT_TRUE(view.strengMaterial->empty());
  EXPECT_FALSE(view.ui()->getChildByName("bar_exp")->visible());
}

TEST_F(UpgradeScreensTest, WhichMaterialsAskBeforeTheyAreConsumed) {
  // The rows sit on both sides of the two limits. Either limit is enough by itself: a 3-star card
  // asks at level 5 but not at 4, while a 4-star rune asks even at level 0.
  struct Case {
    std::any material;
    int kind;
    bool asks;
  } cases[] = {
      {std::any(card(8, {{"Level", 5}})), ItemManager::CARD, true},   // 3 stars, level 5
      {std::any(card(8, {{"Level", 4}})), ItemManager::CARD, false},  // 3 stars, level 4
      {std::any(card(4)), ItemManager::CARD, true},                   // 5 stars
      {std::any(rune(2, {{"Level", 0}})), ItemManager::RUNE, true},   // 4 stars
      {std::any(rune(1, {{"Level", 4}})), ItemManager::RUNE, false},  // 3 stars, level 4
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(StrengView::preciousMaterial(cases[i].material, cases[i].kind), cases[i].asks) << i;
}

// Adds one picker to the screen for each test. The picker pointer comes from addNew and is only
// borrowed here; the fixture never deletes it.
class PickerTest : public UpgradeScreensTest {
 protected:
  void SetUp() override {
    UpgradeScreensTest::SetUp();
    picker = screen->addNew<SelectView>();
  }
  // Fills the picker and lets the carousel make its widgets.
  void fill(bool material, std::vector<std::any> records, std::any target = {}) {
    // The target and the mode go in before the records, because both decide which records are
    // listed: the target's own card is left out, and so are top-level cards when a target is being
    // chosen.
    picker->strengItem = std::move(target);
    picker->setSlectedVo(nullptr, material, 0);
    picker->setInfos(std::make_shared<std::vector<std::any>>(std::move(records)), ItemManager::CARD, 0);
    for (int i = 0; i < 12; ++i) {
      h.frame();
      picker->update();
    }
  }
  // The index counts listed records, not the records passed to fill, so it shifts when one is left
  // out. An index past the end throws, and a slot whose view is no ItemBase gives null.
  card::card::ItemBase* widget(size_t i) {
    return dynamic_cast<card::card::ItemBase*>(picker->carousel()->currentCards.at(i).view);
  }
  SelectView* picker = nullptr;
};

TEST_F(PickerTest, SingleChoiceKeepsOneMarkAndTopLevelCardsAreNeverTargets) {
  // With material false the picker chooses a target. The record with id 2 is at level 10 and drops
  // out, so the two widgets stand for ids 3 and 1.
  fill(false, {std::any(card(1, {{"UserCardId", 3}})), std::any(card(1, {{"UserCardId", 2}, {"Level", 10}})),
               std::any(card(2, {{"UserCardId", 1}}))});
  ASSERT_EQ(picker->currentVos.size(), 2u) << "the level-10 card is left out";
  // In single choice the second tap replaces the first. Both the list of chosen records and the
  // mark on the widget have to follow, or the screen would show a choice that is not held.
  picker->tap(widget(0));
  picker->tap(widget(1));
  ASSERT_EQ(picker->selecteds->size(), 1u);
  EXPECT_EQ(widget(0)->flag, nullptr) << "the mark moved";
  EXPECT_NE(widget(1)->flag, nullptr);
  picker->tap(widget(1));
  EXPECT_TRUE(picker->selecteds->empty()) << "a tap on the chosen record clears the choice";
  EXPECT_EQ(textIn(picker->panel(), "txt_selectedNum"), "0 chosen");
}

// How far the experience bar under a panel is filled (its mask slides left
// as it empties).
double barFill(platform::Sprite* panel) {
  auto* bar = panel ? dynamic_cast<platform::Sprite*>(panel->getChildByName("bar_exp")) : nullptr;
  platform::DisplayObject* mask = bar ? bar->getChildByName("mc_expMask") : nullptr;
  // The mask travels 180 units: x = 0 gives 1 (full), x = -180 gives 0 (empty), and x = -90 would
  // give 0.5. A missing panel, bar or mask gives -1, which no fill between empty and full can
  // equal.
  return mask ? 1 + mask->x() / 180 : -1;
}

TEST_F(PickerTest, AtTheTopLevelThePickerShowsMaxBesideAnEmptyBarWhereTheResultShowsAFullOne) {
  // Material mode is needed here, because the choice of a target would leave a level-10 card out
  // of the list.
  fill(true, {std::any(card(1, {{"UserCardId", 2}, {"Level", 10}}))});
  EXPECT_EQ(textIn(picker->panel(), "txt_exp"), "max");
  EXPECT_DOUBLE_EQ(barFill(picker->panel()), 0);
  // The result of an enhancement to the top level keeps a full bar.
  card::upgrade::CardStrengResult result;
  result.showResult(card(1, {{"UserCardId", 4}, {"Level", 4}, {"Exp", 100}}), 10, 550);
  EXPECT_EQ(textIn(result.panel(), "txt_exp"), "max");
  EXPECT_DOUBLE_EQ(barFill(result.panel()), 1);
}

TEST_F(PickerTest, SelectAllTakesOnlyLowUnlockedUnevolvedRecordsAndTheTargetIsNeverListed) {
  // The first record below is built by a separate call but has the same UserCardId 9, so the
  // picker has to recognise the target by its id.
  auto target = card(1, {{"UserCardId", 9}});
  // Each record left out by "select all" has one reason of its own: id 7 its level 5, id 6 its 5
  // stars, id 5 its lock, id 4 its evolution. Only ids 8 and 3 pass.
  fill(true,
       {std::any(card(1, {{"UserCardId", 9}})), std::any(card(1, {{"UserCardId", 8}})),
        std::any(card(1, {{"UserCardId", 7}, {"Level", 5}})), std::any(card(4, {{"UserCardId", 6}})),
        std::any(card(2, {{"UserCardId", 5}, {"Lock", 1}})), std::any(card(2, {{"UserCardId", 4}, {"Evolution", 1}})),
        std::any(card(7, {{"UserCardId", 3}}))},
       std::any(target));
  ASSERT_EQ(picker->currentVos.size(), 6u) << "the target's own card is not listed";
  picker->tap(widget(1));  // level 5, chosen by hand
  picker->selectAll();
  std::vector<int> chosen;
  for (const auto& s : *picker->selecteds)
    chosen.push_back(std::any_cast<std::shared_ptr<card::card::CardVo>>(s)->UserCardId);
  // The order is part of the check: 7 was chosen by hand and stays in front, then 8 and 3 follow
  // in list order. "Select all" adds to a choice and does not restart it.
  EXPECT_EQ(chosen, (std::vector<int>{7, 8, 3}));
  EXPECT_EQ(textIn(picker->panel(), "txt_selectedNum"), "3 chosen");
  picker->selectAll();
  EXPECT_TRUE(picker->selecteds->empty()) << "switching it off drops every listed record";

  // A locked card is ignored by taps in multiple choice.
  picker->tap(widget(3));
  EXPECT_TRUE(picker->selecteds->empty());

  // The level-0 narrowing drops chosen records of higher levels for good.
  picker->tap(widget(1));
  picker->tap(widget(0));
  picker->toggleShowGroup();
  EXPECT_EQ(picker->selecteds->size(), 1u);
  EXPECT_EQ(picker->currentVos.size(), 5u);
  picker->toggleShowGroup();
  EXPECT_EQ(picker->currentVos.size(), 6u);
  EXPECT_EQ(picker->selecteds->size(), 1u);
}

TEST_F(UpgradeScreensTest, TheHubOpensEachEntryBehindItsLevelGate) {
  int evolution = 0, compose = 0, decompose = 0;
  UpgradeController::Hooks hooks;
  hooks.evolution = [&] { ++evolution; };
  hooks.compose = [&] { ++compose; };
  hooks.decompose = [&] { ++decompose; };
  UpgradeController::setHooks(hooks);
  // The level at which evolution opens is set by hand, so the two levels tried below lie just
  // under it and exactly on it.
  card::config::UrlConfig::isOpenEVO = 30;
  auto& hub = UpgradeController::getInstance();
  card::guide::StrengGuideController::getInstance().step = 6;
  card::guide::StrengGuideController::getInstance().addGuideViewAction(nullptr);
  card::guide::StrengGuideController::getInstance().view()->_step = 7;
  hub.init();
  EXPECT_EQ(card::guide::StrengGuideController::getInstance().step, 7);
  ASSERT_NE(hub.menuView.get(), nullptr);
  EXPECT_EQ(hub.menuView.get()->parent(), screen);
  // A reference into the shared user record, so each assignment below changes the level that the
  // hub reads.
  auto& level = card::user::UserInfo::getInstance().userInfoVo.Level;
  level = 29;
  hub.cardEvoAction();
  // Read before the next action, which remembers a tip of its own.
  EXPECT_EQ(tip(), "Evolution opens at a higher level.");
  hub.composeAction();
  hub.decomposeAction();
  EXPECT_EQ(tip(), "Composing and decomposing open at level 30.");
  EXPECT_EQ(evolution + compose + decompose, 0);
  // The gates are inclusive: 29 is refused and 30 is let through.
  level = 30;
  hub.cardEvoAction();
  hub.composeAction();
  hub.decomposeAction();
  EXPECT_EQ(evolution + compose + decompose, 3);
  hub.closeNewAction();
  EXPECT_EQ(hub.menuView.get()->parent(), nullptr);
  // The hooks capture this test's counters by reference, so they have to be replaced before those
  // locals go out of scope.
  UpgradeController::setHooks({});
}

TEST_F(UpgradeScreensTest, TheOlderMenuShowsEvolutionFromItsLevelAndItsReturnClosesTheHub) {
  int evolution = 0, sell = 0, sellReset = 0;
  UpgradeController::Hooks hooks;
  hooks.evolution = [&] { ++evolution; };
  hooks.sell = [&] { ++sell; };
  hooks.sellReset = [&] { ++sellReset; };
  UpgradeController::setHooks(hooks);
  card::config::UrlConfig::isOpenEVO = 30;
  auto& level = card::user::UserInfo::getInstance().userInfoVo.Level;
  auto& hub = UpgradeController::getInstance();
  // The two levels around the gate also select different menu clips, and only the clip for level
  // 30 has the evolution button.
  const struct {
    int32_t level;
    const char* clip;
    bool evolve;
  } cases[] = {{29, "mc_strengMainUIOld", false}, {30, "mc_strengMainUI", true}};
  for (const auto& k : cases) {
    // Set before initOldMenu, since the menu is made for the level the player has at that moment.
    level = k.level;
    hub.initOldMenu();
    auto* old = hub.oldMenuView.get();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->parent(), screen);
    EXPECT_EQ(old->menu()->name(), k.clip);
    EXPECT_EQ(old->menu()->getChildByName("btn_cardEvo") != nullptr, k.evolve) << k.level;
    for (const char* b : {"btn_sellCard", "btn_strengCard", "btn_strengRune"})
      EXPECT_NE(old->menu()->getChildByName(b), nullptr) << b;
    if (k.evolve) {
      tap(old->menu()->getChildByName("btn_cardEvo"));
      EXPECT_EQ(evolution, 1);
    }
    tap(old->menu()->getChildByName("btn_sellCard"));
    // The return button closes the hub and frees its screens.
    const int resetsBefore = sellReset;
    tap(old->getChildByName("btn_returnBtn"));
    h.frame();
    // The hub has let go of the menu, so the old pointer may not be used from here on. The next
    // round makes a new menu.
    EXPECT_EQ(hub.oldMenuView.get(), nullptr);
    EXPECT_EQ(sellReset, resetsBefore + 1);
    EXPECT_EQ(hub.freeRows(), 0u);
  }
  EXPECT_EQ(sell, 2);
  // Card enhancement opens over the menu.
  hub.initOldMenu();
  tap(hub.oldMenuView.get()->menu()->getChildByName("btn_strengCard"));
  EXPECT_NE(StrengController::getInstance().strengView(), nullptr);
  hub.closeAction();
  UpgradeController::setHooks({});
}

TEST_F(UpgradeScreensTest, TheRowPoolReusesTheRowGivenBackFirst) {
  auto& hub = UpgradeController::getInstance();
  // Rows change hands as owning pointers: getStrengItem gives one out and collectItem takes it
  // back by move.
  auto a = hub.getStrengItem(std::any(card(1, {{"UserCardId", 1}})));
  auto b = hub.getStrengItem(std::any(rune(1, {{"UserRuneId", 2}, {"Level", 2}})));
  EXPECT_EQ(textIn(static_cast<platform::Sprite*>(b->getChildByName("mc_strengItem")), "txt_level"), "Lv.2");
  // Kept only to compare addresses later, as the row itself is moved into the pool next.
  auto* first = a.get();
  hub.collectItem(std::move(a));
  hub.collectItem(std::move(b));
  // The pool hands rows out in the order they came back, so this is the first card's row. It must
  // be filled again completely, and one row, the rune's, stays free.
  auto again = hub.getStrengItem(std::any(card(2, {{"UserCardId", 3}})));
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(textIn(static_cast<platform::Sprite*>(again->getChildByName("mc_strengItem")), "txt_name"), "Dryad");
  EXPECT_EQ(hub.freeRows(), 1u);
}

TEST_F(UpgradeScreensTest, AResultListsTheSkillsTheNewLevelUnlocksAndWritesTheRecord) {
  auto dryad = card(2, {{"LockSkill1", "35"}, {"LockSkill2", "40"}, {"SkillNew", "50"}});
  // Skills unlock at levels 5, 10 and 15, with the starting level excluded and the new one
  // included. From 5 to 10 gives only "40", as 35 was reached before; from 4 to 10 gives "35_40";
  // from 10 to 12 passes no unlock level.
  struct Case {
    int from, to;
    std::string skills;
  } cases[] = {{5, 10, "40"}, {4, 10, "35_40"}, {3, 5, "35"}, {12, 15, "50"}, {1, 4, ""}, {10, 12, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(card::upgrade::CardStrengResult::unlockedSkills(*dryad, c.from, c.to), c.skills) << c.from << ">" << c.to;

  card::upgrade::CardStrengResult view;
  // Going from level 4 to 10 passes both 5 and 10, so both skill names are listed, each followed
  // by three spaces. The gain is the difference of the totals, 550 - 100 = 450.
  auto squire = card(1, {{"UserCardId", 4}, {"Level", 4}, {"Exp", 100}, {"LockSkill1", "35"}, {"LockSkill2", "40"}});
  view.showResult(squire, 10, 550);
  EXPECT_EQ(textIn(view.panel(), "txt_skill"), "Guard   Heal   ");
  EXPECT_EQ(textIn(view.panel(), "txt_addexp"), "450EXP");
  // The old attack has to be taken before the record is overwritten, because showResult writes the
  // new level and HP into the same object.
  EXPECT_EQ(textIn(view.panel(), "txt_oldAtk"), "14");
  EXPECT_EQ(textIn(view.panel(), "txt_newHp"), "200");
  EXPECT_EQ(textIn(view.panel(), "txt_exp"), "max") << "level 10 unevolved is the top";
  EXPECT_EQ(squire->Level, 10);
  EXPECT_EQ(squire->HP, 200);
}

TEST_F(UpgradeScreensTest, LeavingAPreviewKeepsTheTargetAndLeavingATopLevelResultShowsTheMaximumBanner) {
  auto& c = StrengController::getInstance();
  auto target = card(1, {{"UserCardId", 4}, {"Level", 8}, {"Exp", 400}});
  // Shows level 9 without touching the target. The result further down differs in just this: it
  // writes level and experience into the record.
  c.cardPreviewRes(target, 9, 450);
  ASSERT_NE(c.cardResult(), nullptr);
  EXPECT_EQ(c.cardResult()->parent(), screen);
  EXPECT_EQ(target->Level, 8) << "a preview shows a copy";
  c.cardResult()->back();
  EXPECT_EQ(c.cardResult()->parent(), nullptr) << "leaving a preview only takes the view away";
  EXPECT_EQ(c.strengView(), nullptr) << "and opens nothing";

  c.cardStrengResult(target, 10, 550);
  EXPECT_EQ(target->Level, 10);
  EXPECT_EQ(target->Exp, 550);
  // The reopened screen is offered the same card, now at level 10, and refuses it with a tip, so
  // it comes up without a target.
  c.cardResult()->back();
  ASSERT_NE(c.strengView(), nullptr) << "leaving a result reopens the screen";
  EXPECT_EQ(c.strengView()->parent(), screen);
  EXPECT_FALSE(c.strengView()->target().has_value()) << "a card at its top level is no target";
  EXPECT_EQ(tip(), "The card has reached its highest level.");
  EXPECT_EQ(c.cardResult()->parent(), nullptr);
}

TEST_F(UpgradeScreensTest, ARuneResultShowsTheSkillOfBothLevels) {
  card::upgrade::RuneStrengResult view;
  auto stone = rune(1, {{"UserRuneId", 2}, {"Level", 1}, {"Exp", 100}});
  view.showRes(stone, 2, 300);
  EXPECT_EQ(textIn(view.panel(), "txt_oldSkill0"), "Quake");
  EXPECT_EQ(textIn(view.panel(), "txt_newSkill0"), "Quake") << "the first id of 61_62";
  EXPECT_EQ(textIn(view.panel(), "txt_addexp"), "200EXP");
  // A total of 300 is exactly where level 2 begins, so nothing counts towards level 3 yet and 300
  // more are needed. The gain above is 300 - 100 = 200.
  EXPECT_EQ(textIn(view.panel(), "txt_exp"), "0/300");
  // The same view and rune are used again, so every text from the first result has to be replaced.
  view.showRes(stone, 4, 1000);
  EXPECT_EQ(textIn(view.panel(), "txt_newSkill0"), "Blaze");
  EXPECT_EQ(textIn(view.panel(), "txt_exp"), "max");
  EXPECT_EQ(stone->Level, 4);
}

}  // namespace
}  // namespace cardwidget_test
