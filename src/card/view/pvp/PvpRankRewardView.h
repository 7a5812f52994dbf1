#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::pvp {

// The season's rewards: by rank range, then by zone from the top zone down.
class PvpRankRewardView : public ria::ViewComponent {
 public:
  PvpRankRewardView();
  ~PvpRankRewardView() override;
  const char* className() const override { return "PvpRankRewardView"; }

  void setRewardList(const platform::Json& rows);
  void update();
  void dispose() override;
  util::VerticalAchSlide* list() const { return list_; }

  // The text and whether a picture shows, for an award row (the list's rows
  // use it; open for the tests).
  static std::string rewardText(const platform::Json& award);

 private:
  util::VerticalAchSlide* list_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::pvp
