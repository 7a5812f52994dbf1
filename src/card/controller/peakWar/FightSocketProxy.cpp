/*
 * Takes a player from the request for a battle to the battle on screen and carries the live
 * battle's packets. getBattleInfo either rejoins a running battle or connects to the match server;
 * a match found there fills fightDatas and opens the fight connection. On that connection the
 * order is login, entry, entry answer, then a start or re-entry payload that goes to
 * FightController. These steps share fightDatas, which must be set before connectFighting. Later
 * packets update rounds, players' marks and chat, and sendFighting sends the battle's own packets.
 */
#include "card/controller/peakWar/FightSocketProxy.h"

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "card/chat/ChatUtil.h"
#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/peakWar/PeakWarPackets.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/peakWar/PeakednessModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/fight/DuelLobby.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/managers/SocketController.h"

namespace card::peakWar {

using config::LanConfig;
using fight::FightController;
using fight::FightInfo;
using P = PeakWarPackets;
using platform::Json;
using ria::SocketController;

namespace {

constexpr const char* kLog = "peakwar";

// The store is a function-local static, so it exists as soon as the registration below, which runs
// during static initialization, needs it.
FightSocketProxy::Hooks& hookStore() {
  static FightSocketProxy::Hooks h;
  return h;
}

using ListedHooks = FightSocketProxy::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "FightSocketProxy", &hookStore,
    {
        RIA_HOOK_OR_DEFAULT(ListedHooks, showMessage),
        RIA_HOOK_OR_DEFAULT(ListedHooks, showWaiting),
        RIA_HOOK_OR_DEFAULT(ListedHooks, hideWaiting),
    });

std::unique_ptr<FightSocketProxy>& slot() {
  static std::unique_ptr<FightSocketProxy> p;
  return p;
}
// make_unique needs a constructor it can reach, so the constructor cannot be private; this flag
// tells getInstance's own call from any other.
bool& making() {
  static bool m = false;
  return m;
}

SocketController& sockets() { return SocketController::getInstance(); }

void send(ria::SocketClient& client, const platform::ByteArray& packet) {
  client.writeBytes(packet);
  client.flush();
}

// Both servers' login answers are judged here: 1 and 3 go on, while 0 or 2, for example, ends in
// the refusal message.
bool accepted(int16_t status) { return status == 1 || status == 3; }

// A field as text; an absent one is "".
std::string text(const Json& record, const char* key) {
  const Json& v = platform::member(record, key);
  return v.is_null() ? std::string() : platform::toText(v);
}

// A "data" that names a running battle: anything but null, absent, false, 0
// or an empty text.
bool present(const Json& v) {
  if (v.is_null()) return false;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return platform::toNumber(v) != 0;
  if (v.is_string()) return !v.get<std::string>().empty();
  // Objects and arrays count even when empty. An empty object therefore gets as far as
  // connectFighting, whose address check refuses its missing host.
  return true;
}

// Chat lines are shown as they are: control characters (line breaks that
// could push a bubble out of shape among them) are dropped.
std::string plain(std::string s) {
  std::string out;
  out.reserve(s.size());
  // The unsigned type matters: bytes of 0x80 and above, as in UTF-8 text, would be negative as
  // signed chars and fail the 0x20 test. An "a", a line break and a "b" come out as "ab".
  for (unsigned char c : s)
    if (c >= 0x20 && c != 0x7f) out.push_back(static_cast<char>(c));
  return out;
}

fight::FightScreen* liveScreen() {
  FightController& fc = FightController::getInstance();
  return fc.hasBattle() ? fc.fightView.get() : nullptr;
}

}  // namespace

void FightSocketProxy::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }
FightSocketProxy::Hooks& FightSocketProxy::hooks() { return hookStore(); }

FightSocketProxy& FightSocketProxy::getInstance() {
  if (!slot()) {
    making() = true;
    slot() = std::make_unique<FightSocketProxy>();
    making() = false;
  }
  return *slot();
}

