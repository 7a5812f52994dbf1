/*
 * Draws a full-screen notice whose pictures, message and buttons are all built once in the
 * constructor and kept as plain pointers to children the screen owns. Two pictures share one place
 * and two buttons share another, so the user of the screen has to hide one of each pair, set the
 * message text and attach the button handlers through the getters.
 */
#include "card/res/update/UpdatestopMc.h"

#include "card/res/FramedPlate.h"

#include <memory>
#include <string>

#include "card/config/LanConfig.h"
#include "platform/display/TextField.h"

namespace card::update {

namespace {

// A rounded plate with a centred label; the plate takes the taps, the label
// lets them through.
std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& labelKey, uint32_t color) {
  auto b = std::make_unique<platform::Sprite>();
  b->setName(name);
  b->setButtonMode(true);
  auto& g = b->graphics();
  res::drawFramedPlate(g, UpdatestopMc::kButtonWidth, UpdatestopMc::kButtonHeight, 18, color, 1.0, 2, 0xE8D9A8);

  auto label = std::make_unique<platform::TextField>();
  label->setName("txt_label");
  label->setMouseEnabled(false);
  label->setSelectable(false);
  platform::TextFormat format("_sans", 22, 0xFFFFFF);
  format.bold = true;
  format.align = platform::TextFormatAlign::Center;
  label->setDefaultTextFormat(format);
  label->setWidth(UpdatestopMc::kButtonWidth - 8);
  label->setHeight(32);
  label->setPosition(4, (UpdatestopMc::kButtonHeight - 32) / 2);
  // The label is looked up once, while the button is built; nothing here renews it if the language
  // table changes later.
  label->setText(config::LanConfig::get(labelKey));
  b->addChild(std::move(label));
  return b;
}

// A no-entry sign: a red disc with a white bar.
std::unique_ptr<platform::Sprite> drawStopPicture() {
  auto p = std::make_unique<platform::Sprite>();
  p->setName("mc_stop");
  p->setMouseEnabled(false);
  auto& g = p->graphics();
  g.beginFill(0xC0392B);
  g.drawCircle(50, 50, 50);
  g.endFill();
  g.beginFill(0xFFFFFF);
  g.drawRect(18, 42, 64, 16);
  g.endFill();
  return p;
}

// An upward arrow on a green disc.
std::unique_ptr<platform::Sprite> drawUpdatePicture() {
  auto p = std::make_unique<platform::Sprite>();
  p->setName("mc_up");
  p->setMouseEnabled(false);
  auto& g = p->graphics();
  g.beginFill(0x27AE60);
  g.drawCircle(50, 50, 50);
  g.endFill();
  g.beginFill(0xFFFFFF);
  // The outline starts and ends at (50, 16) and is symmetric about x = 50, with every corner
  // within 35 of the disc's centre, well inside its radius of 50.
  g.moveTo(50, 16);
  g.lineTo(80, 50);
  g.lineTo(62, 50);
  g.lineTo(62, 82);
  g.lineTo(38, 82);
  g.lineTo(38, 50);
  g.lineTo(20, 50);
  g.lineTo(50, 16);
  g.endFill();
  return p;
}

}  // namespace

UpdatestopMc::UpdatestopMc() {
  setName("updatestopMc");
  // The screen covers everything and keeps every tap from the screens
  // beneath it.
  auto& g = graphics();
  g.beginFill(0x14100C);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  g.beginFill(0x2B2118);
  // The box leaves 30 around the content: x from 100 to 860, and y from 80 to 516, since the
  // height is 430 + 56 + 30 - 110 + 30 = 436 and the buttons end at 486.
  g.drawRoundRect(kMessageX - 30, kPictureY - 30, kMessageWidth + 60, kButtonY + kButtonHeight + 30 - kPictureY + 30,
                  24);
  g.endFill();

  stop_ = addChild(drawStopPicture());
  stop_->setPosition((kWidth - 100) / 2, kPictureY);
  up_ = addChild(drawUpdatePicture());
  up_->setPosition((kWidth - 100) / 2, kPictureY);

  auto field = std::make_unique<platform::TextField>();
  field->setName("txt_message");
  field->setMouseEnabled(false);
  field->setSelectable(false);
  field->setMultiline(true);
  field->setWordWrap(true);
  platform::TextFormat format("_sans", 22, 0xF2E6C8);
  format.align = platform::TextFormatAlign::Center;
  field->setDefaultTextFormat(format);
  field->setPosition(kMessageX, kMessageY);
  field->setWidth(kMessageWidth);
  field->setHeight(kMessageHeight);
  message_ = addChild(std::move(field));

  bbs_ = addChild(button("btn_bbs", kNoticeLabelKey, 0x8E5A2B));
  bbs_->setPosition((kWidth - kButtonWidth) / 2, kButtonY);
  // Added last, so while both buttons are visible this one covers btn_bbs and takes its taps.
  down_ = addChild(button("btn_down", kDownloadLabelKey, 0x2E7D4F));
  down_->setPosition((kWidth - kButtonWidth) / 2, kButtonY);
}

}  // namespace card::update
