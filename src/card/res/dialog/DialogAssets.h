#pragma once

namespace card::dialog {

// Puts the dialog clips into the asset registry under their library names:
// the buttons "btnOK", "btnCANCEL" and "btnPAY" (a box finds its buttons by
// "btn" and the upper-cased name), "InfoMc", "TipMc", "mc_Prompt" and
// "LoadingMc".
class DialogAssets {
 public:
  static void registerClips();
  // Registers them when the registry does not hold them (after a reset).
  static void ensureRegistered();
};

}  // namespace card::dialog
