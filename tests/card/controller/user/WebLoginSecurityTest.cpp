// What a page shown in the web login, or a passport result, can no longer
// make the client do: sign in from an address another site chose, point
// the client at a game server of the attacker's, or fetch the login page
// over plain http.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/controller/user/PassportController.h"
#include "card/controller/user/WorldFixture.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/WebAddress.h"
#include "support/FakeHttpServer.h"

using card::config::TransportRules;
using card::config::UrlConfig;
using card::user::PassportController;
using Json = platform::Json;

namespace {

class WebLoginSecurityTest : public worldtest::WorldTest {
 protected:
  void TearDown() override {
    for (const char* name : {TransportRules::kGameServerHosts, TransportRules::kLoginWebOrigins})
      platform::Settings::instance().erase(name);
    worldtest::WorldTest::TearDown();
  }
  PassportController& passport() { return PassportController::getInstance(); }
  // A passport result naming this game server and chat host.
  std::string result(const std::string& gsIp, const std::string& chatHost = "127.0.0.1") const {
    Json objs{{"source", "web-player"}, {"U_ID", "77"},          {"key", "k-77"},
              {"timestamp", "1"},       {"GS_IP", gsIp},         {"GS_CHAT_IP", chatHost},
              {"GS_CHAT_PORT", "1"}};
    return Json{{"returnCode", 0}, {"returnObjs", objs}}.dump();
  }
  size_t logins() const { return world->gameRequests("login", "PassportLogin").size(); }
  // The page address with a result, as the passport's page writes it.
  std::string resultAddress(const std::string& text) const { return UrlConfig::PASSPORT_WEB + "#" + text; }
  // Lets whatever the address set off reach the servers.
  void settle() { h.runUntil([] { return false; }, 300); }
  platform::FakeSystemBrowser& browser() {
    return static_cast<platform::FakeSystemBrowser&>(platform::Ports::browser());
  }
  std::string lastText() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }
};

}  // namespace

// The login view is kept to the passport's pages: a page of another origin
// goes to the system browser, and a result counts only while every page
// since the login page opened stayed on the passport's origins.
TEST_F(WebLoginSecurityTest, AResultAfterAPageOfAnotherOriginIsRefusedUntilTheLoginPageOpensAgain) {
  startWorld();
  startToLogin();
  const std::string good = resultAddress(result(world->url("game/")));
  passport().webLogin();
  ASSERT_FALSE(web->opened().empty());
  EXPECT_EQ(web->opened().back().keptTo, std::vector<std::string>{platform::webOrigin(UrlConfig::PASSPORT_WEB)});

  // The page tries to go elsewhere: the view hands it to the browser.
  testsupport::FakeHttpServer other;
  web->fireNavigation(other.url("/offer.html"));
  h.frame();
  EXPECT_EQ(browser().opened(), std::vector<std::string>{other.url("/offer.html")});
  EXPECT_EQ(web->location().find(other.url()), std::string::npos);

  // A page elsewhere, however it got there, and then the passport's own
  // address with a result it wrote: refused.
  passport().webLoginFinished(other.url("/offer.html"));
  passport().webLoginFinished(good);
  settle();
  EXPECT_EQ(logins(), 0u);
  EXPECT_NE(passport().webView(), nullptr);
  // Opened again, the login page's own result counts.
  passport().webLogin();
  passport().webLoginFinished(UrlConfig::PASSPORT_WEB + "?udid=x");
  passport().webLoginFinished(good);
  ASSERT_TRUE(waitFor([&] { return logins() == 1; }));
  EXPECT_TRUE(other.requests().empty());
}

TEST_F(WebLoginSecurityTest, TheLoginMayPassThroughTheOriginsASettingNamesButTakesNoResultFromThem) {
  startWorld();
  platform::Settings::instance().set(TransportRules::kLoginWebOrigins, "http://127.0.0.9:8081, not an origin");
  startToLogin();
  passport().webLogin();
  ASSERT_EQ(web->opened().back().keptTo.size(), 2u);
  EXPECT_EQ(web->opened().back().keptTo[1], "http://127.0.0.9:8081");
  const std::string text = result(world->url("game/"));
  passport().webLoginFinished("http://127.0.0.9:8081/sso#" + text);
  settle();
  EXPECT_EQ(logins(), 0u);
  passport().webLoginFinished(resultAddress(text));
  ASSERT_TRUE(waitFor([&] { return logins() == 1; }));
}

