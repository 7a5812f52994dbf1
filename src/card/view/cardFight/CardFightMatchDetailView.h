#pragma once
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::cardFight {

// One match of a race day: the winner and the loser (or no opponent), each
// with a button to their cards, and on day 3 the replay.
class CardFightMatchDetailItem : public platform::Sprite {
 public:
  CardFightMatchDetailItem();
  void setData(const platform::Json& record);
  void showReplay(bool shown);
  const platform::Json& data() const { return data_; }

 private:
  platform::Json data_;
  platform::Sprite* ui_ = nullptr;
};

// The match list of one race day: the player's own matches or a friend's.
class CardFightMatchDetailView : public ria::ViewComponent {
 public:
  CardFightMatchDetailView();
  const char* className() const override { return "CardFightMatchDetailView"; }
  void setParam(int type, bool isMyself, int day);
  void setMyButton(bool flag, bool show);
  void setInfos(const platform::Json& records, bool hasJoin);
  void update();
  void setNull();

  int type = 0;
  bool isMyself = false;
  int date = 1;
  util::VerticalAchSlide* list() const { return list_; }
  platform::Sprite* ui() const { return ui_; }

 private:
  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::cardFight
