#include <gtest/gtest.h>

#include <string>

#include "support/VirtualDisplay.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The text of the topmost-first visible text field so named, or "".
std::string textOf(const nlohmann::json& n, const std::string& name) {
  if (!n.is_object() || !n.value("visible", false)) return "";
  if (n.value("name", "") == name && n.contains("text")) return n["text"].get<std::string>();
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (std::string t = textOf(c, name); !t.empty()) return t;
  return "";
}

// The script lines of a legion window run: each waits for an object to show
// (or to go, or to show a text), lets the screen settle and dumps it.
class LegionLines {
 public:
  explicit LegionLines(const WindowedClient& client) : client_(client) {}
  std::string step(const std::string& wait, const std::string& dump) const {
    return "waitfor 60000 " + wait + "\n" + kSettle + client_.dumpLine(dump);
  }
  std::string gone(const std::string& wait, const std::string& dump) const {
    return "waitgone 60000 " + wait + "\n" + kSettle + client_.dumpLine(dump);
  }
  std::string shows(const std::string& name, const std::string& text, const std::string& dump) const {
    return "waitfortext 60000 " + name + " " + text + "\n" + kSettle + client_.dumpLine(dump);
  }
  // From the lobby to the legion screen's first page (the dump
  // "legionFirstPage"), then `between`, then back through the social page
  // to the lobby.
  std::string run(const std::string& firstPage, const std::string& between) const {
    return client_.scriptToLobby() + step("SocialView", "social") + step(firstPage, "legionFirstPage") + between +
           gone("LegionView", "socialAgain") + gone("SocialView", "lobbyAgain");
  }

 private:
  static constexpr const char* kSettle = "idle 60000\nwait 1000\n";
  const WindowedClient& client_;
};

// From the lobby of a LegionLines::run script through the bar's FRIEND and
// the social page's legion button: the legion screen's first page, or null
// after a failure.
nlohmann::json openLegion(WindowedClient& client, const nlohmann::json& lobby) {
  nlohmann::json social = client.clickNext(lobby, "btn_friend", "social", "FRIEND opened no social page");
  if (social.is_null()) return nullptr;
  return client.clickNext(social, "legionMc", "legionFirstPage", "the legion button opened no legion screen");
}

// The return buttons from a legion page through the social page to the
// lobby, whose dump they give (null after a failure).
nlohmann::json backToLobby(WindowedClient& client, const nlohmann::json& page) {
  nlohmann::json socialAgain =
      client.clickNext(page, "btn_returnBtn", "socialAgain", "RETURN left the legion screen open");
  if (socialAgain.is_null()) return nullptr;
  EXPECT_TRUE(WindowedClient::boundsOf(socialAgain, "SocialView"));
  nlohmann::json back =
      client.clickNext(socialAgain, "btn_returnBtn", "lobbyAgain", "RETURN left the social page open");
  if (back.is_null()) return nullptr;
  EXPECT_TRUE(WindowedClient::boundsOf(back, "MainView"));
  EXPECT_FALSE(WindowedClient::boundsOf(back, "SocialView"));
  return back;
}

