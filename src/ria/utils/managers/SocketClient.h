#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/ByteArray.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/TcpSocket.h"
#include "ria/utils/managers/SocketFrameDecoder.h"

namespace ria {

// One named TCP connection with its receive buffer. It announces
// SocketEvent: connect; one data event per complete frame, in order; an I/O
// error for a refused or broken connection, a close by the peer and a frame
// with a bad length (the connection is then dropped, so the registry's
// reconnection takes over); a security error for a refused address; close
// after closeSocket(); dispose at the end of dispose().
//
// Senders write whole frames (length, id, body) and flush; the client adds
// nothing. A listener may close, reconnect or dispose the client while it
// handles a frame: frames still buffered are then dropped.
class SocketClient : public platform::EventDispatcher {
 public:
  explicit SocketClient(std::string name);
  ~SocketClient() override;

  std::string socketName;
  std::string host;
  int port = 0;
  std::string userId;
  std::string userName;
  std::string password;
  bool isHeartBeatOpen = false;
  bool isReconnect = false;

  // Stores the address and connects (an earlier connection is dropped
  // without events).
  void connectServer(const std::string& host = "", int port = 0);
  // Connects again to the stored address.
  void reconnectServer();
  bool ifConnect() const { return socket_.connected(); }
  // A connection attempt is running.
  bool isConnecting() const { return connecting_; }
  // Drops the connection (or the attempt) and announces close.
  void closeSocket();
  // closeSocket, forgets the address and the login, announces dispose; the
  // client hears its socket no more.
  void dispose();
  bool disposed() const { return disposed_; }

  void writeByte(int value) { socket_.writeByte(value); }
  void writeShort(int value) { socket_.writeShort(value); }
  void writeInt(int32_t value) { socket_.writeInt(value); }
  void writeUnsignedInt(uint32_t value) { socket_.writeUnsignedInt(value); }
  void writeBytes(const void* data, size_t size) { socket_.writeBytes(data, size); }
  void writeBytes(const platform::ByteArray& bytes) { socket_.writeBytes(bytes.data(), bytes.length()); }
  void writeUTFBytes(const std::string& text) { socket_.writeBytes(text); }
  // answerDue false for frames the server never answers (heartbeats).
  void flush(bool answerDue = true) { socket_.flush(answerDue); }

  // Bytes received and not yet delivered as a frame.
  size_t bufferedBytes() const { return decoder_.buffered(); }

 private:
  void connect();
  void onData();
  void lost(const char* type, const std::string& why);
  void announce(const char* type, const std::string& error = "");

  platform::TcpSocket socket_;
  SocketFrameDecoder decoder_;
  std::vector<uint8_t> chunk_;
  // Bumped whenever the connection changes hands (connect, close, loss,
  // dispose): a delivery loop that sees it change stops.
  uint64_t session_ = 0;
  bool connecting_ = false;
  bool disposed_ = false;
};

}  // namespace ria
