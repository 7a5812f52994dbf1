/*
 * Draws a fighter's figure from vector shapes into a transparent bitmap and gives the offset at
 * which it stands on its point. The race picks only the body and shield colours and that offset;
 * the shapes are the same for all.
 */
#include "card/view/battle/CorpsRacePictures.h"

#include <array>

#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace card::battle {

std::shared_ptr<platform::BitmapData> CorpsRacePictures::make(int race) {
  static constexpr std::array<uint32_t, 5> kBody{0x8A8F98, 0x3C7BD0, 0x4C9A3C, 0xB0402C, 0x7A4CB0};
  static constexpr std::array<uint32_t, 5> kTrim{0xE0E0E0, 0xE8D070, 0xC8E880, 0xF0A040, 0xD8A8F8};
  // Both tables hold five entries, so a race such as -1 or 7 falls back to index 0 rather than
  // reading past them.
  const size_t r = static_cast<size_t>(race < 0 || race > 4 ? 0 : race);
  platform::Sprite s;
  platform::Graphics& g = s.graphics();
  // Legs, body, head, a spear and a shield in the race's colours.
  g.beginFill(0x3A2A1C);
  g.drawRect(19, 28, 7, 8);
  g.drawRect(30, 28, 7, 8);
  g.endFill();
  g.lineStyle(2, 0x5A3A1C);
  g.moveTo(47, 6);
  g.lineTo(47, 35);
  g.lineStyle(1, 0x20140C);
  g.beginFill(0xD8D8E0);
  g.moveTo(47, 0);
  g.lineTo(51, 8);
  g.lineTo(43, 8);
  g.lineTo(47, 0);
  g.endFill();
  g.lineStyle(2, 0x20140C);
  g.beginFill(kBody[r]);
  g.drawRoundRect(13, 13, 30, 17, 8);
  g.endFill();
  g.beginFill(0xF0C8A0);
  g.drawCircle(28, 8, 7);
  g.endFill();
  g.beginFill(kTrim[r]);
  g.drawEllipse(3, 13, 15, 19);
  g.endFill();
  auto bd = platform::BitmapData::create(kWidth, kHeight, true, 0);
  bd->draw(s);
  return bd;
}

// -28 is half the width of 56 and centres the picture. Race 4 sits further left, from -36.5 to
// 19.5.
double CorpsRacePictures::leftEdge(int race) {
  switch (race) {
    case 0:
      return -28;
    case 1:
      return -29.5;
    case 2:
      return -28.5;
    case 3:
      return -30.5;
    case 4:
      return -36.5;
    default:
      return -28;
  }
}

}  // namespace card::battle
