#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

#ifndef CARD_CMAKE_COMMAND
#define CARD_CMAKE_COMMAND "cmake"
#endif
#ifndef CARD_BINARY_DIR
#define CARD_BINARY_DIR ""
#endif

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The build installed into a scratch prefix as a user installs it, then the
// installed client started from a folder of its own, as from a desktop.
class InstallWorld : public testsupport::WorldRun {
 protected:
  InstallWorld() : WorldRun("install-world") {}
  // The installed client, started in `from` with these arguments.
  testsupport::ProcessResult runInstalled(const std::string& from, std::vector<std::string> args) {
    std::vector<std::string> argv{"/bin/sh", "-c", "cd \"$1\" && shift && exec \"$@\"",
                                  "sh",      from, prefix() + "/bin/card-client"};
    argv.insert(argv.end(), args.begin(), args.end());
    testsupport::ClientSlot place;
    return testsupport::runProcess(argv, 300000);
  }
  std::string prefix() const { return dir_ + "/prefix"; }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";

TEST_F(InstallWorld, TheInstalledClientFindsItsAssetsFromAnyFolderAndPlaysToTheLobby) {
  // The build folder's own install, stripped as a package would be.
  testsupport::ProcessResult install = testsupport::runProcess(
      {CARD_CMAKE_COMMAND, "--install", CARD_BINARY_DIR, "--prefix", prefix(), "--strip"}, 600000);
  ASSERT_EQ(install.exitCode, 0) << install.output;

  // The program, its assets, the desktop entry and the icon; not the world.
  EXPECT_TRUE(fs::is_regular_file(prefix() + "/bin/card-client"));
  EXPECT_TRUE(fs::is_regular_file(prefix() + "/share/card-client/lang/EN.json"));
  for (const auto& entry : fs::recursive_directory_iterator(prefix()))
    EXPECT_EQ(entry.path().filename().string().find("card-world"), std::string::npos) << entry.path();
  const std::string desktop = readAll(prefix() + "/share/applications/card-client.desktop");
  EXPECT_EQ(desktop.rfind("[Desktop Entry]\n", 0), 0u) << desktop;
  for (const std::string& line :
       std::vector<std::string>{"Type=Application\n", "Name=CARD BATTLE\n", "Icon=card-client\n",
                                "Exec=" + prefix() + "/bin/card-client\n", "Categories=Game;CardGame;\n"})
    EXPECT_NE(desktop.find(line), std::string::npos) << line << desktop;
  const std::string icon = readAll(prefix() + "/share/icons/hicolor/256x256/apps/card-client.png");
  ASSERT_GE(icon.size(), 24u);
  EXPECT_EQ(icon.substr(0, 8), "\x89PNG\r\n\x1a\n");
  auto be32 = [&icon](size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(icon[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(icon[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(icon[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(icon[at + 3]));
  };
  EXPECT_EQ(be32(16), 256u);
  EXPECT_EQ(be32(20), 256u);

  // Started from a folder that has nothing of the client, headless, to the
  // lobby of the local world.
  const std::string elsewhere = dir_ + "/elsewhere";
  fs::create_directories(elsewhere);
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  std::ofstream(dir_ + "/run.script") << kToLobby << "expect MainView\n" << dump("lobby") << "quit\n";
  std::vector<std::string> args{"--headless", "--storage", dir_ + "/storage", "--script", dir_ + "/run.script"};
  for (const std::string& s : world.clientSettings()) args.insert(args.end(), {"--set", s});
  testsupport::ProcessResult r = runInstalled(elsewhere, args);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json lobby = tree("lobby");
  EXPECT_EQ(text(lobby, "txt_nickName"), "Rowan");
  EXPECT_EQ(r.output.find("TODO"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("cannot read localisation table"), std::string::npos) << r.output;

  // Its assets gone, it says where it looked and which setting names
  // another, and fails.
  fs::rename(prefix() + "/share/card-client", dir_ + "/moved-assets");
  r = runInstalled(elsewhere, {"--headless", "--storage", dir_ + "/storage"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  const std::string bin = prefix() + "/bin";
  EXPECT_EQ(r.output, "card-client: cannot find the client's assets folder (looked in " + bin + "/assets, " + prefix() +
                          "/assets, " + prefix() +
                          "/share/card-client); name the assets folder with the setting assets_dir "
                          "(--set assets_dir=DIR)\n");
  // The setting names them wherever they are.
  r = runInstalled(elsewhere,
                   {"--headless", "--storage", dir_ + "/storage", "--set", "assets_dir=" + dir_ + "/moved-assets"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
