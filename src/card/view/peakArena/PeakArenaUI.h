#pragma once
#include <string>

#include "card/vo/user/UserInfoVo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::peakArena {

// The peak arena's main screen. This edition draws nothing on it and wires
// none of its controls; the tap handlers below send what its controls send.
class PeakArenaUI : public ria::ViewComponent {
 public:
  PeakArenaUI();
  const char* className() const override { return "PeakArenaUI"; }

  void init() {}
  void setUserData(const user::UserInfoVo&) {}
  void setPeakArenaMsg(const platform::Json&) {}
  void setAwardText(const std::string&) {}
  void dispose() override {}
  void removeDetailBtn() {}

  void challengeTapped() { callMethod("challenge"); }
  void adjustTapped() { callMethod("adjust"); }
  void ruleTapped() { callMethod("rule"); }
  void exchangeTapped() { callMethod("exchange"); }
  void rewardTapped() { callMethod("getReward"); }
  void backTapped() { callMethod("close"); }
  // A control of the peak-arena row: "peakArena" with the number its name
  // ends in.
  void peakArenaTapped(const std::string& controlName);
  void tapped() {}
};

}  // namespace card::peakArena
