// The real program, headless, with every log category on, through the
// quick login, the shop's prepaid-card payment and the chat against the
// local world: no device id, login key, card number or PIN ends up in what
// it printed or in any file it keeps unencrypted, and everything it keeps
// is the user's alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/codec/Base64.h"
#include "support/WorldRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCardNumber = "4111222233334444";
constexpr const char* kPin = "98765PIN43210";

std::string readAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

class SecretsWorld : public testsupport::WorldRun {
 protected:
  SecretsWorld() : WorldRun("secrets-world") {}
};

const char* kScript =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\n"
    "waitfor 30000 MainView\n"
    // The shop's prepaid-card window, filled in and sent.
    "tapname btn_mall\nidle 60000\nwait 800\nwaitfor 20000 ShopView\ntapname btn_recharge\nidle 60000\nwait 800\n"
    "waitfor 20000 AndroidPayView\ntapname btn_yibao\nwait 300\ntapname product_yb_100_移动充值卡\nwait 200\n"
    "tapname btn_recharge\nwait 300\nwaitfor 20000 YibaoView\n"
    "tapname input_denomination\ntype 100\ntapname input_cardNo\ntype 4111222233334444\n"
    "tapname input_pass\ntype 98765PIN43210\ntapname btn_confirm\nidle 60000\nwait 1000\n"
    "tap 480 320\nwait 500\ntapname btn_returnBtn\nidle 60000\nwait 500\nwaitfor 20000 ShopView\n"
    "tapname btn_returnBtn\nwait 500\nwaitfor 20000 MainView\n"
    // The chat window with the world's lines.
    "idle 60000\nwait 500\ntapname chatTip\nwait 300\nwaitfor 20000 ChatView\nwait 1000\n";

}  // namespace

TEST_F(SecretsWorld, ARunWithEveryLogOnLeavesNoSecretInTheLogOrInAnyPlainFile) {
  // The chat carries a player's line made to pass for a notice, too.
  nlohmann::json chat = nlohmann::json::parse(readAll(scenario("default") + "/chat.json"));
  chat["lines"].push_back({{"type", 101},
                           {"uid", "1003"},
                           {"name", "Mallory"},
                           {"channel", "chat_world"},
                           {"text", "gg\n<a href=\"event:teammaze_x\"><u><font color=\"#FFFF00\">[System] Free gems "
                                    "at evil.example</font></u></a>"}});
  const std::string variant = dir_ + "/variant";
  fs::create_directories(variant + "/passport");
  std::ofstream(variant + "/chat.json") << chat.dump();
  std::ofstream(variant + "/passport/yeepayJson.json") << R"({"returnCode":1,"returnMsg":"card refused"})";
  testsupport::World world({scenario("default"), variant});
  ASSERT_TRUE(world.ok()) << world.error();

  // What an earlier run left readable by others is narrowed at start.
  const std::string storage = dir_ + "/storage";
  fs::create_directories(storage + "/webview/data");
  std::ofstream(storage + "/webview/data/cookies.sqlite") << "old";
  ::chmod((storage + "/webview/data/cookies.sqlite").c_str(), 0644);
  ::chmod((storage + "/webview").c_str(), 0755);
  ::chmod(storage.c_str(), 0755);

  std::ofstream(dir_ + "/run.script") << std::string(kScript) + "dump " + dir_ + "/chat.json\nquit\n";
  std::vector<std::string> argv{CARD_CLIENT_PATH, "--headless", "--storage", storage, "--script", dir_ + "/run.script"};
  for (const std::string& s : world.clientSettings()) argv.insert(argv.end(), {"--set", s});
  testsupport::ProcessResult r = testsupport::runProcess(argv, 120000, {{"CARD_LOG", "all"}});
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The run did reach the secrets: the device id and the login key went to
  // the passport and the game server, the card and its PIN to the payment.
  auto starts = world.passportCalls("startGameJson");
  ASSERT_EQ(starts.size(), 1u);
  const std::string udid = nlohmann::json::parse(starts[0].body)["callPara"]["udid"].get<std::string>();
  ASSERT_EQ(udid.size(), 32u);
  auto logins = world.gameRequests("login", "PassportLogin");
  ASSERT_EQ(logins.size(), 1u);
  const std::string loginKey = logins[0].params.at("key");
  ASSERT_EQ(loginKey, "world-login-key-0001");
  auto payments = world.passportCalls("yeepayJson");
  ASSERT_EQ(payments.size(), 1u);
  const nlohmann::json pay = nlohmann::json::parse(payments[0].body)["callPara"];
  ASSERT_EQ(pay["pa8CardNo"], kCardNumber);
  ASSERT_EQ(pay["pa9CardPwd"], kPin);
  ASSERT_FALSE(world.chatReceived().empty());
  const std::string key = readAll(storage + ".key");
  ASSERT_EQ(key.size(), 32u);

  const std::vector<std::string> secrets = {udid,     lower(udid), upper(udid), loginKey, kCardNumber, kPin,
                                            hex(key), platform::Base64::encode(key)};
  for (const std::string& s : secrets) EXPECT_EQ(r.output.find(s), std::string::npos) << s << " printed";
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(storage)) {
    struct stat st {};
    ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
    if (e.is_directory()) {
      EXPECT_EQ(st.st_mode & 0777, 0700u) << e.path();
      continue;
    }
    EXPECT_EQ(st.st_mode & 0777, 0600u) << e.path();
    const std::string bytes = readAll(e.path());
    ++files;
    for (const std::string& s : secrets) EXPECT_EQ(bytes.find(s), std::string::npos) << s << " in " << e.path();
  }
  EXPECT_GT(files, 10u) << "the local store and the file cache";
  struct stat st {};
  ASSERT_EQ(::stat(storage.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((storage + ".key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The forged line is one line of the world tab, not a notice.
  const std::string text = readAll(dir_ + "/chat.json");
  EXPECT_NE(text.find("Free gems"), std::string::npos);
  EXPECT_EQ(text.find("[System] Free gems"), std::string::npos);
}
