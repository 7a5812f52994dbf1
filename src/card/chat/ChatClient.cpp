/*
 * Runs one chat session as a loop of events. A connect event sends the login and a first
 * heartbeat, whose answer starts the repeating heartbeat timer; a loss stops that timer and arms
 * the reconnect timer, which calls connect() again. Incoming frames pass through dispatch(), which
 * sorts them by id and gives decoded records to the handler. isClose_ is what keeps a pending
 * reconnect from reopening a client that was ended.
 */
#include "card/chat/ChatClient.h"

#include "card/chat/ChatDecoder.h"
#include "card/chat/ChatFrames.h"
#include "platform/core/Log.h"
#include "platform/events/TimerEvent.h"
#include "ria/utils/HookRegistry.h"

namespace card::chat {

namespace {

// Built on first use, so it is ready even for code that runs during static initialisation. All
// clients share this one set.
ChatClient::Hooks& hooks() {
  static ChatClient::Hooks h;
  return h;
}

constexpr const char* kLog = "chat";

}  // namespace

namespace {
using ListedHooks = ChatClient::Hooks;
// The constant exists for its initialiser, which registers the hooks before main's work begins. A
// hook added to the struct needs its own line here to be listed.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ChatClient", &hooks,
    {
        RIA_HOOK(ListedHooks, teamMazePack),
        RIA_HOOK(ListedHooks, reconnectedInFriendDuel),
        RIA_HOOK(ListedHooks, lostInLiveFight),
    });
}  // namespace

// Replaces the whole set: a hook left empty in the argument is cleared, not kept.
void ChatClient::setHooks(Hooks h) { hooks() = std::move(h); }
// The chat:: prefix is needed: a plain hooks() here would find this member and call itself for
// ever.
ChatClient::Hooks& ChatClient::hooks() { return chat::hooks(); }

// Opens nothing until connect(). The handler may be null and is not owned, so it must outlive its
// use here.
ChatClient::ChatClient(std::string userId, std::string userName, std::string password, std::string host, int port,
                       ChatPackHandler* handler)
    : userId_(std::move(userId)),
      userName_(std::move(userName)),
      password_(std::move(password)),
      host_(std::move(host)),
      port_(port),
      handler_(handler),
      t_(kReconnectMs, 1) {
  // The last argument marks the listener as this object's, which lets the destructor remove it by
  // owner.
  t_.addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { onReconnectTimer(); }, false, 0, this);
}

// The timer listeners capture this, so they are stopped and removed before the members go.
ChatClient::~ChatClient() {
  t_.stop();
  t_.removeListenersOf(this);
  if (heartTimer_) {
    heartTimer_->stop();
    heartTimer_->removeListenersOf(this);
  }
  if (conn_) conn_->close();
}

void ChatClient::connect() {
  isClose_ = false;
  // Dropping the old connection from inside one of its own events would
  // pull it from under the caller: the connection is made once and reused.
  if (!conn_) {
    // The callbacks are in place before the connect call below, so an event raised during that
    // call is not missed.
    conn_ = std::make_unique<ChatConnection>(
        [this](int16_t id, int32_t len, const platform::ByteArray& body) { dispatch(id, len, body); });
    conn_->onConnect = [this] { onConnected(); };
    conn_->onLoss = [this](const std::string& why) { onLoss(why); };
    conn_->onSecurityError = [this] {
      if (home_ && hooks().lostInLiveFight) hooks().lostInLiveFight();
    };
  }
  platform::Log::info(kLog, "connecting to " + host_ + ":" + std::to_string(port_));
  conn_->connect(host_, port_);
}

// A reconnect timer already running is left to fire; onReconnectTimer() then sees isClose_ and
// returns.
void ChatClient::close() {
  if (conn_) conn_->close();
  isClose_ = true;
  if (heartTimer_) heartTimer_->stop();
}

// The heartbeat timer keeps running, but its ticks send nothing while the connection is down.
void ChatClient::manualClose() {
  if (conn_) conn_->close();
  isClose_ = false;
}

// A frame sent before connect() or while disconnected is dropped, and the result of write() is not
// passed on.
void ChatClient::send(const std::string& frame, bool answered) {
  if (conn_) conn_->write(frame, answered);
}

void ChatClient::onConnected() {
  // The password is a secret: the log names the user only.
  platform::Log::info(kLog, "connected; logging in as " + userId_);
  // Runs after every reconnect too, so the server gets a new login each time, ahead of the
  // heartbeat.
  send(ChatFrames::login(password_, userId_, userName_));
  send(ChatFrames::heartbeat());
  if (home_ && hooks().reconnectedInFriendDuel) hooks().reconnectedInFriendDuel();
}

void ChatClient::onLoss(const std::string& why) {
  platform::Log::info(kLog, "connection lost: " + why);
  if (heartTimer_) heartTimer_->stop();
  // Further losses during the wait neither restart the delay nor report again. The hook below
  // still runs for each loss.
  if (!t_.running()) {
    // The timer is a one-shot, so its used-up count must be cleared before it can run again.
    t_.reset();
    t_.start();
    ChatErrorPack lost;
    lost.error_type = ChatErrorPack::CONNECTION_LOST;
    // The same method name that dispatch() forms for a server packet with id 5; error_type tells
    // the two apart. The record lives on the stack, so the handler must not keep the pointer.
    hand("HandlePack_5", &lost);
  }
  if (home_ && hooks().lostInLiveFight) hooks().lostInLiveFight();
}

