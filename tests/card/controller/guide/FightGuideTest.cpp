#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fight/StandInFightScreen.h"
#include "ScriptedGuideFixture.h"
#include "card/controller/guide/GuideSkillDescController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/stage/StageInfo.h"
#include "card/view/guide/GuideSkillDescView.h"
#include "card/resource/BitmapResource.h"
#include "card/view/card/ItemBase.h"
#include "platform/display/Bitmap.h"
#include "platform/events/MouseEvent.h"

namespace scriptedtest {
namespace {

using card::fight::FightController;
using card::fight::FightInfo;
using card::guide::GuideSkillDescController;
using card::guide::GuideSkillDescView;

// A battle of a stage on a stand-in battle screen: two cards in the hand,
// the attack and end buttons; the test plays the battle screen's moments
// (a choice at a record round, a chosen card landing, a round closing).
class FightGuide : public ScriptedGuideTest {
 protected:
  void SetUp() override {
    ScriptedGuideTest::SetUp();
    card::stage::StageInfo::getInstance().resetMapVo();
    screen = main->addChild(std::make_unique<fight_standin::StandInFightScreen>());
    for (int i = 0; i < 2; ++i) {
      auto* card = screen->addChild(std::make_unique<fight_standin::StandInCard>(nullptr));
      card->graphics().beginFill(0x336699);
      card->graphics().drawRect(0, 0, 110, 110);
      card->graphics().endFill();
      card->setPosition(200 + 125 * i, 520);
      card->setName("card" + std::to_string(i));
      hand.push_back(card);
    }
    screen->player().fightReadyCardArea = {hand[0], hand[1]};
    for (const char* name : {"btn_attack", "btn_end"}) {
      auto* b = screen->addNew<platform::Sprite>();
      b->setName(name);
      b->graphics().beginFill(0xAA3322);
      b->graphics().drawRect(0, 0, 120, 60);
      b->graphics().endFill();
      b->setPosition(800, std::string(name) == "btn_attack" ? 300 : 380);
    }
    screen->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
      if (auto* o = dynamic_cast<platform::DisplayObject*>(e.target())) clicked.push_back(o->name());
    });
    FightController::getInstance().fightView = screen;
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
  }
  void TearDown() override {
    FightController::getInstance().fightView.reset();
    FightController::getInstance().isPause = false;
    ScriptedGuideTest::TearDown();
  }
  // A battle of the stage starts; passes is the stage's pass count.
  void start(const std::string& stageId, int passes) {
    FightInfo::getInstance().curStageId = stageId;
    card::stage::StageInfo::getInstance().getStageVoById(stageId)->FinishedStage = passes;
    FightController::hooks().initFightGuide();
  }
  GuideSprite* overlay() { return guides().fightGuideSprite.get(); }
  int step() { return overlay() ? overlay()->currentGuildStep : -1; }
  bool open() { return overlay() && overlay()->isOpen(); }
  // The target of the step shown, by what the player sees of it.
  std::string target() {
    const auto& slot = overlay()->guildContainer[static_cast<size_t>(step())];
    platform::DisplayObject* t = slot ? slot->showObj.get() : nullptr;
    if (!t) return slot && slot->guideUI ? slot->guideUI->name() : "";
    if (t == hand[0]) return "hand 0";
    if (t == hand[1]) return "hand 1";
    return t->name();
  }
  bool screenTakesTaps() { return screen->mouseEnabled() && screen->mouseChildren(); }

  fight_standin::StandInFightScreen* screen = nullptr;
  std::vector<fight_standin::StandInCard*> hand;
  std::vector<std::string> clicked;
};