// A legion head's run in a window against the local world: the bar's
// FRIEND, the social page's legion button, the emblem choice, the emblem's
// upgrade and the slogan dialog, each of the legion screen's five tabs, a
// coin donation to the legion's assets and a diamond one to a technology,
// the honour shop, and the return buttons back through the social page to
// the lobby.
TEST(LegionWindow, ClicksGoFromTheLobbyThroughEveryTabADonationAndTheHonourShopAndBack) {
  testsupport::World world({WindowedClient::scenario("default")});
  WindowedClient client;
  const LegionLines l(client);
  const std::string script = l.run(
      "LegionInfoView",
      l.step("LegionBadgeSelectionView", "emblems") + l.step("TipView", "emblemSaved") +
          l.gone("TipView", "emblemTipClosed") + l.gone("LegionBadgeSelectionView", "infoAfterEmblem") +
          l.step("LegionBadgeUpgradeView", "upgrade") + l.step("TipView", "upgraded") +
          l.gone("TipView", "upgradeTipClosed") + l.gone("LegionBadgeUpgradeView", "infoAfterUpgrade") +
          l.step("ModifyLegionSloanView", "slogan") + l.gone("ModifyLegionSloanView", "infoAfterSlogan") +
          l.step("LegionListView", "list") + l.step("LegionMemberView", "members") +
          l.step("LegionApplyView", "applicants") + l.step("LegionTechView", "tech") +
          l.step("LegionTechDialogView", "amount") + l.step("TipView", "donated") + l.gone("TipView", "tipClosed") +
          l.gone("LegionTechDialogView", "techAgain") + l.step("ContributionCoinView", "choice") +
          l.step("InfoView", "question") + l.step("TipView", "techDonated") + l.gone("TipView", "techTipClosed") +
          l.gone("ContributionCoinView", "techAfterChoice") + l.step("LegionShopView", "shop") +
          l.gone("LegionShopView", "shopClosed"));
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script);
  nlohmann::json info = openLegion(client, lobby);
  ASSERT_FALSE(info.is_null());
  EXPECT_EQ(textOf(info, "txt_legionName"), "Owls");
  EXPECT_EQ(textOf(info, "txt_job"), "Head");

  // The head's emblem: the fifty to choose from, the twelfth saved; then
  // the upgrade page raises its border a level; the slogan dialog opens and
  // its CANCEL closes it.
  nlohmann::json emblems = client.clickNext(info, "UI_ModifyBtn", "emblems", "EMBLEM opened no emblem choice");
  ASSERT_FALSE(emblems.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(emblems, "badge_50")) << "all fifty emblems";
  client.click(emblems, "badge_12");
  nlohmann::json saved = client.clickNext(emblems, "saveBtn", "emblemSaved", "SAVE changed no emblem");
  ASSERT_FALSE(saved.is_null());
  ASSERT_EQ(world.gameRequests("legion", "ModifyEmblem").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "ModifyEmblem")[0].params["Emblem"], "12");
  nlohmann::json emblemTipClosed = client.clickNext(saved, "TipView", "emblemTipClosed", "the emblem's tip stayed");
  ASSERT_FALSE(emblemTipClosed.is_null());
  nlohmann::json infoAfterEmblem =
      client.clickNext(emblemTipClosed, "btn_returnBtn", "infoAfterEmblem", "RETURN left the emblem choice open");
  ASSERT_FALSE(infoAfterEmblem.is_null());

  nlohmann::json upgrade =
      client.clickNext(infoAfterEmblem, "UI_LegionUpgradeBtn", "upgrade", "UPGRADE opened no upgrade page");
  ASSERT_FALSE(upgrade.is_null());
  EXPECT_EQ(textOf(upgrade, "txt_title"), "Emblem level 2");
  nlohmann::json upgraded = client.clickNext(upgrade, "upBtn", "upgraded", "the upgrade page's button raised nothing");
  ASSERT_FALSE(upgraded.is_null());
  EXPECT_EQ(world.gameRequests("legion", "UpgradeEmblem").size(), 1u);
  nlohmann::json upgradeTipClosed =
      client.clickNext(upgraded, "TipView", "upgradeTipClosed", "the upgrade's tip stayed");
  ASSERT_FALSE(upgradeTipClosed.is_null());
  EXPECT_EQ(textOf(upgradeTipClosed, "txt_title"), "Emblem level 3");
  nlohmann::json infoAfterUpgrade =
      client.clickNext(upgradeTipClosed, "btn_returnBtn", "infoAfterUpgrade", "RETURN left the upgrade page open");
  ASSERT_FALSE(infoAfterUpgrade.is_null());

  nlohmann::json slogan =
      client.clickNext(infoAfterUpgrade, "UI_ModifySloganBtn", "slogan", "SLOGAN opened no slogan dialog");
  ASSERT_FALSE(slogan.is_null());
  nlohmann::json infoAfterSlogan =
      client.clickNext(slogan, "btnCANCEL", "infoAfterSlogan", "CANCEL left the slogan dialog open");
  ASSERT_FALSE(infoAfterSlogan.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(infoAfterSlogan, "LegionInfoView"));

  nlohmann::json list = client.clickNext(infoAfterSlogan, "LegionTab1", "list", "the first tab showed no legion list");
  ASSERT_FALSE(list.is_null());
  EXPECT_EQ(textOf(list, "txt_page"), "1/2");
  EXPECT_FALSE(WindowedClient::boundsOf(list, "UI_CreateLegionBtn")) << "a member founds no legion";
  nlohmann::json members = client.clickNext(list, "LegionTab3", "members", "the third tab showed no members");
  ASSERT_FALSE(members.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(members, "LegionMemberItemView"));
  nlohmann::json applicants =
      client.clickNext(members, "LegionTab5", "applicants", "the fifth tab showed no applicants");
  ASSERT_FALSE(applicants.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(applicants, "LegionApplicantItemView"));
  nlohmann::json tech = client.clickNext(applicants, "LegionTab4", "tech", "the fourth tab showed no technologies");
  ASSERT_FALSE(tech.is_null());
  EXPECT_EQ(textOf(tech, "txt_asset"), "5000");

  // The asset fund is the chosen technology: DONATE asks for an amount,
  // ADD puts in 10,000 of the 15,800 coins held, OK gives them.
  nlohmann::json amount = client.clickNext(tech, "UI_LegionCoin", "amount", "DONATE opened no amount dialog");
  ASSERT_FALSE(amount.is_null());
  client.click(amount, "addBtn");
  nlohmann::json donated = client.clickNext(amount, "btnOK", "donated", "OK gave no donation");
  ASSERT_FALSE(donated.is_null());
  ASSERT_EQ(world.gameRequests("legion", "DonateAssets").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "DonateAssets")[0].params["Coins"], "10000");
  nlohmann::json tipClosed = client.clickNext(donated, "TipView", "tipClosed", "the tip stayed");
  ASSERT_FALSE(tipClosed.is_null());
  EXPECT_EQ(textOf(tipClosed, "txt_asset"), "15000");
  nlohmann::json techAgain =
      client.clickNext(tipClosed, "btnCANCEL", "techAgain", "CANCEL left the amount dialog open");
  ASSERT_FALSE(techAgain.is_null());

  // A technology (the last of the grid) is chosen: DONATE offers the three
  // kinds of donation; the second (20 diamonds) asks, OK gives them.
  client.click(techAgain, "LegionTechCell");
  nlohmann::json choice =
      client.clickNext(techAgain, "UI_LegionCoin", "choice", "DONATE on a technology offered no kinds of donation");
  ASSERT_FALSE(choice.is_null());
  nlohmann::json question = client.clickNext(choice, "btn2", "question", "the second kind asked nothing");
  ASSERT_FALSE(question.is_null());
  nlohmann::json techDonated = client.clickNext(question, "OK", "techDonated", "OK gave no donation to the technology");
  ASSERT_FALSE(techDonated.is_null());
  ASSERT_EQ(world.gameRequests("legion", "Donate").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "Donate")[0].params["Type"], "2");
  EXPECT_NE(world.gameRequests("legion", "Donate")[0].params["TechType"], "0");
  nlohmann::json techTipClosed = client.clickNext(techDonated, "TipView", "techTipClosed", "the donation's tip stayed");
  ASSERT_FALSE(techTipClosed.is_null());
  nlohmann::json techAfterChoice =
      client.clickNext(techTipClosed, "closeBtn", "techAfterChoice", "X left the donation choice open");
  ASSERT_FALSE(techAfterChoice.is_null());

  nlohmann::json shop =
      client.clickNext(techAfterChoice, "UI_LegionShopBtn", "shop", "the shop button opened no honour shop");
  ASSERT_FALSE(shop.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(shop, "item_7")) << "the offered cards";
  EXPECT_EQ(textOf(shop, "txt_honor"), "1020") << "900, the assets' 100 and the technology's 20";
  nlohmann::json shopClosed = client.clickNext(shop, "btn_returnBtn", "shopClosed", "RETURN left the shop open");
  ASSERT_FALSE(shopClosed.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(shopClosed, "LegionTechView"));
  ASSERT_FALSE(backToLobby(client, shopClosed).is_null());
  EXPECT_EQ(world.gameRequests("legion", "HonorShop").size(), 1u);
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

