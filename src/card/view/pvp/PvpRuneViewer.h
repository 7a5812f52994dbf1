#pragma once
#include <memory>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace card::card {
class RuneVo;
}
namespace card::util {
class CardEditSlide;
}

namespace card::pvp {

// The runes a season allows, in a carousel; a tap on one shows its detail.
// Its return button takes it off and disposes it, asking nobody.
class PvpRuneViewer : public ria::ViewComponent {
 public:
  PvpRuneViewer();
  const char* className() const override { return "PvpRuneViewer"; }
  void setRune(const std::vector<std::shared_ptr<card::RuneVo>>& runes);
  void update();
  void dispose() override;
  util::CardEditSlide* list() const { return slide_; }

 private:
  util::CardEditSlide* slide_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::pvp