// Stage "1" on its first attempt: four explanations open with the first
// choice, then the finger on the first hand card and, once it has landed,
// on the attack button; the first round closing after the stage counts as
// passed takes the overlay away.
TEST_F(FightGuide, TheFirstStageExplainsTheBoardThenPointsAtACardAndTheAttack) {
  start("1", 0);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_FALSE(open()) << "nothing shows before the first choice";
  EXPECT_FALSE(screenTakesTaps()) << "the battle takes no taps until then";
  FightController::hooks().fightGuideChoice(1);
  ASSERT_TRUE(open());
  EXPECT_TRUE(FightController::getInstance().isPause) << "the battle waits while the overlay is open";
  EXPECT_TRUE(screenTakesTaps());
  std::vector<std::string> boxes;
  for (int i = 0; i < 4; ++i) {
    boxes.push_back(target() + ": " +
                    text(dynamic_cast<platform::DisplayObjectContainer*>(overlay()->guildInfo()), "txt_info"));
    tapAt({480, 100});
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "mc_TipsInfo: " + card::config::LanConfig::get("newFightGuideInfo_1_1"),
                       "mc_ReadyFieldInfo: " + card::config::LanConfig::get("newFightGuideInfo_1_2"),
                       "mc_BattleFieldInfo: " + card::config::LanConfig::get("newFightGuideInfo_1_3"),
                       "mc_TombFieldInfo: " + card::config::LanConfig::get("newFightGuideInfo_1_4")}));
  EXPECT_EQ(overlay()->guildContainer[1]->infoPos->x, 140);
  EXPECT_EQ(overlay()->guildContainer[3]->infoPos->y, 480);
  ASSERT_EQ(step(), 4);
  EXPECT_EQ(target(), "hand 0");
  EXPECT_EQ(overlay()->finger()->name(), "mc_FingerClick");
  tapOn(hand[1]);
  EXPECT_EQ(step(), 4) << "only the pointed card counts";
  EXPECT_TRUE(clicked.empty());
  tapOn(hand[0]);
  EXPECT_FALSE(open());
  EXPECT_FALSE(FightController::getInstance().isPause);
  EXPECT_EQ(clicked, std::vector<std::string>{"card0"}) << "the tap reached the card";
  FightController::hooks().fightGuideCardLanded();
  ASSERT_TRUE(open());
  EXPECT_EQ(step(), 5);
  EXPECT_EQ(target(), "btn_attack");
  tapOn(screen->findByName("btn_attack"));
  EXPECT_FALSE(open());
  EXPECT_EQ(clicked.back(), "btn_attack");

  FightController::hooks().fightGuideRoundClose();
  EXPECT_NE(overlay(), nullptr) << "not passed yet";
  card::stage::StageInfo::getInstance().getStageVoById("1")->FinishedStage = 1;
  FightController::hooks().fightGuideRoundClose();
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(main->findByName("GuideSprite"), nullptr);
}

// Stage "2": the card and the attack at the first choice; at the second,
// the card, the explanation of card 3's skill 257 and the attack.
TEST_F(FightGuide, TheSecondStageExplainsASkillAtItsSecondChoice) {
  start("2", 0);
  EXPECT_TRUE(overlay()->guildContainer.empty()) << "stage 2 has no opening steps";
  FightController::hooks().fightGuideChoice(1);
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(target(), "hand 0");
  tapOn(hand[0]);
  FightController::hooks().fightGuideCardLanded();
  EXPECT_EQ(step(), 1);
  EXPECT_EQ(target(), "btn_attack");
  tapOn(screen->findByName("btn_attack"));
  FightController::hooks().fightGuideRoundClose();
  FightController::hooks().fightGuideChoice(3);
  ASSERT_TRUE(open());
  EXPECT_EQ(step(), 2);
  EXPECT_EQ(target(), "hand 0");
  tapOn(hand[0]);
  FightController::hooks().fightGuideCardLanded();
  EXPECT_EQ(step(), 3);
  auto* panel = dynamic_cast<GuideSkillDescView*>(overlay()->guildInfo());
  ASSERT_NE(panel, nullptr) << "the skill explanation is the step's box";
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(text(panel, "txt_skillName"), "Thorn Shield");
  screenshot("guide-skill-explanation.png");
  tapAt({50, 50});
  EXPECT_EQ(step(), 4) << "any tap moves on from the explanation";
  EXPECT_EQ(target(), "btn_attack");
  tapOn(screen->findByName("btn_attack"));
  card::stage::StageInfo::getInstance().getStageVoById("2")->FinishedStage = 1;
  FightController::hooks().fightGuideRoundClose();
  EXPECT_EQ(overlay(), nullptr);
}

