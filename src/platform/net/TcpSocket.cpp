#include "platform/net/TcpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>

#include "platform/core/Log.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

const char* kLog = "net";
// One poll reads at most this much, so that a flood cannot stall a frame.
constexpr size_t kMaxReadPerPoll = 4u << 20;

int msUntil(double untilMs) {
  double left = untilMs - realMonotonicMs();
  return left <= 0 ? 0 : static_cast<int>(std::ceil(left));
}

// The sockets that await an answer (one thread: no lock).
std::set<const TcpSocket*>& awaiting() {
  static std::set<const TcpSocket*> sockets;
  return sockets;
}

}  // namespace

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
  setAnswerDue(false);
  detach();
  sendFlushedNow();
  closeFd();
}

void TcpSocket::sendFlushedNow() {
  if (state_ == State::Connected) sendSome();
}

void TcpSocket::setAnswerDue(bool due) {
  // Each request waits its own time from when it went out: an earlier one
  // the peer left unanswered must not have used it up (its lapsed mark left
  // every later request of the connection unwaited for, and their answers
  // came in whichever frame the peer's pace gave).
  answerDueSince_ = due ? realMonotonicMs() : -1;
  if (due)
    awaiting().insert(this);
  else
    awaiting().erase(this);
}

bool TcpSocket::anyAwaitingAnswer() {
  for (const TcpSocket* s : awaiting())
    if (s->awaitingAnswer()) return true;
  return false;
}

void TcpSocket::attach() { link_.attach(); }

void TcpSocket::detach() { link_.detach(); }

void TcpSocket::closeFd() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void TcpSocket::reset() {
  closeFd();
  resolver_.reset();
  addresses_.clear();
  nextAddress_ = 0;
  deferred_.clear();
  in_.clear();
  readPos_ = 0;
  out_.clear();
  sendQueue_.clear();
  sent_ = 0;
  setAnswerDue(false);
  sendError_.clear();
  lastConnectError_.clear();
  state_ = State::Idle;
}

void TcpSocket::close() {
  ++session_;
  // What was flushed before the close still goes out, as far as the system
  // takes it now.
  sendFlushedNow();
  reset();
  detach();
}

