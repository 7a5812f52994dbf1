/*
 * Shows the playback speed as a label and steps it on each click of the button. The click changes
 * the index in FightController, and updateInfo then writes the label and has the controller apply
 * the speed.
 */
#include "card/view/fight/FightSpdSetting.h"

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/res/FramedPlate.h"
#include "card/res/fight/FightClips.h"
#include "card/util/ExtraTools.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::fight {

FightSpdSetting::FightSpdSetting() {
  auto* clip = addNew<platform::Sprite>();
  clip->setName("mc_SpeedController");
  button_ = clip->addNew<platform::Sprite>();
  button_->setName("btn_speed");
  ::card::res::drawFramedPlate(button_->graphics(), 90, 40, 10, 0x303848, 1, 3, 0xE8C878);
  label_ = clip->addChild(::card::res::FightClips::text("txt_speedInfo", 0, 8, 90, 26, 18));
  tap_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    if (e.target() != button_) return;
    auto& fc = FightController::getInstance();
    const int32_t steps = static_cast<int32_t>(FightController::fightSpeed.size());
    // After the last step the choice wraps to the first: with three speeds the index runs 0, 1, 2,
    // 0.
    fc.currentSpeedIdx = fc.currentSpeedIdx < steps - 1 ? fc.currentSpeedIdx + 1 : 0;
    updateInfo();
  });
}

FightSpdSetting::~FightSpdSetting() = default;

// The label counts from 1, so index 0 reads "1 X". FightView also calls this at set-up, which
// applies the step kept from before.
void FightSpdSetting::updateInfo() {
  auto& fc = FightController::getInstance();
  ::card::util::ExtraTools::setTextField(label_, std::to_string(fc.currentSpeedIdx + 1) + " X",
                                       ::card::config::LanConfig::FONT_MB);
  fc.changeSpeed();
}

void FightSpdSetting::dispose() {
  if (tap_) removeEventListener(tap_);
  tap_ = 0;
}

}  // namespace card::fight
