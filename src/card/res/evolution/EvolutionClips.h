#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The evolution screens' clips, drawn in code with the child names the
// evolution screen and its result screen look up.
class EvolutionClips {
 public:
  // Where the screen shows the target's and the material's widgets.
  static constexpr double kTargetX = 50, kTargetY = 118;
  static constexpr double kStuffX = 330, kStuffY = 118;
  // Where the result screen shows its card.
  static constexpr double kResultCardX = 60, kResultCardY = 110;

  // The evolution layout (mc_evoMainUI): the tabs mc_evoTable and
  // mc_rushTable (frame 1 selected, frame 2 not, each with txt_label), the
  // titles mc_evoTitle and mc_rushTitle, the two-frame choice buttons
  // btn_choiceTarget and btn_choiceStuff (txt_label), the buttons btn_evo,
  // btn_rush, btn_choiceSkill and btn_preview, and the texts txt_skill,
  // txt_rushTimes, txt_needGold and txt_skillLv.
  static std::unique_ptr<platform::Sprite> evoMainUI();
  // The result layout (evo_mcResultUI): bar_exp, txt_previewTips,
  // txt_oldSkill, txt_newSkill, txt_washTimes, txt_maxSkill, txt_oldLv,
  // txt_maxLv, txt_level and txt_exp.
  static std::unique_ptr<platform::Sprite> evoResultUI();
  // A tab: frame 1 the selected look, frame 2 the plain one; its label is
  // txt_label.
  static std::unique_ptr<platform::MovieClip> tab(const std::string& name, double width, double height);
};

}  // namespace card::res
