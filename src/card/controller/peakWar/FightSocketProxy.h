#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "card/controller/peakWar/BattleConnection.h"
#include "platform/core/Json.h"
#include "ria/utils/managers/SocketProtocolHandler.h"

namespace card::peakWar {

// The client side of the peak war's match and fight servers. It speaks on
// the socket registry's "matching" and "fighting" connections, builds every
// packet that goes out and reads every packet that comes in, and drives a
// match request from the battle-info question through match-server login,
// matching, fight-server login and entry to the live battle, which it then
// feeds to the battle controller; a watched battle and a resumed one enter
// the same way. One instance, from getInstance.
//
// What it connects to is only what the servers named this session (the
// pair-server record, a 4008 packet, a watch-list row), with a port from 1
// to 65535. The signatures it carries never reach a log; the waiting dialog
// shows host and port only.
class FightSocketProxy : public ria::SocketProtocolHandler {
 public:
  static constexpr const char* SECOND_INSTANCE_ERROR = "只能用getInstance()来获取实例";

  // Services the proxy shows its progress through. Each empty hook keeps
  // its default, noted at each.
  struct Hooks {
    // A message box. Default: the dialog service's.
    std::function<void(const std::string& text)> showMessage;
    // The lobby's waiting dialog in a type (3 to 6) with an address, and
    // its close. Default: the lobby's duel pieces.
    std::function<void(int type, const std::string& address)> showWaiting;
    std::function<void()> hideWaiting;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  static FightSocketProxy& getInstance();
  // A second construction throws std::logic_error (a programming fault).
  FightSocketProxy();
  ~FightSocketProxy() override;
  FightSocketProxy(const FightSocketProxy&) = delete;
  FightSocketProxy& operator=(const FightSocketProxy&) = delete;

  // The battle being entered, played or watched.
  std::optional<BattleConnection> fightDatas;

  // The match button's entry: with a fight type other than -1 the
  // pair-server record is renewed first.
  void requestCurFightData(bool isMatching, int fightType = -1);
  // Resumes a running battle or starts matching.
  void getBattleInfo(bool isMatching);
  // Starts watching: the record goes in and "fighting" connects.
  void watch(const BattleConnection& record);

  void login(ria::SocketClient& client) override;
  void loginFightServer(ria::SocketClient& client) override;
  void responseMatching(ria::SocketClient& client, ria::SocketFrame& frame) override;
  void responseFighting(ria::SocketClient& client, ria::SocketFrame& frame) override;
  void socketError() override;

  void startMatching(ria::SocketClient& client, int gameType, const platform::Json& arenaValues);
  void enterFight(ria::SocketClient& client);
  void playStatusSynchronization(ria::SocketClient& client, int32_t round);
  void manualDealCard(ria::SocketClient& client, const std::string& cards, bool isManual);
  void pvpSendMsg(ria::SocketClient& client, const std::string& text);
  void pvpOnLineStatusUpdate(ria::SocketClient& client, int status);
  void pvpCommentStatusUpdate(ria::SocketClient& client, int status);

  // The chat facade's "fighting" seam: a live packet (5007 with the round,
  // 5011 with the status, 5013 with the text) goes out while the fight
  // connection is up; false when it is not.
  bool sendFighting(int16_t id, const std::vector<int32_t>& ints, const std::string& text);
  // Disposes both named connections (the waiting dialog's cancel).
  void closeConnections();
  // The record's own host while one is held, else "".
  std::string battleHost() const { return fightDatas ? fightDatas->host : std::string(); }

  // Whether a host and port may be connected to.
  static bool validAddress(const std::string& host, int64_t port);

  // Destroys the instance so that the next getInstance starts afresh (tests).
  static void destroyForTests();

 private:
  void connectFighting();
  void battlePayload(const ria::SocketFrame& frame, platform::ByteArray& body, bool reentry);
  void entryAnswer(int32_t code);
  void serverError(int32_t code);
  void refusedPayload(const std::string& what, const std::string& why);
  void playerState(const std::string& userId, int16_t status);
  void message(const std::string& text);
  void showWaiting(int type, const std::string& address);
  void hideWaiting();
  static std::string addressOf(const ria::SocketClient& client);
};

}  // namespace card::peakWar
