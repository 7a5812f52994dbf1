#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HostResolver.h"
#include "platform/net/PollerLink.h"

namespace platform {

// The runtime's TCP socket: a non-blocking POSIX socket that the frame loop
// polls while it is resolving, connecting or connected. Events, all from the
// network phase of a frame:
//   connect (Event::CONNECT) once connected;
//   socketData (ProgressEvent::SOCKET_DATA) when bytes arrived (bytesLoaded:
//     how many arrived in this batch; bytesTotal: how many are unread);
//     framing is the reader's business;
//   close (Event::CLOSE) when the peer closed;
//   ioError (ErrorEvent::IO_ERROR) on refused, reset, time-out or failed
//     name lookup;
//   securityError (ErrorEvent::SECURITY_ERROR) for a port outside 1..65535.
// After a local close() no event follows. The socket may be destroyed, closed
// or reconnected from inside any of its listeners.
class TcpSocket : public EventDispatcher, public NetworkPoller {
 public:
  static constexpr int kDefaultTimeoutMs = 20000;

  TcpSocket();
  ~TcpSocket() override;

  // Starts connecting (closing any earlier connection without events).
  // timeoutMs covers the name lookup and the connection, on the real clock.
  void connect(const std::string& host, int port, int timeoutMs = kDefaultTimeoutMs);
  // Drops the connection and both buffers; no events follow.
  void close();
  bool connected() const { return state_ == State::Connected; }
  const std::string& host() const { return host_; }
  int port() const { return port_; }

  // Writing buffers bytes; flush() hands the buffer to the socket, which
  // sends it at its next poll (the frame loop's network phase), what it can
  // then and the rest on later polls; close() sends what the system takes
  // at once. Bytes flushed while still connecting go out once connected.
  void writeBytes(const void* data, size_t length);
  void writeBytes(const std::string& data) { writeBytes(data.data(), data.size()); }
  void writeBytes(const std::vector<uint8_t>& data) { writeBytes(data.data(), data.size()); }
  void writeByte(int value);
  // Little-endian, as the game server's frames are.
  void writeShort(int value);
  void writeInt(int32_t value);
  void writeUnsignedInt(uint32_t value);
  // answerDue: the peer is expected to answer what goes out (a request);
  // false for what it never answers (a heartbeat).
  void flush(bool answerDue = true);
  // Written but not yet taken by the socket (flushed or not).
  size_t bytesPending() const { return out_.size() + sendQueue_.size() - sent_; }

  // Bytes received and not yet read. They stay readable after the peer
  // closed.
  size_t bytesAvailable() const { return in_.size() - readPos_; }
  // Reads up to length bytes; returns how many were read.
  size_t readBytes(void* out, size_t length);
  std::string readBytes(size_t length);
  std::vector<uint8_t> readByteVector(size_t length);
  // Little-endian. With too few bytes available they read nothing and
  // return 0 (and log a warning): callers check bytesAvailable() first.
  uint8_t readUnsignedByte();
  int16_t readShort();
  uint16_t readUnsignedShort();
  int32_t readInt();
  uint32_t readUnsignedInt();

  void poll(double maxWaitMs) override;
  // True while a connection attempt runs, flushed bytes wait to go out or
  // the peer's bytes wait to be read.
  bool busy() const override;
  // True from a flush that expects an answer until the peer's next bytes
  // arrive or the connection ends, for at most answerWaitMs of real time
  // from the latest such flush (a peer that never answers holds nobody for
  // ever).
  bool awaitingAnswer() const;
  static inline double answerWaitMs = 5000;
  // Whether any socket awaits an answer (what a headless script waits on,
  // besides the frame loop's busy pollers).
  static bool anyAwaitingAnswer();

 private:
  enum class State { Idle, Resolving, Connecting, Connected, Ended };
  struct Deferred {
    std::string type;
    std::string text;
  };

  void attach();
  void detach();
  void closeFd();
  void reset();
  bool startNextAddress();
  void sendSome();
  // Hands the system what was flushed and not sent yet, as far as it takes
  // it now (before a close).
  void sendFlushedNow();
  bool readableFor(size_t n, const char* what);
  // Dispatches; false when the caller must stop because a listener
  // destroyed, closed or reconnected the socket.
  bool emit(Event& e);
  // Ends the connection with an ioError; returns false (the poll stops).
  bool fail(std::string text);
  // Each step returns true when the next one may run in the same poll.
  bool stepResolving(double untilMs);
  bool stepConnecting(double untilMs);
  bool stepConnected(double untilMs);

  State state_ = State::Idle;
  int fd_ = -1;
  std::string host_;
  int port_ = 0;
  double deadlineMs_ = 0;
  std::unique_ptr<HostResolver> resolver_;
  std::vector<HostResolver::Address> addresses_;
  size_t nextAddress_ = 0;
  std::string lastConnectError_;
  std::string sendError_;
  std::vector<Deferred> deferred_;
  std::string in_;
  size_t readPos_ = 0;
  std::string out_;
  std::string sendQueue_;
  size_t sent_ = 0;
  // When the latest request awaiting its answer went out (real clock);
  // negative when none is due. Sockets with one due are listed.
  double answerDueSince_ = -1;
  void setAnswerDue(bool due);
  // Bumped by connect() and close(): a poll that sees it change stops.
  uint64_t session_ = 0;
  PollerLink link_{this};
};

}  // namespace platform
