#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class MouseEvent;
class MovieClip;
class TextField;
}  // namespace platform

namespace card::arena {

class ThievesVo;

// One row of the list screen's thief list and journey-boss list: the kind
// of thief (or the boss's name in its grade's colour), who found it, its
// level, the rounds fought, its HP coloured by what is left, the last
// attacker, and whether it is caught, still there (the flee countdown) or
// gone; a beaten journey boss whose reward can still be taken shows the
// receive button instead of its state. The row redraws from its record on
// every updateData, which the hub's tick calls once a second, so the
// countdown the lobby's tick lowers runs in the row.
//
// A tap on the row selects it through the list's own tap event; the row
// itself acts only on a tap on the receive button.
class ThiefInfoBar : public platform::Sprite {
 public:
  static constexpr int STATUS_UNSELECTED = 0;
  static constexpr int STATUS_SELECTED = 1;
  // The kinds' colours, and the states'.
  static constexpr uint32_t kMysticColor = 0x378AFB;
  static constexpr uint32_t kEliteColor = 0x8C2BD5;
  static constexpr uint32_t kCaughtColor = 0xFFFF00;
  static constexpr uint32_t kFleeingColor = 0xFF0000;
  static constexpr uint32_t kFledColor = 0x33FFCC;

  ThiefInfoBar();
  ~ThiefInfoBar() override;
  const char* className() const override { return "ThiefInfoBar"; }

  // The record at that place of a list of the thief model (which lives as
  // long as the program), so that the row follows the lobby's tick. Draws
  // nothing.
  void setVo(const std::vector<ThievesVo>* list, size_t index);
  // Redraws the row from its record: finder, level, rounds, kind, last
  // attacker, state, HP, head picture. Nothing without a record.
  void updateData();
  // STATUS_SELECTED shows the chosen frame, STATUS_UNSELECTED the plain
  // one; another value is only kept.
  void setStatus(int status);
  int status() const { return status_; }

  void setFinder(const std::string& name);
  void setLevel(int32_t level);
  void setRound(int32_t round);
  void setType(const ThievesVo& vo);
  void setLastAtt(const std::string& name);
  void setState(const ThievesVo& vo);
  void setFightData(int32_t current, int32_t max);
  void setHeadIcon(std::shared_ptr<platform::BitmapData> picture);
  // Lets go of the head picture (the picture cache's) and of the taps.
  void dispose();

  // The colour of the current HP: red at a fifth of the maximum or less,
  // yellow at half or less, white above.
  static uint32_t hpColor(int32_t current, int32_t max);
  // A journey boss's name colour by grade (1 to 5); none for another grade.
  static bool gradeColor(int32_t grade, uint32_t& color);
  // The card whose photo is the head picture of that avatar and sex.
  static int32_t headCardId(const std::string& avatar, int32_t sex);

  // What the row shows (tests and diagnostics).
  platform::TextField* field(const std::string& name) const;
  platform::Bitmap* headIcon() const { return head_; }
  bool receiveShown() const;
  const ThievesVo* vo() const;

 private:
  void tapped(platform::MouseEvent& e);

  platform::MovieClip* clip_ = nullptr;
  platform::DisplayObject* headPlace_ = nullptr;
  platform::DisplayObject* receive_ = nullptr;
  platform::Bitmap* head_ = nullptr;
  const std::vector<ThievesVo>* list_ = nullptr;
  size_t index_ = 0;
  int status_ = STATUS_UNSELECTED;
};

}  // namespace card::arena
