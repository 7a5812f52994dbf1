#pragma once
#include <cstdint>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::arena {

// One reward of a journey-boss point target in the point-reward panel: what
// it is (a card or rune with its stars and name, an amount of coins,
// diamonds, magic coins or honour, card chips with their count), the
// target's points and whether it is reached, in green once reached and in
// yellow before.
class Gve_RewardInfoBar : public platform::Sprite {
 public:
  static constexpr uint32_t kReachedColor = 0x6AFFDE;
  static constexpr uint32_t kOpenColor = 0xFFFF66;

  Gve_RewardInfoBar();
  const char* className() const override { return "Gve_RewardInfoBar"; }

  void update(const std::string& itemType, const std::string& itemId, int64_t num, int64_t point, int64_t status);
  void dispose() {}

  // The item's text as the row shows it.
  static std::string itemText(const std::string& itemType, const std::string& itemId, int64_t num);
  platform::TextField* field(const std::string& name) const;

 private:
  platform::Sprite* clip_ = nullptr;
};

}  // namespace card::arena
