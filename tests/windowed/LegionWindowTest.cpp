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

// Starts the client on a LegionLines::run script and clicks from the lobby
// through the bar's FRIEND and the social page's legion button: the legion
// screen's first page, or null after a failure.
nlohmann::json openLegion(WindowedClient& client, testsupport::World& world, const std::string& script) {
  std::string error;
  if (!client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) {
    ADD_FAILURE() << error << client.log();
    return nullptr;
  }
  nlohmann::json lobby = client.clickToLobby({0, 0, 1280, 800}, error);
  if (lobby.is_null()) {
    ADD_FAILURE() << error << client.log();
    return nullptr;
  }
  client.click(lobby, "btn_friend");
  nlohmann::json social = client.next("social", "FRIEND opened no social page");
  if (social.is_null()) return nullptr;
  client.click(social, "legionMc");
  return client.next("legionFirstPage", "the legion button opened no legion screen");
}

// The return buttons from a legion page through the social page to the
// lobby, whose dump they give (null after a failure).
nlohmann::json backToLobby(WindowedClient& client, const nlohmann::json& page) {
  client.click(page, "btn_returnBtn");
  nlohmann::json socialAgain = client.next("socialAgain", "RETURN left the legion screen open");
  if (socialAgain.is_null()) return nullptr;
  EXPECT_TRUE(WindowedClient::boundsOf(socialAgain, "SocialView"));
  client.click(socialAgain, "btn_returnBtn");
  nlohmann::json back = client.next("lobbyAgain", "RETURN left the social page open");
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
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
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
  nlohmann::json info = openLegion(client, world, script);
  ASSERT_FALSE(info.is_null());
  EXPECT_EQ(textOf(info, "txt_legionName"), "Owls");
  EXPECT_EQ(textOf(info, "txt_job"), "Head");

  // The head's emblem: the fifty to choose from, the twelfth saved; then
  // the upgrade page raises its border a level; the slogan dialog opens and
  // its CANCEL closes it.
  client.click(info, "UI_ModifyBtn");
  nlohmann::json emblems = client.next("emblems", "EMBLEM opened no emblem choice");
  ASSERT_FALSE(emblems.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(emblems, "badge_50")) << "all fifty emblems";
  client.click(emblems, "badge_12");
  client.click(emblems, "saveBtn");
  nlohmann::json saved = client.next("emblemSaved", "SAVE changed no emblem");
  ASSERT_FALSE(saved.is_null());
  ASSERT_EQ(world.gameRequests("legion", "ModifyEmblem").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "ModifyEmblem")[0].params["Emblem"], "12");
  client.click(saved, "TipView");
  nlohmann::json emblemTipClosed = client.next("emblemTipClosed", "the emblem's tip stayed");
  ASSERT_FALSE(emblemTipClosed.is_null());
  client.click(emblemTipClosed, "btn_returnBtn");
  nlohmann::json infoAfterEmblem = client.next("infoAfterEmblem", "RETURN left the emblem choice open");
  ASSERT_FALSE(infoAfterEmblem.is_null());

  client.click(infoAfterEmblem, "UI_LegionUpgradeBtn");
  nlohmann::json upgrade = client.next("upgrade", "UPGRADE opened no upgrade page");
  ASSERT_FALSE(upgrade.is_null());
  EXPECT_EQ(textOf(upgrade, "txt_title"), "Emblem level 2");
  client.click(upgrade, "upBtn");
  nlohmann::json upgraded = client.next("upgraded", "the upgrade page's button raised nothing");
  ASSERT_FALSE(upgraded.is_null());
  EXPECT_EQ(world.gameRequests("legion", "UpgradeEmblem").size(), 1u);
  client.click(upgraded, "TipView");
  nlohmann::json upgradeTipClosed = client.next("upgradeTipClosed", "the upgrade's tip stayed");
  ASSERT_FALSE(upgradeTipClosed.is_null());
  EXPECT_EQ(textOf(upgradeTipClosed, "txt_title"), "Emblem level 3");
  client.click(upgradeTipClosed, "btn_returnBtn");
  nlohmann::json infoAfterUpgrade = client.next("infoAfterUpgrade", "RETURN left the upgrade page open");
  ASSERT_FALSE(infoAfterUpgrade.is_null());

  client.click(infoAfterUpgrade, "UI_ModifySloganBtn");
  nlohmann::json slogan = client.next("slogan", "SLOGAN opened no slogan dialog");
  ASSERT_FALSE(slogan.is_null());
  client.click(slogan, "btnCANCEL");
  nlohmann::json infoAfterSlogan = client.next("infoAfterSlogan", "CANCEL left the slogan dialog open");
  ASSERT_FALSE(infoAfterSlogan.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(infoAfterSlogan, "LegionInfoView"));

  client.click(infoAfterSlogan, "LegionTab1");
  nlohmann::json list = client.next("list", "the first tab showed no legion list");
  ASSERT_FALSE(list.is_null());
  EXPECT_EQ(textOf(list, "txt_page"), "1/2");
  EXPECT_FALSE(WindowedClient::boundsOf(list, "UI_CreateLegionBtn")) << "a member founds no legion";
  client.click(list, "LegionTab3");
  nlohmann::json members = client.next("members", "the third tab showed no members");
  ASSERT_FALSE(members.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(members, "LegionMemberItemView"));
  client.click(members, "LegionTab5");
  nlohmann::json applicants = client.next("applicants", "the fifth tab showed no applicants");
  ASSERT_FALSE(applicants.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(applicants, "LegionApplicantItemView"));
  client.click(applicants, "LegionTab4");
  nlohmann::json tech = client.next("tech", "the fourth tab showed no technologies");
  ASSERT_FALSE(tech.is_null());
  EXPECT_EQ(textOf(tech, "txt_asset"), "5000");

  // The asset fund is the chosen technology: DONATE asks for an amount,
  // ADD puts in 10,000 of the 15,800 coins held, OK gives them.
  client.click(tech, "UI_LegionCoin");
  nlohmann::json amount = client.next("amount", "DONATE opened no amount dialog");
  ASSERT_FALSE(amount.is_null());
  client.click(amount, "addBtn");
  client.click(amount, "btnOK");
  nlohmann::json donated = client.next("donated", "OK gave no donation");
  ASSERT_FALSE(donated.is_null());
  ASSERT_EQ(world.gameRequests("legion", "DonateAssets").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "DonateAssets")[0].params["Coins"], "10000");
  client.click(donated, "TipView");
  nlohmann::json tipClosed = client.next("tipClosed", "the tip stayed");
  ASSERT_FALSE(tipClosed.is_null());
  EXPECT_EQ(textOf(tipClosed, "txt_asset"), "15000");
  client.click(tipClosed, "btnCANCEL");
  nlohmann::json techAgain = client.next("techAgain", "CANCEL left the amount dialog open");
  ASSERT_FALSE(techAgain.is_null());

  // A technology (the last of the grid) is chosen: DONATE offers the three
  // kinds of donation; the second (20 diamonds) asks, OK gives them.
  client.click(techAgain, "LegionTechCell");
  client.click(techAgain, "UI_LegionCoin");
  nlohmann::json choice = client.next("choice", "DONATE on a technology offered no kinds of donation");
  ASSERT_FALSE(choice.is_null());
  client.click(choice, "btn2");
  nlohmann::json question = client.next("question", "the second kind asked nothing");
  ASSERT_FALSE(question.is_null());
  client.click(question, "OK");
  nlohmann::json techDonated = client.next("techDonated", "OK gave no donation to the technology");
  ASSERT_FALSE(techDonated.is_null());
  ASSERT_EQ(world.gameRequests("legion", "Donate").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "Donate")[0].params["Type"], "2");
  EXPECT_NE(world.gameRequests("legion", "Donate")[0].params["TechType"], "0");
  client.click(techDonated, "TipView");
  nlohmann::json techTipClosed = client.next("techTipClosed", "the donation's tip stayed");
  ASSERT_FALSE(techTipClosed.is_null());
  client.click(techTipClosed, "closeBtn");
  nlohmann::json techAfterChoice = client.next("techAfterChoice", "X left the donation choice open");
  ASSERT_FALSE(techAfterChoice.is_null());

  client.click(techAfterChoice, "UI_LegionShopBtn");
  nlohmann::json shop = client.next("shop", "the shop button opened no honour shop");
  ASSERT_FALSE(shop.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(shop, "item_7")) << "the offered cards";
  EXPECT_EQ(textOf(shop, "txt_honor"), "1020") << "900, the assets' 100 and the technology's 20";
  client.click(shop, "btn_returnBtn");
  nlohmann::json shopClosed = client.next("shopClosed", "RETURN left the shop open");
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
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  const LegionLines l(client);
  const std::string script = l.run(
      "LegionListView", l.step("input_search", "search") + l.shows("txt_name", "Sea Serpents", "found") +
                            l.gone("input_search", "listAgain") + l.step("LegionCreateView", "create") +
                            l.step("LegionInfoView", "sloganStep") + l.step("TipView", "founded") +
                            l.gone("TipView", "foundedTipClosed") + l.step("InfoView", "exitQuestion") +
                            l.step("TipView", "left") + l.gone("TipView", "leftTipClosed"));
  nlohmann::json list = openLegion(client, world, script);
  ASSERT_FALSE(list.is_null());
  std::string error;
  EXPECT_EQ(textOf(list, "txt_page"), "1/2");
  EXPECT_FALSE(WindowedClient::boundsOf(list, "LegionTab2")) << "no my-legion tab outside a legion";

  client.click(list, "btn_friendFindButton");
  nlohmann::json search = client.next("search", "FIND opened no search");
  ASSERT_FALSE(search.is_null());
  client.click(search, "input_search");
  ASSERT_TRUE(testsupport::typeText(client.display(), "Serpent", error)) << error;
  client.click(search, "btn_search");
  nlohmann::json found = client.next("found", "the search found no legion");
  ASSERT_FALSE(found.is_null());
  ASSERT_FALSE(world.gameRequests("legion", "Search").empty());
  EXPECT_EQ(world.gameRequests("legion", "Search").back().params["KeyWord"], "Serpent");
  client.click(found, "btn_returnBtn");
  nlohmann::json listAgain = client.next("listAgain", "the search's return did not bring the page back");
  ASSERT_FALSE(listAgain.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(listAgain, "LegionListView")) << "the return closed only the search";
  EXPECT_EQ(textOf(listAgain, "txt_name"), "Iron Wolves") << "the current page again";

  client.click(listAgain, "UI_CreateLegionBtn");
  nlohmann::json create = client.next("create", "CREATE opened no founding dialog");
  ASSERT_FALSE(create.is_null());
  client.click(create, "txt_name");
  ASSERT_TRUE(testsupport::typeText(client.display(), "Larks", error)) << error;
  client.click(create, "createBtn");
  nlohmann::json sloganStep = client.next("sloganStep", "founding led to no slogan step");
  ASSERT_FALSE(sloganStep.is_null());
  ASSERT_EQ(world.gameRequests("legion", "Create").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "Create")[0].params["Name"], "Larks");
  client.click(sloganStep, "txt_slogan");
  ASSERT_TRUE(testsupport::typeText(client.display(), "Up at dawn", error)) << error;
  client.click(sloganStep, "btnOK");
  nlohmann::json founded = client.next("founded", "the slogan's OK showed nothing");
  ASSERT_FALSE(founded.is_null());
  ASSERT_EQ(world.gameRequests("legion", "ModifySlogan").size(), 1u);
  EXPECT_EQ(world.gameRequests("legion", "ModifySlogan")[0].params["Slogan"], "Up at dawn");
  client.click(founded, "TipView");
  nlohmann::json foundedTipClosed = client.next("foundedTipClosed", "the founding's tip stayed");
  ASSERT_FALSE(foundedTipClosed.is_null());
  EXPECT_EQ(textOf(foundedTipClosed, "txt_legionName"), "Larks");
  EXPECT_EQ(textOf(foundedTipClosed, "txt_slogan"), "Up at dawn");
  EXPECT_EQ(textOf(foundedTipClosed, "txt_job"), "Head");

  client.click(foundedTipClosed, "UI_LegionExitBtn");
  nlohmann::json exitQuestion = client.next("exitQuestion", "EXIT asked nothing");
  ASSERT_FALSE(exitQuestion.is_null());
  client.click(exitQuestion, "OK");
  nlohmann::json left = client.next("left", "leaving showed nothing");
  ASSERT_FALSE(left.is_null());
  EXPECT_EQ(world.gameRequests("legion", "Exit").size(), 1u);
  client.click(left, "TipView");
  nlohmann::json leftTipClosed = client.next("leftTipClosed", "the leaving's tip stayed");
  ASSERT_FALSE(leftTipClosed.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(leftTipClosed, "LegionListView")) << "back on the list";
  EXPECT_FALSE(WindowedClient::boundsOf(leftTipClosed, "LegionTab2"));

  ASSERT_FALSE(backToLobby(client, leftTipClosed).is_null());
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