void TcpSocket::connect(const std::string& host, int port, int timeoutMs) {
  close();
  host_ = host;
  port_ = port;
  deadlineMs_ = realMonotonicMs() + (timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
  attach();
  if (port <= 0 || port > 65535) {
    state_ = State::Ended;
    deferred_.push_back({ErrorEvent::SECURITY_ERROR, "Error #2003: Invalid socket port number."});
    return;
  }
  Log::debug(kLog, "connecting to " + host + ":" + std::to_string(port));
  resolver_ = std::make_unique<HostResolver>(host, port);
  state_ = State::Resolving;
}

bool TcpSocket::busy() const {
  if (!deferred_.empty()) return true;
  if (state_ == State::Resolving || state_ == State::Connecting) return true;
  if (state_ != State::Connected) return false;
  if (sendQueue_.size() > sent_) return true;
  // Bytes the peer sent that the next poll will read.
  pollfd p{fd_, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

bool TcpSocket::awaitingAnswer() const {
  if (answerDueSince_ < 0) return false;
  if (state_ != State::Resolving && state_ != State::Connecting && state_ != State::Connected) return false;
  return realMonotonicMs() - answerDueSince_ < answerWaitMs;
}

bool TcpSocket::emit(Event& e) {
  std::weak_ptr<const void> life = lifeToken();
  uint64_t session = session_;
  dispatchEvent(e);
  return !life.expired() && session_ == session;
}

bool TcpSocket::fail(std::string text) {
  Log::info(kLog, host_ + ":" + std::to_string(port_) + ": " + text);
  closeFd();
  resolver_.reset();
  state_ = State::Ended;
  detach();
  ErrorEvent e(ErrorEvent::IO_ERROR, "Error #2031: Socket Error. " + text, 2031);
  emit(e);
  return false;
}

bool TcpSocket::startNextAddress() {
  closeFd();
  while (nextAddress_ < addresses_.size()) {
    const HostResolver::Address& a = addresses_[nextAddress_++];
    int fd = ::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      lastConnectError_ = std::strerror(errno);
      continue;
    }
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length);
    if (rc == 0 || errno == EINPROGRESS) {
      fd_ = fd;
      state_ = State::Connecting;
      return true;
    }
    lastConnectError_ = std::strerror(errno);
    ::close(fd);
  }
  return false;
}

bool TcpSocket::stepResolving(double untilMs) {
  HostResolver::State st = resolver_->poll(std::min(msUntil(untilMs), msUntil(deadlineMs_)));
  if (st == HostResolver::State::Pending) {
    if (realMonotonicMs() >= deadlineMs_) return fail("time-out looking up " + host_);
    return false;
  }
  if (st == HostResolver::State::Failed) return fail(resolver_->error());
  addresses_ = resolver_->addresses();
  resolver_.reset();
  nextAddress_ = 0;
  if (!startNextAddress()) return fail("cannot connect to " + host_ + ": " + lastConnectError_);
  return true;
}

bool TcpSocket::stepConnecting(double untilMs) {
  pollfd p{fd_, POLLOUT, 0};
  int rc = ::poll(&p, 1, std::min(msUntil(untilMs), msUntil(deadlineMs_)));
  if (rc <= 0) {
    if (realMonotonicMs() >= deadlineMs_) return fail("connect time-out");
    return false;
  }
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
  if (err != 0) {
    lastConnectError_ = std::strerror(err);
    // Another address of the same name may answer (IPv6 first, then IPv4).
    if (startNextAddress()) return false;
    return fail("cannot connect to " + host_ + ":" + std::to_string(port_) + ": " + lastConnectError_);
  }
  int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  state_ = State::Connected;
  addresses_.clear();
  Log::debug(kLog, "connected to " + host_ + ":" + std::to_string(port_));
  Event e(Event::CONNECT);
  return emit(e);
}

void TcpSocket::sendSome() {
  while (fd_ >= 0 && sent_ < sendQueue_.size() && sendError_.empty()) {
    ssize_t n = ::send(fd_, sendQueue_.data() + sent_, sendQueue_.size() - sent_, MSG_NOSIGNAL);
    if (n > 0) {
      sent_ += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) sendError_ = std::strerror(errno);
      break;
    }
  }
  if (sent_ == sendQueue_.size()) {
    sendQueue_.clear();
    sent_ = 0;
  } else if (sent_ > 65536 && sent_ * 2 > sendQueue_.size()) {
    sendQueue_.erase(0, sent_);
    sent_ = 0;
  }
}

bool TcpSocket::stepConnected(double untilMs) {
  sendSome();
  if (!sendError_.empty()) return fail(sendError_);
  short want = POLLIN;
  if (sendQueue_.size() > sent_) want |= POLLOUT;
  pollfd p{fd_, want, 0};
  if (::poll(&p, 1, msUntil(untilMs)) <= 0) return false;
  if (p.revents & POLLOUT) {
    sendSome();
    if (!sendError_.empty()) return fail(sendError_);
  }

  size_t got = 0;
  bool peerClosed = false;
  std::string readError;
  char buffer[65536];
  while (got < kMaxReadPerPoll) {
    ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) {
      in_.append(buffer, static_cast<size_t>(n));
      got += static_cast<size_t>(n);
    } else if (n == 0) {
      peerClosed = true;
      break;
    } else if (errno == EINTR) {
      continue;
    } else {
      if (errno != EAGAIN && errno != EWOULDBLOCK) readError = std::strerror(errno);
      break;
    }
  }
  // Bytes that came before a close or a reset are heard first. Whatever
  // came is taken as the answer: a listener that asks again marks anew.
  if (got > 0) {
    setAnswerDue(false);
    ProgressEvent e(ProgressEvent::SOCKET_DATA, got, bytesAvailable());
    if (!emit(e)) return false;
  }
  if (!readError.empty()) return fail(readError);
  if (peerClosed) {
    Log::debug(kLog, host_ + ":" + std::to_string(port_) + " closed by the peer");
    closeFd();
    state_ = State::Ended;
    sendQueue_.clear();
    sent_ = 0;
    detach();
    Event e(Event::CLOSE);
    emit(e);
    return false;
  }
  return true;
}

