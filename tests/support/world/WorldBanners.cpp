/*
 * Hashes a banner's name, picks one of four painted scenes from that hash or from a word in the
 * name, draws it with a gold frame on top and returns the encoded PNG. Each scene painter first
 * covers the whole canvas with its own gradient, then layers shapes back to front, so the order of
 * fills matters. The hash is the sole source of variation; no random state is kept between calls.
 */
#include "support/world/WorldBanners.h"

#include <cmath>
#include <cstdint>

#include "platform/display/BitmapData.h"
#include "platform/display/Painter.h"

namespace testsupport {

namespace {

using platform::Painter;

// Backgrounds and the frame follow these sizes, but most figures sit at fixed coordinates, so a
// new size means moving them too.
constexpr int kWidth = 880;
constexpr int kHeight = 233;

// Xors in each byte, then multiplies, with unsigned wraparound. Reading bytes as unsigned char
// keeps values above 127 from sign-extending into the high bits.
uint64_t hashOf(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

void lanterns(Painter& p, uint64_t h) {
  p.rect(0, 0, kWidth, kHeight);
  p.linear(0, 0, 0, kHeight, {{0, 0xFF1A0A30}, {1, 0xFF6A1A3A}});
  p.fill();
  p.moveTo(0, 40).quadTo(kWidth / 2.0, 110, kWidth, 40);
  p.color(0xFF3A2A1A);
  p.stroke(3);
  for (int i = 0; i < 9; ++i) {
    const double x = 60 + i * 95, y = 60 + 26 * std::sin(i * 0.7 + double(h % 7));
    p.ellipse(x, y + 30, 26, 34);
    p.color(i % 2 ? 0xFFE03A2A : 0xFFF0A030);
    p.fill();
    p.rect(x - 10, y - 8, 20, 8);
    p.color(0xFFD8B040);
    p.fill();
    p.ellipse(x, y + 30, 12, 20);
    p.color(0x80FFF0A0);
    p.fill();
  }
  // Each spark takes a different shift of the hash for x, within 0 to 879; y stays within 150 to
  // 229.
  for (int i = 0; i < 40; ++i) {
    p.circle(double((h >> (i % 48)) % kWidth), 150 + double((i * 37) % 80), 2);
    p.color(0xC0FFD080);
    p.fill();
  }
}

void coins(Painter& p, uint64_t h) {
  p.rect(0, 0, kWidth, kHeight);
  p.linear(0, 0, kWidth, kHeight, {{0, 0xFF0A2A4A}, {1, 0xFF1A5A7A}});
  p.fill();
  for (int i = 0; i < 26; ++i) {
    const double x = 430 + ((i * 53 + h % 31) % 360), y = 200 - (i % 6) * 22 - (i / 6) * 6;
    p.ellipse(x, y, 34, 14);
    p.color(0xFFB08020);
    p.fill();
    // Drawn 4 higher than the dark ellipse, leaving its lower edge visible as the coin's rim.
    p.ellipse(x, y - 4, 34, 14);
    p.color(0xFFF0C040);
    p.fill();
  }
  for (int i = 0; i < 12; ++i) {
    p.star(80 + i * 30.0, 60 + (i % 3) * 40.0, 12, 5, 4, 0.3);
    p.color(0xE0FFFFFF);
    p.fill();
  }
  p.roundRect(60, 150, 300, 50, 16);
  p.color(0xFFF0C040);
  p.fill();
}

// Ignores the hash, so every name that lands here gets an identical picture.
void dragon(Painter& p, uint64_t) {
  p.rect(0, 0, kWidth, kHeight);
  p.linear(0, 0, 0, kHeight, {{0, 0xFF2A0A0A}, {0.6, 0xFF8A2A10}, {1, 0xFFF0802A}});
  p.fill();
  p.moveTo(0, kHeight);
  for (int i = 0; i <= 10; ++i) p.lineTo(kWidth * i / 10.0, 170 - 40 * std::abs(std::sin(i * 1.3)));
  p.lineTo(kWidth, kHeight).closePath();
  p.color(0xFF1A0A0A);
  p.fill();
  // A winged beast across the sky.
  p.moveTo(300, 110).quadTo(420, 20, 520, 100).quadTo(600, 60, 680, 90).quadTo(600, 110, 520, 120)
      .quadTo(420, 150, 300, 110).closePath();
  p.color(0xFF101010);
  p.fill();
  p.polygon({{430, 95}, {380, 10}, {470, 80}});
  p.polygon({{470, 95}, {560, 5}, {520, 90}});
  p.fill();
  p.circle(680, 90, 5);
  p.color(0xFFFFD040);
  p.fill();
}

void chest(Painter& p, uint64_t h) {
  p.rect(0, 0, kWidth, kHeight);
  p.linear(0, 0, 0, kHeight, {{0, 0xFF1A3A1A}, {1, 0xFF0A1A0A}});
  p.fill();
  p.radial(600, 110, 200, {{0, 0x80FFF0A0}, {1, 0x00FFF0A0}});
  p.rect(0, 0, kWidth, kHeight);
  p.fill();
  p.roundRect(500, 110, 200, 100, 12);
  p.color(0xFF7A4A1A);
  p.fill();
  p.roundRect(500, 90, 200, 40, 12);
  p.color(0xFF9A6A2A);
  p.fill();
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(540 + i * 30.0, 70);
    p.rotate(-0.4 + i * 0.2);
    p.roundRect(-18, -40, 36, 54, 5);
    // The mask adds at most 0x3F to each channel, so nothing carries into the next: 0x4060C0
    // reaches 0x7F9FFF at most.
    p.color(0xFF000000 | (0x4060C0u + uint32_t((h >> (i * 8)) & 0x3F3F3Fu)));
    p.fill();
    p.restore();
  }
}

}  // namespace

std::string drawEventBanner(const std::string& name) {
  platform::BitmapData picture(kWidth, kHeight, false, 0xFF000000);
  {
    Painter p(picture);
    const uint64_t h = hashOf(name);
    void (*themes[])(Painter&, uint64_t) = {lanterns, coins, dragon, chest};
    int theme = static_cast<int>(h % 4);
    // Words override the hash, and later tests win: "dragon_card" sets 2, then ends as 3, the
    // chest. Matching is case-sensitive.
    if (name.find("festival") != std::string::npos) theme = 0;
    if (name.find("double") != std::string::npos || name.find("coin") != std::string::npos) theme = 1;
    if (name.find("dragon") != std::string::npos) theme = 2;
    if (name.find("card") != std::string::npos) theme = 3;
    themes[theme](p, h);
    p.rect(0, 0, kWidth, kHeight);
    p.color(0xFFC8A050);
    p.stroke(6);
  }
  return picture.encodePng();
}

}  // namespace testsupport
