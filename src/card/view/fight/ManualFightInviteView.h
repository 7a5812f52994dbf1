#pragma once
#include <deque>
#include <functional>
#include <string>

#include "card/view/fight/ManualFightInviteInfo.h"
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::fight {

// The lobby's duel-invitation list: one row per pending invitation in a
// touch-scrolled list, rebuilt every lobby second while it is open.
class ManualFightInviteView : public platform::Sprite {
 public:
  explicit ManualFightInviteView(ManualFightInviteInfo::Answer answer);
  ~ManualFightInviteView() override;
  const char* className() const override { return "ManualFightInviteView"; }

  // Makes the clip and the list from the invitations.
  void init(const std::deque<platform::Json>& invites);
  // Passes the frame to the list.
  void update();
  // While open: empties the list and fills it again.
  void updateList(const std::deque<platform::Json>& invites);
  // Drops the list and the clip and takes the view off the screen.
  void dispose();
  bool isOpen() const { return clip_ != nullptr; }
  // Told when the close button closed the list.
  std::function<void()> closed;

  util::VerticalAchSlide* list() const { return list_; }

 private:
  void fill(const std::deque<platform::Json>& invites);
  ManualFightInviteInfo::Answer answer_;
  platform::Sprite* clip_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::fight
