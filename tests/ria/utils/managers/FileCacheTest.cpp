/*
 * Runs the file cache against a real temporary folder and checks the disk with std::filesystem as
 * well as through the cache's own answers. Bytes saved under a name become a plain file below
 * storage_dir's data folder, and picture tests push pixels through a raw byte layout that the
 * cached files share. The cache is a singleton that finds its folders through the process-wide
 * Settings, so the fixture sets storage_dir before each test and erases it afterwards. Saving and
 * decoding both take over the caller's buffer, which decides the order of many checks here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "ria/utils/managers/FileCache.h"
#include "support/Fixtures.h"

using platform::BitmapData;
using platform::Bytes;
using ria::FileCache;
namespace fs = std::filesystem;

namespace {

class FileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("filecache");
    // A fatal failure here keeps the test body from running; with an empty dir_ the storage path
    // would become "/storage" at the root of the disk.
    ASSERT_FALSE(dir_.empty());
    storage_ = dir_ + "/storage";
    // The storage folder itself is not created, so the first save has to make it together with
    // data and the folders in the name.
    platform::Settings::instance().set("storage_dir", storage_);
  }
  void TearDown() override {
    platform::Settings::instance().erase("storage_dir");
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  FileCache& cache() { return FileCache::getInstance(); }
  std::string onDisk(const std::string& name) { return storage_ + "/data/" + name; }

  std::string dir_;
  std::string storage_;
};

// A raw picture file: pixels as given, then the two sizes.
Bytes rawPicture(uint32_t width, uint32_t height, size_t pixelBytes) {
  // The pixel count is independent of the two sizes, so callers can build files that contradict
  // themselves. The sizes follow with the highest byte first: 4097 becomes 00 00 10 01.
  Bytes b(pixelBytes, 0x7f);
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  }
  return b;
}

}  // namespace

TEST_F(FileCacheTest, TextFilesAreUtf8BytesUnderDataWithTheirFolders) {
  // É takes two bytes in UTF-8 and 龍 three, so a size counted in characters would not match the
  // file size below.
  const std::string text = "{\"Cards\":[{\"CardName\":\"Élan 龍\"}]}";
  Bytes bytes = FileCache::StringToByteArray(text);
  // A save empties the buffer it is given; from here on the content has to be compared with text.
  ASSERT_TRUE(cache().save("card/allcard", bytes).ok());
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(fs::is_regular_file(onDisk("card/allcard")));
  EXPECT_EQ(fs::file_size(onDisk("card/allcard")), text.size());  // no mark, length or terminator
  EXPECT_TRUE(cache().exists("card/allcard"));
  EXPECT_EQ(FileCache::ByteArrayToString(cache().read("card/allcard")), text);
  EXPECT_EQ(cache().getFilePath("card/allcard"), fs::absolute(onDisk("card/allcard")).lexically_normal().string());
  EXPECT_EQ(cache().getPath(), fs::absolute(storage_).lexically_normal().string());

  // The emptied buffer saved again empties the file.
  ASSERT_TRUE(cache().save("card/allcard", bytes).ok());
  EXPECT_EQ(fs::file_size(onDisk("card/allcard")), 0u);

  cache().del("card/allcard");
  EXPECT_FALSE(cache().exists("card/allcard"));
  EXPECT_FALSE(cache().read("card/allcard"));
  EXPECT_FALSE(FileCache::ByteArrayToString(std::nullopt));
}

// The static data's parser reads a file in place: one buffer, the file's
// bytes followed by zeros to spare.
TEST_F(FileCacheTest, AFileIsReadIntoOneBufferWithRoomToSpare) {
  const std::string text = "{\"data\":[]}";
  Bytes bytes = FileCache::StringToByteArray(text);
  ASSERT_TRUE(cache().save("map/allstage", bytes).ok());
  auto padded = cache().readPadded("map/allstage", 64);
  ASSERT_TRUE(padded);
  EXPECT_EQ(padded->size, text.size());
  EXPECT_EQ(padded->padding, 64u);
  EXPECT_EQ(std::string(padded->data.get(), padded->size), text);
  EXPECT_EQ(std::string(padded->data.get() + padded->size, 64), std::string(64, '\0'));

  // An empty file gives a result of size 0, whereas a missing file, a refused name and a folder
  // give no result at all.
  Bytes empty;
  ASSERT_TRUE(cache().save("rune/allrune", empty).ok());
  auto none = cache().readPadded("rune/allrune", 8);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->size, 0u);
  EXPECT_FALSE(cache().readPadded("card/allcard", 64));  // missing
  EXPECT_FALSE(cache().readPadded("../outside", 64));    // refused name
  fs::create_directories(onDisk("card/folder"));
  EXPECT_FALSE(cache().readPadded("card/folder", 64));  // not a file
}

TEST_F(FileCacheTest, NamesFromServerDataNeverLeaveTheDataFolder) {
  fs::create_directories(storage_);
  // Both files are targets for the names below: from storage/data, "../local.db" leads to the
  // first and "../../outside" to the second.
  std::ofstream(storage_ + "/local.db") << "store";
  std::ofstream(dir_ + "/outside") << "outside";
  for (const char* name :
       {"../local.db", "../../outside", "card/../../local.db", "/etc/passwd", "card\\..\\x", "", "card//x", "./x"}) {
    SCOPED_TRACE(name);
    Bytes b = FileCache::StringToByteArray("overwritten");
    EXPECT_FALSE(cache().save(name, b).ok());
    // Even a refused save empties the buffer, so a caller cannot try again with the same bytes.
    EXPECT_TRUE(b.empty());
    EXPECT_FALSE(cache().exists(name));
    EXPECT_FALSE(cache().read(name));
    EXPECT_EQ(cache().getFilePath(name), "");
    // A delete reports nothing; that it touched neither target shows only after the loop, when
    // both files are still there.
    cache().del(name);
  }
  std::ifstream db(storage_ + "/local.db");
  std::string content((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "store");
  EXPECT_TRUE(fs::exists(dir_ + "/outside"));
}

TEST_F(FileCacheTest, WithoutAStorageFolderNothingIsCached) {
  platform::Settings::instance().erase("storage_dir");
  Bytes b = FileCache::StringToByteArray("x");
  EXPECT_FALSE(cache().save("x", b).ok());
  EXPECT_FALSE(cache().exists("x"));
  EXPECT_FALSE(cache().read("x"));
}

TEST_F(FileCacheTest, PictureOfTwoByOneIsSixteenPixelBytesThenTheSizes) {
  auto picture = BitmapData::create(2, 1, true, 0);
  picture->setPixel32(0, 0, 0xFF112233);
  // Half-transparent full red tells straight from premultiplied colour: premultiplied, the red
  // byte would be stored as about 0x80 instead of 0xFF.
  picture->setPixel32(1, 0, 0x80FF0000);
  auto bytes = FileCache::BitmapDataToByteArray(*picture);
  ASSERT_TRUE(bytes);
  const Bytes expected = {0xFF, 0x11, 0x22, 0x33, 0x80, 0xFF, 0x00, 0x00,  // alpha, red, green, blue, straight
                          0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01};
  EXPECT_EQ(*bytes, expected);

  auto back = FileCache::ByteArrayToBitmapData(*bytes);
  ASSERT_TRUE(back);
  // A successful decode consumes the buffer, while a failed one leaves it as it was.
  EXPECT_TRUE(bytes->empty());
  EXPECT_EQ(back->width(), 2);
  EXPECT_EQ(back->height(), 1);
  EXPECT_TRUE(back->transparent());
  EXPECT_EQ(back->getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(back->getPixel32(1, 0), 0x80FF0000u);

  ASSERT_TRUE(cache().savePicture("map/1.jpg", *back));
  EXPECT_EQ(fs::file_size(onDisk("map/1.jpg")), 16u);
  auto cached = cache().readPicture("map/1.jpg");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->getPixels(cached->rect()), back->getPixels(back->rect()));
}

TEST_F(FileCacheTest, PictureFilesThatAreNotWholePicturesReadAsNone) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // A 2 by 1 picture needs exactly 8 pixel bytes, so 4 and 9 both fail. The 4097 case has the
  // right length and fails on its width alone. 0x10000 times 0x10000 is 2^32, which is 0 in 32
  // bits and would then agree with a file that has no pixels.
  const std::vector<Case> cases = {
      {"shorter than the sizes", Bytes{0, 0, 0, 2, 0, 0, 0}},
      {"empty", Bytes{}},
      {"width 0", rawPicture(0, 1, 0)},
      {"height 0", rawPicture(3, 0, 0)},
      {"too short for its sizes", rawPicture(2, 1, 4)},
      {"pixels cut short by a byte", rawPicture(2, 2, 15)},
      {"a byte too long", rawPicture(2, 1, 9)},
      {"wider than any picture", rawPicture(4097, 1, 4097 * 4)},
      {"absurd sizes in a small file", rawPicture(0xFFFFFFFF, 0xFFFFFFFF, 16)},
      {"sizes whose product wraps 32 bits", rawPicture(0x10000, 0x10000, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes b = c.bytes;
    EXPECT_EQ(FileCache::ByteArrayToBitmapData(b), nullptr);
    EXPECT_EQ(b, c.bytes);  // left as it was

    // A damaged cached file goes, so that the picture is fetched again.
    Bytes file = c.bytes;
    ASSERT_TRUE(cache().save("card/110_110/img_photoCard_1.jpg", file).ok());
    EXPECT_EQ(cache().readPicture("card/110_110/img_photoCard_1.jpg"), nullptr);
    EXPECT_FALSE(cache().exists("card/110_110/img_photoCard_1.jpg"));
  }
  // With the 4097 case above, this fixes the limit: a width of 4096 is still a picture.
  Bytes largest = rawPicture(4096, 1, 4096 * 4);
  auto wide = FileCache::ByteArrayToBitmapData(largest);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width(), 4096);
}

TEST_F(FileCacheTest, ReleasedPictureHasNoBytes) {
  auto picture = BitmapData::create(4, 4);
  picture->dispose();
  EXPECT_FALSE(FileCache::BitmapDataToByteArray(*picture));
  EXPECT_FALSE(cache().savePicture("mainBg", *picture));
  EXPECT_FALSE(cache().exists("mainBg"));
}

TEST_F(FileCacheTest, ApplicationFolderReadsAreKeptOnlyWhenAsked) {
  std::string app = dir_ + "/app";
  fs::create_directories(app);
  platform::Settings::instance().set("assets_dir", app);
  std::ofstream(app + "/config.txt") << "one";
  // This read keeps nothing, so the next one sees "two". That one asks for its bytes to be kept,
  // and the third read gets them although the file already says "three".
  EXPECT_EQ(cache().appdirread("config.txt"), FileCache::StringToByteArray("one"));
  std::ofstream(app + "/config.txt") << "two";
  EXPECT_EQ(cache().appdirread("config.txt", true), FileCache::StringToByteArray("two"));
  std::ofstream(app + "/config.txt") << "three";
  EXPECT_EQ(cache().appdirread("config.txt"), FileCache::StringToByteArray("two"));
  EXPECT_FALSE(cache().appdirread("missing.txt"));
  EXPECT_FALSE(cache().appdirread("../filecache-escape"));
  // TearDown erases only storage_dir, so this setting would otherwise reach the tests that follow.
  platform::Settings::instance().erase("assets_dir");
}
