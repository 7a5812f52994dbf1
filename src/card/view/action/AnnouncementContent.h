#pragma once
#include <memory>

#include "card/controller/action/ActionBanners.h"
#include "card/vo/action/ActivityInfo.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class MovieClip;
}  // namespace platform

namespace card::action {

// One event row: the event's banner (stored on the device or downloaded,
// drawn at 880 by 233), the claim button while the award can be claimed,
// and the detail button that opens the event's page in the system browser.
class AnnouncementContent : public platform::Sprite {
 public:
  AnnouncementContent();
  ~AnnouncementContent() override;
  const char* className() const override { return "AnnouncementContent"; }

  void setData(const std::shared_ptr<ActivityInfo>& activity);
  // Shows the banner: the stored one when its name and size match, else
  // the download.
  void startLoadingUrl();
  void clearLoader();
  void dispose();
  // A tap on the row (the list reports it): the claim or the detail button.
  void tap(platform::DisplayObject* target);

  const std::shared_ptr<ActivityInfo>& activity() const { return activity_; }
  platform::Bitmap* banner() const { return banner_; }
  platform::MovieClip* loadingClip() const { return loading_; }
  bool downloading() const { return listener_ != nullptr; }

 private:
  void showBanner(const std::shared_ptr<platform::BitmapData>& picture);

  platform::Sprite* mc_ = nullptr;
  platform::Bitmap* banner_ = nullptr;
  platform::MovieClip* loading_ = nullptr;
  std::shared_ptr<ActivityInfo> activity_;
  std::shared_ptr<ActionBanners::Shown> listener_;
};

}  // namespace card::action
