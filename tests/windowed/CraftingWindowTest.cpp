#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The first visible node of that name, depth first.
const nlohmann::json* find(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object() || !n.value("visible", false)) return nullptr;
  if (n.value("name", "") == name) return &n;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (const nlohmann::json* found = find(c, name)) return found;
  return nullptr;
}

// Whether the view holds a visible card widget (its frame picture).
bool holdsCard(const nlohmann::json& tree, const std::string& view) {
  const nlohmann::json* v = find(tree, view);
  return v && find(*v, "img_frame");
}

// The crafting player in a window: from the lobby's ENHANCE to the hub,
// its evolution screen with the target and material pickers, the compose
// screen, the decompose screen with its picker, and back to the lobby.
TEST(CraftingWindow, ClicksGoFromTheLobbyThroughEvolutionComposeAndDecomposeWithTheirPickersAndBack) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("veteran"), WindowedClient::scenario("crafting")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  auto step = [&client](const std::string& wait, const char* dumpName) { return wait + client.dumpLine(dumpName); };
  auto appears = [](const char* name, int settleMs = 800) {
    return std::string("waitfor 20000 ") + name + "\nwait " + std::to_string(settleMs) + "\n";
  };
  // Where nothing new appears (a screen or picker goes), the script gives
  // the click time to land.
  const std::string settle = "wait 3000\n";
  const std::string script =
      client.scriptToLobby() + step(appears("btn_cardEvo"), "hub") + step(appears("mc_evoTable"), "evolution") +
      step(appears("editSlide", 1500), "targets") + step(appears("img_selected", 300), "chosen") +
      step(settle, "withTarget") + step(appears("editSlide", 1500), "materials") + step(settle, "withoutMaterial") +
      step(settle, "hubAgain") + step(appears("mc_gouFrame"), "compose") + step(settle, "hubThird") +
      step(appears("btn_choiceCard"), "decompose") + step(appears("editSlide", 1500), "decomposable") +
      step(appears("img_selected", 300), "decomposeChosen") + step(settle, "withCard") + step(settle, "hubLast") +
      step(settle, "lobbyAgain");
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  nlohmann::json lobby = client.clickToLobby({0, 0, 1280, 800}, error);
  ASSERT_FALSE(lobby.is_null()) << error << client.log();

  client.click(lobby, "btn_enhance");
  nlohmann::json hub = client.next("hub", "ENHANCE opened no hub");
  ASSERT_FALSE(hub.is_null());
  client.click(hub, "btn_cardEvo");
  nlohmann::json evolution = client.next("evolution", "EVOLVE opened no evolution screen");
  ASSERT_FALSE(evolution.is_null());
  EXPECT_EQ(world.gameRequests("evolution", "GetColor").size(), 1u);
  client.click(evolution, "btn_choiceTarget");
  nlohmann::json targets = client.next("targets", "the target button opened no picker");
  ASSERT_FALSE(targets.is_null());
  ASSERT_TRUE(client.clickStage(120, 420, error, "T")) << error;  // the front card
  nlohmann::json chosen = client.next("chosen", "the tap chose no card");
  ASSERT_FALSE(chosen.is_null());
  client.click(chosen, "btn_confirmButton");
  nlohmann::json withTarget = client.next("withTarget", "no screen after the confirm");
  ASSERT_FALSE(withTarget.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(withTarget, "SelectView")) << "the picker went";
  EXPECT_TRUE(holdsCard(withTarget, "EvolutionMainView")) << "the target shows";
  client.click(withTarget, "btn_choiceStuff");
  nlohmann::json materials = client.next("materials", "the material button opened no picker");
  ASSERT_FALSE(materials.is_null());
  client.click(materials, "btn_confirmButton");
  nlohmann::json withoutMaterial = client.next("withoutMaterial", "no screen after the material picker");
  ASSERT_FALSE(withoutMaterial.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(withoutMaterial, "SelectView"));
  EXPECT_TRUE(world.gameRequests("evolution", "GetCoins").empty()) << "no material, no price";
  client.click(withoutMaterial, "btn_returnBtn");
  nlohmann::json hubAgain = client.next("hubAgain", "RETURN did not lead to the hub");
  ASSERT_FALSE(hubAgain.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(hubAgain, "EvolutionMainView"));

  client.click(hubAgain, "btn_compose");
  nlohmann::json compose = client.next("compose", "COMPOSE opened no compose screen");
  ASSERT_FALSE(compose.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(compose, "ComposeItem"));
  client.click(compose, "btn_returnBtn");
  nlohmann::json hubThird = client.next("hubThird", "the compose screen's RETURN did not lead to the hub");
  ASSERT_FALSE(hubThird.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(hubThird, "ComposeMainView"));

  client.click(hubThird, "btn_decompose");
  nlohmann::json decompose = client.next("decompose", "DECOMPOSE opened no decompose screen");
  ASSERT_FALSE(decompose.is_null());
  client.click(decompose, "btn_choiceCard");
  nlohmann::json decomposable = client.next("decomposable", "the card button opened no picker");
  ASSERT_FALSE(decomposable.is_null());
  ASSERT_TRUE(client.clickStage(120, 420, error, "T")) << error;
  nlohmann::json decomposeChosen = client.next("decomposeChosen", "the tap chose no card");
  ASSERT_FALSE(decomposeChosen.is_null());
  client.click(decomposeChosen, "btn_confirmButton");
  nlohmann::json withCard = client.next("withCard", "no decompose screen after the confirm");
  ASSERT_FALSE(withCard.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(withCard, "SelectView"));
  EXPECT_TRUE(holdsCard(withCard, "DecomposeMainView")) << "the chosen card shows";
  EXPECT_TRUE(world.gameRequests("cardchip", "Decompose").empty()) << "nothing decomposed without the button";
  client.click(withCard, "btn_returnBtn");
  nlohmann::json hubLast = client.next("hubLast", "the decompose screen's RETURN did not lead to the hub");
  ASSERT_FALSE(hubLast.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(hubLast, "DecomposeMainView"));
  client.click(hubLast, "btn_returnBtn");
  nlohmann::json back = client.next("lobbyAgain", "the hub's RETURN did not lead to the lobby");
  ASSERT_FALSE(back.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(back, "NewUpgradeMainView"));
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_enhance"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
