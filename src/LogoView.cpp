#include "LogoView.h"

#include "CardMain.h"
#include "card/config/BitmapDefault.h"
#include "card/config/EditionSettings.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/edition/EditionHooks.h"
#include "card/controller/user/FaceBookController.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/res/start/StartPictures.h"
#include "card/util/ExtraTools.h"
#include "card/view/user/UserAgreementView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/view/ViewComponent.h"

namespace card {

using config::EditionSettings;
using user::MobileTrackerManager;

namespace {
std::unique_ptr<platform::Bitmap> picture(const char* name) {
  auto bitmap = std::make_unique<platform::Bitmap>(
      start::StartPictures::get(name), platform::Bitmap::PixelSnapping::Auto, config::BitmapDefault::smoothing);
  bitmap->setName(name);
  return bitmap;
}

void release(platform::Bitmap* bitmap) {
  if (!bitmap) return;
  if (auto data = bitmap->bitmapData()) data->dispose();
  if (auto* parent = bitmap->parent()) parent->removeChild(bitmap);
}
}  // namespace

LogoView::LogoView(platform::DisplayObjectContainer* main) : main_(main) {
  setName("LogoView");
  ria::ShareObjManager::getInstance().clearShowTimeAD();
  addEventListener(
      platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { build(); }, false, 0, this);
}

LogoView::~LogoView() = default;

std::string LogoView::versionText() {
  return std::string("ver:") + CardMain::CLIENT_VERSION + " build:" + CardMain::CLIENT_BUILD;
}

void LogoView::build() {
  removeEventListeners(platform::Event::ADDED_TO_STAGE);
  background_ = addChild(picture(start::StartPictures::LOGO_BACKGROUND));

  auto overlay = std::make_unique<platform::Shape>();
  overlay->setName("logo_overlay");
  overlay->graphics().beginFill(0x000000, 153.0 / 255);
  overlay->graphics().drawRect(0, 0, 960, 640);
  overlay->graphics().endFill();
  overlay->setAlpha(0);
  overlay_ = addChild(std::move(overlay));

  auto logo = picture(start::StartPictures::LOGO);
  logo->setPosition((960 - logo->width()) / 2, (640 - logo->height()) / 2);
  logo->setAlpha(0);
  logo_ = addChild(std::move(logo));

  auto version = std::make_unique<platform::TextField>();
  version->setName("txt_version");
  version->setMouseEnabled(false);
  version->setSelectable(false);
  version->setDefaultTextFormat(platform::TextFormat("_sans", 11, 0xFFFFFF));
  version->setWidth(200);
  version->setHeight(20);
  version->setPosition(760, 600);
  version_ = addChild(std::move(version));
  // The field ends at the stage's right edge: a text wider than the field
  // (fonts differ between machines) takes a smaller size instead of being
  // cut there.
  util::ExtraTools::setTextField(version_.get(), versionText());

  platform::TweenOptions overlayFade;
  overlayFade.delaySec = kOverlayDelaySec;
  platform::tweenTo(overlay_.get(), kOverlayFadeSec, {{"alpha", kOverlayAlpha}}, overlayFade);
  platform::TweenOptions logoFade;
  logoFade.delaySec = kLogoDelaySec;
  platform::WeakRef<LogoView> self(this);
  logoFade.onComplete = [self] {
    if (LogoView* view = self.get()) view->logoComplete();
  };
  platform::tweenTo(logo_.get(), kLogoFadeSec, {{"alpha", 1.0}}, logoFade);

  startTracker();
}

void LogoView::startTracker() {
  MobileTrackerManager& tracker = MobileTrackerManager::getInstance();
  tracker.startTracker(EditionSettings::trackerAdvertiserId(), EditionSettings::trackerConversionKey());
  ria::ShareObjManager& store = ria::ShareObjManager::getInstance();
  // Both answers go unused; the calls keep the device mark and the stored
  // version current.
  store.getIsNewDevice();
  store.getIsUpdate(CardMain::CLIENT_VERSION);
  tracker.trackAction("Open");
  user::FaceBookController::getInstance().handler_init(EditionSettings::facebookAppId());
  edition::EditionHooks::logoShown(CardMain::CLIENT_VERSION);
}

void LogoView::logoComplete() {
  MobileTrackerManager::getInstance().trackAction("Click Game Logo");
  tapsCount_ = true;
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); }, false, 0, this);
  auto prompt = picture(start::StartPictures::PUSH_TEXT);
  prompt->setPosition(480 - prompt->width() / 2, kPromptY);
  prompt_ = addChild(std::move(prompt));
  blink();
}