// Stage "3": the end button at record round 3, the explanation of card 10's
// skill 238 at round 6 with both hand cards and the attack, the first card
// and the attack again at round 9. Choices at other rounds show nothing.
TEST_F(FightGuide, TheThirdStageFollowsTheRecordsRounds) {
  start("3", 0);
  FightController::hooks().fightGuideChoice(2);
  EXPECT_FALSE(open()) << "not at record round 2";
  FightController::hooks().fightGuideChoice(3);
  ASSERT_TRUE(open());
  EXPECT_EQ(target(), "mc_TipsInfo");
  tapAt({480, 100});
  EXPECT_EQ(target(), "btn_end");
  tapOn(screen->findByName("btn_end"));
  EXPECT_EQ(clicked.back(), "btn_end");
  FightController::hooks().fightGuideChoice(5);
  EXPECT_FALSE(open());
  FightController::hooks().fightGuideChoice(6);
  ASSERT_TRUE(open());
  EXPECT_EQ(step(), 2);
  EXPECT_EQ(text(dynamic_cast<platform::DisplayObjectContainer*>(overlay()->guildInfo()), "txt_skillName"), "Fire Bolt");
  tapAt({480, 100});
  EXPECT_EQ(target(), "mc_TipsInfo");
  tapAt({480, 100});
  std::vector<std::string> pointed;
  for (int n = 0; n < 3; ++n) {
    pointed.push_back(target());
    platform::DisplayObject* t = overlay()->guildContainer[static_cast<size_t>(step())]->showObj.get();
    tapOn(t);
    FightController::hooks().fightGuideCardLanded();
  }
  EXPECT_EQ(pointed, (std::vector<std::string>{"hand 1", "hand 0", "btn_attack"}));
  EXPECT_EQ(step(), 6) << "the attack is not a card landing";
  FightController::hooks().fightGuideChoice(9);
  EXPECT_EQ(step(), 7);
  EXPECT_EQ(target(), "hand 0");
  tapOn(hand[0]);
  FightController::hooks().fightGuideCardLanded();
  EXPECT_EQ(step(), 8);
  EXPECT_EQ(target(), "btn_attack");
  tapOn(screen->findByName("btn_attack"));
  card::stage::StageInfo::getInstance().getStageVoById("3")->FinishedStage = 1;
  FightController::hooks().fightGuideRoundClose();
  EXPECT_EQ(overlay(), nullptr);
}

// Any other battle, or a guided stage after its first pass, gets an empty
// overlay that never opens and leaves the screen taking taps; a guided
// battle's result takes a left-over overlay away.
TEST_F(FightGuide, OtherBattlesGetAnEmptyOverlayAndTheResultAlwaysTakesTaps) {
  const struct {
    const char* stage;
    int passes, type;
  } cases[] = {{"1", 1, FightInfo::FIGHT_TYPE_STAGE},
               {"3", 2, FightInfo::FIGHT_TYPE_STAGE},
               {"4", 0, FightInfo::FIGHT_TYPE_STAGE},
               {"1", 0, FightInfo::FIGHT_TYPE_RANK},
               {"2", 0, FightInfo::FIGHT_TYPE_STAGE_VIDEO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " passed " + std::to_string(c.passes));
    FightInfo::getInstance().type = c.type;
    start(c.stage, c.passes);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->guildContainer.empty());
    EXPECT_TRUE(screenTakesTaps());
    for (int round : {1, 3, 6, 9}) FightController::hooks().fightGuideChoice(round);
    FightController::hooks().fightGuideCardLanded();
    EXPECT_FALSE(open());
  }
  // Lost at its first attempt: the overlay, closed over the screen, goes
  // when the result shows.
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
  start("1", 0);
  FightController::hooks().fightGuideChoice(1);
  for (int i = 0; i < 4; ++i) tapAt({480, 100});
  tapOn(hand[0]);
  EXPECT_NE(overlay()->parent(), nullptr);
  FightController::hooks().fightGuideResult();
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_TRUE(screenTakesTaps());
  // A hand without the card a pointer needs ends the script at once.
  start("1", 0);
  screen->player().fightReadyCardArea.clear();
  FightController::hooks().fightGuideChoice(1);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_TRUE(screenTakesTaps());
}

