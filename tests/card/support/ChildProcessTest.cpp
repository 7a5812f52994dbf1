#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/Fixtures.h"
#include "support/Process.h"

namespace {

using testsupport::ChildProcess;

// A shell that says "ready" once its traps (what it runs on a signal) are
// set up, then idles until it ends.
std::unique_ptr<ChildProcess> startShell(const std::string& dir, const std::string& traps, std::string& log) {
  ChildProcess::Options o;
  o.argv = {"bash", "-c", traps + "; echo ready; while :; do sleep 0.05; done"};
  log = dir + "/shell.log";
  o.logPath = log;
  std::string error;
  auto child = ChildProcess::spawn(o, error);
  EXPECT_TRUE(child) << error;
  if (!child) return nullptr;
  const bool ready = testsupport::eventually(
      [&] {
        std::ifstream f(log);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()).find("ready") !=
                   std::string::npos ||
               !child->running();
      },
      60000);
  EXPECT_TRUE(ready && child->running()) << "the shell did not start";
  return child;
}

// A sanitized client on a loaded machine can take seconds to end after
// SIGTERM: the stop waits for it as for anything else, and its exit code
// is its own rather than the kill's.
TEST(ChildProcessStop, AChildThatTakesSecondsToEndIsWaitedForNotKilled) {
  const std::string dir = testsupport::makeTempDir("child-stop");
  std::string log;
  auto child = startShell(dir, "trap 'sleep 6; exit 3' TERM", log);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->stop(), 3) << child->stopNote();
  EXPECT_EQ(child->stopNote().rfind("ended ", 0), 0u) << child->stopNote();
  testsupport::removeTree(dir);
}

// One that never ends on SIGTERM is killed after the grace, and the note
// and the exit code say so.
TEST(ChildProcessStop, AChildThatIgnoresSigtermIsKilledAfterTheGraceAndTheNoteSaysHowLong) {
  const std::string dir = testsupport::makeTempDir("child-stop");
  std::string log;
  auto child = startShell(dir, "trap '' TERM", log);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->stop(300), 128 + 9);
  EXPECT_EQ(child->stopNote(), "did not end within 300 ms of SIGTERM and was sent SIGKILL");
  EXPECT_FALSE(child->running());
  testsupport::removeTree(dir);
}

// A test run started in the background ignores SIGINT; the programs it
// starts do not inherit that: a shell there can still trap it (as the
// client's run script does, to end the client and the world).
TEST(ChildProcessStop, AChildHearsSignalsTheTestIgnores) {
  const std::string dir = testsupport::makeTempDir("child-stop");
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &before);
  std::string log;
  auto child = startShell(dir, "trap 'exit 7' INT; trap 'exit 0' TERM", log);
  sigaction(SIGINT, &before, nullptr);
  ASSERT_TRUE(child);
  ::kill(child->pid(), SIGINT);
  EXPECT_EQ(child->wait(60000), std::optional<int>(7)) << "SIGINT was ignored";
  testsupport::removeTree(dir);
}

TEST(ChildProcessStop, ARunThatOutlivesItsBoundSaysItWasKilled) {
  const testsupport::ProcessResult r = testsupport::runProcess({"sleep", "30"}, 300);
  EXPECT_EQ(r.exitCode, 128 + 9);
  EXPECT_NE(r.output.find("was still running after 300 ms and was sent SIGKILL"), std::string::npos) << r.output;
}

}  // namespace
