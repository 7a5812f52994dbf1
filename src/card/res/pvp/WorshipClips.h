#pragma once
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The worship screen's clips, drawn in code with the child names the
// screen looks up.
class WorshipClips {
 public:
  static constexpr int kSlots = 3;
  // Where the floating reward text starts, from the top.
  static constexpr double kRewardTop = 193;

  // The screen: btn_close, txt_desc (the general description), txt_reward
  // (the floating reward, hidden), and per slot n (1 to 3) a panel with
  // txt_desc<n> (its category), mc_user<n> (the portrait holder),
  // txt_name<n>, txt_num<n>, txt_today<n>, btn_worship<n> and mc_time<n>
  // (the cooldown, its text txt_time).
  static std::unique_ptr<platform::Sprite> mainView();
  // The multiplier's effects, centred on their own point; each dispatches
  // COMPLETE on its last frame.
  static std::unique_ptr<platform::MovieClip> effect(int multiplier);
};

}  // namespace card::res
