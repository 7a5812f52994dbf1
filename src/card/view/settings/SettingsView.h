#pragma once

namespace card::settings {

// The settings screen. So far it holds the avatar choice that outlives the
// screen, which the lobby reads when the avatar answer arrives; the screen
// with its switches, avatar grid and nickname form comes with the rest of
// the settings feature.
class SettingsView {
 public:
  // The grid position of the avatar chosen last, counted row by row over the
  // grid's pictures: 0 the default avatar, k the k-th card of the
  // compendium's list. One value for the whole program, never reset.
  static inline int curSelectIconIdx = 0;
};

}  // namespace card::settings
