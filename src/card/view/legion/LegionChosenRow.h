#pragma once
#include <memory>
#include <optional>

#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace card::legion {

// A row of a legion list whose record has a Uid, of which the player taps
// one: the tapped row shows its second frame, the one tapped before goes
// back to its first, and the tapped record is kept (selectedVo) across every
// refill of the list, so that the row of the same player shows chosen again.
// Row is the row class itself, so that each kind of row keeps its own choice.
template <class Row, class Vo>
class LegionChosenRow : public ria::ViewComponent {
 public:
  void setSelected(bool on);
  Vo vo;
  static inline platform::WeakRef<Row> selectedItem;
  static inline std::optional<Vo> selectedVo;

 protected:
  LegionChosenRow(const char* name, std::unique_ptr<platform::Sprite> ui);
  // After a refill: the row shows chosen when it holds the kept player.
  void markChosen();
  platform::Sprite* ui_ = nullptr;
};

}  // namespace card::legion
