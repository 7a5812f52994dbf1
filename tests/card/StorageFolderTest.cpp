#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "StorageFolder.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;
using card::StorageFolder;

namespace {

std::string readAll(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every file below a folder, by its path there, with its bytes.
std::vector<std::pair<std::string, std::string>> filesIn(const fs::path& dir) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!fs::exists(dir)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out.emplace_back(fs::relative(e.path(), dir).string(), readAll(e.path()));
  std::sort(out.begin(), out.end());
  return out;
}

class StorageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::makeTempDir("storage-folder"); }
  void TearDown() override {
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  // What an earlier version left in its folder `earlier` of the data home,
  // with the installed assets beside it when `assets`.
  void earlierData(bool assets) {
    const fs::path e = home() / "card-client";
    if (assets) writeFile(e / "lang/EN.json", "{\"Push_GameName\": \"Card Battle\"}");
    writeFile(e / "local.db", "the stores");
    writeFile(e / "data/card/allcard", "cached static data");
    writeFile(e / "data/pictures/7.raw", "a cached picture");
    writeFile(e / "webview/cookies", "a cookie");
    writeFile(home() / "card-client.key", "the key");
  }
  // The folder of gathered entries as a move leaves it when the machine
  // stops before its end: made, and marked as the move's.
  void markMoving() {
    fs::create_directories(folder() + ".moving");
    ::chmod((folder() + ".moving").c_str(), 0700);
    writeFile(folder() + ".moving/" + StorageFolder::kMovingMark, earlier() + "\n");
  }
  fs::path home() const { return fs::path(dir_) / "share"; }
  std::string earlier() const { return (home() / "card-client").string(); }
  std::string folder() const { return (home() / "card-client-data").string(); }
  std::string dir_;
};

}  // namespace

TEST_F(StorageFolderTest, TheDefaultFolderIsOneThatNoInstallTakesInTheDataHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::optional<std::string> kept = xdg ? std::optional<std::string>(xdg) : std::nullopt;
  ::setenv("XDG_DATA_HOME", "/home/u/.local/share", 1);
  EXPECT_EQ(StorageFolder::defaultFolder(), "/home/u/.local/share/card-client-data");
  EXPECT_EQ(StorageFolder::earlierFolder(), "/home/u/.local/share/card-client");
  ::unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(StorageFolder::defaultFolder(), std::string(home) + "/.local/share/card-client-data");
  }
  if (kept) ::setenv("XDG_DATA_HOME", kept->c_str(), 1);
}

TEST_F(StorageFolderTest, AStorageFolderThatIsWithinOrHoldsTheAssetsFolderIsNamed) {
  fs::create_directories(dir_ + "/share/card-client/lang");
  fs::create_symlink(dir_ + "/share/card-client", dir_ + "/link");
  const std::string assets = dir_ + "/share/card-client";
  struct Case {
    const char* what;
    std::string storage;
    std::string says;  // empty: apart
  };
  const Case cases[] = {
      {"apart, beside it", dir_ + "/share/card-client-data", ""},
      {"apart, not made yet", dir_ + "/elsewhere/storage", ""},
      {"the same folder", assets, "the storage folder " + assets + " is the assets folder"},
      {"the same, with a slash", assets + "/", "the storage folder " + assets + "/ is the assets folder"},
      {"the same through a link", dir_ + "/link", "the storage folder " + dir_ + "/link is the assets folder"},
      {"within it", assets + "/lang/store",
       "the storage folder " + assets + "/lang/store lies within the assets folder " + assets},
      {"within it, through ..", dir_ + "/share/x/../card-client/data",
       "the storage folder " + dir_ + "/share/x/../card-client/data lies within the assets folder " + assets},
      {"above it", dir_ + "/share", "the storage folder " + dir_ + "/share holds the assets folder " + assets},
  };
  for (const Case& c : cases) EXPECT_EQ(StorageFolder::sharedWithAssets(c.storage, assets), c.says) << c.what;
}

