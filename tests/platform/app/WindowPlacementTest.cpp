#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/app/WindowPlacement.h"
#include "support/Fixtures.h"

using platform::WindowPlacement;

namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::makeTempDir("placement"); }
  void TearDown() override {
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  std::string file(const std::string& text) {
    const std::string p = dir_ + "/window.json";
    std::ofstream(p) << text;
    return p;
  }
  std::string dir_;
};

}  // namespace

TEST_F(WindowPlacementTest, AKeptPlacementComesBackAsItWasWrittenAndNoFileIsNoPlacement) {
  std::string error;
  EXPECT_FALSE(WindowPlacement::load(dir_ + "/config/card-client/window.json", error));
  EXPECT_EQ(error, "");

  WindowPlacement p;
  p.width = 1234;
  p.height = 777;
  p.x = -40;
  p.y = 25;
  p.maximized = true;
  p.fullscreen = true;
  p.frame = {25, 1, 4, 2};
  // The folders above the file are made.
  const std::string path = dir_ + "/config/card-client/window.json";
  ASSERT_EQ(p.save(path), "");
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  auto back = WindowPlacement::load(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 1234);
  EXPECT_EQ(back->height, 777);
  EXPECT_EQ(back->x, -40);
  EXPECT_EQ(back->y, 25);
  EXPECT_TRUE(back->maximized);
  EXPECT_TRUE(back->fullscreen);
  EXPECT_EQ(back->frame.top, 25);
  EXPECT_EQ(back->frame.left, 1);
  EXPECT_EQ(back->frame.bottom, 4);
  EXPECT_EQ(back->frame.right, 2);

  // Without a place the window system places the window.
  WindowPlacement unplaced;
  ASSERT_EQ(unplaced.save(path), "");
  back = WindowPlacement::load(path, error);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->x);
  EXPECT_EQ(back->width, 960);
  EXPECT_FALSE(back->fullscreen);
}

TEST_F(WindowPlacementTest, ADamagedOrUnlikelyFileIsReportedAndIgnored) {
  for (const char* text :
       {"", "{", "[]", R"({"width": 800})", R"({"width": "800", "height": 600})", R"({"width": 20, "height": 600})",
        R"({"width": 800, "height": 99999999})", R"({"width": 800.5, "height": 600})"}) {
    std::string error;
    EXPECT_FALSE(WindowPlacement::load(file(text), error)) << text;
    EXPECT_NE(error.find("is not one and is ignored"), std::string::npos) << text << ": " << error;
  }
  // A place far off every screen arrangement is dropped, the size kept.
  std::string error;
  auto p = WindowPlacement::load(file(R"({"width": 800, "height": 600, "x": 99999999, "y": 0})"), error);
  ASSERT_TRUE(p) << error;
  EXPECT_FALSE(p->x);
  EXPECT_EQ(p->width, 800);
  // A frame's side that cannot be one counts as none; the others stay.
  p = WindowPlacement::load(
      file(R"({"width": 800, "height": 600, "frame": {"top": 99999, "left": -3, "bottom": 4.5, "right": 2}})"), error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->frame.top, 0);
  EXPECT_EQ(p->frame.left, 0);
  EXPECT_EQ(p->frame.bottom, 0);
  EXPECT_EQ(p->frame.right, 2);

  // A file far bigger than a kept placement is not read at all, however
  // well it parses.
  const std::string big = R"({"width": 800, "height": 600)" + std::string(WindowPlacement::kMaxFileBytes, ' ') + "}";
  p = WindowPlacement::load(file(big), error);
  EXPECT_FALSE(p);
  EXPECT_NE(error.find("is larger than 4096 bytes"), std::string::npos) << error;
}

