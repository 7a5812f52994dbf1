#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::arena {

class ThievesVo;

// The row of one thief or journey boss in the list screen's thief lists.
// So far it shows the target's name, level, health and flee time and marks
// the selected row; the full row (kinds, grade colours, the receive button)
// comes with the thief screens.
class ThiefInfoBar : public platform::Sprite {
 public:
  static constexpr int STATUS_UNSELECTED = 0;
  static constexpr int STATUS_SELECTED = 1;

  ThiefInfoBar();
  ~ThiefInfoBar() override;
  const char* className() const override { return "ThiefInfoBar"; }

  // The record at that place of a list of the thief model (which lives as
  // long as the program), so that the row follows the lobby's tick.
  void setVo(const std::vector<ThievesVo>* list, size_t index);
  // Redraws the row from its record; nothing once the record is gone.
  void updateData();
  void setStatus(int status);
  int status() const { return status_; }
  void dispose() {}

 private:
  const ThievesVo* vo() const;
  platform::TextField* field(const char* name) const;
  const std::vector<ThievesVo>* list_ = nullptr;
  size_t index_ = 0;
  int status_ = STATUS_UNSELECTED;
};

}  // namespace card::arena
