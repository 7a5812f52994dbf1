#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The clips of the scripted guides drawn in code: the in-battle
// explanation boxes, the tapping finger of the in-battle pointers and the
// skill explanation's card. Every clip here ignores the pointer.
class ScriptedGuideClips {
 public:
  // The in-battle explanation boxes, each with its text txt_info:
  // mc_TipsInfo (a band across the screen from its place), and
  // mc_ReadyFieldInfo, mc_BattleFieldInfo and mc_TombFieldInfo, whose place
  // is the part of the board they explain (the hand, the battlefield, the
  // tomb): a plate above it with an arrow pointing down at it. Any other
  // name gives a plain box of that name.
  static std::unique_ptr<platform::Sprite> fieldInfo(const std::string& name);
  static constexpr double kTipsWidth = 960;
  static constexpr double kTipsHeight = 150;
  static constexpr double kBoxWidth = 330;
  static constexpr double kBoxHeight = 120;

  // mc_FingerClick: a hand tapping, its fingertip at the centre of its 80 by
  // 80 box, with a ring that spreads from the tip; it loops while it plays.
  static std::unique_ptr<platform::MovieClip> fingerClick();
  static constexpr double kFingerBox = 80;

  // mc_cardShowSkill: the skill explanation's plate (720 by 410) with a
  // seat for the middle-size card at (80, 44), the caption label_skillName,
  // the skill's name txt_skillName and its description txt_skillDesc.
  static std::unique_ptr<platform::Sprite> cardShowSkill();
  static constexpr double kSkillWidth = 720;
  static constexpr double kSkillHeight = 410;
};

}  // namespace card::res
