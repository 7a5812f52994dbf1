/*
 * Drives one headless client run from login to the chat window and checks what it showed. The
 * script writes four JSON dumps of the view tree into the test's folder, one for each state of the
 * window. After the client has exited, the helpers parse those dumps, look up visible nodes by
 * name and pull out the chat text. The local world's records of requests and chat bytes supply the
 * client's side of the traffic.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the chat window
// opened from the lobby's chat icon shows the world's lines on their tabs.
class ChatWorld : public testsupport::WorldRun {
 protected:
  ChatWorld() : WorldRun("chat-world") {}
  // Parsing runs with exceptions off, so a missing or broken dump gives a discarded value. node()
  // treats that as no object and returns null, and the expectations report the failure.
  nlohmann::json tree(const std::string& file) {
    std::ifstream f(dir_ + "/" + file);
    return nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()),
                                 nullptr, false);
  }
  // Depth-first search for the first match. The result points into n, so the tree must outlive it.
  static const nlohmann::json* node(const nlohmann::json& n, const std::string& name) {
    if (!n.is_object()) return nullptr;
    // Only the matching node's own flag is tested, so a node marked visible under a hidden parent
    // is still found. A hidden match does not end the search.
    if (n.value("name", "") == name && n.value("visible", false)) return &n;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it)
        if (const nlohmann::json* found = node(c, name)) return found;
    return nullptr;
  }
  static std::string lines(const nlohmann::json& t) {
    const nlohmann::json* n = node(t, "txt_message");
    return n ? n->value("text", "") : "<no line area>";
  }
};

// Ends with a newline so that a test can append its own commands directly.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";

TEST_F(ChatWorld, TheChatWindowOverTheLobbyShowsTheWorldsLinesOnTheirTabs) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string d = dir_ + "/";
  auto r = run(world, std::string(kToLobby) +
                          "expect MainView\nidle 60000\nwait 500\nexpect chatTip\n"
                          "tapname chatTip\nwait 300\nexpect ChatView\ndump " +
                          d +
                          "all.json\n"
                          "tapname btn_gh\nwait 300\ndump " +
                          d +
                          "legion.json\n"
                          "tapname btn_pri\nwait 300\ndump " +
                          d +
                          "private.json\n"
                          "tapname btn_back\nwait 300\ndump " +
                          d + "closed.json\nquit\n");
  // Fatal, because the dumps may be incomplete after a failed run.
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(world.gameRequests("legion", "GetUserLegion").size(), 1u);

  const std::string all = lines(tree("all.json"));
  for (const char* shown : {"Welcome to the local world.", "Bo: Anyone up for a duel?", "Hi there, need a hand?",
                            "Dara: Owls, gather at the gate.", "[Forest Card 1]"})
    EXPECT_NE(all.find(shown), std::string::npos) << shown << " in\n" << all;
  EXPECT_EQ(all.find("friend"), std::string::npos) << "the server's word is no line";

  const std::string legion = lines(tree("legion.json"));
  EXPECT_NE(legion.find("Owls, gather at the gate."), std::string::npos) << legion;
  // Absence counts only because the check above found a line: the "<no line area>" fallback would
  // pass this one alone.
  EXPECT_EQ(legion.find("Anyone up for a duel?"), std::string::npos) << legion;

  const std::string priv = lines(tree("private.json"));
  EXPECT_NE(priv.find("Hi there, need a hand?"), std::string::npos) << priv;
  EXPECT_EQ(priv.find("Owls"), std::string::npos) << priv;

  const nlohmann::json closed = tree("closed.json");
  EXPECT_EQ(node(closed, "ChatView"), nullptr) << "back hides the window";
  EXPECT_NE(node(closed, "MainView"), nullptr);
  EXPECT_NE(node(closed, "chatTip"), nullptr);
  // The world saw the legion channel joined on the player's connection
  // (its chat endpoint reads on a thread of its own: what the client sent
  // before it ended may be read a moment later).
  EXPECT_TRUE(testsupport::eventually([&] {
    // A substring search, so other bytes around the channel name do not matter.
    for (const std::string& bytes : world.chatReceived())
      if (bytes.find("Legion_3") != std::string::npos) return true;
    return false;
  }));
}

}  // namespace
