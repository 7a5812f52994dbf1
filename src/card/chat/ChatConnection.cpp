/*
 * Turns the socket's events into plain callbacks. The constructor registers one listener per
 * event, marked with this so that the destructor can remove them together. Each callback is looked
 * up when its event fires, so the public ones can be set after construction, and an empty one is
 * skipped.
 */
#include "card/chat/ChatConnection.h"

#include "ria/utils/managers/SocketEvent.h"

namespace card::chat {

using ria::SocketEvent;

ChatConnection::ChatConnection(PacketHandler handler) : socket_("chat"), handler_(std::move(handler)) {
  socket_.addEventListener(
      SocketEvent::SOCKET_EVENT_CONNECT,
      [this](platform::Event&) {
        if (onConnect) onConnect();
      },
      false, 0, this);
  socket_.addEventListener(
      SocketEvent::SOCKET_EVENT_DATA_HANDLE,
      [this](platform::Event& e) {
        auto* se = dynamic_cast<SocketEvent*>(&e);
        if (se && se->data && handler_) handler_(se->data->type, se->data->len, se->data->message);
      },
      false, 0, this);
  socket_.addEventListener(
      SocketEvent::SOCKET_EVENT_IO_ERROR,
      [this](platform::Event& e) {
        auto* se = dynamic_cast<SocketEvent*>(&e);
        // The loss is reported even without a SocketEvent, with an empty reason, since the
        // client's reconnection depends on this call.
        if (onLoss) onLoss(se ? se->error : std::string());
      },
      false, 0, this);
  socket_.addEventListener(
      SocketEvent::SOCKET_EVENT_SECURITY_ERROR,
      [this](platform::Event&) {
        if (onSecurityError) onSecurityError();
      },
      false, 0, this);
}

ChatConnection::~ChatConnection() { socket_.removeListenersOf(this); }

void ChatConnection::connect(const std::string& host, int port) { socket_.connectServer(host, port); }

void ChatConnection::close() { socket_.closeSocket(); }

bool ChatConnection::write(const std::string& frame, bool answered) {
  // An empty frame means there is nothing to send, as when ChatFrames::friendList gets no ids.
  if (!socket_.ifConnect() || frame.empty()) return false;
  socket_.writeBytes(frame.data(), frame.size());
  socket_.flush(answered);
  return true;
}

}  // namespace card::chat
