// Arbitrary byte streams from a peak-war match or fight server, over a real
// loopback connection: the socket registry's "matching" or "fighting"
// client (by the first byte) connects to a listener of this program, logs
// in, and the server's side writes the input and closes. The bytes go the
// whole receive path: the runtime's socket, the client's frame decoder,
// the registry's dispatch and the proxy's readers (login answers, matching
// state, match found, entry answer, battle payloads, played, player state,
// chat pushes, errors) into the battle controller. No crash, no hang; the
// stream ends with the client closed and nothing buffered, and any server
// a packet names (a match found, a reconnection) is never connected to:
// such a client is dropped before it is polled.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/TransportRules.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/peakWar/FightSocketProxy.h"
#include "card/controller/peakWar/PeakWarPackets.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/peakWar/PeakednessModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/fight/FightView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/display/Sprite.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/SocketController.h"
#include "support/QuietFight.h"

namespace {

using card::fight::FightController;
using card::peakWar::FightSocketProxy;
using platform::Json;
using ria::SocketController;

void check(bool ok) {
  if (!ok) std::abort();
}

struct World {
  platform::Runtime runtime{std::make_unique<platform::VirtualClock>(1.5e12)};
  platform::Sprite main;
  int listener = -1;
  int port = 0;

  World() {
    // Only this program's listener stands for the servers; a named host is
    // refused unless it is a loopback one, and those are dropped below.
    platform::Settings::instance().set(card::config::TransportRules::kGameServerHosts, "peak.invalid");
    platform::Settings::instance().set("socket_max_frame_bytes", std::to_string(64 * 1024));
    platform::Settings::instance().set(card::peakWar::PeakWarPackets::MAX_INFLATED_SETTING, std::to_string(1 << 20));
    card::factory::VoFactory::initCard(
        Json::parse(R"({"data":{"Cards":[{"CardId":1,"Race":1},{"CardId":2,"Race":3},{"CardId":3,"Race":100}]}})"));
    card::factory::VoFactory::initRune(Json::parse(R"({"data":{"Runes":[{"RuneId":1,"Property":2,"SkillTimes":3}]}})"));
    card::user::UserInfo::getInstance().userInfoVo.Uid = "7";
    card::peakWar::PeakednessModel::getInstance().pairServerInfo =
        Json{{"Uid", "7"}, {"NickName", "Al"}, {"Host", "s1.test"}, {"Time", 1}, {"Sign", "sg"}};
    card::peakWar::PeakednessModel::getInstance().gameType = 1;
    FightController::Hooks hooks =
        fuzzsupport::quietFightHooks(main, [] { return std::make_unique<card::fight::FightView>(); });
    hooks.showMessage = [](const std::string&) {};
    FightController::setHooks(hooks);
    FightSocketProxy::Hooks proxy;
    proxy.showMessage = [](const std::string&) {};
    proxy.showWaiting = [](int, const std::string&) {};
    proxy.hideWaiting = [] {};
    FightSocketProxy::setHooks(proxy);
    SocketController::getInstance().setProtocolHandler(&FightSocketProxy::getInstance());

    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    check(listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(listener, 8) == 0 &&
          ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) == 0);
    ::fcntl(listener, F_SETFL, O_NONBLOCK);
    port = ntohs(a.sin_port);
  }

  // The client of this input; any other was made by the proxy towards a
  // server a packet named, and is dropped before it is polled.
  const ria::SocketClient* mine = nullptr;
  void dropForeign() {
    for (const char* name : {SocketController::MATCHING, SocketController::FIGHTING}) {
      ria::SocketClient* c = SocketController::getInstance().getSocketByName(name);
      if (c && c != mine) SocketController::getInstance().disposeSocket(name);
    }
  }
};

// The fight server's record of the battle being entered.
card::peakWar::BattleConnection record(int port) {
  card::peakWar::BattleConnection r;
  r.fightHost = "127.0.0.1";
  r.port = port;
  r.time = 1;
  r.btime = 1;
  r.sign = "sg";
  r.battleId = "b1";
  r.bsign = "bs";
  r.uid1 = "s1.test7";
  r.uid2 = "s2.test8";
  r.uid = "7";
  r.host = "s1.test";
  r.nick = "Al";
  r.battleType = card::peakWar::BattleConnection::RELAX;
  return r;
}

void drain(int fd) {
  char sink[4096];
  while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size < 1) return 0;
  const char* name = (data[0] & 1) ? SocketController::FIGHTING : SocketController::MATCHING;
  ++data;
  --size;
  SocketController& sockets = SocketController::getInstance();
  FightSocketProxy& proxy = FightSocketProxy::getInstance();
  card::fight::FightInfo::getInstance().type = card::fight::FightInfo::FIGHT_TYPE_MANUAL_TYPE1;
  proxy.fightDatas = record(world.port);
  sockets.createSocket(name, false);
  sockets.connectSocket(name, "127.0.0.1", world.port);
  world.mine = sockets.getSocketByName(name);

  // Connected and logged in: the server's side is accepted.
  int peer = -1;
  for (int i = 0; i < 2000 && peer < 0; ++i) {
    world.runtime.pollNetwork(1);
    peer = ::accept(world.listener, nullptr, nullptr);
  }
  check(peer >= 0);
  ria::SocketClient* client = sockets.getSocketByName(name);
  for (int i = 0; i < 2000 && client && !client->ifConnect(); ++i) world.runtime.pollNetwork(1);
  check(client && client->ifConnect());

  // The input, then the server's close.
  for (size_t at = 0; at < size;) {
    const ssize_t n = ::send(peer, data + at, size - at, MSG_NOSIGNAL);
    if (n > 0) {
      at += static_cast<size_t>(n);
    } else if (errno == EAGAIN || errno == EINTR) {
      world.runtime.pollNetwork(1);
      world.dropForeign();
    } else {
      break;
    }
  }
  ::shutdown(peer, SHUT_WR);

  // Until the client hears the close (or a packet ended it first).
  for (int i = 0; i < 20000; ++i) {
    client = sockets.getSocketByName(name);
    if (!client || !client->ifConnect()) break;
    world.runtime.pollNetwork(1);
    world.dropForeign();
    drain(peer);
  }
  client = sockets.getSocketByName(name);
  check(!client || !client->ifConnect());
  if (client) check(client->bufferedBytes() == 0);
  ::close(peer);
  // Nothing else may have connected, but a backlog is emptied all the same.
  for (int extra; (extra = ::accept(world.listener, nullptr, nullptr)) >= 0;) ::close(extra);

  // Afresh for the next input: no connection is left to poll when the
  // frames run.
  sockets.disposeAllSocketClients();
  proxy.fightDatas.reset();
  FightController& fc = FightController::getInstance();
  if (fc.hasBattle()) world.runtime.advance(world.runtime.frameIntervalMs() * 3);
  fc.resetFight();
  ria::HttpLoader::release();
  world.runtime.advance(world.runtime.frameIntervalMs());
  return 0;
}
