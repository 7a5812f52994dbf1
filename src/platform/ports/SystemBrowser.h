#pragma once
#include <string>

#include "platform/ports/PortResult.h"

namespace platform {

// The system's own web browser, for links that leave the client.
class SystemBrowser {
 public:
  virtual ~SystemBrowser() = default;
  // Opens an http or https address (see isWebAddress); anything else is
  // refused. A failure also comes back when no browser can be started.
  virtual PortResult open(const std::string& url) = 0;
};

}  // namespace platform
