#pragma once
#include <cstdint>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::fragment {

// One cell of the magic card's fragment board, from a board answer: the
// fragment's number shown in its tip, how many the player holds (above 0:
// owned) and how it is obtained (1, 2 or 3).
class FragmentVo {
 public:
  int32_t id = 0;
  int32_t num = 0;
  int32_t type = 0;

  static const ria::FieldTable<FragmentVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
};

}  // namespace card::fragment
