#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace card::res {

// The card-chip feature's animations, drawn in code. The decompose
// animation is looked up by its class name in this fixed table only:
// nothing outside the client's own clips is ever made from a name.
class DecomposeClips {
 public:
  static constexpr const char* ANIM_DECOMPOSE = "com.velmora.card.res.decompose.anim_decompose";
  // The decompose animation announces its completion (Event::COMPLETE) each
  // time it reaches this frame, and plays on until it is stopped.
  static constexpr int kCompleteFrame = 20;
  static constexpr int kDecomposeFrames = 24;
  static constexpr int kPerfectFrames = 30;

  // The clip of that class name from the table, or none.
  static std::unique_ptr<platform::MovieClip> effect(const std::string& className);
  // A card breaking into shards of light over a dimmed screen
  // (anim_decompose).
  static std::unique_ptr<platform::MovieClip> decomposeAnim();
  // The perfect decomposition: a golden burst with rays and a ribbon
  // (anim_perfactDecompose); it stops on its last frame.
  static std::unique_ptr<platform::MovieClip> perfectDecompose();
};

}  // namespace card::res
