/*
 * Checks the effects drawn over a battle and the lookup that tells which effect types a battle
 * needs. Display frames drive the rune strip, whose pictures sit in a cache shared by all strips,
 * while the buff mark is moved by calling updateHandler directly. The rune name test changes the
 * global font setting and the lookup test fills the shared VoFactory dictionaries, so neither
 * works on private data alone.
 */
#include <gtest/gtest.h>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightFixture.h"
#include "card/res/fight/EffectClips.h"
#include "card/util/FontUtil.h"
#include "card/util/RuneEffectMovieClip.h"
#include "card/view/fight/FightView.h"
#include "card/factory/VoFactory.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"
#include "card/vo/fight/RuneData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace fighteffects_test {
namespace {

using card::fight::EffectLayer;
using card::fight::FightEvent;
using card::fight::FightView;
using card::res::EffectClips;
using card::util::RuneEffectMovieClip;

// Adds nothing to FightTest; it gives these tests a suite name of their own.
class FightEffectsTest : public fight_test::FightTest {};

TEST_F(FightEffectsTest, RuneStripPlaysOnceFrameByFrameAndReleasesItsPictures) {
  auto* layer = stage().addNew<EffectLayer>();
  int ended = 0;
  layer->addEventListener(FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT, [&](platform::Event&) { ++ended; });
  layer->showRuneSkillEffect(4);
  RuneEffectMovieClip* strip = layer->runeStrip();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->bmname, "huo");
  EXPECT_DOUBLE_EQ(strip->y(), 225);
  EXPECT_DOUBLE_EQ(strip->x(), 0);
  for (int c = 0; c < RuneEffectMovieClip::COLUMNS; ++c) EXPECT_DOUBLE_EQ(strip->holder(c)->x(), 120.0 * c);
  const int total = EffectClips::kStripFrames;
  ASSERT_EQ(strip->totalFrame, total);
  // Cache keys are this prefix, the frame counted from 1, an underscore and the column counted
  // from 0, so frame 7 of the last column ends in "huo7_7".
  const std::string prefix = "com.velmora.card.res.huo";
  // Every picture of the strip is cached before the first frame plays, eight for each frame.
  EXPECT_EQ(RuneEffectMovieClip::cachedPictures(), static_cast<size_t>(total * 8));

