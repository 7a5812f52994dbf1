#pragma once
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "ria/utils/managers/PictureCache.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class BitmapData;
class TextField;
class UrlLoader;
}  // namespace platform

namespace card::util {
class VerticalAchSlide;
}

namespace card::social {

class SnsView;

// The holder of the gift screen; its container is the social controller.
class SocialActionView : public ria::ViewComponent {
 public:
  SocialActionView();
  const char* className() const override { return "SocialActionView"; }
  SnsView* snsView = nullptr;
  void dispose() override;
};

// One friend of either list: the name, the picture and the tick. A tap on
// its frame flips the entry's isSelected.
class SnsFriendInfoBar : public platform::Sprite {
 public:
  // The file cache folder of the friends' pictures.
  static constexpr const char* kIconFolder = "facebook_friendIcon/";
  // That folder of the shared picture cache: the files as they came, each
  // kept decoded at no more than the size a row shows it at.
  static const ria::PictureCache::Folder& portraits();

  SnsFriendInfoBar();
  ~SnsFriendInfoBar() override;
  const char* className() const override { return "SnsFriendInfoBar"; }

  // entry may be null: the row then shows "none" and the default picture.
  void update(platform::Json* entry);
  void setSelectStatus(bool on);
  void setFriendName(const std::string& text);
  void setHeadIcon(const std::string& address);
  void dispose();
  // A tap fell on the row at the object: true when it flipped the tick.
  bool tap(platform::DisplayObject* target);

  // The cache name of a picture address: a hash of the whole address, so
  // that two friends' pictures never share a file and no name leaves the folder.
  static std::string cacheName(const std::string& address);
  platform::Bitmap* picture() const { return picture_; }
  bool downloading() const { return loader_ != nullptr; }

 private:
  void show(std::shared_ptr<platform::BitmapData> picture);
  void downloaded(const std::string& address);
  void failed();
  platform::Json* entry_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  std::shared_ptr<platform::UrlLoader> loader_;
};

// The gift screen: the help-request list (status 0) or the gift list
// (status 1) with its buttons and tabs.
class SnsView : public platform::Sprite {
 public:
  static constexpr int STATUS_REQUEST_SAVING = 0;
  static constexpr int STATUS_CAPACITY_CONTROL = 1;

  explicit SnsView(SocialActionView& holder);
  const char* className() const override { return "SnsView"; }

  int status = STATUS_REQUEST_SAVING;
  void showRequestSaving(platform::Json& rows, int count);
  void showCapacityController(platform::Json& rows, int current, int maximum);
  void update();
  void dispose();
  util::VerticalAchSlide* list() const { return list_; }
  platform::TextField* info() const { return info_; }
  platform::DisplayObject* child(const std::string& name) const { return getChildByName(name); }

 private:
  void updateFriendList(platform::Json& rows);
  SocialActionView& holder_;
  platform::TextField* info_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

// The small popup that offers to send energy (mode 0) or to ask friends
// for it or buy it (mode 1).
class SnsAskPopup : public ria::ViewComponent {
 public:
  SnsAskPopup();
  const char* className() const override { return "SnsAskPopup"; }
  void showCapacity(int mode);
  void dispose() override;
};

}  // namespace card::social
