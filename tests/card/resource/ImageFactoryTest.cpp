/*
 * Drives ImageFactory against a local HTTP server, a temporary storage folder and a temporary
 * asset folder, and checks where a picture comes from, what is shown while it loads and what is
 * kept afterwards. A typical test puts pictures into one or more of these sources, asks the
 * factory, looks at the placeholder, calls settle() and then compares pixels, server requests and
 * cache files. The factory, file cache, settings, assets and URL configuration are shared by the
 * whole process, so the fixture sets them up and restores them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "card/config/UrlConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/ImageFactory.h"
#include "platform/assets/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "ria/utils/managers/FileCache.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace {

using card::config::UrlConfig;
using card::resource::ImageFactory;
using platform::BitmapData;
using platform::Json;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;

// One flat colour for each source, so a single pixel tells whether a picture was downloaded,
// installed with the assets or read from the file cache.
constexpr uint32_t kServed = 0xFF336699;
constexpr uint32_t kInstalled = 0xFF996633;
constexpr uint32_t kCached = 0xFF22AA22;

// PNG keeps pixels exactly, which lets the tests compare colours for equality after encoding and
// decoding.
std::string png(int w, int h, uint32_t colour) { return BitmapData::create(w, h, true, colour)->encodePng(); }

class ImageFactoryTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("pictures");
    // With an empty dir_ the paths below would become /storage and /assets at the root of the file
    // system, so setup stops here.
    ASSERT_FALSE(dir_.empty());
    std::filesystem::create_directories(dir_ + "/storage");
    std::filesystem::create_directories(dir_ + "/assets");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    platform::Assets::instance().clear();
    platform::Assets::instance().setFolder(dir_ + "/assets");
    UrlConfig::reset();
    UrlConfig::CDNROOT = server.url("/cdn/");
    // A path that no test has served answers 404, so an unexpected request ends as a failed load
    // instead of supplying a picture.
    server.setDefault(Answer::text("not found", 404));
    factory().resetForTests();
  }
  void TearDown() override {
    // The factory is reset while the server still runs: server is a member of the fixture and is
    // destroyed only after TearDown.
    factory().resetForTests();
    platform::HttpClient::releaseShared();
    platform::Assets::instance().clear();
    card::factory::VoFactory::resetForTests();
    UrlConfig::reset();
    platform::Settings::instance().erase("storage_dir");
    // After a failure the folder stays on disk, so that its cache and asset files can be looked
    // at.
    if (!HasFailure()) testsupport::removeTree(dir_);
  }

  ImageFactory& factory() { return ImageFactory::getInstance(); }
  ria::FileCache& cache() { return ria::FileCache::getInstance(); }

  void install(const std::string& path, const std::string& bytes) {
    std::filesystem::path file = std::filesystem::path(dir_) / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the factory can read it.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void serve(const std::string& path, const std::string& bytes) {
    server.answer("/cdn/public/swf/" + path, Answer::bytes(bytes, "image/png"));
  }
  // Counts requests that reached the server, including those answered with a broken picture.
  size_t requestsFor(const std::string& path) { return server.requestsTo("/cdn/public/swf/" + path).size(); }
  // Runs frames until every load has ended (bounded in real time).
  bool settle() {
    // A failed load ends too, so true means only that nothing is pending; whether a picture
    // arrived has to be checked separately.
    return h.runUntil([&] { return factory().loadsInFlight() == 0; });
  }

  FakeHttpServer server;
  std::string dir_;
};

TEST_F(ImageFactoryTest, CardsComeFromTheEmbeddedPicturesThenTheAssetsThenTheCacheThenTheServer) {
  const std::string embeddedPath = ImageFactory::cardPath(7, 0);
  platform::Assets::instance().registerPictureFactory("img_minCard_7",
                                                      [] { return BitmapData::create(110, 170, true, 0xFFFF0000); });
  // Each id is also put into sources that must lose. 7 is embedded, installed and served; 8 is
  // installed, cached and served; 9 is cached and served; 10 is only served. A wrong order of
  // lookup therefore shows up as a wrong colour or an extra request.
  for (int id : {7, 8, 9, 10}) serve(ImageFactory::cardPath(id, 0), png(110, 170, kServed));
  install(embeddedPath, png(110, 170, kInstalled));
  install(ImageFactory::cardPath(8, 0), png(110, 170, kInstalled));
  auto cached = BitmapData::create(110, 170, true, kCached);
  ASSERT_TRUE(cache().savePicture(ImageFactory::cardPath(8, 0), *cached));
  ASSERT_TRUE(cache().savePicture(ImageFactory::cardPath(9, 0), *cached));

  auto embedded = factory().getCardBitmapData(7, 0);
  auto installed = factory().getCardBitmapData(8, 0);
  auto fromCache = factory().getCardBitmapData(9, 0);
  auto downloaded = factory().getCardBitmapData(10, 0);
  ASSERT_TRUE(embedded && installed && fromCache && downloaded);
  // Embedded and cached pictures are complete as soon as the call returns. Installed and
  // downloaded ones are filled in later, into the bitmap already handed out.
  EXPECT_EQ(embedded->getPixel32(50, 50), 0xFFFF0000u);
  EXPECT_EQ(fromCache->getPixel32(50, 50), kCached);
  // Loading pictures show the size's default picture meanwhile.
  const uint32_t placeholder = card::res::EmbeddedPictures::make("img_minCard_default")->getPixel32(55, 2);
  EXPECT_EQ(installed->getPixel32(55, 2), placeholder);
  EXPECT_EQ(downloaded->getPixel32(55, 2), placeholder);

  ASSERT_TRUE(settle());
  EXPECT_EQ(installed->getPixel32(50, 50), kInstalled);
  EXPECT_EQ(downloaded->getPixel32(50, 50), kServed);
  EXPECT_EQ(requestsFor(embeddedPath), 0u);
  EXPECT_EQ(requestsFor(ImageFactory::cardPath(8, 0)), 0u);
  EXPECT_EQ(requestsFor(ImageFactory::cardPath(9, 0)), 0u);
  EXPECT_EQ(requestsFor(ImageFactory::cardPath(10, 0)), 1u);
  // Pictures of the package are not copied into the file cache.
  EXPECT_FALSE(cache().exists(embeddedPath));
  // The cached copy of 8 keeps its old colour, which shows that loading the installed picture did
  // not overwrite it.
  EXPECT_EQ(cache().readPicture(ImageFactory::cardPath(8, 0))->getPixel32(1, 1), kCached);
}

TEST_F(ImageFactoryTest, TwoRequestsShareOneBitmapAndOneDownloadStoredRawInTheCache) {
  const std::string path = ImageFactory::cardPath(42, 1);
  EXPECT_EQ(path, "card/225_322/img_middleCard_42.jpg");
  serve(path, png(225, 322, kServed));
  int heard = 0;
  // The callback runs after the pixels are in place, so it may read them at once. It captures
  // heard by reference, so the load has to end before this test returns; settle() sees to that.
  auto first = factory().getCardBitmapData(42, 1, 0, [&](const ImageFactory::Picture& p) {
    ++heard;
    EXPECT_EQ(p->getPixel32(0, 0), kServed);
  });
  auto second = factory().getCardBitmapData(42, 1, 9);  // another level: the same picture
  EXPECT_EQ(first, second);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestsFor(path), 1u);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(first->getPixel32(100, 100), kServed);

  // The file holds the pixels row by row, then width and height big-endian.
  auto bytes = cache().read(path);
  ASSERT_TRUE(bytes);
  // 225 * 322 pixels of 4 bytes make 289800 bytes, and the two 4-byte sizes at the end bring the
  // file to 289808.
  ASSERT_EQ(bytes->size(), 4u * 225 * 322 + 8);
  const uint8_t* tail = bytes->data() + bytes->size() - 8;
  // Most significant byte first: 225 is stored as 0, 0, 0, 225 and 322 as 0, 0, 1, 66, since 256 +
  // 66 = 322.
  EXPECT_EQ((tail[0] << 24) | (tail[1] << 16) | (tail[2] << 8) | tail[3], 225);
  EXPECT_EQ((tail[4] << 24) | (tail[5] << 16) | (tail[6] << 8) | tail[7], 322);
  // Alpha comes first, then red: 0xFF336699 begins with the bytes FF and 33.
  EXPECT_EQ(bytes->at(0), 0xFF);
  EXPECT_EQ(bytes->at(1), 0x33);

  // Asked again, nothing more is fetched.
  EXPECT_EQ(factory().getCardBitmapData(42, 1), first);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestsFor(path), 1u);
}

TEST_F(ImageFactoryTest, ABrokenOrAbsurdDownloadLeavesThePlaceholderAndIsFetchedAgainLater) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The three cases fail at different points: the first is not an image at all, the second begins
  // as a PNG but breaks off after 60 bytes, and the third is a whole PNG that is one pixel wider
  // than the factory accepts.
  const Case cases[] = {{"no picture", "<html>oops</html>"},
                        {"cut short", png(110, 110, kServed).substr(0, 60)},
                        {"absurd size", png(ImageFactory::kMaxPictureSide + 1, 2, kServed)}};
  int id = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The id is raised before use, so the cases run with 501, 502 and 503 and share no
    // placeholder, cache file or request count.
    const std::string path = ImageFactory::cardPath(++id, 3);
    serve(path, c.bytes);
    int heard = 0;
    auto shown = factory().getCardBitmapData(id, 3, 0, [&](const ImageFactory::Picture&) { ++heard; });
    const uint32_t before = shown->getPixel32(55, 55);
    ASSERT_TRUE(settle());
    EXPECT_EQ(shown->getPixel32(55, 55), before);
    // A failed load does not call back, so a caller that waits for the callback gets no word of
    // the failure.
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(cache().exists(path));

    serve(path, png(110, 110, kServed));
    EXPECT_EQ(factory().getCardBitmapData(id, 3), shown);  // the same placeholder is filled
    ASSERT_TRUE(settle());
    // One request for the broken answer and one for the good one: a failure is not remembered as a
    // finished picture, and the next call starts a new load.
    EXPECT_EQ(requestsFor(path), 2u);
    EXPECT_EQ(shown->getPixel32(55, 55), kServed);
    EXPECT_TRUE(cache().exists(path));
  }
}

TEST_F(ImageFactoryTest, ADamagedCacheFileIsDownloadedAgain) {
  const std::string path = ImageFactory::cardPath(3, 2);
  // Read as the closing width and height, the last eight of these 14 characters give sizes far
  // beyond what the file could hold, so it can be recognised as damaged.
  platform::Bytes junk = platform::toBytes("not raw pixels");
  ASSERT_TRUE(cache().save(path, junk).ok());
  serve(path, png(370, 570, kServed));
  auto shown = factory().getCardBitmapData(3, 2);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(settle());
  EXPECT_EQ(shown->getPixel32(10, 10), kServed);
  // The download has replaced the damaged file, so the next read from the cache succeeds.
  EXPECT_EQ(cache().readPicture(path)->width(), 370);
}

TEST_F(ImageFactoryTest, RunesSitOnTheirBackgroundsAndKeepTheBarePictureInTheCache) {
  // Size 0 has no folder of its own, which leaves a double slash in the path. The server is asked
  // with that path, while localName() folds it to a single slash for the file cache.
  EXPECT_EQ(ImageFactory::runePath(4, 0), "rune//rune_4.png");
  EXPECT_EQ(ImageFactory::runePath(4, 1), "rune/110_110_no/rune_4.png");
  EXPECT_EQ(ImageFactory::runePath(4, 2), "rune/220_220/rune_4.png");
  EXPECT_EQ(factory().getRuneBitmapData(4, 5), nullptr);

  // A middle rune from the cache: the background with the picture at (57, 106).
  auto bare = BitmapData::create(110, 110, true, kCached);
  ASSERT_TRUE(cache().savePicture(ImageFactory::runePath(4, 1), *bare));
  auto middle = factory().getRuneBitmapData(4, 1);
  auto background = card::res::EmbeddedPictures::make("RuneBgMin");
  ASSERT_EQ(middle->width(), background->width());
  // The 110 by 110 picture covers x 57 to 166 and y 106 to 215. The checks take its first and last
  // pixel and then the pixels diagonally just outside, where the background must be untouched.
  EXPECT_EQ(middle->getPixel32(57, 106), kCached);
  EXPECT_EQ(middle->getPixel32(166, 215), kCached);
  EXPECT_EQ(middle->getPixel32(56, 105), background->getPixel32(56, 105));
  EXPECT_EQ(middle->getPixel32(167, 216), background->getPixel32(167, 216));

  // A small rune downloads into an empty 113 by 164 picture; the cache
  // keeps what was downloaded.
  serve(ImageFactory::runePath(9, 0), png(100, 100, kServed));
  auto small = factory().getRuneBitmapData(9, 0);
  EXPECT_EQ(small->width(), 113);
  EXPECT_EQ(small->getPixel32(5, 5), 0u);
  // Asked again while the download is still running, the factory returns the same bitmap and joins
  // the running load, hence the single request below.
  EXPECT_EQ(factory().getRuneBitmapData(9, 0), small);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestsFor(ImageFactory::runePath(9, 0)), 1u);
  EXPECT_EQ(small->getPixel32(5, 5), kServed);
  auto kept = cache().readPicture(ImageFactory::localName(ImageFactory::runePath(9, 0)));
  ASSERT_TRUE(kept);
  // The cache holds the bare 100 pixel picture, not the 113 pixel composition. Storing the
  // composition would have it placed a second time when it is read back.
  EXPECT_EQ(kept->width(), 100);
  EXPECT_EQ(ImageFactory::localName(ImageFactory::runePath(9, 0)), "rune/rune_9.png");
}

TEST_F(ImageFactoryTest, MapPicturesArePlacedByKindAndPackagedOnesAreCopiedIntoTheCache) {
  // The last argument picks the kind: 0 is the map background, 1 the map's name and 2 a stage, and
  // only the stage path uses the second argument.
  EXPECT_EQ(ImageFactory::mapPath(3, 0, 0), "map/3.jpg");
  EXPECT_EQ(ImageFactory::mapPath(3, 0, 1), "map/EN/map/3.png");
  EXPECT_EQ(ImageFactory::mapPath(3, 5, 2), "map/EN/stage/3_5.png");

  serve(ImageFactory::mapPath(3, 0, 1), png(150, 40, kServed));
  serve(ImageFactory::mapPath(3, 5, 2), png(150, 40, kServed));
  // These are PNG bytes under a .jpg name; the picture still decodes, so the content decides the
  // format and not the extension.
  install(ImageFactory::mapPath(3, 0, 0), png(960, 640, kInstalled));
  auto name = factory().getMapBitmapData(3, 0, 1);
  auto stage = factory().getMapBitmapData(3, 5, 2);
  auto background = factory().getMapBitmapData(3, 0, 0);
  // Placeholders differ by kind: a background starts as opaque black, a name as fully transparent.
  EXPECT_EQ(background->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(name->getPixel32(100, 10), 0u);
  ASSERT_TRUE(settle());
  // A name is drawn 25 pixels from the left, so its 150 pixels fill x 25 to 174 and both
  // neighbours stay transparent. A stage picture starts at 0.
  EXPECT_EQ(name->getPixel32(24, 10), 0u);
  EXPECT_EQ(name->getPixel32(25, 10), kServed);
  EXPECT_EQ(name->getPixel32(174, 10), kServed);
  EXPECT_EQ(name->getPixel32(175, 10), 0u);
  EXPECT_EQ(stage->getPixel32(0, 0), kServed);
  EXPECT_EQ(background->getPixel32(0, 0), kInstalled);
  EXPECT_TRUE(cache().exists(ImageFactory::mapPath(3, 0, 0)));

  // Later requests read the file cache first; each gets a bitmap of its own.
  auto again = factory().getMapBitmapData(3, 0, 0);
  EXPECT_NE(again, background);
  // No frame has run since the request, so the colour shows that the cached copy is read within
  // the call.
  EXPECT_EQ(again->getPixel32(0, 0), kInstalled);
  EXPECT_EQ(factory().loadsInFlight(), 0u);
}

TEST_F(ImageFactoryTest, StoryPortraitsByIconAndSexAndRefusedNames) {
  serve("story/f_3.png", png(100, 200, kServed));
  serve("story/m_3.png", png(100, 200, kServed));
  serve("story/3.png", png(100, 200, kServed));
  // The second argument chooses the file: 1 takes the prefix f_, 0 takes m_, and leaving it out
  // takes the name without a prefix.
  auto female = factory().getStoryData("3", 1);
  auto male = factory().getStoryData("3", 0);
  auto plain = factory().getStoryData("3");
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestsFor("story/f_3.png"), 1u);
  EXPECT_EQ(requestsFor("story/m_3.png"), 1u);
  EXPECT_EQ(requestsFor("story/3.png"), 1u);
  // Bottom-right in the 437 by 632 placeholder.
  EXPECT_EQ(female->getPixel32(337, 432), kServed);
  // 437 - 100 = 337 and 632 - 200 = 432, so the portrait begins at (337, 432) and the pixel up and
  // left of it stays transparent.
  EXPECT_EQ(female->getPixel32(336, 431), 0u);

  // Counted before the request for 1_7, so the check at the end also proves that this portrait
  // needs no download.
  const size_t before = server.requestCount();
  auto npc = factory().getStoryData("1_7");
  EXPECT_EQ(npc->width(), 437);
  // Names with slashes, dots or nothing in them could lead to a different path. They get a
  // transparent picture, not null, and start no load.
  for (const char* bad : {"../../etc/x", "a/b", "", "3.png"}) {
    auto refused = factory().getStoryData(bad);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getPixel32(300, 300), 0u);
  }
  EXPECT_EQ(factory().loadsInFlight(), 0u);
  EXPECT_EQ(server.requestCount(), before);
}

TEST_F(ImageFactoryTest, AchievementIconsShowTheHiddenIconUntilTheDownloadArrives) {
  auto hidden = factory().getAchievementIcon("Hide");
  ASSERT_TRUE(hidden);
  serve("achievement/12.png", png(90, 90, kServed));
  ImageFactory::Picture heard;
  // Unlike a card, the returned bitmap is not a placeholder of the caller's own: it is the very
  // one that "Hide" gives. The caller has to take the downloaded icon from the callback.
  EXPECT_EQ(factory().getAchievementIcon("12", [&](const ImageFactory::Picture& p) { heard = p; }), hidden);
  ASSERT_TRUE(settle());
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->getPixel32(1, 1), kServed);
  EXPECT_FALSE(cache().exists("achievement/12.png"));

  // Ids that are no whole number never reach a path.
  const size_t before = server.requestCount();
  // 12.5 and 1e3 would pass as numbers, so being numeric is not enough for an id to be accepted.
  for (const char* bad : {"../12", "12.5", "1e3", "x"}) EXPECT_EQ(factory().getAchievementIcon(bad), hidden);
  EXPECT_EQ(factory().loadsInFlight(), 0u);
  EXPECT_EQ(server.requestCount(), before);
}

TEST_F(ImageFactoryTest, DisposalFreesTheLargeSizesAndRunesButKeepsPhotosAndDefaults) {
  // With these files in the cache the pictures are complete when the calls return, so no settle()
  // is needed before disposing of them.
  for (int id : {1, 2, 12})
    ASSERT_TRUE(cache().savePicture(ImageFactory::cardPath(id, 3), *BitmapData::create(110, 110)));
  ASSERT_TRUE(cache().savePicture(ImageFactory::cardPath(1, 0), *BitmapData::create(110, 170)));
  ASSERT_TRUE(cache().savePicture(ImageFactory::runePath(1, 3), *BitmapData::create(110, 110)));
  auto small = factory().getCardBitmapData(1, 0);
  auto photo1 = factory().getCardBitmapData(1, 3);
  auto photo2 = factory().getCardBitmapData(2, 3);
  auto photo12 = factory().getCardBitmapData(12, 3);
  auto rune = factory().getRuneBitmapData(1, 3);
  auto portrait = factory().getCardBitmapData(10003, 3);  // embedded

  const uint64_t hints = runtime().gcHints();
  factory().disposeCardAndRuneBitmapData();
  // The bitmaps are disposed although this test still holds them. Callers must not go on using a
  // small card or a rune after this call.
  EXPECT_TRUE(small->disposed());
  EXPECT_TRUE(rune->disposed());
  EXPECT_FALSE(photo1->disposed());
  EXPECT_EQ(factory().getCardBitmapData(1, 3), photo1);
  auto again = factory().getCardBitmapData(1, 0);
  // small is still held, so its address cannot be used again and a different pointer really means
  // a new bitmap.
  EXPECT_NE(again, small);
  EXPECT_EQ(again->width(), 110);  // read from the file cache again

  // The argument names the photo to keep: 1, 2 and the embedded 10003 are disposed, while 12 stays
  // and is handed out again.
  factory().disposephotoCard(12);
  EXPECT_TRUE(photo1->disposed());
  EXPECT_TRUE(photo2->disposed());
  EXPECT_TRUE(portrait->disposed());
  EXPECT_FALSE(photo12->disposed());
  EXPECT_EQ(factory().getCardBitmapData(12, 3), photo12);
  EXPECT_GE(runtime().gcHints(), hints);

  // The default pictures outlive both: a new placeholder is a clean copy.
  serve(ImageFactory::cardPath(77, 0), "broken");
  auto placeholder = factory().getCardBitmapData(77, 0);
  EXPECT_EQ(placeholder->getPixel32(55, 2),
            card::res::EmbeddedPictures::make("img_minCard_default")->getPixel32(55, 2));
  // The broken answer has to be dealt with before the test ends, so that no load is left running
  // into TearDown.
  ASSERT_TRUE(settle());
}

TEST_F(ImageFactoryTest, RewardIconsComposeStarsChipMarkAndCount) {
  // The number of stars comes from the card's Color, so the card must be known to VoFactory before
  // the icon is asked for; 3 gives three stars.
  ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[{"CardId":5,"Color":3}]}})")).ok());
  // A flat base colour makes anything drawn on top visible as a pixel that differs from
  // 0xFF000080.
  ASSERT_TRUE(cache().savePicture(ImageFactory::cardPath(5, 3), *BitmapData::create(110, 110, true, 0xFF000080)));
  EXPECT_EQ(factory().getRewardIcon(Json()), nullptr);
  EXPECT_EQ(factory().getRewardIcon(Json{{"type", 6}, {"id", 1}, {"num", 1}}), nullptr);

  auto one = factory().getRewardIcon(Json{{"type", 7}, {"id", 5}, {"num", 1}});
  // The id may come as a number or as a string; "5" leads to the same card as 5.
  auto five = factory().getRewardIcon(Json{{"type", 7}, {"id", "5"}, {"num", 5}});
  ASSERT_TRUE(one && five);
  ASSERT_EQ(one->width(), 110);
  ASSERT_EQ(one->height(), 110);
  auto star = card::res::EmbeddedPictures::make("img_cardSmallStar");
  // Stars are laid from right to left. Were one 16 pixels wide, the centres tested would be x =
  // 97, 81 and 65, and the empty fourth place would be 49.
  const int sw = star->width();
  // Three stars from the right edge, 5 pixels in; the fourth place is empty.
  for (int i = 0; i < 3; ++i) EXPECT_NE(one->getPixel32(110 - 5 - (i + 1) * sw + sw / 2, 5 + sw / 2), 0xFF000080u) << i;
  EXPECT_EQ(one->getPixel32(110 - 5 - 4 * sw + sw / 2, 5 + sw / 2), 0xFF000080u);
  // The chip mark in the middle.
  EXPECT_NE(one->getPixel32(55, 55), 0xFF000080u);
  // The count sits at the bottom-right corner only when more than one.
  auto differs = [&](int x0, int y0, int x1, int y1) {
    // The right and lower bounds are excluded, so 110 can be passed for the picture's edge without
    // reading outside it.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (one->getPixel32(x, y) != five->getPixel32(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(differs(80, 85, 110, 110));
  // The two icons differ only in num, so equal pixels at the top left show that the count does not
  // reach that far.
  EXPECT_FALSE(differs(0, 0, 50, 50));

  auto coins = factory().getRewardIcon(Json{{"type", 1}, {"id", 0}, {"num", 100}});
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->width(), card::res::EmbeddedPictures::make("MoneyIcon")->width());
}

}  // namespace