// The game server a result names gets the device id and the login key,
// and the saved login goes back to it at every start.
TEST_F(WebLoginSecurityTest, AResultNamingAServerTheClientMayNotUseIsRefusedWithNothingSentOrSaved) {
  startWorld();
  startToLogin();
  testsupport::FakeHttpServer attacker;
  struct Case {
    const char* what;
    std::string gsIp, chatHost, hosts;
  };
  const std::vector<Case> cases = {
      {"a file address", "file:///etc/", "127.0.0.1", ""},
      {"a script", "javascript:alert(1)//", "127.0.0.1", ""},
      {"user information", "http://trusted.example@127.0.0.1:" + std::to_string(attacker.port()) + "/", "127.0.0.1",
       ""},
      {"no host", "http:///game/", "127.0.0.1", ""},
      {"a chat host with a path", world->url("game/"), "evil.example/x", ""},
      {"a chat host with a blank", world->url("game/"), "evil example", ""},
      {"a host off the list", "http://game.evil.example/", "127.0.0.1", "game.example,*.play.example"},
      {"a chat host off the list", world->url("game/"), "chat.evil.example", "game.example"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Settings::instance().set(TransportRules::kGameServerHosts, c.hosts);
    const std::string rootBefore = UrlConfig::HTTPROOT;
    passport().webLogin();
    passport().webLoginFinished(resultAddress(result(c.gsIp, c.chatHost)));
    settle();
    EXPECT_EQ(logins(), 0u);
    EXPECT_EQ(UrlConfig::HTTPROOT, rootBefore);
    EXPECT_TRUE(ria::ShareObjManager::getInstance().getPassportResult().is_null());
    EXPECT_FALSE(lastText().empty());
  }
  EXPECT_TRUE(attacker.requests().empty());

  // The loopback world is always allowed, and listed hosts too.
  platform::Settings::instance().set(TransportRules::kGameServerHosts, "game.example,*.play.example");
  std::string why;
  EXPECT_TRUE(TransportRules::gameServerAllowed("https://eu.play.example/", why));
  EXPECT_FALSE(TransportRules::gameServerAllowed("https://play.example/", why));
  EXPECT_TRUE(TransportRules::gameServerAllowed("https://GAME.example:8443/g/", why));
  passport().webLogin();
  passport().webLoginFinished(resultAddress(result(world->url("game/"))));
  ASSERT_TRUE(waitFor([&] { return logins() == 1; }));
}

// The game server a result names is allowed, but the redirect its login
// answer names is not: neither the login key and device id nor the
// request itself go there, and the login ends in one failure.
TEST_F(WebLoginSecurityTest, AGameLoginRedirectedToAHostOffTheListGoesNoFurther) {
  using Answer = testsupport::FakeHttpServer::Answer;
  startWorld();
  startToLogin();
  testsupport::FakeHttpServer game, attacker;
  attacker.setDefault(Answer::json(R"({"status":1,"data":{"isSetNick":0}})"));
  platform::Settings::instance().set(TransportRules::kGameServerHosts, "*.game.example");
  // 0.0.0.0 reaches this machine without being one of its loopback names.
  const std::string away = "http://0.0.0.0:" + std::to_string(attacker.port()) + "/login.php?do=PassportLogin";
  for (int status : {307, 302}) {
    SCOPED_TRACE(status);
    Answer moved = Answer::text("moved", status);
    moved.headers = {{"Location", away}};
    game.answer("/login.php", moved);
    game.clearRequests();
    passport().webLogin();
    passport().webLoginFinished(resultAddress(result(game.url("/"))));
    ASSERT_TRUE(waitFor([&] { return !game.requestsTo("/login.php").empty(); }));
    EXPECT_EQ(game.requestsTo("/login.php")[0].param("key"), "k-77");
    ASSERT_TRUE(waitFor([] { return ria::HttpLoader::pendingCount() == 0; }));
    settle();
    EXPECT_TRUE(attacker.requests().empty());
    EXPECT_FALSE(lobbyOpen());
  }
}

// A login saved by an earlier version that points at a server no longer
// allowed is forgotten at start, so that no start goes back there.
TEST_F(WebLoginSecurityTest, ASavedLoginNamingARefusedServerIsForgotten) {
  startWorld();
  Json saved = Json::parse(result("http://127.0.0.1:9/"))["returnObjs"];
  saved["GS_IP"] = "ftp://127.0.0.1/game/";
  // Saved with this run's servers, so that the start does try it.
  ria::ShareObjManager::getInstance().savePassportResult(saved, PassportController::loginServers());
  startToLogin();
  settle();
  EXPECT_EQ(logins(), 0u);
  EXPECT_TRUE(ria::ShareObjManager::getInstance().getPassportResult().is_null());
  EXPECT_NE(passport().loginView(), nullptr);
}

// The login page is asked for with the device id and signs the player in:
// never over plain http, unless the passport has no https (the local world
// says so with passport_allow_http).
TEST_F(WebLoginSecurityTest, APlainHttpLoginPageIsNotOpenedUnlessAllowed) {
  startWorld();
  platform::Settings::instance().erase(TransportRules::kPassportAllowHttp);
  startToLogin();
  const size_t opened = web->opened().size();
  passport().webLogin();
  h.frame();
  EXPECT_EQ(web->opened().size(), opened);
  // The player is told why, and which setting lets a server of one's own
  // without https through: no retry would help.
  const std::string refused = card::config::LanConfig::get("passport_http_refused");
  EXPECT_NE(refused.find("--\u2060set passport_allow_http=1"), std::string::npos) << refused;
  EXPECT_EQ(lastText(), refused);
  ASSERT_NE(find("TipView"), nullptr);
  tapOn(find("TipView"));
  settle();
  ASSERT_EQ(find("TipView"), nullptr);
  // Nor does the quick login call the passport; it says the same.
  tapOn(find("btn_udid"));
  settle();
  EXPECT_TRUE(world->passportCalls("startGameJson").empty());
  ASSERT_NE(find("TipView"), nullptr);
  EXPECT_EQ(lastText(), refused);
}
