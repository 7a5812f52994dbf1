#pragma once
#include "platform/core/Trackable.h"
#include "ria/utils/managers/SocketFrame.h"

namespace ria {

class SocketClient;

// The protocol side of the "matching" and "fighting" connections (the peak
// war's socket proxy). The registry calls it when those connections come
// up, bring a frame or fail; the registry holds it by a checked handle.
class SocketProtocolHandler : public platform::Trackable {
 public:
  // "matching" is up: write the login frame, switch the heartbeat on.
  virtual void login(SocketClient& client) = 0;
  // "fighting" is up: the same for the battle server.
  virtual void loginFightServer(SocketClient& client) = 0;
  // One frame; the body must be read during the call.
  virtual void responseMatching(SocketClient& client, SocketFrame& data) = 0;
  virtual void responseFighting(SocketClient& client, SocketFrame& data) = 0;
  // Either connection failed, was refused or was closed by the peer.
  virtual void socketError() = 0;
};

}  // namespace ria