FightSocketProxy::FightSocketProxy() {
  if (!making()) throw std::logic_error(SECOND_INSTANCE_ERROR);
}

FightSocketProxy::~FightSocketProxy() = default;

void FightSocketProxy::destroyForTests() { slot().reset(); }

// Checked before a connection is opened. The port comes in as 64 bits so that an oversized
// match-server port is refused before getBattleInfo casts it to int: 65535 passes, 0 and 65536 do
// not.
bool FightSocketProxy::validAddress(const std::string& host, int64_t port) {
  if (host.empty() || host.size() > 253 || port < 1 || port > 65535) return false;
  // isalnum is defined only for unsigned char values and EOF, hence the loop variable's type. A
  // slash, a space or an @ refuses the whole host.
  for (unsigned char c : host)
    if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '_')) return false;
  // The match and fight servers get this player's signatures: they are held
  // to the game server's host rule.
  if (std::string why; !config::TransportRules::namedHostAllowed(host, why)) {
    platform::Log::warn(kLog, "a peak-war server was refused: " + why);
    return false;
  }
  return true;
}

std::string FightSocketProxy::addressOf(const ria::SocketClient& client) {
  return client.host + ":" + std::to_string(client.port);
}

void FightSocketProxy::message(const std::string& text) {
  // A hook that is set replaces the dialog altogether; the two waiting functions below work the
  // same way.
  if (hooks().showMessage) return hooks().showMessage(text);
  dialog::DialogController::getInstance().showInfo(text);
}

void FightSocketProxy::showWaiting(int type, const std::string& address) {
  if (hooks().showWaiting) return hooks().showWaiting(type, address);
  fight::DuelLobby::instance().showInviteWaiting(type, address);
}

void FightSocketProxy::hideWaiting() {
  if (hooks().hideWaiting) return hooks().hideWaiting();
  fight::DuelLobby::instance().hideInviteWaiting();
}

void FightSocketProxy::closeConnections() {
  sockets().disposeSocket(SocketController::MATCHING);
  sockets().disposeSocket(SocketController::FIGHTING);
}

// --- the match request ---

void FightSocketProxy::requestCurFightData(bool isMatching, int fightType) {
  // -1 skips the refresh and works with the pair-server record the model already holds.
  if (fightType == -1) return getBattleInfo(isMatching);
  PeakednessModel::getInstance().refreshPairServerData(fightType, [this, isMatching](const Json& answer) {
    // Stored before getBattleInfo runs, because that method and login() read the record from the
    // model and not from the answer.
    PeakednessModel::getInstance().pairServerInfo = platform::member(answer, "data");
    PeakednessController::getInstance().setMyInfo(PeakednessModel::getInstance().pairServerInfo);
    getBattleInfo(isMatching);
  });
}

void FightSocketProxy::getBattleInfo(bool isMatching) {
  FightInfo::getInstance().getBattleInfo([this, isMatching](const Json& answer) {
    dialog::DataLoading::hide();
    const Json& data = platform::member(answer, "data");
    // A running battle comes before a new match, whatever isMatching says. If a fight connection
    // already exists, the record is not overwritten and the code goes on to the matching branch.
    if (present(data) && data.is_object() && !sockets().isSocketExcist(SocketController::FIGHTING)) {
      BattleConnection r;
      r.fightHost = text(data, "battlehost");
      r.port = platform::toInt32(platform::member(data, "battleport"));
      r.time = platform::toInt32(platform::member(data, "time"));
      r.btime = r.time;
      r.sign = text(data, "sign");
      r.battleId = text(data, "battleid");
      r.bsign = text(data, "bsign");
      r.uid1 = text(data, "uid1");
      r.uid2 = text(data, "uid2");
      // The battle was already running before this connection, so it is entered as a re-entry.
      r.reconnect = 1;
      r.uid = text(data, "uid");
      r.host = text(data, "host");
      r.nick = text(data, "nick");
      r.battleType = platform::toInt32(platform::member(data, "battletype"));
      fightDatas = std::move(r);
      connectFighting();
      return;
    }
    const Json& pair = PeakednessModel::getInstance().pairServerInfo;
    if (!isMatching || !pair.is_object()) return;
    const Json& server = platform::member(pair, "pairserver");
    const std::string host = text(server, "chathost");
    const int64_t port = platform::toInt(platform::member(server, "chatport"));
    if (!validAddress(host, port)) {
      platform::Log::warn(kLog, "the pair-server record names no usable match server");
      message(LanConfig::get("gsCodeError6"));
      return;
    }
    // The wait moves on with the connection: 3 here, 4 after the match login is sent, 5 while
    // matching and during the fight login, 6 for the entry.
    showWaiting(3, host + ":" + std::to_string(port));
    sockets().createSocket(SocketController::MATCHING, false);
    sockets().connectSocket(SocketController::MATCHING, host, static_cast<int>(port));
  });
}

