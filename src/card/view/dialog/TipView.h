#pragma once
#include <functional>
#include <string>

#include "ria/view/ViewComponent.h"

namespace card::dialog {

class TipMc;

using TipCallback = std::function<void()>;

// One tip: the shared transparent backdrop over the whole screen and the
// tip clip centred on it. A tap anywhere (on the tip or the backdrop, so
// anywhere on the screen) hands the tip to the controller ("tipclick").
class TipView : public ria::ViewComponent {
 public:
  TipView();
  const char* className() const override { return "TipView"; }

  // The closing hint, and the message in bold fitted to its field and
  // centred in the band from 18 to 164 of the tip clip.
  void setMessage(const std::string& message, TipCallback callback);

  TipMc* tip() const { return tip_; }
  // The callback, handed over once: a second call answers none.
  TipCallback takeCallback();

 private:
  TipMc* tip_ = nullptr;
  TipCallback callback_;
};

}  // namespace card::dialog