void ChatClient::onReconnectTimer() {
  if (isClose_) return;
  // Stopped before connecting because onLoss() arms only a timer that is not running: a failed
  // attempt can then schedule the next one.
  t_.stop();
  if (!isConnected()) connect();
}

void ChatClient::onHeartbeatAnswer() {
  if (!heartTimer_) {
    heartTimer_ = std::make_unique<platform::Timer>(kHeartbeatMs);
    heartTimer_->addEventListener(
        platform::TimerEvent::TIMER,
        [this](platform::Event&) {
          if (isConnected()) send(ChatFrames::heartbeat());
        },
        false, 0, this);
  }
  // Each heartbeat answer comes here, but a running timer is left alone, so answers do not shift
  // its interval. After a loss, the first answer on the new connection starts it again.
  if (!heartTimer_->running()) heartTimer_->start();
}

void ChatClient::hand(const std::string& method, const ChatPack* pack) {
  if (handler_) handler_->handlePack(method, pack);
}

// The order of the checks matters: ids from 2000 up leave first, then the two answers that have no
// record, and the rest must be known to the decoder.
void ChatClient::dispatch(int16_t id, int32_t length, const platform::ByteArray& body) {
  if (id >= ChatDecoder::TEAM_MAZE_FIRST) {
    // Team-maze frames are the home server's; another server's are dropped.
    if (home_ && hooks().teamMazePack) hooks().teamMazePack(id, length, body);
    return;
  }
  if (id == ChatDecoder::HEARTBEAT_ANSWER) {
    onHeartbeatAnswer();
    return;
  }
  if (id == ChatDecoder::LOGIN_ANSWER) {
    // Any result but 1, including the -1 of a short body, reaches no handler.
    if (ChatDecoder::loginResult(body) == 1) hand("HandlePack_101", nullptr);
    return;
  }
  // With unknown ids gone, a null from decode() means a body cut short, and the error text is
  // filled.
  if (!ChatDecoder::knows(id)) return;
  std::string error;
  std::unique_ptr<ChatPack> pack = ChatDecoder::decode(id, body, &error);
  if (!pack) {
    platform::Log::warn(kLog, error);
    return;
  }
  if (!handler_) return;
  // Id 1007 is offered as HandlePack_1007 and, if that returns false, as HandlePack_PvpFight with
  // the same record. Id 113 has no second try. The record is freed on return.
  if (handler_->handlePack("HandlePack_" + std::to_string(id), pack.get())) return;
  if (id >= 1000) handler_->handlePack("HandlePack_PvpFight", pack.get());
}

void ChatClient::joinChannel(const std::string& channel) { send(ChatFrames::joinChannel(channel)); }
// Leaving a channel, and the duel's answers, synchronisations and end,
// are never answered by the server.
void ChatClient::exitChannel(const std::string& channel) { send(ChatFrames::exitChannel(channel), false); }

void ChatClient::sendChannelMessage(const std::string& text, const std::string& channel) {
  send(ChatFrames::channelMessage(MESSAGE_TYPE_PLAYER, channel, text));
}

void ChatClient::sendPriMessage(const std::string& text, int64_t toUserId) {
  send(ChatFrames::privateMessage(MESSAGE_TYPE_PLAYER, std::to_string(toUserId), text));
}

void ChatClient::sendTeamServerPriMessage(const std::string& text, const std::string& toUserId) {
  send(ChatFrames::privateMessage(MESSAGE_TYPE_PLAYER, toUserId, text));
}

void ChatClient::sendFriendList(const std::vector<std::string>& friendUids) {
  if (!friendUids.empty()) send(ChatFrames::friendList(friendUids));
}

void ChatClient::sendFightInvite(const std::string& userId, int16_t sex, int32_t avatar, const std::string& nickname,
                                 const std::string& inviteeId, const std::string& inviteeName) {
  // The frame takes the nickname before sex and avatar, unlike this method's own parameters.
  send(ChatFrames::fightInvite(userId, nickname, sex, avatar, inviteeId, inviteeName));
}

void ChatClient::dealFightInvite(const std::string& inviterId, int32_t answer) {
  send(ChatFrames::dealFightInvite(inviterId, answer), false);
}

void ChatClient::fightSynchronization(const std::string& firstMoverId, const std::string& battleId) {
  send(ChatFrames::fightSynchronization(firstMoverId, battleId), false);
}

void ChatClient::playStatusSynchronization(const std::string& userId, int32_t round) {
  send(ChatFrames::playStatusSynchronization(userId, round));
}

void ChatClient::dealStatusSynchronization(const std::string& userId) {
  send(ChatFrames::dealStatusSynchronization(userId), false);
}

void ChatClient::pvpFightOver(const std::string& userId) { send(ChatFrames::pvpFightOver(userId), false); }

void ChatClient::pvpSendMsg(const std::string& userId, const std::string& text) {
  send(ChatFrames::pvpSendMsg(userId, text));
}

void ChatClient::pvpOnLineStatusUpdate(const std::string& userId, int16_t state) {
  send(ChatFrames::pvpOnLineStatusUpdate(userId, state));
}

}  // namespace card::chat