void FightSocketProxy::watch(const BattleConnection& record) {
  // The record is copied, so turning it into a WATCH entry does not change the caller's.
  fightDatas = record;
  fightDatas->battleType = BattleConnection::WATCH;
  fightDatas->reconnect = 0;
  connectFighting();
}

void FightSocketProxy::connectFighting() {
  if (!fightDatas) return;
  if (!validAddress(fightDatas->fightHost, fightDatas->port)) {
    platform::Log::warn(kLog, "the battle names no usable fight server");
    fightDatas.reset();
    message(LanConfig::get("gsCodeError6"));
    return;
  }
  sockets().createSocket(SocketController::FIGHTING, true);
  sockets().connectSocket(SocketController::FIGHTING, fightDatas->fightHost, fightDatas->port);
}

// --- the match server ---

void FightSocketProxy::login(ria::SocketClient& client) {
  const Json& pair = PeakednessModel::getInstance().pairServerInfo;
  client.userId = text(pair, "Uid");
  client.userName = text(pair, "NickName");
  send(client, P::matchLogin(client.userId, client.userName, text(pair, "Host"),
                             platform::toInt32(platform::member(pair, "Time")), text(pair, "Sign")));
  client.isHeartBeatOpen = true;
  showWaiting(4, addressOf(client));
}

void FightSocketProxy::startMatching(ria::SocketClient& client, int gameType, const Json& arena) {
  showWaiting(5, addressOf(client));
  // gameType uses the same numbers as BattleConnection::RELAX and ARENA, and MATCH_FOUND copies it
  // into battleType.
  if (gameType == 1) {
    send(client, P::relaxMatching(user::UserInfo::getInstance().userInfoVo.Level));
  } else if (gameType == 2) {
    auto f = [&](const char* k) { return platform::toInt32(platform::member(arena, k)); };
    send(client, P::arenaMatching(f("level"), f("victory"), f("topLevel"), f("star"), f("kingScore")));
  }
}

