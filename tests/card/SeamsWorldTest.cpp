#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/user/WorldFixture.h"
#include "card/model/user/UserInfo.h"
#include "card/view/award/AwardPopUp.h"
#include "card/view/maze/MazeGame.h"
#include "platform/display/TextField.h"

namespace {

using card::fight::FightController;
using card::fight::RewardSlideshow;
using Json = platform::Json;

// The client from its first line on against the local world, through the
// lobby into battles: what the battles reach of other features once
// start-up has wired them.
class SeamsWorld : public worldtest::WorldTest {
 protected:
  // A game answer of the default scenario, as JSON to change.
  static Json answerOf(const std::string& file) {
    std::ifstream in(scenario("default") + "/game/" + file);
    return Json::parse(in, nullptr, false);
  }
  void toLobby() {
    startToLogin();
    tapOn(find("btn_udid"));
    ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }, 20000));
    closeActivities();
    // Past the first seconds of a run, in which no advertisement shows.
    h.advance(16000);
  }
  void tapWhenShown(const std::string& name, double realMs = 20000) {
    ASSERT_TRUE(waitFor([&] { return visible(name) != nullptr; }, realMs))
        << name << (find(name) ? " is there but hidden" : " is missing");
    tapOn(visible(name));
  }
  // A visible object of that name whose ancestors are all visible.
  platform::DisplayObject* visible(const std::string& name) {
    platform::DisplayObject* o = find(name);
    for (platform::DisplayObject* p = o; p; p = p->parent())
      if (!p->visible()) return nullptr;
    return o && o->stage() ? o : nullptr;
  }
  // From the map's stage panel into the battle, to its result.
  void fightToResult(const std::string& point) {
    tapWhenShown(point);
    tapWhenShown("btn_fight");
    ASSERT_TRUE(waitFor([&] { return visible("txt_click") != nullptr; }, 120000)) << "the battle reaches its result";
  }
  // Taps through the slideshow that shows until it closes.
  void tapThroughSlideshow(card::award::AwardPopUp* (*which)()) {
    for (int i = 0; i < 40 && which(); ++i) {
      ASSERT_TRUE(waitFor([&] { return !which() || which()->animationState == 1; }));
      if (which()) h.tap(480, 320);
      h.frame();
    }
    EXPECT_EQ(which(), nullptr);
  }
  std::string counterText() {
    auto* t = dynamic_cast<platform::TextField*>(find("txt_moveAbility"));
    return t ? t->text() : "<none>";
  }
};

TEST_F(SeamsWorld, AWonStageBattleAsksForTheAdvertAnnouncesTheEnergyAndOffersTheFourStarCardForSharing) {
  // Stage 2 again (one star so far), its bonus holding card 3, a card of
  // four stars.
  Json battle = answerOf("mapstage.EditUserMapStages.2.json");
  battle["data"]["ExtData"]["StarUp"] = 0;
  battle["data"]["ExtData"]["Bonus"] = Json::array({"Exp_120", "Coins_300", "Card_3"});
  startWorld({variant({{"game/mapstage.EditUserMapStages.2.json", battle.dump()}})});
  toLobby();
  ASSERT_EQ(counterText(), "42/50");

  tapOn(find("btn_map"));
  ASSERT_TRUE(waitFor([&] { return find("StageView") != nullptr; }, 20000)) << "the map";
  fightToResult("mc_StagePoint2");
  // The victory asked for one interstitial advertisement, of the edition's
  // placement, as the record arrived.
  EXPECT_EQ(ads->interstitials(), std::vector<std::string>{"battle_victory_interstitial"});
  // The stage's energy went into the profile with its announcement: the
  // bottom bar's counter and bar follow it.
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Energy, 40);
  // Stage "2", a tutorial stage finished before, reports its funnel point
  // as the result shows.
  ASSERT_TRUE(waitFor([&] { return !world->gameRequests("user", "LostPoint").empty(); }));
  EXPECT_EQ(world->gameRequests("user", "LostPoint").back().params["LostPoint"], "121");
  ASSERT_TRUE(waitFor([&] { return counterText() == "40/50"; })) << counterText();

  // Leaving the battle: the slideshow's pages, then the offer to share the
  // four-star card.
  h.tap(480, 560);
  ASSERT_TRUE(waitFor([&] { return RewardSlideshow::awardPopUp() != nullptr; }));
  EXPECT_EQ(find("ShareView"), nullptr) << "not while the slideshow shows";
  tapThroughSlideshow(&RewardSlideshow::awardPopUp);
  ASSERT_TRUE(waitFor([&] { return visible("ShareView") != nullptr; }));
  auto* share = dynamic_cast<platform::DisplayObjectContainer*>(find("ShareView"));
  auto* message = share ? dynamic_cast<platform::TextField*>(share->findByName("txt_message")) : nullptr;
  ASSERT_NE(message, nullptr);
  EXPECT_NE(message->text().find("4-star card, Hell Card 3"), std::string::npos) << message->text();
  EXPECT_EQ(ads->interstitials().size(), 1u) << "once per won battle";
}

