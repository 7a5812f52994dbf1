#include "card/res/dialog/TipMc.h"

#include "card/res/FramedPlate.h"

#include "platform/display/TextField.h"

namespace card::dialog {

TipMc::TipMc() {
  setName("TipMc");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("mc_tipBg");
  res::drawFramedPlate(bg->graphics(), kWidth, kHeight, 24, 0x1E2A3A, 0.95, 3, 0xC8A050);
  addChild(std::move(bg));

  auto message = std::make_unique<platform::TextField>();
  message->setName("txt_message");
  message->setMultiline(true);
  message->setWordWrap(true);
  message->setSelectable(false);
  platform::TextFormat format("_sans", 22, 0xFFFFFF);
  format.align = platform::TextFormatAlign::Center;
  message->setDefaultTextFormat(format);
  message->setWidth(kWidth - 40);
  message->setHeight(kBandHeight);
  message->setPosition(20, kBandTop);
  message_ = addChild(std::move(message));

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
