#include "ria/utils/managers/SocketClient.h"

#include "platform/core/Log.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "ria/utils/managers/SocketEvent.h"

namespace ria {

namespace {
// Bytes are taken from the socket a slice at a time and framed in between,
// so the receive buffer never holds much more than one frame.
constexpr size_t kSlice = 64 * 1024;
}  // namespace

SocketClient::SocketClient(std::string name) : socketName(std::move(name)), chunk_(kSlice) {
  using platform::ErrorEvent;
  using platform::Event;
  socket_.addEventListener(
      Event::CONNECT,
      [this](Event&) {
        connecting_ = false;
        announce(SocketEvent::SOCKET_EVENT_CONNECT);
      },
      false, 0, this);
  socket_.addEventListener(
      platform::ProgressEvent::SOCKET_DATA, [this](Event&) { onData(); }, false, 0, this);
  socket_.addEventListener(
      Event::CLOSE,
      [this](Event&) {
        // Whatever came before the close is still framed and delivered.
        uint64_t session = session_;
        platform::WeakRef<SocketClient> self(this);
        onData();
        if (self && session == session_) lost(SocketEvent::SOCKET_EVENT_IO_ERROR, "closed by the peer");
      },
      false, 0, this);
  socket_.addEventListener(
      ErrorEvent::IO_ERROR,
      [this](Event& e) {
        auto* err = e.as<ErrorEvent>();
        lost(SocketEvent::SOCKET_EVENT_IO_ERROR, err ? err->text : "");
      },
      false, 0, this);
  socket_.addEventListener(
      ErrorEvent::SECURITY_ERROR,
      [this](Event& e) {
        auto* err = e.as<ErrorEvent>();
        lost(SocketEvent::SOCKET_EVENT_SECURITY_ERROR, err ? err->text : "");
      },
      false, 0, this);
}

SocketClient::~SocketClient() { socket_.removeListenersOf(this); }

void SocketClient::connectServer(const std::string& h, int p) {
  host = h;
  port = p;
  connect();
}

void SocketClient::reconnectServer() { connect(); }

void SocketClient::connect() {
  if (disposed_) return;
  // Bytes left from an earlier connection can never be completed by the
  // new one: it starts with an empty buffer.
  decoder_.clear();
  ++session_;
  connecting_ = true;
  socket_.connect(host, port);
}

void SocketClient::closeSocket() {
  if (socket_.connected() || connecting_) socket_.close();
  decoder_.clear();
  ++session_;
  connecting_ = false;
  announce(SocketEvent::SOCKET_EVENT_CLOSE);
}

void SocketClient::dispose() {
  if (disposed_) return;
  closeSocket();
  host.clear();
  userId.clear();
  userName.clear();
  password.clear();
  socketName.clear();
  port = 0;
  isHeartBeatOpen = false;
  socket_.removeListenersOf(this);
  disposed_ = true;
  announce(SocketEvent::SOCKET_EVENT_DISPOSE);
}

void SocketClient::onData() {
  platform::WeakRef<SocketClient> self(this);
  const uint64_t session = session_;
  while (socket_.bytesAvailable() > 0) {
    size_t n = socket_.readBytes(chunk_.data(), chunk_.size());
    if (n == 0) return;
    decoder_.append(chunk_.data(), n);
    for (;;) {
      SocketFrameDecoder::Result r = decoder_.next();
      if (r.status == SocketFrameDecoder::Status::NeedMore) break;
      if (r.status == SocketFrameDecoder::Status::Malformed) {
        // Nothing after a bad length can be framed again: the stream is
        // dropped and the connection counts as lost.
        platform::Log::warn("socket", socketName + ": " + r.error + "; connection dropped");
        socket_.close();
        lost(SocketEvent::SOCKET_EVENT_IO_ERROR, r.error);
        return;
      }
      SocketEvent e(SocketEvent::SOCKET_EVENT_DATA_HANDLE, socketName, std::move(r.frame));
      dispatchEvent(e);
      if (!self || session != session_) return;
    }
  }
}

void SocketClient::lost(const char* type, const std::string& why) {
  decoder_.clear();
  ++session_;
  connecting_ = false;
  announce(type, why);
}

void SocketClient::announce(const char* type, const std::string& error) {
  SocketEvent e(type, socketName, std::nullopt, error);
  dispatchEvent(e);
}

}  // namespace ria
