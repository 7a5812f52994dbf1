#pragma once
#include <functional>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::fight {

// The lobby's waiting dialog: the own invitation waits for the friend's
// answer (1), an accepted invitation for its battle (2), and the peak war's
// four connection steps (3 to 6) for their servers. A bar fills in 30 lobby
// seconds; the dialog gives up with its message on the 31st. Only the peak
// war's steps can be cancelled, which closes both of its connections.
class InviteWaiting : public platform::Sprite {
 public:
  static constexpr int LOADING_WIDTH = 457;
  struct Hooks {
    // A message box. Default: the dialog service's.
    std::function<void(const std::string& text)> showMessage;
    // Closes the peak war's named connections "matching" and "fighting".
    // Default: the socket manager's.
    std::function<void()> closePeakConnections;
  };
  static Hooks& hooks();

  InviteWaiting();
  const char* className() const override { return "InviteWaiting"; }

  // Opens (or starts over) in a type; address is shown by types 3 to 6.
  void showWaitingInfo(int type, const std::string& address = "");
  // One lobby second.
  void timerHandler();
  // Leaves the screen and stops waiting.
  void dispose();

  int type() const { return type_; }
  int count() const { return count_; }
  bool waiting() const { return flag_; }
  int timeWaiting() const { return timeWaiting_; }
  const std::string& info() const { return info_; }
  platform::TextField* infoField() const { return txtInfo_; }
  double loadingWidth() const { return loadingWidth_; }

 private:
  void cancel();
  void message(const std::string& text);

  int type_ = 0;
  int count_ = 0;
  bool flag_ = false;
  int timeWaiting_ = 30;
  double loadingWidth_ = 0;
  std::string info_;
  platform::Sprite* clip_ = nullptr;
  platform::TextField* txtInfo_ = nullptr;
  platform::Sprite* loading_ = nullptr;
  platform::DisplayObject* cancel_ = nullptr;
  uint64_t tap_ = 0;
};

}  // namespace card::fight
