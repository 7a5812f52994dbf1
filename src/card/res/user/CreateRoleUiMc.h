#pragma once

#include "platform/display/Sprite.h"

namespace card::user {

// The role-creation screen mc_CreateRoleUI drawn in code: the nickname
// input txt_nickName (at most 30 characters), the sex choices mc_nan and
// mc_nv (each with its mark mc_selected), the figure mc_sex (frame 1 male,
// frame 2 female), the random-name button btn_rand, the invitation labels
// mc_invite1 and mc_invite2 with the input txt_code, and btn_start.
class CreateRoleUiMc : public platform::Sprite {
 public:
  static constexpr int kNickMaxChars = 30;

  CreateRoleUiMc();
  const char* className() const override { return "mc_CreateRoleUI"; }
};

}  // namespace card::user
