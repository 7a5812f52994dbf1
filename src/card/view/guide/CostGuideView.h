#pragma once
#include <memory>
#include <string>

#include "platform/core/Trackable.h"
#include "ria/view/ViewComponent.h"

namespace card::res {
class GuidePointer;
}

namespace card::guide {

// The deck-cost explanation: four pages that a tap anywhere on the screen
// turns, each a text in the standard info box in the middle of the screen,
// the first two with a pointer at the deployment's cost figures. A
// transparent background takes every tap while the pages show; the first
// page marks the tutorial done ("saveGuide"), the fifth tap ends it
// ("over"). It reports no steps.
class CostGuideView : public ria::ViewComponent {
 public:
  CostGuideView();
  ~CostGuideView() override;
  const char* className() const override { return "CostGuideView"; }

  // The page it shows at the next tap.
  int _step = 1;
  // Clears the page before; when n is the page expected, shows it.
  void guide(int n);
  // Back to page 1 with nothing shown (logout).
  void reset();

  platform::Sprite* textBox() const { return box_.get(); }
  res::GuidePointer* clip() const { return clip_.get(); }
  bool hasBackground() const { return background_; }

  // Each page's text key, the text's y in the box and its size.
  struct Page {
    const char* key;
    double y;
    double size;
  };
  static const Page kPages[4];

 private:
  void clear();
  void showClip(const std::string& name, bool wholeCost);
  void setBackground(bool on);

  platform::WeakRef<platform::Sprite> box_;
  std::unique_ptr<platform::Sprite> boxOff_;
  platform::WeakRef<res::GuidePointer> clip_;
  std::unique_ptr<res::GuidePointer> clipOff_[2];
  platform::WeakRef<res::GuidePointer> clips_[2];
  bool background_ = false;
};

}  // namespace card::guide
