#pragma once
#include <optional>

#include "platform/core/Json.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::factionBattle {

// The buffs the player has bought: a dimming layer over the whole stage
// with one row per buff in a touch list down its middle. A tap anywhere on
// it, rows included, closes it; a drag only scrolls the list. Closing
// dispatches CLOSE, on which its owner takes it off the screen and keeps
// it for the next time.
class FactionBattleBuffView : public platform::Sprite {
 public:
  // Press and release closer than this on both axes are a tap.
  static constexpr double kTapSlop = 15;
  static constexpr double kShade = 0.6;
  static constexpr double kListTop = 20;
  static constexpr double kListHeight = platform::Stage::kHeight - 2 * kListTop;
  static constexpr int kRowGap = 15;
  // Rows built at once; the list makes the others as they scroll in.
  static constexpr int kRowsAtOnce = 5;

  FactionBattleBuffView();
  ~FactionBattleBuffView() override;
  const char* className() const override { return "FactionBattleBuffView"; }

  // The list emptied and filled with one row per buff record.
  void setData(const platform::Json& buffs);
  // Once per frame: the list follows the finger and glides.
  void update();
  // Gives the rows back and takes no more taps.
  void dispose();

  util::VerticalAchSlide* list() const { return list_; }

 private:
  void released(double sx, double sy);

  util::VerticalAchSlide* list_ = nullptr;
  std::optional<platform::Point> press_;
};

}  // namespace card::factionBattle
