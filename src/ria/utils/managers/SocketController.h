#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Trackable.h"
#include "platform/time/Timer.h"
#include "ria/utils/managers/SocketClient.h"
#include "ria/utils/managers/SocketProtocolHandler.h"

namespace ria {

// The registry of named connections. One 1,000 ms tick serves them all
// with one counter that is never reset: on every third tick a connection
// whose login switched heartbeats on gets its heartbeat frame; on every
// sixth a lost connection made with the reconnect flag is connected again.
// Events of "matching" and "fighting" go to the protocol handler.
class SocketController : public platform::Trackable {
 public:
  static constexpr const char* MATCHING = "matching";
  static constexpr const char* FIGHTING = "fighting";
  static constexpr double TICK_MS = 1000;
  static constexpr int16_t MATCHING_HEARTBEAT = 4002;
  static constexpr int16_t FIGHTING_HEARTBEAT = 5002;
  // The message of a second construction.
  static constexpr const char* SECOND_INSTANCE_ERROR = "只能用getInstance()来获取实例";

  static SocketController& getInstance();
  // Only getInstance makes one; a second construction throws
  // std::logic_error with SECOND_INSTANCE_ERROR (a programming fault).
  SocketController();
  ~SocketController() override;
  SocketController(const SocketController&) = delete;
  SocketController& operator=(const SocketController&) = delete;

  // The handler of "matching" and "fighting"; nullptr drops it.
  void setProtocolHandler(SocketProtocolHandler* handler) { handler_ = handler; }

  // Disposes any client of that name and registers a new one.
  void createSocket(const std::string& name, bool reconnect = false);
  void connectSocket(const std::string& name, const std::string& host, int port);
  // Closes the connection; the client stays registered.
  void closeSocket(const std::string& name);
  void disposeSocket(const std::string& name);
  // Every client, then the tick.
  void disposeAllSocketClients();
  bool isSocketExcist(const std::string& name) const;
  SocketClient* getSocketByName(const std::string& name) const;

  // The tick counter and whether the tick runs (for diagnostics and tests).
  int64_t tickCount() const { return count_; }
  bool tickRunning() const { return timer_ && timer_->running(); }
  // The heartbeat packet id of a connection name, none for other names.
  static std::optional<int16_t> heartbeatId(const std::string& name);

  // Destroys the instance so that the next getInstance starts afresh (tests).
  static void destroyForTests();

 private:
  void listen(SocketClient& client);
  void onConnect(SocketClient& client);
  void onData(SocketClient& client, SocketFrame& frame);
  void onError(SocketClient& client);
  void startTick();
  void tick();
  // Unregisters and disposes; the client object lives to the end of the
  // frame, since this may run inside one of its own announcements.
  void release(std::map<std::string, std::unique_ptr<SocketClient>>::iterator it);

  // A disposed name keeps an empty entry.
  std::map<std::string, std::unique_ptr<SocketClient>> clients_;
  std::unique_ptr<platform::Timer> timer_;
  int64_t count_ = 0;
  platform::WeakRef<SocketProtocolHandler> handler_;
};

}  // namespace ria
