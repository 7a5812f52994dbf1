#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace platform {
class TextField;
}

namespace card::res {

// What the tutorials' code-drawn clips share: their palette, clips that let
// taps through to the screen under them, centred captions and looping
// animations.
namespace guideDrawing {

inline constexpr uint32_t kGold = 0xC8A050;
inline constexpr uint32_t kNight = 0x141C28;
inline constexpr uint32_t kSkin = 0xFFE2BE;
inline constexpr uint32_t kInk = 0x5A3418;
inline constexpr double kPi = 3.14159265358979;

// The object, taking no mouse (nor its children).
template <class T>
T* quiet(T* o) {
  o->setMouseEnabled(false);
  if constexpr (std::is_base_of_v<platform::DisplayObjectContainer, T>) o->setMouseChildren(false);
  return o;
}
// A named static text on parent, centred, in the font size and colour.
platform::TextField* centredText(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                                 double w, double h, double size, uint32_t colour, bool multiline = false);
// A quiet clip that loops over frames and calls pose with the phase 0..1.
std::unique_ptr<platform::MovieClip> looping(const std::string& name, int frames,
                                             std::function<void(platform::MovieClip&, double)> pose);

}  // namespace guideDrawing

}  // namespace card::res
