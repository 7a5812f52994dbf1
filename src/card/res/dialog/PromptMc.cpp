#include "card/res/dialog/PromptMc.h"

#include "card/res/FramedPlate.h"

#include "card/res/dialog/DialogButton.h"
#include "platform/display/TextField.h"

namespace card::dialog {

PromptMc::PromptMc() {
  setName("mc_Prompt");
  res::drawFramedPlate(graphics(), kWidth, kHeight, 24, 0x1E2A3A, 0.95, 3, 0xC8A050);

  auto info = std::make_unique<platform::TextField>();
  info->setName("txt_info");
  info->setMultiline(true);
  info->setWordWrap(true);
  info->setSelectable(false);
  platform::TextFormat format("_sans", 20, 0xFFFFFF);
  format.align = platform::TextFormatAlign::Center;
  info->setDefaultTextFormat(format);
  info->setWidth(kWidth - 40);
  info->setHeight(110);
  info->setPosition(20, 20);
  info_ = addChild(std::move(info));

  const double buttonY = kHeight - 15 - DialogButton::kHeight;
  auto ok = std::make_unique<DialogButton>("dialog_btnOK", 0x3A7D2C);
  ok->setName("btn_ok");
  ok->setPosition(kWidth / 2 - 25 - DialogButton::kWidth, buttonY);
  ok_ = addChild(std::move(ok));
  auto cancel = std::make_unique<DialogButton>("dialog_btnCANCEL", 0x8A2E2E);
  cancel->setName("btn_cancel");
  cancel->setPosition(kWidth / 2 + 25, buttonY);
  cancel_ = addChild(std::move(cancel));
}

}  // namespace card::dialog
