#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"
#include "support/WindowedClient.h"

using testsupport::WindowedClient;

namespace {

struct Screen {
  const char* name;
  int width, height;
  const char* align;  // the stage's alignment the start-up picks
  bool border;        // whether the border picture shows
};

// Screens of the proportions desktops have. The window first opens at the
// stage's own 960 by 640, then the user makes it fill the screen.
const Screen kScreens[] = {
    {"Wide16x9", 1920, 1080, "T", true},
    {"Wide16x10", 1440, 900, "T", true},
    {"Square4x3", 1024, 768, "L", true},
    {"Exact3x2", 1440, 960, "T", false},
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class StartUpWindow : public ::testing::TestWithParam<Screen> {};

int channelDelta(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return d;
}

// The stage's own picture at the same moment (the client's headless
// screenshot of the stage area), as 0xRRGGBB.
struct StagePicture {
  cairo_surface_t* s = nullptr;
  explicit StagePicture(const std::string& png) : s(cairo_image_surface_create_from_png(png.c_str())) {}
  ~StagePicture() { cairo_surface_destroy(s); }
  bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
  uint32_t at(int x, int y) const {
    auto* row =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
    return row[x] & 0xFFFFFF;
  }
};

}  // namespace

TEST_P(StartUpWindow, ClicksReachTheLogoAndTheTermsAndThePixelsFollowTheFit) {
  const Screen& screen = GetParam();
  testsupport::FakeHttpServer server;
  WindowedClient client;
  CARD_START_DISPLAY(client, screen.width, screen.height);

  const std::string script = "waitfor 60000 CardMain\n" + client.dumpLine("opened") +
                             "waitfor 60000 logoImg_pushTxt\nscreenshot " + client.path("logo.png") + "\n" +
                             client.dumpLine("logo") + "waitfor 60000 btn_agree\n" + client.dumpLine("terms") +
                             "waitfor 60000 mc_northEnLoginPanel\n" + client.dumpLine("login");
  std::string error;
  ASSERT_TRUE(
      client.start({"--set", "http_root=" + server.url("/game/"), "--set", "passport_root=" + server.url("/pass/"),
                    "--set", "agreement_url=" + server.url("/terms.html")},
                   script, error))
      << error << client.log();

  // The window opens at the stage's own proportions: no border yet.
  nlohmann::json opened = client.waitForDump("opened");
  ASSERT_FALSE(opened.is_null()) << client.log();
  EXPECT_EQ(opened["window"], nlohmann::json({960, 640}));
  EXPECT_FALSE(WindowedClient::boundsOf(opened, "border"));

  // Made to fill the screen, the stage follows the window.
  ASSERT_TRUE(client.resizeWindow({0, 0, screen.width, screen.height})) << client.log();
  nlohmann::json logo = client.waitForDump("logo");
  ASSERT_FALSE(logo.is_null()) << client.log();
  EXPECT_EQ(logo["window"], nlohmann::json({screen.width, screen.height}));
  EXPECT_EQ(logo["align"], screen.align);
  EXPECT_EQ(WindowedClient::boundsOf(logo, "border").has_value(), screen.border);
  std::optional<platform::StageFit> fit = client.fit(screen.align);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->scale, std::min(screen.width / 960.0, screen.height / 640.0), 1e-9);
  EXPECT_NEAR(logo["fit"][0].get<double>(), fit->scale, 1e-9);
  EXPECT_NEAR(logo["fit"][1].get<double>(), fit->offsetX, 1e-9);
  EXPECT_NEAR(logo["fit"][2].get<double>(), fit->offsetY, 1e-9);

  // The window shows the stage where the fit puts it: points of the stage
  // match the stage's own picture (away from the blinking prompt).
  auto shot = client.captureWindow();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, screen.width);
  StagePicture stagePic(client.path("logo.png"));
  ASSERT_TRUE(stagePic.ok());
  int sampled = 0, mismatched = 0;
  for (int sy = 20; sy < 640; sy += 30)
    for (int sx = 20; sx < 960; sx += 30) {
      if (sy > 440 && sy < 540) continue;
      platform::Point w = fit->stageToWindow(sx + 0.5, sy + 0.5);
      ++sampled;
      if (channelDelta(shot->at(int(w.x), int(w.y)), stagePic.at(sx, sy)) > 48) ++mismatched;
    }
  EXPECT_LT(mismatched, sampled / 20) << mismatched << " of " << sampled << " stage points differ";
  // Outside the stage area: the border fills the bars.
  if (screen.border) {
    const bool sideBars = fit->offsetX > 1;
    const int bx = sideBars ? int(fit->offsetX / 2) : screen.width / 2;
    const int by = sideBars ? screen.height / 2 : int(fit->offsetY / 2);
    EXPECT_NE(shot->at(bx, by), 0u) << "the bar at " << bx << "," << by << " shows no border";
  }

  // A click on the logo, once it has faded in, reaches the terms page.
  ASSERT_TRUE(client.clickStage(480, 320, error, screen.align)) << error;
  nlohmann::json terms = client.waitForDump("terms");
  ASSERT_FALSE(terms.is_null()) << "the click on the logo did not reach the game" << client.log();
  auto agree = WindowedClient::boundsOf(terms, "btn_agree");
  ASSERT_TRUE(agree);

  // A click on "agree" reaches the login screen.
  ASSERT_TRUE(client.clickStage(agree->centreX(), agree->centreY(), error, screen.align)) << error;
  nlohmann::json login = client.waitForDump("login");
  ASSERT_FALSE(login.is_null()) << "the click on agree did not reach the game" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(login, "LogoView"));

  // Closed, the client ends cleanly.
  EXPECT_EQ(client.stopClient(), 0) << client.log();
  for (const auto& req : server.requests()) EXPECT_EQ(req.header("Host").rfind("127.0.0.1", 0), 0u) << req.path;
}

