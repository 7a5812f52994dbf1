#pragma once

#include "platform/display/Sprite.h"

namespace card::user {

// The e-mail binding screen ppBindMc over its background UI_BG: the inputs
// txt_mail, txt_password1 and txt_password2, the texts txt_tip,
// txt_tip_mail, txt_tip_pwd1 and txt_tip_pwd2, and btn_back and btn_bind.
class PpBindMc : public platform::Sprite {
 public:
  PpBindMc();
  const char* className() const override { return "ppBindMc"; }
};

// Its confirmation screen ppBindOkMc: txt_tip, txt_mail, txt_password1 and
// btn_back.
class PpBindOkMc : public platform::Sprite {
 public:
  PpBindOkMc();
  const char* className() const override { return "ppBindOkMc"; }
};

}  // namespace card::user
