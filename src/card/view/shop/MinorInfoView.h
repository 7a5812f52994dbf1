#pragma once
#include <memory>

#include "ria/view/ViewComponent.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace card::shop {

// The under-age spending window of another edition's purchase rules, in
// one of three modes: the birthday input, the spending-limit notice and the
// consent question. No screen of this edition opens it. While it shows, the
// vertical touch lists do not scroll.
class MinorInfoView : public ria::ViewComponent {
 public:
  enum class Mode { BirthdayInput, CostLimit, Consent };

  // The dialog service's entries: each closes a window already open and
  // puts a new one of the mode on top of the container.
  static MinorInfoView* show(Mode mode, platform::DisplayObjectContainer* parent);
  static void hide();
  static MinorInfoView* current();

  explicit MinorInfoView(Mode mode);
  ~MinorInfoView() override;
  const char* className() const override { return "MinorInfoView"; }

  Mode mode() const { return mode_; }
  void send();
  void disposeMinorWindows();

  platform::Sprite* clip() const { return clip_; }
  platform::TextField* field(const char* name) const;

  // Goes on with the purchase of the row selected on the recharge screen.
  static void goOnWithPurchase();

 private:
  Mode mode_;
  platform::Sprite* clip_ = nullptr;
};

}  // namespace card::shop
