/*
 * Checks that the pictures of the four locked avatars are drawn by the program itself and not
 * fetched. The fixture points the content address at a local fake server that answers 404 and uses
 * a fresh folder for storage and assets, so neither the network nor an earlier run can supply a
 * picture. One test compares the drawn figures with what the image factory hands out, the other
 * registers an asset under one of the names and expects it to win.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "card/config/UrlConfig.h"
#include "card/res/pictures/AvatarSilhouettes.h"
#include "card/resource/ImageFactory.h"
#include "platform/assets/Assets.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace {

using card::res::AvatarSilhouettes;
using card::resource::ImageFactory;
using platform::BitmapData;

// Settings, assets, addresses and the image factory are shared by the process, so they are set up
// and put back around each test.
class AvatarSilhouettesTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("silhouettes");
    std::filesystem::create_directories(dir_ + "/storage");
    std::filesystem::create_directories(dir_ + "/assets");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    platform::Assets::instance().clear();
    platform::Assets::instance().setFolder(dir_ + "/assets");
    card::config::UrlConfig::reset();
    // Set after the reset, which would otherwise undo it.
    card::config::UrlConfig::CDNROOT = server.url("/cdn/");
    server.setDefault(testsupport::FakeHttpServer::Answer::text("not found", 404));
    ImageFactory::getInstance().resetForTests();
  }
  void TearDown() override {
    ImageFactory::getInstance().resetForTests();
    platform::HttpClient::releaseShared();
    platform::Assets::instance().clear();
    card::config::UrlConfig::reset();
    platform::Settings::instance().erase("storage_dir");
    // A failed test leaves its folder behind to be looked at.
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  static bool samePixels(const BitmapData& a, const BitmapData& b) {
    // Compared first, so that the loops below stay inside both pictures.
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
  }
  // The plain sum of red, green and blue, 0 to 765, without alpha: 0xFF123456 gives 18 + 52 + 86 =
  // 156.
  static int brightness(uint32_t argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

  std::string dir_;
  testsupport::FakeHttpServer server;
};

TEST_F(AvatarSilhouettesTest, TheFourLockedAvatarsAreBuiltInFiguresOfTheirRace) {
  std::set<uint32_t> plates;
  for (int race = 1; race <= 4; ++race) {
    auto drawn = AvatarSilhouettes::draw(race);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width(), 110);
    EXPECT_EQ(drawn->height(), 110);
    // The photo-size card picture of 10001 + race is the built-in one: the
    // same figure, with nothing asked of the content server.
    auto picture = ImageFactory::getInstance().getCardBitmapData(10001 + race, ImageFactory::PHOTO);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(samePixels(*picture, *drawn)) << "race " << race;
    // A figure in shadow against its plate, the padlock in the rim's colour.
    const uint32_t plate = drawn->getPixel32(12, 40);
    const uint32_t head = drawn->getPixel32(55, 46);
    const uint32_t lock = drawn->getPixel32(81, 97);
    EXPECT_EQ(head >> 24, 0xFFu);
    EXPECT_LT(brightness(head) + 40, brightness(plate)) << "race " << race;
    EXPECT_GT(brightness(lock), brightness(plate) + 150) << "race " << race;
    // Equal colours fall together in the set, so a size of 4 afterwards proves that no two races
    // share a plate colour.
    plates.insert(plate);

  }
  EXPECT_EQ(plates.size(), 4u) << "each race has its own colours";
  // A request that was only queued gets a frame to go out before the server's list is read.
  h.frame();
  EXPECT_TRUE(server.requests().empty());
  // Races run from 1 to 4; the numbers on either side give null.
  EXPECT_EQ(AvatarSilhouettes::draw(0), nullptr);
  EXPECT_EQ(AvatarSilhouettes::draw(5), nullptr);
  EXPECT_EQ(AvatarSilhouettes::nameOf(3), "img_photoCard_10004");
}

TEST_F(AvatarSilhouettesTest, APictureOfTheSameNameInTheAssetsWins) {
  const auto own = BitmapData::create(110, 110, true, 0xFF123456);
  // The name is that of race 2. The factory returns a clone, so what a caller does to its picture
  // leaves the captured one as it was.
  platform::Assets::instance().registerPictureFactory("img_photoCard_10003", [own] { return own->clone(); });
  auto picture = ImageFactory::getInstance().getCardBitmapData(10003, ImageFactory::PHOTO);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->getPixel32(55, 55), 0xFF123456u);
  // The next avatar must not turn into the flat colour: a registration replaces its own name and
  // no other.
  EXPECT_FALSE(samePixels(*ImageFactory::getInstance().getCardBitmapData(10004, ImageFactory::PHOTO),
                          *BitmapData::create(110, 110, true, 0xFF123456)));
}

}  // namespace
