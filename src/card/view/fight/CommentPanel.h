#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::fight {

// The spectators' comments of a live battle: each flies in from the right
// edge at a random height in a random colour and leaves on the left. Takes
// no taps.
class CommentPanel : public platform::Sprite {
 public:
  static constexpr double SPEED = 5;
  static constexpr size_t MAX_COMMENT_NUM = 7;
  // Comments waiting to fly in; a new one beyond them drops the oldest.
  static constexpr size_t MAX_WAITING_COMMENTS = 40;
  static constexpr double UP_LINE = 40;
  static constexpr double DOWN_LINE = 600;

  CommentPanel();
  ~CommentPanel() override;
  void addComment(const std::string& text);
  // One step: the next waiting comment starts while few enough fly, and
  // every flying comment moves left.
  void updateMovingText();
  void setCommentMove(const std::string& text);
  void dispose();

  size_t waiting() const { return queue_.size(); }
  const std::vector<platform::TextField*>& moving() const { return moving_; }

 private:
  std::deque<std::string> queue_;
  std::vector<platform::TextField*> moving_;
  std::vector<platform::TextField*> free_;
};

}  // namespace card::fight
