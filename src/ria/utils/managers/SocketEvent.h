#pragma once
#include <optional>
#include <string>

#include "platform/events/Event.h"
#include "ria/utils/managers/SocketFrame.h"

namespace ria {

// What a named connection announces. `data` is the frame of a data event;
// it lives only as long as the announcement, so listeners read the body
// during the call. `error` says why an I/O error came (for the log only).
class SocketEvent : public platform::Event {
 public:
  static constexpr const char* SOCKET_EVENT_INIT = "socket_event_init";
  static constexpr const char* SOCKET_EVENT_CONNECT = "socket_event_connect";
  static constexpr const char* SOCKET_EVENT_DATA_HANDLE = "socket_event_data_handle";
  static constexpr const char* SOCKET_EVENT_SECURITY_ERROR = "socket_event_security_error";
  static constexpr const char* SOCKET_EVENT_IO_ERROR = "socket_event_io_error";
  static constexpr const char* SOCKET_EVENT_CLOSE = "socket_event_close";
  static constexpr const char* SOCKET_EVENT_DISPOSE = "socket_event_dispose";

  SocketEvent(std::string type, std::string socketName, std::optional<SocketFrame> data = std::nullopt,
              std::string error = "")
      : Event(std::move(type)), socketName(std::move(socketName)), data(std::move(data)), error(std::move(error)) {}

  std::string socketName;
  // Hides Event::data(): a socket event carries a frame, not a free payload.
  std::optional<SocketFrame> data;
  std::string error;
};

}  // namespace ria
