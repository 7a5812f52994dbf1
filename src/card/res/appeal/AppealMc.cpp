/*
 * Builds the support screens, rows and panels as named sprites. The constructors set the clip's
 * name, draw a ground where there is one and add fields and buttons through the plain controls.
 * Apart from the list's title and the button captions no text is set, so the owner has to fill the
 * fields.
 */
#include "card/res/appeal/AppealMc.h"

#include "card/res/menu/PlainControls.h"
#include "platform/display/TextField.h"

namespace card::appeal {

namespace {
// Shared by the three full screens, so that the way back stays at one place.
void returnButton(platform::Sprite& clip) {
  auto* b = res::plainButton(clip, "btn_returnBtn", "BACK", 820, 16, 120, 50);
  b->setName("btn_returnBtn");
}
}  // namespace

MailUIMc::MailUIMc() {
  setName("appeal_mailUI");
  res::plainText(*this, "txt_title", 60, 24, 500, 44, false, 30)->setText("SUPPORT");
  res::plainButton(*this, "btn_appeal", "WRITE", 560, 16, 120, 50);
  res::plainButton(*this, "btn_delAll", "DELETE ALL", 690, 16, 120, 50);
  returnButton(*this);
}

// Both dots are centred on (30, 35). The grey one has radius 8 and comes later, so with both
// showing the red one of radius 12 is a ring around it.
MailItemMc::MailItemMc() {
  setName("appeal_mailItemUI");
  graphics().beginFill(0x4A3A28);
  graphics().drawRoundRect(0, 0, kWidth, kHeight, 14);
  graphics().endFill();
  auto* mark = addNew<platform::Sprite>();
  mark->setName("mc_newIcon");
  mark->setMouseEnabled(false);
  mark->graphics().beginFill(0xE02020);
  mark->graphics().drawCircle(30, kHeight / 2, 12);
  mark->graphics().endFill();
  auto* push = addNew<platform::Sprite>();
  push->setName("mc_pushBtn");
  push->setMouseEnabled(false);
  push->graphics().beginFill(0x8A7A60);
  push->graphics().drawCircle(30, kHeight / 2, 8);
  push->graphics().endFill();
  res::plainText(*this, "txt_mailName", 60, 18, 520, 34, false, 22);
  res::plainText(*this, "txt_mailDate", 590, 20, 200, 30, false, 18);
}

MailContainerMc::MailContainerMc() {
  setName("appeal_mailContainerUI");
  res::plainText(*this, "txt_mailTitle", 60, 30, 600, 40, false, 26);
  res::plainButton(*this, "btn_delete", "DELETE", 690, 16, 120, 50);
  returnButton(*this);
}

// The message field is not added here. The gap from 184 to the buttons at 560 is 376 high, enough
// for the 370 of InputMessageContainerMc.
AppealMailMc::AppealMailMc() {
  setName("appeal_appealMailUI");
  res::plainText(*this, "txt_titleTips", 60, 90, 150, 34, false, 22);
  res::plainText(*this, "input_title", 220, 86, 620, 40, true, 22);
  res::plainText(*this, "txt_contengTips", 60, 150, 150, 34, false, 22);
  res::plainButton(*this, "btn_openGallery", "ADD PICTURE", 60, 560, 200, 56);
  res::plainButton(*this, "btn_send", "SEND", 700, 560, 200, 56);
  returnButton(*this);
}

InputMessageContainerMc::InputMessageContainerMc() {
  setName("appeal_inputMessageContainer");
  graphics().beginFill(0xF0EAD8);
  graphics().drawRect(0, 0, kWidth, kHeight);
  graphics().endFill();
  // The field paints no background of its own: the panel is its page.
  platform::TextField* t = res::plainText(*this, "txt_inputContainer", 0, 0, kWidth, kHeight, true, 24);
  t->setMultiline(true);
  t->setWordWrap(true);
  t->setBackground(false);
}

ImageInfoMc::ImageInfoMc() {
  setName("mc_ImageInfo");
  graphics().beginFill(0x3A3026);
  graphics().drawRoundRect(0, 0, kWidth, kHeight, 10);
  graphics().endFill();
  res::plainText(*this, "txt_imageName", 6, 8, kWidth - 46, 26, false, 16);
  auto* done = addNew<platform::Sprite>();
  done->setName("mc_succeed");
  done->setMouseEnabled(false);
  done->setPosition(kWidth - 34, 8);
  done->graphics().beginFill(0x40B040);
  done->graphics().drawCircle(12, 12, 12);
  done->graphics().endFill();
  // Stands in the same corner as mc_succeed: the circle spans 116 to 140, the button 114 to 146.
  // The name field ends at 110 and clears both.
  res::plainButton(*this, "btn_plus", "x", kWidth - 36, 4, 32, 32);
}

}  // namespace card::appeal
