#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace platform {
class Assets;
}

namespace card::res {

// The effects we have no art for, drawn in code with the frame counts the
// playback times its actions by: a burst per skill type, a ring per buff
// and a screen-wide sweep per rune property.
class EffectClips {
 public:
  static constexpr int kAttackFrames = 10;
  static constexpr int kSkillFrames = 12;
  static constexpr int kBuffFrames = 8;
  // A buff mark is drawn around its origin and scaled to this size.
  static constexpr double kBuffWidth = 120;
  static constexpr double kBuffHeight = 175;
  static constexpr int kRuneClipFrames = 40;
  static constexpr int kStripFrames = 16;
  static constexpr int kStripHeight = 190;

  // The frame at which the activation clip of a rune property hides itself.
  static int runeHideFrame(int property);
  // A skill effect of that type (normal attacks "0_0" and "0_1", "Empty",
  // or a skill type number).
  static std::unique_ptr<platform::MovieClip> skill(const std::string& type);
  static int skillFrames(const std::string& type);
  static std::unique_ptr<platform::MovieClip> buff(int code);
  // The looping glows: over a playable hand card (mc_ShineFrame, 201 by
  // 205 px) and over an active rune slot (mc_RuneShine).
  static std::unique_ptr<platform::MovieClip> shineFrame();
  static std::unique_ptr<platform::MovieClip> runeShine();
  // Plays at the display rate once started and hides itself at its frame.
  static std::unique_ptr<platform::MovieClip> rune(int property);
  // The picture strips of the four screen-wide rune effects ("di", "bing",
  // "feng", "huo"), kStripFrames frames of eight 120 by kStripHeight columns,
  // put into the library under their resource names once.
  static void ensureStrips(platform::Assets& library);
};

}  // namespace card::res
