// The passport's web login in a real window, attacked from a page on a
// second loopback port: a link to that page, a frame of it on the login
// page, a plain-http page of it that the login is redirected through, and
// a script of it that the login page includes. Each would send the view to
// the passport's own origin with a result of its own after "#" (an account
// of the attacker's, on a game server of the attacker's). None loads in the
// view: the pages go to the system browser (a stub that notes them), the
// frame and the script are never asked for, no result is taken, and nothing
// reaches the attacker's game server. The player's own sign-in on the same
// page still works afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/FakeHttpServer.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::FakeHttpServer;
using testsupport::WindowedClient;

namespace {

constexpr uint32_t kGreen = 0x00ff00, kMagenta = 0xff00ff;

bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 40) return false;
  return true;
}

bool waitFor(const std::function<bool()>& pred, int timeoutMs = 20000) {
  const auto start = std::chrono::steady_clock::now();
  while (!pred()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

FakeHttpServer::Answer page(uint32_t colour, const std::string& body) {
  char bg[8];
  std::snprintf(bg, sizeof bg, "%06x", unsigned(colour));
  FakeHttpServer::Answer a;
  a.body = std::string("<html><body style=\"margin:0;background:#") + bg + "\">" + body + "</body></html>";
  a.contentType = "text/html";
  return a;
}

// A block at CSS pixels (x, y) of the page, 200 by 100.
std::string block(int x, int y, const std::string& tag, const std::string& attrs) {
  return "<" + tag + " " + attrs + " style=\"position:absolute;display:block;left:" + std::to_string(x) +
         "px;top:" + std::to_string(y) + "px;width:200px;height:100px;border:0;background:#0000ff\">x</" + tag + ">";
}

std::string htmlAttr(std::string text) {
  std::string out;
  for (char c : text) out += c == '"' ? std::string("&quot;") : std::string(1, c);
  return out;
}

// A passport result for this account on this game server.
std::string result(const std::string& source, const std::string& gameRoot) {
  return nlohmann::json{{"returnCode", 0},
                        {"returnObjs",
                         {{"source", source},
                          {"U_ID", "66"},
                          {"key", "k-" + source},
                          {"timestamp", "1"},
                          {"GS_IP", gameRoot},
                          {"GS_CHAT_IP", "127.0.0.1"},
                          {"GS_CHAT_PORT", "1"}}}}
      .dump();
}

// The web login's rectangle on the stage (the page's default frame).
constexpr double kPageX = 0, kPageY = 0, kPageW = 863, kPageH = 640;
// Where the login page puts its parts, in CSS pixels.
constexpr int kLinkX = 20, kLinkY = 20, kFrameX = 20, kFrameY = 150, kHopX = 20, kHopY = 330, kSignInX = 400,
              kSignInY = 20, kLoadedX = 700, kLoadedY = 20;
constexpr uint32_t kYellow = 0xffff00;

// A mark at (kLoadedX, kLoadedY) that turns yellow once the page and all
// its frames have loaded (or failed to).
std::string loadedMark() {
  return "<div id=\"loaded\" style=\"position:absolute;left:" + std::to_string(kLoadedX) +
         "px;top:" + std::to_string(kLoadedY) +
         "px;width:60px;height:40px;background:#00ff00\"></div>"
         "<script>addEventListener('load',function(){document.getElementById('loaded').style.background="
         "'#ffff00'})</script>";
}

class WebLoginWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.ok()) << world.error();
    forged = result("mallory", attacker.url("/game/"));
    const std::string landing = passport.url("/pp/anything#") + forged;
    // The passport's login page: a link out, a frame of the other site, a
    // link that the passport redirects to the other site, and the player's
    // own sign-in, which writes the result into the address.
    passport.answer("/pp/start.do",
                    page(kGreen, block(kLinkX, kLinkY, "a", "id=\"out\" href=\"" + attacker.url("/offer.html") + "\"") +
                                     "<iframe src=\"" + attacker.url("/frame.html") +
                                     "\" style=\"position:absolute;left:" + std::to_string(kFrameX) + "px;top:" +
                                     std::to_string(kFrameY) + "px;width:200px;height:100px;border:0\"></iframe>" +
                                     block(kHopX, kHopY, "a", "href=\"/pp/hop.do\"") + signIn() + loadedMark()));
    FakeHttpServer::Answer hop;
    hop.status = 302;
    hop.headers = {{"Location", attacker.url("/inject.html")}};
    passport.answer("/pp/hop.do", hop);
    passport.answer("/pp/anything", page(kGreen, ""));
    // The other site's pages send the view back to the passport's origin
    // with the forged result; its frame opens it in a new window.
    const std::string sendBack = "<script>location.replace('" + landing + "');</script>";
    attacker.answer("/offer.html", page(kMagenta, sendBack));
    attacker.answer("/inject.html", page(kMagenta, sendBack));
    attacker.answer("/frame.html",
                    page(kMagenta, block(0, 0, "a", "target=\"_blank\" href=\"" + htmlAttr(landing) + "\"")));
  }

  // The player's own sign-in, which writes the result into the address.
  std::string signIn() {
    return block(kSignInX, kSignInY, "a", "href=\"#" + htmlAttr(result("web-player", world.url("game/"))) + "\"");
  }
  bool loadedNow() { return near(colourAtPage(kLoadedX + 30, kLoadedY + 20), kYellow); }
  bool pageLoaded() {
    return waitFor([&] { return loadedNow(); });
  }

  // Starts the client against the world with the passport's pages on
  // their own port, and opens the web login; the login screen's tree.
  bool openWebLogin(std::vector<std::string> extra = {}, bool untilThePageShows = true) {
    std::vector<std::string> args = WindowedClient::setArgs(world.clientSettings());
    for (const std::string& s :
         {"passport_root=" + passport.url("/"), std::string("agreement_url="), std::string("audio=off")})
      args.insert(args.end(), {"--set", s});
    args.insert(args.end(), extra.begin(), extra.end());
    client.setEnv("CARD_LOG", "webview,passport");
    std::string error;
    if (!client.start(args,
                      "waitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo") + "waitfor 60000 btn_web\n" +
                          client.dumpLine("login"),
                      error)) {
      ADD_FAILURE() << error << client.log();
      return false;
    }
    nlohmann::json logo = client.waitForDump("logo");
    if (logo.is_null() || !client.clickStage(480, 320, error)) {
      ADD_FAILURE() << "no logo " << error << client.log();
      return false;
    }
    login = client.waitForDump("login");
    if (login.is_null()) {
      ADD_FAILURE() << "no login screen" << client.log();
      return false;
    }
    fit.scale = login["fit"][0].get<double>();
    fit.offsetX = login["fit"][1].get<double>();
    fit.offsetY = login["fit"][2].get<double>();
    if (!client.clickName(login, "btn_web", error)) {
      ADD_FAILURE() << error;
      return false;
    }
    if (untilThePageShows && !waitFor([&] { return near(colourAtPage(kPageW - 40, kPageH - 40), kGreen); })) {
      ADD_FAILURE() << "the login page never showed" << client.log();
      return false;
    }
    return true;
  }
  // The screen's colour at a CSS pixel of the page (which sits at the
  // stage rectangle's corner, not zoomed).
  uint32_t colourAtPage(int cssX, int cssY) {
    auto shot = client.captureWindow();
    if (!shot) return 0xdeadbe;
    platform::Point corner = fit.stageToWindow(kPageX, kPageY);
    const int x = std::clamp(int(std::ceil(corner.x)) + cssX, 0, shot->width - 1);
    const int y = std::clamp(int(std::ceil(corner.y)) + cssY, 0, shot->height - 1);
    return shot->at(x, y);
  }
  bool clickPage(int cssX, int cssY) {
    auto r = client.windowRect();
    std::string error;
    if (!r) return false;
    platform::Point corner = fit.stageToWindow(kPageX, kPageY);
    return testsupport::clickAt(client.display(), r->x + int(std::ceil(corner.x)) + cssX,
                                r->y + int(std::ceil(corner.y)) + cssY, error);
  }
  bool browserGot(const std::string& prefix) {
    return waitFor([&] {
      for (const std::string& u : client.browserOpened())
        if (u.rfind(prefix, 0) == 0) return true;
      return false;
    });
  }
  // The player's own sign-in on the login page still works, and is the
  // only login the client ever made; the attacker's server heard nothing.
  void signInIsTheOnlyLogin() {
    ASSERT_TRUE(clickPage(kSignInX + 100, kSignInY + 50));
    ASSERT_TRUE(waitFor([&] { return !world.gameRequests("login", "PassportLogin").empty(); }, 30000))
        << client.log();
    auto logins = world.gameRequests("login", "PassportLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].params.at("UserName"), "web-player");
    for (const auto& r : attacker.requests()) EXPECT_EQ(r.path.rfind("/game/", 0), std::string::npos) << r.path;
    EXPECT_EQ(client.log().find("mallory"), std::string::npos) << client.log();
  }

  testsupport::World world{{std::string(CARD_TEST_DATA_DIR) + "/world/default"}};
  FakeHttpServer passport;
  FakeHttpServer attacker;
  WindowedClient client;
  nlohmann::json login;
  platform::StageFit fit;
  std::string forged;
};

}  // namespace

