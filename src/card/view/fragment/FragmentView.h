#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/fragment/FragmentVo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::fragment {

// The magic card's fragment board: nine cells, each in full colour when the
// player holds that fragment and grey when not; a tap on a cell tells
// whether it is held and how it is obtained. Its return button sends
// "close".
class FragmentView : public ria::ViewComponent {
 public:
  static constexpr int kCells = 9;

  FragmentView();
  ~FragmentView() override;
  const char* className() const override { return "FragmentView"; }

  // The records of the last answer, by cell (none for a cell the answer
  // left without an entry).
  std::array<std::optional<FragmentVo>, kCells> fragment;

  // Every cell from the answer: an entry per cell in order (a list), or by
  // cell number (an object keyed 1 to 9); a cell without an entry is grey.
  void applyData(const platform::Json& answer);
  // A tap on cell n (1 to 9): its text in txt_tip.
  void tapCell(int n);
  bool cellGrey(int n) const;
  std::string tip() const;

 private:
  platform::Sprite* ui_ = nullptr;
};

}  // namespace card::fragment
