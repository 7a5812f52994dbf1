#include <algorithm>
#include <cmath>

#include "card/res/pictures/ArtKit.h"
#include "card/res/pictures/PictureArt.h"

namespace card::res::art {

using platform::Painter;
using platform::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A stone tablet, rounded and lit from the top left, the ground of the
// spent runes.
void tablet(Painter& p, double x, double y, double w, double h, uint32_t rgb, double opacity = 1) {
  p.roundRect(x, y, w, h, std::min(w, h) * 0.18);
  p.linear(x, y, x + w, y + h,
           {{0, alpha(lighten(rgb, 0.35), opacity)}, {0.55, alpha(rgb, opacity)}, {1, alpha(darken(rgb, 0.45), opacity)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.6), opacity));
  p.stroke(std::max(1.0, w * 0.03));
}

// The glyph a rune carries: a ring with a cross of strokes.
void glyph(Painter& p, double cx, double cy, double r, uint32_t argb, double weight) {
  p.circle(cx, cy, r);
  p.color(argb);
  p.stroke(weight);
  p.moveTo(cx, cy - r * 1.25).lineTo(cx, cy + r * 1.25);
  p.moveTo(cx - r * 0.9, cy - r * 0.4).lineTo(cx + r * 0.9, cy + r * 0.4);
  p.stroke(weight);
}

}  // namespace

void runeShard(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const uint32_t rgb = s.variant == 5 ? 0xF2C238 : s.variant == 4 ? 0xA050E8 : 0x3C86F0;
  // A glow, then a tall broken crystal with a second splinter beside it.
  p.circle(w * 0.5, h * 0.55, std::min(w, h) * 0.42);
  p.radial(w * 0.5, h * 0.55, std::min(w, h) * 0.42, {{0, alpha(rgb, 0.45)}, {1, alpha(rgb, 0)}});
  p.fill();
  const std::vector<Point> main{{w * 0.46, h * 0.08}, {w * 0.66, h * 0.3}, {w * 0.62, h * 0.82},
                                {w * 0.4, h * 0.92}, {w * 0.3, h * 0.56}, {w * 0.36, h * 0.28}};
  p.polygon(main);
  p.linear(w * 0.3, 0, w * 0.66, 0,
           {{0, alpha(lighten(rgb, 0.6), 1)}, {0.5, alpha(rgb, 1)}, {1, alpha(darken(rgb, 0.45), 1)}});
  p.fill(true);
  p.color(alpha(darken(rgb, 0.55), 1));
  p.stroke(std::max(1.0, w * 0.02));
  // The facet lines.
  p.moveTo(w * 0.46, h * 0.08).lineTo(w * 0.5, h * 0.5).lineTo(w * 0.4, h * 0.92);
  p.moveTo(w * 0.5, h * 0.5).lineTo(w * 0.62, h * 0.82);
  p.color(alpha(lighten(rgb, 0.7), 0.8));
  p.stroke(std::max(1.0, w * 0.012));
  p.polygon({{w * 0.72, h * 0.46}, {w * 0.84, h * 0.58}, {w * 0.76, h * 0.86}, {w * 0.66, h * 0.7}});
  p.linear(w * 0.66, 0, w * 0.84, 0, {{0, alpha(lighten(rgb, 0.45), 1)}, {1, alpha(darken(rgb, 0.3), 1)}});
  p.fill();
  if (w >= 40) {
    sparkle(p, w * 0.4, h * 0.24, w * 0.08);
    sparkle(p, w * 0.74, h * 0.5, w * 0.05);
  }
}

