/*
 * Drives the team-maze map end to end in tests, with a local world answering its HTTP requests and
 * hooks standing in for the lobby and the reward screen. A case usually draws the map from a
 * record, then acts through taps, mate relays or ticks. It checks the map's tokens, the requests
 * the world has seen and the packets collected in sent. The hooks live in the controllers and
 * capture the fixture, so they are set for each test and cleared before it ends.
 */
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/teamMaze/TeamMazeMapModel.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "card/view/teamMaze/TeamRole.h"
#include "support/world/World.h"

namespace teammazemaptest {

using Json = platform::Json;
using card::teamMaze::TeamMazeMapController;
using card::teamMaze::TeamMazeMapModel;
using card::teamMaze::TeamMazeMapView;
using card::teamMaze::TeamRole;

constexpr const char* kSelf = "500123";
constexpr const char* kIvy = "500124";
constexpr const char* kBram = "500125";

// The team-maze map against the local world's "teammaze" answers, with the
// lobby's packets recorded and the room of three members.
class TeamMazeMapTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    world = std::make_unique<testsupport::World>(std::vector<std::string>{
        std::string(CARD_TEST_DATA_DIR) + "/world/default", std::string(CARD_TEST_DATA_DIR) + "/world/teammaze"});
    ASSERT_TRUE(world->ok()) << world->error();
    card::config::UrlConfig::HTTPROOT = world->url("game/");
    // The battle records name the default world's cards.
    loadDefaultStaticData();
    // Cases count from this purse: a chest share of 12 makes Cash 112, and a revive costing 130
    // leaves 0.
    profile({{"Uid", kSelf}, {"NickName", "Rowan"}, {"Cash", 100}, {"Coins", 1000}});
    auto& hooks = TeamMazeMapController::hooks();
    hooks = {};
    hooks.sendPacket = [this](int16_t id, const Json& fields) { sent.emplace_back(id, fields); };
    // The order shows in the entry request, whose uids read 500123_500124_500125.
    hooks.roomMembers = [] { return std::vector<std::string>{kSelf, kIvy, kBram}; };
    hooks.mainClip = [this] { return main; };
    card::fight::FightController::Hooks fights;
    // Keeps only the cards; the callback is never called, so nothing that waits for the
    // slideshow's end runs.
    fights.showRewards = [this](const Json&, const Json& cards, const Json&, const Json&, const Json&, const Json&,
                                std::function<void()>) { slideshowCards.push_back(cards); };
    card::fight::FightController::setHooks(fights);
    // The frame loop's call, which ends the map's opening animation.
    everyFrame([] { TeamMazeMapController::getInstance().update(); });
  }
  void TearDown() override {
    TeamMazeMapController::hooks() = {};
    card::fight::FightController::setHooks({});
    FeatureTest::TearDown();
    // Dropped last, so the world still exists while the base class tears down.
    world.reset();
  }

  TeamMazeMapController& controller() { return TeamMazeMapController::getInstance(); }
  TeamMazeMapModel& model() { return TeamMazeMapModel::getInstance(); }
  TeamMazeMapView& map() { return *controller().teamMazeMapView(); }

  // The record the world answers to InTower.
  Json record() const {
    // An ASSERT_ macro needs a void function, hence EXPECT_ here. Each call parses afresh, so a
    // case may alter its copy.
    std::string text;
    EXPECT_TRUE(world->readScenario("game/towerdup.InTower.json", text));
    return Json::parse(text)["data"];
  }
  // Packet 2024 as the lobby hands it on, and the map drawn from the answer.
  void startRun() {
    controller().mapPacket(TeamMazeMapController::kRunStarts, Json{{"towerId", 2}, {"phpTeamID", 77}, {"roomId", 9}});
    ASSERT_TRUE(waitFor([&] { return map().hasInit; }));
    ASSERT_TRUE(waitFor([] { return !card::dialog::DataLoading::isShown(); }));
  }
  // Draws without an entry request; calling it again redraws the map. The ids come back later,
  // such as room 9 in the quit packet.
  void drawn(const Json& rec) {
    map().initTowerTeam(2, 9, 77);
    map().deployTower(rec);
  }
  TeamRole* role(const std::string& uid) {
    for (TeamRole* r : map().roleVect)
      if (r->Uid == uid) return r;
    return nullptr;
  }
  // Cells count row by row, ten to a row, so 15 is row 1, column 5. The chest on cell 2 is found
  // here too; null means the token is gone.
  TeamRole* monster(int cell) {
    for (TeamRole* r : map().bossVect)
      if (r->_id == cell) return r;
    return nullptr;
  }
  size_t requests(const char* doValue) const { return world->gameRequests("towerdup", doValue).size(); }
  std::vector<Json> relays(int16_t code) const {
    std::vector<Json> out;
    // The id is tested first because value() throws on anything but an object.
    for (const auto& [id, f] : sent)
      if (id == TeamMazeMapController::kMazeState && f.value("code", 0) == code) out.push_back(f);
    return out;
  }
  size_t packets(int16_t id) const {
    size_t n = 0;
    for (const auto& p : sent) n += p.first == id ? 1 : 0;
    return n;
  }
  // A relay of a mate as packet 2026 brings it.
  void relayFrom(const std::string& uid, int code, const std::string& text) {
    // For codes 2 to 4 the text is a whole answer dumped to a string, for code 1 a plain chat
    // line.
    controller().mapPacket(TeamMazeMapController::kMazeRelay,
                           Json{{"uid", uid}, {"nickName", "x"}, {"code", code}, {"count", 1}, {"text", text}});
  }
  // Takes the tips and boxes off the main clip.
  void closeDialogs() {
    // Runs from the top down, since a removal shifts only the children above it, which are already
    // done.
    for (int i = main->numChildren() - 1; i >= 0; --i) {
      platform::DisplayObject* c = main->getChildAt(i);
      if (dynamic_cast<card::dialog::InfoView*>(c) || dynamic_cast<card::dialog::TipView*>(c)) main->removeChild(c);
    }
  }
  // Steps the map's seconds without moving the virtual clock: 8 ticks take 00:10 to 00:18.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) controller().minusCount();
  }

  std::unique_ptr<testsupport::World> world;
  std::vector<std::pair<int16_t, Json>> sent;
  std::vector<Json> slideshowCards;
};

}  // namespace teammazemaptest
