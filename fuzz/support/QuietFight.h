// The battle flow of a fuzz target with nothing around it: the battle
// screen the target makes goes on its own main clip, there are no feature
// screens to hide, and the reward slideshow closes at once.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "card/controller/fight/FightController.h"
#include "platform/display/Sprite.h"

namespace fuzzsupport {

inline card::fight::FightController::Hooks quietFightHooks(
    platform::Sprite& main, std::function<std::unique_ptr<card::fight::FightScreen>()> makeScreen) {
  using card::fight::FightController;
  FightController::Hooks hooks;
  hooks.makeScreen = std::move(makeScreen);
  hooks.mainMc = [&main] { return &main; };
  hooks.hideFeatureScreens = [] {};
  hooks.showRewards = [](const platform::Json&, const platform::Json&, const platform::Json&, const platform::Json&,
                         const platform::Json&, const platform::Json&, std::function<void()> done) {
    if (done) done();
    FightController::getInstance().rewardPopupClose();
  };
  return hooks;
}

}  // namespace fuzzsupport
