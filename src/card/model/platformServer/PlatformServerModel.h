#pragma once
#include <cstdint>
#include <string>

#include "ria/model/Model.h"

namespace card::platformServer {

// The server states of the platform passport's server list: a text and a
// colour per GS_STATUS 0 to 6.
class PlatformServerModel : public ria::Model<PlatformServerModel> {
 public:
  // The state's text ("" for 0 and for states outside the table).
  std::string statusText(int32_t status) const;
  // The state's colour (black outside the table).
  uint32_t statusColour(int32_t status) const;
  void callServerList() {}
  void serverListRes() {}
};

}  // namespace card::platformServer
