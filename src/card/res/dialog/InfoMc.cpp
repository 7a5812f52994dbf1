#include "card/res/dialog/InfoMc.h"

#include "card/res/FramedPlate.h"

#include "platform/display/TextField.h"

namespace card::dialog {

InfoMc::InfoMc() {
  setName("InfoMc");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("mc_dialogBg");
  // The border is drawn inside the plate, so that the box measures exactly
  // its plate.
  res::drawFramedPlate(bg->graphics(), kWidth, kHeight, 24, 0x1E2A3A, 0.95, 3, 0xC8A050);
  background_ = addChild(std::move(bg));

  auto message = std::make_unique<platform::TextField>();
  message->setName("txt_message");
  message->setMultiline(true);
  message->setWordWrap(true);
  message->setSelectable(false);
  platform::TextFormat format("_sans", 22, 0xFFFFFF);
  format.align = platform::TextFormatAlign::Center;
  message->setDefaultTextFormat(format);
  message->setWidth(kMessageWidth);
  message->setHeight(kMessageHeight);
  message->setPosition(kMessageX, kMessageCentre - kMessageHeight / 2);
  message_ = addChild(std::move(message));
}

}  // namespace card::dialog
