#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// Every scenario folder of the local world (the default alone, the others
// as variants over it), so that a scenario added later is covered too. The
// tutorial's chain takes a newcomer from the role straight onto the map, so
// its run shows no lobby alone (the lobby at the chain's end is checked by
// the tutorial's own world test).
std::vector<std::string> scenarios() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(std::string(CARD_TEST_DATA_DIR) + "/world"))
    if (e.is_directory() && (std::filesystem::exists(e.path() / "game") || std::filesystem::exists(e.path() / "battle")) &&
        e.path().filename() != "tutorial")
      out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

struct Control {
  std::string name;
  double x, y, w, h;
  std::vector<const nlohmann::json*> path;  // the node and its ancestors
};

// What a player can tap in the lobby: the buttons, the event entrances, the
// journey-boss and chat icons and the bottom bar, where they show.
bool isControl(const std::string& name) {
  return name.rfind("btn_", 0) == 0 || name.rfind("mc_Action_", 0) == 0 || name == "gve_mainBtn" ||
         name == "chatTip" || name == "mc_BottomBar";
}

void collect(const nlohmann::json& n, std::vector<const nlohmann::json*> path, std::vector<Control>& out) {
  if (!n.is_object() || !n.value("visible", false)) return;
  path.push_back(&n);
  const std::string name = n.value("name", "");
  const auto& b = n["bounds"];
  if (isControl(name) && b.is_array() && b.size() == 4 && b[2].get<double>() > 0 && b[3].get<double>() > 0)
    out.push_back({name, b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>(), path});
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it) collect(c, path, out);
}

// The lobby's own tree (MainView), without the panels a login opens over
// it (the activities panel, a tutorial's sheet).
const nlohmann::json* lobbyNode(const nlohmann::json& n) {
  if (!n.is_object()) return nullptr;
  if (n.value("name", "") == "MainView") return &n;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (const nlohmann::json* found = lobbyNode(c)) return found;
  return nullptr;
}

bool nested(const Control& a, const Control& b) {
  return std::find(a.path.begin(), a.path.end(), b.path.back()) != a.path.end() ||
         std::find(b.path.begin(), b.path.end(), a.path.back()) != b.path.end();
}

class LobbyLayoutWorld : public testsupport::WorldRun, public ::testing::WithParamInterface<std::string> {
 protected:
  LobbyLayoutWorld() : WorldRun("lobby-layout") {}
};

// Reached as a player would in each scenario: a player who has no role yet
// makes one first. No two controls of the lobby share a pixel.
TEST_P(LobbyLayoutWorld, NoTwoVisibleControlsOfTheLobbyOverlap) {
  std::vector<std::string> dirs{scenario("default")};
  if (GetParam() != "default") dirs.push_back(scenario(GetParam()));
  testsupport::World world(dirs);
  ASSERT_TRUE(world.ok()) << world.error();
  std::string login;
  ASSERT_TRUE(world.readScenario("game/login.PassportLogin.json", login));
  const nlohmann::json loginData = nlohmann::json::parse(login, nullptr, false)["data"];
  const bool newPlayer = !loginData.is_object() || !loginData.contains("isSetNick") || loginData["isSetNick"] != 0;

  std::string script =
      "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
      "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\n";
  if (newPlayer) script += "waitfor 20000 mc_CreateRoleUI\ntapname btn_start\nidle 60000\nwait 300\n";
  script += "idle 60000\nwait 1500\nidle 60000\nwait 2000\nwaitfor 20000 MainView\nidle 60000\nwait 1000\n" +
            dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  std::vector<Control> controls;
  const nlohmann::json lobbyTree = tree("lobby");
  const nlohmann::json* lobby = lobbyNode(lobbyTree);
  ASSERT_NE(lobby, nullptr) << "no lobby in the tree";
  collect(*lobby, {}, controls);
  ASSERT_GE(controls.size(), 8u) << "the lobby's buttons are there";
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Control& a = controls[i];
      const Control& b = controls[j];
      if (nested(a, b)) continue;
      const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
      const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
      EXPECT_FALSE(w > 0.5 && h > 0.5) << a.name << " (" << a.x << ", " << a.y << ", " << a.w << " by " << a.h
                                       << ") overlaps " << b.name << " (" << b.x << ", " << b.y << ", " << b.w
                                       << " by " << b.h << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LobbyLayoutWorld, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
