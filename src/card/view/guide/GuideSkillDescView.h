#pragma once
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace card::guide {

// The skill explanation: one skill of one card over the whole screen. A
// transparent ground takes every tap; on it, centred, the plate with the
// card's middle-size picture, the caption, the skill's name with the icon
// of its category, and its description. The children take no taps.
class GuideSkillDescView : public ria::ViewComponent {
 public:
  GuideSkillDescView();
  const char* className() const override { return "GuideSkillDescView"; }

  // Fills the plate. A card or skill the static data lacks leaves its part
  // out. Filling again adds a second card and icon over the first.
  void addInfo(int cardId, int skillId);

  platform::Sprite* plate() const { return plate_; }

 private:
  platform::Sprite* plate_ = nullptr;
};

}  // namespace card::guide
