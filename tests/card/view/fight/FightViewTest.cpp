/*
 * Tests the battle screen as a whole and piece by piece. The first fixture hands the controller a
 * real screen through the makeScreen hook and plays a recorded battle to its result panel. The
 * tests of cards, hero life, runes and effects build one object and call its step method by hand,
 * so the exact number of steps can be checked. The second fixture puts a screen on the stage
 * itself and drives the choice of hand cards and the moves of a region. Progress is reported
 * through FightEvents, so listeners must be added before the steps that raise them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "card/controller/fight/FightFixture.h"
#include "card/model/user/UserInfo.h"
#include "card/res/fight/EffectClips.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/fight/FightView.h"
#include "card/vo/fight/RuneData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace fightview_test {
namespace {

using card::fight::EffectLayer;
using card::fight::FightCard;
using card::fight::FightEvent;
using card::fight::FightResult;
using card::fight::FightResultData;
using card::fight::FightView;
using card::fight::RuneArea;
using card::fight::FightScreenRegion;
using fight_test::FC;

// The playback of the recorded battle on the real battle screen.
class FightViewTest : public fight_test::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    FC::hooks().makeScreen = [] { return std::make_unique<FightView>(); };
  }
  // Null once the battle has no screen, so the playback loop asks for it again on each pass.
  FightView* view() { return dynamic_cast<FightView*>(fc().fightView.get()); }
  // Counts the screen's FightEvents of one name.
  int* count(const char* name) {
    // The counter starts at zero, and its address stays valid when other names are added, because
    // a std::map does not move its entries. Counting the same name twice would add a second
    // listener and double the result.
    auto* n = &counts_[name];
    view()->addEventListener(name, [n](platform::Event&) { ++*n; });
    return n;
  }
  std::map<std::string, int> counts_;
};

// Builds the data of a card. The two base lists are looked up by the card's level; left empty,
// they give no base to compare with and the figures stay uncoloured.
std::shared_ptr<card::card::CardVo> cardVo(int32_t hp, int32_t attack, std::vector<int32_t> hpBase = {},
                                           std::vector<int32_t> atkBase = {}) {
  auto vo = std::make_shared<card::card::CardVo>();
  vo->CardId = 101;
  vo->CardName = "Lancer";
  vo->HP = hp;
  vo->Attack = attack;
  vo->HpArray = std::move(hpBase);
  vo->AttackArray = std::move(atkBase);
  return vo;
}

// Turns a missing text field into a readable mismatch instead of a null access.
std::string textOf(platform::TextField* t) { return t ? t->text() : "<none>"; }

TEST_F(FightViewTest, RecordedBattlePlaysToItsResultPanelWithShots) {
  const char* env = std::getenv("CARD_SCREENSHOT_DIR");
  const bool keep = env && *env;
  // With the variable unset or empty the pictures go to a temporary folder, which is removed at
  // the end if nothing failed.
  const std::string dir = keep ? std::string(env) : testsupport::makeTempDir("fightshots");
  std::filesystem::create_directories(dir);
  // Runs one frame before writing, so each picture also moves the battle on by that frame. The
  // assertion leaves the lambda alone, not the test around it.
  auto shoot = [&](const std::string& name) {
    h.frame();
    const std::string path = dir + "/" + name;
    ASSERT_TRUE(stage().writePng(path)) << path;
    // A floor on the file size, to catch a picture that was written but holds next to nothing.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
  };

  fc().initFightData(fight_test::loadJson("fight/battle_small.json"));
  ASSERT_NE(view(), nullptr);
  // The listeners sit on the screen, so they can be added only after initFightData() has made it.
  int* effectsEnded = count(FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT);
  int* roundsTurned = count(FightEvent::FIGHT_ROUND_CHANGE_OVER);
  EXPECT_TRUE(view()->isGreyed("btn_auto"));  // decided record
  EXPECT_TRUE(view()->isSkipShown());
  ASSERT_NE(view()->resultPanel(), nullptr);
  EXPECT_FALSE(view()->resultPanel()->visible());
  shoot("battle-start.png");

  bool midShot = false;
  int ticks = 0;
  std::string skillSeen;
  // Stops at the result panel, when the screen goes away, or after 3000 ticks; the assertions
  // after the loop tell these apart.
  for (; ticks < 3000 && view() && !view()->resultPanel()->visible(); ++ticks) {
    tick();
    for (const std::string type : {"0_0", "0_1", "105", "25"}) {
      auto* p = view()->effectLayer().skillPlayer(type);
      // Takes the first of these effects to reach its sixth frame, and just once, since midShot
      // then stays set.
      if (!midShot && p->isPlaying && p->curFrame == 6) {
        skillSeen = type;
        shoot("battle-effect.png");
        midShot = true;
      }
    }
  }
  ASSERT_NE(view(), nullptr);
  ASSERT_TRUE(view()->resultPanel()->visible()) << ticks;
  EXPECT_TRUE(midShot);
  EXPECT_TRUE(fc().isPause);
  EXPECT_TRUE(view()->resultPanel()->part("mc_success")->visible());
  EXPECT_EQ(*roundsTurned, 3);
  // Every skill effect of the record and the rune clip ended by its event.
  EXPECT_EQ(*effectsEnded, 7);
  shoot("battle-result.png");

  // The index operator gives an empty entry for an unknown UUID; the cast then yields null, which
  // the assertion below catches.
  auto* c1 = dynamic_cast<FightCard*>(fc().allFightCards["atk_c1"].get());
  auto* d1 = dynamic_cast<FightCard*>(fc().allFightCards["def_c1"].get());
  ASSERT_TRUE(c1 && d1);
  EXPECT_EQ(c1->HP, 380);
  EXPECT_EQ(c1->Attack, 80);
  EXPECT_FALSE(c1->isPosed());
  EXPECT_TRUE(c1->isLargeMode());
  EXPECT_EQ(textOf(c1->text(true, "txt_hp")), "HP:380");
  EXPECT_EQ(d1->HP, 0);
  EXPECT_FALSE(d1->isLargeMode());  // small and grey in the tomb
  EXPECT_FALSE(d1->filters().empty());
  const auto tomb = view()->opponent().tomb();
  // The tomb's position is in its own parent's space while the card's is in the region's. Going
  // through global coordinates makes the two comparable.
  const auto at = view()->opponent().globalToLocal(tomb->parent()->localToGlobal({tomb->x(), tomb->y()}));
  EXPECT_DOUBLE_EQ(d1->x(), at.x);
  EXPECT_DOUBLE_EQ(d1->y(), at.y);
  auto* d2 = dynamic_cast<FightCard*>(fc().allFightCards["def_c2"].get());
  if (d2) {
    EXPECT_FALSE(d2->visible());  // faded out of the battle
  }
  EXPECT_EQ(view()->opponent().curShowValue(), 0);
  EXPECT_EQ(textOf(view()->opponent().runeArea->hpText()), "HP:0");
  EXPECT_EQ(view()->player().curShowValue(), 1000);

  // A tap on the panel leaves the battle.
  platform::MouseEvent tap(platform::MouseEvent::CLICK, true, 480, 320);
  view()->resultPanel()->dispatchEvent(tap);
  // Holds if the battle has ended, the screen is gone or the panel is hidden; any one of them
  // counts as having left.
  EXPECT_FALSE(fc().hasBattle() && view() && view()->resultPanel()->visible());
  if (!keep && !HasFailure()) testsupport::removeTree(dir);
}

TEST_F(FightViewTest, FigureColoursByValue) {
  struct Case {
    int32_t value;
    uint32_t colour;
  } cases[] = {{1000, FightCard::COLOUR_PLAIN}, {1001, FightCard::COLOUR_ABOVE}, {500, FightCard::COLOUR_HALF},
               {200, FightCard::COLOUR_LOW},    {201, FightCard::COLOUR_HALF},   {501, FightCard::COLOUR_PLAIN},
               {0, FightCard::COLOUR_LOW}};
  // Against a base of 1000, more than the base is ABOVE, 501 to 1000 PLAIN, 201 to 500 HALF, and
  // 200 or less LOW. The limits at a half and a fifth belong to the lower band.
  for (const auto& c : cases) EXPECT_EQ(FightCard::figureColour(c.value, 1000), c.colour) << c.value;
  // A record without a base at the card's level colours nothing.
  EXPECT_EQ(FightCard::figureColour(5, 0), FightCard::COLOUR_PLAIN);

  FightCard card;
  // At level 1 the bases are the second entries, 1000 and 200. With the first entry, 900, the HP
  // of 1000 would already be coloured as above its base.
  card.cardVo = cardVo(1000, 200, {900, 1000}, {100, 200});
  card.cardVo->Level = 1;
  card.resetData();
  card.largeCardMode();
  EXPECT_EQ(textOf(card.text(true, "txt_hp")), "HP:1000");
  EXPECT_EQ(textOf(card.text(false, "txt_atk")), "AT:200");
  EXPECT_EQ(textOf(card.text(true, "txt_level")), "LV.1");
  EXPECT_EQ(card.text(true, "txt_hp")->textColor(), FightCard::COLOUR_PLAIN);
  card.setHP(1001);
  EXPECT_EQ(card.text(true, "txt_hp")->textColor(), FightCard::COLOUR_ABOVE);
  // 40 is exactly a fifth of the base of 200, so it falls in the low band.
  card.setAttack(40);
  EXPECT_EQ(card.text(true, "txt_atk")->textColor(), FightCard::COLOUR_LOW);
  EXPECT_EQ(textOf(card.text(true, "txt_atk")), "AT:40");
  card.cardVo->Evolution = 1;
  // Changing the data alone does not repaint the card; resetData() is what reads the evolution and
  // recolours the name.
  card.resetData();
  EXPECT_EQ(card.text(true, "txt_name")->textColor(), FightCard::COLOUR_EVOLVED_NAME);
}

TEST_F(FightViewTest, HpLossCountsJoltsAndEndsOnTheFourteenthStep) {
  FightCard card;
  card.cardVo = cardVo(80, 50, {80}, {50});
  card.resetData();
  card.largeCardMode();
  card.setX(100);
  // Sets up the floating number and raises hpFlag. The shown HP then moves by one step with each
  // showHpEffect() call.
  card.hpChanged(-100);
  auto* number = card.text(true, "txt_hpValue");
  EXPECT_EQ(number->text(), "-100");
  EXPECT_EQ(number->textColor(), 0xFF0000u);
  std::vector<double> xs;
  // Thirteen steps run with the flag still up; the positions are kept to find the jolt among them.
  for (int step = 1; step <= 13; ++step) {
    card.showHpEffect();
    xs.push_back(card.x());
    EXPECT_TRUE(card.hpFlag) << step;
  }
  EXPECT_DOUBLE_EQ(xs[2], 96);  // the jolt: 4 px left on the third step
  EXPECT_DOUBLE_EQ(xs[3], 100);
  EXPECT_EQ(textOf(card.text(true, "txt_hp")), "HP:-24");  // 80 - 13 * 8, rounded down
  card.showHpEffect();
  // The fourteenth step drops the rounded steps and sets the true end value: 80 - 100 is -20,
  // which is held at 0, although the count passed through -24 on its way.
  EXPECT_FALSE(card.hpFlag);
  EXPECT_FALSE(number->visible());
  EXPECT_EQ(card.HP, 0);
  EXPECT_EQ(textOf(card.text(true, "txt_hp")), "HP:0");
  EXPECT_EQ(card.text(true, "txt_hp")->textColor(), FightCard::COLOUR_LOW);

  card.hpChanged(50);
  EXPECT_EQ(number->text(), "+50");
  EXPECT_EQ(number->textColor(), 0x00FF00u);
  // The floating attack number takes the colours of the card figures, where the HP number has a
  // plain red and green of its own.
  card.atkChanged(50);
  EXPECT_EQ(card.text(true, "txt_atkValue")->text(), "+50");
  EXPECT_EQ(card.text(true, "txt_atkValue")->textColor(), FightCard::COLOUR_ABOVE);
  card.atkChanged(-50);
  EXPECT_EQ(card.text(true, "txt_atkValue")->textColor(), FightCard::COLOUR_LOW);
}

TEST_F(FightViewTest, FadeTakesSeventeenStepsAndLeavesOnTheEighteenth) {
  platform::Sprite holder;
  auto* card = holder.addNew<FightCard>();
  card->cardVo = cardVo(10, 10);
  bool left = false;
  // Replaces what happens at the end of the fade, so the test sees the exact step on which the
  // card would leave.
  card->onLeave = [&](FightCard&) { left = true; };
  card->disappear();
  // The filter is set by disappear() itself, before any step of the fade has run.
  EXPECT_FALSE(card->filters().empty());
  for (int step = 1; step <= 17; ++step) {
    card->showDisappearEffect();
    EXPECT_FALSE(left) << step;
  }
  card->showDisappearEffect();
  EXPECT_TRUE(left);
  EXPECT_FALSE(card->isPlayingAnimation());
  // Takes back both the filter and the faded alpha, so a card that has left can be shown again.
  card->resetData();
  EXPECT_TRUE(card->filters().empty());
  EXPECT_DOUBLE_EQ(card->alpha(), 1);
}

TEST_F(FightViewTest, AttackPoseSmallModeAndCover) {
  FightCard card;
  card.cardVo = cardVo(10, 10);
  card.attackOffset = 10;
  card.setY(50);
  card.attack();  // small: nothing
  EXPECT_DOUBLE_EQ(card.y(), 50);
  card.largeCardMode();
  card.attack();
  // The pose lifts the card by attackOffset, from 50 to 40, and reset() puts it back at 50. A
  // second attack() before the reset is not tried here.
  EXPECT_DOUBLE_EQ(card.y(), 40);
  EXPECT_TRUE(card.isPosed());
  card.reset();
  EXPECT_DOUBLE_EQ(card.y(), 50);
  card.smallCardMode();
  // A covered card hides its figures; uncovering it brings cardAttVisible back.
  card.setCovered(true);
  EXPECT_FALSE(card.cardAttVisible);
  EXPECT_FALSE(card.text(false, "txt_hp")->visible());
  card.setCovered(false);
  EXPECT_TRUE(card.cardAttVisible);
  // Besides returning the snapshot, this leaves a filtered picture of the card that
  // curCardPicture() hands out until clearCurCardBitmap() drops it.
  auto snap = card.parseCurCardBitmap();
  ASSERT_TRUE(snap);
  EXPECT_GT(snap->width(), 100);
  ASSERT_NE(card.curCardPicture(), nullptr);
  EXPECT_FALSE(card.curCardPicture()->filters().empty());
  card.clearCurCardBitmap();
  EXPECT_EQ(card.curCardPicture(), nullptr);
}

TEST_F(FightViewTest, FramesByRaceAndEvolution) {
  // Evolution changes the colour for 1 but not for 97. For 100 a colour exists only without
  // evolution, and the tested cases of 98 and 99 give 0.
  EXPECT_NE(FightView::frameColour(1, 0), FightView::frameColour(1, 1));
  EXPECT_EQ(FightView::frameColour(97, 0), FightView::frameColour(97, 1));
  EXPECT_NE(FightView::frameColour(100, 0), 0u);
  EXPECT_EQ(FightView::frameColour(100, 1), 0u);
  EXPECT_EQ(FightView::frameColour(98, 0), 0u);
  EXPECT_EQ(FightView::frameColour(99, 1), 0u);
}

TEST_F(FightViewTest, HpBallStepsAndLimit) {
  RuneArea area;
  area.setInitValue(1000);
  const double top = area.maskTop();
  area.hpChanged(-300);
  EXPECT_EQ(area.changeText()->text(), "-300");
  EXPECT_EQ(area.changeText()->textColor(), 0xFF0000u);
  // The value jumps to its end at once while the text trails behind it, so callers reading
  // curShowValue need not wait for the count.
  EXPECT_EQ(area.curShowValue, 700);
  std::vector<std::string> shown;
  for (int i = 0; i < 13; ++i) {
    area.showHpEffect();
    shown.push_back(area.hpText()->text());
  }
  // Each step takes 24 off the text: 976, 952 and, after thirteen steps, 1000 - 312 = 688. That is
  // past the goal of 700, which the fourteenth step then sets exactly.
  EXPECT_EQ(shown.front(), "HP:976");
  EXPECT_EQ(shown[1], "HP:952");
  EXPECT_EQ(shown.back(), "HP:688");
  EXPECT_TRUE(area.hpFlag);
  area.showHpEffect();
  EXPECT_FALSE(area.hpFlag);
  EXPECT_EQ(area.hpText()->text(), "HP:700");
  EXPECT_FALSE(area.changeText()->visible());
  // The mask moves down by the share of life lost, here 300 of 1000, or 0.3 of the ball's size.
  EXPECT_NEAR(area.maskTop() - top, RuneArea::kBallSize * 0.3, 1e-9);

  // No change counts as a gain, with a plus sign and in green.
  area.hpChanged(0);
  EXPECT_EQ(area.changeText()->text(), "+0");
  EXPECT_EQ(area.changeText()->textColor(), 0x00FF00u);
  // The text has room for five digits: 100000 shows as question marks, 99999 still as a number.
  area.setInitValue(100000);
  EXPECT_EQ(area.hpText()->text(), "HP:?????");
  area.setCurValue(99999);
  EXPECT_EQ(area.hpText()->text(), "HP:99999");
}

TEST_F(FightViewTest, RuneSlotsFollowTheirRune) {
  // The rune's data is read through this pointer further down, so the test stops here if the
  // factory does not know it.
  ASSERT_TRUE(card::factory::VoFactory::getRuneVo(301));
  card::fight::RuneData rune;
  rune.UUID = "atk_rune1";
  rune.RuneId = 301;
  RuneArea area;
  // The slot goes on reading the rune through this pointer: the change to RemainSkillTimes below
  // shows up without a second setRuneIcon(). The rune must therefore live at least as long as the
  // area.
  area.setRuneIcon(0, &rune);
  EXPECT_DOUBLE_EQ(area.runes[0]->sweep(), -360);
  const int32_t times = card::factory::VoFactory::getRuneVo(301)->SkillTimes;
  ASSERT_GT(times, 0);
  rune.RemainSkillTimes = times - 1;
  area.setRuneSkillEffect("def_rune9", true, true);  // another side's rune
  EXPECT_DOUBLE_EQ(area.runes[0]->sweep(), -360);
  // Supplies an empty clip as the glow, so the test needs no artwork for it.
  area.makeGlow = [] { return std::make_unique<card::util::BitmapClip>(); };
  area.setRuneSkillEffect("atk_rune1", true, true);
  area.setRuneSkillEffect("atk_rune1", true, true);  // one glow, on top again
  EXPECT_TRUE(area.runes[0]->glowing());
  // The last child is drawn on top. The count of nine below shows that the repeated call moved the
  // one glow instead of adding another.
  EXPECT_EQ(area.getChildAt(area.numChildren() - 1)->className(), std::string("BitmapClip"));
  EXPECT_EQ(area.numChildren(), 9);  // ball, mask, four slots, two texts and the glow
  area.setRuneSkillEffect("atk_rune1", false, true);
  EXPECT_FALSE(area.runes[0]->glowing());
  // The sweep is the share of uses left: with three uses in all and two left it would be -240
  // degrees.
  EXPECT_DOUBLE_EQ(area.runes[0]->sweep(), -360.0 * (times - 1) / times);
  EXPECT_TRUE(area.runes[0]->powerShown());
  // The last argument closes the slot: it turns grey and hides its power although RemainSkillTimes
  // has not changed since the call before.
  area.setRuneSkillEffect("atk_rune1", false, false);
  EXPECT_TRUE(area.runes[0]->grey());
  EXPECT_FALSE(area.runes[0]->powerShown());
}

TEST_F(FightViewTest, SkillEffectEndsTheTickAfterItsLastFrame) {
  platform::Sprite board;
  // Drawn as a square of 100 by 100, so that the effect has a target with a size.
  auto* target = board.addNew<platform::Sprite>();
  target->graphics().beginFill(0xFFFFFF, 1);
  target->graphics().drawRect(0, 0, 100, 100);
  target->graphics().endFill();
  auto* layer = board.addNew<EffectLayer>();
  int ended = 0;
  layer->addEventListener(FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT, [&](platform::Event&) { ++ended; });
  for (const std::string type : {"0_0", "105"}) {
    SCOPED_TRACE(type);
    const int frames = card::res::EffectClips::skillFrames(type);
    // The layer and its listener serve both types, so the count starts over for each.
    ended = 0;
    layer->showSkillEffect(type, {target});
    layer->showSkillEffect(type, {target});  // asked again while it plays: one end
    int tick = 0;
    while (ended == 0 && tick < 100) {
      ++tick;
      layer->updateHandler();
    }
    // The last frame stays up for a tick of its own and the event comes with the next one, hence
    // one more than the number of frames.
    EXPECT_EQ(tick, frames + 1);
    EXPECT_EQ(ended, 1);
  }
  // A buff loops and never ends by itself; stopping its last card ends it.
  layer->showBuffEffect(1101, {target});
  for (int i = 0; i < 60; ++i) layer->updateHandler();
  // Still the single end of the last skill effect: sixty ticks of the buff have added none.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(layer->buffPlayer(1101)->isPlaying);
  layer->stopBuffEffect(1101, {target});
  EXPECT_FALSE(layer->buffPlayer(1101)->isPlaying);
}

TEST_F(FightViewTest, RuneClipEndsOnTheTickAfterItHides) {
  // Placed on the stage so that h.frame() advances the clip. updateHandler() then notices that the
  // clip has hidden, drops it and raises the event.
  auto* layer = stage().addNew<EffectLayer>();
  int ended = 0;
  layer->addEventListener(FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT, [&](platform::Event&) { ++ended; });
  layer->showSkillEffect("Rune_2", {});
  ASSERT_NE(layer->runeClip(), nullptr);
  // Starts at one because the clip already stands on its first frame when the loop begins.
  int frames = 1;
  while (layer->runeClip()->visible() && frames < 100) {
    h.frame();
    ++frames;
    layer->updateHandler();
    // The layer has let go of the clip, so the loop must stop before its condition asks the clip
    // for its visibility.
    if (layer->runeClip() == nullptr) break;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(layer->runeClip(), nullptr);
  EXPECT_EQ(frames, card::res::EffectClips::runeHideFrame(2));
}

TEST_F(FightViewTest, SpeedControlStepsThroughThreeSpeeds) {
  card::fight::FightSpdSetting speed;
  fc().currentSpeedIdx = 0;
  // Fills the label from the controller's speed index, which is set to 0 first because other tests
  // share the controller.
  speed.updateInfo();
  std::vector<std::string> labels{speed.label()->text()};
  for (int i = 0; i < 3; ++i) {
    platform::MouseEvent tap(platform::MouseEvent::CLICK, true);
    speed.button()->dispatchEvent(tap);
    labels.push_back(speed.label()->text());
  }
  // The third tap wraps from the last speed to the first, and the index goes back to 0 with it.
  EXPECT_EQ(labels, (std::vector<std::string>{"1 X", "2 X", "3 X", "1 X"}));
  EXPECT_EQ(fc().currentSpeedIdx, 0);
}

TEST_F(FightViewTest, ResultPanelRowsCountdownAndCoins) {
  // Below an hour the form is minutes and seconds; 3725 is 3600 + 2 * 60 + 5, so the hour appears
  // in front without padding. A negative time is shown as zero.
  EXPECT_EQ(FightResultData::formToTimeString(75), "01:15");
  EXPECT_EQ(FightResultData::formToTimeString(3725), "1:02:05");
  EXPECT_EQ(FightResultData::formToTimeString(-1), "00:00");
  auto& user = card::user::UserInfo::getInstance();
  user.userInfoVo.Coins = 10;
  FightResult panel;
  panel.setData(true, 120, 30, 0, 0, 0, "well done");
  ASSERT_EQ(panel.rows().size(), 2u);
  // setData() itself credits the coins, 10 + 120 = 130, so showing the same result twice would pay
  // it twice.
  EXPECT_EQ(user.userInfoVo.Coins, 130);
  // Two rows share one column in the middle at 480. Four rows, as below, are split over columns at
  // 240 and 720.
  EXPECT_DOUBLE_EQ(panel.rows()[0]->x(), 480);
  EXPECT_LT(panel.rows()[0]->y(), panel.rows()[1]->y());
  EXPECT_EQ(panel.rows()[0]->valueText()->text(), "120");
  EXPECT_EQ(panel.rows()[0]->typeText()->text(), "X");
  panel.setData(false, 0, 0, 5, 75, 0, "");
  ASSERT_EQ(panel.rows().size(), 4u);
  EXPECT_DOUBLE_EQ(panel.rows()[0]->x(), 240);
  EXPECT_DOUBLE_EQ(panel.rows()[3]->x(), 720);
  EXPECT_EQ(panel.rows()[3]->typeText()->text(), "-");
  EXPECT_EQ(panel.rows()[3]->valueText()->text(), "01:15");
  EXPECT_TRUE(panel.part("mc_fail")->visible());
  panel.setPeakednessWarResult(12, 0, "a", "b");
  EXPECT_EQ(dynamic_cast<platform::TextField*>(
                static_cast<platform::Sprite*>(panel.part("mc_PeakednessWarReward1"))->getChildByName("txt_num"))
                ->text(),
            "+12");
}

}  // namespace
}  // namespace fightview_test

namespace fightview_test {
namespace {

// The hand choice and the moves of a region, on a screen of its own.
class FightBoardTest : public fight_test::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    view_ = stage().addNew<FightView>();
    // There is no controller setting up this screen, so the fixture does it before any card is
    // made.
    view_->initFightSetting(false, false);
  }
  void TearDown() override {
    // card() puts its cards into the controller's map directly, so the fixture also takes them
    // out, before the base class clears up.
    fc().allFightCards.clear();
    card::card::ItemSkillView::resetForTests();
    FightTest::TearDown();
  }
  // Makes a card through the screen and enters it under its UUID, as a battle would. With a wait
  // of 0 it can be played at once.
  FightCard* card(const std::string& uuid, int32_t wait = 0) {
    auto vo = cardVo(100, 50);
    vo->Wait = wait;
    auto* c = static_cast<FightCard*>(view_->makeCard(vo));
    c->UUID = uuid;
    fc().allFightCards[uuid] = c;
    return c;
  }
  // Ticks until the region is still; the ticks taken.
  int settle(card::fight::FightCardRegion& r) {
    int n = 0;
    while (r.animationStatus != FightScreenRegion::ANIMATION_NONE && n < 100) {
      view_->updateHandler();
      ++n;
    }
    return n;
  }
  FightView* view_ = nullptr;
};

TEST_F(FightBoardTest, ChoosingTakingBackAndSendingTheChoice) {
  auto& player = view_->player();
  FightCard* a = card("atk_a");
  FightCard* b = card("atk_b", 2);
  for (FightCard* c : {a, b}) {
    player.createCard(*c);
    // Each card must have landed before the next is added; the free slot is asked for anew each
    // time.
    player.addCardToReadyPos(*c, player.getEmptyIdxOfReadyArea());
    settle(player);
  }
  // Puts the controller in the phase in which the player picks cards, before the glow and the taps
  // are tried.
  fc().actionStatus = FC::STATE_ACTION_SELECT;
  view_->showShineFrame(true);
  EXPECT_EQ(view_->glowCount(), 1u);  // only the playable card glows

  std::vector<int> manual;
  std::vector<size_t> sent;
  view_->addEventListener(FightEvent::FIGHT_REQUEST_ROUND_DATA, [&](platform::Event& e) {
    auto& fe = static_cast<FightEvent&>(e);
    manual.push_back(fe.isManual);
    sent.push_back(fe.cardList.size());
  });
  // Choosing puts the card on the field at full size while a grey copy marks its slot in the hand.
  // It stays in both lists until the choice is sent or taken back.
  view_->mouseClicked(a, 0, 0);
  ASSERT_EQ(view_->selectReadyCard.size(), 1u);
  EXPECT_EQ(view_->selectCardState, 1);
  EXPECT_TRUE(a->isLargeMode());
  EXPECT_EQ(player.fieldIndexOf(a), 0);
  EXPECT_EQ(player.handIndexOf(a), 0);  // still listed in the hand
  ASSERT_NE(a->curCardPicture(), nullptr);
  settle(player);
  // The waiting card cannot be chosen: it opens its detail instead.
  view_->mouseClicked(b, 0, 0);
  EXPECT_EQ(view_->selectReadyCard.size(), 1u);
  EXPECT_TRUE(fc().isPause);
  EXPECT_NE(card::card::ItemSkillView::getInstance().parent(), nullptr);
  // The detail view paused the battle, and this test does not close it, so the pause is lifted by
  // hand.
  fc().isPause = false;

  // A tap on the grey copy over hand slot 0 takes the card back there.
  const auto at = a->curCardPicture()->localToGlobal({5, 5});
  view_->mouseClicked(player.fightReadyCardCircle[0], at.x, at.y);
  EXPECT_TRUE(view_->selectReadyCard.empty());
  EXPECT_EQ(view_->selectCardState, 2);
  EXPECT_LT(player.fieldIndexOf(a), 0);
  EXPECT_EQ(a->curCardPicture(), nullptr);
  settle(player);
  EXPECT_FALSE(a->isLargeMode());

  view_->mouseClicked(a, 0, 0);
  settle(player);
  view_->mouseClicked(view_->button("btn_end"), 0, 0);
  // The end button reports a manual choice, 1, with the one chosen card; the auto button further
  // down reports 0.
  EXPECT_EQ(manual, std::vector<int>{1});
  EXPECT_EQ(sent, std::vector<size_t>{1});
  // Takes the chosen card off the field and stops the glow. The card remains in hand slot 0, for
  // the hand never gave it up.
  view_->clearReadyCardCache();
  EXPECT_TRUE(view_->selectReadyCard.empty());
  EXPECT_EQ(view_->glowCount(), 0u);
  EXPECT_LT(player.fieldIndexOf(a), 0);
  EXPECT_EQ(player.handIndexOf(a), 0);

  // Greyed, the auto button does nothing; otherwise it asks for auto play
  // and reports funnel point 7.
  std::vector<int> points;
  card::fight::FightController::hooks().setMonitor = [&points](int point) { points.push_back(point); };
  view_->setAutoFight(true);
  view_->mouseClicked(view_->button("btn_auto"), 0, 0);
  EXPECT_EQ(manual.size(), 1u);
  EXPECT_TRUE(points.empty());
  view_->setAutoFight(false);
  view_->mouseClicked(view_->button("btn_auto"), 0, 0);
  EXPECT_EQ(manual, (std::vector<int>{1, 0}));
  EXPECT_EQ(points, std::vector<int>{7});
  // The hook refers to the local list of points, so it must be removed before the test returns.
  card::fight::FightController::hooks().setMonitor = nullptr;
}

TEST_F(FightBoardTest, MovesLandPagesAndCloseUps) {
  auto& player = view_->player();
  int singles = 0, multis = 0, pages = 0;
  view_->addEventListener(FightEvent::FIGHT_FINISH_SINGLE_CARD_MOVE, [&](platform::Event&) { ++singles; });
  view_->addEventListener(FightEvent::FIGHT_FINISH_MULTI_CARD_MOVE, [&](platform::Event&) { ++multis; });
  view_->addEventListener(FightEvent::FIGHT_AREA_CHANGED, [&](platform::Event&) { ++pages; });
  std::vector<FightCard*> cards;
  for (int i = 0; i < 6; ++i) cards.push_back(card("atk_" + std::to_string(i)));
  for (int i = 0; i < 5; ++i) {
    player.createCard(*cards[static_cast<size_t>(i)]);
    // Cards are added to the field from the first free place on, so the five fill the whole
    // visible row.
    player.addCardToFightPos(*cards[static_cast<size_t>(i)], player.getLastEmptyIdxOfFightArea());
    const int ticks = settle(player);
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 8);
  }
  EXPECT_EQ(singles, 5);
  const auto slot = player.fightCardCircle[4];
  // The slot's place converted into the region's space, which is where a card's x and y are
  // measured.
  const auto target = player.globalToLocal(slot->parent()->localToGlobal({slot->x(), slot->y()}));
  EXPECT_DOUBLE_EQ(cards[4]->x(), target.x);
  EXPECT_DOUBLE_EQ(cards[4]->y(), target.y);
  // The sixth needs index 5: the row pages one slot left first.
  player.setFightCardCircle(1);
  settle(player);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(player.curCircleIdx, 1);
  EXPECT_FALSE(cards[0]->visible());  // slid out of view
  player.createCard(*cards[5]);
  player.addCardToFightPos(*cards[5], player.getLastEmptyIdxOfFightArea());
  settle(player);
  // With the row paged by one, index 5 stands in visible slot 5 - 1 = 4, the very spot that card 4
  // took before.
  EXPECT_DOUBLE_EQ(cards[5]->x(), target.x);
  // A death leaves a gap; the close-up slides the rest left and back to
  // the first window.
  player.cardToTomb(*cards[2]);
  settle(player);
  player.resetFightCardPos();
  settle(player);
  // Several cards slide, yet the close-up reports once, when all of them are still.
  EXPECT_EQ(multis, 1);
  EXPECT_EQ(player.curCircleIdx, 0);
  // Card 2 left index 2 empty and card 3 moves up into it. The five remaining cards fit the row
  // again, so the page returns to 0.
  EXPECT_EQ(player.fieldIndexOf(cards[3]), 2);
  EXPECT_TRUE(cards[0]->visible());
  // A close-up with nothing to move ends on the next tick.
  player.resetReadyCardPos();
  EXPECT_EQ(settle(player), 1);
  // The event comes even when nothing moved, so code waiting for the close-up does not get stuck.
  EXPECT_EQ(multis, 2);
}

}  // namespace
}  // namespace fightview_test
