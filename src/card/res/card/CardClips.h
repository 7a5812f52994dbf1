#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::res {

// The clips of the card and rune widgets and of the detail popup, drawn in
// code with the child names the widgets and the popup look up. Every text
// field is single-line, left aligned, white and takes no mouse unless said.
class CardClips {
 public:
  // A named text field of the size, font size and colour.
  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double width,
                                                   double height, double size, uint32_t color = 0xFFFFFF,
                                                   bool centred = false);

  // Small card: txt_name, txt_atkTxt, txt_atk, txt_hpTxt, txt_hp, txt_level
  // across the foot of the 110 by 170 picture, over the plate the card's
  // frame draws there.
  static std::unique_ptr<platform::Sprite> smallCardFrame();
  // Large card: txt_cardName at the top, txt_atk and txt_hp at the foot of
  // the 370 by 570 picture, over the frame's name band and value plates.
  static std::unique_ptr<platform::Sprite> maxCardFrame();
  // One skill row of the large card (txt_skillName), 300 by 34.
  static std::unique_ptr<platform::Sprite> cardSkill();
  // Large rune: txt_cardName across the top.
  static std::unique_ptr<platform::Sprite> maxRuneFrame();
  // One skill row of the large rune (txt_skillName), 280 by 36.
  static std::unique_ptr<platform::Sprite> runeSkillFrame();

  // The popup's card panel: txt_cardName, txt_level, txt_cardRace,
  // txt_washTimes, txt_exp, the bar bar_exp on its back mc_expBack.
  static std::unique_ptr<platform::Sprite> maxCardDesc();
  // The popup's rune panel: txt_name, txt_level, txt_prop, txt_exp, bar_exp,
  // mc_expBack.
  static std::unique_ptr<platform::Sprite> maxRuneDesc();
  // One description row: txt_skillName over the multi-line txt_skillDesc.
  static std::unique_ptr<platform::Sprite> maxRuneSkillItem();
  // The deck-limit badge, frames labelled "oneCardMax", "twoCardMax" and
  // "activity".
  static std::unique_ptr<platform::MovieClip> cardMaxAnima();
  // The lock and unlock buttons (btn_lockCard, btn_unlockCard), 110 by 50.
  static std::unique_ptr<platform::Sprite> lockButton(bool unlock);

  // Where the bar of the panels starts and how wide it is.
  static constexpr double kBarX = 20;
  static constexpr double kBarWidth = 180;
  static constexpr double kBarHeight = 23;
};

}  // namespace card::res
