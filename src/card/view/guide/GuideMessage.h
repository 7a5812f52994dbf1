#pragma once
#include <any>
#include <deque>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"

namespace card::guide {

class GuideRewardView;

// The sliding banner: a full-screen sprite (transparent, so that it takes
// every tap while on screen) whose content slides in from the right edge
// 100 a frame, stops at x 160 (SLIDE_STOP), waits for a tap, slides out to
// the left and makes way for the next message of its queue; when the queue
// has run out it sends SLIDE_OVER. Its second mode is a typed description
// frame with two name plates.
class GuideMessage : public platform::Sprite {
 public:
  // Message types.
  static constexpr int CARD = 1;
  static constexpr int RUNE = 2;
  static constexpr int GOLD = 3;
  static constexpr int ACHIEVEMENT = 4;
  static constexpr int DESC = 5;
  static constexpr int SOLO_DESC = 6;
  static constexpr int USER_UPGRADE = 7;
  static constexpr int TICKET = 8;
  static constexpr int DIM = 9;
  static constexpr int CARD_CHIP = 10;
  static constexpr int DUST = 11;

  static constexpr int MODE_DESC = 1;
  static constexpr int MODE_BANNER = 2;
  static constexpr double kStartX = 960;
  static constexpr double kStopX = 160;
  static constexpr double kY = 200;
  static constexpr double kStep = 100;

  GuideMessage();
  ~GuideMessage() override;
  const char* className() const override { return "GuideMessage"; }

  // The queues become these lists; the first message slides in.
  void setMsg(std::deque<std::any> items, std::deque<platform::Json> texts, std::deque<int> types);
  // Appends a message; a banner that is not running starts over with its
  // queues as they stand.
  void addMessage(std::any item, platform::Json text, int type);
  // The description mode: the text typed from its first character, the two
  // plates named (an empty name hides its plate), at pos when given.
  void setDesc(const std::string& text, const std::string& playerName, const std::string& npcName,
               std::optional<platform::Point> pos = std::nullopt);
  // A press or a release on the banner.
  void onClick(platform::Event& event);
  // What a release on the banner does in banner mode: a stopped message
  // slides out (nothing while one slides).
  void slideOut();
  void setNull() {}

  int mode() const { return mode_; }
  bool running() const { return running_; }
  bool stopped() const { return stopped_; }
  bool slidingIn() const { return slidingIn_; }
  size_t queued() const { return types_.size(); }
  GuideRewardView* content() const { return content_.get(); }
  platform::Sprite* descFrame() const { return desc_.get(); }

 private:
  void frame();
  void drawFirst();
  void nextMessage();
  void typeStep();
  void showTyped(size_t characters);

  platform::WeakRef<GuideRewardView> content_;
  std::unique_ptr<GuideRewardView> contentOff_;
  platform::WeakRef<platform::Sprite> desc_;
  std::unique_ptr<platform::Sprite> descOff_;
  std::deque<std::any> items_;
  std::deque<platform::Json> texts_;
  std::deque<int> types_;
  int mode_ = MODE_BANNER;
  bool slidingIn_ = false;
  bool slidingOut_ = false;
  bool stopped_ = false;
  bool running_ = false;
  // The description's text and how many of its characters show.
  std::u32string descText_;
  size_t descShown_ = 0;
  bool typing_ = false;
};

}  // namespace card::guide
