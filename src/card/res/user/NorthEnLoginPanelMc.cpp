/*
 * Draws the login plate at its fixed place on the screen and fills it from a small table of
 * buttons, one row per entry.
 */
#include "card/res/user/NorthEnLoginPanelMc.h"

#include "card/res/FramedPlate.h"

#include "card/res/dialog/DialogButton.h"

namespace card::user {

namespace {
constexpr double kButtonWidth = 260;
constexpr double kButtonHeight = 52;
}  // namespace

NorthEnLoginPanelMc::NorthEnLoginPanelMc() {
  setName("mc_northEnLoginPanel");
  setPosition(kX, kY);
  res::drawFramedPlate(graphics(), kWidth, kHeight, 28, 0x101C2C, 1, 3, 0xC8A050);

  struct Button {
    const char* name;
    const char* labelKey;
    uint32_t colour;
    double y;
  };
  // The first and last entries share y 40. Both are added visible, the later one above, so the
  // user of the panel decides which of them to show.
  const Button buttons[] = {
      {"btn_udid", "clip_quickLogin", 0x2E7D32, 40},
      {"btn_web", "clip_webLogin", 0x8D5A1E, 120},
      {"btn_facebooklLogin", "clip_facebookLogin", 0x3B5998, 200},
      {"btn_accountLogin", "clip_accountLogin", 0x8D5A1E, 40},
  };
  for (const Button& b : buttons) {
    auto button = std::make_unique<dialog::DialogButton>(b.labelKey, b.colour, kButtonWidth, kButtonHeight);
    button->setName(b.name);
    // Centred across the plate: (360 - 260) / 2 = 50 px on either side.
    button->setPosition((kWidth - kButtonWidth) / 2, b.y);
    addChild(std::move(button));
  }
}

}  // namespace card::user