TEST_F(WebLoginWindow, ALinkToAnotherSiteGoesToTheBrowserAndItsResultNeverArrives) {
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(openWebLogin());
  ASSERT_TRUE(clickPage(kLinkX + 100, kLinkY + 50));
  ASSERT_TRUE(browserGot(attacker.url("/offer.html"))) << client.log();
  // The login page is still what the view shows.
  EXPECT_TRUE(near(colourAtPage(kPageW - 40, kPageH - 40), kGreen));
  EXPECT_TRUE(passport.requestsTo("/pp/anything").empty());
  signInIsTheOnlyLogin();
}

TEST_F(WebLoginWindow, AFrameOfAnotherSiteStaysEmpty) {
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(openWebLogin());
  ASSERT_TRUE(pageLoaded()) << client.log();
  // Nothing of it shows: the login page is seen through the empty frame,
  // whose page was never even asked for.
  EXPECT_TRUE(near(colourAtPage(kFrameX + 150, kFrameY + 90), kGreen));
  EXPECT_TRUE(attacker.requestsTo("/frame.html").empty());
  signInIsTheOnlyLogin();
}

// The login page includes a script of the other site (as an advert or a
// counter would be), which writes the attacker's result into the page's
// own address. The script is never fetched; the page's own script after it
// still runs.
TEST_F(WebLoginWindow, AScriptOfAnotherSiteOnTheLoginPageIsNeverLoaded) {
  FakeHttpServer::Answer script;
  script.body = "location.hash = " + nlohmann::json(forged).dump() + ";";
  script.contentType = "application/javascript";
  attacker.answer("/counter.js", script);
  passport.answer("/pp/start.do", page(kMagenta, "<script src=\"" + attacker.url("/counter.js") + "\"></script>" +
                                                     "<script>document.body.style.background='#00ff00'</script>" +
                                                     signIn() + loadedMark()));
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(openWebLogin({}, false));
  // The page's own script ran to its end, or the forged result was taken
  // and the client went to the attacker's game server.
  auto forgedLogin = [&] {
    for (const auto& r : attacker.requests())
      if (r.path.rfind("/game/", 0) == 0) return true;
    return false;
  };
  ASSERT_TRUE(waitFor([&] { return loadedNow() || forgedLogin(); }, 30000)) << client.log();
  for (const auto& r : attacker.requests())
    ADD_FAILURE() << "the other site was asked for " << r.path
                  << (r.param("Udid").empty() ? "" : " with the device id");
  ASSERT_FALSE(forgedLogin());
  signInIsTheOnlyLogin();
  EXPECT_TRUE(attacker.requests().empty());
}

