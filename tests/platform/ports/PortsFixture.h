#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "platform/ports/Ports.h"
#include "platform/time/Clock.h"

namespace porttest {

// A runtime on a virtual clock (only one may exist at a time), and clean
// ports and assets after each test.
class PortsFixture : public ::testing::Test {
 protected:
  PortsFixture() : runtime(std::make_unique<platform::VirtualClock>(0)) {}
  ~PortsFixture() override {
    platform::Ports::reset();
    platform::Assets::instance().clear();
  }
  // One frame at the current time: whatever was queued for "later" arrives.
  void frame() { runtime.runFrame(); }

  platform::Runtime runtime;
};

// A 16-bit PCM WAV of silence-ish samples: frames at rate, channels.
inline std::vector<uint8_t> makeWav(int rate, int channels, size_t frames) {
  std::vector<uint8_t> out;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put32(36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1);
  put16(static_cast<uint16_t>(channels));
  put32(static_cast<uint32_t>(rate));
  put32(static_cast<uint32_t>(rate * channels * 2));
  put16(static_cast<uint16_t>(channels * 2));
  put16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(dataBytes);
  for (size_t i = 0; i < frames * channels; ++i) put16(static_cast<uint16_t>((i % 64) * 256));
  return out;
}

}  // namespace porttest
