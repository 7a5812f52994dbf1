#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::cardFight {

// One player's races of a day: the player from the list's first match, the
// group and reward from its last, and the button to the matches.
class CardFightFriendItem : public platform::Sprite {
 public:
  CardFightFriendItem();
  void setDatas(const platform::Json& list);
  const platform::Json& datas() const { return list_; }

 private:
  platform::Json list_;
  platform::Sprite* ui_ = nullptr;
};

// The friends' races of day 1 or 2, or the last four's of day 3.
class CardFightFriendRaceView : public ria::ViewComponent {
 public:
  CardFightFriendRaceView();
  const char* className() const override { return "CardFightFriendRaceView"; }
  void setRaceData(const platform::Json& races, int type, int day, bool friendMode);
  void setFriends(const std::vector<platform::Json>& friends);
  void update();
  void dispose() override;

  int type = 0;
  int date = 1;
  std::vector<platform::Json> friends;
  // The schedule's last took-part flag, which the own-race button sends on.
  bool hasJoin = false;
  util::VerticalAchSlide* list() const { return list_; }

 private:
  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::cardFight
