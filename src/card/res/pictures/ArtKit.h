#pragma once
#include <cstdint>

#include "platform/display/Painter.h"

namespace card::res::art {

// Colour arithmetic on 0xRRGGBB values; the results keep no alpha.
uint32_t mix(uint32_t a, uint32_t b, double t);
uint32_t lighten(uint32_t rgb, double t);
uint32_t darken(uint32_t rgb, double t);
// 0xAARRGGBB from a colour and an opacity of 0 to 1.
uint32_t alpha(uint32_t rgb, double opacity);

// The palettes the pictures share.
// A card race's colour: 1 kingdom, 2 nature, 3 wild, 4 hell, 97 to 99 item
// cards, 100 bosses; anything else a neutral slate.
uint32_t raceColour(int race);
// A rune property's colour: 1 ground, 2 water, 3 wind, 4 fire.
uint32_t elementColour(int element);
constexpr uint32_t kGold = 0xE8C060;
constexpr uint32_t kDarkGold = 0x8A6420;
constexpr uint32_t kInk = 0x14141C;

// Polished metal across a shape: a light top-left, the colour, a dark
// lower band and a glint, along the diagonal of the box.
void metal(platform::Painter& p, double x, double y, double w, double h, uint32_t rgb);
// A round gem with a light spot, for corner pieces and medallions.
void gem(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
// A bevelled plate: rounded, lit from above, with a rim; the common look
// of rows, buttons and panels.
void bevelPlate(platform::Painter& p, double x, double y, double w, double h, double r, uint32_t top, uint32_t bottom,
                uint32_t rim, double rimWidth);
// A round badge: a rim ring around a radial face, the ground of icons.
void roundBadge(platform::Painter& p, double cx, double cy, double r, uint32_t face, uint32_t rim);
// A four-pointed sparkle, the glint on shiny things.
void sparkle(platform::Painter& p, double cx, double cy, double r, uint32_t argb = 0xFFFFFFFF);

// Symbols drawn into a box (x, y, size by size), used on badges, slots
// and plates.
void padlockSymbol(platform::Painter& p, double x, double y, double w, double h);
void plusSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void tickSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb, double weight);
void swordSymbol(platform::Painter& p, double cx, double cy, double len, double angle, uint32_t blade);
void heartSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void shieldSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void boltSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void flameSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t outer, uint32_t inner);
void dropSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void mountainSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void swirlSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void arrowUpSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
// A five-pointed star with a light edge; details only where there is room.
void starSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t light, uint32_t deep);
void hourglassSymbol(platform::Painter& p, double cx, double cy, double r);
void gemSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb);
void coinSymbol(platform::Painter& p, double cx, double cy, double r, uint32_t rgb, int emblem);
// A figure's silhouette, head and shoulders, filling the box from its foot.
void bustSymbol(platform::Painter& p, double x, double y, double w, double h, uint32_t argb);

}  // namespace card::res::art
