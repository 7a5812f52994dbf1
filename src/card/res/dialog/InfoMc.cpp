#include "card/res/dialog/InfoMc.h"

#include "card/res/dialog/DialogParts.h"
#include "platform/display/TextField.h"

namespace card::dialog {

InfoMc::InfoMc() {
  setName("InfoMc");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("mc_dialogBg");
  DialogParts::drawPlate(bg->graphics(), kWidth, kHeight);
  background_ = addChild(std::move(bg));
  message_ = addChild(DialogParts::message("txt_message", 22, kMessageX, kMessageCentre - kMessageHeight / 2,
                                           kMessageWidth, kMessageHeight));
}

}  // namespace card::dialog
