#pragma once
#include <array>

#include "card/vo/user/UserInfoVo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::cardFight {

// The three-day schedule of a race: one page per day with a record, the
// day tabs (frame 1 the day shown, 2 a day with a record, 3 one without),
// the player's group and reward of the latest day, and the day's detail.
class CardFightDailyView : public ria::ViewComponent {
 public:
  CardFightDailyView();
  const char* className() const override { return "CardFightDailyView"; }

  void setUserInfo(const user::UserInfoVo& profile) { userInfo = profile; }
  void setFightData(int type, const platform::Json& day1, const platform::Json& day2, const platform::Json& day3);
  void setDailys(const platform::Json& day1, const platform::Json& day2, const platform::Json& day3);
  void update() {}
  void setNull();
  // Shows that day's page, if it has a record.
  void showDay(int day);
  int tabFrame(int day) const;
  platform::Sprite* page(int day) const { return pages_[size_t(day - 1)]; }
  // The text of a bracket group; "notJoinRace" for none.
  static std::string groupText(int group);

  int type = 0;
  user::UserInfoVo userInfo;
  int currentDay = 1;
  int _day = 0;
  platform::Json _day3Info;
  bool hasJoin = false;

 private:
  void tapped(const std::string& name, platform::DisplayObject* target);
  platform::Sprite* ui_ = nullptr;
  std::array<platform::Sprite*, 3> pages_{};
  std::array<bool, 3> present_{};
  // The players shown in the day-2 slots: winner1, winner2, loser1, loser2.
  std::array<platform::Json, 4> slotPlayers_;
};

}  // namespace card::cardFight
