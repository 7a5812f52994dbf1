#pragma once
#include <functional>
#include <memory>

#include "platform/core/Json.h"

namespace card::action {

// A welfare row's claim, the same for the level row (kind 2) and the pay
// rows (kind 1): the request with the row's id; on success the held row is
// marked (Get 1 on a level row, 2 on a pay row), the reward banner of its
// welfare code slides in, the profile is reloaded and done runs. An error
// answer stays with the answer filter and leaves the row as it was.
class WelfareClaims {
 public:
  static void claim(const std::shared_ptr<platform::Json>& row, int kind, std::function<void()> done);
  // The sliding banner of a row's reward; nothing for another code.
  static void queueBanner(const platform::Json& row);
};

}  // namespace card::action
