#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace card::battle {

// The corps battle's fight messages: lines over the whole screen that rise
// and fade, the next starting once the one before has faded to 0.6. The
// attackers' names show in 0x50E8B4, the defenders' in 0xFF2828.
class ScrollInfoController : public ria::Controller<ScrollInfoController> {
 public:
  static constexpr uint32_t kAttackColour = 0x50E8B4;
  static constexpr uint32_t kDefendColour = 0xFF2828;

  struct Message {
    int type = 0;
    std::string first, second;
  };
  // A line on screen and where each name sits in its text.
  struct Line {
    platform::WeakRef<platform::TextField> field;
  };

  // Where the lines go (default: the application's main clip).
  static void setLayer(std::function<platform::DisplayObjectContainer*()> layer);

  void putCorpsFightInfo(int type, const std::string& firstName, const std::string& secondName = "");
  void showCorpsFightInfo();
  // Every frame: lines rise 2 px and fade by 0.01; a faded line goes.
  void update();
  void dispose() {}
  // Forgets the queued messages (a new replay starts with none).
  void clearQueue() { queue_.clear(); }

  const std::deque<Message>& queue() const { return queue_; }
  std::vector<platform::TextField*> lines() const;

  // The message text of a type with where the two names were placed
  // (byte offsets; npos for a name not placed).
  struct Placed {
    std::string text;
    size_t first = std::string::npos, second = std::string::npos;
  };
  static Placed compose(int type, const std::string& first, const std::string& second);

 private:
  std::deque<Message> queue_;
  std::vector<Line> lines_;
};

}  // namespace card::battle
