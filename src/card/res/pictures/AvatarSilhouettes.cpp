#include "card/res/pictures/AvatarSilhouettes.h"

#include <cmath>

#include "card/res/FramedPlate.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace card::res {

namespace {

struct RaceLook {
  uint32_t plate;   // the plate behind the figure
  uint32_t glow;    // the light around the figure
  uint32_t rim;     // the plate's rim and the race's mark
  uint32_t shadow;  // the figure itself
};

RaceLook lookOf(int race) {
  switch (race) {
    case 1:  // the kingdom: blue and gold
      return {0x1C2C4C, 0x3C5C8C, 0xD8B050, 0x0A1020};
    case 2:  // the forest: greens
      return {0x18361E, 0x3A6A40, 0x9CD070, 0x08160A};
    case 3:  // the wilds: earth and amber
      return {0x3A2612, 0x6E4A22, 0xE0A040, 0x180E06};
    default:  // hell: crimson
      return {0x3A1016, 0x6E2430, 0xE05050, 0x16060A};
  }
}

// The race's mark at the top of the plate: a crown, a leaf, a claw, horns.
void drawMark(platform::Graphics& g, int race, uint32_t colour) {
  const double cx = 55;
  g.lineStyle();
  g.beginFill(colour, 1);
  switch (race) {
    case 1:
      g.moveTo(cx - 14, 20);
      g.lineTo(cx - 14, 10);
      g.lineTo(cx - 7, 16);
      g.lineTo(cx, 7);
      g.lineTo(cx + 7, 16);
      g.lineTo(cx + 14, 10);
      g.lineTo(cx + 14, 20);
      g.lineTo(cx - 14, 20);
      break;
    case 2:
      g.moveTo(cx, 6);
      g.curveTo(cx + 14, 12, cx, 22);
      g.curveTo(cx - 14, 12, cx, 6);
      break;
    case 3:
      for (int i = -1; i <= 1; ++i) {
        const double x = cx + i * 8;
        g.moveTo(x - 3, 21);
        g.curveTo(x - 2, 10, x + 3, 6);
        g.curveTo(x + 1, 13, x + 3, 21);
        g.lineTo(x - 3, 21);
      }
      break;
    default:
      g.moveTo(cx - 16, 6);
      g.curveTo(cx - 14, 18, cx - 4, 20);
      g.lineTo(cx - 8, 14);
      g.curveTo(cx - 13, 12, cx - 16, 6);
      g.moveTo(cx + 16, 6);
      g.curveTo(cx + 14, 18, cx + 4, 20);
      g.lineTo(cx + 8, 14);
      g.curveTo(cx + 13, 12, cx + 16, 6);
      break;
  }
  g.endFill();
}

void drawFigure(platform::Graphics& g, const RaceLook& look) {
  // A soft light behind the figure.
  g.lineStyle();
  g.beginFill(look.glow, 0.8);
  g.drawCircle(55, 58, 34);
  g.endFill();
  g.beginFill(look.shadow, 1);
  // Shoulders: a rounded mound across the plate's foot.
  g.moveTo(14, 104);
  g.curveTo(16, 74, 55, 72);
  g.curveTo(94, 74, 96, 104);
  g.lineTo(14, 104);
  g.endFill();
  // The neck and the head.
  g.beginFill(look.shadow, 1);
  g.drawRect(48, 62, 14, 14);
  g.endFill();
  g.beginFill(look.shadow, 1);
  g.drawEllipse(38, 30, 34, 38);
  g.endFill();
}

void drawPadlock(platform::Graphics& g, uint32_t colour) {
  const double x = 78, y = 80;
  g.lineStyle(3, colour, 1);
  g.moveTo(x + 3, y + 8);
  g.lineTo(x + 3, y + 3);
  g.curveTo(x + 3, y - 4, x + 9, y - 4);
  g.curveTo(x + 15, y - 4, x + 15, y + 3);
  g.lineTo(x + 15, y + 8);
  g.lineStyle();
  g.beginFill(colour, 1);
  g.drawRoundRect(x, y + 7, 18, 14, 4);
  g.endFill();
  g.beginFill(0x101010, 1);
  g.drawCircle(x + 9, y + 13, 2);
  g.drawRect(x + 8, y + 13, 2, 5);
  g.endFill();
}

}  // namespace

std::string AvatarSilhouettes::nameOf(int race) { return "img_photoCard_" + std::to_string(10001 + race); }

std::shared_ptr<platform::BitmapData> AvatarSilhouettes::draw(int race) {
  if (race < 1 || race > 4) return nullptr;
  const RaceLook look = lookOf(race);
  platform::Sprite art;
  platform::Graphics& g = art.graphics();
  drawFramedPlate(g, kSize, kSize, 14, look.plate, 1, 3, look.rim);
  drawFigure(g, look);
  drawMark(g, race, look.rim);
  drawPadlock(g, look.rim);
  auto picture = platform::BitmapData::create(kSize, kSize, true, 0);
  picture->draw(art);
  return picture;
}

void AvatarSilhouettes::registerMissing(platform::Assets& assets) {
  for (int race = 1; race <= 4; ++race) {
    const std::string name = nameOf(race);
    if (!assets.picture(name)) assets.registerPictureFactory(name, [race] { return draw(race); });
  }
}

}  // namespace card::res