TEST_F(SeamsWorld, TheRewardSlideshowWaitsWhileTheStagesStoryShows) {
  startWorld();
  toLobby();
  tapOn(find("btn_map"));
  // Stage 3 is new: a tap on it tells its story first.
  tapWhenShown("mc_StagePoint3");
  ASSERT_TRUE(waitFor([&] { return visible("DialogPanel") != nullptr; }));
  FightController::getInstance().showRewards(Json::array({100}), Json::array(), Json::array(), Json::array(),
                                             Json::array(), Json::array());
  card::award::AwardPopUp* popup = RewardSlideshow::awardPopUp();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(waitFor([&] { return popup->animationState == 1; }));
  for (int i = 0; i < 3; ++i) {
    h.tap(480, 320);
    h.frame();
    EXPECT_EQ(popup->animationState, 1) << "a tap during the story leaves the page resting";
  }
  // Read to its end, the story gives way; then a tap moves the slideshow on.
  for (int i = 0; i < 20 && visible("DialogPanel"); ++i) {
    tapOn(find("mc_content"));
    h.advance(2500);
  }
  ASSERT_EQ(visible("DialogPanel"), nullptr);
  tapThroughSlideshow(&RewardSlideshow::awardPopUp);
}

TEST_F(SeamsWorld, TheBattleThatClearsTheMazeHandsOverToTheMazeClearSlideshow) {
  // The maze stands at its last layer, whose guarded stairs clear it.
  Json show = answerOf("maze.Show.json");
  show["data"]["Layer"] = 3;
  startWorld({"maze", variant({{"game/maze.Show.json", show.dump()}})});
  toLobby();
  tapOn(find("btn_map"));
  tapWhenShown("mc_StagePoint6");
  tapWhenShown("btn_explore");
  ASSERT_TRUE(waitFor([&] { return visible("MazeGame") != nullptr; }, 20000));
  // From the entrance on row 2 along the row, then down to the guardian
  // (the fog lifts a cell ahead of the piece).
  auto* board = dynamic_cast<card::maze::MazeGame*>(find("MazeGame"));
  ASSERT_NE(board, nullptr);
  for (int cell : {10, 11, 12, 13, 14, 22, 30}) {
    const double half = card::maze::MazeGame::CELL / 2.0;
    const platform::Point at = board->localToGlobal({(cell % card::maze::MazeGame::COLS) * card::maze::MazeGame::CELL + half,
                                                     (cell / card::maze::MazeGame::COLS) * card::maze::MazeGame::CELL + half});
    h.tap(at.x, at.y);
    h.frame();
    // The step onto the guardian waits for its battle instead.
    if (cell != 30) {
      ASSERT_TRUE(waitFor([&] { return !board->isWalking(); })) << cell;
    }
  }
  ASSERT_TRUE(waitFor([&] { return visible("txt_click") != nullptr; }, 120000)) << "the guardian's battle";
  EXPECT_EQ(world->gameRequests("maze", "Battle").size(), 1u);

  h.tap(480, 560);
  ASSERT_TRUE(waitFor([&] { return RewardSlideshow::awardPopUp() != nullptr; }));
  EXPECT_EQ(RewardSlideshow::mazeFinalAwardPopUp(), nullptr) << "the battle's own rewards come first";
  tapThroughSlideshow(&RewardSlideshow::awardPopUp);

  // The maze-clear slideshow follows with its own titles, over a battle
  // record that it keeps until it closes.
  card::award::AwardPopUp* clear = RewardSlideshow::mazeFinalAwardPopUp();
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->isMazeFinishedReward);
  EXPECT_NE(FightController::getInstance().fightVo, nullptr);
  // Another battle slideshow opened now leaves it where it is.
  FightController::getInstance().showRewards(Json::array({5}), Json::array(), Json::array(), Json::array(),
                                             Json::array(), Json::array());
  EXPECT_EQ(RewardSlideshow::mazeFinalAwardPopUp(), clear);
  tapThroughSlideshow(&RewardSlideshow::awardPopUp);
  tapThroughSlideshow(&RewardSlideshow::mazeFinalAwardPopUp);
  EXPECT_EQ(FightController::getInstance().fightVo, nullptr);
}

}  // namespace
