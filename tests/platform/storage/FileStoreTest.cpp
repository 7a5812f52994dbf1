/*
 * Checks a file store that is confined to one root folder: which names it takes, how files and
 * folders read back, and that a write swaps in a whole new file. The fixture puts the root one
 * level below a temporary base folder and lists the base, so a file that landed outside the root,
 * or a temporary file left behind, shows up in the comparison. Failures come back as results with
 * a message, and the tests match a fragment of it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/FileStore.h"
#include "support/Fixtures.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class FileStoreTest : public ::testing::Test {
 protected:
  // The root is a folder inside base_, so a name such as "../x" that got through would land in
  // base_, where allFiles() sees it.
  void SetUp() override {
    base_ = testsupport::makeTempDir("filestore");
    ASSERT_FALSE(base_.empty());
    root_ = base_ + "/root";
    fs::create_directories(root_);
  }
  void TearDown() override {
    // After a failure the folder stays on disk, so its files can be looked at.
    if (!HasFailure()) testsupport::removeTree(base_);
  }
  // Every file under the base folder, root included, as relative paths.
  std::vector<std::string> allFiles() const {
    std::vector<std::string> out;
    // Folders are listed as well as files, which is why "root" itself appears. The iterator's
    // order is unspecified, so the list is sorted before it is compared.
    for (const auto& e : fs::recursive_directory_iterator(base_)) out.push_back(fs::relative(e.path(), base_).string());
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string base_;
  std::string root_;
};

}  // namespace

TEST_F(FileStoreTest, NamesOutsideTheRootAreRefused) {
  FileStore files(root_);
  // Each name comes with a fragment of the reason it must give. The names with a NUL need an
  // explicit length: without it the string would end at the NUL, and "x" alone is a good name.
  const std::pair<std::string, const char*> refused[] = {
      {"../x", "\"..\" part"}, {"a/../../x", "\"..\" part"},    {"..", "\"..\" part"},
      {"./a", "\".\" part"},   {"/etc/passwd", "absolute"},     {"a\\b", "backslash"},
      {"..\\x", "backslash"},  {"a//b", "empty part"},          {"a/", "empty part"},
      {"", "empty"},           {std::string("a\0b", 3), "NUL"}, {std::string("x\0/../../y", 10), "NUL"},
  };
  for (const auto& [name, why] : refused) {
    SCOPED_TRACE(testing::PrintToString(name));
    // checkName() is asked directly, then each operation is tried with the same name, as all of
    // them have to refuse it and not just write().
    EXPECT_NE(FileStore::checkName(name).find(why), std::string::npos) << FileStore::checkName(name);
    auto w = files.write(name, std::string_view("evil"));
    EXPECT_FALSE(w.ok());
    EXPECT_NE(w.error().find("refused"), std::string::npos) << w.error();
    EXPECT_FALSE(files.read(name).ok());
    EXPECT_FALSE(files.readText(name).ok());
    EXPECT_FALSE(files.exists(name));
    EXPECT_FALSE(files.remove(name).ok());
    EXPECT_FALSE(files.size(name).ok());
    // The empty name is left out here; list() without a name, used in the next test, gives the
    // root.
    if (!name.empty()) {
      EXPECT_FALSE(files.list(name).ok());
    }
  }
  EXPECT_EQ(allFiles(), std::vector<std::string>{"root"}) << "nothing written anywhere";

  // Dots are refused only when they make up a whole part as "." or "..". Inside a longer part, or
  // three in a row, they are ordinary characters.
  for (const char* fine : {"a", "a/b/c.txt", "..a", "a..b", ".hidden", "a/...", "space name", "\xc3\xa9"}) {
    EXPECT_EQ(FileStore::checkName(fine), "") << fine;
  }
}

TEST_F(FileStoreTest, FilesRoundTripAndFoldersList) {
  FileStore files(root_);
  // Zero bytes, 255 and both line-end characters: handling it as a C string or as text could cut
  // or change it.
  const Bytes binary = {0, 1, 2, 255, 0, 10, 13};
  // No folder has been made yet, so write() has to create cache and cache/pics itself.
  ASSERT_TRUE(files.write("cache/pics/card 1.png", binary).ok());
  ASSERT_TRUE(files.write("cache/data.json", std::string_view("{\"a\":1}")).ok());
  ASSERT_TRUE(files.write("top.txt", std::string_view("")).ok());

  EXPECT_EQ(files.read("cache/pics/card 1.png").value(), binary);
  EXPECT_EQ(files.readText("cache/data.json").value(), "{\"a\":1}");
  EXPECT_EQ(files.size("cache/pics/card 1.png").value(), binary.size());
  EXPECT_EQ(files.size("top.txt").value(), 0u);
  EXPECT_TRUE(files.exists("cache"));
  EXPECT_TRUE(files.exists("top.txt"));
  EXPECT_FALSE(files.exists("nope"));

  // Lists direct children, in name order: cache, then top.txt, with nothing from inside cache.
  auto top = files.list();
  ASSERT_TRUE(top.ok()) << top.error();
  ASSERT_EQ(top->size(), 2u);
  EXPECT_EQ((*top)[0].name, "cache");
  EXPECT_TRUE((*top)[0].folder);
  EXPECT_EQ((*top)[1].name, "top.txt");
  EXPECT_FALSE((*top)[1].folder);
  auto cache = files.list("cache");
  ASSERT_TRUE(cache.ok());
  ASSERT_EQ(cache->size(), 2u);
  EXPECT_EQ((*cache)[0].name, "data.json");
  EXPECT_EQ((*cache)[0].size, 7u);

  // Three ways a read fails, told apart by the message: no such entry, a folder, and a path that
  // runs through a plain file.
  const std::pair<ErrorOr<Bytes>, const char*> errors[] = {
      {files.read("nope"), "does not exist"},
      {files.read("cache"), "is a folder"},
      {files.read("top.txt/x"), "could not be opened"},
  };
  for (const auto& [result, expected] : errors) {
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error().find(expected), std::string::npos) << result.error();
  }
  EXPECT_FALSE(files.size("cache").ok());
  EXPECT_FALSE(files.list("nope").ok());
  EXPECT_FALSE(files.list("top.txt").ok());

  // Removing something that is not there is a success with the value false, unlike a refused name,
  // which is an error. A folder goes with its contents.
  EXPECT_TRUE(files.remove("cache/data.json").value());
  EXPECT_FALSE(files.remove("cache/data.json").value()) << "nothing left to remove";
  EXPECT_TRUE(files.remove("cache").value());
  EXPECT_FALSE(files.exists("cache/pics/card 1.png"));
  EXPECT_EQ(allFiles(), (std::vector<std::string>{"root", "root/top.txt"}));
}

TEST_F(FileStoreTest, WriteReplacesTheFileWhole) {
  FileStore files(root_);
  ASSERT_TRUE(files.write("save/record.bin", std::string_view("old contents")).ok());
  const std::string path = root_ + "/save/record.bin";
  // A reader that opened the old file keeps reading the old file: the new
  // one was made beside it and renamed over, never rewritten in place.
  int reader = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  struct stat before {};
  ::fstat(reader, &before);
  ASSERT_TRUE(files.write("save/record.bin", std::string_view("new")).ok());
  char buffer[32] = {};
  // Reads from offset 0 through the descriptor opened before the write, which still refers to the
  // old file although the name now leads to the new one.
  ssize_t n = ::pread(reader, buffer, sizeof buffer, 0);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), "old contents");
  struct stat after {};
  ::stat(path.c_str(), &after);
  // The new file was made while the reader still held the old one, so the system could not give it
  // the same inode number.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(files.readText("save/record.bin").value(), "new");
  // The replaced file can be read and written by its owner and by nobody else.
  EXPECT_EQ(after.st_mode & 0777, 0600u);

  // A write that cannot land leaves what was there and no temporary file.
  ASSERT_TRUE(files.write("save/folder/inner", std::string_view("kept")).ok());
  // A file cannot be renamed over a folder, so this write gets as far as the last step and fails
  // there; the listing below shows that its temporary file is gone. The next write fails because
  // its parent is a plain file.
  auto onFolder = files.write("save/folder", std::string_view("x"));
  EXPECT_FALSE(onFolder.ok());
  EXPECT_NE(onFolder.error().find("could not be replaced"), std::string::npos) << onFolder.error();
  auto underFile = files.write("save/record.bin/child", std::string_view("x"));
  EXPECT_FALSE(underFile.ok());
  EXPECT_EQ(files.readText("save/folder/inner").value(), "kept");
  EXPECT_EQ(allFiles(), (std::vector<std::string>{"root", "root/save", "root/save/folder", "root/save/folder/inner",
                                                  "root/save/record.bin"}));
}
