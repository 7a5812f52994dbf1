#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "card/res/start/StartPictures.h"
#include "support/VirtualDisplay.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The topmost visible node so named (the last drawn), or null.
const nlohmann::json* topNode(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object() || !n.value("visible", true)) return nullptr;
  if (auto kids = n.find("children"); kids != n.end() && kids->is_array())
    for (auto it = kids->rbegin(); it != kids->rend(); ++it)
      if (const nlohmann::json* f = topNode(*it, name)) return f;
  return n.value("name", "") == name ? &n : nullptr;
}

// The first visible node of that class that holds a node so named.
const nlohmann::json* holderOf(const nlohmann::json& n, const std::string& cls, const std::string& name) {
  if (!n.is_object() || !n.value("visible", true)) return nullptr;
  if (n.value("class", "") == cls && topNode(n, name)) return &n;
  if (auto kids = n.find("children"); kids != n.end() && kids->is_array())
    for (const auto& c : *kids)
      if (const nlohmann::json* f = holderOf(c, cls, name)) return f;
  return nullptr;
}

// The first visible node of that class.
const nlohmann::json* byClass(const nlohmann::json& n, const std::string& cls) {
  if (!n.is_object() || !n.value("visible", true)) return nullptr;
  if (n.value("class", "") == cls) return &n;
  if (auto kids = n.find("children"); kids != n.end() && kids->is_array())
    for (const auto& c : *kids)
      if (const nlohmann::json* f = byClass(c, cls)) return f;
  return nullptr;
}

double scrollOf(const nlohmann::json* n, size_t axis) {
  if (!n || !n->contains("scroll")) return 0;
  return (*n)["scroll"][axis].get<double>();
}

// The client was started without --window: its first size is the stage's.
TEST(DesktopWindow, TheWindowIsTitledWithTheGamesNameCarriesTheIconAndKeepsItsSizeAcrossStarts) {
  WindowedClient client;
  CARD_START_DISPLAY(client, 1600, 1000);
  std::string error;
  // start() finds the window by the game's name as the logo shows it.
  ASSERT_TRUE(client.start({"--window", "800x500"}, "waitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo"), error))
      << error << client.log();
  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();
  EXPECT_NE(client.display().findWindow(card::start::StartPictures::GAME_NAME, 0), 0u);
  EXPECT_EQ(client.display().findWindow("card-client", 0), 0u) << "the window keeps the program's name as title";
  auto icon = client.display().iconSize(client.window());
  ASSERT_TRUE(icon) << "the window carries no icon";
  EXPECT_EQ(*icon, std::make_pair(256, 256));
  auto first = client.windowRect();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width, 800);
  EXPECT_EQ(first->height, 500);

  // Made bigger and moved, as a user would, then closed.
  ASSERT_TRUE(client.resizeWindow({120, 90, 1100, 720}));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
  const std::string kept = client.path("config/card-client/window.json");
  ASSERT_TRUE(std::filesystem::exists(kept)) << client.log();
  std::ifstream in(kept);
  nlohmann::json placement = nlohmann::json::parse(in, nullptr, false);
  EXPECT_EQ(placement.value("width", 0), 1100) << placement.dump();
  EXPECT_EQ(placement.value("height", 0), 720) << placement.dump();

  // The next start opens as the last one ended; --window only sets the
  // size of a first start.
  ASSERT_TRUE(client.start({"--window", "700x450"}, "wait 600000\n", error)) << error << client.log();
  ASSERT_TRUE(testsupport::eventually(
      [&] {
        auto r = client.windowRect();
        return r && r->width == 1100 && r->height == 720;
      },
      60000))
      << "the second start did not keep the size" << client.log();
  auto second = client.windowRect();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->x, 120);
  EXPECT_EQ(second->y, 90);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// The wheel in a window against the local world: over a lobby button it
