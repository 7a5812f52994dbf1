#pragma once
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::cardFight {

// One race of the race list: its fee, last champion and state, the button
// its state offers (apply, the own card group or the race's detail), the
// rules and the countdown to the next race.
class CardFightApplyItem : public platform::Sprite {
 public:
  CardFightApplyItem();
  void setData(const platform::Json& race);
  // The once-per-frame countdown step.
  void timeUpdate();
  void dispose();

  const platform::Json& data() const { return data_; }
  int countDown() const { return countDown_; }
  // Which of the three state buttons shows: "btn_apply", "btn_cardGroup" or "btn_raceDetail".
  std::string stateButton() const;

 private:
  void tapped(const std::string& name);
  void showCountDown();
  std::string stateMark() const;
  // Open to entries, entered, or before the first race: the states that
  // show the last champion and the countdown.
  bool open() const;
  platform::Json data_;
  platform::Sprite* ui_ = nullptr;
  int type_ = 0;
  int status_ = 0;
  int countDown_ = 0;
  // Unset until the first step: that step counts at once, so the list's first
  // frame already shows one second less than the server's countdown.
  std::optional<double> lastStep_;
};

}  // namespace card::cardFight
