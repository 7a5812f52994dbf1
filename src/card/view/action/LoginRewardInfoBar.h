#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace card::action {

// One day of the lasting-login rewards: the day, the reward's count and
// name, its picture with its stars and the badge of its kind, and by its
// status the not-yet mark (0), the claim button (1) or the received mark
// (2). A claim shows the reward's slideshow from the row's own entry; when
// it closes the row is received, the lobby's lasting-login button follows
// the answer's state and the profile is reloaded.
class LoginRewardInfoBar : public platform::Sprite {
 public:
  LoginRewardInfoBar();
  ~LoginRewardInfoBar() override;
  const char* className() const override { return "LoginRewardInfoBar"; }

  // An entry, or null for the empty row.
  void update(const platform::Json& entry);
  void setStatus(int status);
  void setDay(int day);
  void setReward(const std::string& text);
  void setIcon(const platform::Json& entry);
  void receiveRewardsSuccess(const platform::Json& answer);
  // A tap the list reported: the picture (its detail), the claim button.
  void tap(platform::DisplayObject* target);
  void dispose();

  const platform::Json& vo() const { return vo_; }
  int badgeType() const { return badgeType_; }
  int stars() const { return stars_; }
  bool chipShown() const;
  const std::any& tapRecord() const { return record_; }
  platform::Bitmap* picture() const { return picture_; }
  // The row's text, as update writes it.
  static std::string rewardText(const platform::Json& entry);

 private:
  void markReceived(int actStatus);
  void drawStars(int count);

  platform::Sprite* mc_ = nullptr;
  platform::Sprite* head_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  platform::Bitmap* chip_ = nullptr;
  platform::Sprite* starLayer_ = nullptr;
  platform::DisplayObject* badge_ = nullptr;
  std::shared_ptr<platform::BitmapData> coins_, tickets_, star_;
  platform::Json vo_;
  std::any record_;
  int badgeType_ = 0;
  int stars_ = 0;
};

}  // namespace card::action