// presses nothing; over the lobby's event list, the faction battle's castle
// map and the deployment's card carousel it scrolls each under the pointer.
TEST(WheelWindow, TheWheelScrollsTheEventListTheCastleMapAndTheCarouselAndPressesNoButton) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("faction")});
  WindowedClient client;
  // The test says when it has turned the wheel: the script waits for that.
  auto turned = [&client](const std::string& name) {
    return "waitfile 120000 " + client.path(name + ".go") + "\nwait 1500\n" + client.dumpLine(name);
  };
  auto go = [&client](const std::string& name) { std::ofstream(client.path(name + ".go")) << "go\n"; };
  const std::string script = client.scriptToLobby() + turned("rows") +
                             client.stepLines("mc_SignUpPanel", "signup", 60000) +
                             client.stepLines("mc_FactionMapView", "fitted", 60000, 1500) +
                             client.stepLines("btn_zoomIn", "full", 60000, 1500) + turned("moved") +
                             "waitgone 60000 FactionBattleView\nwait 1200\n" + client.dumpLine("lobbyAgain") +
                             client.stepLines("EditMainView", "editor", 60000) +
                             client.stepLines("DeployView", "deploy", 60000, 1500) + turned("rolled");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  // Over the friends button: three notches down, then three up.
  auto friendButton = WindowedClient::boundsOf(lobby, "btn_friend");
  ASSERT_TRUE(friendButton);
  ASSERT_TRUE(client.wheelStage(friendButton->centreX(), friendButton->centreY(), -3, error, "T")) << error;
  ASSERT_TRUE(client.wheelStage(friendButton->centreX(), friendButton->centreY(), 3, error, "T")) << error;
  // Over the event list's first row: three notches towards the user.
  const nlohmann::json* list = holderOf(lobby, "VerticalAchSlide", "mc_Action_FACTION_BATTLE");
  ASSERT_NE(list, nullptr) << "no event list in the lobby";
  EXPECT_EQ(scrollOf(list, 1), 0);
  auto row = WindowedClient::boundsOf(lobby, "mc_Action_FACTION_BATTLE");
  ASSERT_TRUE(row);
  ASSERT_TRUE(client.wheelStage(row->centreX(), row->centreY(), -3, error, "T")) << error;
  go("rows");
  nlohmann::json rows = client.next("rows", "no dump after the wheel over the event list");
  ASSERT_FALSE(rows.is_null());
  EXPECT_GT(scrollOf(holderOf(rows, "VerticalAchSlide", "mc_Action_FACTION_BATTLE"), 1), 0)
      << "the event list did not scroll";
  EXPECT_FALSE(WindowedClient::boundsOf(rows, "SocialView")) << "the wheel pressed the friends button";
  EXPECT_TRUE(world.gameRequests("friend", "GetFriends").empty());

  // Back up; the faction row opens the battle, its castle map at full size.
  ASSERT_TRUE(client.wheelStage(row->centreX(), row->centreY(), 10, error, "T")) << error;
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  client.click(rows, "mc_Action_FACTION_BATTLE");
  client.click(client.next("signup", "the faction row opened no sign-up"), "btn_join");
  nlohmann::json fitted = client.next("fitted", "JOIN opened no castle map");
  ASSERT_FALSE(fitted.is_null());
  client.click(fitted, "btn_zoomOut");
  nlohmann::json full = client.next("full", "FULL left the map fitted");
  ASSERT_FALSE(full.is_null());
  const nlohmann::json* map = byClass(full, "FactionBattleMap");
  ASSERT_NE(map, nullptr);
  const double mapY = (*map)["bounds"][1].get<double>(), mapX = (*map)["bounds"][0].get<double>();
  // Two notches over the map, towards what it has more of: the map follows,
  // as far as a drag would take it (its top from -640 to 60).
  const int notches = mapY > -640 + 120 ? -2 : 2;
  ASSERT_TRUE(client.wheelStage(400, 400, notches, error, "T")) << error;
  go("moved");
  nlohmann::json moved = client.next("moved", "no dump after the wheel over the map");
  ASSERT_FALSE(moved.is_null());
  const nlohmann::json* after = byClass(moved, "FactionBattleMap");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ((*after)["bounds"][1].get<double>(), mapY + notches * 60.0) << "the map did not follow the wheel";
  EXPECT_EQ((*after)["bounds"][0].get<double>(), mapX);
  client.click(moved, "btn_return");
  nlohmann::json lobbyAgain = client.next("lobbyAgain", "BACK did not leave the map");
  ASSERT_FALSE(lobbyAgain.is_null());

  // The deployment's carousel: a notch brings the next card to the front.
  client.click(lobbyAgain, "btn_cardGroup");
  client.click(client.next("editor", "the deck button opened no editor"), "btn_deployCard");
  nlohmann::json deploy = client.next("deploy", "no deployment screen");
  ASSERT_FALSE(deploy.is_null());
  const nlohmann::json* carousel = topNode(deploy, "editSlide");
  ASSERT_NE(carousel, nullptr) << "no carousel on the deployment screen";
  const std::string before = (*carousel)["children"].dump();
  ASSERT_TRUE(client.wheelStage(400, 420, -1, error, "T")) << error;
  go("rolled");
  nlohmann::json rolled = client.next("rolled", "no dump after the wheel over the carousel");
  ASSERT_FALSE(rolled.is_null());
  const nlohmann::json* rolledCarousel = topNode(rolled, "editSlide");
  ASSERT_NE(rolledCarousel, nullptr);
  EXPECT_NE((*rolledCarousel)["children"].dump(), before) << "the carousel did not move";
  // No card was placed by the wheel.
  EXPECT_FALSE(WindowedClient::boundsOf(rolled, "img_equipped"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
