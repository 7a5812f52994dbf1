#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/BitmapData.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The tolerance of the redraw-region tests: a channel may differ by 2.
constexpr int kTolerance = 2;

struct Diff {
  int outliers = 0;
  int worst = 0;
  int firstX = -1, firstY = -1;
};

Diff compare(const WindowedClient::Image& window, const platform::BitmapData& headless) {
  Diff d;
  for (int y = 0; y < headless.height(); ++y)
    for (int x = 0; x < headless.width(); ++x) {
      const uint32_t a = window.at(x, y), b = headless.getPixel(x, y);
      int delta = 0;
      for (int shift : {16, 8, 0})
        delta = std::max(delta, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
      if (delta > kTolerance) {
        if (d.outliers++ == 0) {
          d.firstX = x;
          d.firstY = y;
        }
      }
      d.worst = std::max(d.worst, delta);
    }
  return d;
}

void writeWindowPng(const WindowedClient::Image& image, const std::string& path) {
  auto picture = platform::BitmapData::create(image.width, image.height, false, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) picture->setPixel(x, y, image.at(x, y));
  std::ofstream(path, std::ios::binary) << picture->encodePng();
}

// The steps from the logo to the deck deployment screen, for the headless
// run: the same taps a player makes in the window.
std::string headlessScript(const std::string& shot) {
  return "wait 5000\n"
         "tap 480 320\nwait 300\n"
         "tapname btn_agree\nwait 300\n"
         "tapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
         "expect MainView\nwaitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\n"
         "tapname btn_cardGroup\nidle 60000\nwait 500\nexpect EditMainView\n"
         "tapname btn_deployCard\nidle 60000\nwait 3000\nidle 60000\nwait 1000\nexpect DeployView\n"
         "screenshot " +
         shot + "\nquit\n";
}

// What the window shows is what the docs show: the deck deployment screen
// in a window of the stage's own size, reached with real clicks, matches the
// headless screenshot of the same screen pixel for pixel (within the
// redraw tolerance), pictures, frames and icons included.
TEST(PicturesWindow, TheDeckDeploymentScreenInTheWindowMatchesItsHeadlessScreenshot) {
  WindowedClient client;
  CARD_START_DISPLAY(client, 1120, 800);

  // The headless screenshot, against a world of its own.
  const std::string shot = client.path("headless-deploy.png");
  {
    testsupport::World world({WindowedClient::scenario("default")});
    ASSERT_TRUE(world.ok()) << world.error();
    const std::string scriptPath = client.path("headless.script");
    std::ofstream(scriptPath) << headlessScript(shot);
    std::vector<std::string> argv = {CARD_CLIENT_PATH, "--headless", "--storage", client.path("headless-storage"),
                                     "--script",       scriptPath};
    for (const std::string& a : WindowedClient::setArgs(world.clientSettings())) argv.push_back(a);
    testsupport::ProcessResult run = testsupport::runProcess(argv, 180000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  std::string png;
  {
    std::ifstream f(shot, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  auto headless = platform::BitmapData::decode(png);
  ASSERT_TRUE(headless) << "no headless screenshot at " << shot;
  ASSERT_EQ(headless->width(), 960);
  {
    // The screen shows the cards' pictures, frames and icons: art, not a
    // few plain plates.
    std::set<uint32_t> colours;
    for (uint32_t px : headless->getPixels(headless->rect())) colours.insert(px);
    ASSERT_GT(colours.size(), 2000u);
  }

  // The same steps in a window left at the stage's size, clicked for real.
  testsupport::World world({WindowedClient::scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = client.scriptToLobby() + "waitfor 60000 EditMainView\nwait 500\n" +
                             client.dumpLine("editor") + "waitfor 60000 DeployView\nwait 3000\n" +
                             client.dumpLine("deploy") + "wait 60000\n";
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  nlohmann::json opened = client.waitForDump("opened");
  ASSERT_FALSE(opened.is_null()) << client.log();
  ASSERT_EQ(opened["window"], nlohmann::json({960, 640})) << "the window opens at the stage's size";
  client.setAlign("");
  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();
  ASSERT_TRUE(client.clickStage(480, 320, error)) << error;
  nlohmann::json terms = client.waitForDump("terms");
  ASSERT_FALSE(terms.is_null()) << client.log();
  client.click(terms, "btn_agree");
  nlohmann::json login = client.waitForDump("login");
  ASSERT_FALSE(login.is_null()) << client.log();
  client.click(login, "btn_udid");
  nlohmann::json activities = client.waitForDump("activities", 40000);
  ASSERT_FALSE(activities.is_null()) << "the login opened no activities panel" << client.log();
  client.click(activities, "btn_close");
  nlohmann::json lobby = client.waitForDump("lobby", 40000);
  ASSERT_FALSE(lobby.is_null()) << client.log();
  client.click(lobby, "btn_cardGroup");
  nlohmann::json editor = client.waitForDump("editor");
  ASSERT_FALSE(editor.is_null()) << client.log();
  client.click(editor, "btn_deployCard");
  ASSERT_FALSE(client.waitForDump("deploy").is_null()) << "no deployment screen" << client.log();
  // The pointer leaves the window, so that nothing shows a hover.
  auto rect = client.windowRect();
  ASSERT_TRUE(rect);
  testsupport::runProcess({"xdotool", "mousemove", "1110", "790"}, 60000, {{"DISPLAY", client.display().name()}});

  // Pictures arrive from the world and the carousel settles: wait, bounded,
  // until the window shows the headless picture.
  Diff last;
  std::optional<WindowedClient::Image> seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    seen = client.captureWindow();
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->width, 960);
    ASSERT_EQ(seen->height, 640);
    last = compare(*seen, *headless);
    if (last.outliers == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  } while (std::chrono::steady_clock::now() < deadline);
  if (last.outliers != 0) writeWindowPng(*seen, client.path("window-deploy.png"));
  EXPECT_EQ(last.outliers, 0) << "largest channel difference " << last.worst << ", first at " << last.firstX << ","
                              << last.firstY << "; pictures in " << client.dir();
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
