#pragma once

#include "platform/display/Sprite.h"

namespace card::menu {

// The menu clip mc_MenuUI drawn in code: a grid of labelled entry buttons
// (btn_cardPic, btn_runePic, btn_vs, btn_archievement, btn_setting,
// btn_updateRecord, btn_help, btn_thief, btn_out, btn_appeal, btn_bbs,
// btn_share, btn_pt, btn_gsCode, btn_idApply, btn_strategy, btn_bind and the
// hidden btn_ppCenter, btn_manage, btn_fbInvite) and btn_back.
class MenuUIMc : public platform::Sprite {
 public:
  MenuUIMc();
  const char* className() const override { return "mc_MenuUI"; }
};

// The gift-code form mc_GSCodeUI: txt_tips, txt_error, txt_result, btn_send,
// btn_return and the input group mc_input with txt_code1 to txt_code3.
class GSCodeUIMc : public platform::Sprite {
 public:
  GSCodeUIMc();
  const char* className() const override { return "mc_GSCodeUI"; }
};

// The account-id form mc_ApplyIdUI: the input groups mc_id, mc_password,
// mc_confirm and mc_mail (each with its input txt_info), the result texts
// txt_id, txt_password and txt_mail, the information text txt_info, the
// label mc_mailTitle, btn_login and btn_return.
class ApplyIdUIMc : public platform::Sprite {
 public:
  ApplyIdUIMc();
  const char* className() const override { return "mc_ApplyIdUI"; }
};

}  // namespace card::menu
