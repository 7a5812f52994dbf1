#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::pvp {

// The rules popup: the season's rules (runes, cards, cost, level, order)
// or the zones' rule. Its see-through background takes the taps meant for
// the screens below.
class PvpGameRuleView : public ria::ViewComponent {
 public:
  PvpGameRuleView();
  const char* className() const override { return "PvpGameRuleView"; }
  void setGameRule(const platform::Json& record);
  void setFieldRule();

 private:
  platform::Sprite* ui_ = nullptr;
};

}  // namespace card::pvp
