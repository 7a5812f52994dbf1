#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "support/Fixtures.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() : root(testsupport::makeTempDir("assets")) {
    folder = root + "/assets";
    fs::create_directories(folder + "/img");
    fs::create_directories(folder + "/sound");
    write(folder + "/img/card.png", "\x89PNG\r\n\x1a\nrest");
    write(folder + "/img/photo.jpg", "\xff\xd8\xff\xe0jfif");
    write(folder + "/sound/click.wav", "RIFFwav");
    write(root + "/secret.txt", "outside");
    assets.setFolder(folder);
  }
  ~AssetsTest() override {
    assets.clear();
    Settings::instance().erase("assets_dir");
    testsupport::removeTree(root);
  }
  static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string text(const SharedBytes& b) { return b ? std::string(b->begin(), b->end()) : "<null>"; }

  Assets& assets = Assets::instance();
  std::string root;
  std::string folder;
};

}  // namespace

TEST_F(AssetsTest, RegisteredEntriesAreFoundAndMissingNamesAreQuiet) {
  std::vector<std::string> logged;
  Log::setEnabled("all");
  Log::setSink([&](Log::Level, const std::string& c, const std::string& m) { logged.push_back(c + m); });

  assets.registerPicture("logo", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
  assets.registerPicture("odd", {1, 2, 3});
  int made = 0;
  assets.registerPictureFactory("drawn", [&made] {
    ++made;
    return std::shared_ptr<BitmapData>();
  });
  assets.registerSound("beep", {'R', 'I', 'F', 'F'});
  assets.registerFont("title", {"/usr/share/fonts/x.ttf", "Title Sans"});
  assets.registerFont("body", {"fonts/body.ttf", "Body"});
  assets.registerClip("btn_close", Assets::ClipFactory());

  auto logo = assets.picture("logo");
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->format, "png");
  EXPECT_EQ(logo->bytes->size(), 8u);
  EXPECT_EQ(assets.picture("odd")->format, "");
  auto drawn = assets.picture("drawn");
  ASSERT_TRUE(drawn && drawn->factory);
  EXPECT_FALSE(drawn->bytes);
  drawn->factory();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(text(assets.sound("beep")), "RIFF");
  EXPECT_EQ(assets.font("title")->family, "Title Sans");
  // A relative font file lies in the assets folder.
  EXPECT_EQ(assets.font("body")->path, folder + "/fonts/body.ttf");
  EXPECT_EQ(assets.fontNames(), (std::vector<std::string>{"body", "title"}));
  EXPECT_FALSE(assets.hasClip("btn_close"));  // an empty factory is no clip

  EXPECT_FALSE(assets.picture("nope"));
  EXPECT_EQ(assets.sound("nope"), nullptr);
  EXPECT_FALSE(assets.font("nope"));
  EXPECT_FALSE(assets.clip("nope"));
  EXPECT_FALSE(assets.hasClip("nope"));
  EXPECT_FALSE(assets.picture("../secret.txt"));
  EXPECT_TRUE(logged.empty());
  Log::setSink(nullptr);
  Log::setEnabled("");
}

TEST_F(AssetsTest, FolderFilesAreReadLazilyWithTheKindsSuffixes) {
  auto card = assets.picture("img/card");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->format, "png");
  EXPECT_EQ(assets.picture("img/photo")->format, "jpeg");
  EXPECT_EQ(assets.picture("img/photo.jpg")->format, "jpeg");
  EXPECT_EQ(text(assets.sound("sound/click")), "RIFFwav");
  EXPECT_EQ(text(assets.readFile("img/./card.png")).substr(1, 3), "PNG");
  // Registered entries win over files of the same name.
  assets.registerSound("sound/click", {'m', 'e', 'm'});
  EXPECT_EQ(text(assets.sound("sound/click")), "mem");
  // A folder is no file.
  EXPECT_FALSE(assets.resolveFile("img"));

  // Read once: a file that changes later is served from memory, a miss
  // stays a miss until the folder moves.
  write(folder + "/img/card.png", "changed");
  EXPECT_EQ(assets.picture("img/card")->format, "png");
  EXPECT_FALSE(assets.picture("img/late"));
  write(folder + "/img/late.png", "\x89PNG\r\n\x1a\n");
  EXPECT_FALSE(assets.picture("img/late"));
  assets.setFolder(folder);
  EXPECT_TRUE(assets.picture("img/late"));
}

