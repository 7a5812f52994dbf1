/*
 * Lays a shaded layer over the stage with a scrolling list of buff rows, and tells a tap from a
 * drag by comparing where the pointer went down and came up. Data is set as a whole: the list is
 * emptied, then given the records with one function that builds a row and one that disposes of it.
 * The owner has to call update so that the list moves. A tap sends CLOSE and changes nothing else
 * here, so the layer can be shown again, whereas dispose removes the list for good.
 */
#include "card/view/factionBattle/FactionBattleBuffView.h"

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "card/res/factionBattle/FactionClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/factionBattle/BuffBanner.h"
#include "platform/events/MouseEvent.h"

namespace card::factionBattle {

FactionBattleBuffView::FactionBattleBuffView() {
  setName("FactionBattleBuffView");
  // A dimming shade, not a panel: the screen stays in sight beneath the
  // rows, and the shade takes every press that misses them.
  graphics().beginFill(0x000000, kShade);
  graphics().drawRect(0, 0, platform::Stage::kWidth, platform::Stage::kHeight);
  graphics().endFill();
  auto list = std::make_unique<util::VerticalAchSlide>(FactionClips::kBuffRowWidth, kListHeight);
  list->setName("buffList");
  list->setPosition((platform::Stage::kWidth - FactionClips::kBuffRowWidth) / 2, kListTop);
  list_ = addChild(std::move(list));
  addEventListener(
      platform::MouseEvent::MOUSE_DOWN,
      [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        press_ = platform::Point{m.stageX, m.stageY};
      },
      false, 0, this);
  addEventListener(
      platform::MouseEvent::MOUSE_UP,
      [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        released(m.stageX, m.stageY);
      },
      false, 0, this);
}

FactionBattleBuffView::~FactionBattleBuffView() = default;

void FactionBattleBuffView::setData(const platform::Json& buffs) {
  if (!list_) return;
  list_->dispose();
  std::vector<util::SlideDatum> data;
  // Anything but an array leaves the data empty, so the list ends up with no rows.
  if (buffs.is_array())
    for (const platform::Json& b : buffs) data.emplace_back(b);
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) {
        auto row = std::make_unique<BuffBanner>();
        // The cast must name the type stored in the datum above; std::any_cast throws on a
        // mismatch.
        row->updateData(std::any_cast<const platform::Json&>(d));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> o) {
        if (auto* row = dynamic_cast<BuffBanner*>(o.get())) row->dispose();
      },
      kRowsAtOnce, kRowGap);
}

void FactionBattleBuffView::update() {
  if (list_) list_->update();
}

void FactionBattleBuffView::released(double sx, double sy) {
  // The press is taken out before any test, so one press can close the layer once at most, and a
  // release without a press does nothing. With a slop of 15, a finger that moved 14 units closes
  // it and one that moved 15 does not.
  const std::optional<platform::Point> from = press_;
  press_.reset();
  if (!from || std::abs(from->x - sx) >= kTapSlop || std::abs(from->y - sy) >= kTapSlop) return;
  platform::Event closed(platform::Event::CLOSE);
  dispatchEvent(closed);
}

void FactionBattleBuffView::dispose() {
  removeListenersOf(this);
  press_.reset();
  if (!list_) return;
  // The list is told to let go before it is removed, and list_ is cleared afterwards. That null is
  // what turns later calls of setData, update and dispose into no-ops for the list.
  list_->setNull();
  removeChild(list_);
  list_ = nullptr;
}

}  // namespace card::factionBattle
