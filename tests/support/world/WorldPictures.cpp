/*
 * Turns a content path into PNG bytes by drawing a picture from scratch. drawContentPicture reads
 * a size and an id out of the path, chooses a picture function by the path's prefix, and looks up
 * race, property or stage points in the hints that readPictureHints gathered from JSON answers. A
 * picture function makes a bitmap, paints it from back to front, and encodes it at the end.
 * Variety comes from a Dice seeded from the id or a text, or with a fixed number for the lobby.
 * The helpers share that Dice by reference, so adding, removing or reordering one draw changes
 * everything drawn after it.
 */
#include "support/world/WorldPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/display/BitmapData.h"
#include "platform/display/Painter.h"

namespace testsupport {

namespace {

using platform::Painter;
using platform::Point;

// A small deterministic generator: the same seed, the same picture.
class Dice {
 public:
  // Multiplying by an odd constant maps different seeds to different states, so neighbouring ids
  // do not start alike.
  explicit Dice(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t next() {
    // The state only moves on by a fixed step; the shifts and multiplications below scramble a
    // copy of it. The arithmetic is unsigned and may wrap freely.
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The top 53 bits are as many as a double holds exactly, so the result is at least 0 and stays
  // below 1.
  double unit() { return double(next() >> 11) / double(1ull << 53); }
  double range(double a, double b) { return a + (b - a) * unit(); }
  // Needs n above zero, since it takes a remainder by n. The result runs from 0 to n - 1.
  int pick(int n) { return int(next() % uint64_t(n)); }

 private:
  uint64_t s_;
};

// Folds a text into a seed, so that pictures without an id still differ by name. The order of the
// bytes matters, and reading them as unsigned keeps bytes above 127 from being sign-extended
// before the xor.
uint64_t hashOf(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Blends two 0xRRGGBB colours channel by channel, with t = 0 giving a and t = 1 giving b. The top
// byte of the result is zero whatever a and b hold, so callers add alpha with opaque or withAlpha.
// For example, black to white at 0.25 gives 63.75 per channel, rounded to 64, so 0x404040.
uint32_t mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
    out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}
uint32_t opaque(uint32_t rgb) { return 0xFF000000u | rgb; }
// The alpha is or-ed in, so rgb must come with an empty top byte. An alpha of 0.5 becomes 127.5,
// rounded up to 0x80.
uint32_t withAlpha(uint32_t rgb, double a) {
  return (uint32_t(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24) | rgb;
}

// Takes hue, saturation and value as fractions; s and v must lie within 0 to 1, or the channels
// would spill into each other.
uint32_t hsv(double h, double s, double v) {
  // The double fmod wraps any hue, negative ones too, into 0 to 1 before it is scaled to six
  // sectors. A hue of -0.25 becomes 0.75, then 4.5, which is sector 4 with f = 0.5.
  h = std::fmod(std::fmod(h, 1.0) + 1.0, 1.0) * 6;
  const int i = int(h);
  const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // These starting values are already the answer for sector 0, which is why the switch has no case
  // for it.
  double r = v, g = t, b = p;
  switch (i) {
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    case 5:
      r = v, g = p, b = q;
      break;
    default:
      break;
  }
  return (uint32_t(r * 255) << 16) | (uint32_t(g * 255) << 8) | uint32_t(b * 255);
}

// The last run of digits in a text (the id in "img_minCard_12.jpg").
int lastNumber(const std::string& text) {
  // Stays -1 when the text has no digits; drawContentPicture tests for id >= 0 before it uses the
  // number.
  int value = -1;
  for (size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    int v = 0;
    // The limit is checked before another digit is added, so v ends at 999999999 at most and
    // cannot overflow an int.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && v < 100000000)
      v = v * 10 + (text[i++] - '0');
    value = v;
  }
  return value;
}

// ---- scenes of the races ----

struct Scene {
  // Colours are 0xRRGGBB without alpha. sceneOf fills them by position, so the order here must
  // match its lists.
  uint32_t skyTop, skyLow, far, groundTop, groundLow;
};

// Races outside 1 to 4 get the violet scene of the default case, so any number from the hints can
// be drawn.
Scene sceneOf(int race) {
  switch (race) {
    case 1:
      return {0x2C5CB0, 0xF0D8A0, 0x5A6A9A, 0x4C8C3A, 0x1E4A1A};  // kingdom: a clear sky over green hills
    case 2:
      return {0x1E6A6A, 0xC8E8B0, 0x2A5A40, 0x2E7A3A, 0x123A1C};  // nature: a forest morning
    case 3:
      return {0xA83A1A, 0xF4B860, 0x8A4A2A, 0xC8904A, 0x6A4020};  // wild: a desert sunset
    case 4:
      return {0x1A0406, 0x9A1C14, 0x3A0A0C, 0x3A1A18, 0x140606};  // hell: a burning night
    default:
      return {0x2A1A4A, 0xB890D0, 0x4A3A6A, 0x4A4060, 0x1A1428};
  }
}

// Paints the backdrop from the top edge down to the horizon. Only races 1, 2 and 4 draw further
// numbers after the sun, so the state in which the Dice is left depends on the race.
void sky(Painter& p, double w, double horizon, const Scene& s, Dice& d, int race) {
  // Reaches two pixels past the horizon, so that the land painted next overlaps the sky instead of
  // just touching it.
  p.rect(0, 0, w, horizon + 2);
  p.linear(0, 0, 0, horizon, {{0, opaque(s.skyTop)}, {1, opaque(s.skyLow)}});
  p.fill();
  // A sun or a moon with its glow.
  const double cx = d.range(0.2, 0.8) * w, cy = horizon * d.range(0.2, 0.5),
               r = std::min(w * d.range(0.06, 0.1), horizon * 0.3);
  const uint32_t light = race == 4 ? 0xFF8040 : race == 3 ? 0xFFE8A0 : race == 2 ? 0xFFFFE0 : 0xFFF8D0;
  // The radius is also capped at 0.3 of the horizon, which matters under a low sky: on a 960 by
  // 640 map the horizon is 102.4, so r is 30.72 and not the 57.6 or more that the width would
  // give. The glow is three times as wide and fades to clear at its rim, so it shows no edge.
  p.circle(cx, cy, r * 3);
  p.radial(cx, cy, r * 3, {{0, withAlpha(light, 0.5)}, {1, withAlpha(light, 0)}});
  p.fill();
  p.circle(cx, cy, r);
  p.color(opaque(light));
  p.fill();
  if (race == 1 || race == 2) {
    // A few clouds.
    for (int i = 0; i < 3; ++i) {
      const double x = d.range(0, w), y = horizon * d.range(0.15, 0.6), cw = w * d.range(0.15, 0.3);
      p.ellipse(x, y, cw, cw * 0.22);
      p.ellipse(x - cw * 0.35, y + cw * 0.05, cw * 0.5, cw * 0.18);
      p.color(0x90FFFFFF);
      p.fill();
    }
  }
  if (race == 4) {
    for (int i = 0; i < 18; ++i) {
      // The lower bound of 0.8 keeps the sparks visible in narrow pictures, where 0.006 of the
      // width would be a small part of a pixel.
      p.circle(d.range(0, w), d.range(0, horizon), std::max(0.8, w * 0.006));
      p.color(0xC0FFA040);
      p.fill();
    }
  }
}

void farLand(Painter& p, double w, double horizon, const Scene& s, Dice& d, int race) {
  // A far ridge, then the race's mark on it.
  p.moveTo(0, horizon);
  const int bumps = 6;
  for (int i = 0; i <= bumps; ++i) {
    const double x = w * i / bumps;
    // Heights are measured up from the horizon as a share of the sky, so the ridge keeps its
    // proportions at any size. Race 4 gets peaks up to twice as high.
    const double y = horizon - horizon * (race == 4 ? d.range(0.05, 0.3) : d.range(0.03, 0.15));
    // Straight segments make the jagged ridges of races 3 and 4; the others get rounded hills.
    if (race == 4 || race == 3)
      p.lineTo(x, y);
    else
      p.quadTo(x - w / bumps / 2, y - horizon * 0.05, x, y);
  }
  // Closes one pixel below the horizon, so the ground drawn later covers the lower edge.
  p.lineTo(w, horizon + 1).lineTo(0, horizon + 1).closePath();
  p.color(opaque(s.far));
  p.fill();
  if (race == 1) {
    // A castle on the ridge.
    const double cx = d.range(0.15, 0.85) * w, base = horizon, cw = w * 0.16, ch = horizon * 0.22;
    // Keep, towers and roofs gather in one path and are filled once below, in the ridge's colour
    // darkened by a quarter, so they read as a single silhouette.
    p.rect(cx - cw / 2, base - ch, cw, ch);
    for (double tx : {-0.5, 0.5}) {
      p.rect(cx + tx * cw - cw * 0.12, base - ch * 1.5, cw * 0.24, ch * 1.5);
      p.polygon({{cx + tx * cw - cw * 0.16, base - ch * 1.5},
                 {cx + tx * cw, base - ch * 2.1},
                 {cx + tx * cw + cw * 0.16, base - ch * 1.5}});
    }
    p.color(opaque(mix(s.far, 0x000000, 0.25)));
    p.fill();
  } else if (race == 2) {
    for (int i = 0; i < 9; ++i) {
      const double x = d.range(0, w), hgt = horizon * d.range(0.15, 0.3), tw = hgt * 0.35;
      p.polygon({{x, horizon - hgt}, {x + tw, horizon + 1}, {x - tw, horizon + 1}});
    }
    p.color(opaque(mix(s.far, 0x000000, 0.2)));
    p.fill();
  } else if (race == 3) {
    // The left edge goes no further than 0.7 of the width and the table is 0.25 wide, so it ends
    // by 0.95 and is not cut off at the right.
    const double x = d.range(0.1, 0.7) * w, mw = w * 0.25, mh = horizon * 0.2;
    p.polygon({{x, horizon}, {x + mw * 0.15, horizon - mh}, {x + mw * 0.85, horizon - mh}, {x + mw, horizon}});
    p.color(opaque(mix(s.far, 0x000000, 0.2)));
    p.fill();
  }
}

// Covers everything from the horizon to the bottom edge, with a slightly wavy upper line. It must
// come after sky and farLand, since it paints over their lower edges.
void ground(Painter& p, double w, double h, double horizon, const Scene& s, Dice& d, int race) {
  p.moveTo(0, horizon);
  p.curveTo(w * 0.3, horizon - h * 0.02, w * 0.6, horizon + h * 0.03, w, horizon - h * 0.01);
  p.lineTo(w, h).lineTo(0, h).closePath();
  p.linear(0, horizon, 0, h, {{0, opaque(s.groundTop)}, {1, opaque(s.groundLow)}});
  p.fill();
  if (race == 4) {
    // Lava cracks.
    for (int i = 0; i < 5; ++i) {
      double x = d.range(0, w), y = d.range(horizon, h);
      p.moveTo(x, y);
      for (int k = 0; k < 4; ++k) {
        // A crack wanders to either side but never upwards: its four steps go down by at most a
        // fifth of the ground's height each. All five cracks share one path and are stroked
        // together.
        x += d.range(-w * 0.12, w * 0.12);
        y += d.range(0, (h - horizon) * 0.2);
        p.lineTo(x, y);
      }
    }
    p.color(0xE0FF6020);
    p.stroke(std::max(1.0, w * 0.012));
  } else {
    // Tufts and stones.
    for (int i = 0; i < 10; ++i) {
      // Starts a fifth of the way down the ground, so no stone sits across the horizon line.
      const double x = d.range(0, w), y = d.range(horizon + (h - horizon) * 0.2, h), r = w * d.range(0.006, 0.015);
      p.ellipse(x, y, r * 2, r);
    }
    p.color(opaque(mix(s.groundLow, 0x000000, 0.3)));
    p.fill();
  }
}

// ---- the creatures and things on cards, in a unit box standing on y = 1 ----

void dragon(Painter& p) {
  // Wings behind, then body, neck, head and tail.
  p.polygon({{0.45, 0.45}, {0.05, 0.05}, {0.15, 0.3}, {0.0, 0.32}, {0.2, 0.5}, {0.1, 0.55}, {0.42, 0.6}});
  p.polygon({{0.55, 0.45}, {0.95, 0.02}, {0.86, 0.28}, {1.0, 0.3}, {0.82, 0.5}, {0.92, 0.56}, {0.58, 0.6}});
  p.ellipse(0.5, 0.68, 0.2, 0.14);
  p.moveTo(0.42, 0.6)
      .curveTo(0.35, 0.4, 0.45, 0.25, 0.52, 0.2)
      .lineTo(0.6, 0.24)
      .curveTo(0.52, 0.32, 0.5, 0.45, 0.58, 0.6)
      .closePath();
  p.polygon({{0.48, 0.16}, {0.62, 0.14}, {0.7, 0.2}, {0.6, 0.26}, {0.5, 0.25}});
  p.polygon({{0.5, 0.16}, {0.46, 0.08}, {0.54, 0.15}});
  p.moveTo(0.66, 0.74)
      .curveTo(0.85, 0.8, 0.9, 0.95, 0.7, 1.0)
      .lineTo(0.68, 0.96)
      .curveTo(0.8, 0.92, 0.76, 0.84, 0.62, 0.8)
      .closePath();
  p.rect(0.36, 0.76, 0.07, 0.24);
  p.rect(0.55, 0.76, 0.07, 0.24);
}

// Like the other shapes, this only adds outlines to the current path; creature sets the position,
// size and colours. The body is one closed outline from the left foot over the back and muzzle to
// the right foot, and the tail is a second one.
void wolf(Painter& p) {
  // Sitting, howling at the sky.
  p.moveTo(0.3, 1.0).curveTo(0.25, 0.75, 0.35, 0.5, 0.5, 0.42).lineTo(0.58, 0.3).lineTo(0.56, 0.18).lineTo(0.62, 0.26);
  p.lineTo(0.66, 0.16).lineTo(0.68, 0.28).lineTo(0.82, 0.2).lineTo(0.84, 0.26).lineTo(0.7, 0.38);
  p.curveTo(0.74, 0.55, 0.78, 0.8, 0.72, 1.0).closePath();
  p.moveTo(0.3, 0.95).curveTo(0.1, 0.95, 0.08, 0.8, 0.16, 0.7).curveTo(0.14, 0.82, 0.22, 0.88, 0.32, 0.86).closePath();
}

void knight(Painter& p) {
  p.circle(0.5, 0.2, 0.09);
  p.polygon({{0.4, 0.2}, {0.6, 0.2}, {0.62, 0.12}, {0.5, 0.04}, {0.38, 0.12}});
  p.polygon({{0.36, 0.3},
             {0.64, 0.3},
             {0.68, 0.62},
             {0.6, 0.64},
             {0.62, 1.0},
             {0.53, 1.0},
             {0.5, 0.7},
             {0.47, 1.0},
             {0.38, 1.0},
             {0.4, 0.64},
             {0.32, 0.62}});
  // Shield and raised sword.
  p.moveTo(0.18, 0.38)
      .lineTo(0.36, 0.36)
      .lineTo(0.36, 0.6)
      .curveTo(0.33, 0.7, 0.27, 0.74, 0.27, 0.74)
      .curveTo(0.2, 0.7, 0.18, 0.6, 0.18, 0.5)
      .closePath();
  p.polygon({{0.7, 0.36}, {0.76, 0.36}, {0.76, 0.05}, {0.73, 0.0}, {0.7, 0.05}});
  p.rect(0.64, 0.36, 0.18, 0.04);
}

// The trunk ends at 0.45, inside the crown of three overlapping circles, so no gap shows between
// them. The last outline is a branch reaching out to the left.
void treeSpirit(Painter& p) {
  p.moveTo(0.38, 1.0)
      .curveTo(0.42, 0.8, 0.42, 0.6, 0.36, 0.45)
      .lineTo(0.64, 0.45)
      .curveTo(0.58, 0.6, 0.58, 0.8, 0.62, 1.0)
      .closePath();
  p.circle(0.5, 0.3, 0.26);
  p.circle(0.3, 0.4, 0.16);
  p.circle(0.7, 0.4, 0.16);
  p.moveTo(0.4, 0.55)
      .curveTo(0.25, 0.6, 0.15, 0.55, 0.1, 0.7)
      .lineTo(0.14, 0.72)
      .curveTo(0.2, 0.62, 0.3, 0.64, 0.4, 0.62)
      .closePath();
}

void golem(Painter& p) {
  p.polygon({{0.34, 0.08}, {0.66, 0.08}, {0.7, 0.28}, {0.3, 0.28}});
  p.polygon({{0.2, 0.3}, {0.8, 0.3}, {0.86, 0.66}, {0.14, 0.66}});
  p.polygon({{0.04, 0.34}, {0.2, 0.32}, {0.22, 0.78}, {0.02, 0.8}});
  p.polygon({{0.8, 0.32}, {0.96, 0.34}, {0.98, 0.8}, {0.78, 0.78}});
  p.polygon({{0.24, 0.66}, {0.46, 0.66}, {0.46, 1.0}, {0.22, 1.0}});
  p.polygon({{0.54, 0.66}, {0.76, 0.66}, {0.78, 1.0}, {0.54, 1.0}});
}

// Left and right mirror each other, x against 1 - x, except for the beak. A change to one wing or
// tail feather needs the same change on the other side.
void bird(Painter& p) {
  p.moveTo(0.5, 0.3).curveTo(0.3, 0.1, 0.1, 0.12, 0.0, 0.05).curveTo(0.1, 0.3, 0.3, 0.45, 0.46, 0.5).closePath();
  p.moveTo(0.5, 0.3).curveTo(0.7, 0.1, 0.9, 0.12, 1.0, 0.05).curveTo(0.9, 0.3, 0.7, 0.45, 0.54, 0.5).closePath();
  p.ellipse(0.5, 0.45, 0.08, 0.16);
  p.circle(0.5, 0.26, 0.06);
  p.polygon({{0.5, 0.22}, {0.56, 0.26}, {0.5, 0.3}});
  p.moveTo(0.46, 0.58)
      .curveTo(0.4, 0.8, 0.3, 0.95, 0.34, 1.0)
      .lineTo(0.5, 0.7)
      .lineTo(0.66, 1.0)
      .curveTo(0.7, 0.95, 0.6, 0.8, 0.54, 0.58)
      .closePath();
}

// One closed outline: up one side from the ground at x = 0.1 to the head, then back down the other
// side to the ground at x = 0.3. The space between the two runs is the thickness of the body.
void serpent(Painter& p) {
  p.moveTo(0.1, 1.0).curveTo(0.1, 0.8, 0.9, 0.9, 0.85, 0.7).curveTo(0.8, 0.5, 0.2, 0.6, 0.25, 0.4);
  p.curveTo(0.3, 0.25, 0.5, 0.2, 0.55, 0.15).lineTo(0.72, 0.12).lineTo(0.7, 0.22).lineTo(0.58, 0.26);
  p.curveTo(0.45, 0.32, 0.38, 0.38, 0.4, 0.44).curveTo(0.45, 0.52, 1.02, 0.48, 1.0, 0.72);
  p.curveTo(0.98, 0.98, 0.3, 0.9, 0.3, 1.0).closePath();
}

void mage(Painter& p) {
  p.polygon({{0.5, 0.0}, {0.62, 0.2}, {0.38, 0.2}});
  p.circle(0.5, 0.24, 0.08);
  p.moveTo(0.38, 0.3)
      .lineTo(0.62, 0.3)
      .curveTo(0.7, 0.6, 0.76, 0.85, 0.8, 1.0)
      .lineTo(0.2, 1.0)
      .curveTo(0.24, 0.85, 0.3, 0.6, 0.38, 0.3)
      .closePath();
  p.rect(0.76, 0.12, 0.035, 0.88);
}

void tower(Painter& p) {
  p.polygon({{0.32, 1.0}, {0.36, 0.3}, {0.64, 0.3}, {0.68, 1.0}});
  p.polygon({{0.28, 0.3}, {0.5, 0.02}, {0.72, 0.3}});
  p.rect(0.3, 0.26, 0.4, 0.06);
}

void crystal(Painter& p) {
  p.polygon({{0.5, 0.05}, {0.62, 0.3}, {0.58, 1.0}, {0.42, 1.0}, {0.38, 0.3}});
  p.polygon({{0.3, 0.35}, {0.38, 0.5}, {0.36, 1.0}, {0.22, 1.0}, {0.2, 0.5}});
  p.polygon({{0.72, 0.4}, {0.8, 0.55}, {0.78, 1.0}, {0.64, 1.0}, {0.62, 0.55}});
}

using Shape = void (*)(Painter&);
// The index is the shape number. It must keep the order and length of kEyes below, and cardPicture
// takes its remainder by 10, the number of entries, so a new shape means changing all three.
constexpr Shape kShapes[] = {dragon, wolf, knight, treeSpirit, golem, bird, serpent, mage, tower, crystal};
// Where each shape's eyes are, for a glint (none for things).
constexpr double kEyes[][2] = {{0.62, 0.19}, {0.64, 0.27}, {0.5, 0.2},  {0.5, 0.3}, {0.5, 0.18},
                               {0.5, 0.25},  {0.66, 0.16}, {0.5, 0.24}, {-1, -1},   {-1, -1}};

// Draws one shape into the box with its top left corner at x, y and size w by h; y + h is where it
// stands.
void creature(Painter& p, int shape, double x, double y, double w, double h, uint32_t body, uint32_t rim,
              uint32_t eye) {
  // The scaling is in force only while the outline is built. It is undone before painting because
  // the line width, the gradient and the eyes below are given in picture pixels; a stroke under an
  // uneven scale would also be thicker one way than the other.
  p.save();
  p.translate(x, y);
  p.scale(w, h);
  kShapes[shape](p);
  p.restore();
  // Painted in its own colours: a rim of light around a body gradient (the
  // rim first, so that the parts' own outlines stay hidden).
  p.color(withAlpha(rim, 0.85));
  // The true argument keeps the path, so the fill after it paints the same outline.
  p.stroke(std::max(1.5, w * 0.024), true);
  p.linear(x, y, x + w, y + h,
           {{0, opaque(mix(body, 0xFFFFFF, 0.25))}, {0.6, opaque(body)}, {1, opaque(mix(body, 0x000000, 0.5))}});
  p.fill();
  // A negative x marks a shape without eyes, the tower and the crystal.
  if (kEyes[shape][0] >= 0) {
    for (double dx : {-0.025, 0.025}) {
      p.circle(x + (kEyes[shape][0] + dx) * w, y + kEyes[shape][1] * h, std::max(0.8, w * 0.012));
    }
    p.color(opaque(eye));
    p.fill();
  }
}

// Builds one scene for a card or a journey boss. The layout hangs on bottom, where the creature
// stands, and fh, its height. At 110 by 170 the picture counts as small: bottom is 112.2, fh is
// 85, the horizon lies at 96.9, and the creature is 88 wide, from x = 11 to 99.
std::string cardPicture(int id, int race, int w, int h) {
  platform::BitmapData picture(w, h, false, 0xFF000000);
  {
    // The inner block ends the painter's life before the bitmap is encoded; the other picture
    // functions follow the same pattern.
    Painter p(picture);
    // The seed leaves out the size, so a card keeps its colours and its creature in every size.
    // Each kind of picture has its own multiplier, so card 5 and rune 5 do not share a seed.
    Dice d(uint64_t(id) * 7919 + 17);
    const Scene s = sceneOf(race);
    const bool photo = w == h;
    const bool small = w <= 120 && !photo;
    // Where the creature stands clear of the frame's bands and plates.
    const double bottom = photo ? h * 0.98 : small ? h * 0.66 : w >= 300 ? h * 0.86 : h * 0.82;
    const double fh = photo ? h * 0.8 : small ? h * 0.5 : h * 0.6;
    const double horizon = bottom - fh * 0.18;
    sky(p, w, horizon, s, d, race);
    farLand(p, w, horizon, s, d, race);
    ground(p, w, h, horizon, s, d, race);
    // The product fits in 64 bits and the multiplier ends in 1, so this comes to the last digit of
    // the id: card 12 gets shape 2, the knight.
    const int shape = int(uint64_t(id) * 2654435761u % 10);
    const uint32_t body = hsv(d.unit(), d.range(0.35, 0.65), d.range(0.35, 0.6));
    // The width follows the height, but is held to a share of the picture so that wings do not run
    // off its sides.
    const double fw = std::min(w * (photo ? 0.86 : 0.8), fh * 1.05);
    // A flat shadow where the creature stands, painted first so that the feet cover it.
    p.ellipse(w / 2, bottom, fw * 0.42, fh * 0.05);
    p.color(0x60000000);
    p.fill();
    const uint32_t rim = race == 4 ? 0xFF9040 : 0xFFF0C0;
    const uint32_t eye = race == 4 ? 0xFFE040 : race == 2 ? 0xB0FF80 : 0xFFFFFF;
    creature(p, shape, (w - fw) / 2, bottom - fh, fw, fh, body, rim, eye);
  }
  return picture.encodePng();
}

// ---- runes: a glyph on a stone ----

uint32_t elementColour(int property) {
  switch (property) {
    case 1:
      return 0xE0A050;
    case 2:
      return 0x50B8FF;
    case 3:
      return 0x60F0B0;
    case 4:
      return 0xFF6A30;
    default:
      return 0xC0A0FF;
  }
}

std::string runePicture(int id, int property, int w, int h) {
  // Starts fully transparent, so the area around the stone stays clear, unlike the opaque cards
  // and maps.
  platform::BitmapData picture(w, h, true, 0);
  {
    Painter p(picture);
    Dice d(uint64_t(id) * 104729 + 3);
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.46;
    // A pebble of a stone, irregular but round.
    std::vector<Point> rim;
    // Ten points, 36 degrees apart, are pushed in by up to 12 percent and flattened a little in
    // height.
    for (int i = 0; i < 10; ++i) {
      const double a = i * M_PI / 5, rr = r * d.range(0.88, 1.0);
      rim.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a) * 0.94});
    }
    // Starts halfway between the last and first points. Each rim point then serves only as a
    // control point, and the curves meet at the midpoints, where their directions agree, so the
    // outline has no corners. The tenth curve ends exactly at this start.
    p.moveTo((rim[0].x + rim[9].x) / 2, (rim[0].y + rim[9].y) / 2);
    for (int i = 0; i < 10; ++i) {
      const Point& a = rim[i];
      const Point& b = rim[(i + 1) % 10];
      p.quadTo(a.x, a.y, (a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    p.closePath();
    const uint32_t stone = mix(0x6A7080, elementColour(property), 0.12);
    p.radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r * 1.1,
             {{0, opaque(mix(stone, 0xFFFFFF, 0.35))}, {0.6, opaque(stone)}, {1, opaque(mix(stone, 0x000000, 0.55))}});
    p.fill(true);
    p.color(0xFF20242C);
    p.stroke(std::max(1.0, r * 0.04));
    // A crack or two.
    for (int i = 0; i < 2; ++i) {
      double x = cx + d.range(-r, r) * 0.6, y = cy + d.range(-r, r) * 0.6;
      p.moveTo(x, y);
      for (int k = 0; k < 3; ++k) p.lineTo(x += d.range(-r, r) * 0.2, y += d.range(-r, r) * 0.2);
    }
    p.color(0x80202020);
    p.stroke(std::max(0.8, r * 0.025));
    // The glyph: a stave and branches chosen by the id, glowing in the
    // rune's colour.
    const uint32_t glow = elementColour(property);
    const double g = r * 0.55;
    p.moveTo(cx, cy - g).lineTo(cx, cy + g);
    const int branches = 2 + d.pick(3);
    for (int i = 0; i < branches; ++i) {
      // Spreads the branches evenly down the stave. With two of them they sit at half of g above
      // and below the centre.
      const double y0 = cy - g + 2 * g * (i + 0.5) / branches;
      const double side = d.unit() < 0.5 ? -1 : 1;
      const double up = d.range(-0.6, 0.6) * g;
      p.moveTo(cx, y0).lineTo(cx + side * g * d.range(0.45, 0.8), y0 + up);
      // About four branches in ten get a shorter twig on the opposite side, leaning the other way.
      if (d.unit() < 0.4) p.moveTo(cx, y0 + g * 0.2).lineTo(cx - side * g * 0.5, y0 - up * 0.5);
    }
    if (d.unit() < 0.5) p.circle(cx, cy - g * 0.15, g * 0.28);
    p.color(withAlpha(glow, 0.35));
    // A wide, faint stroke that keeps the path, so the narrow bright stroke below follows the same
    // lines and looks lit from behind.
    p.stroke(std::max(3.0, r * 0.22), true);
    p.color(opaque(mix(glow, 0xFFFFFF, 0.45)));
    p.stroke(std::max(1.2, r * 0.08));
  }
  return picture.encodePng();
}

// ---- maps and the lobby: landscapes ----

std::string mapPicture(int mapId, const std::vector<std::pair<double, double>>& stages, int w, int h) {
  platform::BitmapData picture(w, h, false, 0xFF000000);
  {
    Painter p(picture);
    Dice d(uint64_t(mapId) * 31337 + 5);
    // Maps go round the four races in turn: map 1 gives 1, map 4 gives 4, map 5 gives 1 again. The
    // added 4 keeps the remainder from going negative for id 0, which gives race 4.
    const int race = 1 + (mapId - 1 + 4) % 4;
    // Race 4 borrows the scene of race 2, so no map gets the burning night.
    Scene s = sceneOf(race == 4 ? 2 : race);
    // Seen from above the hills: a band of sky, then the land.
    const double horizon = h * 0.16;
    sky(p, w, horizon, s, d, race == 4 ? 2 : race);
    // The fixed 2 gives every map a rounded ridge with trees, whatever its race.
    farLand(p, w, horizon, s, d, 2);
    p.rect(0, horizon, w, h - horizon);
    p.linear(0, horizon, 0, h, {{0, opaque(mix(s.groundTop, 0xFFFFFF, 0.1))}, {1, opaque(s.groundLow)}});
    p.fill();
    // Patches of field and wood.
    for (int i = 0; i < 26; ++i) {
      const double x = d.range(0, w), y = d.range(horizon, h), rw = d.range(30, 110);
      p.ellipse(x, y, rw, rw * 0.45);
      p.color(withAlpha(d.unit() < 0.5 ? mix(s.groundTop, 0xF0E090, 0.3) : mix(s.groundLow, 0x000000, 0.2), 0.55));
      p.fill();
    }
    // A river.
    p.moveTo(w * d.range(0.6, 0.9), horizon).curveTo(w * 0.5, h * 0.4, w * 0.95, h * 0.6, w * d.range(0.5, 0.8), h);
    p.color(0xFF3A78B8);
    // Strokes the river twice along one path: the lighter 8 pixel line on top leaves 5 pixels of
    // dark bank on each side.
    p.stroke(18, true);
    p.color(0xFF6AA8E0);
    p.stroke(8);
    // Trees.
    for (int i = 0; i < 40; ++i) {
      const double x = d.range(0, w), y = d.range(horizon + 20, h), t = d.range(8, 16);
      p.polygon({{x, y - t * 2}, {x + t, y}, {x - t, y}});
      p.color(opaque(mix(s.groundLow, 0x000000, 0.25)));
      p.fill();
    }
    // The road through the stages, from the first to the last.
    std::vector<Point> road;
    // Without known stages the road zigzags through five points spread over the picture,
    // alternating between 0.7 and 0.35 of its height.
    if (stages.empty()) {
      for (int i = 0; i < 5; ++i) road.push_back({w * (0.12 + 0.19 * i), h * (i % 2 ? 0.35 : 0.7)});
    } else {
      // Stage points are used as picture pixels, moved 60 right and 34 down but not scaled to w
      // and h. A stage at (100, 100) puts the road at (160, 134).
      for (const auto& [x, y] : stages) road.push_back({x + 60, y + 34});
    }
    if (!road.empty()) {
      p.moveTo(road[0].x, road[0].y);
      for (size_t i = 1; i < road.size(); ++i) {
        const Point& a = road[i - 1];
        const Point& b = road[i];
        // Both control points lie halfway across, each at the height of its own end, so the road
        // leaves and reaches a stage horizontally and the pieces join without a kink. A single
        // stage draws no road, only its marker.
        p.curveTo(a.x + (b.x - a.x) * 0.5, a.y, a.x + (b.x - a.x) * 0.5, b.y, b.x, b.y);
      }
      p.color(0xFF6A4A24);
      p.stroke(22, true);
      p.color(0xFFD8B878);
      p.stroke(14);
      for (const Point& at : road) {
        p.circle(at.x, at.y, 16);
        p.color(0xFF8A6A3A);
        p.fill(true);
        p.color(0xFFF0D8A0);
        p.stroke(3);
      }
    }
  }
  return picture.encodePng();
}

std::string lobbyPicture(int w, int h) {
  platform::BitmapData picture(w, h, false, 0xFF000000);
  {
    Painter p(picture);
    // A fixed seed, so the lobby varies only with its size.
    Dice d(42);
    const double horizon = h * 0.62;
    p.rect(0, 0, w, horizon + 2);
    p.linear(0, 0, 0, horizon, {{0, 0xFF1A1A48}, {0.55, 0xFF6A3A6A}, {1, 0xFFF0A060}});
    p.fill();
    for (int i = 0; i < 60; ++i) {
      p.circle(d.range(0, w), d.range(0, horizon * 0.5), d.range(0.6, 1.6));
      p.color(0xC0FFFFFF);
      p.fill();
    }
    p.circle(w * 0.8, h * 0.16, 34);
    p.color(0xFFFFF4D8);
    p.fill();
    // Far mountains, the castle on its hill, the town below.
    p.moveTo(0, horizon);
    for (int i = 0; i <= 8; ++i) p.lineTo(w * i / 8.0, horizon - d.range(40, 130));
    p.lineTo(w, horizon + 1).lineTo(0, horizon + 1).closePath();
    p.color(0xFF3A2A4A);
    p.fill();
    // Castle, hill and moon have sizes in fixed pixels; only their positions follow w and h.
    const double cx = w * 0.5, base = horizon - 10;
    p.moveTo(cx - 260, horizon + 40).quadTo(cx, base - 60, cx + 260, horizon + 40).closePath();
    p.color(0xFF2A203A);
    p.fill();
    p.rect(cx - 120, base - 140, 240, 120);
    // The outer towers are 190 high and the inner ones 230. Since 20 is taken off each height, all
    // four end at base - 20, level with the foot of the keep.
    for (double tx : {-130.0, -60.0, 60.0, 130.0}) {
      const double th = std::abs(tx) > 100 ? 190 : 230;
      p.rect(cx + tx - 22, base - th, 44, th - 20);
      p.polygon({{cx + tx - 30, base - th}, {cx + tx, base - th - 60}, {cx + tx + 30, base - th}});
    }
    p.color(0xFF1A1428);
    p.fill();
    for (int i = 0; i < 14; ++i) {
      p.rect(cx + d.range(-110, 110), base - d.range(40, 200), 6, 9);
      p.color(0xFFFFD070);
      p.fill();
    }
    // Painted after the hill and the castle, so it hides the part of the hill that reaches below
    // the horizon.
    p.rect(0, horizon, w, h - horizon);
    p.linear(0, horizon, 0, h, {{0, 0xFF2A3A2A}, {1, 0xFF101810}});
    p.fill();
    // Each house is finished, window included, before the next one starts, so a later house covers
    // an earlier one cleanly where they overlap.
    for (int i = 0; i < 30; ++i) {
      const double x = d.range(0, w), y = d.range(horizon + 10, h), bw = d.range(24, 60), bh = bw * 0.7;
      p.rect(x, y - bh, bw, bh);
      p.polygon({{x - 4, y - bh}, {x + bw / 2, y - bh - bw * 0.45}, {x + bw + 4, y - bh}});
      p.color(0xFF1E1A20);
      p.fill();
      p.rect(x + bw * 0.4, y - bh * 0.6, bw * 0.2, bh * 0.25);
      p.color(0xFFFFC860);
      p.fill();
    }
  }
  return picture.encodePng();
}

// ---- figures: story portraits and the default avatars ----

void person(Painter& p, double x, double y, double w, double h, Dice& d, bool female) {
  // The colours take the same number of draws for both kinds of figure, so for one key the female
  // flag only adds the long hair.
  const uint32_t robe = hsv(d.unit(), d.range(0.4, 0.7), d.range(0.35, 0.65));
  const uint32_t skin = mix(0xF4D0B0, 0x8A5A3A, d.range(0, 0.6));
  const uint32_t hair = hsv(d.range(0.02, 0.12), d.range(0.3, 0.8), d.range(0.15, 0.85));
  const double cx = x + w / 2;
  // Body and shoulders.
  p.moveTo(x + w * 0.08, y + h).curveTo(x + w * 0.1, y + h * 0.6, x + w * 0.28, y + h * 0.46, cx, y + h * 0.46);
  p.curveTo(x + w * 0.72, y + h * 0.46, x + w * 0.9, y + h * 0.6, x + w * 0.92, y + h).closePath();
  p.linear(x, y, x + w, y,
           {{0, opaque(mix(robe, 0x000000, 0.4))},
            {0.45, opaque(mix(robe, 0xFFFFFF, 0.2))},
            {1, opaque(mix(robe, 0x000000, 0.5))}});
  p.fill();
  p.moveTo(cx - w * 0.12, y + h * 0.47).lineTo(cx, y + h * 0.62).lineTo(cx + w * 0.12, y + h * 0.47);
  p.color(0xFFE8C060);
  p.stroke(std::max(1.5, w * 0.02));
  // Neck, hair behind, head.
  p.rect(cx - w * 0.06, y + h * 0.36, w * 0.12, h * 0.12);
  p.color(opaque(mix(skin, 0x000000, 0.15)));
  p.fill();
  // The long hair comes after the body and before the head, so it falls over the shoulders but
  // stays behind the face.
  if (female) {
    p.moveTo(cx - w * 0.2, y + h * 0.58)
        .curveTo(cx - w * 0.26, y + h * 0.3, cx - w * 0.2, y + h * 0.08, cx, y + h * 0.08);
    p.curveTo(cx + w * 0.2, y + h * 0.08, cx + w * 0.26, y + h * 0.3, cx + w * 0.2, y + h * 0.58).closePath();
    p.color(opaque(hair));
    p.fill();
  }
  p.ellipse(cx, y + h * 0.27, w * 0.15, h * 0.15);
  p.radial(cx - w * 0.05, y + h * 0.22, 0, cx, y + h * 0.27, w * 0.18,
           {{0, opaque(mix(skin, 0xFFFFFF, 0.2))}, {1, opaque(mix(skin, 0x000000, 0.2))}});
  p.fill();
  // Hair on top, eyes and mouth.
  p.moveTo(cx - w * 0.16, y + h * 0.26)
      .curveTo(cx - w * 0.17, y + h * 0.1, cx + w * 0.17, y + h * 0.1, cx + w * 0.16, y + h * 0.26);
  p.curveTo(cx + w * 0.08, y + h * 0.17, cx - w * 0.08, y + h * 0.17, cx - w * 0.16, y + h * 0.26).closePath();
  p.color(opaque(hair));
  p.fill();
  for (double dx : {-0.055, 0.055}) p.circle(cx + dx * w, y + h * 0.27, std::max(1.0, w * 0.016));
  p.color(0xFF202028);
  p.fill();
  p.moveTo(cx - w * 0.04, y + h * 0.34).quadTo(cx, y + h * 0.36, cx + w * 0.04, y + h * 0.34);
  p.color(0xFF8A3A3A);
  p.stroke(std::max(1.0, w * 0.012));
}

// With a backdrop the picture is opaque and the figure larger; without one the surroundings stay
// transparent. Either way the figure's box ends at the bottom edge, so the body runs out of the
// picture there. The backdrop takes one draw first, so the same key gives different colours with
// and without it.
std::string figurePicture(const std::string& key, bool female, int w, int h, bool backdrop) {
  platform::BitmapData picture(w, h, !backdrop, backdrop ? 0xFF000000 : 0);
  {
    Painter p(picture);
    Dice d(hashOf(key));
    if (backdrop) {
      p.rect(0, 0, w, h);
      p.radial(w / 2.0, h * 0.4, std::max(w, h) * 0.8, {{0, opaque(hsv(d.unit(), 0.3, 0.55))}, {1, 0xFF101018}});
      p.fill();
    }
    person(p, backdrop ? w * 0.05 : w * 0.08, backdrop ? h * 0.06 : h * 0.1, backdrop ? w * 0.9 : w * 0.84,
           backdrop ? h * 0.94 : h * 0.9, d, female);
  }
  return picture.encodePng();
}

// ---- names and everything else ----

std::string ribbonPicture(const std::string& key, int w, int h) {
  platform::BitmapData picture(w, h, true, 0);
  {
    Painter p(picture);
    Dice d(hashOf(key));
    const uint32_t c = hsv(d.unit(), 0.55, 0.55);
    // The notched tails go first and reach in to 0.12 of the width. The band starts at 0.08, so it
    // covers their inner ends.
    p.polygon({{0, h * 0.3}, {w * 0.12, h * 0.3}, {w * 0.12, h * 0.85}, {0, h * 0.85}, {w * 0.05, h * 0.58}});
    p.polygon(
        {{double(w), h * 0.3}, {w * 0.88, h * 0.3}, {w * 0.88, h * 0.85}, {double(w), h * 0.85}, {w * 0.95, h * 0.58}});
    p.color(opaque(mix(c, 0x000000, 0.4)));
    p.fill();
    p.roundRect(w * 0.08, h * 0.15, w * 0.84, h * 0.6, h * 0.12);
    p.linear(0, h * 0.15, 0, h * 0.75, {{0, opaque(mix(c, 0xFFFFFF, 0.25))}, {1, opaque(mix(c, 0x000000, 0.3))}});
    p.fill(true);
    p.color(0xFFE8C060);
    p.stroke(2);
    for (int i = 0; i < 3; ++i) {
      p.circle(w * (0.35 + 0.15 * i), h * 0.45, h * 0.06);
      p.color(0xFFE8C060);
      p.fill();
    }
  }
  return picture.encodePng();
}

// The picture for paths that nothing else claims: a disc coloured by the key, with a star of 3 to
// 6 points.
std::string emblemPicture(const std::string& key, int w, int h) {
  platform::BitmapData picture(w, h, true, 0);
  {
    Painter p(picture);
    Dice d(hashOf(key));
    const uint32_t c = hsv(d.unit(), 0.6, 0.7);
    const double r = std::min(w, h) * 0.46;
    p.circle(w / 2.0, h / 2.0, r);
    p.radial(w * 0.4, h * 0.35, 0, w / 2.0, h / 2.0, r,
             {{0, opaque(mix(c, 0xFFFFFF, 0.5))}, {1, opaque(mix(c, 0x000000, 0.4))}});
    p.fill(true);
    p.color(0xFFE8C060);
    p.stroke(std::max(1.5, r * 0.1));
    p.star(w / 2.0, h / 2.0 + r * 0.05, r * 0.55, r * 0.24, 3 + d.pick(4));
    p.color(0xF0FFFFFF);
    p.fill();
  }
  return picture.encodePng();
}

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A number from a number or a numeric text, as the answers carry both.
std::optional<double> numberOf(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    const std::string& t = v.get_ref<const std::string&>();
    char* end = nullptr;
    const double d = std::strtod(t.c_str(), &end);
    // The whole text must be used up, so "12" is a number while "12a" and the empty text are not.
    if (!t.empty() && end && *end == 0) return d;
  }
  return std::nullopt;
}

// Returns the "data" member of an answer, or JSON null if the file cannot be read, does not parse,
// is no object or has no such member. Parsing is told not to throw, so a damaged file ends up at
// the object test. Callers check the type of the result, which makes null skip their part.
nlohmann::json answerData(const std::function<bool(const std::string&, std::string&)>& read, const std::string& file) {
  std::string text;
  if (!read(file, text)) return nullptr;
  auto answer = nlohmann::json::parse(text, nullptr, false);
  if (!answer.is_object() || !answer.contains("data")) return nullptr;
  return answer["data"];
}

}  // namespace

PictureHints readPictureHints(const std::function<bool(const std::string&, std::string&)>& read) {
  PictureHints hints;
  auto cards = answerData(read, "game/card.GetAllCard.json");
  // On a non-const object, looking up a missing key inserts a null, so the array test simply
  // fails.
  if (cards.is_object() && cards["Cards"].is_array())
    for (const auto& c : cards["Cards"]) {
      if (!c.is_object()) continue;
      // value would throw on anything but an object, hence the check before it. A missing key
      // gives null, which numberOf turns into no value, and the entry is skipped.
      auto id = numberOf(c.value("CardId", nlohmann::json())), race = numberOf(c.value("Race", nlohmann::json()));
      // If an id appears twice, the last entry wins.
      if (id && race) hints.cardRace[int(*id)] = int(*race);
    }
  auto runes = answerData(read, "game/rune.GetAllRune.json");
  if (runes.is_object() && runes["Runes"].is_array())
    for (const auto& r : runes["Runes"]) {
      if (!r.is_object()) continue;
      auto id = numberOf(r.value("RuneId", nlohmann::json())),
           property = numberOf(r.value("Property", nlohmann::json()));
      if (id && property) hints.runeProperty[int(*id)] = int(*property);
    }
  auto maps = answerData(read, "game/mapstage.GetMapStageALL.json");
  if (maps.is_array())
    for (const auto& m : maps) {
      // Here m is const, and looking up a missing key would be undefined, so contains must come
      // first.
      if (!m.is_object() || !m.contains("MapStageDetails") || !m["MapStageDetails"].is_array()) continue;
      auto id = numberOf(m.value("MapStageId", nlohmann::json()));
      if (!id) continue;
      // Creates the entry even if no point turns out usable; mapPicture then falls back to its
      // zigzag. Points keep the order of the file, which is the order the road follows.
      auto& points = hints.mapStages[int(*id)];
      for (const auto& st : m["MapStageDetails"]) {
        if (!st.is_object()) continue;
        auto x = numberOf(st.value("X", nlohmann::json())), y = numberOf(st.value("Y", nlohmann::json()));
        if (x && y) points.emplace_back(*x, *y);
      }
    }
  return hints;
}

std::string drawContentPicture(const std::string& path, const PictureHints& hints) {
  int width = 64, height = 64;
  // Tested first below, so a .jpg under map/ gets the background size even if its path also
  // contains /map/ or /stage/.
  const bool mapBackground = startsWith(path, "map/") && path.size() > 4 && path.substr(path.size() - 4) == ".jpg";
  const bool mapName = startsWith(path, "map/") && path.find("/map/") != std::string::npos;
  const bool stageName = startsWith(path, "map/") && path.find("/stage/") != std::string::npos;
  if (mapBackground) {
    width = 960;
    height = 640;
  } else if (startsWith(path, "story/")) {
    width = 437;
    height = 632;
  } else if (mapName) {
    width = 200;
    height = 80;
  } else if (stageName) {
    width = 300;
    height = 100;
  }
  // Folders such as "110_170" name the picture's size.
  std::string file = path;
  // Goes through the path part by part, the file name included; a later size replaces an earlier
  // one and the default chosen above.
  for (size_t at = 0; at < path.size();) {
    size_t slash = path.find('/', at);
    std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    int w = 0, h = 0;
    char extra = 0;
    // A size may end the part or be followed by an underscore: "110_170" and "110_170_x" count,
    // "110_170.jpg" does not. Both sides must lie within 1 to 1024, which bounds the bitmap a path
    // can ask for.
    if (std::sscanf(part.c_str(), "%d_%d%c", &w, &h, &extra) >= 2 && (extra == 0 || extra == '_') && w > 0 && h > 0 &&
        w <= 1024 && h <= 1024) {
      width = w;
      height = h;
    }
    // The last part becomes the file name. A path ending in a slash never gets here and keeps the
    // whole path as its file.
    if (slash == std::string::npos) {
      file = part;
      break;
    }
    at = slash + 1;
  }
  // Read from the file name alone, so that the digits of a size folder are not taken for an id.
  const int id = lastNumber(file);
  if (startsWith(path, "card/") && id >= 0) {
    // The default avatars are people; other ids are cards of their race.
    if (id == 10000 || id == 10001) return figurePicture(file, id == 10001, width, height, true);
    // A card missing from the hints still gets a race from 1 to 4 by its id: card 7 gives 1 + 3 =
    // 4. Runes choose their property the same way.
    auto race = hints.cardRace.find(id);
    return cardPicture(id, race != hints.cardRace.end() ? race->second : 1 + id % 4, width, height);
  }
  if (startsWith(path, "rune/") && id >= 0) {
    auto property = hints.runeProperty.find(id);
    return runePicture(id, property != hints.runeProperty.end() ? property->second : 1 + id % 4, width, height);
  }
  if (mapBackground && id >= 0) {
    auto stages = hints.mapStages.find(id);
    return mapPicture(id, stages != hints.mapStages.end() ? stages->second : std::vector<std::pair<double, double>>{},
                      width, height);
  }
  // A journey boss: a creature of the hell race's dusk, chosen by its id.
  if (startsWith(path, "journey/") && id >= 0) return cardPicture(id, 4, width, height);
  if (startsWith(path, "lobby/")) return lobbyPicture(width, height);
  // Portraits are seeded by the file name alone, so one name gives the same person in any folder,
  // while ribbons and emblems below use the full path. The prefix "f_" chooses the female figure.
  if (startsWith(path, "story/")) return figurePicture(file, file.rfind("f_", 0) == 0, width, height, false);
  if (mapName || stageName) return ribbonPicture(path, width, height);
  return emblemPicture(path, width, height);
}

}  // namespace testsupport
