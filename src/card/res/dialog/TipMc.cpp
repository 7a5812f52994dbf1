#include "card/res/dialog/TipMc.h"

#include "card/res/dialog/DialogParts.h"
#include "platform/display/TextField.h"

namespace card::dialog {

TipMc::TipMc() {
  setName("TipMc");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("mc_tipBg");
  DialogParts::drawPlate(bg->graphics(), kWidth, kHeight);
  addChild(std::move(bg));
  message_ = addChild(DialogParts::message("txt_message", 22, 20, kBandTop, kWidth - 40, kBandHeight));

  auto close = std::make_unique<platform::TextField>();
  close->setName("txt_close");
  close->setSelectable(false);
  platform::TextFormat hint("_sans", 16, 0xB8B8B8);
  hint.align = platform::TextFormatAlign::Center;
  close->setDefaultTextFormat(hint);
  close->setWidth(kWidth - 40);
  close->setHeight(26);
  close->setPosition(20, kBandTop + kBandHeight + 8);
  close_ = addChild(std::move(close));
}

}  // namespace card::dialog
