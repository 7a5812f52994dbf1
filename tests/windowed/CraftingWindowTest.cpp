/*
 * Plays one long walk through the crafting screens by real clicks in a window, against a local
 * world that records the client's requests. The whole client script is built before the start:
 * each step waits, then dumps the visible screen under a name. The test runs in lockstep with it,
 * clicking in the last dump it got and then waiting for the next name. The clicks must therefore
 * keep the order of the script's steps, and a screen added to one side needs its partner on the
 * other. Checks read either the dumped trees or the recorded requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The first visible node of that name, depth first.
const nlohmann::json* find(const nlohmann::json& n, const std::string& name) {
  // A node without a "visible" flag counts as hidden, and a hidden node cuts off its whole
  // subtree, so a match is shown along with all its ancestors up to the starting node.
  if (!n.is_object() || !n.value("visible", false)) return nullptr;
  if (n.value("name", "") == name) return &n;
  // The result points into the tree passed in, so that tree must outlive it.
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (const nlohmann::json* found = find(c, name)) return found;
  return nullptr;
}

// Whether the view holds a visible card widget (its frame picture).
bool holdsCard(const nlohmann::json& tree, const std::string& view) {
  // The frame is looked for below the view only, so a card shown elsewhere on the screen doesn't
  // count. A view that is absent or hidden gives false.
  const nlohmann::json* v = find(tree, view);
  return v && find(*v, "img_frame");
}

// The crafting player in a window: from the lobby's ENHANCE to the hub,
// its evolution screen with the target and material pickers, the compose
// screen, the decompose screen with its picker, and back to the lobby.
TEST(CraftingWindow, ClicksGoFromTheLobbyThroughEvolutionComposeAndDecomposeWithTheirPickersAndBack) {
  // Declared before the client, so it is destroyed after it and still exists while the client is
  // torn down.
  testsupport::World world(
      {WindowedClient::scenario("default"), WindowedClient::scenario("veteran"), WindowedClient::scenario("crafting")});
  WindowedClient client;
  // The wait text must end in a newline, because the dump line is appended straight after it.
  auto step = [&client](const std::string& wait, const char* dumpName) { return wait + client.dumpLine(dumpName); };
  // appears("img_selected", 300) gives "waitfor 20000 img_selected", then "wait 300", each on its
  // own line. The second wait lets the screen settle before the dump.
  auto appears = [](const char* name, int settleMs = 800) {
    return std::string("waitfor 20000 ") + name + "\nwait " + std::to_string(settleMs) + "\n";
  };
  // Where nothing new appears (a screen or picker goes), the script gives
  // the click time to land.
  const std::string settle = "wait 3000\n";
  // A settle step waits a fixed time and not for a node, so a click that lands too late still
  // yields a dump, but of the old screen. The checks that a view is gone catch that. The evolution
  // picker is waited for twice by the same editSlide, which works because the confirm between the
  // two closes it.
  const std::string script =
      client.scriptToLobby() + step(appears("btn_cardEvo"), "hub") + step(appears("mc_evoTable"), "evolution") +
      step(appears("editSlide", 1500), "targets") + step(appears("img_selected", 300), "chosen") +
      step(settle, "withTarget") + step(appears("editSlide", 1500), "materials") + step(settle, "withoutMaterial") +
      step(settle, "hubAgain") + step(appears("mc_gouFrame"), "compose") + step(settle, "hubThird") +
      step(appears("btn_choiceCard"), "decompose") + step(appears("editSlide", 1500), "decomposable") +
      step(appears("img_selected", 300), "decomposeChosen") + step(settle, "withCard") + step(settle, "hubLast") +
      step(settle, "lobbyAgain");
  std::string error;
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 800});

  nlohmann::json hub = client.clickNext(lobby, "btn_enhance", "hub", "ENHANCE opened no hub");
  ASSERT_FALSE(hub.is_null());
  nlohmann::json evolution = client.clickNext(hub, "btn_cardEvo", "evolution", "EVOLVE opened no evolution screen");
  ASSERT_FALSE(evolution.is_null());
  // Opening the screen asks for the colours exactly once; a repeated request would show here as 2.
  EXPECT_EQ(world.gameRequests("evolution", "GetColor").size(), 1u);
  nlohmann::json targets =
      client.clickNext(evolution, "btn_choiceTarget", "targets", "the target button opened no picker");
  ASSERT_FALSE(targets.is_null());
  // The card is hit by stage position, not by node name, so this depends on the picker's layout.
  // The script dumps "chosen" only after img_selected has appeared.
  ASSERT_TRUE(client.clickStage(120, 420, error, "T")) << error;  // the front card
  nlohmann::json chosen = client.next("chosen", "the tap chose no card");
  ASSERT_FALSE(chosen.is_null());
  nlohmann::json withTarget =
      client.clickNext(chosen, "btn_confirmButton", "withTarget", "no screen after the confirm");
  ASSERT_FALSE(withTarget.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(withTarget, "SelectView")) << "the picker went";
  EXPECT_TRUE(holdsCard(withTarget, "EvolutionMainView")) << "the target shows";
  nlohmann::json materials =
      client.clickNext(withTarget, "btn_choiceStuff", "materials", "the material button opened no picker");
  ASSERT_FALSE(materials.is_null());
  // No card is tapped in this picker, so the confirm returns with nothing chosen. The check below
  // that no price was asked for relies on this.
  nlohmann::json withoutMaterial =
      client.clickNext(materials, "btn_confirmButton", "withoutMaterial", "no screen after the material picker");
  ASSERT_FALSE(withoutMaterial.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(withoutMaterial, "SelectView"));
  EXPECT_TRUE(world.gameRequests("evolution", "GetCoins").empty()) << "no material, no price";
  // Several of these screens name their button btn_returnBtn, so the dump passed in decides which
  // one is clicked. It has to be the latest dump.
  nlohmann::json hubAgain =
      client.clickNext(withoutMaterial, "btn_returnBtn", "hubAgain", "RETURN did not lead to the hub");
  ASSERT_FALSE(hubAgain.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(hubAgain, "EvolutionMainView"));

  nlohmann::json compose = client.clickNext(hubAgain, "btn_compose", "compose", "COMPOSE opened no compose screen");
  ASSERT_FALSE(compose.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(compose, "ComposeItem"));
  nlohmann::json hubThird =
      client.clickNext(compose, "btn_returnBtn", "hubThird", "the compose screen's RETURN did not lead to the hub");
  ASSERT_FALSE(hubThird.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(hubThird, "ComposeMainView"));

  nlohmann::json decompose =
      client.clickNext(hubThird, "btn_decompose", "decompose", "DECOMPOSE opened no decompose screen");
  ASSERT_FALSE(decompose.is_null());
  nlohmann::json decomposable =
      client.clickNext(decompose, "btn_choiceCard", "decomposable", "the card button opened no picker");
  ASSERT_FALSE(decomposable.is_null());
  // The same stage position as in the target picker; both pickers are awaited by their editSlide.
  ASSERT_TRUE(client.clickStage(120, 420, error, "T")) << error;
  nlohmann::json decomposeChosen = client.next("decomposeChosen", "the tap chose no card");
  ASSERT_FALSE(decomposeChosen.is_null());
  nlohmann::json withCard =
      client.clickNext(decomposeChosen, "btn_confirmButton", "withCard", "no decompose screen after the confirm");
  ASSERT_FALSE(withCard.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(withCard, "SelectView"));
  EXPECT_TRUE(holdsCard(withCard, "DecomposeMainView")) << "the chosen card shows";
  // Looks at the whole run up to here, with a card chosen and confirmed but btn_decompose on this
  // screen left alone.
  EXPECT_TRUE(world.gameRequests("cardchip", "Decompose").empty()) << "nothing decomposed without the button";
  nlohmann::json hubLast =
      client.clickNext(withCard, "btn_returnBtn", "hubLast", "the decompose screen's RETURN did not lead to the hub");
  ASSERT_FALSE(hubLast.is_null());
  EXPECT_FALSE(WindowedClient::boundsOf(hubLast, "DecomposeMainView"));
  nlohmann::json back =
      client.clickNext(hubLast, "btn_returnBtn", "lobbyAgain", "the hub's RETURN did not lead to the lobby");
  ASSERT_FALSE(back.is_null());
  // The hub is left by a settle step too, so its absence is checked as well as the lobby button's
  // presence.
  EXPECT_FALSE(WindowedClient::boundsOf(back, "NewUpgradeMainView"));
  EXPECT_TRUE(WindowedClient::boundsOf(back, "btn_enhance"));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
