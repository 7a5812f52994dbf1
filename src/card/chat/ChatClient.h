#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/chat/ChatConnection.h"
#include "card/chat/ChatPackHandler.h"
#include "platform/core/Trackable.h"
#include "platform/time/Timer.h"

namespace card::chat {

// The client side of the chat protocol: opens the connection, logs in,
// keeps it alive with a heartbeat, reconnects after a loss and hands every
// decoded record to its handler by method name. A closed client is not
// opened again; the controllers make a new one instead.
//
// Its two timers run on the runtime clock and are its own, apart from the
// socket layer's tick: the reconnect (5,000 ms, one shot) and the heartbeat
// (5,000 ms, repeating, made at the first heartbeat answer).
class ChatClient : public platform::Trackable {
 public:
  static constexpr const char* CHANNEL_WORLD = "chat_world";
  static constexpr double kReconnectMs = 5000;
  static constexpr double kHeartbeatMs = 5000;

  // What the client reaches of other features; empty hooks do nothing.
  struct Hooks {
    // The team-maze model's packHandler: every packet above id 1999, with
    // the length field as received.
    std::function<void(int16_t id, int32_t length, const platform::ByteArray& body)> teamMazePack;
    // The battle screen is open on a live friend duel: the chat came back
    // (own disconnection icon off, auto-play icon to the player's flag, the
    // duel's exit countdown started).
    std::function<void()> reconnectedInFriendDuel;
    // The battle screen is open on a live fight: the chat was lost (own
    // auto-play icon off, disconnection icon on).
    std::function<void()> lostInLiveFight;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  ChatClient(std::string userId, std::string userName, std::string password, std::string host, int port,
             ChatPackHandler* handler);
  ~ChatClient() override;
  ChatClient(const ChatClient&) = delete;
  ChatClient& operator=(const ChatClient&) = delete;

  // The connection, for the team-maze model's own frames (null before
  // connect).
  ChatConnection* _conn() const { return conn_.get(); }
  const std::string& host() const { return host_; }
  int port() const { return port_; }
  const std::string& UserID() const { return userId_; }
  const std::string& UserName() const { return userName_; }
  bool isClose() const { return isClose_; }
  bool heartbeatRunning() const { return heartTimer_ && heartTimer_->running(); }
  bool reconnectPending() const { return t_.running(); }

  // A client of another server than the home one (the cross-server
  // battle's): its team-maze frames are dropped and it touches no duel.
  void setHome(bool home) { home_ = home; }
  bool home() const { return home_; }

  void connect();
  // Ends the client: no loss, no reconnection, no heartbeat.
  void close();
  // Drops the connection without ending the client.
  void manualClose();
  bool isConnected() const { return conn_ && conn_->connected(); }

  void joinChannel(const std::string& channel);
  void exitChannel(const std::string& channel);
  void sendChannelMessage(const std::string& text, const std::string& channel = CHANNEL_WORLD);
  void sendPriMessage(const std::string& text, int64_t toUserId);
  void sendTeamServerPriMessage(const std::string& text, const std::string& toUserId);
  void sendFriendList(const std::vector<std::string>& friendUids);
  void sendFightInvite(const std::string& userId, int16_t sex, int32_t avatar, const std::string& nickname,
                       const std::string& inviteeId, const std::string& inviteeName);
  void dealFightInvite(const std::string& inviterId, int32_t answer);
  void fightSynchronization(const std::string& firstMoverId, const std::string& battleId);
  void playStatusSynchronization(const std::string& userId, int32_t round);
  void dealStatusSynchronization(const std::string& userId);
  void pvpFightOver(const std::string& userId);
  void pvpSendMsg(const std::string& userId, const std::string& text);
  void pvpOnLineStatusUpdate(const std::string& userId, int16_t state);

  // The dispatcher: what the connection hands every frame to.
  void dispatch(int16_t id, int32_t length, const platform::ByteArray& body);

 private:
  // answered: as ChatConnection::write has it.
  void send(const std::string& frame, bool answered = true);
  void onConnected();
  void onLoss(const std::string& why);
  void onReconnectTimer();
  void onHeartbeatAnswer();
  void hand(const std::string& method, const ChatPack* pack);

  std::string userId_;
  std::string userName_;
  std::string password_;
  std::string host_;
  int port_;
  ChatPackHandler* handler_;
  std::unique_ptr<ChatConnection> conn_;
  platform::Timer t_;
  std::unique_ptr<platform::Timer> heartTimer_;
  bool isClose_ = false;
  bool home_ = true;
};

}  // namespace card::chat
