#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScriptedGuideFixture.h"
#include "card/controller/arena/ArenaController.h"
#include "card/model/user/UserInfo.h"

namespace scriptedtest {
namespace {

using card::arena::ArenaController;
using card::user::UserInfo;

// A level-11 player who has not seen the arena tutorial, in the lobby.
class ArenaGuide : public ScriptedGuideTest {
 protected:
  void SetUp() override {
    ScriptedGuideTest::SetUp();
    profile().Level = 11;
    makeLobby();
    rankAnswer = FakeHttpServer::Answer::json(worldAnswer("arena.GetRankCompetitors.json"));
    server.answerWith("/game/arena.php", [this](const FakeHttpServer::Request& r) {
      if (r.param("do") == "GetRankCompetitors") return rankAnswer;
      return FakeHttpServer::Answer::json(worldAnswer("arena.GetCompetitors.json"));
    });
  }
  GuideSprite* overlay() { return guides().arenaGuideSprite.get(); }
  // The mc_GuildInfo box the overlay shows, and where.
  platform::DisplayObject* box() { return overlay() ? overlay()->guildInfo() : nullptr; }

  FakeHttpServer::Answer rankAnswer;
};

// From the login's check: three lines, the pointer at the lobby's arena
// button (taps elsewhere do nothing), the hub with the overlay on top of
// it, two lines, the pointer at the ranked-fight button, the ranked list,
// two lines and 9_9. The step-over at the ranked-fight button saves
// nothing.
TEST_F(ArenaGuide, TheScriptLeadsFromTheLobbyIntoTheRankedFightList) {
  UserInfo::getInstance().checkGuide();
  ASSERT_NE(overlay(), nullptr) << "level 11 and no entry 9: due";
  EXPECT_TRUE(overlay()->isOpen());
  EXPECT_EQ(overlay()->parent(), main);
  EXPECT_EQ(activitiesOpened, 0) << "a tutorial started: no activities panel";
  EXPECT_EQ(readLine(overlay()), card::config::LanConfig::get("arenaGuide1"));
  EXPECT_EQ(text(overlay()->dialogPanel(), "txt_name"), "Rowan");
  EXPECT_TRUE(guides().checkGuide()) << "the maze's stairs wait while an arena overlay exists";

  tapUntil(overlay(), 3);
  platform::DisplayObject* arena = lobbyButton("btn_arena");
  ASSERT_NE(box(), nullptr);
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->x(), at(arena).x - 320);
  EXPECT_EQ(box()->y(), at(arena).y);
  tapAt({20, 600});
  EXPECT_EQ(overlay()->currentGuildStep, 3) << "a tap outside the pointed button does nothing";
  EXPECT_FALSE(card::arena::ArenaController::getInstance().arenaView.onDisplay()) << "the hub is built, not shown";

  tapOn(arena);
  ASSERT_NE(arenaUI(), nullptr) << "the tap reached the lobby's arena entrance";
  EXPECT_TRUE(card::arena::ArenaController::getInstance().arenaView.onDisplay());
  EXPECT_EQ(overlay()->currentGuildStep, 4);
  EXPECT_TRUE(overlay()->isOpen());
  EXPECT_GT(main->getChildIndex(overlay()), main->getChildIndex(card::arena::ArenaController::getInstance().arenaView.get()))
      << "the entrance opened the overlay again, over the hub";

  tapUntil(overlay(), 6);
  platform::DisplayObject* rank = arenaUI()->part("btn_rankFight");
  EXPECT_EQ(box()->x(), at(rank).x + std::floor(rank->width() / 2) - 170);
  EXPECT_EQ(box()->y(), at(rank).y + std::floor(rank->height() / 2) + 50);
  tapOn(rank);
  EXPECT_FALSE(overlay()->isOpen()) << "the pointer's step closes the overlay";
  ASSERT_NE(overlay(), nullptr) << "the step-over at the ranked-fight button keeps the overlay";
  ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->isOpen(); }));
  EXPECT_EQ(arenaUI()->status, card::arena::ArenaUI::STATE_RANK_FIGHT);
  EXPECT_EQ(overlay()->currentGuildStep, 7) << "the ranked-fight state opens step 7";
  EXPECT_TRUE(saves().empty()) << "nothing saved before the last line";

  tapUntil(overlay(), 8);
  EXPECT_EQ(readLine(overlay()), card::config::LanConfig::get("arenaGuide9"));
  tapAt({480, 320});
  EXPECT_EQ(overlay(), nullptr) << "the last line ends the tutorial";
  EXPECT_EQ(card::guide::GuideProgress::value(profile().FreshStep, 9), 9) << "set at once, before the answer";
  EXPECT_FALSE(guides().checkGuide());
  EXPECT_TRUE(waitForSave("9_9"));
  EXPECT_EQ(saves().size(), 1u);
  EXPECT_EQ(main->findByName("GuideSprite"), nullptr);
}

