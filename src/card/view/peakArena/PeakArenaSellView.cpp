/*
 * Builds the background and both lists once, then refills the lists through fill(), which the two
 * setters share. A tap travels from a SellItem through its callback to buyGoods() and leaves as
 * the "buyItem" action. dispose() empties the lists but keeps them as children, while the
 * background is removed for good.
 */
#include "card/view/peakArena/PeakArenaSellView.h"

#include <any>

#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/peakArena/SellItem.h"

namespace card::peakArena {

PeakArenaSellView::PeakArenaSellView() {
  setName("PeakArenaSellView");
  background_ = addChild(res::IllustratedClips::background());
  auto left = std::make_unique<util::VerticalAchSlide>(400, 480);
  left->setName("list_left");
  left->setPosition(60, 100);
  leftList_ = addChild(std::move(left));
  auto right = std::make_unique<util::VerticalAchSlide>(400, 480);
  right->setName("list_right");
  right->setPosition(500, 100);
  rightList_ = addChild(std::move(right));
}

PeakArenaSellView::~PeakArenaSellView() = default;

void PeakArenaSellView::fill(util::VerticalAchSlide* list, std::vector<PeakArenaGoods>& held,
                             const std::vector<PeakArenaGoods>& goods) {
  // Copied before the null check, so leftGoods() and rightGoods() report the goods even without a
  // list to show them.
  held = goods;
  if (!list) return;
  list->dispose();
  std::vector<util::SlideDatum> data(held.begin(), held.end());
  list->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        // The callback captures this view, so no row may be tapped after the view is gone.
        auto row = std::make_unique<SellItem>([this](const std::string& id) { buyGoods(id); });
        // The pointer form of any_cast gives null for another type instead of throwing; such a row
        // keeps an empty id and its taps send nothing.
        if (const auto* g = std::any_cast<PeakArenaGoods>(&d)) row->setData(*g);
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> row) {
        if (auto* item = dynamic_cast<SellItem*>(row.get())) item->dispose();
      },
      kRows, 0);
}

void PeakArenaSellView::setLeftGoods(const std::vector<PeakArenaGoods>& goods) { fill(leftList_, left_, goods); }

void PeakArenaSellView::setRightGoods(const std::vector<PeakArenaGoods>& goods) { fill(rightList_, right_, goods); }

void PeakArenaSellView::dispose() {
  if (leftList_) leftList_->dispose();
  if (rightList_) rightList_->dispose();
  left_.clear();
  right_.clear();
  // Clearing the pointer lets dispose() run twice without removing the background a second time.
  if (background_) {
    removeChild(background_);
    background_ = nullptr;
  }
}

}  // namespace card::peakArena
