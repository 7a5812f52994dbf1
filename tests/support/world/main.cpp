// card-world: the local game world for the demo and a newcomer's run. It
// serves a scenario folder on 127.0.0.1 (see World.h), prints the ports and
// the client settings that point at it, writes them as JSON to --port-file,
// and runs until it is stopped (SIGINT, SIGTERM, SIGHUP) or, with
// --until-stdin-closes, until every holder of its standard input's other
// end has closed it (scripts/run-client.sh hands that end to the client, so
// the world ends with the client whatever ends the client).
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/world/World.h"

namespace {
std::atomic<bool> stopping{false};
void onSignal(int) { stopping = true; }

const char* kUsage =
    "usage: card-world --scenario DIR [--scenario DIR]... [--port-file FILE] [--log] [--late REQUEST=MS]...\n"
    "                  [--until-stdin-closes]\n"
    "  --scenario DIR         a scenario folder; later folders are variants of earlier ones\n"
    "  --port-file FILE       write {\"http\": port, \"chat\": port, \"settings\": [...]} there\n"
    "  --log                  print every request and where its answer came from\n"
    "  --late REQUEST=MS      answer that game request (\"<script>.<do>\") MS ms late, as a loaded server would\n"
    "  --until-stdin-closes   end when standard input reaches its end (a pipe's last writer closed it)\n";

// True once standard input has reached its end (or failed); what comes
// before the end is read and dropped.
bool stdinClosed() {
  pollfd p{0, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  if (p.revents & (POLLERR | POLLNVAL)) return true;
  char buf[256];
  const ssize_t n = ::read(0, buf, sizeof buf);
  return n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> dirs;
  std::string portFile;
  bool log = false;
  bool untilStdinCloses = false;
  std::vector<std::pair<std::string, int>> late;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--scenario" || a == "--port-file") && i + 1 < argc) {
      (a == "--scenario" ? dirs.emplace_back(argv[++i]) : portFile = argv[++i]);
    } else if (a == "--late" && i + 1 < argc) {
      const std::string spec = argv[++i];
      const size_t eq = spec.find('=');
      const int ms = eq == std::string::npos ? -1 : std::atoi(spec.c_str() + eq + 1);
      if (eq == std::string::npos || eq == 0 || ms <= 0 || ms > 60000) {
        std::fprintf(stderr, "card-world: --late wants REQUEST=MS (1 to 60000 ms), not '%s'\n", spec.c_str());
        return 2;
      }
      late.emplace_back(spec.substr(0, eq), ms);
    } else if (a == "--log") {
      log = true;
    } else if (a == "--until-stdin-closes") {
      untilStdinCloses = true;
    } else {
      std::fputs(kUsage, a == "--help" ? stdout : stderr);
      return a == "--help" ? 0 : 2;
    }
  }
  if (dirs.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::signal(SIGHUP, onSignal);
  testsupport::World world(dirs);
  if (!world.ok()) {
    std::fprintf(stderr, "card-world: %s\n", world.error().c_str());
    return 1;
  }
  for (const auto& [request, ms] : late) world.answerLate(request, ms);
  std::string settings = "[";
  for (const std::string& s : world.clientSettings()) settings += (settings.size() > 1 ? ",\"" : "\"") + s + "\"";
  settings += "]";
  if (!portFile.empty()) {
    std::ofstream out(portFile + ".tmp");
    out << "{\"http\": " << world.port() << ", \"chat\": " << world.chatPort() << ", \"settings\": " << settings
        << "}\n";
    out.close();
    std::rename((portFile + ".tmp").c_str(), portFile.c_str());
  }
  std::printf("card-world: http://127.0.0.1:%d/ chat 127.0.0.1:%d\n", world.port(), world.chatPort());
  if (const testsupport::World* battle = world.battleServer())
    std::printf("card-world: battle server http://127.0.0.1:%d/ chat 127.0.0.1:%d\n", battle->port(),
                battle->chatPort());
  for (const std::string& s : world.clientSettings()) std::printf("  --set %s\n", s.c_str());
  std::fflush(stdout);
  size_t shown = 0;
  while (!stopping) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (untilStdinCloses && stdinClosed()) break;
    if (!log) continue;
    auto seen = world.requests();
    for (; shown < seen.size(); ++shown) {
      const auto& r = seen[shown];
      std::printf("%s %s%s%s -> %s\n", r.method.c_str(), r.path.c_str(), r.service.empty() ? "" : " ",
                  r.service.c_str(), r.source.empty() ? "404" : r.source.c_str());
    }
    std::fflush(stdout);
  }
  return 0;
}
