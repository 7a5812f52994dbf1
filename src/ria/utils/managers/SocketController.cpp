/*
 * Ties named SocketClient objects to one weakly held protocol handler and one shared timer. A name
 * has to be registered with createSocket before connectSocket does anything; the client's connect,
 * frame and error events then come back through the listeners set in listen and are routed by
 * socketName. The first successful connect starts the timer, whose tick sends heartbeats and
 * retries lost connections. Disposal empties a map entry without erasing it, so lookups treat an
 * empty entry like an unknown name.
 */
#include "ria/utils/managers/SocketController.h"

#include <stdexcept>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/events/TimerEvent.h"
#include "ria/utils/managers/SocketEvent.h"

namespace ria {

namespace {
// Set by the constructor and cleared by the destructor, so it also finds an instance that was
// constructed directly and is not held by owned().
SocketController* current = nullptr;
std::unique_ptr<SocketController>& owned() {
  static std::unique_ptr<SocketController> instance;
  return instance;
}
}  // namespace

SocketController& SocketController::getInstance() {
  if (current) return *current;
  owned().reset(new SocketController());
  return *current;
}

SocketController::SocketController() {
  if (current) throw std::logic_error(SECOND_INSTANCE_ERROR);
  current = this;
}

// Listeners go first because their lambdas capture this.
SocketController::~SocketController() {
  if (timer_) timer_->removeListenersOf(this);
  for (auto& [name, client] : clients_)
    if (client) client->removeListenersOf(this);
  if (current == this) current = nullptr;
}

void SocketController::destroyForTests() {
  owned().reset();
  current = nullptr;
}

std::optional<int16_t> SocketController::heartbeatId(const std::string& name) {
  if (name == MATCHING) return MATCHING_HEARTBEAT;
  if (name == FIGHTING) return FIGHTING_HEARTBEAT;
  return std::nullopt;
}

void SocketController::createSocket(const std::string& name, bool reconnect) {
  // The old client goes before the new one is built, so if construction throws, the name is left
  // with no client and later calls on it do nothing.
  disposeSocket(name);
  try {
    auto client = std::make_unique<SocketClient>(name);
    client->isReconnect = reconnect;
    listen(*client);
    clients_[name] = std::move(client);
  } catch (const std::exception& e) {
    platform::Log::error("socket", "could not create " + name + ": " + e.what());
  }
}

void SocketController::listen(SocketClient& client) {
  using platform::Event;
  SocketClient* c = &client;
  client.addEventListener(
      SocketEvent::SOCKET_EVENT_CONNECT, [this, c](Event&) { onConnect(*c); }, false, 0, this);
  client.addEventListener(
      SocketEvent::SOCKET_EVENT_DATA_HANDLE,
      [this, c](Event& e) {
        auto* se = e.as<SocketEvent>();
        if (se && se->data) onData(*c, *se->data);
      },
      false, 0, this);
  client.addEventListener(
      SocketEvent::SOCKET_EVENT_IO_ERROR, [this, c](Event&) { onError(*c); }, false, 0, this);
  client.addEventListener(
      SocketEvent::SOCKET_EVENT_SECURITY_ERROR, [this, c](Event&) { onError(*c); }, false, 0, this);
}

void SocketController::connectSocket(const std::string& name, const std::string& host, int port) {
  if (SocketClient* c = getSocketByName(name)) c->connectServer(host, port);
}

void SocketController::closeSocket(const std::string& name) {
  if (SocketClient* c = getSocketByName(name)) c->closeSocket();
}

void SocketController::disposeSocket(const std::string& name) {
  auto it = clients_.find(name);
  // An entry emptied by an earlier disposal is still found here, and release would dereference its
  // null pointer.
  if (it != clients_.end() && it->second) release(it);
}

void SocketController::release(std::map<std::string, std::unique_ptr<SocketClient>>::iterator it) {
  std::unique_ptr<SocketClient> client = std::move(it->second);
  // Unhooked before dispose(), so nothing the client announces while closing reaches the handler
  // through this registry.
  client->removeListenersOf(this);
  client->dispose();
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) {
    rt->releaseLater(std::shared_ptr<SocketClient>(std::move(client)));
  }
}

