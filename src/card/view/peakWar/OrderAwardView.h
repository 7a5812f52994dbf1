#pragma once
#include <cstdint>

#include "card/view/peakWar/PeakScreen.h"
#include "platform/core/Json.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::peakWar {

// The season rewards of the peak war: the rank rewards (tab 1) and the
// level rewards (tab 2), the player's rank and peak level. The tab chosen
// last is remembered for the next opening. Actions: "closePrepareView".
class OrderAwardView : public PeakScreen {
 public:
  // The tab chosen last: 1 rank rewards, 2 level rewards.
  static inline int32_t AwardType = 1;

  OrderAwardView();
  ~OrderAwardView() override;
  const char* className() const override { return "OrderAwardView"; }

  void setAwardList(const platform::Json& rankRows, const platform::Json& levelRows, int32_t myLevel,
                    int32_t myRank);
  void selectTab(int tab);
  void update() override;
  void dispose() override;

  size_t rowCount() const;
  util::VerticalAchSlide* list() const { return list_; }
  platform::Sprite* title() const { return title_; }

 private:
  void showTab();

  platform::Sprite* title_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  platform::Json rank_ = platform::Json::array();
  platform::Json level_ = platform::Json::array();
  bool disposed_ = false;
};

}  // namespace card::peakWar
