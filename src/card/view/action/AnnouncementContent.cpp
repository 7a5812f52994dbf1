/*
 * Shows one event as a banner with a gift button and a detail button. setData() comes first, since
 * startLoadingUrl() and tap() both read the activity it stores. The banner comes from the stored
 * pictures or from a download, and listener_ is the row's link to that download: letting go of it
 * is how the row stops waiting.
 */
#include "card/view/action/AnnouncementContent.h"

#include "card/config/BitmapDefault.h"
#include "card/controller/action/ActionController.h"
#include "card/model/action/ActionModel.h"
#include "card/res/action/ActionClips.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/ports/WebAddress.h"

namespace card::action {

using res::ActionClips;

AnnouncementContent::AnnouncementContent() {
  setName("AnnouncementContent");
  mc_ = addChild(ActionClips::announcementContent());
  // The banner lies directly beneath the claim button.
  banner_ = mc_->addChildAt(std::make_unique<platform::Bitmap>(),
                            mc_->getChildIndex(mc_->getChildByName("btn_takeGift")));
  banner_->setName("img_banner");
  banner_->setSmoothing(config::BitmapDefault::smoothing);
  auto loading = ActionClips::loading();
  loading->setPosition(ActionClips::kBannerWidth / 2, ActionClips::kBannerHeight / 2);
  loading->setVisible(false);
  loading_ = mc_->addChild(std::move(loading));
}

AnnouncementContent::~AnnouncementContent() = default;

void AnnouncementContent::setData(const std::shared_ptr<ActivityInfo>& activity) {
  activity_ = activity;
  // Without an activity, or with CanAward other than 1, the gift button is hidden.
  if (auto* take = mc_->getChildByName("btn_takeGift")) take->setVisible(activity_ && activity_->CanAward == 1);
}

void AnnouncementContent::showBanner(const std::shared_ptr<platform::BitmapData>& picture) {
  banner_->setBitmapData(picture);
  // A null picture clears the banner, and an empty one returns before its size is divided by.
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
  // Each axis is scaled by itself, so the picture fills the banner whatever its proportions: one
  // of half the banner's width gets a scaleX of 2.
  banner_->setScaleX(ActionClips::kBannerWidth / picture->width());
  banner_->setScaleY(ActionClips::kBannerHeight / picture->height());
}

void AnnouncementContent::startLoadingUrl() {
  if (!activity_ || activity_->Pic.empty()) return;
  const std::string pic = activity_->Pic;
  if (auto picture = ActionBanners::stored(ActionController::getInstance().actionPics, pic)) {
    showBanner(picture);
    return;
  }
  // Lets go of an earlier download first, so that its picture cannot land on the activity now
  // shown.
  clearLoader();
  listener_ = std::make_shared<ActionBanners::Shown>([this](const ActionBanners::Picture& picture) {
    listener_.reset();
    // Stopped as well as hidden, so that the animation does not play on unseen.
    loading_->gotoAndStop(1);
    loading_->setVisible(false);
    // A failed download leaves the row without a banner; its buttons work.
    if (picture) showBanner(picture);
  });
  // Shown before the download is started: if the answer came at once, showing it afterwards would
  // leave it on for good.
  loading_->setVisible(true);
  loading_->gotoAndPlay(1);
  ActionBanners::download(pic, listener_);
}

void AnnouncementContent::clearLoader() { listener_.reset(); }

// Climbs from the tapped object to the row, so a tap on a part inside a button counts for that
// button.
void AnnouncementContent::tap(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o->name() == "btn_takeGift") {
      // A hidden button sends no request, even if a tap is reported on it.
      if (activity_ && o->visible()) ActionModel::getInstance().requestActivityAward(activity_->ActivityId);
      return;
    }
    if (o->name() == "btn_detail") {
      // Only a web address leaves for the browser, as one argument.
      if (!activity_ || activity_->Url.empty()) return;
      std::string why;
      if (!platform::isWebAddress(activity_->Url, &why)) {
        platform::Log::warn("action", "an event page that is no web address is not opened: " + why);
        return;
      }
      platform::Ports::browser().open(activity_->Url);
      return;
    }
  }
}

void AnnouncementContent::dispose() {
  // A download still running completes and is stored; this row no longer hears of it.
  clearLoader();
  // Lets go of the picture, so a row out of use does not keep it in memory.
  banner_->setBitmapData(nullptr);
}

}  // namespace card::action
