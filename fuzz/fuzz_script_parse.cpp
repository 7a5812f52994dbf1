// Arbitrary script texts through the script parser, then the parsed script
// run on a virtual clock: no crash, and every script ends within what its
// own numbers allow (a wait or drag that never ends is a hang here).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/app/Runtime.h"
#include "platform/app/ScriptRunner.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

namespace {

// A stage and a virtual clock at one frame in ten seconds, so that a day of
// virtual time is 8,640 frames.
class Host : public platform::ScriptHost {
 public:
  Host() : runtime_(std::make_unique<platform::VirtualClock>(), platform::Runtime::Options{0.1}) {}
  platform::Runtime& runtime() override { return runtime_; }
  platform::Stage& stage() override { return stage_; }
  bool screenshot(const std::string&) override { return true; }
  void deactivate() override {}
  void activate() override {}

 private:
  platform::Runtime runtime_;
  platform::Stage stage_;
};

// Lines that would write files are left out of the run.
std::string withoutFileLines(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line))
    if (line.find("screenshot") == std::string::npos && line.find("dump") == std::string::npos &&
        line.find("textlog") == std::string::npos)
      out += line + "\n";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto parsed = platform::ScriptRunner::parse(text, error);
  if (!parsed) return 0;
  // Only short scripts are run, so that the budget below stays seconds.
  int commands = 0;
  for (char c : text) commands += c == '\n';
  if (commands > 8) return 0;
  auto script = platform::ScriptRunner::parse(withoutFileLines(text), error);
  if (!script) return 0;
  Host host;
  // A day per command and a few frames to spare: a script still running
  // after that has a number the parser should have refused.
  const double budgetMs = (commands + 1) * (24.0 * 3600 * 1000 + 10000);
  platform::Runtime& rt = host.runtime();
  while (rt.now() <= budgetMs) {
    platform::ScriptRunner::Status st = script->step(host);
    if (st != platform::ScriptRunner::Status::Running) return 0;
    rt.advance(script->suggestedAdvanceMs(host));
  }
  std::abort();
}
