/*
 * Reads reward slots leniently and writes them strictly: the const accessors turn a bad index into
 * null, 0 or an empty list, while the writable one throws.
 */
#include "card/vo/fight/RewardArray.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::fight {

namespace {
const platform::Json& nothing() {
  // One null that outlives the call, so slot can return a reference even for an index outside the
  // array.
  static const platform::Json none;
  return none;
}
}  // namespace

const platform::Json& RewardArray::slot(int i) const {
  if (i < 0 || i >= SIZE) return nothing();
  return slots_[static_cast<size_t>(i)];
}

// A negative index becomes a huge size_t, so at throws std::out_of_range for it too.
platform::Json& RewardArray::slot(int i) { return slots_.at(static_cast<size_t>(i)); }

int32_t RewardArray::number(int i) const {
  const platform::Json& v = slot(i);
  return v.is_number() ? platform::toInt32(v) : 0;
}

platform::Json RewardArray::list(int i) const {
  const platform::Json& v = slot(i);
  return v.is_array() ? v : platform::Json::array();
}

void RewardArray::clear() {
  for (auto& s : slots_) s = nullptr;
}

bool RewardArray::empty() const {
  for (const auto& s : slots_)
    if (!s.is_null()) return false;
  return true;
}

}  // namespace card::fight
