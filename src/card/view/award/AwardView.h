#pragma once
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}
namespace card::res {
class AwardMc;
}

namespace card::award {

// The pending-award box over the lobby: the common background, the box's
// layout and a touch list of the awards waiting, one row each, built as
// they scroll into view. Its get button claims them all ("get"), its back
// button closes it ("close").
class AwardView : public ria::ViewComponent {
 public:
  static constexpr double kRowHeight = 131;
  static constexpr int kMaxAwards = 50;

  AwardView();
  ~AwardView() override;
  const char* className() const override { return "AwardView"; }

  // The awards (the answer's SalaryInfos); not a list shows none.
  void setData(const platform::Json& list);
  // Drops the buttons' and the frame's listeners and the list, and hides
  // the layout (it goes with the view).
  void free();

  res::AwardMc* layout() const { return layout_; }
  util::VerticalAchSlide* list() const { return list_; }

  // The texts of a row for one award: its title and its amount line.
  static std::string titleOf(const platform::Json& record);
  static std::string amountOf(const platform::Json& record);

 private:
  std::unique_ptr<platform::DisplayObject> makeRow(const platform::Json& record) const;

  res::AwardMc* layout_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::award
