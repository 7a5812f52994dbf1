#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/WorldRun.h"

#ifndef CARD_CMAKE_COMMAND
#define CARD_CMAKE_COMMAND "cmake"
#endif
#ifndef CARD_BINARY_DIR
#define CARD_BINARY_DIR ""
#endif
#ifndef CARD_DESKTOP_ENTRY_SCRIPT
#define CARD_DESKTOP_ENTRY_SCRIPT ""
#endif

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The value of a key of a desktop entry, its string escapes undone; nullopt
// without the key.
std::optional<std::string> entryValue(const std::string& entry, const std::string& key) {
  const size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return std::nullopt;
  const size_t from = at + key.size() + 2, end = entry.find('\n', from);
  const std::string raw = entry.substr(from, end == std::string::npos ? std::string::npos : end - from);
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\' || i + 1 == raw.size()) {
      out += raw[i];
      continue;
    }
    const char c = raw[++i];
    out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return out;
}

// The program and arguments a launcher runs for an Exec value, as the
// desktop's own launchers take it: split at blanks outside double quotes
// (inside them a backslash keeps the ", `, $ or \ after it), then "%%" in
// each argument is a percent sign.
std::vector<std::string> launcherArgs(const std::string& exec) {
  std::vector<std::string> args;
  std::string arg;
  bool inArg = false, quoted = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < exec.size() && std::string("\"`$\\").find(exec[i + 1]) != std::string::npos) {
        arg += exec[++i];
      } else {
        arg += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inArg) args.push_back(arg);
      arg.clear();
      inArg = false;
    } else {
      if (c == '"')
        quoted = true;
      else
        arg += c;
      inArg = true;
    }
  }
  if (inArg) args.push_back(arg);
  for (std::string& a : args)
    for (size_t at = a.find("%%"); at != std::string::npos; at = a.find("%%", at + 1)) a.erase(at, 1);
  return args;
}

