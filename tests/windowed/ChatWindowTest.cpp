#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "card/chat/ChatMarkup.h"
#include "platform/core/TextFold.h"
#include "support/Fixtures.h"
#include "support/VirtualDisplay.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

using Screen = testsupport::WindowScreen;

const Screen kScreens[] = {
    {"Wide16x10", 1440, 900, "T"},
    {"Exact3x2", 1440, 960, "T"},
};

std::string lineArea(const nlohmann::json& n) {
  if (!n.is_object()) return "";
  if (n.value("name", "") == "txt_message" && n.value("visible", false)) return n.value("text", "");
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (std::string t = lineArea(c); !t.empty()) return t;
  return "";
}

class ChatWindow : public ::testing::TestWithParam<Screen> {};

// A player's chat in a window against the local world: the lobby's chat
// icon opens the window, the legion tab shows the legion's lines, a typed
// line goes out with the send button and comes back from the server, and
// the back button closes the window.
TEST_P(ChatWindow, ClicksOpenTheChatSwitchTabsSendALineAndClose) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;

  const std::string script =
      client.scriptToLobby(true, 3000) + "waitfor 60000 ChatView\nwait 500\n" + client.dumpLine("chat") +
      "waitfortext 60000 txt_message Owls, gather at the gate.\nwait 500\n" + client.dumpLine("legion") +
      "waitfortext 60000 txt_message hello owls\nwait 500\n" + client.dumpLine("sent") +
      "waitgone 60000 ChatView\nwait 500\n" + client.dumpLine("closed");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).alignedTo(screen.align));
  client.click(lobby, "chatTip");
  nlohmann::json chat = client.waitForDump("chat");
  ASSERT_FALSE(chat.is_null()) << "the chat icon opened no window" << client.log();
  EXPECT_NE(lineArea(chat).find("Anyone up for a duel?"), std::string::npos) << lineArea(chat);
  client.click(chat, "btn_gh");

  nlohmann::json legion = client.waitForDump("legion");
  ASSERT_FALSE(legion.is_null()) << client.log();
  EXPECT_NE(lineArea(legion).find("Owls, gather at the gate."), std::string::npos) << lineArea(legion);
  EXPECT_EQ(lineArea(legion).find("Anyone up for a duel?"), std::string::npos) << "world lines are not on the legion tab";
  client.click(legion, "txt_send");
  ASSERT_TRUE(testsupport::typeText(client.display(), "hello owls", error)) << error;
  client.click(legion, "btn_send");

  nlohmann::json sent = client.waitForDump("sent");
  ASSERT_FALSE(sent.is_null()) << client.log();
  EXPECT_NE(lineArea(sent).find("Rowan: hello owls"), std::string::npos) << "the server relays the line back\n"
                                                                        << lineArea(sent);
  client.click(sent, "btn_back");
  nlohmann::json closed = client.waitForDump("closed");
  ASSERT_FALSE(closed.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(closed, "ChatView")) << "back closes the window";
  EXPECT_TRUE(WindowedClient::boundsOf(closed, "chatTip"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// Lines made to hold up the window or to pass for the server's, from the
// local world's chat: a flood of 200 lines of 500 letters in two
// directions at login, while the window is hidden; three of the wire's
// whole length (nested brackets round the prefix, plain letters, a name as
// long); three of the server's own notices as long, in one letter each;
// the prefix spelt with unseen characters, format characters, a
// direction override and letters of other scripts; and a name of blanks
// before a forged notice. The window opens on them at once with the newest
// of the flood, each long line cut to a chat line (a player's shorter than
// the server's), each name to one row, nothing unseen left, and the prefix
// shown only on the server's own notice.
TEST_P(ChatWindow, HostileLinesShowCutAndNeverAsANotice) {
  const Screen& screen = GetParam();
  const std::string dir = testsupport::makeTempDir("hostile-chat");
  nlohmann::json chat;
  {
    std::ifstream in(WindowedClient::scenario("default") + "/chat.json");
    chat = nlohmann::json::parse(in);
  }
  auto world_line = [](const std::string& name, const std::string& text) {
    return nlohmann::json{{"type", 101}, {"uid", "1003"}, {"name", name}, {"channel", "chat_world"}, {"text", text}};
  };
  const size_t bound = card::chat::markup::kMaxPlayerLineChars;
  auto mixed = [](size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += i % 2 ? "\u05D0" : "a";
    return out;
  };
  nlohmann::json flood = nlohmann::json::array();
  for (int i = 0; i < 200; ++i) flood.push_back(world_line("Mallory", "flood" + std::to_string(i) + " " + mixed(480)));
  for (const auto& l : chat["lines"]) flood.push_back(l);
  chat["lines"] = flood;
  chat["lines"].push_back(world_line("Mallory", std::string(32000, '[') + "System" + std::string(32000, ']')));
  chat["lines"].push_back(world_line(std::string(64000, 'M'), std::string(64000, 'a')));
  chat["lines"].push_back(world_line("Mallory", std::string(64000, 'b')));
  for (char c : {'x', 'y', 'z'})
    chat["lines"].push_back(
        {{"type", 100}, {"uid", "0"}, {"name", "System"}, {"channel", "chat_world"}, {"text", std::string(64000, c)}});
  for (const char* forged : {"[Sys\u034Ftem] gems", "[S\uFE0Fystem] gems", "\u202E[metsyS]\u202C gems",
                             "[\uA4E2ystem] gems", "[\u054Fystem] gems", "[Sys\uFFF9tem\uFFFC] gems"})
    chat["lines"].push_back(world_line("Mallory", forged));
  chat["lines"].push_back(world_line(std::string(300, ' ') + "[System]Maintenance", "claim your prize"));
  std::filesystem::create_directories(dir + "/variant");
  std::ofstream(dir + "/variant/chat.json") << chat.dump();
  testsupport::World world({WindowedClient::scenario("default"), dir + "/variant"});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  const std::string script =
      client.scriptToLobby(true, 3000) + "waitfor 60000 ChatView\nwait 500\n" + client.dumpLine("chat");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script,
                      WindowedClient::LobbyStart(screen.width, screen.height).alignedTo(screen.align));
  client.click(lobby, "chatTip");
  nlohmann::json shown = client.waitForDump("chat");
  ASSERT_FALSE(shown.is_null()) << "the chat icon opened no window" << client.log();
  const std::string lines = lineArea(shown);
  EXPECT_NE(lines.find("Anyone up for a duel?"), std::string::npos) << lines.substr(0, 2000);
  // The flood came while the window was hidden: it shows its newest lines,
  // the oldest gone by the window's bounds.
  EXPECT_NE(lines.find("flood199 "), std::string::npos);
  EXPECT_EQ(lines.find("flood0 "), std::string::npos);
  for (char c : {'[', 'a', 'b'}) {
    EXPECT_NE(lines.find(std::string(bound, c)), std::string::npos) << c;
    EXPECT_EQ(lines.find(std::string(bound + 1, c)), std::string::npos) << c << " is cut to a chat line";
  }
  const size_t lineBound = card::chat::markup::kMaxLineChars;
  for (char c : {'x', 'y', 'z'}) {
    EXPECT_NE(lines.find(std::string(lineBound - 20, c)), std::string::npos) << c;
    EXPECT_EQ(lines.find(std::string(lineBound + 1, c)), std::string::npos) << c << " is cut to a chat line";
  }
  const size_t name = card::chat::markup::kMaxNameChars;
  EXPECT_NE(lines.find(std::string(name, 'M') + ": "), std::string::npos);
  EXPECT_EQ(lines.find(std::string(name + 1, 'M')), std::string::npos) << "a name is cut to one row";
  EXPECT_EQ(platform::TextFold::visible(lines), lines) << "nothing unseen is left";
  // Each forged line shows, none of them behind the prefix as it looks.
  size_t forged = 0;
  for (size_t at = lines.find(" gems"); at != std::string::npos; at = lines.find(" gems", at + 1)) ++forged;
  EXPECT_EQ(forged, 6u) << lines.substr(lines.size() > 3000 ? lines.size() - 3000 : 0);
  const std::string looks = platform::TextFold::skeleton(lines);
  EXPECT_EQ(looks.find(platform::TextFold::skeleton("[System] gems")), std::string::npos)
      << lines.substr(lines.size() > 3000 ? lines.size() - 3000 : 0);
  EXPECT_EQ(looks.find(platform::TextFold::skeleton("[System]gems")), std::string::npos);
  EXPECT_NE(lines.find("SystemMaintenance: claim your prize"), std::string::npos) << "the forged name, without its "
                                                                                     "brackets or blanks";
  EXPECT_EQ(looks.find(platform::TextFold::skeleton("[System]Maintenance")), std::string::npos);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
  testsupport::removeTree(dir);
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