  int frames = 0;
  // The limit of 100 keeps a missing end event from hanging the test; the frame count checked
  // after the loop then fails instead.
  while (ended == 0 && frames < 100) {
    h.frame();
    ++frames;
    // The layer lets go of the strip when it ends, so the pointer must not be read again on that
    // frame.
    if (ended) break;
    EXPECT_EQ(strip->currentFrame, frames);
    // The last of the eight columns follows the first by 7 * 2 = 14 ms, so 15 ms is just enough.
    // The wait must stay shorter than a display frame, or currentFrame would run ahead of the
    // count.
    if (frames == 7) {
      // The columns follow 2 ms apart; then every column shows its picture
      // of this frame. Frames 1 to 4 stay cached, later ones go once
      // replaced.
      h.advance(15);
      for (int c = 0; c < 8; ++c) {
        ASSERT_NE(strip->holder(c)->bitmapData(), nullptr) << c;
        EXPECT_EQ(strip->holder(c)->bitmapData(), RuneEffectMovieClip::cachedPicture(prefix + "7_" + std::to_string(c)));
      }
      EXPECT_NE(RuneEffectMovieClip::cachedPicture(prefix + "1_0"), nullptr);
      EXPECT_NE(RuneEffectMovieClip::cachedPicture(prefix + "4_7"), nullptr);
      EXPECT_EQ(RuneEffectMovieClip::cachedPicture(prefix + "5_0"), nullptr);
      EXPECT_EQ(RuneEffectMovieClip::cachedPicture(prefix + "6_7"), nullptr);
    }
  }
  // Frame k on the k-th display frame; the end on frame F + 1, once.
  EXPECT_EQ(frames, total + 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(layer->runeStrip(), nullptr);
  h.frame();
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_EQ(RuneEffectMovieClip::cachedPictures(), 0u);
  // Further frames must not raise the end event a second time.
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(ended, 1);

  // Any other property plays the first strip; a strip cut short by the
  // end of the battle frees its pictures with the layer.
  layer->showRuneSkillEffect(9);
  ASSERT_NE(layer->runeStrip(), nullptr);
  EXPECT_EQ(layer->runeStrip()->bmname, "di");
  // Three frames leave the strip in mid-play with pictures still cached. Taking the layer off the
  // stage must then empty the cache without a separate dispose.
  for (int i = 0; i < 3; ++i) h.frame();
  EXPECT_GT(RuneEffectMovieClip::cachedPictures(), 0u);
  stage().removeChild(layer);
  EXPECT_EQ(RuneEffectMovieClip::cachedPictures(), 0u);
}

TEST_F(FightEffectsTest, BuffMarkIsScaledOnceToCoverItsCard) {
  auto* board = stage().addNew<platform::Sprite>();
  auto* card = board->addNew<platform::Sprite>();
  card->graphics().beginFill(0xFFFFFF, 1);
  card->graphics().drawRect(0, 0, 118, 180);
  card->graphics().endFill();
  card->setPosition(200, 100);
  // Layer and card share a parent, so the clip's position can be compared directly with the card's
  // own coordinates.
  auto* layer = board->addNew<EffectLayer>();
  layer->showBuffEffect(1101, {card});
  auto* player = layer->buffPlayer(1101);
  ASSERT_EQ(player->clipCount(), 1u);
  auto* clip = player->getChildAt(0);
  EXPECT_NEAR(clip->width(), EffectClips::kBuffWidth, 0.01);
  EXPECT_NEAR(clip->height(), EffectClips::kBuffHeight, 0.01);
  const double sx = clip->scaleX();
  // Its middle on the card's: half the width, half the height less 7.
  EXPECT_DOUBLE_EQ(clip->x(), 200 + 59);
  EXPECT_DOUBLE_EQ(clip->y(), 100 + 86);
  // A scale worked out anew from the already scaled clip would drift over these updates; it has to
  // stay exactly as first set.
  for (int i = 0; i < 30; ++i) layer->updateHandler();
  EXPECT_DOUBLE_EQ(clip->scaleX(), sx);
  card->setX(300);
  layer->updateHandler();
  EXPECT_DOUBLE_EQ(clip->x(), 300 + 59);  // it follows the card
  stage().removeChild(board);
}

TEST_F(FightEffectsTest, RuneNameShowsAsItIsInTheEmbeddedFontOnlyWhenItHasEveryGlyph) {
  using card::config::LanConfig;
  ASSERT_TRUE(card::util::FontUtil::registerEditionFonts());
  // FONT_MB is global, so its value is kept here and put back at the end. It is changed before the
  // view is built.
  const std::string font = LanConfig::FONT_MB;
  LanConfig::FONT_MB = "MicroBlack_EN";
  auto* view = stage().addNew<FightView>();
  auto* field = view->runeInfoText();
  // The size is optional; an unset one reads as 0 both here and in the loop, so the comparison
  // still holds.
  const double size = field->getTextFormat().size.value_or(0);
  struct Case {
    std::string name;
    int32_t property;
    uint32_t colour;
    bool embedded;
  } cases[] = {{"Thunder of the Long Northern Winter Storms", 2, 0x00CCFF, true},
               {"Flame", 4, 0xFF0000, true},
               {"\xE7\x81\xAB Flame", 1, 0x6600CC, false},
               {"Stone", 7, 0x000000, true}};
  // All names go through the same view, so each must undo the last one's settings. The third
  // starts with a multi-byte character and turns the embedded font off for the whole field;
  // "Stone" after it must turn it on again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    card::card::RuneVo rune;
    rune.RuneName = c.name;
    rune.Property = c.property;
    view->showRuneInfo(rune);
    EXPECT_EQ(field->text(), c.name);
    EXPECT_EQ(field->textColor(), c.colour);
    EXPECT_EQ(field->embedFonts(), c.embedded);
    // Shown whole, never shrunk to fit.
    EXPECT_DOUBLE_EQ(field->getTextFormat().size.value_or(0), size);
    EXPECT_EQ(view->runeInfoText()->parent()->parent(), &view->effectLayer());
  }
  view->dispose();
  stage().removeChild(view);
  LanConfig::FONT_MB = font;
  card::util::FontUtil::resetForTests();
}

