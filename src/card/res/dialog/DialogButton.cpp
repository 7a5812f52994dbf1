#include "card/res/dialog/DialogButton.h"

#include "card/res/FramedPlate.h"

#include "card/config/LanConfig.h"
#include "card/util/ExtraTools.h"
#include "platform/display/TextField.h"

namespace card::dialog {

DialogButton::DialogButton(const std::string& labelKey, uint32_t plateColor, double width, double height) {
  setButtonMode(true);
  // The rim is drawn inside the plate, so that a button measures exactly
  // its plate and rows of buttons add up.
  res::drawFramedPlate(graphics(), width, height, 16, plateColor, 1.0, 2, 0xE8D9A8);

  auto label = std::make_unique<platform::TextField>();
  label->setName("txt_label");
  label->setMouseEnabled(false);
  label->setSelectable(false);
  platform::TextFormat format("_sans", 20, 0xFFFFFF);
  format.bold = true;
  format.align = platform::TextFormatAlign::Center;
  label->setDefaultTextFormat(format);
  label->setWidth(width - 8);
  label->setHeight(30);
  label->setPosition(4, (height - 30) / 2);
  label_ = addChild(std::move(label));
  util::ExtraTools::setTextField(label_, config::LanConfig::get(labelKey), config::LanConfig::FONT_MB);
}

}  // namespace card::dialog
