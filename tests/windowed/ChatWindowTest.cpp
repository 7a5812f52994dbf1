#include <gtest/gtest.h>

#include <string>
#include <vector>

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

INSTANTIATE_TEST_SUITE_P(Screens, ChatWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
