#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::fight {

// One reward row of the result panel: an icon and a figure.
class FightResultData : public platform::Sprite {
 public:
  static constexpr int COINS = 0, EXP = 1, POINTS = 2, CASH = 3, TICKETS = 4, COOLDOWN = 5, ANGER = 6;
  FightResultData();
  void setData(int kind, int32_t value);
  int kind() const { return kind_; }
  platform::TextField* typeText() const { return type_; }
  platform::TextField* valueText() const { return value_; }
  bool hasIcon() const { return icon_ != nullptr; }
  // Seconds as "m:ss"-style text: hours only when there are any.
  static std::string formToTimeString(int32_t seconds);

 private:
  platform::TextField* type_ = nullptr;
  platform::TextField* value_ = nullptr;
  platform::DisplayObject* icon_ = nullptr;
  int kind_ = -1;
};

// The panel that ends a battle: win or loss, the reward rows, a line of
// text and a prompt; a tap raises FIGHT_CLICK_RESULT.
class FightResult : public platform::Sprite {
 public:
  FightResult();
  ~FightResult() override;
  void setData(bool win, int32_t coins, int32_t exp, int32_t points, int32_t cooldown, int32_t anger,
               const std::string& text);
  void show();
  void hide();
  void setPeakednessWarResult(int32_t first, int32_t second, const std::string& winner, const std::string& loser);
  void dispose();

  const std::vector<FightResultData*>& rows() const { return rows_; }
  platform::DisplayObject* part(const std::string& name) const;
  platform::TextField* field(const std::string& name) const;

 private:
  std::vector<FightResultData*> rows_;
  uint64_t tap_ = 0;
};

}  // namespace card::fight
