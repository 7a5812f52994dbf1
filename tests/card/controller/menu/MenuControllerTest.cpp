/*
 * Works the lobby's menu through real taps and checks logging out, gift codes, outside pages and
 * the account form. Each test logs in and opens the menu from the bottom bar, then follows a
 * button to its panel and reads the fields, tips and boxes found by name. Replies come from the
 * lobby fixture's scripted server, while a fake browser and a fake web view count the pages
 * opened. Flags in UrlConfig that decide whether a button shows are set before the menu is opened.
 */
#include <gtest/gtest.h>

#include "card/config/PageHosts.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/main/LobbyFixture.h"
#include "card/controller/menu/MenuController.h"
#include "card/res/bottomBar/BottomBarMc.h"
#include "card/res/menu/MenuUIMc.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/menu/MenuView.h"
#include "card/view/user/PassportView.h"
#include "platform/core/Settings.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/FakeWebView.h"

using card::menu::MenuController;
using card::menu::MenuView;
using Json = platform::Json;

namespace {

class MenuControllerTest : public lobbytest::LobbyTest {
 protected:
  // The tips address and the list of page hosts are global and would otherwise carry over into the
  // next test. This runs even when a test stops at a failed ASSERT, and the menu goes before the
  // lobby beneath it.
  void TearDown() override {
    card::fight::RewardSlideshow::reset();
    MenuController::getInstance().dispose();
    MenuController::PlayingTipsUrl.clear();
    platform::Settings::instance().erase(card::config::PageHosts::kWebPageHosts);
    LobbyTest::TearDown();
  }
  // Null once the controller has let go of its view, which is how the tests tell that the menu has
  // closed.
  MenuView* menu() { return MenuController::getInstance().menuView.get(); }
  // The lobby, then the bar's menu button.
  void openMenu() {
    // The menu button sits on the bottom bar, so the login has to come first.
    login();
    tapOn(ria::Singleton::getInstance<card::bottomBar::BottomBar>().mc_bottomBar()->getChildByName("btn_menu"));
    h.frame();
    ASSERT_NE(menu(), nullptr);
  }
  // Null when no box is on the stage, so the tests check it before they tap its buttons.
  card::dialog::InfoView* box() { return dynamic_cast<card::dialog::InfoView*>(stage().findByName("InfoView")); }
  platform::TextField* field(const char* name) {
    return dynamic_cast<platform::TextField*>(menu()->mc_gsCodeUI()->findByName(name));
  }
  // Fills the three parts and presses send, then waits until no loader is pending. When an empty
  // part blocks the sending, nothing is pending and the wait ends at once, so the same helper
  // serves both cases. The gift-code panel must be open already.
  void send(const std::string& a, const std::string& b, const std::string& c) {
    field("txt_code1")->setText(a);
    field("txt_code2")->setText(b);
    field("txt_code3")->setText(c);
    tapOn(menu()->mc_gsCodeUI()->findByName("btn_send"));
    ASSERT_TRUE(h.runUntil([&] { return !ria::HttpLoader::pendingCount(); }));
    h.frame();
  }
};

TEST_F(MenuControllerTest, LogoutAsksFirstAndOkEndsOnTheLoginScreenWithoutTheSavedLogin) {
  openMenu();
  auto& store = ria::ShareObjManager::getInstance();
  // Stores a login for the test to lose; without it the final check for a null result would prove
  // nothing.
  store.savePassportResult(Json{{"uid", "31"}});
  tapOn(menu()->mc_menuUI()->getChildByName("btn_out"));
  h.frame();
  ASSERT_NE(box(), nullptr);
  tapOn(box()->findByName("CANCEL"));
  h.frame();
  EXPECT_NE(menu(), nullptr) << "CANCEL keeps everything";
  EXPECT_FALSE(store.getPassportResult().is_null());

  tapOn(menu()->mc_menuUI()->getChildByName("btn_out"));
  h.frame();
  ASSERT_NE(box(), nullptr);
  tapOn(box()->findByName("OK"));
  // Logging out takes longer than the single frame that CANCEL needs, so the clock is moved on
  // before the login panel is looked for.
  h.advance(500);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_TRUE(store.getPassportResult().is_null());
  EXPECT_NE(stage().findByName("mc_northEnLoginPanel"), nullptr);
  EXPECT_FALSE(card::user::UserInfo::getInstance().isLogin);
}

TEST_F(MenuControllerTest, GiftCodeErrorsShowTheirTextAndAnUnknownCodeAGenericFailure) {
  card::config::UrlConfig::isShowGSCode = true;
  openMenu();
  ASSERT_TRUE(menu()->mc_menuUI()->getChildByName("btn_gsCode")->visible());
  tapOn(menu()->mc_menuUI()->getChildByName("btn_gsCode"));
  h.frame();
  ASSERT_NE(menu()->mc_gsCodeUI(), nullptr);
  // Counted beforehand, so that the check compares with this moment and not with zero.
  const size_t before = server.requestsTo("/game/activityCode.php").size();
  send("AB", "", "EF");
  EXPECT_EQ(server.requestsTo("/game/activityCode.php").size(), before) << "an empty field blocks sending";
  auto* tip = stage().findByName("TipView");
  ASSERT_NE(tip, nullptr);
  // The tip is tapped away first, as it would otherwise still be on the stage during the sends
  // that follow.
  tapOn(tip);
  h.frame();
  struct Case {
    int code;
    const char* text;
  };
  // The first three codes have a text of their own; 12 has none and falls back to the general
  // failure message.
  for (const Case& c : {Case{19, "This gift code does not exist."}, Case{50, "This gift code has already been used."},
                        Case{98, "Something went wrong on the server. Please try again later."},
                        Case{12, "The gift code could not be redeemed."}}) {
    set([&] { giftAnswer_ = Json{{"errorcode", c.code}}; });
    send("AB", "CD", "EF");
    EXPECT_TRUE(field("txt_error")->visible());
    EXPECT_EQ(field("txt_error")->text(), c.text) << c.code;
    EXPECT_EQ(field("txt_code2")->text(), "CD") << "the fields keep their texts";
  }
  auto sent = server.requestsTo("/game/activityCode.php");
  ASSERT_FALSE(sent.empty());
  // The three parts travel as one value: "AB", "CD" and "EF" arrive as ABCDEF. The last request is
  // taken, after every case has been sent.
  EXPECT_NE(sent.back().body.find("Gscode=ABCDEF"), std::string::npos) << sent.back().body;
  card::config::UrlConfig::isShowGSCode = false;
}

TEST_F(MenuControllerTest, ARedeemedCodeShowsItsRewardsAddsTheEnergyAndStartsTheSlideshow) {
  card::config::UrlConfig::isShowGSCode = true;
  openMenu();
  tapOn(menu()->mc_menuUI()->getChildByName("btn_gsCode"));
  h.frame();
  // Read before sending, because the reply's 30 is added to whatever the record holds at that
  // time.
  const int energy = record().Energy;
  set([&] { giftAnswer_ = Json{{"errorcode", 0}, {"Coins", 500}, {"Energy", 30}}; });
  send("AB", "CD", "EF");
  EXPECT_FALSE(field("txt_error")->visible());
  EXPECT_FALSE(menu()->mc_gsCodeUI()->findByName("mc_input")->visible());
  // One line for each reward the reply names, coins before energy, between the two brackets.
  EXPECT_EQ(field("txt_result")->text(), "Redeemed! You receive 「\nCoins x500\nEnergy x30\n」");
  EXPECT_EQ(record().Energy, energy + 30);
  EXPECT_NE(card::fight::RewardSlideshow::awardPopUp(), nullptr);
  card::config::UrlConfig::isShowGSCode = false;
}

TEST_F(MenuControllerTest, OutsidePagesOpenOnlyOverHttpOrHttps) {
  openMenu();
  // The cast gives null if the port holds some other browser, and the ASSERT then ends the test
  // before the counters are used.
  auto* browser = dynamic_cast<platform::FakeSystemBrowser*>(&platform::Ports::browser());
  ASSERT_NE(browser, nullptr);
  const size_t before = browser->opened().size();
  card::config::UrlConfig::BBS_URL = "file:///etc/passwd";
  MenuController::getInstance().showUIAction(MenuView::UI_BBS);
  // A file address leaves the count as it was; the https one below raises it by exactly one.
  EXPECT_EQ(browser->opened().size(), before);
  card::config::UrlConfig::BBS_URL = "https://forum.example/";
  MenuController::getInstance().showUIAction(MenuView::UI_BBS);
  ASSERT_EQ(browser->opened().size(), before + 1);
  EXPECT_EQ(browser->opened().back(), "https://forum.example/");
  MenuController::PlayingTipsUrl = "javascript:alert(1)";
  MenuController::getInstance().showUIAction(MenuView::UI_PlayingTips);
  // The bar belongs to a page shown inside the window, so its absence shows that the script
  // address opened nothing there.
  EXPECT_EQ(stage().findByName("WebReturnBar"), nullptr);
}

// The playing-tips page the game server names shows inside the window only
// from the game's own web hosts (the game server's, the passport's, those
// web_page_hosts lists); another page goes to the system browser, and one
// with user information in its address opens nowhere.
TEST_F(MenuControllerTest, ThePlayingTipsShowInTheWindowOnlyFromTheGamesWebHosts) {
  openMenu();
  auto* browser = dynamic_cast<platform::FakeSystemBrowser*>(&platform::Ports::browser());
  ASSERT_NE(browser, nullptr);
  const std::string game = card::config::UrlConfig::HTTPROOT;
  // A search from the end limited to position 0 tests for a prefix. The next line relies on it,
  // since 7 is the length of that prefix.
  ASSERT_EQ(game.rfind("http://", 0), 0u);
  // Cuts out host and port. If the prefix is followed by host:80 and a slash, the slash is at
  // position 14, and 14 - 7 = 7 characters give "host:80".
  const std::string gameAuthority = game.substr(7, game.find('/', 7) - 7);
  struct Case {
    std::string url, hosts;
    const char* where;
  };
  // The third and fourth rows share one address and differ only in the host list, so the list
  // alone moves the page from the browser into the window. In the last row the game's host stands
  // before the @ and is mere user information; the page's real host is the one after it.
  const Case cases[] = {
      {game + "tips/index.html", "", "window"},
      {card::config::UrlConfig::PASSPORT_WEB + "?tips=1", "", "window"},
      {"https://tips.partner.example/t", "", "browser"},
      {"https://tips.partner.example/t", "*.partner.example", "window"},
      {"http://" + gameAuthority + "@evil.example/tips", "", "nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " " + c.hosts);
    // Set in every round, also to the empty list, so that one row's hosts don't count for the
    // next.
    platform::Settings::instance().set(card::config::PageHosts::kWebPageHosts, c.hosts);
    const size_t pages = web->opened().size(), outside = browser->opened().size();
    MenuController::PlayingTipsUrl = c.url;
    MenuController::getInstance().showUIAction(MenuView::UI_PlayingTips);
    h.frame();
    // The place is told by which counter rose. The window is looked at first, so a page opened in
    // both would be reported as "window".
    const std::string where = web->opened().size() > pages         ? "window"
                              : browser->opened().size() > outside ? "browser"
                                                                   : "nowhere";
    EXPECT_EQ(where, c.where);
  }
}

}  // namespace

namespace {

TEST_F(MenuControllerTest, TheAccountIdFormChecksItsFieldsSendsAndShowsTheResult) {
  server.answerWith("/pass/pp/httpService.do",
                    [](const testsupport::FakeHttpServer::Request&) { return testsupport::FakeHttpServer::Answer::json(R"({"returnCode":"0"})"); });
  card::config::UrlConfig::isOpenIDBind = true;
  openMenu();
  ASSERT_TRUE(menu()->mc_menuUI()->getChildByName("btn_idApply")->visible());
  tapOn(menu()->mc_menuUI()->getChildByName("btn_idApply"));
  auto* form = menu()->mc_idApply();
  ASSERT_NE(form, nullptr);
  // The three groups each hold a field named txt_info, so the group has to be found first and the
  // field inside it.
  auto input = [&](const char* group) {
    return dynamic_cast<platform::TextField*>(
        dynamic_cast<platform::DisplayObjectContainer*>(form->getChildByName(group))->getChildByName("txt_info"));
  };
  // Returns the first text of the tip, up to the bar that separates texts, and taps the tip away
  // so that the next case can't read an old one.
  auto tipShown = [&]() -> std::string {
    auto* t = stage().findByName("TipView");
    if (!t) return "<none>";
    std::string all = allText(*dynamic_cast<platform::DisplayObjectContainer*>(t));
    tapOn(t);
    return all.substr(0, all.find('|'));
  };
  struct Case {
    const char *id, *password, *confirm, *tip;
  };
  // The rows follow the order of the checks: name, password, confirmation, then equality. In the
  // second row both passwords are empty and thus equal, yet the missing password is what gets
  // reported.
  for (const Case& c : {Case{"", "pw", "pw", "Please enter a user name."}, Case{"wren", "", "", "Please enter a password."},
                        Case{"wren", "pw", "", "Please confirm the password."},
                        Case{"wren", "pw", "px", "The two passwords differ."}}) {
    input("mc_id")->setText(c.id);
    input("mc_password")->setText(c.password);
    input("mc_confirm")->setText(c.confirm);
    tapOn(form->getChildByName("btn_login"));
    EXPECT_EQ(tipShown(), c.tip);
  }
  EXPECT_TRUE(server.requestsTo("/pass/pp/httpService.do").empty());

  // Name and password still hold "wren" and "pw" from the last case, so correcting the
  // confirmation makes the form valid.
  input("mc_confirm")->setText("pw");
  tapOn(form->getChildByName("btn_login"));
  // The inputs hide once the result is shown, which makes this the sign that the reply has been
  // handled.
  ASSERT_TRUE(h.runUntil([&] { return !form->getChildByName("mc_id")->visible(); }));
  h.frame();
  const Json call = Json::parse(server.requestsTo("/pass/pp/httpService.do")[0].body);
  EXPECT_EQ(call["serviceName"], "bindEmail");
  EXPECT_EQ(call["callPara"]["newEmail"], "") << "the e-mail address may be empty";
  EXPECT_FALSE(form->getChildByName("mc_id")->visible());
  EXPECT_EQ(dynamic_cast<platform::TextField*>(form->getChildByName("txt_id"))->text(), "wren");
  // The password appears as one star per character, so "pw" gives two.
  EXPECT_EQ(dynamic_cast<platform::TextField*>(form->getChildByName("txt_password"))->text(), "**");

  tapOn(form->getChildByName("btn_return"));
  EXPECT_TRUE(form->getChildByName("mc_id")->visible()) << "the result's return goes back to the inputs";
  EXPECT_EQ(input("mc_id")->text(), "wren");
  // The same button has two meanings: from the result it leads back to the inputs, and from the
  // inputs it closes the form.
  tapOn(form->getChildByName("btn_return"));
  EXPECT_FALSE(form->visible());
  card::config::UrlConfig::isOpenIDBind = false;
}

}  // namespace
