#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/PictureCache.h"
#include "support/Fixtures.h"
#include "support/HostilePictures.h"

using platform::BitmapData;
using ria::FileCache;
using ria::PictureCache;
namespace fs = std::filesystem;

namespace {

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PictureCache::resetForTests();
    dir_ = testsupport::makeTempDir("pictures");
    ASSERT_FALSE(dir_.empty());
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    folder_.name = "portraits/";
  }
  void TearDown() override {
    PictureCache::resetForTests();
    platform::Settings::instance().erase("storage_dir");
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  std::string onDisk(const std::string& name) const { return dir_ + "/storage/data/portraits/" + name; }
  std::string fileOnDisk(const std::string& name) const {
    std::ifstream in(onDisk(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> namesOnDisk() const {
    std::vector<std::string> names;
    if (!fs::is_directory(dir_ + "/storage/data/portraits")) return names;
    for (const auto& e : fs::directory_iterator(dir_ + "/storage/data/portraits"))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A file as an earlier version kept it: the picture's raw pixels.
  void keepRaw(const std::string& name, int w, int h) {
    auto raw = FileCache::BitmapDataToByteArray(BitmapData(w, h, false, 0xFF336699));
    ASSERT_TRUE(raw);
    ASSERT_TRUE(FileCache::getInstance().save(folder_.name + name, *raw).ok());
  }

  std::string dir_;
  PictureCache::Folder folder_;
};

std::string png(int w, int h, uint32_t colour = 0xFF336699) { return BitmapData(w, h, false, colour).encodePng(); }

}  // namespace

// What is kept is the file that came, within the folder's cap; a picture is
// decoded at no more than the size it is shown at, and only within the
// folder's side.
TEST_F(PictureCacheTest, AFileIsKeptAsItCameWithinItsCapAndDecodedAtTheSizeItIsShown) {
  folder_.maxFileBytes = 20000;
  folder_.maxSide = 500;
  folder_.shownWidth = 70;
  folder_.shownHeight = 70;
  const std::string small = png(40, 30), big = png(300, 200);
  ASSERT_LT(big.size(), folder_.maxFileBytes);
  for (const std::string& file : {small, big}) {
    const std::string name = PictureCache::nameFor("https://cdn.example/" + std::to_string(file.size()));
    ASSERT_TRUE(PictureCache::store(folder_, name, file));
    EXPECT_EQ(fileOnDisk(name), file) << "the file as it came";
  }
  const auto shown = PictureCache::decode(folder_, "big", big);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->width(), 70);
  EXPECT_EQ(shown->height(), 70);
  EXPECT_EQ(PictureCache::decode(folder_, "small", small)->width(), 40) << "a smaller one at its own size";

  // Above the cap, past the side, or no picture: neither kept nor shown.
  std::string noise(folder_.maxFileBytes + 1, 'x');
  const std::string over = png(2, 2) + noise;  // a picture with bytes after its end
  const struct {
    const char* what;
    std::string file;
    bool keeps;
  } cases[] = {{"above the cap", over, false},
               {"wider than the side", png(501, 2), true},
               {"no picture", "these bytes are no picture", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool damaged = false;
    EXPECT_FALSE(PictureCache::decode(folder_, "x", c.file, &damaged));
    EXPECT_TRUE(damaged);
    EXPECT_EQ(PictureCache::store(folder_, "x", c.file), c.keeps) << "a store holds only to the cap";
    PictureCache::remove(folder_, "x");
  }
  EXPECT_FALSE(fs::exists(onDisk("x")));
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "tab\there"}) {
    EXPECT_FALSE(PictureCache::store(folder_, bad, small)) << bad;
    EXPECT_FALSE(PictureCache::read(folder_, bad)) << bad;
  }
  EXPECT_EQ(PictureCache::nameFor("http://x/../../etc/passwd").find('/'), std::string::npos);
  EXPECT_TRUE(PictureCache::nameFor("").empty());
}

// A folder holds at most its bytes and its files: a file stored into a full
// folder removes the ones used longest ago, a read counting as a use.
TEST_F(PictureCacheTest, AFullFolderMakesRoomByRemovingTheFilesUsedLongestAgo) {
  const std::string file = png(64, 64);
  folder_.maxFolderBytes = file.size() * 3 + file.size() / 2;
  for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(PictureCache::store(folder_, name, file));
  ASSERT_TRUE(PictureCache::read(folder_, "a"));
  std::vector<std::string> removed;
  ASSERT_TRUE(PictureCache::store(folder_, "d", file, &removed));
  EXPECT_EQ(removed, std::vector<std::string>{"b"});
  EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_LE(PictureCache::folderBytes(folder_), folder_.maxFolderBytes);
  // A file stored again takes its own old place, removing no other.
  removed.clear();
  ASSERT_TRUE(PictureCache::store(folder_, "c", file, &removed));
  EXPECT_TRUE(removed.empty());

  // Twelve addresses of one picture: twelve files of its size, within the
  // bound of files as well.
  folder_.maxFolderBytes = PictureCache::kMaxFolderBytes;
  folder_.maxFiles = 5;
  for (int i = 0; i < 12; ++i)
    ASSERT_TRUE(
        PictureCache::store(folder_, PictureCache::nameFor("https://cdn.example/p.png?" + std::to_string(i)), file));
  EXPECT_EQ(namesOnDisk().size(), 5u);
  EXPECT_EQ(PictureCache::folderBytes(folder_), 5 * file.size());
  EXPECT_TRUE(fs::exists(onDisk(PictureCache::nameFor("https://cdn.example/p.png?11"))));
  // A file larger than the whole folder is not kept at all.
  folder_.maxFolderBytes = file.size() - 1;
  EXPECT_FALSE(PictureCache::store(folder_, "e", file));
}

// Files earlier versions kept as raw pixels, of a few kilobytes or of
// megabytes: the first use of the folder in a run removes them, a raw file
// that came after is removed when read; either is then fetched again.
TEST_F(PictureCacheTest, RawPixelFilesOfEarlierVersionsAreDiscarded) {
  keepRaw("old-small", 70, 70);
  keepRaw("old-huge", 1200, 1000);  // 4.8 MB of pixels, above the cap
  ASSERT_TRUE(FileCache::getInstance().exists("portraits/old-huge"));
  ASSERT_TRUE(PictureCache::store(folder_, "new", png(8, 8)));
  EXPECT_EQ(namesOnDisk(), std::vector<std::string>{"new"});

  keepRaw("later", 8, 8);
  bool damaged = false;
  EXPECT_FALSE(PictureCache::fileSize(folder_, "missing"));
  EXPECT_TRUE(PictureCache::fileSize(folder_, "later"));
  EXPECT_FALSE(PictureCache::read(folder_, "later", &damaged));
  EXPECT_TRUE(damaged);
  EXPECT_FALSE(PictureCache::fileSize(folder_, "later"));
  EXPECT_TRUE(PictureCache::read(folder_, "new"));
}

// A picture still shown is handed out again rather than decoded again; a
// download of that name takes its place. With a bound on decoded pixels, a
// picture past it is not decoded, and is once room is made.
TEST_F(PictureCacheTest, DecodedPicturesAreSharedWhileShownAndHeldWithinTheirBound) {
  folder_.shownWidth = 100;
  folder_.shownHeight = 100;
  folder_.maxDecodedBytes = 100 * 100 * 4 * 2;
  ASSERT_TRUE(PictureCache::store(folder_, "a", png(100, 100, 0xFFCC0000)));
  auto first = PictureCache::read(folder_, "a");
  ASSERT_TRUE(first);
  EXPECT_EQ(PictureCache::read(folder_, "a"), first);
  auto fresh = PictureCache::decode(folder_, "a", png(100, 100, 0xFF00CC00));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(PictureCache::read(folder_, "a"), fresh);
  EXPECT_EQ(PictureCache::decodedBytes(folder_), 2u * 100 * 100 * 4);

  bool damaged = true;
  EXPECT_FALSE(PictureCache::decode(folder_, "b", png(10, 10), &damaged));
  EXPECT_FALSE(damaged) << "the bound, not the file";
  first.reset();
  EXPECT_TRUE(PictureCache::decode(folder_, "b", png(10, 10)));
  fresh.reset();
  EXPECT_EQ(PictureCache::decodedBytes(folder_), 0u) << "nothing held once nothing is shown";
}

// Files a hostile server sent (text chunks of compressed zeros, pixel data
// inflating to gigabytes), each within the cap and so kept: read back as at
// the next start, each is shown without inflating what its rows do not
// need, or refused and removed, to be fetched again. The time bound is
// generous: a decoder that read everything took 8 to 24 s over these.
TEST_F(PictureCacheTest, AKeptHostileFileIsReadBackWithoutInflatingWhatItsRowsDoNotNeed) {
  for (const auto& c : testsupport::hostilePngs()) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(PictureCache::store(folder_, "kept", c.bytes));
    const uint64_t before = testsupport::inflatedBytes();
    bool damaged = false;
    const auto start = std::chrono::steady_clock::now();
    const auto shown = PictureCache::read(folder_, "kept", &damaged);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LE(testsupport::inflatedBytes() - before, testsupport::kMostInflatedForRows);
    EXPECT_LT(took.count(), 2.0);
    EXPECT_EQ(shown != nullptr, c.decodes);
    EXPECT_EQ(damaged, !c.decodes);
    EXPECT_EQ(PictureCache::fileSize(folder_, "kept").has_value(), c.decodes);
    if (shown) {
      EXPECT_EQ(shown->width(), 16);
    }
  }
}
