/*
 * Builds the binding form and its confirmation, which share a backdrop, a plate and a button
 * helper. Each constructor lays the background first, so that the texts, inputs and buttons added
 * after it are drawn above. The message texts start empty and are left for other code to fill by
 * name.
 */
#include "card/res/user/PpBindMc.h"

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "card/res/dialog/DialogButton.h"
#include "card/res/user/UserClipParts.h"

namespace card::user {

namespace {
constexpr double kX = 200;
constexpr double kY = 90;
constexpr double kWidth = 560;
constexpr double kHeight = 460;

// The common background UI_BG and the plate of the screen.
void background(platform::Sprite& clip, const char* name) {
  clip.setName(name);
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("UI_BG");
  bg->graphics().beginFill(0x0A1020, 0.92);
  bg->graphics().drawRect(0, 0, 960, 640);
  bg->graphics().endFill();
  auto plate = std::make_unique<platform::Sprite>();
  plate->setPosition(kX, kY);
  res::drawFramedPlate(plate->graphics(), kWidth, kHeight, 28, 0x101C2C, 1, 3, 0xC8A050);
  // The plate is a child of UI_BG and not of the clip, so hiding or moving UI_BG takes the plate
  // with it.
  bg->addChild(std::move(plate));
  clip.addChild(std::move(bg));
}

void button(platform::Sprite& clip, const char* name, const char* key, uint32_t colour, double x, double y) {
  auto b = std::make_unique<dialog::DialogButton>(key, colour, 180, 50);
  b->setName(name);
  b->setPosition(x, y);
  clip.addChild(std::move(b));
}

// A reddish message line for the row above it, empty until its text is set.
std::unique_ptr<platform::TextField> tip(const char* name, double y) {
  auto t = clipLabel(name, "", kX + 40, y, kWidth - 80, 16);
  t->setTextColor(0xFF8070);
  return t;
}
}  // namespace

PpBindMc::PpBindMc() {
  background(*this, "ppBindMc");
  auto text = [](const char* key) { return config::LanConfig::get(key); };
  addChild(clipLabel("txt_tip", "", kX + 40, kY + 30, kWidth - 80, 20));
  addChild(clipLabel("txt_mailLabel", text("clip_bindMail"), kX + 40, kY + 100, 160));
  addChild(clipInput("txt_mail", kX + 200, kY + 96, 300));
  // The rows repeat every 80 px. Within a row the input starts at 96 and is 36 high, so it ends at
  // 132 and the message follows at 136.
  addChild(tip("txt_tip_mail", kY + 136));
  addChild(clipLabel("txt_pwdLabel", text("clip_bindPassword"), kX + 40, kY + 180, 160));
  addChild(clipInput("txt_password1", kX + 200, kY + 176, 300));
  addChild(tip("txt_tip_pwd1", kY + 216));
  addChild(clipLabel("txt_pwd2Label", text("clip_bindPassword2"), kX + 40, kY + 260, 160));
  addChild(clipInput("txt_password2", kX + 200, kY + 256, 300));
  addChild(tip("txt_tip_pwd2", kY + 296));
  button(*this, "btn_back", "clip_back", 0x555555, kX + 60, kY + 370);
  // The button is 180 wide, so it ends 60 px before the plate's right edge, matching the 60 px to
  // the left of btn_back.
  button(*this, "btn_bind", "clip_bind", 0x2E7D32, kX + kWidth - 240, kY + 370);
}

PpBindOkMc::PpBindOkMc() {
  background(*this, "ppBindOkMc");
  auto text = [](const char* key) { return config::LanConfig::get(key); };
  auto tipText = clipLabel("txt_tip", "", kX + 40, kY + 30, kWidth - 80, 20);
  tipText->setMultiline(true);
  tipText->setWordWrap(true);
  // The message may wrap here, so it gets more than the one-line height of clipLabel. It ends at
  // 30 + 120 = 150, above the mail row at 170.
  tipText->setHeight(120);
  addChild(std::move(tipText));
  addChild(clipLabel("txt_mailLabel", text("clip_bindMail"), kX + 40, kY + 170, 160));
  // These values are plain labels under the same names as the form's inputs, so code that looks
  // them up must not expect an input field.
  addChild(clipLabel("txt_mail", "", kX + 200, kY + 170, 320));
  addChild(clipLabel("txt_pwdLabel", text("clip_bindPassword"), kX + 40, kY + 230, 160));
  addChild(clipLabel("txt_password1", "", kX + 200, kY + 230, 320));
  button(*this, "btn_back", "clip_back", 0x555555, kX + (kWidth - 180) / 2, kY + 370);
}

}  // namespace card::user
