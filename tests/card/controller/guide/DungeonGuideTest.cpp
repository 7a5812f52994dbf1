/*
 * Walks the dungeon tutorial through simulated taps against scripted server answers, and checks
 * separately when it falls due. The fixture prepares the profile, the lobby and the dungeon, maze
 * and arena answers. The two tap tests start the tutorial through the user's guide check, then
 * follow its step number, finger and info box as screens open. The step after the dungeon button
 * depends on a server answer, so those tests wait for it, while the later steps are read straight
 * after the tap. The last test calls the tutorial's own check with varied progress and levels.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScriptedGuideFixture.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/guide/DungeonGuideController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dungeons/DungeonFightItem.h"
#include "card/view/dungeons/ProgressPreviewView.h"
#include "card/view/dungeons/StageSelectView.h"
#include "support/AnswerGate.h"

namespace scriptedtest {
namespace {

using card::dungeons::DungeonsController;
using card::guide::DungeonGuideController;
using card::user::UserInfo;

// A level-30 player without entry 14, in the lobby; the tower's layer
// battles are refused quietly, so that only what was asked for is seen.
class DungeonGuide : public ScriptedGuideTest {
 protected:
  void SetUp() override {
    ScriptedGuideTest::SetUp();
    profile().Level = 30;
    makeLobby();
    // Kept in a member so that a test can serve the same good answer again in another way, as the
    // first test does behind its gate.
    dungeonAnswers = {FakeHttpServer::Answer::json(worldAnswer("dungeon.GetUserDungeon.json"))};
    server.answerSequence("/game/dungeon.php", dungeonAnswers);
    server.answer("/game/maze.php", FakeHttpServer::Answer::json(R"({"status":0,"type":1313})"));
    server.answer("/game/arena.php", FakeHttpServer::Answer::json(worldAnswer("arena.GetCompetitors.json")));
  }
  DungeonGuideController& tutorial() { return DungeonGuideController::getInstance(); }
  DungeonsController& dungeon() { return DungeonsController::getInstance(); }
  // The finger's tip and the allowed rectangle's middle.
  bool fingerOn(const platform::DisplayObject* target) {
    platform::MovieClip* f = tutorial().finger();
    // A finger that exists but is off the stage counts as not pointing, and so does a missing
    // target, so a failed lookup by name fails the expectation instead of crashing.
    if (!f || !f->stage() || !target) return false;
    const platform::Point c = centre(target);
    return std::abs(f->x() - c.x) < 1 && std::abs(f->y() - c.y) < 1;
  }
  // The box of the step shown, when it shows.
  platform::DisplayObject* shownBox() {
    GuideSprite* box = tutorial().infoBox();
    // Null stands for a closed overlay, a step without a box and a hidden box alike, so a null
    // result does not tell which of them holds.
    return box && box->isOpen() && box->guildInfo() && box->guildInfo()->visible() ? box->guildInfo() : nullptr;
  }
  std::vector<FakeHttpServer::Answer> dungeonAnswers;
};

// The seven steps from the lobby to layer 1's battle, each info box placed
// from its target, taps outside the target doing nothing in steps 1 to 3
// but closing the box, and any tap moving on from step 4; 14_7 after the
// end.
TEST_F(DungeonGuide, SevenStepsLeadFromTheLobbyToTheFirstLayersBattle) {
  UserInfo::getInstance().checkGuide();
  ASSERT_TRUE(DungeonGuideController::guideIsActive);
  // A due tutorial ends the guide check before it reaches the activities panel.
  EXPECT_EQ(activitiesOpened, 0);
  EXPECT_EQ(tutorial().step(), 1);
  EXPECT_EQ(tutorial().sheet()->parent(), &stage()) << "the sheet lies over every screen";
  platform::DisplayObject* arena = lobbyButton("btn_arena");
  EXPECT_TRUE(fingerOn(arena));
  ASSERT_NE(shownBox(), nullptr);
  EXPECT_EQ(text(dynamic_cast<platform::DisplayObjectContainer*>(shownBox()), "txt_guildInfo"),
            card::config::LanConfig::get("dungeonGuideDesc1"));
  EXPECT_EQ(shownBox()->x(), at(arena).x - 250);
  EXPECT_EQ(shownBox()->y(), at(arena).y);

  tapAt({20, 600});
  EXPECT_EQ(shownBox(), nullptr) << "the first tap anywhere closes the box";
  EXPECT_EQ(tutorial().step(), 1) << "and a tap outside does nothing else";
  EXPECT_EQ(arenaUI(), nullptr);

  tapOn(arena);
  ASSERT_NE(arenaUI(), nullptr);
  EXPECT_EQ(tutorial().step(), 2);
  platform::DisplayObject* dungeonButton = arenaUI()->part("btn_dungeon");
  EXPECT_TRUE(fingerOn(dungeonButton));
  EXPECT_EQ(shownBox(), nullptr) << "steps 2 and 3 have no box";

  // The dungeon's data is held until the step has been seen waiting for it.
  testsupport::AnswerGate gate;
  // The held answer has to be in place before the tap, because the tap sends the request. With an
  // immediate answer, step 3 could arrive before the two checks below had seen step 2.
  server.answerWith("/game/dungeon.php", gate.holding(dungeonAnswers.back()));
  tapOn(dungeonButton);
  EXPECT_EQ(tutorial().step(), 2) << "step 3 waits for the dungeon data";
  EXPECT_FALSE(dungeon().progressPreview.onDisplay()) << "the preview shows with the data";
  gate.open();
  ASSERT_TRUE(waitFor([&] { return tutorial().step() == 3; }));
  EXPECT_TRUE(dungeon().progressPreview.onDisplay());
  platform::DisplayObject* proceed = dungeon().progressPreview->ui->getChildByName("btn_continue");
  EXPECT_TRUE(fingerOn(proceed));

  tapOn(proceed);
  ASSERT_TRUE(dungeon().stageSelect.onDisplay());
  EXPECT_EQ(tutorial().step(), 4);
  platform::DisplayObject* anger = dungeon().stageSelect->ui->getChildByName("btn_anger");
  EXPECT_EQ(tutorial().finger()->stage(), nullptr) << "the anger button's step has no finger";
  ASSERT_NE(shownBox(), nullptr);
  EXPECT_EQ(shownBox()->x(), at(anger).x);
  // The box's place is an offset from its button: a button at y 500 would put the box at y 300.
  EXPECT_EQ(shownBox()->y(), at(anger).y - 200);

  tapAt({20, 600});
  EXPECT_EQ(tutorial().step(), 5) << "from step 4 a tap outside moves on as well";
  platform::DisplayObject* revive = dungeon().stageSelect->ui->getChildByName("btn_addResurrection");
  ASSERT_NE(shownBox(), nullptr);
  EXPECT_EQ(shownBox()->x(), at(revive).x - 100);
  EXPECT_EQ(shownBox()->y(), at(revive).y - 150);
  tapAt({480, 320});
  EXPECT_EQ(tutorial().step(), 6);
  EXPECT_TRUE(fingerOn(dungeon().stageSelect->getFirstItem()));
  tapAt({480, 320});
  EXPECT_EQ(tutorial().step(), 7);
  platform::DisplayObject* fight = dungeon().stageSelect->ui->getChildByName("btn_fight");
  EXPECT_TRUE(fingerOn(fight));
  EXPECT_EQ(shownBox()->x(), at(fight).x - 400);
  // Progress is not saved step by step: six steps are done and nothing has been sent yet.
  EXPECT_TRUE(saves().empty());

  // Drops the requests made so far, so that the first maze request found below can only come from
  // the fight tap.
  server.clearRequests();
  tapOn(fight);
  EXPECT_FALSE(DungeonGuideController::guideIsActive) << "the last tap ends the tutorial";
  EXPECT_EQ(stage().findByName("mc_guideSheet"), nullptr);
  // The client's own copy is marked during the tap, before the save is seen at the server, which
  // is why only the next line waits.
  EXPECT_EQ(card::guide::GuideProgress::value(profile().FreshStep, 14), 7);
  ASSERT_TRUE(waitForSave("14_7"));
  // The same tap that ends the tutorial also reaches the fight button, so a battle request goes
  // out as well as the save.
  ASSERT_TRUE(waitFor([&] { return !server.requestsTo("/game/maze.php").empty(); }));
  auto battles = server.requestsTo("/game/maze.php");
  EXPECT_EQ(battles[0].param("do"), "DungeonFight");
  EXPECT_EQ(battles[0].param("Layer"), "1");
  EXPECT_FALSE(tutorial().checkGuide()) << "entry 14 is there now";
}

// The dungeon data fails: the pointer stays on the dungeon button and a
// tap inside asks again.
TEST_F(DungeonGuide, AFailedDungeonAnswerLeavesThePointerToTapAgain) {
  server.answerSequence("/game/dungeon.php",
                        {FakeHttpServer::Answer::json(R"({"status":0,"message":"Busy."})"),
                         FakeHttpServer::Answer::json(worldAnswer("dungeon.GetUserDungeon.json"))});
  UserInfo::getInstance().checkGuide();
  tapOn(lobbyButton("btn_arena"));
  platform::DisplayObject* dungeonButton = arenaUI()->part("btn_dungeon");
  tapOn(dungeonButton);
  // Step 2 proves something only once the refusal has been handled, since the step is also 2 while
  // the answer is on its way. The extra frames let a late change show.
  ASSERT_TRUE(settled());
  frames(3);
  EXPECT_EQ(tutorial().step(), 2);
  EXPECT_TRUE(tutorial().sheetShown());
  EXPECT_TRUE(fingerOn(dungeonButton));
  tapOn(dungeonButton);
  ASSERT_TRUE(waitFor([&] { return tutorial().step() == 3; }));
  // One request for each tap: the tutorial does not ask again by itself after the refusal.
  EXPECT_EQ(server.requestsTo("/game/dungeon.php").size(), 2u);
}

// Due with no entry 14 at all, whatever its form, and level 30 given or
// stored; it comes first in the check order, before a running story.
TEST_F(DungeonGuide, DueWithoutEntryFourteenFromLevelThirty) {
  const struct {
    const char* freshStep;
    // A given level of -1 means the stored one is used; otherwise the given level decides, so 29
    // stored with 30 given is due. For entry 14 its presence counts and not its value: 0 and an
    // empty text both block the tutorial, as does a 7 at index 14 of an array.
    int stored, given;
    bool due;
  } cases[] = {
      {"{}", 30, -1, true},
      {R"({"14": 0})", 30, -1, false},
      {R"({"14": ""})", 35, -1, false},
      {"[0,0,0,0,0,0,0,0,0,0,0,0,0,0,7]", 30, -1, false},
      {R"({"13": 7, "15": 7})", 31, -1, true},
      {"{}", 29, -1, false},
      {"{}", 29, 30, true},
      {"{}", 29, 29, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.freshStep) + " level " + std::to_string(c.stored) + "/" + std::to_string(c.given));
    // Clears the active flag a due row leaves behind, which would otherwise spoil the next row
    // that expects it to be false.
    tutorial().dispose();
    profile().FreshStep = Json::parse(c.freshStep);
    profile().Level = c.stored;
    EXPECT_EQ(tutorial().checkGuide(c.given), c.due);
    EXPECT_EQ(DungeonGuideController::guideIsActive, c.due);
  }
  tutorial().dispose();
  profile().FreshStep = Json::object();
  profile().Level = 29;
  card::guide::GuideStoryController::isInGuide = true;
  // The stored level is 29, which is not due, so the start has to come from the 30 passed here.
  UserInfo::getInstance().updateUserExp(-1, -1, -1, 30);
  EXPECT_TRUE(DungeonGuideController::guideIsActive) << "the new level starts it though a story runs";
  // The flag is static and would outlast this test. The check above is an EXPECT, so this line
  // runs even when it fails.
  card::guide::GuideStoryController::isInGuide = false;
}

}  // namespace
}  // namespace scriptedtest
