#pragma once

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Event;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::teamServerBattle {

// The player's bets: one row per bet with its time, match, stake, side and
// a won or lost mark, in a touch list under the column titles.
class TeamServerMyPourView : public ria::ViewComponent {
 public:
  TeamServerMyPourView();
  ~TeamServerMyPourView() override;
  const char* className() const override { return "TeamServerMyPourView"; }
  void setItems(const platform::Json& list);
  void update();
  void dispose() override;
  util::VerticalAchSlide* list() const { return list_; }
  // A row for one bet record.
  static std::unique_ptr<platform::Sprite> makeRow(const platform::Json& record);

 private:
  util::VerticalAchSlide* list_ = nullptr;
  bool listening_ = true;
};

}  // namespace card::teamServerBattle
