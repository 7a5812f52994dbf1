#pragma once
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
}

namespace card::action {

class AnnouncementPanel;
class LoginRewardPanel;
class RewardPanel;
class WeiboPanel;

// The activities panel: the tab strip and the four faces, one shown at a
// time (the lasting-login face hides the strip). It routes every tap in
// the panel, moves the list faces' scroll thumb, lights and clears the
// welfare tab's badge and sends the level-welfare claim. It stays
// invisible, and takes no taps, until the first answer shows a face.
class ActionView : public ria::ViewComponent {
 public:
  static constexpr int STATE_REWARD = 0;
  static constexpr int STATE_ANNOUNCEMENT = 1;
  static constexpr int STATE_WEIBO = 2;
  static constexpr int STATE_LOGIN_REWARDS = 3;

  ActionView();
  ~ActionView() override;
  const char* className() const override { return "ActionView"; }

  void init();
  void showUI(int face = STATE_REWARD);
  void hideUI();
  void updateByStatus();
  void update();
  void setWelfareDatas(const std::shared_ptr<platform::Json>& level,
                       const std::vector<std::shared_ptr<platform::Json>>& pay);
  void addAnimation();
  void removeAnimation();
  void dispose() override;

  int face() const { return face_; }
  bool badgeShown() const;
  platform::Sprite* actionPanel = nullptr;
  AnnouncementPanel* annoucementPanel = nullptr;
  RewardPanel* rewardPanel = nullptr;
  WeiboPanel* weiboPanel = nullptr;
  LoginRewardPanel* loginRewardPanel = nullptr;
  // The scroll bar's thumb and track (tests).
  platform::DisplayObject* thumb() const;
  platform::DisplayObject* track() const;

 private:
  void tapped(platform::DisplayObject* target);
  void pressed(platform::DisplayObject* target);
  void claimLevelWelfare();
  void tabFrames(int reward, int announcement, int weibo);
  platform::MovieClip* tab(const char* name) const;
  void clear();

  int face_ = STATE_ANNOUNCEMENT;
  std::unique_ptr<platform::MovieClip> badgeHeld_;
  platform::MovieClip* badge_ = nullptr;
};

}  // namespace card::action
