#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/PollerLink.h"

namespace platform {

// A call that came in on a local channel: the method and its arguments by
// name, as the page sent them.
class LocalChannelEvent : public Event {
 public:
  static constexpr const char* CALL = "localChannelCall";
  LocalChannelEvent(std::string method, Json arguments)
      : Event(CALL), method(std::move(method)), arguments(std::move(arguments)) {}
  std::string method;
  Json arguments;
};

// A named channel through which a page in this machine's browser calls the
// client: a listener on 127.0.0.1 only that takes
//   GET or POST /<channel name>/<method>?<name>=<value>&...
// (a POST may carry the arguments as a form body instead), only from pages
// of the one allowed origin (the request's Origin header), answers 204 with
// that origin allowed to read the answer, and dispatches a
// LocalChannelEvent. Any other request is answered with an error status
// and dispatches nothing. The frame loop polls it; requests are small
// (16 KB at most) and a connection that does not finish its request within
// 10 seconds is dropped.
class LocalChannel : public EventDispatcher, public NetworkPoller {
 public:
  static constexpr size_t kMaxRequest = 16 * 1024;
  static constexpr double kRequestTimeoutMs = 10000;
  static constexpr size_t kMaxConnections = 8;

  LocalChannel();
  ~LocalChannel() override;

  // Starts listening (closing any earlier channel); port 0 takes a free
  // port.
  ErrorOr<void> listen(const std::string& name, const std::string& allowedOrigin, int port);
  void close();
  bool listening() const { return fd_ >= 0; }
  // The port listened on, 0 when closed.
  int port() const { return port_; }
  const std::string& name() const { return name_; }

  // What a connection's bytes so far amount to: complete once the request
  // is all in or cannot be one; then the status to answer, whether the
  // answer may name the allowed origin, and the call (for 204 to a method).
  struct Reading {
    bool complete = false;
    int status = 0;
    bool allowOrigin = false;
    std::optional<LocalChannelEvent> call;
  };
  static Reading read(const std::string& in, const std::string& name, const std::string& allowedOrigin);

  void poll(double maxWaitMs) override;
  bool busy() const override { return !connections_.empty(); }

 private:
  struct Connection {
    int fd = -1;
    std::string in;
    double deadlineMs = 0;
  };
  // Answers a complete request (a call to dispatch goes into call); false
  // once the connection is done with, true while its request is still due.
  bool serve(Connection& c, std::optional<LocalChannelEvent>& call);
  void answer(int fd, int status, const std::string& reason, bool allowOrigin);

  int fd_ = -1;
  int port_ = 0;
  std::string name_;
  std::string origin_;
  std::vector<Connection> connections_;
  uint64_t session_ = 0;
  PollerLink link_{this};
};

}  // namespace platform
