#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
class Timer;
}  // namespace platform

namespace card::fight {

// A player's speech bubble in a live battle. A line pops up growing from
// nothing, stays five seconds, and the bubble stays busy one second more
// so that the next line does not follow at once.
class FightChatPanel : public platform::Sprite {
 public:
  // flipped 1: the upper bubble, its shapes turned over top to bottom.
  explicit FightChatPanel(int flipped = 0);
  ~FightChatPanel() override;

  void showChat(const std::string& text);
  // True while the bubble's timer runs (shown, or hidden in its last second).
  bool isShowing() const;
  void hide();
  void dispose();
  platform::TextField* info() const { return info_; }
  // Milliseconds counted by the timer so far.
  int elapsed() const { return elapsed_; }

 private:
  void onTimer();
  void grow();
  platform::TextField* info_ = nullptr;
  std::unique_ptr<platform::Timer> timer_;
  int elapsed_ = 0;
  // Bumped by every showChat: the growth of an earlier line stops.
  uint64_t run_ = 0;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace card::fight