void LogoView::blink() {
  platform::Bitmap* prompt = prompt_.get();
  if (!prompt) return;
  platform::WeakRef<LogoView> self(this);
  platform::TweenOptions out;
  out.delaySec = kBlinkSec;
  out.onComplete = [self] {
    LogoView* view = self.get();
    if (!view || !view->prompt_) return;
    platform::TweenOptions in;
    in.onComplete = [self] {
      if (LogoView* v = self.get()) v->blink();
    };
    platform::tweenTo(view->prompt_.get(), kBlinkSec, {{"alpha", 1.0}}, in);
  };
  platform::tweenTo(prompt, kBlinkSec, {{"alpha", 0.0}}, out);
}

void LogoView::onTap(platform::Event&) {
  if (!tapsCount_ || handedOver_) return;
  // With no server named there is no terms page to show and no account
  // server to reach: the player is told so, and how to name one, at every
  // tap.
  if (!config::UrlConfig::serverNamed()) {
    tell("server_not_set");
    return;
  }
  if (ria::ShareObjManager::getInstance().getUserAgreement() != 1) {
    config::UrlConfig::AGREEMENT_URL = EditionSettings::agreementUrl();
    const std::string& address = config::UrlConfig::AGREEMENT_URL;
    if (!address.empty()) {
      if (!terms_) {
        auto terms = std::make_unique<user::UserAgreementView>();
        terms->addEventListener(
            user::UserAgreementView::AGREE, [this](platform::Event&) { handOver(); }, false, 0, this);
        // Against servers of one's own the edition's terms page is often
        // nowhere: the player is told, and how to name one, in place of a
        // blank panel. The address is the edition's secret and is not shown.
        terms->addEventListener(
            user::UserAgreementView::UNREACHABLE,
            [this](platform::Event&) {
              platform::Log::error("logo",
                                   "the terms page (the setting agreement_url) cannot be reached; name yours with "
                                   "--set agreement_url=URL, or go on without one with --set agreement_url=");
              tell("agreement_unreachable");
            },
            false, 0, this);
        terms_ = addChild(std::move(terms));
        terms_.get()->init();
      }
      terms_.get()->showAgreeMent(address);
      return;
    }
  }
  handOver();
}

void LogoView::tell(const char* key) {
  // The tip's own words come through the views' text lookup, which the
  // application installs as it starts: the logo screen comes before.
  ria::ViewComponent::setLanFunction(&app::Application::langFunc);
  dialog::DialogController::getInstance().showTip(config::LanConfig::get(key), {}, main_.get());
}

void LogoView::handOver() {
  if (handedOver_) return;
  handedOver_ = true;
  MobileTrackerManager::getInstance().trackAction("Tap the Screen");
  platform::DisplayObjectContainer* main = main_.get();
  auto* rt = platform::Runtime::currentOrNull();

  if (user::UserAgreementView* terms = terms_.get()) {
    terms->removeListenersOf(this);
    terms->dispose();
    terms_.reset();
    // "agree" may still be on its way through the terms view.
    if (std::unique_ptr<platform::DisplayObject> owned = removeChild(terms); owned && rt)
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
  tapsCount_ = false;
  removeEventListeners(platform::MouseEvent::CLICK);
  if (platform::Bitmap* prompt = prompt_.get()) platform::killTweensOf(prompt);
  for (platform::Bitmap* b : {background_.get(), logo_.get(), prompt_.get()}) release(b);
  if (platform::TextField* version = version_.get()) removeChild(version);
  if (platform::Shape* overlay = overlay_.get()) removeChild(overlay);

  // This runs inside one of the screen's own handlers: it goes at the end
  // of the frame.
  if (parent()) {
    std::unique_ptr<platform::DisplayObject> self = parent()->removeChild(this);
    if (self && rt) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(self)));
  }
  app::Application::getInstance().init(main);
  if (rt) rt->pauseForGCIfCollectionImminent(0.3);
}

}  // namespace card
