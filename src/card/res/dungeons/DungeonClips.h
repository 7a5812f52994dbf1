#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
class TextField;
}

namespace card::dungeons {


// The dungeon screens' clips, drawn in code with the child names the
// screens look up.
class DungeonClips {
 public:
  // A named plate of the size.
  static std::unique_ptr<platform::Sprite> plate(const std::string& name, double width, double height,
                                                 uint32_t color = 0x22303F);
  // A tappable button with a label, 112 by 50.
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label);
  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double width,
                                                   double height, double size, uint32_t color = 0xFFFFFF,
                                                   bool centred = false);
  // Puts the text into the field, in the embedded font when that font has
  // every glyph of it.
  static void showText(platform::TextField* field, const std::string& text, const std::string& fontName);
  // The screens' common return button at the top right, and every tap on
  // the screen handed to tapped with its target.
  static void addReturnButton(platform::Sprite& screen, std::function<void(platform::DisplayObject*)> tapped);
  // The icon of an anger buff (buffImg + id), 60 by 60.
  static std::unique_ptr<platform::Sprite> buffIcon(int id);
  // The award-type mark of a reward row (mc_awardType), 48 by 48, one
  // frame per kind: 1 coins, 2 premium currency, 3 tickets, 4 a card, 5 a
  // rune, 6 card chips, 7 anything else. Stopped on frame 1.
  static std::unique_ptr<platform::MovieClip> awardType();
};

}  // namespace card::dungeons
