#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

const nlohmann::json* find(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object() || !n.value("visible", false)) return nullptr;
  if (n.value("name", "") == name) return &n;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (const nlohmann::json* f = find(c, name)) return f;
  return nullptr;
}

std::string textIn(const nlohmann::json& tree, const std::string& part, const std::string& field) {
  const nlohmann::json* p = find(tree, part);
  const nlohmann::json* t = p ? find(*p, field) : nullptr;
  return t ? t->value("text", "") : "<missing>";
}

// The player of the default world in a window: the lobby's event list
// dragged to its journey row, the journey bosses with the point strip, a
// boss's detail with its damage ranking and back; then MAP, a stage's
// EXPLORE and the thief it finds, and back to the lobby.
TEST(ThiefWindow, ClicksGoFromTheJourneyRowAndAStagesExploreToTheirDetailsAndBack) {
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;
  auto step = [&client](const char* waitName, const char* dumpName) {
    return client.stepLines(waitName, dumpName, 30000);
  };
  // Each step waits for what the click before it brings on screen: the
  // journey row is made only once the list scrolls to it, the map's bottom
  // bar has no FRIENDS button.
  const std::string script = client.scriptToLobby() + step("mc_Action_GVE", "row") +
                             step("Gve_PlayerPointStatus", "bosses") + step("mc_gve_rankInfo", "boss") +
                             step("btn_watch", "bossesAgain") + step("StageView", "map") +
                             step("SelectStageView", "panel") + step("mc_ThiefDetailBar", "found") +
                             "waitfor 40000 btn_friend\nwait 1500\n" + client.dumpLine("lobbyAgain");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});
  auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };

  // The event list holds three rows in view; a drag up brings the fourth.
  ASSERT_TRUE(client.dragStage(130, 440, 130, 220, error, "T")) << error;
  nlohmann::json row = client.next("row", "the drag did not bring the journey row");
  ASSERT_FALSE(row.is_null());
  // The list scrolls a clipping window over rows placed once: the dumped
  // row keeps its unscrolled place, so the click goes where the scrolled
  // row shows once the list has settled at its end.
  ASSERT_TRUE(WindowedClient::boundsOf(row, "mc_Action_GVE"));
  ASSERT_TRUE(client.clickStage(130, 450, error, "T")) << error;
  nlohmann::json bosses = client.next("bosses", "the journey row opened no boss list");
  ASSERT_FALSE(bosses.is_null());
  EXPECT_EQ(textIn(bosses, "Gve_PlayerPointStatus", "txt_curPoint"), "1240");
  EXPECT_EQ(textIn(bosses, "ThiefInfoBar", "txt_type"), "Ashen Colossus");
  EXPECT_EQ(world.gameRequests("journey", "GetJourneyList").size(), 1u);
  nlohmann::json boss = client.clickNext(bosses, "btn_watch", "boss", "WATCH showed no boss detail");
  ASSERT_FALSE(boss.is_null());
  EXPECT_EQ(textIn(boss, "mc_gve_rankInfo", "txt_rank"), "Current MVP:");
  EXPECT_TRUE(WindowedClient::boundsOf(boss, "Gve_BtnRule"));
  nlohmann::json again =
      client.clickNext(boss, "btn_return", "bossesAgain", "the detail's RETURN did not lead to the list");
  ASSERT_FALSE(again.is_null());
  client.click(again, "btn_return");
  pause(1500);

  nlohmann::json map = client.clickNext(lobby, "btn_map", "map", "MAP opened no map");
  ASSERT_FALSE(map.is_null());
  nlohmann::json panel = client.clickNext(map, "mc_StagePoint1", "panel", "the stage point opened no panel");
  ASSERT_FALSE(panel.is_null());
  nlohmann::json found = client.clickNext(panel, "btn_find", "found", "EXPLORE found no thief");
  ASSERT_FALSE(found.is_null());
  EXPECT_EQ(textIn(found, "mc_ThiefDetailBar", "txt_name"), "Elite thief");
  EXPECT_EQ(world.gameRequests("mapstage", "Explore").size(), 1u);
  // The exploration's rewards lie over the detail: a click takes them away,
  // the detail's RETURN shows the map with the stage's panel, BACK closes
  // the panel and BACK again the map.
  pause(1000);
  ASSERT_TRUE(client.clickStage(480, 320, error, "T")) << error;
  pause(1500);
  client.click(found, "btn_return");
  pause(1500);
  // The stage's panel is still open over the map: BACK closes it, then the map.
  client.click(map, "btn_back");
  pause(1500);
  nlohmann::json back = client.clickNext(map, "btn_back", "lobbyAgain", "no lobby after the map's BACK");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "ArenaView")) << "the arena is closed";
  EXPECT_FALSE(WindowedClient::boundsOf(back, "StageView")) << "and the map";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_arena"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
