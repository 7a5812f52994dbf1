#pragma once
#include <memory>
#include <vector>

#include "card/vo/action/ActionAnswers.h"
#include "platform/display/Geom.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace card::card {
class ItemBase;
}

namespace card::sign {

// The month's sign-in calendar: each day's award in its cell (five days a
// row, top to bottom), a seal on every signed day up to the twentieth, and
// the seal pressed onto the latest signed day. Any tap on it sends "close".
class SigninView : public ria::ViewComponent {
 public:
  using CalendarAward = action::ActionAnswers::CalendarAward;

  SigninView();
  ~SigninView() override;
  const char* className() const override { return "SigninView"; }

  // Fills the calendar: the month (kept hidden), the signed days and the
  // month's awards.
  void setData(int month, int signedDays, const std::vector<CalendarAward>& awards);
  void dispose() override;

  // The top-left corner of a day's cell: row ceil(day / 5) - 1, column
  // (day - 1) mod 5 (day 0 lies one cell up and left of day 1).
  static platform::Point cellOrigin(int day);

  // What it shows (tests): the award picture of a day, the seals, the
  // animation while it plays.
  platform::DisplayObject* awardOf(int day) const;
  int stamps() const;
  platform::MovieClip* animation() const;
  platform::TextField* monthField() const;

 private:
  void place(std::unique_ptr<platform::DisplayObject> picture, int day);
  void clearCells();

  platform::Sprite* mc_ = nullptr;
  platform::Sprite* cells_ = nullptr;
  platform::Sprite* seals_ = nullptr;
  std::vector<std::pair<int, platform::DisplayObject*>> awards_;
  std::vector<card::ItemBase*> widgets_;
  platform::MovieClip* animation_ = nullptr;
};

}  // namespace card::sign