// The earlier folder among the assets of an install into the data home's
// prefix: the client's entries and the key go, the assets stay untouched.
TEST_F(StorageFolderTest, AnEarlierVersionsDataIsMovedOutOfTheAssetsWithoutLoss) {
  for (const bool withAssets : {true, false}) {
    SCOPED_TRACE(withAssets ? "among the assets" : "a folder of its own");
    testsupport::removeTree(home().string());
    earlierData(withAssets);
    const auto stored = filesIn(earlier());
    if (withAssets) ::chmod((home() / "card-client/lang/EN.json").c_str(), 0644);

    const StorageFolder::Move move = StorageFolder::moveEarlier(earlier(), folder());
    EXPECT_TRUE(move.moved);
    EXPECT_EQ(move.error, "");
    std::vector<std::pair<std::string, std::string>> data;
    for (const auto& file : stored)
      if (file.first.rfind("lang/", 0) != 0) data.push_back(file);
    EXPECT_EQ(filesIn(folder()), data);
    EXPECT_EQ(readAll(home() / "card-client-data.key"), "the key");
    EXPECT_FALSE(fs::exists(home() / "card-client.key"));
    EXPECT_FALSE(fs::exists(folder() + ".moving"));
    EXPECT_EQ(fs::status(folder()).permissions() & fs::perms::all, fs::perms::owner_all);
    if (withAssets) {
      EXPECT_EQ(
          filesIn(earlier()),
          (std::vector<std::pair<std::string, std::string>>{{"lang/EN.json", "{\"Push_GameName\": \"Card Battle\"}"}}));
      EXPECT_EQ(fs::status(home() / "card-client/lang/EN.json").permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    } else {
      EXPECT_FALSE(fs::exists(earlier())) << "an empty earlier folder goes";
    }
    // Once moved, nothing moves again.
    EXPECT_FALSE(StorageFolder::moveEarlier(earlier(), folder()).moved);
  }
}

// The earlier folder may be a link (to the installed assets, say): the
// data leaves its folder, and the link stays whatever that folder still
// holds, since removing a link never asks what is behind it.
TEST_F(StorageFolderTest, AnEarlierFolderThatIsALinkStaysWithWhatItHolds) {
  for (const bool withAssets : {true, false}) {
    SCOPED_TRACE(withAssets ? "with the assets behind it" : "with only the data behind it");
    testsupport::removeTree(dir_);
    fs::create_directories(dir_);
    earlierData(withAssets);
    const std::string installed = dir_ + "/installed";
    fs::rename(earlier(), installed);
    fs::create_directory_symlink(installed, earlier());
    const StorageFolder::Move move = StorageFolder::moveEarlier(earlier(), folder());
    EXPECT_TRUE(move.moved) << move.error;
    EXPECT_EQ(readAll(folder() + "/local.db"), "the stores");
    EXPECT_TRUE(fs::is_symlink(earlier()));
    if (withAssets)
      EXPECT_EQ(readAll(earlier() + "/lang/EN.json"), "{\"Push_GameName\": \"Card Battle\"}");
    else
      EXPECT_TRUE(fs::is_empty(installed));
  }
}

TEST_F(StorageFolderTest, NothingMovesWhenTheFolderIsThereOrTheEarlierOneHoldsNoData) {
  // The new folder is there already: the earlier data stays as it is.
  earlierData(true);
  const auto before = filesIn(earlier());
  writeFile(folder() + "/local.db", "the new stores");
  StorageFolder::Move move = StorageFolder::moveEarlier(earlier(), folder());
  EXPECT_FALSE(move.moved);
  EXPECT_EQ(move.error, "");
  EXPECT_EQ(filesIn(earlier()), before);
  EXPECT_EQ(readAll(folder() + "/local.db"), "the new stores");
  EXPECT_TRUE(fs::exists(home() / "card-client.key"));

  // Only assets where the earlier data would be, or no such folder.
  testsupport::removeTree(home().string());
  writeFile(home() / "card-client/lang/EN.json", "{}");
  move = StorageFolder::moveEarlier(earlier(), folder());
  EXPECT_FALSE(move.moved);
  EXPECT_FALSE(fs::exists(folder()));
  EXPECT_FALSE(fs::exists(folder() + ".moving"));
  move = StorageFolder::moveEarlier(dir_ + "/nowhere", folder());
  EXPECT_FALSE(move.moved);
  EXPECT_EQ(move.error, "");
}

// A move the machine cut short goes on at the next start; one that cannot
// go on puts back what it moved and says why.
TEST_F(StorageFolderTest, AMoveCutShortGoesOnAndOneThatFailsPutsEverythingBack) {
  earlierData(true);
  const auto stored = filesIn(earlier());
  // Cut short after the database and the key had moved aside.
  markMoving();
  fs::rename(home() / "card-client/local.db", folder() + ".moving/local.db");
  fs::rename(home() / "card-client.key", home() / "card-client-data.key");
  StorageFolder::Move move = StorageFolder::moveEarlier(earlier(), folder());
  EXPECT_TRUE(move.moved) << move.error;
  EXPECT_EQ(readAll(folder() + "/local.db"), "the stores");
  EXPECT_EQ(readAll(folder() + "/data/pictures/7.raw"), "a cached picture");
  EXPECT_EQ(readAll(home() / "card-client-data.key"), "the key");
  EXPECT_EQ(filesIn(earlier()).size(), 1u);
  EXPECT_FALSE(fs::exists(folder() + "/" + StorageFolder::kMovingMark)) << "the mark goes once the folder is in place";

  // Two copies of the file cache (an earlier version ran again while a
  // move was cut short): neither is lost, nothing else moves.
  testsupport::removeTree(home().string());
  earlierData(true);
  markMoving();
  writeFile(folder() + ".moving/data/card/allcard", "another copy");
  move = StorageFolder::moveEarlier(earlier(), folder());
  EXPECT_FALSE(move.moved);
  EXPECT_EQ(move.error, "cannot move the stored data of an earlier version from " + earlier() + " to " + folder() +
                            " (" + folder() +
                            ".moving/data is there too); it stays where it was: move it by hand, or "
                            "name a storage folder with --storage DIR");
  EXPECT_EQ(filesIn(earlier()), stored);
  EXPECT_EQ(readAll(home() / "card-client.key"), "the key");
  EXPECT_EQ(filesIn(folder() + ".moving"),
            (std::vector<std::pair<std::string, std::string>>{{StorageFolder::kMovingMark, earlier() + "\n"},
                                                              {"data/card/allcard", "another copy"}}));
  EXPECT_FALSE(fs::exists(folder()));

  // The key's new place is taken: what the move made for the entries goes
  // with them, so nothing of this start is left behind.
  testsupport::removeTree(home().string());
  earlierData(false);
  writeFile(home() / "card-client-data.key", "another key");
  const auto before = filesIn(earlier());
  move = StorageFolder::moveEarlier(earlier(), folder());
  EXPECT_FALSE(move.moved);
  EXPECT_NE(move.error.find("card-client-data.key is there too"), std::string::npos) << move.error;
  EXPECT_EQ(filesIn(earlier()), before);
  EXPECT_EQ(readAll(home() / "card-client.key"), "the key");
  EXPECT_FALSE(fs::exists(folder() + ".moving"));
  EXPECT_FALSE(fs::exists(folder()));
}

// The folder the entries are gathered in is taken only as the move made
// it. Planted in its place, a link would have the stored data moved to
// wherever it points and the storage folder become that link; a folder
// the move did not make would put its own local.db in place of the
// stores. Each stops the move with one line saying why, nothing moved.
TEST_F(StorageFolderTest, AMovingFolderThatTheMoveDidNotMakeStopsTheMove) {
  const std::string aside = folder() + ".moving";
  const std::string elsewhere = dir_ + "/elsewhere";
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string why;  // empty: the move goes on
  };
  const Case cases[] = {
      {"a link to a folder", [&] { fs::create_directories(elsewhere), fs::create_directory_symlink(elsewhere, aside); },
       aside + " is a link, not a folder this move made"},
      {"a link to a file",
       [&] { writeFile(elsewhere + "/local.db", "planted"), fs::create_symlink(elsewhere + "/local.db", aside); },
       aside + " is a link, not a folder this move made"},
      {"a dangling link", [&] { fs::create_directory_symlink(elsewhere, aside); },
       aside + " is a link, not a folder this move made"},
      {"a file", [&] { writeFile(aside, "a file"); }, aside + " is not a folder"},
      {"a folder the move did not make", [&] { writeFile(aside + "/local.db", "planted"); },
       aside + " was not made by this move"},
      {"a mark of another move", [&] { writeFile(aside + "/" + StorageFolder::kMovingMark, "/somewhere/else\n"); },
       aside + " was not made by this move"},
      {"a mark that is a link",
       [&] {
         writeFile(elsewhere + "/mark", earlier() + "\n");
         fs::create_directories(aside);
         fs::create_symlink(elsewhere + "/mark", aside + "/" + StorageFolder::kMovingMark);
       },
       aside + " was not made by this move"},
      {"an empty folder (made, and cut short before its mark)", [&] { fs::create_directories(aside); }, ""},
      {"the move's own, cut short", [&] { markMoving(), fs::rename(home() / "card-client/data", aside + "/data"); },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::removeTree(home().string());
    testsupport::removeTree(elsewhere);
    // The earlier data without a local.db of its own, so that one planted
    // aside would meet nothing that stops the move.
    earlierData(true);
    fs::remove(home() / "card-client/local.db");
    const auto stored = filesIn(earlier());
    c.plant();
    const auto planted = filesIn(elsewhere);
    const StorageFolder::Move move = StorageFolder::moveEarlier(earlier(), folder());
    if (!c.why.empty()) {
      EXPECT_FALSE(move.moved);
      EXPECT_EQ(move.error,
                "cannot move the stored data of an earlier version from " + earlier() + " to " + folder() + " (" +
                    c.why + "); it stays where it was: move it by hand, or name a storage folder with --storage DIR");
      EXPECT_EQ(filesIn(earlier()), stored);
      EXPECT_EQ(readAll(home() / "card-client.key"), "the key");
      EXPECT_FALSE(fs::exists(fs::symlink_status(folder())));
      EXPECT_FALSE(fs::exists(home() / "card-client-data.key"));
      EXPECT_EQ(filesIn(elsewhere), planted) << "nothing goes where a link points";
      EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << "what was planted stays for the user to see";
    } else {
      EXPECT_TRUE(move.moved) << move.error;
      EXPECT_EQ(move.error, "");
      EXPECT_FALSE(fs::is_symlink(folder()));
      EXPECT_EQ(filesIn(folder()),
                (std::vector<std::pair<std::string, std::string>>{{"data/card/allcard", "cached static data"},
                                                                  {"data/pictures/7.raw", "a cached picture"},
                                                                  {"webview/cookies", "a cookie"}}));
      EXPECT_EQ(readAll(home() / "card-client-data.key"), "the key");
      EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
    }
  }
}

// Another user's folder in that place is not the move's either (this
// needs the right to give a folder away, so it runs as root only).
TEST_F(StorageFolderTest, AMovingFolderOfAnotherUserStopsTheMove) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder another user's";
  earlierData(false);
  const auto stored = filesIn(earlier());
  const std::string aside = folder() + ".moving";
  markMoving();
  ASSERT_EQ(::chown(aside.c_str(), 65534, 65534), 0);
  const StorageFolder::Move move = StorageFolder::moveEarlier(earlier(), folder());
  EXPECT_FALSE(move.moved);
  EXPECT_NE(move.error.find("(" + aside + " belongs to another user)"), std::string::npos) << move.error;
  EXPECT_EQ(filesIn(earlier()), stored);
  EXPECT_FALSE(fs::exists(folder()));
}

