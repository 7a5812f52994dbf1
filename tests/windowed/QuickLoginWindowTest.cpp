/*
 * Runs one login test twice, for a known player and for a new one, and checks both the screens
 * reached and the requests the local world received. The client works through a script fixed
 * before it starts, in which each wait for a screen is followed by a named dump. The test waits
 * for that dump, finds its next click target in it, and the click brings up the screen the script
 * awaits next. Script and clicks must therefore keep the same order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

struct Flow {
  const char* name;
  int width, height;
  const char* align;  // the stage's alignment the start-up picks for this screen
  // Adds the second scenario, the role step and the name checks; script and clicks both branch on
  // it, so the two must change together.
  bool newPlayer;
};

const Flow kFlows[] = {
    {"KnownPlayerWide16x10", 1440, 900, "T", false},
    {"NewPlayerSquare4x3", 1024, 768, "L", true},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Flow;
// failures then show the flow's name instead of raw bytes.
void PrintTo(const Flow& f, std::ostream* os) { *os << f.name; }

class QuickLoginWindow : public ::testing::TestWithParam<Flow> {};

// A newcomer's first run in a window against the local world: a click on
// the logo, on "agree", on the quick login, and (for a new player) on the
// female choice and "Start", until the lobby shows.
TEST_P(QuickLoginWindow, ClicksGoFromTheLogoThroughTheQuickLoginToTheLobby) {
  const Flow& flow = GetParam();
  std::vector<std::string> dirs{WindowedClient::scenario("default")};
  if (flow.newPlayer) dirs.push_back(WindowedClient::scenario("newplayer"));
  testsupport::World world(dirs);
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, flow.width, flow.height);

  std::string script = "waitfor 60000 CardMain\n" + client.dumpLine("opened") + "waitfor 60000 logoImg_pushTxt\n" +
                       client.dumpLine("logo") + "waitfor 60000 btn_agree\n" + client.dumpLine("terms") +
                       "waitfor 60000 btn_udid\n" + client.dumpLine("login");
  if (flow.newPlayer) script += "waitfor 60000 mc_CreateRoleUI\n" + client.dumpLine("role");
  script += "waitfor 120000 MainView\n" + client.dumpLine("lobby");
  // The player card takes the name once the profile answers.
  if (flow.newPlayer) script += "waitfortext 60000 txt_nickName Ailine\n" + client.dumpLine("named");
  std::vector<std::string> args = WindowedClient::setArgs(world.clientSettings());
  std::string error;
  ASSERT_TRUE(client.start(args, script, error)) << error << client.log();
  ASSERT_FALSE(client.waitForDump("opened").is_null()) << client.log();
  // Comes after the "opened" dump because there is no window to resize earlier, and before the
  // first click, whose position depends on the window's size.
  ASSERT_TRUE(client.resizeWindow({0, 0, flow.width, flow.height})) << client.log();

  client.setAlign(flow.align);
  nlohmann::json logo = client.waitForDump("logo");
  ASSERT_FALSE(logo.is_null()) << client.log();
  // Stage coordinates, not window pixels: (480, 320) is the middle of the 960x640 stage, and the
  // alignment helps map it into the resized window.
  ASSERT_TRUE(client.clickStage(480, 320, error, flow.align)) << error;
  nlohmann::json terms = client.waitForDump("terms");
  ASSERT_FALSE(terms.is_null()) << "the click on the logo did not reach the game" << client.log();
  client.click(terms, "btn_agree");
  nlohmann::json login = client.waitForDump("login");
  ASSERT_FALSE(login.is_null()) << "the click on agree did not reach the login" << client.log();
  client.click(login, "btn_udid");

  if (flow.newPlayer) {
    nlohmann::json role = client.waitForDump("role");
    ASSERT_FALSE(role.is_null()) << "the quick login did not reach role creation" << client.log();
    client.click(role, "mc_nv");
    // The field needs the focus before the typed keys can reach it.
    client.click(role, "txt_nickName");
    ASSERT_TRUE(testsupport::typeText(client.display(), "Ailine", error)) << error;
    client.click(role, "btn_start");
  }
  nlohmann::json lobby = client.waitForDump("lobby", 120000);
  ASSERT_FALSE(lobby.is_null()) << "the login did not reach the lobby" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(lobby, "PassportView"));
  EXPECT_EQ(world.passportCalls("startGameJson").size(), 1u);
  EXPECT_EQ(world.gameRequests("login", "PassportLogin").size(), 1u);
  if (flow.newPlayer) {
    auto roles = world.gameRequests("user", "EditNickName");
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].params.at("Sex"), "1");
    EXPECT_EQ(roles[0].params.at("NickName"), "Ailine");
    // The world keeps the role: the lobby's player card shows its name.
    const nlohmann::json* name = nullptr;
    // Depth-first search that keeps the first visible match. A hidden node, or one without a
    // "visible" entry, ends the search of its whole branch. The result points into the searched
    // tree, so that tree must outlive it.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& n) {
      if (!n.is_object() || !n.value("visible", false) || name) return;
      if (n.value("name", "") == "txt_nickName") name = &n;
      if (auto it = n.find("children"); it != n.end())
        for (const auto& c : *it) find(c);
    };
    nlohmann::json named = client.waitForDump("named");
    ASSERT_FALSE(named.is_null()) << "the lobby's player card never showed the role's name" << client.log();
    find(named);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value("text", ""), "Ailine");
  }
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// The suffix becomes part of the test's name, so each flow's name must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Flows, QuickLoginWindow, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<Flow>& info) { return std::string(info.param.name); });

}  // namespace
