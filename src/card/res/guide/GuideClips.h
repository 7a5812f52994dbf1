#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The tutorial's clips drawn in code, with the child names, frames and
// frame events the tutorial looks for. Every clip here ignores the pointer
// unless said otherwise.
class GuideClips {
 public:
  // The event a clip sends as its next-text signal (the runtime's paste).
  static constexpr const char* NEXT_TEXT = "paste";

  // mc_GuildInfo, the standard info box: the background mc_bg1 (380 by 180)
  // and the multi-line text txt_guildInfo over it.
  static std::unique_ptr<platform::Sprite> guildInfo();
  static constexpr double kInfoWidth = 380;
  static constexpr double kInfoHeight = 180;
  // fingerDown, the overlay's finger: a hand pointing down whose tip is at
  // the bottom centre of its 64 by 84 box; it bobs while it plays.
  static std::unique_ptr<platform::MovieClip> fingerDown();
  // anim_guideFinger, the pointer sheet's finger: its tip at (0, 0), a ring
  // pulsing round the tip, looping from frame 1.
  static std::unique_ptr<platform::MovieClip> guideFinger();

  // mc_messageAlert, the banner plate (640 by 200): mc_headIcon (the picture
  // frame at 49, 37), txt_desc1, txt_desc2, txt_itemName and txt_soloDesc.
  static std::unique_ptr<platform::Sprite> messageAlert();
  static constexpr double kBannerWidth = 640;
  static constexpr double kBannerHeight = 200;
  // mc_alert, the typed description frame (820 by 230): txt_msg and the name
  // plates playerName (txt_playerName) and npcName (txt_spriteName).
  static std::unique_ptr<platform::Sprite> alert();

  // anim_cardIntroMC: 480 frames drawn round its centre, the text txt_desc
  // in a plate along the foot of the screen and a marker that moves over the
  // card's parts; NEXT_TEXT at frames 120, 240 and 360, complete at 480.
  static std::unique_ptr<platform::MovieClip> cardIntro();
  // mc_guideSkillAlert, the skill hint with its text txt_desc.
  static std::unique_ptr<platform::Sprite> guideSkillAlert();
  // anim_guideSkillName and anim_gudieSkillDesc: a pulsing frame round the
  // skill's name, and an arrow bobbing towards its description.
  static std::unique_ptr<platform::MovieClip> guideSkillName();
  static std::unique_ptr<platform::MovieClip> guideSkillDesc();

  // The shop lesson's pack clips anim_basePackage2, anim_hightPackage2 and
  // anim_cardPackage2 (kind 0, 1, 2): the pack's picture; frame 1 stops the
  // clip, frame 2 sends complete.
  static std::unique_ptr<platform::MovieClip> package(int kind);

  // The first-generation fight tutorial's pictures mc_fightStep3,
  // mc_fightStep4 and mc_fightStep10 (the battle's sides, its hand and its
  // fight button), full screen.
  static std::unique_ptr<platform::Sprite> fightStep(int step);
};

}  // namespace card::res
