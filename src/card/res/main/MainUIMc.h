#pragma once

#include "platform/display/Sprite.h"

namespace card::main {

// The lobby layout mc_MainUI drawn in code: the player card mc_userIcon
// (txt_level, txt_nickName), the currencies txt_diamond and txt_gold beside
// the icon mc_gold, and the entrance buttons btn_map, btn_enhance,
// btn_arena, btn_temple, btn_thief, btn_action, btn_reward, btn_worldBoss
// and btn_dwarfShop.
class MainUIMc : public platform::Sprite {
 public:
  MainUIMc();
  const char* className() const override { return "mc_MainUI"; }
};

}  // namespace card::main
