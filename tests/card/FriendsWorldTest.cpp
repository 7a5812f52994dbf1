/*
 * Plays scripted sessions of the client against a local world, then judges them by the node trees
 * the client dumped as JSON and by the requests the world recorded. Each test builds a world from
 * scenarios, runs one script that starts with kToLobby, and reads the dumps only once the exit
 * code is 0. Scripts write their dumps into dir_ and tree() reads them from there, so the file
 * names on both sides must agree. Searches by name skip hidden branches, while walk visits every
 * node.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the lobby's friend
// button opens the friend list of the scenario, its requests button the
// request waiting there, and agreeing to it lands the new friend in the list.
class FriendsWorld : public testsupport::WorldRun {
 protected:
  FriendsWorld() : WorldRun("friends-world") {}
  // Parses with exceptions off: a missing, empty or broken dump comes back as a discarded value,
  // which callers catch with is_discarded() or by finding no nodes in it. The name includes its
  // extension.
  nlohmann::json tree(const std::string& name) {
    std::ifstream f(dir_ + "/" + name);
    return nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()),
                                 nullptr, false);
  }
  // Stops at the first hidden node, so a visible child of a hidden parent is not found, and a node
  // without a "visible" key counts as hidden. The results are in tree order and point into the
  // tree, which must outlive them.
  static void collect(const nlohmann::json& n, const std::string& name, std::vector<const nlohmann::json*>& out) {
    if (!n.is_object() || !n.value("visible", false)) return;
    if (n.value("name", "") == name) out.push_back(&n);
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it) collect(c, name, out);
  }
  // A match without text still gives an empty string, so the size of the result is the number of
  // visible nodes of that name.
  static std::vector<std::string> texts(const nlohmann::json& t, const std::string& name) {
    std::vector<const nlohmann::json*> nodes;
    collect(t, name, nodes);
    std::vector<std::string> out;
    for (const auto* n : nodes) out.push_back(n->value("text", ""));
    return out;
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(FriendsWorld, TheFriendButtonShowsTheListAndAnAgreedRequestJoinsIt) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  // The three dumps catch three moments: the list before the request is answered, the open
  // request, and the list after agreeing.
  const std::string script =
      std::string(kToLobby) + "tapname btn_friend\nwait 500\nexpect SocialView\ntapname friendMc\nidle 60000\nwait 500\nexpect FriendMainView\n" + "dump " + dir_ +
      "/list.json\n" + "tapname btn_notification\nidle 60000\nwait 500\n" + "expect FriendApplyView\ndump " + dir_ +
      "/requests.json\n" +
      "tapname FriendItem\nwait 300\ntapname btn_agree\nidle 60000\nwait 500\nidle 60000\nwait 500\n" +
      "expect FriendMainView\ndump " + dir_ + "/after.json\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  nlohmann::json list = tree("list.json");
  ASSERT_FALSE(list.is_discarded());
  // Vector equality checks number and order too, so an extra or moved row fails here.
  EXPECT_EQ(texts(list, "txt_friendName"), (std::vector<std::string>{"Maple", "Tarn", "Wren"}));
  EXPECT_EQ(texts(list, "txt_winRate"), (std::vector<std::string>{"28%", "66%", "0%"}));
  EXPECT_EQ(texts(list, "txt_rank"), (std::vector<std::string>{"42", "-", "7"}));
  // The friend count against the profile's limit, and the badge of the waiting request.
  EXPECT_EQ(texts(list, "txt_friendNum"), (std::vector<std::string>{"Friends    3/25"}));
  EXPECT_EQ(texts(list, "img_newBadge").size(), 1u);
  // Duel mode: every row offers the duel, none the energy buttons.
  EXPECT_EQ(texts(list, "Btn_InviteFight").size(), 3u);
  // Zero also holds for buttons that exist but are hidden, since texts counts visible ones alone.
  EXPECT_EQ(texts(list, "presentBtn").size(), 0u);

  nlohmann::json requestsTree = tree("requests.json");
  std::vector<const nlohmann::json*> screens;
  // The friend list uses names such as txt_friendName as well, so the search is narrowed to the
  // request screen to keep other rows out. A discarded tree gives no screens and fails the size
  // check.
  collect(requestsTree, "FriendApplyView", screens);
  ASSERT_EQ(screens.size(), 1u);
  const nlohmann::json& requests = *screens[0];
  EXPECT_EQ(texts(requests, "txt_friendName"), (std::vector<std::string>{"Brook"}));
  EXPECT_EQ(texts(requests, "txt_level"), (std::vector<std::string>{"Level 14"}));
  EXPECT_EQ(texts(requests, "txt_friendNum"), (std::vector<std::string>{"Friends    3/25"}));

  // The world's own record shows that the agreement was sent, and once only; the list on screen
  // could not prove that.
  auto deals = world.gameRequests("friend", "DealApply");
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].params["ApplyUid"], "500301");
  EXPECT_EQ(deals[0].params["type"], "agree");
  nlohmann::json after = tree("after.json");
  ASSERT_FALSE(after.is_discarded());
  // The new friend comes last, after the three who were there.
  EXPECT_EQ(texts(after, "txt_friendName"), (std::vector<std::string>{"Maple", "Tarn", "Wren", "Brook"}));
  EXPECT_EQ(texts(after, "img_newBadge").size(), 0u);
}

}  // namespace

namespace {

// Every node of the subtree, depth first.
void walk(const nlohmann::json& n, const std::function<void(const nlohmann::json&)>& visit) {
  if (!n.is_object()) return;
  // Hidden nodes are visited as well, so a visitor that cares must test the flag itself.
  visit(n);
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it) walk(c, visit);
}

TEST_F(FriendsWorld, TheInvitationScreenShowsTheCardAnInvitationEarns) {
  // A server that offers invitations shows the friend list's invite
  // button, under the energy button until energy mode takes that away.
  testsupport::World world({scenario("default"), scenario("invite")});
  ASSERT_TRUE(world.ok()) << world.error();
  // The energy button is tapped first because it lies over btn_invite until then.
  auto r = run(world, std::string(kToLobby) + "tapname btn_friend\nwait 500\nexpect SocialView\ntapname friendMc\nidle 60000\nwait 500\nexpect FriendMainView\n" +
                          "tapname Btn_friendEnergyButton\nidle 60000\nwait 500\n" +
                          "tapname btn_invite\nwaitfor 5000 FriendInviteView\n" + "dump " + dir_ +
                          "/invite.json\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json t = tree("invite.json");
  std::vector<const nlohmann::json*> screens;
  collect(t, "FriendInviteView", screens);
  ASSERT_EQ(screens.size(), 1u);
  std::vector<const nlohmann::json*> cards;
  bool named = false;
  walk(*screens[0], [&](const nlohmann::json& n) {
    if (n.value("class", "") == "CardMiddle" && n.value("visible", false)) cards.push_back(&n);
  });
  ASSERT_EQ(cards.size(), 1u) << "the invitation's card, in the middle size";
  // One matching text anywhere in the card is enough; later nodes cannot turn the flag back.
  walk(*cards[0], [&](const nlohmann::json& n) { named = named || n.value("text", "") == "Herald of Friends"; });
  EXPECT_TRUE(named);
  const auto rule = texts(*screens[0], "txt_ruleContent");
  ASSERT_EQ(rule.size(), 1u);
  EXPECT_NE(rule[0].find("Herald of Friends"), std::string::npos);
  // Checks only that one code field is visible, not what it reads.
  EXPECT_EQ(texts(*screens[0], "txt_inviteCode").size(), 1u);
}

}  // namespace
