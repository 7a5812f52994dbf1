/*
 * Drives the evolution screen and its result screen by direct calls and mouse events, with the
 * shared Recorder standing in as their container. What a screen asks of its controller is read
 * back from the recorded calls and their arguments; what it refuses shows up as a tip among the
 * children of main. The main screen works in mode 0, evolving, or mode 1, re-rolling the skills of
 * an evolved card, and the mode decides its buttons, labels and tips.
 */
#include <functional>

#include "../../controller/evolution/CraftFixture.h"
#include "../../controller/pvp/PvpFixture.h"
#include "card/view/evolution/EvoResultView.h"
#include "card/view/evolution/EvolutionMainView.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"

namespace crafttest {
namespace {

using card::evolution::EvolutionController;
using card::evolution::EvolutionMainView;
using card::evolution::EvoResultView;
using pvptest::Recorder;

class EvolutionScreensTest : public CraftTest {
 protected:
  void SetUp() override {
    CraftTest::SetUp();
    view = main->addNew<EvolutionMainView>();
    view->setContainer(&Recorder::getInstance());
    // Sets the mode without counting as a tap on a tab, which the first test relies on.
    view->setEffect(0);
  }
  Recorder& rec() { return Recorder::getInstance(); }
  // Gives null both for a missing child and for one that is not a MovieClip.
  platform::MovieClip* clip(const char* name) {
    return dynamic_cast<platform::MovieClip*>(view->ui()->getChildByName(name));
  }
  bool shown(const char* name) { return view->ui()->getChildByName(name)->visible(); }
  // Dispatches straight to the object, so neither position nor overlapping clips matter.
  static void mouse(platform::DisplayObject* o, const char* type) {
    platform::MouseEvent e(type, true);
    o->dispatchEvent(e);
  }
  // Takes every box and tip off, as taps would.
  void clearDialogs() {
    // Runs from the top down because a removal shifts the later children: after child 2 goes, the
    // old child 3 is the new child 2 and an upward loop would skip it.
    for (int i = main->numChildren() - 1; i >= 0; --i) {
      platform::DisplayObject* c = main->getChildAt(i);
      if (dynamic_cast<card::dialog::InfoView*>(c) || dynamic_cast<card::dialog::TipView*>(c)) main->removeChild(c);
    }
  }
  EvolutionMainView* view = nullptr;
};

TEST_F(EvolutionScreensTest, AFirstTapOnEitherTabClearsTheChoiceAndASecondTapOnTheSameTabDoesNothing) {
  auto target = card(4, {{"UserCardId", 1}, {"Level", 10}});
  view->setTarget(target);
  view->setStuff(card(4, {{"UserCardId", 2}, {"Level", 10}}));
  // The screen opens in evolution mode with no tab counted as tapped.
  view->tapTab(0);
  // The choice is dropped although mode 0 was already set, as this is the first tap on a tab.
  EXPECT_EQ(view->currentTarget, nullptr);
  EXPECT_EQ(view->material(), nullptr);
  view->setTarget(target);
  view->tapTab(0);
  EXPECT_EQ(view->currentTarget, target) << "the same tab again does nothing";

  view->tapTab(1);
  EXPECT_EQ(view->currentTarget, nullptr);
  EXPECT_EQ(view->mode(), 1);
  EXPECT_TRUE(shown("btn_rush"));
  EXPECT_TRUE(shown("mc_rushTitle"));
  EXPECT_FALSE(shown("btn_evo"));
  EXPECT_FALSE(shown("mc_evoTitle"));
  // The table of the current mode stands on frame 1, the other one on frame 2.
  EXPECT_EQ(clip("mc_rushTable")->currentFrame(), 1);
  EXPECT_EQ(clip("mc_evoTable")->currentFrame(), 2);
  EXPECT_EQ(text(view, "txt_label"), "Evolve");
  EXPECT_EQ(text(clip("btn_choiceTarget"), "txt_label"), "Choose an evolved card");
}

TEST_F(EvolutionScreensTest, TheChoiceButtonsActOnceOnReleaseOrWhenTheFingerSlidesOff) {
  platform::MovieClip* target = clip("btn_choiceTarget");
  mouse(target, platform::MouseEvent::MOUSE_DOWN);
  EXPECT_EQ(target->currentFrame(), 2);
  EXPECT_EQ(rec().count("choiceTarget"), 0u) << "pressing alone does nothing";
  mouse(target, platform::MouseEvent::MOUSE_UP);
  EXPECT_EQ(target->currentFrame(), 1);
  EXPECT_EQ(rec().count("choiceTarget"), 1u);
  mouse(target, platform::MouseEvent::MOUSE_UP);
  // The first release used up the press, so the count stays at one.
  EXPECT_EQ(rec().count("choiceTarget"), 1u) << "a release without a press does nothing";

  // The material button needs a target; sliding off it acts as a release.
  view->setTarget(card(4, {{"UserCardId", 1}, {"Level", 10}}));
  platform::MovieClip* stuff = clip("btn_choiceStuff");
  mouse(stuff, platform::MouseEvent::MOUSE_DOWN);
  // Sliding off already acts and ends the press; the release after it must not send a second call.
  mouse(stuff, platform::MouseEvent::MOUSE_OUT);
  mouse(stuff, platform::MouseEvent::MOUSE_UP);
  EXPECT_EQ(stuff->currentFrame(), 1);
  ASSERT_EQ(rec().count("choiceStuff"), 1u);
  EXPECT_EQ(ria::argAt<int>(rec().last("choiceStuff"), 1), 0) << "with the screen's mode";
}

TEST_F(EvolutionScreensTest, AMissingTargetOrMaterialIsRefusedWithTheTipOfTheMode) {
  // Each row gives the mode, which cards are chosen, the method to call and the tip expected. With
  // both cards missing, the target is asked for first. In mode 1 preview and rush speak of the
  // evolved card, while choiceStuff keeps the same words in both modes.
  struct Case {
    int mode;
    bool target, material;
    std::function<void(EvolutionMainView&)> tap;
    const char* tip;
  } cases[] = {
      {0, false, false, &EvolutionMainView::choiceStuff, "Choose the card to evolve first."},
      {1, false, false, &EvolutionMainView::choiceStuff, "Choose the card to evolve first."},
      {0, false, false, &EvolutionMainView::preview, "Choose the card to evolve first."},
      {0, true, false, &EvolutionMainView::preview, "Choose the material card first."},
      {1, false, false, &EvolutionMainView::preview, "Choose the evolved card first."},
      {0, true, false, &EvolutionMainView::evolve, "Choose the material card first."},
      {1, false, true, &EvolutionMainView::rush, "Choose the evolved card first."},
      {1, true, false, &EvolutionMainView::rush, "Choose the material card first."},
  };
  for (const auto& c : cases) {
    // Also has to drop the earlier choice: the fifth row expects no target right after the fourth
    // has set one.
    view->setEffect(c.mode);
    // Evolution follows the mode, so mode 1 gets a card that is already evolved.
    if (c.target) view->setTarget(card(4, {{"UserCardId", 1}, {"Level", 10}, {"Evolution", c.mode}}));
    if (c.material) view->setStuff(card(4, {{"UserCardId", 2}}));
    c.tap(*view);
    EXPECT_TRUE(dialogShows(c.tip)) << c.tip << " in mode " << c.mode;
    // A tip left standing could satisfy the check of a later row that expects the same words.
    clearDialogs();
  }
  EXPECT_TRUE(rec().calls.empty()) << "nothing reached the controller";

  // The skill choice without a material does nothing at all.
  view->setEffect(1);
  view->setTarget(card(4, {{"UserCardId", 1}, {"Level", 10}, {"Evolution", 1}}));
  view->choiceSkill();
  EXPECT_TRUE(dialogs().empty());
  EXPECT_TRUE(rec().calls.empty());
}

TEST_F(EvolutionScreensTest, TheReRollButtonGivesWayToTheSkillChoiceAtTheLimit) {
  // With the limit at 5, the card with WashTime 4 can still be re-rolled and the one with 5
  // cannot.
  EvolutionController::evolution_wash_times = 5;
  view->setEffect(1);
  view->setTarget(card(4, {{"UserCardId", 1}, {"Evolution", 1}, {"WashTime", 4}, {"SkillNew", "50_0_999_51"}}));
  EXPECT_TRUE(shown("btn_rush"));
  EXPECT_FALSE(shown("btn_choiceSkill"));
  // The ids are split at the underscores: 50 and 51 give Rage and Quake, each followed by three
  // spaces, while 0 and 999 add neither a name nor spaces.
  EXPECT_EQ(text(view, "txt_skill"), "Rage   Quake   ") << "no name for the id 0 or an unknown skill";
  EXPECT_EQ(text(view, "txt_rushTimes"), "4");
  view->setTarget(card(4, {{"UserCardId", 2}, {"Evolution", 1}, {"WashTime", 5}}));
  EXPECT_FALSE(shown("btn_rush"));
  EXPECT_TRUE(shown("btn_choiceSkill"));
  view->setStuff(card(4, {{"UserCardId", 3}}));
  view->choiceSkill();
  ASSERT_EQ(rec().count("getSkills"), 1u);
  // The request carries the UserCardId of the target first, then that of the material.
  EXPECT_EQ(ria::argAt<int>(rec().last("getSkills"), 0), 2);
  EXPECT_EQ(ria::argAt<int>(rec().last("getSkills"), 1), 3);
  view->setEffect(0);
  view->setTarget(card(4, {{"UserCardId", 4}, {"Level", 10}}));
  // The skill choice belongs to mode 1 and must not stay behind when the screen goes back to
  // evolving.
  EXPECT_FALSE(shown("btn_choiceSkill"));
}

TEST_F(EvolutionScreensTest, TheResultShowsTheWayToTheNextLevelOrMaxWhereThereIsNoneToShow) {
  auto* result = main->addNew<EvoResultView>();
  result->setContainer(&Recorder::getInstance());
  struct Case {
    int cardId, level, exp;
    const char* shown;
    double fill;
  } cases[] = {
      {4, 10, 600, "50/110", 50.0 / 110},  // 550 to 660
      {4, 15, 1200, "max", 1},             // the evolved cap
      {9, 10, 0, "max", 1},                // the table ends before level 11
      {4, 14, 1050, "0/150", 0},           // 1050 to 1200, none of it yet
  };
  for (const auto& c : cases) {
    auto target = card(c.cardId, {{"Level", c.level}, {"Exp", c.exp}});
    // One view serves all rows, so each result must overwrite the last: the fourth row has to
    // bring the bar back from max to empty.
    result->setResult("50", "Lv.1", target);
    EXPECT_EQ(text(result, "txt_exp"), c.shown) << c.cardId << " at level " << c.level;
    auto* mask = dynamic_cast<platform::DisplayObjectContainer*>(result->ui()->getChildByName("bar_exp"))
                     ->getChildByName("mc_expMask");
    // The mask slides left by the unfilled share of 180: full is 0, empty is -180, and 50 of 110
    // gives about -98.18.
    EXPECT_NEAR(mask->x(), -(1 - c.fill) * 180, 0.01);
    EXPECT_EQ(text(result, "txt_level"), "Lv." + std::to_string(c.level));
    // The old level and the cap read the same in each row, even where the target itself is at
    // level 14 or 15.
    EXPECT_EQ(text(result, "txt_oldLv"), "10");
    EXPECT_EQ(text(result, "txt_maxLv"), "15");
    EXPECT_EQ(target->SkillNew, "50") << "a real result writes the new skills";
  }
  // Makes sure there is a card widget first, or the null check after back would prove nothing.
  ASSERT_NE(result->cardWidget(), nullptr);
  result->back();
  EXPECT_EQ(result->cardWidget(), nullptr);
  EXPECT_EQ(rec().count("closeResultView"), 1u);
}

}  // namespace
}  // namespace crafttest
