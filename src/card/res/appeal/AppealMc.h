#pragma once
#include "platform/display/Sprite.h"

namespace card::appeal {

// The ticket list appeal_mailUI: btn_appeal (write), btn_delAll and the
// common return button btn_returnBtn.
class MailUIMc : public platform::Sprite {
 public:
  MailUIMc();
  const char* className() const override { return "appeal_mailUI"; }
};

// A list row appeal_mailItemUI: txt_mailDate, txt_mailName, mc_newIcon and
// mc_pushBtn; its children take no taps.
class MailItemMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 800;
  static constexpr double kHeight = 70;
  MailItemMc();
  const char* className() const override { return "appeal_mailItemUI"; }
};

// The ticket view appeal_mailContainerUI: txt_mailTitle, btn_delete and
// btn_returnBtn.
class MailContainerMc : public platform::Sprite {
 public:
  MailContainerMc();
  const char* className() const override { return "appeal_mailContainerUI"; }
};

// The write screen appeal_appealMailUI: txt_titleTips, input_title,
// txt_contengTips, btn_send, btn_openGallery and btn_returnBtn.
class AppealMailMc : public platform::Sprite {
 public:
  AppealMailMc();
  const char* className() const override { return "appeal_appealMailUI"; }
};

// The text panel appeal_inputMessageContainer: a framed panel of 780 by 370
// holding the text field txt_inputContainer, an input of that size.
class InputMessageContainerMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 780;
  static constexpr double kHeight = 370;
  InputMessageContainerMc();
  const char* className() const override { return "appeal_inputMessageContainer"; }
};

// A picture entry mc_ImageInfo: txt_imageName, mc_succeed (uploaded) and
// btn_plus (remove).
class ImageInfoMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 150;
  static constexpr double kHeight = 40;
  ImageInfoMc();
  const char* className() const override { return "mc_ImageInfo"; }
};

}  // namespace card::appeal