// A player in no legion, in a window: the list tab alone, the search and
// the return that closes only the search, founding a legion by typing its
// name, its slogan typed at the dialog's second step, and leaving it again
// as its last member; then back to the lobby.
TEST(LegionWindow, APlayerInNoLegionSearchesFoundsALegionGivesItsSloganAndLeaves) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("legionless")});
  WindowedClient client;
  const LegionLines l(client);
  const std::string script = l.run(
      "LegionListView", l.step("input_search", "search") + l.shows("txt_name", "Sea Serpents", "found") +
                            l.gone("input_search", "listAgain") + l.step("LegionCreateView", "create") +
                            l.step("LegionInfoView", "sloganStep") + l.step("TipView", "founded") +
                            l.gone("TipView", "foundedTipClosed") + l.step("InfoView", "exitQuestion") +
                            l.step("TipView", "left") + l.gone("TipView", "leftTipClosed"));
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script);
  nlohmann::json list = openLegion(client, lobby);
  ASSERT_FALSE(list.is_null());
  std::string error;
  EXPECT_EQ(textOf(list, "txt_page"), "1/2");
  EXPECT_FALSE(WindowedClient::boundsOf(list, "LegionTab2")) << "no my-legion tab outside a legion";

  nlohmann::json search = client.clickNext(list, "btn_friendFindButton", "search", "FIND opened no search");
  ASSERT_FALSE(search.is_null());
  client.click(search, "input_search");
  ASSERT_TRUE(testsupport::typeText(client.display(), "Serpent", error)) << error;
  nlohmann::json found = client.clickNext(search, "btn_search", "found", "the search found no legion");
  ASSERT_FALSE(found.is_null());
  ASSERT_FALSE(world.gameRequests("legion", "Search").empty());
  EXPECT_EQ(world.gameRequests("legion", "Search").back().params["KeyWord"], "Serpent");
  nlohmann::json listAgain =
      client.clickNext(found, "btn_returnBtn", "listAgain", "the search's return did not bring the page back");
  ASSERT_FALSE(listAgain.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(listAgain, "LegionListView")) << "the return closed only the search";
  EXPECT_EQ(textOf(listAgain, "txt_name"), "Iron Wolves") << "the current page again";

  nlohmann::json create =
      client.clickNext(listAgain, "UI_CreateLegionBtn", "create", "CREATE opened no founding dialog");
  ASSERT_FALSE(create.is_null());
  client.click(create, "txt_name");
  ASSERT_TRUE(testsupport::typeText(client.display(), "Larks", error)) << error;
  nlohmann::json sloganStep = client.clickNext(create, "createBtn", "sloganStep", "founding led to no slogan step");
  ASSERT_FALSE(sloganStep.is_null());
  ASSERT_EQ(world.gameRequests("legion", "Create").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "Create")[0].params["Name"], "Larks");
  client.click(sloganStep, "txt_slogan");
  ASSERT_TRUE(testsupport::typeText(client.display(), "Up at dawn", error)) << error;
  nlohmann::json founded = client.clickNext(sloganStep, "btnOK", "founded", "the slogan's OK showed nothing");
  ASSERT_FALSE(founded.is_null());
  ASSERT_EQ(world.gameRequests("legion", "ModifySlogan").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "ModifySlogan")[0].params["Slogan"], "Up at dawn");
  nlohmann::json foundedTipClosed =
      client.clickNext(founded, "TipView", "foundedTipClosed", "the founding's tip stayed");
  ASSERT_FALSE(foundedTipClosed.is_null());
  EXPECT_EQ(textOf(foundedTipClosed, "txt_legionName"), "Larks");
  EXPECT_EQ(textOf(foundedTipClosed, "txt_slogan"), "Up at dawn");
  EXPECT_EQ(textOf(foundedTipClosed, "txt_job"), "Head");

  nlohmann::json exitQuestion =
      client.clickNext(foundedTipClosed, "UI_LegionExitBtn", "exitQuestion", "EXIT asked nothing");
  ASSERT_FALSE(exitQuestion.is_null());
  nlohmann::json left = client.clickNext(exitQuestion, "OK", "left", "leaving showed nothing");
  ASSERT_FALSE(left.is_null());
  EXPECT_EQ(world.gameRequests("legion", "Exit").size(), 1u);
  nlohmann::json leftTipClosed = client.clickNext(left, "TipView", "leftTipClosed", "the leaving's tip stayed");
  ASSERT_FALSE(leftTipClosed.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(leftTipClosed, "LegionListView")) << "back on the list";
  EXPECT_FALSE(WindowedClient::boundsOf(leftTipClosed, "LegionTab2"));

  ASSERT_FALSE(backToLobby(client, leftTipClosed).is_null());
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