// The skill explanation: the card, the caption, the skill's name with its
// category's icon just right of it, the description; without the card or
// the skill in the static data those parts are left out.
TEST_F(FightGuide, TheSkillPanelShowsWhatTheStaticDataHas) {
  GuideSkillDescController& descs = GuideSkillDescController::getInstance();
  descs.init(3, 257);
  std::unique_ptr<GuideSkillDescView> panel = descs.guideDesc();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(descs.current(), nullptr) << "handed over";
  EXPECT_EQ(panel->width(), 960);
  EXPECT_EQ(panel->height(), 640);
  EXPECT_FALSE(panel->mouseChildren());
  platform::Sprite* plate = panel->plate();
  EXPECT_EQ(plate->x(), 480 - std::floor(plate->width() / 2));
  EXPECT_EQ(text(plate, "label_skillName"), card::config::LanConfig::get("cardShowSkillSkillLabel"));
  EXPECT_EQ(text(plate, "txt_skillName"), "Thorn Shield");
  EXPECT_EQ(text(plate, "txt_skillDesc"), "Returns 30% of the damage it takes.");
  auto* name = plate->child<platform::TextField>("txt_skillName");
  auto* icon = plate->child<platform::Bitmap>("img_skillIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->bitmapData(), card::resource::BitmapResource::getRuneSkillIcon(3));
  EXPECT_EQ(icon->x(), name->x() + name->textWidth() + 2);
  EXPECT_EQ(icon->y(), name->y());
  auto cardsOn = [](platform::Sprite* p) {
    int n = 0;
    for (int i = 0; i < p->numChildren(); ++i)
      if (auto* w = dynamic_cast<card::card::ItemBase*>(p->getChildAt(i)); w && w->x() == 80 && w->y() == 44) ++n;
    return n;
  };
  EXPECT_EQ(cardsOn(plate), 1) << "the card's middle-size picture";

  descs.init(99, 999);
  std::unique_ptr<GuideSkillDescView> bare = descs.guideDesc();
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(text(bare->plate(), "txt_skillName"), "");
  EXPECT_EQ(bare->plate()->child<platform::Bitmap>("img_skillIcon"), nullptr);
  EXPECT_EQ(cardsOn(bare->plate()), 0);
  EXPECT_EQ(text(bare->plate(), "label_skillName"), card::config::LanConfig::get("cardShowSkillSkillLabel"));

  // Shown by itself with a tap callback, and closed after a time.
  int taps = 0;
  descs.showDesc(10, 238, nullptr, [&] { ++taps; });
  ASSERT_NE(descs.current(), nullptr);
  EXPECT_EQ(descs.current()->parent(), main);
  tapAt({480, 320});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(descs.current(), nullptr);
  descs.showDesc(10, 238);
  descs.closeDescDelay(500);
  h.advance(400);
  EXPECT_NE(descs.current(), nullptr) << "no callback: the panel stays";
  h.advance(200);
  EXPECT_EQ(descs.current(), nullptr);
}

}  // namespace
}  // namespace scriptedtest
