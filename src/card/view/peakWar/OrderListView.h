#pragma once
#include <cstdint>

#include "card/view/peakWar/PeakScreen.h"
#include "platform/core/Json.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::peakWar {

// The peak war's ranking lists: the promotion list (type 1, by peak level)
// and the rank list (type 2, by score, with a jump to the player's own
// place). Pages of 10 are asked as the list is dragged to its bottom, from
// the shared StartNum. Actions: "renovate" with type and start,
// "Award", "closePrepareView".
class OrderListView : public PeakScreen {
 public:
  // The first rank of the next page asked, shared by both lists.
  static inline int32_t StartNum = 1;

  explicit OrderListView(int type);
  ~OrderListView() override;
  const char* className() const override { return "OrderListView"; }

  const int Type;

  void setOrderList(const platform::Json& rows, int32_t myRank);
  void update() override;
  void dispose() override;

  // The list reached its bottom (the drag's notice).
  void rollBottom();
  void top();
  void myLocation();

  size_t rowCount() const;
  util::VerticalAchSlide* list() const { return list_; }
  platform::Sprite* panel() const { return panel_; }

 private:
  void fill(const platform::Json& rows);

  platform::Sprite* panel_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  platform::Json lastPage_ = platform::Json::array();
  int32_t myRank_ = 0;
  bool disposed_ = false;
};

}  // namespace card::peakWar