TEST_F(FightEffectsTest, TheBattlesEffectTypesComeFromItsRunesAtTheirLevelsAndItsCardsOpenSkills) {
  auto& factory = card::factory::VoFactory::getInstance();
  // Registers a skill under its id as text, the key by which rune and card skill strings refer to
  // it.
  auto skill = [&](int id, int type, int affectType = 0, int affectValue = 0) {
    auto s = std::make_shared<card::card::SkillVo>();
    s->SkillId = id;
    s->Type = type;
    s->AffectType = affectType;
    s->AffectValue = affectValue;
    factory.skillVoDictionary[std::to_string(id)] = s;
  };
  // Ids and types differ throughout, so a result holding ids instead of types would fail.
  skill(11, 25);
  skill(12, 105);
  skill(13, 30);
  skill(14, 31);
  skill(15, 32);
  skill(16, 40);
  skill(17, 0, 59, 14);  // stands for skill 14
  auto rune = std::make_shared<card::card::RuneVo>();
  rune->RuneId = 70;
  // LockSkill1 would add type 40. Its absence from the level 1 rune's expected list shows that
  // only LockSkill2, ids 11 and 12 split at the underscore, was read.
  rune->LockSkill1 = "16";
  rune->LockSkill2 = "11_12";
  factory.runeVoDictionary["70"] = rune;
  // Builds a card whose four skill fields open with its level. At 15 they give 13 to type 30, 17
  // by way of 14 to 31, 15 to 32 and 16 to 40; at 4 only the first counts.
  auto cardAt = [](int level) {
    auto c = std::make_shared<card::card::CardVo>();
    c->Level = level;
    c->Skill = "13_999";  // 999 is not in the static data
    c->LockSkill1 = "17";
    c->LockSkill2 = "15";
    c->SkillNew = "16";
    return c;
  };
  card::fight::RuneData runeAt1;
  runeAt1.RuneId = 70;
  runeAt1.Level = 1;
  // Rune 71 is in no dictionary and must add nothing rather than fail. The cases hold plain
  // pointers to both runes, so these must outlive them.
  card::fight::RuneData unknownRune;
  unknownRune.RuneId = 71;
  using Types = std::vector<std::string>;
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<card::card::CardVo>> cards;
    std::vector<card::fight::RuneData*> runes;
    Types types;
  } cases[] = {
      {"nothing with skills", {}, {}, {"0_0", "0_1"}},
      {"a rune at level 1 takes its second skills", {}, {&runeAt1, &unknownRune}, {"0_0", "0_1", "25", "105"}},
      {"a level-4 card has only its first skill", {cardAt(4)}, {}, {"0_0", "0_1", "30"}},
      {"at 5 the skill that stands for another counts as that one", {cardAt(5)}, {}, {"0_0", "0_1", "30", "31"}},
      {"at 15 all four, runes first, each type once",
       {cardAt(15), cardAt(10)},
       {&runeAt1},
       {"0_0", "0_1", "25", "105", "30", "31", "32", "40"}},
  };
  // Comparing vectors checks order as well as content: "0_0" and "0_1" lead even with no cards or
  // runes, and repeats from the second card must not appear.
  for (const Case& c : cases) EXPECT_EQ(EffectLayer::getSkillType(c.cards, c.runes), c.types) << c.what;
}

}  // namespace
}  // namespace fighteffects_test