void FightSocketProxy::responseMatching(ria::SocketClient& client, ria::SocketFrame& frame) {
  platform::ByteArray& body = frame.message;
  switch (frame.type) {
    case P::MATCH_LOGIN_ANSWER: {
      const int16_t status = body.readShort();
      if (accepted(status)) {
        startMatching(client, PeakednessModel::getInstance().gameType, Json::object());
      } else {
        message(LanConfig::get("loginServerCode") + std::to_string(status));
        sockets().closeSocket(SocketController::MATCHING);
      }
      break;
    }
    case P::MATCH_HEARTBEAT_ANSWER:
      client.isHeartBeatOpen = true;
      break;
    case P::MATCHING_STATE: {
      const int16_t state = body.readShort();
      // State 1 keeps the player waiting; any other takes the wait down and reports it, while the
      // connection stays.
      if (state == 1) {
        showWaiting(5, addressOf(client));
      } else {
        hideWaiting();
        message(LanConfig::get("matchingFightError2"));
      }
      break;
    }
    case P::MATCHING_ENDED:
      hideWaiting();
      sockets().disposeAllSocketClients();
      message(LanConfig::get("matchingFightError3"));
      break;
    case P::MATCH_FOUND: {
      std::optional<BattleConnection> r = P::readMatchFound(body);
      if (!r) {
        platform::Log::debug(kLog, "match-found packet cut short; dropped");
        break;
      }
      const Json& pair = PeakednessModel::getInstance().pairServerInfo;
      // The kind of match and this client's identity are taken from the model and not from the
      // packet; reconnect 0 marks a first entry.
      r->reconnect = 0;
      r->battleType = PeakednessModel::getInstance().gameType;
      r->uid = text(pair, "Uid");
      r->host = text(pair, "Host");
      r->nick = text(pair, "NickName");
      fightDatas = std::move(r);
      // client is the connection being disposed of, and body has been read out by now, so nothing
      // after this line may use either.
      sockets().disposeSocket(SocketController::MATCHING);
      connectFighting();
      break;
    }
    case P::SERVER_ERROR:
      serverError(body.readInt());
      break;
    default:
      break;
  }
}

// --- the fight server ---

void FightSocketProxy::loginFightServer(ria::SocketClient& client) {
  if (!fightDatas) {
    // A connection nobody asked for any more: nothing to log in with.
    sockets().disposeSocket(SocketController::FIGHTING);
    return;
  }
  showWaiting(5, addressOf(client));
  // The identity comes from the battle record, since a battle being rejoined brings its own uid
  // and nick.
  client.userId = fightDatas->uid;
  client.userName = fightDatas->nick;
  send(client, P::fightLogin(*fightDatas));
  client.isHeartBeatOpen = true;
}

void FightSocketProxy::enterFight(ria::SocketClient& client) {
  if (!fightDatas) return;
  showWaiting(6, addressOf(client));
  send(client, P::enterBattle(*fightDatas));
}

// Fields have to be read from body in the packet's order, so a read whose value is not used still
// has to stay. Packets of an unknown type are ignored.
void FightSocketProxy::responseFighting(ria::SocketClient& client, ria::SocketFrame& frame) {
  platform::ByteArray& body = frame.message;
  FightController& fc = FightController::getInstance();
  switch (frame.type) {
    case P::FIGHT_LOGIN_ANSWER: {
      const int16_t status = body.readShort();
      if (accepted(status)) {
        enterFight(client);
      } else {
        // The connection reconnects by itself: kept, it would log in, be
        // refused and show this message again every sixth tick. A refused
        // login ends it once.
        hideWaiting();
        sockets().disposeSocket(SocketController::FIGHTING);
        message(LanConfig::get("loginServerCode") + std::to_string(status));
      }
      break;
    }
    case P::FIGHT_HEARTBEAT_ANSWER:
      client.isHeartBeatOpen = true;
      break;
    case P::ENTRY_ANSWER:
      entryAnswer(body.readInt());
      break;
    case P::BATTLE_START:
      battlePayload(frame, body, false);
      break;
    case P::RE_ENTRY:
      battlePayload(frame, body, true);
      break;
    case P::PLAYER_PLAYED: {
      if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL_TYPE3) break;
      const std::string uuid = chat::ChatUtil::readString(body);
      // The value is not used, but reading it lets ok() below notice a packet that ends too early.
      body.readShort();
      if (!body.ok() || !fc.fightVo || fc.ifWatcherInFight(uuid)) break;
      fc.setPlayerFinished(uuid);
      break;
    }
    case P::ROUND_DATA: {
      // The leading text has to be read off so that readPayload starts at the payload.
      chat::ChatUtil::readString(body);
      std::string why;
      std::optional<Json> rounds = P::readPayload(body, &why);
      if (!rounds) {
        // An empty reason means the payload is dropped without a word to the player.
        if (!why.empty()) refusedPayload("round data", why);
        break;
      }
      fc.responseManualFightRoundData(*rounds);
      break;
    }
    case P::PLAYER_STATE_PUSH: {
      const std::string userId = chat::ChatUtil::readString(body);
      const int16_t status = body.readShort();
      if (body.ok()) playerState(userId, status);
      break;
    }
    case P::CHAT_PUSH: {
      // Braced initializers are evaluated from left to right, so the three reads follow the
      // packet's order; function arguments would give no such promise. The id stays as received,
      // since only the two shown texts go through plain().
      Json line{{"srcuuid", chat::ChatUtil::readString(body)},
                {"nickname", plain(chat::ChatUtil::readString(body))},
                {"message", plain(chat::ChatUtil::readString(body))}};
      if (body.ok() && liveScreen()) fc.addChatLine(std::move(line));
      break;
    }
    case P::SERVER_ERROR:
      serverError(body.readInt());
      break;
    default:
      break;
  }
}

