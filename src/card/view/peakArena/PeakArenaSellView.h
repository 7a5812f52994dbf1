#pragma once
#include <string>
#include <vector>

#include "card/vo/peakArena/PeakArenaGoods.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::peakArena {

// The peak arena's exchange shop: the common background and two lists side
// by side, the first three goods on the left, the rest on the right. Its
// rows draw nothing in this edition. Actions: "buyItem" with a goods id,
// "refresh", "close".
class PeakArenaSellView : public ria::ViewComponent {
 public:
  // Rows a list shows at a time.
  static constexpr int kRows = 3;

  PeakArenaSellView();
  ~PeakArenaSellView() override;
  const char* className() const override { return "PeakArenaSellView"; }

  void setBaseData(const platform::Json&) {}
  void setLeftGoods(const std::vector<PeakArenaGoods>& goods);
  void setRightGoods(const std::vector<PeakArenaGoods>& goods);
  void buyGoods(const std::string& goodsId) { callMethod("buyItem", goodsId); }
  void refreshTapped() { callMethod("refresh"); }
  void closeTapped() { callMethod("close"); }
  void buyLeftGoods(const std::string&) {}
  void buyRightGoods(const std::string&) {}
  // Both lists emptied, the goods forgotten, the background gone.
  void dispose() override;

  const std::vector<PeakArenaGoods>& leftGoods() const { return left_; }
  const std::vector<PeakArenaGoods>& rightGoods() const { return right_; }
  util::VerticalAchSlide* leftList() const { return leftList_; }
  util::VerticalAchSlide* rightList() const { return rightList_; }

 private:
  void fill(util::VerticalAchSlide* list, std::vector<PeakArenaGoods>& held, const std::vector<PeakArenaGoods>& goods);

  platform::DisplayObject* background_ = nullptr;
  util::VerticalAchSlide* leftList_ = nullptr;
  util::VerticalAchSlide* rightList_ = nullptr;
  std::vector<PeakArenaGoods> left_, right_;
};

}  // namespace card::peakArena
