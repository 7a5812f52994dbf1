#include "platform/storage/PrivateFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/storage/FileStore.h"
#include "platform/storage/KeyValueStore.h"
#include "support/Fixtures.h"

using platform::PrivateFiles;
namespace fs = std::filesystem;

namespace {

unsigned modeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xFFFF;
}

void makeFile(const std::string& path, unsigned mode) {
  std::ofstream(path) << "x";
  ::chmod(path.c_str(), mode);
}

// Everything the client writes lands for the user alone even when it was
// started under a wide umask; the files an earlier run left wide open are
// narrowed, without following a link out of the folder.
class PrivateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("private");
    ASSERT_FALSE(dir_.empty());
    oldMask_ = ::umask(022);
  }
  void TearDown() override {
    ::umask(oldMask_);
    testsupport::removeTree(dir_);
  }
  std::string dir_;
  mode_t oldMask_ = 0;
};

}  // namespace

TEST_F(PrivateFilesTest, WhatTheStoresWriteIsTheUsersAloneWhateverTheUmask) {
  platform::FileStore files(dir_ + "/storage/data");
  ASSERT_TRUE(files.write("card/110_110/img.jpg", std::string_view("pixels")).ok());
  for (const char* folder : {"/storage", "/storage/data", "/storage/data/card", "/storage/data/card/110_110"})
    EXPECT_EQ(modeOf(dir_ + folder), 0700u) << folder;
  EXPECT_EQ(modeOf(dir_ + "/storage/data/card/110_110/img.jpg"), 0600u);

  const std::string db = dir_ + "/storage/local.db";
  {
    platform::KeyValueStore store(db);
    ASSERT_TRUE(store.write("game", platform::Json{{"a", 1}}).ok());
  }
  EXPECT_EQ(modeOf(db), 0600u);
  // A database an older run left readable by everyone is narrowed when it
  // is opened.
  ::chmod(db.c_str(), 0644);
  { platform::KeyValueStore again(db); }
  EXPECT_EQ(modeOf(db), 0600u);
}

TEST_F(PrivateFilesTest, TighteningNarrowsTheTreeButNeverFollowsALink) {
  const std::string root = dir_ + "/storage";
  fs::create_directories(root + "/webview/data");
  ::chmod(root.c_str(), 0755);
  ::chmod((root + "/webview").c_str(), 0775);
  ::chmod((root + "/webview/data").c_str(), 0777);
  makeFile(root + "/local.db", 0644);
  makeFile(root + "/webview/data/cookies.sqlite", 0664);
  makeFile(root + "/already.bin", 0600);
  const std::string outside = dir_ + "/elsewhere.txt";
  makeFile(outside, 0644);
  fs::create_symlink(outside, root + "/link.txt");
  fs::create_directories(dir_ + "/elsewhere-folder");
  ::chmod((dir_ + "/elsewhere-folder").c_str(), 0755);
  fs::create_directory_symlink(dir_ + "/elsewhere-folder", root + "/linked-folder");

  EXPECT_EQ(PrivateFiles::tighten(root), 5u);
  for (const char* folder : {"", "/webview", "/webview/data"}) EXPECT_EQ(modeOf(root + folder), 0700u) << folder;
  for (const char* file : {"/local.db", "/webview/data/cookies.sqlite", "/already.bin"})
    EXPECT_EQ(modeOf(root + file), 0600u) << file;
  EXPECT_EQ(modeOf(outside), 0644u);
  EXPECT_EQ(modeOf(dir_ + "/elsewhere-folder"), 0755u);
  // Done once, there is nothing left to do; a single file is narrowed too.
  EXPECT_EQ(PrivateFiles::tighten(root), 0u);
  makeFile(dir_ + "/storage.key", 0640);
  EXPECT_EQ(PrivateFiles::tighten(dir_ + "/storage.key"), 1u);
  EXPECT_EQ(modeOf(dir_ + "/storage.key"), 0600u);
  EXPECT_EQ(PrivateFiles::tighten(dir_ + "/no-such-thing"), 0u);
}
