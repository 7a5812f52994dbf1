#include <gtest/gtest.h>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// Holds the client still, as a machine under load does: it takes no input
// and draws nothing until the hold ends, and then finds every click made
// meanwhile in one go.
class Hold {
 public:
  explicit Hold(int pid) : pid_(pid) { held_ = pid_ > 0 && kill(pid_, SIGSTOP) == 0; }
  ~Hold() { release(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  bool held() const { return held_; }
  void release() {
    if (held_) kill(pid_, SIGCONT);
    held_ = false;
  }

 private:
  int pid_;
  bool held_ = false;
};

// A player on a slow machine taps the logo at its centre and sees the
// terms; the first tap on "agree" seems not to take (the client has not
// drawn since), so they tap it again. Both reach the client at once: the
// first agrees, the second lands where it was made, below the login panel,
// and logs nobody in. (The window system says where each press went; SDL
// alone placed the second where the pointer had entered the terms page,
// at the logo's centre, and so on the login's quick login, and the start
// went on to the game without the player ever seeing the login panel.)
TEST(TermsWindow, TwoTapsOnAgreeTakenTogetherAgreeOnceAndLeaveTheLoginToThePlayer) {
  testsupport::World world({WindowedClient::scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, 1280, 800);
  const std::string script = "waitfor 60000 CardMain\n" + client.dumpLine("opened") +
                             "waitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo") + "waitfor 60000 btn_agree\n" +
                             "wait 1500\n" + client.dumpLine("terms") + "waitfor 60000 btn_udid\nwait 3000\n" +
                             client.dumpLine("login");
  std::string error;
  ASSERT_TRUE(client.start(WindowedClient::setArgs(world.clientSettings()), script, error)) << error << client.log();
  ASSERT_FALSE(client.waitForDump("opened").is_null()) << client.log();
  ASSERT_TRUE(client.resizeWindow({0, 0, 1280, 800})) << client.log();
  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();
  client.clickAt(480, 320);
  const nlohmann::json terms = client.next("terms", "the tap on the logo showed no terms");
  ASSERT_FALSE(terms.is_null());
  auto agree = WindowedClient::boundsOf(terms, "btn_agree");
  ASSERT_TRUE(agree);

  {
    Hold hold(client.clientPid());
    ASSERT_TRUE(hold.held()) << "the client cannot be held";
    client.clickAt(agree->centreX(), agree->centreY());
    client.clickAt(agree->centreX(), agree->centreY());
  }

  const nlohmann::json login = client.next("login", "agree led to no login panel");
  ASSERT_FALSE(login.is_null());
  EXPECT_TRUE(WindowedClient::boundsOf(login, "mc_northEnLoginPanel")) << "the login panel is not on screen";
  EXPECT_FALSE(WindowedClient::boundsOf(login, "LoadingMc")) << "a login started that nobody asked for";
  EXPECT_FALSE(WindowedClient::boundsOf(login, "MainView")) << "the start went past the login";
  EXPECT_TRUE(world.passportCalls("startGameJson").empty()) << "the second tap on agree was taken as a quick login";
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

}  // namespace
