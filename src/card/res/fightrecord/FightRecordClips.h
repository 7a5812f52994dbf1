#pragma once
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The fight record's clips, drawn in code with the child names the screen
// looks up.
class FightRecordClips {
 public:
  static constexpr double kRowWidth = 800;
  static constexpr double kOwnRowHeight = 110;
  static constexpr double kRowHeight = 116;

  // FightRecordMc: btn_addfriend, btn_class, btn_fight and btn_return over
  // the screen's title band.
  static std::unique_ptr<platform::Sprite> fightRecordMc();
  // FightRecordItemMeMc: txt_nick, txt_level, txt_fighttimes, txt_winning
  // and mc_avatar.
  static std::unique_ptr<platform::Sprite> itemMe();
  // FightRecordItemMc: the hidden txt_Uid and txt_url, txt_nick, txt_level,
  // txt_fighttimes, txt_winning, txt_time, txt_zy, txt_pw, mc_avatar, mc_bg
  // (frame 1 unselected, 2 selected) and btn_video.
  static std::unique_ptr<platform::Sprite> item();
  // The won and lost row pictures.
  static std::unique_ptr<platform::Sprite> won();
  static std::unique_ptr<platform::Sprite> lost();
};

}  // namespace card::res
