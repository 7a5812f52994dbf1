#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "card/view/peakWar/PeakScreen.h"
#include "platform/core/Json.h"

namespace platform {
class Timer;
}

namespace card::peakWar {

// The peak war's entrance: the relaxed, arena and watch modes, and the
// arena season's countdown (to its start, then to its end), one step a
// second; a count that reaches 0 asks the info again. Actions:
// "relaxMode", "arenaMode", "onLookerMode", "closeMainView", "countDown".
class PeakednessEntranceView : public PeakScreen {
 public:
  PeakednessEntranceView();
  ~PeakednessEntranceView() override;
  const char* className() const override { return "PeakednessEntranceView"; }

  void setInfo(const platform::Json& info);
  void dispose() override;

  // d, h, m and s of a count of seconds, as the entrance shows it.
  static std::string countText(int64_t seconds);

  int32_t countTime = 0;
  bool counting() const;

 private:
  void step();
  void stopCount();

  platform::Sprite* ui_ = nullptr;
  std::unique_ptr<platform::Timer> countTimer_;
};

}  // namespace card::peakWar
