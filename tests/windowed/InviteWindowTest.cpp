#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// A visible node of that class with that text somewhere below it.
bool holds(const nlohmann::json& n, const std::string& cls, const std::string& text, bool inside = false) {
  if (!n.is_object() || !n.value("visible", false)) return false;
  const bool here = inside || n.value("class", "") == cls;
  if (here && n.value("text", "") == text) return true;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (holds(c, cls, text, here)) return true;
  return false;
}

// A player on a server that offers invitations, in a window against the
// local world: the bar's friend button, the energy button that covers the
// invite button, the invitation screen with the card an invitation earns,
// and its return to the friend list.
TEST(InviteWindow, ClicksGoFromTheFriendListToTheInvitationAndItsCardAndBack) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("invite")});
  WindowedClient client;
  const std::string script = client.scriptToLobby() + "waitfor 60000 SocialView\nwait 800\n" +
                             client.dumpLine("social") + "waitfor 60000 FriendMainView\nwait 1500\n" +
                             client.dumpLine("friends") + "wait 3000\n" + client.dumpLine("energy") +
                             "waitfor 60000 FriendInviteView\nwait 1500\n" + client.dumpLine("invite") + "wait 1500\n" +
                             client.dumpLine("back");
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  client.click(lobby, "btn_friend");
  nlohmann::json social = client.waitForDump("social");
  ASSERT_FALSE(social.is_null()) << "the friend button opened no social page" << client.log();
  client.click(social, "friendMc");
  nlohmann::json friends = client.waitForDump("friends");
  ASSERT_FALSE(friends.is_null()) << "the friend button opened no friend list" << client.log();
  client.click(friends, "Btn_friendEnergyButton");
  nlohmann::json energy = client.waitForDump("energy");
  ASSERT_FALSE(energy.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(energy, "Btn_friendEnergyButton")) << "energy mode hides the energy button";
  client.click(energy, "btn_invite");
  nlohmann::json invite = client.waitForDump("invite");
  ASSERT_FALSE(invite.is_null()) << "the invite button opened no invitation screen" << client.log();
  EXPECT_TRUE(holds(invite, "CardMiddle", "Herald of Friends")) << "the card an invitation earns";
  client.click(invite, "btn_returnBtn");
  nlohmann::json back = client.waitForDump("back");
  ASSERT_FALSE(back.is_null()) << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(back, "FriendInviteView")) << "the return button left the invitation";
  EXPECT_TRUE(WindowedClient::boundsOf(back, "FriendMainView"));
}

}  // namespace