void TcpSocket::poll(double maxWaitMs) {
  double untilMs = realMonotonicMs() + std::max(0.0, maxWaitMs);
  if (!deferred_.empty()) {
    auto list = std::move(deferred_);
    deferred_.clear();
    for (auto& d : list) {
      ErrorEvent e(d.type, d.text);
      if (!emit(e)) return;
    }
  }
  if (state_ == State::Resolving && !stepResolving(untilMs)) return;
  if (state_ == State::Connecting && !stepConnecting(untilMs)) return;
  if (state_ == State::Connected) {
    stepConnected(untilMs);
    return;
  }
  if ((state_ == State::Ended || state_ == State::Idle) && deferred_.empty()) detach();
}

void TcpSocket::writeBytes(const void* data, size_t length) {
  if (length) out_.append(static_cast<const char*>(data), length);
}

void TcpSocket::writeByte(int value) {
  char b = static_cast<char>(value & 0xff);
  out_.push_back(b);
}

void TcpSocket::writeShort(int value) {
  uint16_t v = static_cast<uint16_t>(value);
  char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out_.append(b, 2);
}

void TcpSocket::writeInt(int32_t value) { writeUnsignedInt(static_cast<uint32_t>(value)); }

void TcpSocket::writeUnsignedInt(uint32_t v) {
  char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
               static_cast<char>(v >> 24)};
  out_.append(b, 4);
}

void TcpSocket::flush(bool answerDue) {
  if (state_ == State::Idle || state_ == State::Ended) {
    // Nowhere to send to; like the runtime we drop the bytes rather than
    // let them leak into a later connection.
    if (!out_.empty()) Log::warn(kLog, "flush without a connection: " + std::to_string(out_.size()) + " bytes dropped");
    out_.clear();
    return;
  }
  if (answerDue && !out_.empty()) setAnswerDue(true);
  // Sent at the next poll, in one piece with whatever else was flushed
  // since: requests written one after another (a login and its heartbeat,
  // three channels joined) reach the peer together, and a peer that answers
  // what it reads answers them together. Sent one by one they could be
  // answered one by one, and a headless run, which takes the first bytes
  // after a request as its answer, would meet the later answers in
  // whichever frame the peer's pace gave. Errors surface in that poll too,
  // as events, never inside flush().
  sendQueue_ += out_;
  out_.clear();
}

size_t TcpSocket::readBytes(void* out, size_t length) {
  size_t n = std::min(length, bytesAvailable());
  if (n) std::memcpy(out, in_.data() + readPos_, n);
  readPos_ += n;
  if (readPos_ == in_.size()) {
    in_.clear();
    readPos_ = 0;
  } else if (readPos_ > 65536 && readPos_ * 2 > in_.size()) {
    in_.erase(0, readPos_);
    readPos_ = 0;
  }
  return n;
}

std::string TcpSocket::readBytes(size_t length) {
  std::string s(std::min(length, bytesAvailable()), '\0');
  readBytes(s.data(), s.size());
  return s;
}

std::vector<uint8_t> TcpSocket::readByteVector(size_t length) {
  std::vector<uint8_t> v(std::min(length, bytesAvailable()));
  readBytes(v.data(), v.size());
  return v;
}

bool TcpSocket::readableFor(size_t n, const char* what) {
  if (bytesAvailable() >= n) return true;
  Log::warn(kLog, std::string(what) + " with only " + std::to_string(bytesAvailable()) + " bytes available");
  return false;
}

uint8_t TcpSocket::readUnsignedByte() {
  uint8_t b = 0;
  if (readableFor(1, "readUnsignedByte")) readBytes(&b, 1);
  return b;
}

uint16_t TcpSocket::readUnsignedShort() {
  uint8_t b[2] = {0, 0};
  if (!readableFor(2, "readUnsignedShort")) return 0;
  readBytes(b, 2);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int16_t TcpSocket::readShort() {
  if (!readableFor(2, "readShort")) return 0;
  return static_cast<int16_t>(readUnsignedShort());
}

uint32_t TcpSocket::readUnsignedInt() {
  uint8_t b[4] = {0, 0, 0, 0};
  if (!readableFor(4, "readUnsignedInt")) return 0;
  readBytes(b, 4);
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
         (static_cast<uint32_t>(b[3]) << 24);
}

int32_t TcpSocket::readInt() {
  if (!readableFor(4, "readInt")) return 0;
  return static_cast<int32_t>(readUnsignedInt());
}

}  // namespace platform