TEST(WindowPlacementFit, AKeptPlacementIsKeptToTheScreensUsableArea) {
  // A screen of 1600 by 1000 whose top 30 rows a panel takes.
  const WindowPlacement::Area usable{0, 30, 1600, 970};
  struct Case {
    const char* what;
    int width, height;
    std::optional<int> x, y;
    int fitWidth, fitHeight;
    std::optional<int> fitX, fitY;
    // The window manager's frame round the inside when it was kept.
    WindowPlacement::Frame frame = {};
  };
  // A title bar of 24 rows and borders of 1 column and 4 rows.
  const WindowPlacement::Frame framed{24, 1, 4, 1};
  const Case cases[] = {
      {"inside: as kept", 1100, 720, 120, 90, 1100, 720, 120, 90},
      {"unplaced: the size only", 1100, 720, std::nullopt, std::nullopt, 1100, 720, std::nullopt, std::nullopt},
      {"the biggest size kept", 16384, 16384, 0, 0, 1600, 970, 0, 30},
      {"off the right and bottom", 800, 600, 1500, 900, 800, 600, 800, 400},
      {"above the panel, left of the screen", 800, 600, -300, 0, 800, 600, 0, 30},
      {"taller than the area", 900, 1000, 200, 100, 900, 970, 200, 30},
      // With a frame the whole window fits: the frame's corner goes up and
      // left by the frame's sides, a size beyond the area loses them.
      {"framed, inside", 1100, 720, 120, 90, 1100, 720, 120, 90, framed},
      {"framed, off the right and bottom", 800, 600, 1500, 900, 800, 600, 798, 372, framed},
      {"framed, the size of the area kept", 1600, 970, 0, 30, 1598, 942, 0, 30, framed},
      {"framed, far bigger than the area", 4000, 3000, 300, 200, 1598, 942, 0, 30, framed},
      {"framed, unplaced", 4000, 3000, std::nullopt, std::nullopt, 1598, 942, std::nullopt, std::nullopt, framed},
  };
  for (const Case& c : cases) {
    WindowPlacement kept;
    kept.width = c.width;
    kept.height = c.height;
    kept.x = c.x;
    kept.y = c.y;
    kept.frame = c.frame;
    kept.fullscreen = true;
    const WindowPlacement fit = kept.fittedTo(usable);
    EXPECT_EQ(fit.width, c.fitWidth) << c.what;
    EXPECT_EQ(fit.height, c.fitHeight) << c.what;
    EXPECT_EQ(fit.x, c.fitX) << c.what;
    EXPECT_EQ(fit.y, c.fitY) << c.what;
    EXPECT_TRUE(fit.fullscreen) << c.what;
  }
  // A screen smaller than the smallest window still gets the smallest.
  WindowPlacement kept;
  const WindowPlacement tiny = kept.fittedTo({0, 0, 100, 90});
  EXPECT_EQ(tiny.width, WindowPlacement::kMinSize);
  EXPECT_EQ(tiny.height, WindowPlacement::kMinSize);
}

TEST(WindowPlacementSize, TheWindowSizeOptionTakesWidthByHeightWithinBounds) {
  struct Case {
    const char* text;
    bool ok;
    int width, height;
  };
  const Case cases[] = {{"1280x800", true, 1280, 800},
                        {"160x160", true, 160, 160},
                        {"16384x9000", true, 16384, 9000},
                        {"159x600", false, 0, 0},
                        {"800x", false, 0, 0},
                        {"x600", false, 0, 0},
                        {"800X600", false, 0, 0},
                        {"800x600x2", false, 0, 0},
                        {"-800x600", false, 0, 0},
                        {" 800x600", false, 0, 0},
                        {"99999999999x600", false, 0, 0},
                        {"", false, 0, 0}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(WindowPlacement::parseSize(c.text, w, h), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(w, c.width) << c.text;
      EXPECT_EQ(h, c.height) << c.text;
    }
  }
}

TEST(WindowPlacementPath, TheKeptFileIsInTheUsersConfigFolder) {
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";
  setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(WindowPlacement::defaultPath("card-client"), "/xdg/config/card-client/window.json");
  // A relative folder is no base folder: the home's is used.
  setenv("XDG_CONFIG_HOME", "config", 1);
  EXPECT_EQ(WindowPlacement::defaultPath("card-client"), "/home/player/.config/card-client/window.json");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(WindowPlacement::defaultPath("card-client"), "/home/player/.config/card-client/window.json");
  if (oldXdg) setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
  if (oldHome) setenv("HOME", home.c_str(), 1);
}
