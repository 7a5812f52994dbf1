#pragma once
#include <cstdint>

#include "platform/codec/ByteArray.h"

namespace ria {

// One frame of the named connections, as announced to their handlers:
// the packet id (`type`), the length field (`len`: 2 + the body's length)
// and the body (`message`), little-endian and read from position 0.
struct SocketFrame {
  int16_t type = 0;
  int32_t len = 0;
  platform::ByteArray message;
};

}  // namespace ria