// The ranked list's request fails: the closed overlay does not stay over
// the hub. A failed 9_9 leaves the tutorial done until the next login.
TEST_F(ArenaGuide, FailedAnswersNeverLeaveTheScreenUnderTheOverlay) {
  rankAnswer = FakeHttpServer::Answer::json(R"({"status":0,"message":"The arena is resting."})");
  UserInfo::getInstance().checkGuide();
  tapUntil(overlay(), 3);
  tapOn(lobbyButton("btn_arena"));
  tapUntil(overlay(), 6);
  tapOn(arenaUI()->part("btn_rankFight"));
  ASSERT_TRUE(waitFor([&] { return overlay() == nullptr; })) << "the overlay went with the failed answer";
  EXPECT_TRUE(settled());
  frames(3);
  EXPECT_EQ(main->findByName("GuideSprite"), nullptr);
  EXPECT_TRUE(saves().empty());

  // A new start, to its end with a save the server refuses.
  rankAnswer = FakeHttpServer::Answer::json(worldAnswer("arena.GetRankCompetitors.json"));
  server.answerWith("/game/user.php", [](const FakeHttpServer::Request&) {
    return FakeHttpServer::Answer::json(R"({"status":0,"message":"Try again later."})");
  });
  guides().startArenaGuide(0);
  tapUntil(overlay(), 3);
  tapOn(lobbyButton("btn_arena"));
  tapUntil(overlay(), 6);
  tapOn(arenaUI()->part("btn_rankFight"));
  ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->currentGuildStep == 7 && overlay()->isOpen(); }));
  tapUntil(overlay(), 8);
  readLine(overlay());
  tapAt({480, 320});
  ASSERT_TRUE(waitForSave("9_9"));
  EXPECT_TRUE(settled());
  UserInfo::getInstance().checkGuide();
  EXPECT_EQ(overlay(), nullptr) << "the failed save does not bring the tutorial back";
}

// The sequencer's test of guide 9, the same as the arena's: missing,
// empty, 0 or "0" is due from level 11; a check that finds it not due
// takes a left-over overlay away.
TEST_F(ArenaGuide, GuideNineIsDueWhenMissingEmptyOrZero) {
  const struct {
    const char* freshStep;
    int level;
    bool due;
  } cases[] = {
      {"{}", 11, true},          {R"({"9": ""})", 11, true},  {R"({"9": 0})", 12, true},
      {R"({"9": "0"})", 25, true}, {"[0,0,0,0,0,0,0,0,0,0]", 11, true}, {R"({"9": "1"})", 11, false},
      {R"({"9": 9})", 11, false}, {"{}", 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.freshStep) + " at level " + std::to_string(c.level));
    guides().startArenaGuide(0);
    ASSERT_NE(overlay(), nullptr);
    profile().FreshStep = Json::parse(c.freshStep);
    profile().Level = c.level;
    EXPECT_EQ(ArenaController::checkGuide(profile().FreshStep, c.level), c.due);
    UserInfo::getInstance().checkGuide();
    EXPECT_EQ(overlay() != nullptr, c.due);
    if (c.due) {
      EXPECT_EQ(overlay()->currentGuildStep, 0) << "each start begins at the first line";
      EXPECT_TRUE(overlay()->isOpen());
    }
  }
}

// A level reached in a battle starts the tutorial at once, back in the
// lobby, from its first line.
TEST_F(ArenaGuide, ReachingLevelElevenStartsItBackInTheLobby) {
  profile().Level = 10;
  profile().FreshStep = Json::parse(R"({"9": "0"})");
  UserInfo::getInstance().updateUserExp(-1, -1, -1, 11);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(overlay()->isOpen());
  EXPECT_EQ(overlay()->currentGuildStep, 0);
  EXPECT_FALSE(overlay()->isGuideOver);
  EXPECT_NE(lobbyButton("btn_arena")->stage(), nullptr);
}

}  // namespace
}  // namespace scriptedtest
