#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/guide/DungeonGuideController.h"
#include "card/controller/guide/FeatureGuideTable.h"
#include "ria/utils/loader/HttpLoader.h"
#include "card/controller/guide/GuideController.h"
#include "card/controller/guide/GuideStoryController.h"
#include "card/controller/guide/ScriptedGuides.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/guide/GuideProgress.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/guide/GuideSprite.h"
#include "card/res/main/MainUIMc.h"
#include "card/view/main/MainView.h"
#include "card/view/story/DialogPanel.h"

namespace scriptedtest {

using card::guide::GuideController;
using card::guide::GuideSprite;
using platform::Json;
using testsupport::FakeHttpServer;

// The scripted guides against the fake game server, as start-up wires
// them, with the new-player chain's fixture underneath (texts, the
// campaign, cards 3 and 10, the answer filter): the skills the battle
// explains, a lobby on the main clip, and the arena, dungeon and maze
// screens on it. A player who has finished the new-player chain.
class ScriptedGuideTest : public guidetest::GuideTest {
 protected:
  void SetUp() override {
    // The guides wait for the requests in flight: none may be left over from
    // a test of another fixture.
    ria::HttpLoader::release();
    GuideTest::SetUp();
    ASSERT_TRUE(card::factory::VoFactory::initSkill(Json::parse(R"({"status":1,"data":{"Skills":[
        {"SkillId":"257","Name":"Thorn Shield","SkillCategory":"3","Desc":"Returns 30% of the damage it takes."},
        {"SkillId":"238","Name":"Fire Bolt","SkillCategory":"2","Desc":"Deals 120 damage to one card."}]}})"))
                    .ok());
    savedArena = card::arena::ArenaController::hooks();
    savedDungeon = card::dungeons::DungeonsController::hooks();
    savedMaze = card::maze::MazeController::hooks();
    savedLobby = card::main::MainController::currentHooks();
    savedSlides = card::fight::RewardSlideshow::hooks();
    auto source = [this] { return main; };
    card::arena::ArenaController::hooks().mainClip = source;
    card::dungeons::DungeonsController::hooks().mainClip = source;
    card::maze::MazeController::hooks().mainClip = source;
    card::maze::MazeController::hooks().mazeSummary = [](const Json& answer) {
      card::stage::StageController::getInstance().showMaze(answer);
    };
    card::fight::FightController::hooks().stageById = [](const std::string& id) {
      return card::stage::StageInfo::getInstance().getStageVoById(id);
    };
    card::guide::ScriptedGuides::install();
    profile().NewFreshStep = Json::parse("[1, 1, 1, 1, 1, 1, 1]");
    profile().FreshStep = Json::object();
  }
  void TearDown() override {
    GuideController& g = guides();
    g.disposeArenaGuide();
    g.disposeMazeGuide();
    g.disposeFightGuide();
    card::guide::DungeonGuideController::getInstance().dispose();
    card::arena::ArenaController::getInstance().hideUI();
    card::dungeons::DungeonsController::getInstance().setAllNullAction();
    card::maze::MazeController::getInstance().dispose();
    card::guide::FeatureGuideTable::set(card::user::UserInfo::FeatureGuide::Arena, {}, {});
    card::arena::ArenaController::setHooks(savedArena);
    card::dungeons::DungeonsController::setHooks(savedDungeon);
    card::maze::MazeController::setHooks(savedMaze);
    card::main::MainController::setHooks(savedLobby);
    card::fight::RewardSlideshow::setHooks(savedSlides);
    if (card::main::MainView* lobby = card::main::MainController::getInstance().mainView.get())
      if (lobby->parent()) lobby->parent()->removeChild(lobby);
    GuideTest::TearDown();
  }

  GuideController& guides() { return GuideController::getInstance(); }
  // A lobby on the main clip, as the lobby's start makes it.
  card::main::MainView* makeLobby() {
    auto view = std::make_unique<card::main::MainView>();
    view->setContainer(&card::main::MainController::getInstance());
    card::main::MainView* lobby = main->addChild(std::move(view));
    card::main::MainController::getInstance().mainView = lobby;
    // The profile's change draws the player and unlocks the entrances.
    lobby->setUserInfo();
    return lobby;
  }
  platform::DisplayObject* lobbyButton(const std::string& name) {
    card::main::MainView* lobby = card::main::MainController::getInstance().mainView.get();
    return lobby ? lobby->mc_mainUI()->getChildByName(name) : nullptr;
  }
  card::arena::ArenaUI* arenaUI() { return card::arena::ArenaController::getInstance().arenaUI(); }

  // The answer file of the local world's default scenario.
  static std::string worldAnswer(const std::string& file) {
    std::ifstream f(std::string(CARD_TEST_DATA_DIR) + "/world/default/game/" + file);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  // The progress saved so far, as sent ("9_9"), in order of arrival.
  std::vector<std::string> saves() {
    std::vector<std::string> out;
    for (const auto& r : server.requestsTo("/game/user.php"))
      if (r.param("do") == "EditFreshStep") out.push_back(r.param("FreshStep"));
    return out;
  }
  bool waitForSave(const std::string& value) {
    return waitFor([&] {
      for (const std::string& s : saves())
        if (s == value) return true;
      return false;
    });
  }
  // Every answer in.
  bool settled() {
    return waitFor([] { return ria::HttpLoader::pendingCount() == 0; });
  }
  // Taps the middle of the screen (a spot no pointer step points at) until
  // the overlay shows that step, at most twenty taps.
  void tapUntil(GuideSprite* overlay, int step) {
    ASSERT_NE(overlay, nullptr);
    platform::WeakRef<GuideSprite> ref(overlay);
    for (int i = 0; i < 20 && ref && ref->currentGuildStep != step; ++i) {
      frames(3);
      tapAt({480, 320});
    }
    ASSERT_TRUE(ref) << "the overlay went before step " << step;
    ASSERT_EQ(ref->currentGuildStep, step);
  }
  void tapOn(const platform::DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    tapAt(centre(o));
  }
  // The dialogue line the overlay's panel shows, once it is typed.
  std::string readLine(GuideSprite* overlay) {
    card::story::DialogPanel* panel = overlay ? overlay->dialogPanel() : nullptr;
    if (!panel) return "<none>";
    for (int i = 0; i < 400 && !panel->pause; ++i) h.frame();
    return text(panel, "txt_chat");
  }
  // Writes what the stage shows into the folder CARD_SCREENSHOT_DIR names,
  // when it names one (the README's screenshots come from here).
  void screenshot(const std::string& name) {
    if (const char* folder = std::getenv("CARD_SCREENSHOT_DIR")) {
      h.frame();
      stage().writePng(std::string(folder) + "/" + name);
    }
  }
  // The stage position of the object's top left corner.
  static platform::Point at(const platform::DisplayObject* o) {
    platform::Point p{o->x(), o->y()};
    if (o->parent()) p = o->parent()->localToGlobal(p);
    return p;
  }

  card::arena::ArenaController::Hooks savedArena;
  card::dungeons::DungeonsController::Hooks savedDungeon;
  card::maze::MazeController::Hooks savedMaze;
  card::main::MainController::Hooks savedLobby;
  card::fight::RewardSlideshow::Hooks savedSlides;
};

}  // namespace scriptedtest
