#pragma once
#include <algorithm>
#include <cstdint>

// Arithmetic on 32-bit ARGB pixels, shared by pictures, filters and drawing.
namespace platform::pixel {

// round(v / 255) for v up to 255 * 255.
inline uint32_t div255(uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

inline uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  return (a << 24) | (div255(((argb >> 16) & 0xff) * a) << 16) | (div255(((argb >> 8) & 0xff) * a) << 8) |
         div255((argb & 0xff) * a);
}

inline uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  uint32_t r = std::min<uint32_t>(255, (((p >> 16) & 0xff) * 255 + a / 2) / a);
  uint32_t g = std::min<uint32_t>(255, (((p >> 8) & 0xff) * 255 + a / 2) / a);
  uint32_t b = std::min<uint32_t>(255, ((p & 0xff) * 255 + a / 2) / a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Every channel of a pixel times k / 255, rounded, two channels at a time.
inline uint32_t scalePixel(uint32_t p, uint32_t k) {
  uint32_t rb = (p & 0x00ff00ffu) * k + 0x00800080u;
  uint32_t ag = ((p >> 8) & 0x00ff00ffu) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ag;
}

// Premultiplied source over premultiplied destination.
inline uint32_t over(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return d;
  return s + scalePixel(d, 255 - a);
}

}  // namespace platform::pixel
