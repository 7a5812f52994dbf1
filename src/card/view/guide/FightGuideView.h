#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/view/ViewComponent.h"

namespace card::guide {

class GuideMessage;
class GuideSprite;

// The first-generation fight tutorial's view: dialogue lines between the
// player, a forest wolf and a magic sprite, and three pictures that explain
// the battle. Dialogue steps follow each other by themselves; the picture
// steps wait for the calls of the campaign screens.
class FightGuideView : public ria::ViewComponent {
 public:
  FightGuideView();
  ~FightGuideView() override;
  const char* className() const override { return "FightGuideView"; }

  // The next step it will run.
  int _step = 1;

  void setUserInfo(const platform::Json& record);
  // Runs step n when it is the next one; the previous step's children go.
  void guide(int n);
  void dispose() override;

  GuideSprite* overlay() const { return overlay_.get(); }
  int sex() const { return sex_; }
  bool takesTaps() const { return takesTaps_; }

 private:
  void line(const std::string& text);
  void picture(int step);
  void listen(bool on);

  platform::Json record_;
  int sex_ = 0;
  platform::WeakRef<GuideSprite> overlay_;
  platform::WeakRef<GuideMessage> banner_;
  std::vector<platform::WeakRef<platform::DisplayObject>> stepChildren_;
  bool takesTaps_ = true;
  bool listening_ = false;
};

}  // namespace card::guide
