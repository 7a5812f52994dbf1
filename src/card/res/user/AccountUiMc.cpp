/*
 * Builds one of three account screens from the Kind it is given: a dim full-screen layer, a
 * centred plate, a title, then the inputs and buttons of that kind. The constructor does this
 * once, through two local helpers that create a named child, place it and hand its ownership to
 * the clip. Nothing here reacts to taps; the names are what other code can find the children by.
 */
#include "card/res/user/AccountUiMc.h"

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "card/res/dialog/DialogButton.h"
#include "card/res/user/UserClipParts.h"
#include "platform/display/TextField.h"

namespace card::user {

namespace {
constexpr double kPanelX = 250;
constexpr double kPanelY = 100;
constexpr double kPanelWidth = 460;
constexpr double kPanelHeight = 440;

void button(platform::Sprite& clip, const char* name, const char* labelKey, uint32_t colour, double x, double y) {
  auto b = std::make_unique<dialog::DialogButton>(labelKey, colour, 170, 52);
  b->setName(name);
  b->setPosition(x, y);
  clip.addChild(std::move(b));
}

// Puts a caption and its input on one row, the caption 4 px lower to line up with the taller box.
// A maxChars of 0 skips both the length limit and the character restriction, as for the invitation
// code.
void field(platform::Sprite& clip, const char* name, const char* labelKey, double y, int maxChars, bool masked) {
  clip.addChild(clipLabel(std::string(name) + "Label", config::LanConfig::get(labelKey), kPanelX + 30, y + 4, 150));
  auto input = clipInput(name, kPanelX + 180, y, 250);
  if (maxChars > 0) {
    input->setMaxChars(maxChars);
    input->setRestrict(std::string(AccountUiMc::kRestrict));
  }
  input->setDisplayAsPassword(masked);
  clip.addChild(std::move(input));
}
}  // namespace

AccountUiMc::AccountUiMc(Kind kind) {
  // The name is kept in name_ because className() returns a pointer into that string.
  name_ = kind == Kind::Select ? "mc_SelectUI" : kind == Kind::Login ? "mc_LoginUI" : "mc_RegisterUI";
  setName(name_);
  graphics().beginFill(0x0A1020, 0.9);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  auto panel = std::make_unique<platform::Sprite>();
  panel->setName("mc_accountPanel");
  panel->setPosition(kPanelX, kPanelY);
  res::drawFramedPlate(panel->graphics(), kPanelWidth, kPanelHeight, 28, 0x101C2C, 1, 3, 0xC8A050);
  addChild(std::move(panel));
  const char* title = kind == Kind::Register ? "clip_registerTitle" : "clip_accountTitle";
  addChild(clipLabel("txt_title", config::LanConfig::get(title), kPanelX + 30, kPanelY + 24, 400, 28));

  const double left = kPanelX + 45;
  // The panel runs from 250 to 710 and a button is 170 wide, so left is 295 and right is 495: 45
  // px to either edge and 30 px between the two.
  const double right = kPanelX + kPanelWidth - 45 - 170;
  if (kind == Kind::Select) {
    button(*this, "btn_login", "clip_login", 0x2E7D32, kPanelX + (kPanelWidth - 170) / 2, kPanelY + 150);
    button(*this, "btn_register", "clip_register", 0x2F4F8F, kPanelX + (kPanelWidth - 170) / 2, kPanelY + 240);
    // The choice screen has neither inputs nor a back button, so it is complete here.
    return;
  }
  field(*this, "txt_userName", "clip_userName", kPanelY + 100, kUserNameMaxChars, false);
  field(*this, "txt_password", "clip_bindPassword", kPanelY + 160, kPasswordMaxChars, true);
  if (kind == Kind::Login) {
    button(*this, "btn_login", "clip_login", 0x2E7D32, left, kPanelY + 260);
    button(*this, "btn_register", "clip_register", 0x2F4F8F, right, kPanelY + 260);
  } else {
    field(*this, "txt_inviteCode", "clip_inviteCode", kPanelY + 220, 0, false);
    button(*this, "btn_register", "clip_register", 0x2E7D32, left, kPanelY + 290);
    button(*this, "btn_test1", "clip_quickLogin", 0x555555, right, kPanelY + 290);
  }
  button(*this, "btn_back", "clip_back", 0x555555, kPanelX + (kPanelWidth - 170) / 2, kPanelY + 360);
}

}  // namespace card::user