// The build installed into a scratch prefix as a user installs it, then the
// installed client started from a folder of its own, as from a desktop.
class InstallWorld : public testsupport::WorldRun {
 protected:
  InstallWorld() : WorldRun("install-world") {}
  // The installed client, started in `from` with these arguments.
  testsupport::ProcessResult runInstalled(const std::string& from, std::vector<std::string> args,
                                          const testsupport::EnvChanges& env = {}) {
    std::vector<std::string> argv{"/bin/sh", "-c", "cd \"$1\" && shift && exec \"$@\"",
                                  "sh",      from, prefix() + "/bin/card-client"};
    argv.insert(argv.end(), args.begin(), args.end());
    testsupport::ClientSlot place;
    return testsupport::runProcess(argv, 300000, env);
  }
  // The build folder's own install into the prefix, stripped as a package
  // would be; manifest gets the files its install_manifest.txt lists. The
  // build folder has one manifest, which each install writes again, so the
  // tests install one at a time.
  void install(std::vector<std::string>* manifest = nullptr) {
    const int lock = ::open(CARD_BINARY_DIR "/install-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    ::flock(lock, LOCK_EX);
    testsupport::ProcessResult r = testsupport::runProcess(
        {CARD_CMAKE_COMMAND, "--install", CARD_BINARY_DIR, "--prefix", prefix(), "--strip"}, 600000);
    std::ifstream listed(CARD_BINARY_DIR "/install_manifest.txt");
    for (std::string line; manifest && std::getline(listed, line);) manifest->push_back(line);
    ::close(lock);
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  // A prefix as a user may name one, with a blank in it: the desktop entry
  // must not start a program named after its first word.
  virtual std::string prefix() const { return dir_ + "/my games"; }
};

// Every file and folder below a folder, by its path there, with its bytes
// and its permissions.
struct Entry {
  std::string path, bytes;
  fs::perms perms;
  bool operator==(const Entry& o) const { return path == o.path && bytes == o.bytes && perms == o.perms; }
};
void PrintTo(const Entry& e, std::ostream* os) {
  *os << e.path << " (" << std::oct << static_cast<unsigned>(e.perms) << std::dec << ", " << e.bytes.size()
      << " bytes)";
}
std::vector<Entry> entriesIn(const fs::path& dir) {
  std::vector<Entry> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string rel = fs::relative(e.path(), dir).string();
    out.push_back({rel, e.is_regular_file() ? readAll(e.path().string()) : std::string(),
                   fs::symlink_status(e.path()).permissions() & fs::perms::all});
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
  return out;
}

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n";

TEST_F(InstallWorld, TheInstalledClientFindsItsAssetsFromAnyFolderAndPlaysToTheLobby) {
  std::vector<std::string> manifest;
  ASSERT_NO_FATAL_FAILURE(install(&manifest));

  // The manifest lists every file the install made, so that removing what
  // it lists removes the program whole, its menu entry too.
  std::vector<std::string> made;
  for (const auto& entry : fs::recursive_directory_iterator(prefix()))
    if (!entry.is_directory()) made.push_back(entry.path().string());
  std::sort(made.begin(), made.end());
  std::sort(manifest.begin(), manifest.end());
  EXPECT_EQ(manifest, made);
  EXPECT_NE(std::find(manifest.begin(), manifest.end(), prefix() + "/share/applications/card-client.desktop"),
            manifest.end());

  // The program, its assets, the desktop entry and the icon; not the world.
  EXPECT_TRUE(fs::is_regular_file(prefix() + "/bin/card-client"));
  EXPECT_TRUE(fs::is_regular_file(prefix() + "/share/card-client/lang/EN.json"));
  for (const auto& entry : fs::recursive_directory_iterator(prefix()))
    EXPECT_EQ(entry.path().filename().string().find("card-world"), std::string::npos) << entry.path();
  const std::string desktop = readAll(prefix() + "/share/applications/card-client.desktop");
  EXPECT_EQ(desktop.rfind("[Desktop Entry]\n", 0), 0u) << desktop;
  for (const std::string& line : std::vector<std::string>{"Type=Application\n", "Name=CARD BATTLE\n",
                                                          "Icon=card-client\n", "Categories=Game;CardGame;\n"})
    EXPECT_NE(desktop.find(line), std::string::npos) << line << desktop;
  EXPECT_EQ(launcherArgs(entryValue(desktop, "Exec").value_or("")),
            std::vector<std::string>{prefix() + "/bin/card-client"})
      << desktop;
  EXPECT_EQ(entryValue(desktop, "TryExec"), prefix() + "/bin/card-client") << desktop;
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

  // The documented command plays the installed client against the world
  // of the build folder it was installed from. A display is named so that
  // run-client.sh hands the arguments to the client as they are; the
  // client stays headless.
  std::ofstream(dir_ + "/play.script") << kToLobby << "expect MainView\n" << dump("played") << "quit\n";
  const std::string source = fs::path(CARD_TEST_DATA_DIR).parent_path().parent_path().string();
  {
    testsupport::ClientSlot place;
    r = testsupport::runProcess({"bash", source + "/scripts/play-installed.sh", "--headless", "--storage",
                                 dir_ + "/played-storage", "--set", "audio=off", "--script", dir_ + "/play.script"},
                                300000,
                                {{"CARD_INSTALLED_CLIENT", prefix() + "/bin/card-client"},
                                 {"CARD_BUILD_DIR", CARD_BINARY_DIR},
                                 {"DISPLAY", ":99"},
                                 {"WORLD_SCENARIO", std::nullopt},
                                 {"CARD_SET_HTTP_ROOT", std::nullopt},
                                 {"CARD_SET_PASSPORT_ROOT", std::nullopt}});
  }
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("run-client: the local world runs on "), std::string::npos) << r.output;
  EXPECT_EQ(text(tree("played"), "txt_nickName"), "Rowan") << r.output;
  EXPECT_EQ(fs::read_symlink(std::string(CARD_BINARY_DIR) + "/play-installed/card-client"),
            fs::canonical(prefix() + "/bin/card-client"));

  // Its assets gone, it says where it looked and which setting names
  // another, and fails: a whole set of assets beside or above the program
  // is not the install's, and anybody may have put it there.
  fs::rename(prefix() + "/share/card-client", dir_ + "/moved-assets");
  for (const std::string& planted : {prefix() + "/bin/assets", prefix() + "/assets"})
    fs::copy(dir_ + "/moved-assets", planted, fs::copy_options::recursive);
  r = runInstalled(elsewhere, {"--headless", "--storage", dir_ + "/storage"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_EQ(r.output, "card-client: cannot find the client's assets folder (looked in " + prefix() +
                          "/share/card-client); name the assets folder with the setting assets_dir "
                          "(--set assets_dir=DIR)\n");
  // The setting names them wherever they are.
  r = runInstalled(elsewhere,
                   {"--headless", "--storage", dir_ + "/storage", "--set", "assets_dir=" + dir_ + "/moved-assets"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// Installed into ~/.local, as the README says, the program's files are in
// the data home (~/.local/share) that the client keeps its user's data in:
// the two never share a folder, and removing either leaves the other
// whole. The data an earlier version kept among the assets is moved out of
// their way, saved login and all.
class InstallIntoTheDataHome : public InstallWorld {
 protected:
  std::string prefix() const override { return dir_ + "/home/.local"; }
  std::string dataHome() const { return prefix() + "/share"; }
  // The installed client as the desktop's menu starts it: no storage
  // folder named, the user's own folders.
  testsupport::ProcessResult play(const std::string& script) {
    std::ofstream(dir_ + "/play.script") << script;
    std::vector<std::string> args{"--headless", "--script", dir_ + "/play.script"};
    for (const std::string& s : world_->clientSettings()) args.insert(args.end(), {"--set", s});
    return runInstalled(dir_, args,
                        {{"HOME", dir_ + "/home"},
                         {"XDG_DATA_HOME", std::nullopt},
                         {"XDG_CONFIG_HOME", std::nullopt},
                         {"CARD_SET_HTTP_ROOT", std::nullopt},
                         {"CARD_SET_PASSPORT_ROOT", std::nullopt}});
  }
  std::unique_ptr<testsupport::World> world_;
};

TEST_F(InstallIntoTheDataHome, TheUsersDataAndTheProgramNeverShareAFolderAndAnEarlierOnesDataIsMovedOut) {
  ASSERT_NO_FATAL_FAILURE(install());
  const fs::path assets = dataHome() + "/card-client", storage = dataHome() + "/card-client-data",
                 key = dataHome() + "/card-client-data.key";
  const std::vector<Entry> installed = entriesIn(assets);
  ASSERT_FALSE(installed.empty());
  world_ = std::make_unique<testsupport::World>(std::vector<std::string>{scenario("default")});
  ASSERT_TRUE(world_->ok()) << world_->error();

  // To the lobby: the data goes to a folder of its own, the assets stay as
  // installed, their permissions too.
  testsupport::ProcessResult r = play(std::string(kToLobby) + "expect MainView\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(entriesIn(assets), installed);
  EXPECT_TRUE(fs::is_regular_file(storage / "local.db"));
  EXPECT_TRUE(fs::is_directory(storage / "data"));
  EXPECT_TRUE(fs::is_regular_file(key));

  // The game's data deleted to start afresh: the program still starts.
  fs::remove_all(storage);
  fs::remove(key);
  r = play("wait 1000\nquit\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(entriesIn(assets), installed);
  r = play(std::string(kToLobby) + "expect MainView\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // An earlier version's data among the assets, which it had made the
  // user's alone: the next start moves it out, and the saved login signs
  // in again by itself.
  for (const auto& e : fs::directory_iterator(storage)) fs::rename(e.path(), assets / e.path().filename());
  fs::remove(storage);
  fs::rename(key, dataHome() + "/card-client.key");
  fs::permissions(assets / "lang", fs::perms::owner_all);
  fs::permissions(assets / "lang/EN.json", fs::perms::owner_read | fs::perms::owner_write);
  const std::vector<Entry> narrowed = entriesIn(assets / "lang");
  r = play(
      "wait 4800\ntap 480 320\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
      "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\nexpect MainView\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("card-client: the stored data of an earlier version was moved from " + assets.string() +
                          " to " + storage.string() + "\n"),
            std::string::npos)
      << r.output;
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(assets)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"lang"}) << "only the assets stay";
  EXPECT_EQ(entriesIn(assets / "lang"), narrowed) << "the client leaves the assets as they are";
  EXPECT_TRUE(fs::is_regular_file(storage / "local.db"));
  EXPECT_TRUE(fs::is_regular_file(key));
  EXPECT_FALSE(fs::exists(dataHome() + "/card-client.key"));

  // The program removed by hand: the user's data stays whole.
  const std::vector<Entry> kept = entriesIn(storage);
  const std::string keyBytes = readAll(key.string());
  fs::remove_all(assets);
  fs::remove(prefix() + "/bin/card-client");
  fs::remove(dataHome() + "/applications/card-client.desktop");
  fs::remove(dataHome() + "/icons/hicolor/256x256/apps/card-client.png");
  EXPECT_EQ(entriesIn(storage), kept);
  EXPECT_EQ(readAll(key.string()), keyBytes);

  // A storage folder named among the assets is refused before anything is
  // written there.
  ASSERT_NO_FATAL_FAILURE(install());
  r = runInstalled(dir_, {"--headless", "--storage", assets.string() + "/store"});
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_EQ(r.output, "card-client: the storage folder " + assets.string() + "/store lies within the assets folder " +
                          assets.string() + "; name another storage folder with --storage DIR\n");
  EXPECT_FALSE(fs::exists(assets / "store"));
}

// Whatever the prefix holds, a launcher reading the entry runs the
// installed program by its whole path and nothing else.
TEST(DesktopEntry, ExecNamesTheProgramWholeWhateverThePrefixHolds) {
  const std::string dir = testsupport::makeTempDir("desktop-entry");
  for (const std::string& name :
       {std::string("my games"), std::string("say \"hi\" $HOME `id`"), std::string("back\\slash 100% %f"),
        std::string("tab\there"), std::string("new\nline")}) {
    const std::string prefix = dir + "/" + name;
    testsupport::ProcessResult r =
        testsupport::runProcess({CARD_CMAKE_COMMAND, "-Dcard_prefix=" + prefix, "-Dcard_apps=" + dir + "/apps", "-P",
                                 CARD_DESKTOP_ENTRY_SCRIPT},
                                60000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string entry = readAll(dir + "/apps/card-client.desktop");
    // One line per key: nothing of the prefix starts another.
    EXPECT_EQ(std::count(entry.begin(), entry.end(), '\n'), 11) << entry;
    EXPECT_EQ(launcherArgs(entryValue(entry, "Exec").value_or("")),
              std::vector<std::string>{prefix + "/bin/card-client"})
        << entry;
    EXPECT_EQ(entryValue(entry, "TryExec"), prefix + "/bin/card-client") << entry;
  }
  testsupport::removeTree(dir);
}

}  // namespace