// Either server's error packet.
void FightSocketProxy::serverError(int32_t code) {
  hideWaiting();
  message(LanConfig::get("matchServerError") + std::to_string(code));
}

// A payload the readers refuse (cut, over its caps, not JSON) is the
// server's fault like an error packet: the player hears of it and no wait
// is left up for data that will not come. A battle already on screen plays
// on: a later payload may still end it.
void FightSocketProxy::refusedPayload(const std::string& what, const std::string& why) {
  platform::Log::warn(kLog, what + " dropped: " + why);
  hideWaiting();
  message(LanConfig::get("gsCodeError6"));
}

void FightSocketProxy::entryAnswer(int32_t code) {
  // Code 1 means the entry was taken and the payload is to come; battlePayload takes the loading
  // sign down again.
  if (code == 1) {
    dialog::DataLoading::show();
    return;
  }
  if (code == 5 || code == 12) {
    FightInfo::getInstance().deleteBattleHistory([this, code](const Json&) {
      dialog::DataLoading::hide();
      // The record is tested again because the callback runs later, when fightDatas may have been
      // replaced or reset.
      if (fightDatas && fightDatas->battleType == BattleConnection::WATCH) {
        hideWaiting();
        sockets().disposeSocket(SocketController::FIGHTING);
        message(LanConfig::get("enterFightError") + std::to_string(code));
      }
      PeakednessController::getInstance().refreshOnlookerList();
    });
    return;
  }
  // Any other code is final: the wait ends, the code is shown and all connections go, the match
  // server's included.
  hideWaiting();
  message(LanConfig::get("enterFightError") + std::to_string(code));
  sockets().disposeAllSocketClients();
}

void FightSocketProxy::battlePayload(const ria::SocketFrame& frame, platform::ByteArray& body, bool reentry) {
  dialog::DataLoading::hide();
  std::string why;
  std::optional<Json> data = P::readPayload(body, &why);
  if (!data) {
    if (!why.empty()) refusedPayload("battle payload of packet " + std::to_string(frame.type), why);
    return;
  }
  hideWaiting();
  const int battleType = fightDatas ? fightDatas->battleType : BattleConnection::RELAX;
  // The type is the manual-video base plus the battle type, so a watched battle gets base + 3. It
  // is set before the fight controller receives the data.
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL_VIDEO + battleType;
  FightController& fc = FightController::getInstance();
  if (!reentry) {
    fc.initManualPvpFightData(*data);
  } else {
    fc.reEnterFight(*data);
    // Looked up only after reEnterFight, so that the marks go to the screen as it stands then.
    // This client is connected again, so its own disconnection mark goes, and the deposit mark
    // follows the controller's flag.
    if (fight::FightScreen* screen = liveScreen()) {
      const std::string me = fc.getPlayerUuid();
      screen->setDisconnectionIcon(me, false);
      screen->setDepositIcon(me, fc.isDepositManualFight);
    }
  }
  // Shown once: every later entry into this battle is a re-entry.
  if (fightDatas) fightDatas->reconnect = 1;
  PeakednessController::getInstance().removeMathView();
}