// Another program may swap a link or a folder in by path at any moment of
// the move: the folder of gathered entries once it was checked, before the
// entries go into it or before it is renamed into place, or the storage
// folder's own name. The entries go only into the folder the move checked,
// and what is renamed into place is checked again before it is kept: the
// move stops with one line saying why, everything put back, nothing where
// the link points, the storage folder never a link.
TEST_F(StorageFolderTest, ALinkOrFolderSwappedInDuringTheMoveTakesNothing) {
  using Moment = StorageFolder::Moment;
  const std::string aside = folder() + ".moving";
  const std::string elsewhere = dir_ + "/elsewhere";
  // Where the swap puts the folder the move made.
  const std::string taken = dir_ + "/taken";
  auto linkAside = [&] {
    fs::rename(aside, taken);
    fs::create_directory_symlink(elsewhere, aside);
  };
  struct Case {
    const char* what;
    Moment at;
    std::function<void()> swap;
    std::string why;
    bool plantedAtFolder;  // the swap put something at the storage folder's name
  };
  const Case cases[] = {
      {"a link in place of the gathering folder before the entries go in", Moment::Gathering, linkAside,
       aside + " is no longer the folder the entries were gathered in", false},
      {"a link in place of the gathering folder before it goes into place", Moment::Placing, linkAside,
       folder() + " is not the folder the entries were gathered in", false},
      {"another folder in place of the gathering folder before it goes into place", Moment::Placing,
       [&] {
         fs::rename(aside, taken);
         writeFile(aside + "/local.db", "planted");
         writeFile(aside + "/" + StorageFolder::kMovingMark, earlier() + "\n");
       },
       folder() + " is not the folder the entries were gathered in", false},
      {"a link at the storage folder's name before the folder goes into place", Moment::Placing,
       [&] { fs::create_directory_symlink(elsewhere, folder()); }, folder() + " is there too", true},
      {"a link at the storage folder's name before the entries go in", Moment::Gathering,
       [&] { fs::create_directory_symlink(elsewhere, folder()); }, folder() + " is there too", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::removeTree(home().string());
    testsupport::removeTree(elsewhere);
    testsupport::removeTree(taken);
    earlierData(true);
    writeFile(elsewhere + "/note", "the link's own folder");
    const auto stored = filesIn(earlier());
    const auto planted = filesIn(elsewhere);
    int swaps = 0;
    const StorageFolder::Move move = StorageFolder::moveEarlier(earlier(), folder(), [&](Moment m) {
      if (m == c.at && swaps++ == 0) c.swap();
    });
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(move.moved);
    EXPECT_EQ(move.error, "cannot move the stored data of an earlier version from " + earlier() + " to " + folder() +
                              " (" + c.why +
                              "); it stays where it was: move it by hand, or name a storage folder with --storage DIR");
    EXPECT_EQ(filesIn(earlier()), stored);
    EXPECT_EQ(readAll(home() / "card-client.key"), "the key");
    EXPECT_FALSE(fs::exists(home() / "card-client-data.key"));
    EXPECT_EQ(filesIn(elsewhere), planted) << "nothing goes where a link points";
    EXPECT_TRUE(filesIn(taken).empty()) << "nothing is left in the folder the move made";
    if (c.plantedAtFolder)
      EXPECT_TRUE(fs::is_symlink(folder())) << "what was planted stays for the user to see";
    else
      EXPECT_FALSE(fs::exists(fs::symlink_status(folder()))) << "the storage folder is never what was swapped in";
  }
}