void SocketController::disposeAllSocketClients() {
  // Walking the map while releasing is sound because release only moves the pointer out; erasing
  // the entry there would invalidate the iterator.
  for (auto it = clients_.begin(); it != clients_.end(); ++it)
    if (it->second) release(it);
  if (timer_) {
    timer_->stop();
    timer_->removeListenersOf(this);
    // A handler running inside the tick may have called this.
    if (platform::Runtime* rt = platform::Runtime::currentOrNull()) {
      rt->releaseLater(std::shared_ptr<platform::Timer>(std::move(timer_)));
    }
    timer_.reset();
  }
}

bool SocketController::isSocketExcist(const std::string& name) const { return getSocketByName(name) != nullptr; }

SocketClient* SocketController::getSocketByName(const std::string& name) const {
  auto it = clients_.find(name);
  return it == clients_.end() ? nullptr : it->second.get();
}

void SocketController::onConnect(SocketClient& client) {
  startTick();
  // The reference is weak, so a handler that has been destroyed reads as null here and the event
  // is dropped.
  SocketProtocolHandler* h = handler_.get();
  if (!h) return;
  if (client.socketName == MATCHING) {
    h->login(client);
  } else if (client.socketName == FIGHTING) {
    h->loginFightServer(client);
  }
}

void SocketController::onData(SocketClient& client, SocketFrame& frame) {
  SocketProtocolHandler* h = handler_.get();
  if (!h) return;
  if (client.socketName == MATCHING) {
    h->responseMatching(client, frame);
  } else if (client.socketName == FIGHTING) {
    h->responseFighting(client, frame);
  }
}

void SocketController::onError(SocketClient& client) {
  // Cleared for every name, so a reconnected client sends no heartbeat until the flag is switched
  // on again.
  client.isHeartBeatOpen = false;
  if (client.socketName != MATCHING && client.socketName != FIGHTING) return;
  if (SocketProtocolHandler* h = handler_.get()) h->socketError();
}

void SocketController::startTick() {
  if (!timer_) {
    timer_ = std::make_unique<platform::Timer>(TICK_MS);
    timer_->addEventListener(
        platform::TimerEvent::TIMER, [this](platform::Event&) { tick(); }, false, 0, this);
  }
  // A second connection finds the timer running and leaves its rhythm alone. After
  // disposeAllSocketClients a new timer is made, but count_ carries on from its old value.
  if (!timer_->running()) timer_->start();
}

void SocketController::tick() {
  // Names first: nothing below announces anything at once, but a client
  // must not be reached through an entry that changed meanwhile.
  std::vector<std::string> names;
  for (auto& [name, client] : clients_)
    if (client) names.push_back(name);
  for (const std::string& name : names) {
    SocketClient* client = getSocketByName(name);
    if (!client) continue;
    if (client->ifConnect()) {
      std::optional<int16_t> id = heartbeatId(name);
      // Tested before the increment below: counts 0, 3 and 6 send heartbeats, while counts 0, 6
      // and 12 allow a reconnect.
      if (count_ % 3 == 0 && client->isHeartBeatOpen && id) {
        // The length covers the two-byte id alone, as a heartbeat has no body; the whole frame is
        // 4 + 2 = 6 bytes.
        client->writeInt(2);
        client->writeShort(*id);
        client->flush(false);
      }
    } else if (client->isReconnect && count_ % 6 == 0 && !client->isConnecting() && !client->host.empty()) {
      // An attempt still running is left to finish, and a client that was
      // never given an address has nothing to go back to.
      client->reconnectServer();
    }
  }
  ++count_;
}

}  // namespace ria