INSTANTIATE_TEST_SUITE_P(Screens, StartUpWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

namespace {

// The visible text of the first shown field of this name, or "".
std::string shownText(const nlohmann::json& n, const std::string& name) {
  if (!n.value("visible", true)) return "";
  if (n.value("name", "") == name && n.contains("text")) return n["text"].get<std::string>();
  if (n.contains("children"))
    for (const auto& c : n["children"])
      if (std::string t = shownText(c, name); !t.empty()) return t;
  return "";
}

}  // namespace

// Two starts a desktop user meets with nothing to show on the first click:
// started from the desktop's menu with no server named, and against servers
// of one's own without a terms page at the edition's address (nothing
// listens there). A click on the logo tells the player so, and how to name
// one, instead of a blank page; a click on the tip closes it.
struct Untold {
  const char* name;
  bool serverNamed;
  std::vector<const char*> said;
};

void PrintTo(const Untold& u, std::ostream* os) { *os << u.name; }

class StartUpWindowTold : public ::testing::TestWithParam<Untold> {};

TEST_P(StartUpWindowTold, AClickOnTheLogoSaysWhatIsMissingAndHowToNameIt) {
  const Untold& c = GetParam();
  testsupport::FakeHttpServer server;
  WindowedClient client;
  CARD_START_DISPLAY(client, 960, 640);
  std::vector<std::string> args;
  if (c.serverNamed)
    args = {
        "--set",
        "http_root=" + server.url("/game/"),
        "--set",
        "passport_root=" + server.url("/pass/"),
        "--set",
        "agreement_url=http://127.0.0.1:" + std::to_string(testsupport::FakeTcpServer::closedPort()) + "/terms.html"};
  else
    for (const char* name : {"CARD_SET_HTTP_ROOT", "CARD_SET_PASSPORT_ROOT"}) client.unsetEnv(name);
  const std::string script = "waitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo") + "waitfor 60000 TipView\n" +
                             client.dumpLine("tip") + "waitfor 60000 LogoView\n" + "waitgone 60000 TipView\n" +
                             client.dumpLine("closed");
  std::string error;
  ASSERT_TRUE(client.start(args, script, error)) << error << client.log();
  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();

  ASSERT_TRUE(client.clickStage(480, 320, error)) << error;
  nlohmann::json tip = client.waitForDump("tip");
  ASSERT_FALSE(tip.is_null()) << "the click on the logo showed nothing" << client.log();
  std::string said = shownText(tip, "txt_message");
  for (size_t at; (at = said.find("\u2060")) != std::string::npos;) said.erase(at, 3);
  for (const char* words : c.said) EXPECT_NE(said.find(words), std::string::npos) << said;
  EXPECT_EQ(WindowedClient::boundsOf(tip, "btn_agree").has_value(), c.serverNamed)
      << "the terms stay, their buttons working, only where a server is named";
  EXPECT_TRUE(WindowedClient::boundsOf(tip, "LogoView"));

  // A click on the tip closes it; the logo screen stays.
  auto box = WindowedClient::boundsOf(tip, "TipView");
  ASSERT_TRUE(box);
  ASSERT_TRUE(client.clickStage(box->centreX(), box->centreY(), error)) << error;
  nlohmann::json closed = client.waitForDump("closed");
  ASSERT_FALSE(closed.is_null()) << "the click did not close the tip" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(closed, "LogoView"));
  if (c.serverNamed) {
    auto frame = WindowedClient::boundsOf(closed, "mv_layer");
    ASSERT_TRUE(frame) << "the terms went";
    // The frame shows the game's own paper, not the white of the page that
    // failed (a frame or two after the tip went, on a loaded machine).
    std::optional<platform::StageFit> fit = client.fit("T");
    ASSERT_TRUE(fit);
    const platform::Point middle = fit->stageToWindow(frame->centreX(), frame->centreY());
    uint32_t seen = 0;
    for (int i = 0; i < 300 && channelDelta(seen, 0xF4F1E8) > 8; ++i) {
      if (i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      auto shot = client.captureWindow();
      ASSERT_TRUE(shot);
      seen = shot->at(int(middle.x), int(middle.y));
    }
    EXPECT_LE(channelDelta(seen, 0xF4F1E8), 8) << std::hex << seen;
  }
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartUpWindowTold,
    ::testing::Values(
        Untold{"NoServer", false, {"No game server is set", "--set http_root=URL --set passport_root=URL"}},
        Untold{"NoTermsPage",
               true,
               {"The terms page cannot be reached", "--set agreement_url=URL", "--set agreement_url= "}}),
    [](const ::testing::TestParamInfo<Untold>& info) { return std::string(info.param.name); });
