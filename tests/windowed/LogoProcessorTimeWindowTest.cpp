#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/FakeHttpServer.h"
#include "support/WindowedClient.h"

using testsupport::WindowedClient;

namespace {

// Processor time a process has used so far (all its threads, user and
// system), in seconds; negative when it cannot be read.
double processorSeconds(int pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces: the fields start after it.
  size_t end = stat.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream rest(stat.substr(end + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// The share of one core a release build may use; a build with the
// sanitizers and without optimisation is several times slower at the same
// work, so it gets more room (the figure for the release build comes from
// running this test with CARD_WINDOWED_CLIENT set to one).
double allowedShare() {
  const char* other = std::getenv("CARD_WINDOWED_CLIENT");
  if (other && *other) return 0.05;
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  return 0.15;
#else
  return 0.05;
#endif
}

}  // namespace

// On the logo screen only the tap prompt blinks. Each frame then draws and
// uploads the prompt's rectangle alone, so ten seconds of it in a 1440x960
// window cost a small part of one core.
TEST(LogoWindow, TheBlinkingPromptCostsLittleProcessorTime) {
  testsupport::FakeHttpServer server;
  WindowedClient client;
  CARD_START_DISPLAY(client, 1440, 960);
  std::string error;
  ASSERT_TRUE(
      client.start({"--set", "http_root=" + server.url("/game/"), "--set", "passport_root=" + server.url("/pass/")},
                   "waitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo"), error))
      << error << client.log();
  ASSERT_TRUE(client.resizeWindow({0, 0, 1440, 960})) << client.log();
  nlohmann::json logo = client.waitForDump("logo");
  ASSERT_FALSE(logo.is_null()) << client.log();
  ASSERT_TRUE(WindowedClient::boundsOf(logo, "logoImg_pushTxt")) << "no blinking prompt";
  EXPECT_EQ(logo["window"], nlohmann::json({1440, 960}));

  // The fades of the screen's opening are over once the prompt shows.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const int pid = client.clientPid();
  double before = processorSeconds(pid);
  auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  double after = processorSeconds(pid);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_GE(before, 0);
  ASSERT_GE(after, before);
  double share = (after - before) / wall;
  std::printf("logo screen, 1440x960 window: %.1f %% of a core over %.1f s\n", share * 100, wall);
  EXPECT_LE(share, allowedShare()) << client.log();
  // Still running and still blinking: nothing stopped to save the time.
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}