void grayRune(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const double x = w * 0.16, y = h * 0.1, tw = w * 0.68, th = h * 0.8;
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.17;
  constexpr uint32_t stone = 0x8A8E94;
  switch (s.variant) {
    case 1: {
      // Crushed: the tablet in four pieces with gaps between them.
      const double gx = w * 0.04;
      const struct {
        double x0, y0, x1, y1;
      } parts[] = {{0, 0, 0.48, 0.45}, {0.52, 0, 1, 0.55}, {0, 0.5, 0.44, 1}, {0.5, 0.6, 1, 1}};
      for (const auto& q : parts)
        tablet(p, x + tw * q.x0 + (q.x0 > 0 ? gx / 2 : 0), y + th * q.y0 + (q.y0 > 0 ? gx / 2 : 0),
               tw * (q.x1 - q.x0) - gx / 2, th * (q.y1 - q.y0) - gx / 2, stone);
      glyph(p, cx, cy, r, 0xFF3A3A40, std::max(1.0, w * 0.025));
      break;
    }
    case 2:
      // Lost: a faded tablet whose glyph is almost gone.
      tablet(p, x, y, tw, th, stone, 0.45);
      glyph(p, cx, cy, r, 0x503A3A40, std::max(1.0, w * 0.03));
      break;
    case 3:
      // Strange: a dark tablet with a glowing green swirl.
      tablet(p, x, y, tw, th, 0x5A5F66);
      swirlSymbol(p, cx, cy, r * 1.4, 0x60F0A0);
      break;
    case 4:
      // Broken: two halves apart along a jagged line.
      p.save();
      p.translate(-w * 0.04, -h * 0.02);
      p.polygon({{x, y}, {x + tw * 0.62, y}, {x + tw * 0.46, y + th * 0.4}, {x + tw * 0.58, y + th * 0.62},
                 {x + tw * 0.4, y + th}, {x, y + th}});
      p.linear(x, y, x + tw, y + th, {{0, alpha(lighten(stone, 0.35), 1)}, {1, alpha(darken(stone, 0.4), 1)}});
      p.fill();
      p.restore();
      p.save();
      p.translate(w * 0.04, h * 0.02);
      p.polygon({{x + tw * 0.66, y}, {x + tw, y}, {x + tw, y + th}, {x + tw * 0.44, y + th},
                 {x + tw * 0.62, y + th * 0.62}, {x + tw * 0.5, y + th * 0.4}});
      p.linear(x, y, x + tw, y + th, {{0, alpha(lighten(stone, 0.2), 1)}, {1, alpha(darken(stone, 0.5), 1)}});
      p.fill();
      p.restore();
      glyph(p, cx - w * 0.12, cy, r * 0.8, 0xFF3A3A40, std::max(1.0, w * 0.025));
      break;
    default: {
      // A child's scrawl: a light tablet covered in crayon zigzags and a sun.
      tablet(p, x, y, tw, th, 0xC8C4B8);
      const uint32_t crayons[] = {0xFFE04040, 0xFF3070E0, 0xFF40B040};
      for (int line = 0; line < 3; ++line) {
        const double ly = y + th * (0.55 + line * 0.12);
        p.moveTo(x + tw * 0.1, ly);
        for (int k = 1; k <= 6; ++k) p.lineTo(x + tw * (0.1 + k * 0.13), ly + (k % 2 ? -1 : 1) * th * 0.05);
        p.color(crayons[line]);
        p.stroke(std::max(1.0, w * 0.03));
      }
      p.circle(x + tw * 0.3, y + th * 0.25, r * 0.8);
      p.color(0xFFF0B020);
      p.fill();
      for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * kPi / 4;
        p.moveTo(x + tw * 0.3 + std::cos(a) * r, y + th * 0.25 + std::sin(a) * r);
        p.lineTo(x + tw * 0.3 + std::cos(a) * r * 1.5, y + th * 0.25 + std::sin(a) * r * 1.5);
      }
      p.color(0xFFF0B020);
      p.stroke(std::max(1.0, w * 0.02));
      break;
    }
  }
}

void master(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const uint32_t robes[] = {0xE0902A, 0x2A9C94, 0xB8323C, 0x7A48C8};
  const uint32_t robe = robes[std::clamp(s.variant, 1, 4) - 1];
  // An arch of light behind the master.
  p.roundRect(w * 0.04, h * 0.02, w * 0.92, h * 0.96, w * 0.46);
  p.radial(w * 0.5, h * 0.36, w * 0.7, {{0, 0xFF5A4A78}, {1, 0xFF1E1830}});
  p.fill();
  p.circle(w * 0.5, h * 0.3, w * 0.3);
  p.radial(w * 0.5, h * 0.3, w * 0.3, {{0, 0xC0FFE8A0}, {0.7, 0x40FFD060}, {1, 0x00FFD060}});
  p.fill();
  // Crossed legs on a cushion.
  p.ellipse(w * 0.5, h * 0.86, w * 0.42, h * 0.07);
  p.color(0xFF6A3020);
  p.fill();
  p.ellipse(w * 0.5, h * 0.78, w * 0.4, h * 0.09);
  p.linear(0, h * 0.7, 0, h * 0.86, {{0, alpha(lighten(robe, 0.2), 1)}, {1, alpha(darken(robe, 0.35), 1)}});
  p.fill();
  // The body in its robe, hands together in the lap.
  p.moveTo(w * 0.24, h * 0.78).curveTo(w * 0.24, h * 0.5, w * 0.34, h * 0.42, w * 0.5, h * 0.42);
  p.curveTo(w * 0.66, h * 0.42, w * 0.76, h * 0.5, w * 0.76, h * 0.78).closePath();
  p.linear(w * 0.24, 0, w * 0.76, 0,
           {{0, alpha(darken(robe, 0.25), 1)}, {0.5, alpha(lighten(robe, 0.15), 1)}, {1, alpha(darken(robe, 0.35), 1)}});
  p.fill();
  p.moveTo(w * 0.5, h * 0.44).lineTo(w * 0.44, h * 0.7);
  p.color(alpha(darken(robe, 0.5), 1));
  p.stroke(std::max(1.0, w * 0.015));
  p.ellipse(w * 0.5, h * 0.7, w * 0.09, h * 0.035);
  p.color(0xFFE8B890);
  p.fill();
  // The head, eyes closed.
  p.ellipse(w * 0.5, h * 0.33, w * 0.1, h * 0.075);
  p.radial(w * 0.47, h * 0.31, 0, w * 0.5, h * 0.33, w * 0.11, {{0, 0xFFF4D4B4}, {1, 0xFFC89070}});
  p.fill();
  for (double ex : {0.46, 0.54}) {
    p.moveTo(w * (ex - 0.025), h * 0.33).quadTo(w * ex, h * 0.34, w * (ex + 0.025), h * 0.33);
    p.color(0xFF3A2A20);
    p.stroke(std::max(1.0, w * 0.01));
  }
  if (s.variant % 2 == 0) {
    // A long white beard on two of them.
    p.moveTo(w * 0.44, h * 0.36).curveTo(w * 0.44, h * 0.46, w * 0.5, h * 0.5, w * 0.5, h * 0.5);
    p.curveTo(w * 0.5, h * 0.5, w * 0.56, h * 0.46, w * 0.56, h * 0.36).closePath();
    p.color(0xFFF0F0F4);
    p.fill();
  }
  // A mark of rank on the brow: one gem more for each master.
  for (int g = 0; g < std::clamp(s.variant, 1, 4); ++g)
    gem(p, w * (0.5 + (g - (s.variant - 1) / 2.0) * 0.07), h * 0.12, w * 0.03, 0x60C0FF);
}

