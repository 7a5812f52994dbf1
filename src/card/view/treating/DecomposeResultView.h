#pragma once
#include <memory>
#include <vector>

#include "card/vo/treating/ChipAnswers.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class BitmapData;
class MovieClip;
class Sprite;
class TextField;
}  // namespace platform
namespace card::card {
class ItemBase;
}

namespace card::treating {

// What a decomposition gave: one slot per kind of chip, each the card with
// a chip mark over it and "<name> fragment*<count>" below, and a golden
// burst over a perfect decomposition. Three slots stand in the layout;
// more gains share the row, smaller, so that none is left out.
class DecomposeResultView : public ria::ViewComponent {
 public:
  DecomposeResultView();
  ~DecomposeResultView() override;
  const char* className() const override { return "DecomposeResultView"; }

  void setChips(const std::vector<ChipGain>& gains, bool perfect);
  void clearCards();
  void dispose() override;

  const std::vector<card::ItemBase*>& chips() const { return chips_; }
  const std::vector<platform::Bitmap*>& chipBmps() const { return chipBmps_; }
  // The slot texts in use (the layout's three, then any added).
  std::vector<platform::TextField*> slots() const;
  platform::MovieClip* perfectClip() const { return perfect_; }
  platform::Sprite* ui() const { return ui_; }

 private:
  platform::TextField* slot(size_t i);

  platform::Sprite* ui_ = nullptr;
  std::shared_ptr<platform::BitmapData> chipsBmd_;
  std::vector<card::ItemBase*> chips_;
  std::vector<platform::Bitmap*> chipBmps_;
  std::vector<platform::TextField*> extraSlots_;
  platform::MovieClip* perfect_ = nullptr;
  std::unique_ptr<platform::MovieClip> perfectOff_;
  bool disposed_ = false;
};

}  // namespace card::treating
