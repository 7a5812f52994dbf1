#include "card/res/dialog/PromptMc.h"

#include "card/res/dialog/DialogButton.h"
#include "card/res/dialog/DialogParts.h"
#include "platform/display/TextField.h"

namespace card::dialog {

PromptMc::PromptMc() {
  setName("mc_Prompt");
  DialogParts::drawPlate(graphics(), kWidth, kHeight);
  info_ = addChild(DialogParts::message("txt_info", 20, 20, 20, kWidth - 40, 110));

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
