// Arbitrary window-manager states of the window (the _NET_WM_STATE
// property as the X server hands it over: any type, any format, any items)
// read as the window reads them, and the placement they make kept in
// window.json and read back at the next start. No crash; a state that
// says nothing sets no flag, a flag comes only from its own atoms (both
// maximized atoms for maximized), and the kept placement reads back with
// the same flags.
//
// Input: the property's type (0 none, 1 a list of atoms, else that
// number), its format, then its items of two bytes each (little-endian).
// The display's atoms of the states are 300 (full screen), 301 and 302
// (maximized vertically and horizontally).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/app/WindowManagerState.h"
#include "platform/app/WindowPlacement.h"
#include "support/Check.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::WindowManagerState;
  if (size < 2 || size > 1024) return 0;
  WindowManagerState::Atoms atoms;
  atoms.atom = 4;
  atoms.fullscreen = 300;
  atoms.maximizedVert = 301;
  atoms.maximizedHorz = 302;
  WindowManagerState::Property property;
  property.type = data[0] == 0 ? 0 : data[0] == 1 ? atoms.atom : data[0];
  property.format = data[1];
  for (size_t i = 2; i + 1 < size; i += 2)
    property.items.push_back(data[i] | static_cast<unsigned long>(data[i + 1]) << 8);

  const WindowManagerState s = WindowManagerState::read(property, atoms);
  auto has = [&](unsigned long atom) {
    return std::find(property.items.begin(), property.items.end(), atom) != property.items.end();
  };
  if (!s.known || property.type == 0) check(!s.fullscreen && !s.maximized);
  if (s.fullscreen) check(has(atoms.fullscreen));
  if (s.maximized) check(has(atoms.maximizedVert) && has(atoms.maximizedHorz));

  // The placement the window keeps with that state, and what the next
  // start reads of it.
  platform::WindowPlacement kept;
  kept.x = 40;
  kept.y = 30;
  if (s.known) {
    kept.maximized = s.maximized;
    kept.fullscreen = s.fullscreen;
  }
  const std::string file = fuzzsupport::TempFolder::path() + "/config/window.json";
  check(kept.save(file).empty());
  std::string error;
  const auto back = platform::WindowPlacement::load(file, error);
  check(back && back->maximized == kept.maximized && back->fullscreen == kept.fullscreen);
  return 0;
}
