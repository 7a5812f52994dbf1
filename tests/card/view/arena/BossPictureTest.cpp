/*
 * Shows journey bosses in a detail panel against a local HTTP server and judges the outcome by the
 * middle pixel, the number of requests and the file on disk. A test builds an address from the
 * server, opens a panel with it, then runs frames until the panel's load count and the busy
 * overlay are both down. The fixture points the storage directory and the content root at its own
 * directory and server before a panel exists, because both are process-wide settings, and resets
 * them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../card/CardWidgetFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/view/arena/BossPictureCache.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "platform/core/Settings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ria/utils/managers/FileCache.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"

namespace {

using card::arena::BossPictureCache;
using card::arena::ThiefDetailBar;
using card::arena::ThiefInfoVo;
using card::dialog::DataLoading;
using platform::BitmapData;
using platform::Json;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;

// A picture of one flat colour, so a single pixel tells which address it came from. Encoding the
// same colour again gives the reference size for the cached file.
std::string png(uint32_t colour) { return BitmapData::create(58, 50, false, colour)->encodePng(); }

// The journey boss's picture in the detail panel: from the file cache by
// the digest of its whole address, else downloaded from a server on
// 127.0.0.1 and kept, the black stand-in meanwhile and after a failure, the
// busy overlay down once the picture came or failed.
class BossPicture : public cardwidget_test::CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    dir_ = testsupport::makeTempDir("boss-pictures");
    ASSERT_FALSE(dir_.empty());
    platform::Settings::instance().set("storage_dir", dir_);
    DataLoading::setRes({}, &stage());
    // The pictures' server is the content server: the same scheme, host and port.
    card::config::UrlConfig::CDNROOT = server.url("/");
    // A path without an answer of its own gets this 404; the "not found" case relies on it.
    server.setDefault(Answer::text("not found", 404));
    server.answer("/journey/a/boss.png", Answer::bytes(png(0xFFCC2020), "image/png"));
    server.answer("/journey/b/boss.png", Answer::bytes(png(0xFF2020CC), "image/png"));
    server.answer("/journey/broken.png", Answer::bytes("these bytes are no picture", "image/png"));
    main = stage().addNew<platform::Sprite>();
  }
  void TearDown() override {
    stage().removeChild(main);
    DataLoading::resetForTests();
    ria::BaseController::destroyAllForTests();
    platform::Settings::instance().erase("storage_dir");
    card::config::UrlConfig::reset();
    CardWidgetTest::TearDown();
    // After a failed test the directory stays on disk, so its cached files can be looked at.
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  std::shared_ptr<ThiefInfoVo> boss(const std::string& address) {
    return ThiefInfoVo::fromJourneyBoss(
        Json{{"UserJourneyId", 9001}, {"JourneyName", "Ashen Colossus"}, {"Grade", 4}, {"HPCount", 100},
             {"HPCurrent", 60}, {"FleeTime", 600}, {"JourneyBigAvatar", address}});
  }
  // A new panel showing the boss of that address.
  ThiefDetailBar* show(const std::string& address) {
    auto* panel = main->addNew<ThiefDetailBar>();
    panel->update(boss(address));
    return panel;
  }
  // The colour in the middle of what the panel shows of the boss.
  static uint32_t shownColour(ThiefDetailBar* panel) {
    const auto& b = panel->bossPicture()->bitmapData();
    return b ? b->getPixel32(b->width() / 2, b->height() / 2) : 0;
  }
  // Waits for the count and the overlay together, since a test may read the panel only when both
  // are down. The limit of 5000 turns a load that never ends into a false result, which the
  // callers assert on, instead of a hang.
  bool settled(ThiefDetailBar* panel) {
    return h.runUntil([&] { return panel->loadCount <= 0 && !DataLoading::isShown(); }, 5000);
  }
  size_t fetched(const std::string& path) const { return server.requestsTo(path).size(); }
  std::string cacheFile(const std::string& address) const {
    return ria::FileCache::getInstance().getFilePath(
        BossPictureCache::nameFor(BossPictureCache::ICON_FOLDER, address));
  }

  FakeHttpServer server;
  std::string dir_;
  platform::Sprite* main = nullptr;
};

TEST_F(BossPicture, AMissIsFetchedAndKeptAndTheNextPanelTakesItWithoutADownload) {
  const std::string address = server.url("/journey/a/boss.png");
  ThiefDetailBar* first = show(address);
  // These checks must come before settled(), which runs frames and lets the answer in.
  EXPECT_TRUE(DataLoading::isShown()) << "up while the picture comes";
  EXPECT_EQ(shownColour(first), 0xFF000000u) << "the black stand-in meanwhile";
  EXPECT_EQ(first->bossPicture()->width(), ThiefDetailBar::kBossWidth);
  ASSERT_TRUE(settled(first));
  EXPECT_EQ(fetched("/journey/a/boss.png"), 1u);
  EXPECT_EQ(shownColour(first), 0xFFCC2020u);
  // The served picture is 58 by 50 pixels, so matching the panel's constants shows that it was
  // scaled to the panel's box.
  EXPECT_DOUBLE_EQ(first->bossPicture()->width(), ThiefDetailBar::kBossWidth);
  EXPECT_DOUBLE_EQ(first->bossPicture()->height(), ThiefDetailBar::kBossHeight);
  const std::string file = cacheFile(address);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::path(file).parent_path().filename(), "gveBossIcon");
  EXPECT_EQ(std::filesystem::file_size(file), png(0xFFCC2020).size()) << "the file as it came";

  // A hit: shown at once, the overlay down in the same call.
  ThiefDetailBar* second = show(address);
  EXPECT_EQ(second->loadCount, 0);
  EXPECT_FALSE(DataLoading::isShown());
  EXPECT_EQ(shownColour(second), 0xFFCC2020u);
  // A frame gives a stray download the chance to start before the requests are counted.
  h.frame();
  EXPECT_EQ(fetched("/journey/a/boss.png"), 1u) << "no second download";
}

TEST_F(BossPicture, TwoAddressesWithTheSameLastPartKeepTwoPictures) {
  // Both addresses end in boss.png and differ only in the directory before it; a cache name made
  // from the last part alone would be the same for both.
  const std::string a = server.url("/journey/a/boss.png"), b = server.url("/journey/b/boss.png");
  EXPECT_NE(BossPictureCache::nameFor(BossPictureCache::ICON_FOLDER, a),
            BossPictureCache::nameFor(BossPictureCache::ICON_FOLDER, b));
  ASSERT_TRUE(settled(show(a)));
  ThiefDetailBar* other = show(b);
  ASSERT_TRUE(settled(other));
  EXPECT_EQ(fetched("/journey/b/boss.png"), 1u) << "not taken from the first's file";
  EXPECT_EQ(shownColour(other), 0xFF2020CCu);
  // Read without settling: a hit is shown within update itself, and the second picture has not
  // overwritten the first one's file.
  EXPECT_EQ(shownColour(show(a)), 0xFFCC2020u);
}

TEST_F(BossPicture, ABrokenCachedFileIsRemovedAndThePictureFetchedAgain) {
  const std::string address = server.url("/journey/a/boss.png");
  const std::string file = cacheFile(address);
  // std::ofstream creates no directories, and nothing has been saved in this test yet.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // A header that claims a 290 by 250 picture over too few pixels.
  {
    // The inner block closes and so flushes the file before the panel reads it.
    std::ofstream out(file, std::ios::binary);
    // The length 8 is passed because a string built from the bare literal would end at its first
    // zero byte. The claimed size needs 290 * 250 * 4 = 290000 bytes of pixels, while only 100
    // stand before it.
    out << std::string(100, '\x7f') << std::string("\0\0\x01\x22\0\0\0\xfa", 8);
  }
  ThiefDetailBar* panel = show(address);
  ASSERT_TRUE(settled(panel));
  EXPECT_EQ(fetched("/journey/a/boss.png"), 1u);
  EXPECT_EQ(shownColour(panel), 0xFFCC2020u);
  EXPECT_EQ(std::filesystem::file_size(file), png(0xFFCC2020).size()) << "replaced by the file that came";
}

// A picture an earlier version kept as raw pixels (the panel's 290 by 250,
// 290 KB) is discarded and fetched again; a download above the folder's
// cap is ended and neither shown nor kept.
TEST_F(BossPicture, ARawFileOfAnEarlierVersionIsFetchedAgainAndADownloadAboveTheCapIsNotKept) {
  const std::string address = server.url("/journey/a/boss.png");
  auto raw = ria::FileCache::BitmapDataToByteArray(*BitmapData::create(290, 250, true, 0xFFCC2020));
  ASSERT_TRUE(raw);
  // Saved under the very name the panel will look up, so the panel finds this file first and has
  // to reject it before it asks the server.
  ASSERT_TRUE(
      ria::FileCache::getInstance().save(BossPictureCache::nameFor(BossPictureCache::ICON_FOLDER, address), *raw).ok());
  ThiefDetailBar* panel = show(address);
  ASSERT_TRUE(settled(panel));
  EXPECT_EQ(fetched("/journey/a/boss.png"), 1u);
  EXPECT_EQ(shownColour(panel), 0xFFCC2020u);
  EXPECT_EQ(std::filesystem::file_size(cacheFile(address)), png(0xFFCC2020).size());

  // A complete picture followed by as many filler bytes as the cap allows, so the total exceeds
  // the cap by the picture's own size. The front part alone is a picture the server also delivers
  // elsewhere, which makes the length the reason for the refusal.
  const std::string big = png(0xFF2020CC) + std::string(BossPictureCache::icons().maxFileBytes, 'x');
  server.answer("/journey/big.png", Answer::bytes(big, "image/png"));
  const std::string bigAddress = server.url("/journey/big.png");
  ThiefDetailBar* other = show(bigAddress);
  ASSERT_TRUE(settled(other));
  EXPECT_EQ(shownColour(other), 0xFF000000u) << "the stand-in stays";
  EXPECT_FALSE(std::filesystem::exists(cacheFile(bigAddress)));
}

TEST_F(BossPicture, FailuresAndAddressesNoPictureMayComeFromLeaveTheStandInAndTakeTheOverlayDown) {
  const std::string port = std::to_string(server.port());
  const struct {
    const char* what;
    std::string address;
    // How many requests the server must see: 1 where the address is allowed but the answer is of
    // no use, 0 where the address is refused before a connection is made. Two of the refused rows
    // name the path of a real picture, so a wrongly allowed fetch could show up as a colour too.
    size_t requests;
  } cases[] = {{"no picture in the answer", server.url("/journey/broken.png"), 1},
               {"not found", server.url("/journey/gone.png"), 1},
               {"a file address", "file:///etc/hostname", 0},
               {"user information", "http://cdn.test@127.0.0.1:" + port + "/journey/a/boss.png", 0},
               {"neither the content server nor the social network", "http://0.0.0.0:" + port + "/journey/a/boss.png", 0},
               {"no address", "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // requestCount() covers every path, so the count starts anew for each row.
    server.clearRequests();
    ThiefDetailBar* panel = show(c.address);
    ASSERT_TRUE(settled(panel));
    EXPECT_EQ(server.requestCount(), c.requests);
    EXPECT_EQ(shownColour(panel), 0xFF000000u);
    // An empty address has an empty cache name, as checked below, so there is no file to look for.
    if (!c.address.empty()) {
      EXPECT_FALSE(std::filesystem::exists(cacheFile(c.address)));
    }
  }
  EXPECT_EQ(BossPictureCache::nameFor(BossPictureCache::ICON_FOLDER, "").size(), 0u);
  const std::string name = BossPictureCache::nameFor(BossPictureCache::ICON_FOLDER, "http://x/../../etc/passwd");
  EXPECT_EQ(name.find(".."), std::string::npos) << "nothing of the address becomes a path";
}

TEST_F(BossPicture, APanelLetGoWhileItsPictureLoadsTakesNoPictureAfterwards) {
  server.answer("/journey/slow.png", Answer::delayed(300, png(0xFF20CC20)));
  const std::string address = server.url("/journey/slow.png");
  ThiefDetailBar* gone = show(address);
  ThiefDetailBar* kept = show(address);
  // Two requests for one address: panels loading at the same time each send their own. Waiting for
  // both makes sure the first panel's load is under way when it is disposed; the delay of the
  // answer keeps it pending.
  ASSERT_TRUE(h.runUntil([&] { return fetched("/journey/slow.png") == 2; }, 5000));
  gone->dispose();
  // The answers come together: once the kept panel has its picture, the
  // other's has come too.
  ASSERT_TRUE(h.runUntil([&] { return shownColour(kept) == 0xFF20CC20u; }, 5000));
  // One more frame, in case the disposed panel's answer is handled after the other's.
  h.frame();
  EXPECT_EQ(gone->bossPicture()->bitmapData(), nullptr);
}

}  // namespace
