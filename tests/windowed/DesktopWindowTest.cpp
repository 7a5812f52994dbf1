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

// Script lines that wait until the test says it has turned the wheel
// (go()), then dump the screen as name.
std::string turnedLines(const WindowedClient& client, const std::string& name) {
  return "waitfile 120000 " + client.path(name + ".go") + "\nwait 1500\n" + client.dumpLine(name);
}
void go(const WindowedClient& client, const std::string& name) { std::ofstream(client.path(name + ".go")) << "go\n"; }

// The window: the game's name, the icon, the first size from --window and the kept size and place.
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
// presses nothing; over the lobby's event list and the deployment's card
// carousel it scrolls each under the pointer.
TEST(WheelWindow, TheWheelScrollsTheEventListAndTheCarouselAndPressesNoButton) {
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;
  const std::string script = client.scriptToLobby() + turnedLines(client, "rows") +
                             client.stepLines("EditMainView", "editor", 60000) +
                             client.stepLines("DeployView", "deploy", 60000, 1500) + turnedLines(client, "rolled");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  // Over the friends button: three notches down, then three up.
  auto friendButton = WindowedClient::boundsOf(lobby, "btn_friend");
  ASSERT_TRUE(friendButton);
  ASSERT_TRUE(client.wheelStage(friendButton->centreX(), friendButton->centreY(), -3, error, "T")) << error;
  ASSERT_TRUE(client.wheelStage(friendButton->centreX(), friendButton->centreY(), 3, error, "T")) << error;
  // Over the event list's first row: three notches towards the user bring
  // the row below the last one shown.
  const nlohmann::json* list = WindowedClient::nodeOf(lobby, "actionList");
  ASSERT_NE(list, nullptr) << "no event list in the lobby";
  EXPECT_EQ(scrollOf(list, 1), 0);
  EXPECT_FALSE(WindowedClient::boundsOf(lobby, "mc_Action_GVE"));
  auto row = WindowedClient::boundsOf(lobby, "mc_Action_TEAMSERVER_BATTLE");
  ASSERT_TRUE(row);
  ASSERT_TRUE(client.wheelStage(row->centreX(), row->centreY(), -3, error, "T")) << error;
  go(client, "rows");
  nlohmann::json rows = client.next("rows", "no dump after the wheel over the event list");
  ASSERT_FALSE(rows.is_null());
  EXPECT_GT(scrollOf(WindowedClient::nodeOf(rows, "actionList"), 1), 0) << "the event list did not scroll";
  EXPECT_TRUE(WindowedClient::boundsOf(rows, "mc_Action_GVE")) << "the row below was not made";
  EXPECT_FALSE(WindowedClient::boundsOf(rows, "SocialView")) << "the wheel pressed the friends button";
  EXPECT_TRUE(world.gameRequests("friend", "GetFriends").empty());

  // The deployment's carousel: a notch brings the next card to the front.
  client.click(rows, "btn_cardGroup");
  client.click(client.next("editor", "the deck button opened no editor"), "btn_deployCard");
  nlohmann::json deploy = client.next("deploy", "no deployment screen");
  ASSERT_FALSE(deploy.is_null());
  const nlohmann::json* carousel = WindowedClient::nodeOf(deploy, "editSlide");
  ASSERT_NE(carousel, nullptr) << "no carousel on the deployment screen";
  const std::string before = (*carousel)["children"].dump();
  ASSERT_TRUE(client.wheelStage(400, 420, -1, error, "T")) << error;
  go(client, "rolled");
  nlohmann::json rolled = client.next("rolled", "no dump after the wheel over the carousel");
  ASSERT_FALSE(rolled.is_null());
  const nlohmann::json* rolledCarousel = WindowedClient::nodeOf(rolled, "editSlide");
  ASSERT_NE(rolledCarousel, nullptr);
  EXPECT_NE((*rolledCarousel)["children"].dump(), before) << "the carousel did not move";
  // The wheel placed no card.
  EXPECT_FALSE(WindowedClient::boundsOf(rolled, "img_equipped"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// The faction battle's castle map at full size follows the wheel as it
// follows a drag, within the same bounds.
TEST(WheelWindow, TheWheelMovesTheCastleMap) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("faction")});
  WindowedClient client;
  const std::string script = client.scriptToLobby() + client.stepLines("mc_SignUpPanel", "signup", 60000) +
                             client.stepLines("mc_FactionMapView", "fitted", 60000, 1500) +
                             client.stepLines("btn_zoomIn", "full", 60000, 1500) + turnedLines(client, "moved");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});
  client.click(lobby, "mc_Action_FACTION_BATTLE");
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
  std::string error;
  ASSERT_TRUE(client.wheelStage(400, 400, notches, error, "T")) << error;
  go(client, "moved");
  nlohmann::json moved = client.next("moved", "no dump after the wheel over the map");
  ASSERT_FALSE(moved.is_null());
  const nlohmann::json* after = byClass(moved, "FactionBattleMap");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ((*after)["bounds"][1].get<double>(), mapY + notches * 60.0) << "the map did not follow the wheel";
  EXPECT_EQ((*after)["bounds"][0].get<double>(), mapX);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