// Where a setting lets the login pass through that site, its frame shows;
// a window it opens still never loads in the view.
TEST_F(WebLoginWindow, AFrameOfAListedSiteShowsButTheWindowItOpensGoesToTheBrowser) {
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(openWebLogin({"--set", "login_web_origins=" + attacker.url("/")}));
  // The frame's page is its link, blue from edge to edge.
  ASSERT_TRUE(waitFor([&] { return near(colourAtPage(kFrameX + 150, kFrameY + 90), 0x0000ff); })) << client.log();
  ASSERT_TRUE(clickPage(kFrameX + 100, kFrameY + 50));
  ASSERT_TRUE(browserGot(passport.url("/pp/anything"))) << client.log();
  EXPECT_TRUE(passport.requestsTo("/pp/anything").empty());
  signInIsTheOnlyLogin();
}

TEST_F(WebLoginWindow, ARedirectThroughAPlainHttpPageOfAnotherSiteGoesToTheBrowser) {
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(openWebLogin());
  ASSERT_TRUE(clickPage(kHopX + 100, kHopY + 50));
  ASSERT_TRUE(browserGot(attacker.url("/inject.html"))) << client.log();
  EXPECT_FALSE(passport.requestsTo("/pp/hop.do").empty());
  EXPECT_TRUE(near(colourAtPage(kPageW - 40, kPageH - 40), kGreen));
  EXPECT_TRUE(passport.requestsTo("/pp/anything").empty());
  signInIsTheOnlyLogin();
}
