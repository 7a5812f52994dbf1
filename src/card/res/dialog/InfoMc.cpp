#include "card/res/dialog/InfoMc.h"

#include "platform/display/TextField.h"

namespace card::dialog {

InfoMc::InfoMc() {
  setName("InfoMc");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("mc_dialogBg");
  // The border is drawn inside the plate, so that the box measures exactly
  // its plate.
  bg->graphics().beginFill(0x1E2A3A, 0.95);
  bg->graphics().drawRoundRect(0, 0, kWidth, kHeight, 24);
  bg->graphics().endFill();
  bg->graphics().lineStyle(3, 0xC8A050);
  bg->graphics().drawRoundRect(1.5, 1.5, kWidth - 3, kHeight - 3, 22);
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