TEST_F(AssetsTest, NamesAreConfinedToTheFolder) {
  fs::create_symlink(root + "/secret.txt", folder + "/link.txt");
  fs::create_symlink(root, folder + "/up");
  fs::create_symlink(folder + "/img/card.png", folder + "/inner.png");
  const std::string refused[] = {
      "",
      "../secret.txt",
      "img/../../secret.txt",
      "..",
      "img/..",
      "/etc/hostname",
      folder + "/img/card.png",
      "img\\card.png",
      std::string("img/card.png\0.txt", 17),
      "img/card.png\n",
      "link.txt",  // a link out of the folder
      "up/secret.txt",
  };
  for (const auto& name : refused) {
    EXPECT_FALSE(assets.resolveFile(name)) << name;
    EXPECT_EQ(assets.readFile(name), nullptr) << name;
    EXPECT_FALSE(assets.picture(name)) << name;
  }
  for (const char* name : {"img/card.png", "./img/card.png", "img//card.png", "inner.png", "a..b"}) {
    EXPECT_TRUE(Assets::isConfinedName(name)) << name;
  }
  EXPECT_TRUE(assets.resolveFile("inner.png"));  // a link that stays inside
  EXPECT_FALSE(Assets::isConfinedName("x/../y"));
}

TEST_F(AssetsTest, FolderComesFromTheSettingRelativeToTheCurrentDirectory) {
  assets.clear();  // no override
  Settings::instance().set("assets_dir", folder);
  EXPECT_EQ(assets.folder(), folder);
  EXPECT_EQ(assets.candidateFolders(), std::vector<std::string>{folder});
  EXPECT_TRUE(assets.picture("img/card"));

  char* cwd = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(root.c_str()), 0);
  Settings::instance().set("assets_dir", "assets");
  EXPECT_EQ(fs::canonical(assets.folder()), fs::canonical(folder));
  EXPECT_TRUE(assets.picture("img/card"));
  // Without the setting an "assets" folder where the client happens to be
  // started is not its own: a program of the build folder reads the source
  // tree's.
  Settings::instance().erase("assets_dir");
  EXPECT_NE(fs::weakly_canonical(assets.folder()), fs::canonical(folder));
  const fs::path source = fs::path(CARD_TEST_DATA_DIR).parent_path().parent_path();
  EXPECT_EQ(assets.candidateFolders(), std::vector<std::string>{(source / "assets").lexically_normal().string()});
  ASSERT_EQ(chdir(cwd), 0);
  free(cwd);
}

// Without the setting, only the folders of whoever built or installed the
// program count, never one that sits beside or above it.
TEST_F(AssetsTest, TheDefaultFolderIsTheSourceTreesInTheBuildFolderAndTheShareFolderElsewhere) {
  // A build in a shared folder whose parent holds planted assets, and an
  // install whose bin and prefix hold some too.
  const std::string build = root + "/shared/build", prefix = root + "/prefix";
  for (const std::string& d : {build, root + "/shared/assets", build + "/assets", prefix + "/bin/assets",
                               prefix + "/assets", prefix + "/share/card-client"})
    fs::create_directories(d);
  const std::string sourceAssets = root + "/src/assets";
  struct Case {
    std::string exeDir, buildTree;
    std::vector<std::string> folders;
  };
  const Case cases[] = {
      {build, build, {sourceAssets}},
      {build + "/.", build + "/", {sourceAssets}},
      {root + "/shared/build/../build", build, {sourceAssets}},
      // The program copied or installed elsewhere is no longer the build's.
      {prefix + "/bin", build, {prefix + "/share/card-client"}},
      {root + "/shared", build, {root + "/share/card-client"}},
      {prefix + "/bin", "", {prefix + "/share/card-client"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Assets::defaultFolders(c.exeDir, c.buildTree, sourceAssets), c.folders) << c.exeDir << " " << c.buildTree;
}