// Status 2 and 3 each set one mark and clear the other, so these pushes do not leave a side both
// disconnected and deposited; 1 and 4 clear a single mark. Values outside 1 to 5 change nothing.
void FightSocketProxy::playerState(const std::string& userId, int16_t status) {
  FightController& fc = FightController::getInstance();
  fight::FightScreen* screen = liveScreen();
  // Marks go only to the two sides of the battle on screen.
  if (!screen || !fc.fightVo || fc.ifWatcherInFight(userId)) return;
  switch (status) {
    case 1:
      screen->setDisconnectionIcon(userId, false);
      break;
    case 2:
      // With Win other than 0 a disconnection is not marked.
      if (fc.fightVo->Win == 0) {
        screen->setDepositIcon(userId, false);
        screen->setDisconnectionIcon(userId, true);
      }
      break;
    case 3:
      screen->setDisconnectionIcon(userId, false);
      screen->setDepositIcon(userId, true);
      break;
    case 4:
      screen->setDepositIcon(userId, false);
      break;
    case 5:
      screen->setSurrenderIcon(userId);
      break;
    default:
      break;
  }
}

void FightSocketProxy::socketError() {
  hideWaiting();
  if (fight::FightScreen* screen = liveScreen()) {
    // Only a live battle marks this player as cut off; for other types the marks stay as they are
    // and just the message appears.
    if (FightInfo::isLiveType(FightInfo::getInstance().type)) {
      const std::string me = FightController::getInstance().getPlayerUuid();
      screen->setDepositIcon(me, false);
      screen->setDisconnectionIcon(me, true);
    }
  }
  message(LanConfig::get("gsCodeError6"));
}

// --- the battle's own packets ---

void FightSocketProxy::playStatusSynchronization(ria::SocketClient& client, int32_t round) {
  send(client, P::playStatus(round));
}

void FightSocketProxy::manualDealCard(ria::SocketClient& client, const std::string& cards, bool isManual) {
  send(client, P::handChoice(cards, isManual));
}

void FightSocketProxy::pvpSendMsg(ria::SocketClient& client, const std::string& text) { send(client, P::chat(text)); }

// This and the comment status travel in the same playerState packet; the status is cut to 16 bits.
void FightSocketProxy::pvpOnLineStatusUpdate(ria::SocketClient& client, int status) {
  send(client, P::playerState(static_cast<int16_t>(status)));
}

void FightSocketProxy::pvpCommentStatusUpdate(ria::SocketClient& client, int status) {
  send(client, P::playerState(static_cast<int16_t>(status)));
}

// True means the packet was handed to an open connection, not that the server has it. No
// connection, a closed one or an id not listed below gives false.
bool FightSocketProxy::sendFighting(int16_t id, const std::vector<int32_t>& ints, const std::string& text) {
  ria::SocketClient* client = sockets().getSocketByName(SocketController::FIGHTING);
  if (!client || !client->ifConnect()) return false;
  // Only the first number is used, and an empty list counts as 0: for HAND_CHOICE {1} sends the
  // cards as a manual choice, {0} or {} as not manual.
  const int32_t first = ints.empty() ? 0 : ints.front();
  switch (id) {
    case P::PLAY_STATUS:
      playStatusSynchronization(*client, first);
      return true;
    case P::HAND_CHOICE:
      manualDealCard(*client, text, first != 0);
      return true;
    case P::PLAYER_STATE:
      pvpOnLineStatusUpdate(*client, first);
      return true;
    case P::CHAT:
      pvpSendMsg(*client, text);
      return true;
    default:
      return false;
  }
}

}  // namespace card::peakWar
