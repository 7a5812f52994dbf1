#pragma once
#include <functional>
#include <memory>

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::guide {

class GuideSkillDescView;

// Makes and fills the skill explanation panel (one skill of one card). The
// in-battle tutorial takes the panel over as the box of one of its steps;
// the panel can also be shown on its own, closed by a tap or after a time.
class GuideSkillDescController : public ria::Controller<GuideSkillDescController> {
 public:
  // A panel when there is none, filled; not shown.
  void init(int cardId, int skillId);
  // Hands the panel over and forgets it: the next init makes a new one.
  // None when there is no panel, or when the one held is already shown.
  std::unique_ptr<GuideSkillDescView> guideDesc();
  // A panel when there is none, on the container (default: the main clip),
  // filled; with a callback, a tap on the panel runs it and closes the panel.
  void showDesc(int cardId, int skillId, platform::DisplayObjectContainer* container = nullptr,
                std::function<void()> onClick = {});
  // The panel off its parent and forgotten.
  void closeDesc();
  // closeDesc after ms, on whatever panel is held then.
  void closeDescDelay(double ms);

  // The panel held, shown or not.
  GuideSkillDescView* current() const { return desc_.get(); }

 private:
  GuideSkillDescView* make();

  platform::WeakRef<GuideSkillDescView> desc_;
  // The panel while it is on no display.
  std::unique_ptr<GuideSkillDescView> held_;
  std::function<void()> onClick_;
  bool listening_ = false;
};

}  // namespace card::guide