void magicCardPiece(Painter& p, const PictureSpec& s) {
  const double w = s.width, h = s.height;
  const int piece = std::clamp(s.variant, 1, 9) - 1;
  // The whole card is three pieces wide and three high; each piece shows
  // its part of it.
  const double cw = w * 3, ch = h * 3;
  p.save();
  p.translate(-(piece % 3) * w, -(piece / 3) * h);
  // The card: a gilded frame around a night-blue field.
  p.roundRect(0, 0, cw, ch, cw * 0.05);
  metal(p, 0, 0, cw, ch, kGold);
  p.fill();
  p.roundRect(cw * 0.05, ch * 0.04, cw * 0.9, ch * 0.92, cw * 0.03);
  p.radial(cw * 0.5, ch * 0.45, cw * 0.7, {{0, 0xFF4A3A9A}, {0.6, 0xFF22205A}, {1, 0xFF0E0E2A}});
  p.fill();
  // The magic circle with its star, and an orb in the middle.
  const double cx = cw * 0.5, cy = ch * 0.46, r = cw * 0.34;
  for (double ring : {1.0, 0.86}) {
    p.circle(cx, cy, r * ring);
    p.color(0xFFE8C060);
    p.stroke(cw * 0.012);
  }
  p.star(cx, cy, r * 0.84, r * 0.34, 5, 0);
  p.color(0xC0E8C060);
  p.stroke(cw * 0.01);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    p.circle(cx + std::cos(a) * r * 0.93, cy + std::sin(a) * r * 0.93, cw * 0.012);
    p.color(0xFFFFE8A0);
    p.fill();
  }
  p.circle(cx, cy, r * 0.3);
  p.radial(cx - r * 0.1, cy - r * 0.1, 0, cx, cy, r * 0.3, {{0, 0xFFE0F0FF}, {0.5, 0xFF80A0FF}, {1, 0xFF3040C0}});
  p.fill();
  sparkle(p, cx - r * 0.1, cy - r * 0.12, r * 0.12);
  // The name band along the foot.
  p.roundRect(cw * 0.12, ch * 0.82, cw * 0.76, ch * 0.08, ch * 0.02);
  metal(p, cw * 0.12, ch * 0.82, cw * 0.76, ch * 0.08, 0x8A4AC0);
  p.fill();
  for (int k = 0; k < 4; ++k) gem(p, cw * (0.2 + k * 0.2), ch * 0.86, cw * 0.02, 0xFF60A0);
  // Corner gems.
  for (auto [gx, gy] : {std::pair{0.08, 0.06}, {0.92, 0.06}, {0.08, 0.94}, {0.92, 0.94}})
    gem(p, cw * gx, ch * gy, cw * 0.03, 0x60E0FF);
  p.restore();
  // The seam of the piece.
  p.rect(0.5, 0.5, w - 1, h - 1);
  p.color(0x80000000);
  p.stroke(1);
}

}  // namespace card::res::art
