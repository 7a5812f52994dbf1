#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/codec/ByteArray.h"
#include "ria/utils/managers/SocketClient.h"

namespace card::chat {

// The chat's TCP connection with its frame reader. Complete frames go to
// the packet handler one at a time, in arrival order, as (id, length field,
// body). Each connection starts with an empty receive buffer.
//
// A frame whose length is below 2 or above the reader's cap can never be
// framed again: the connection is dropped and reported as lost, so the
// client's reconnection takes over instead of the stream stalling.
// A close made on this side reports nothing.
class ChatConnection {
 public:
  using PacketHandler = std::function<void(int16_t id, int32_t length, const platform::ByteArray& body)>;

  explicit ChatConnection(PacketHandler handler);
  ~ChatConnection();
  ChatConnection(const ChatConnection&) = delete;
  ChatConnection& operator=(const ChatConnection&) = delete;

  // Connected.
  std::function<void()> onConnect;
  // A refused, broken or time-out connection, a close by the server, or a
  // malformed frame.
  std::function<void(const std::string& why)> onLoss;
  // An address the runtime refuses.
  std::function<void()> onSecurityError;

  void connect(const std::string& host, int port);
  void close();
  bool connected() const { return socket_.ifConnect(); }
  // One frame per write, flushed at once; false (nothing sent) when not
  // connected. answered: the server answers the frame; false for one it
  // never answers, which a headless run then does not wait on.
  bool write(const std::string& frame, bool answered = true);

 private:
  ria::SocketClient socket_;
  PacketHandler handler_;
};

}  // namespace card::chat
