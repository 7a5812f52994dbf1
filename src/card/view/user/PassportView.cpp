/*
 * Offers the ways to log in and turns a tap on one of them into a controller action. The
 * constructor decides which buttons are visible, first from the hardware address and then from the
 * type, and onTap maps the button name to "show", "showPlatform" or the Facebook login. The web
 * login is the one delayed path: its timer id is kept in webTimeout_, where 0 means that none is
 * pending, and both dispose and the destructor cancel it.
 */
#include "card/view/user/PassportView.h"

#include "card/controller/user/AndroidFacebookController.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/res/start/StartPictures.h"
#include "card/res/user/NorthEnLoginPanelMc.h"
#include "card/util/UDTool.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Timer.h"

namespace card::user {

namespace {
// The button the tap landed on or inside, or "".
std::string buttonOf(const platform::DisplayObject* obj) {
  // Climbs from the tapped object towards the root, so a tap on a label or picture inside a button
  // counts as that button.
  for (; obj; obj = obj->parent()) {
    const std::string& n = obj->name();
    if (n == "btn_udid" || n == "btn_web" || n == "btn_facebooklLogin" || n == "btn_accountLogin") return n;
  }
  return "";
}
}  // namespace

PassportView::PassportView(int type) : type_(type) {
  setName("PassportView");
  // The login covers the whole screen: the start-up's night field lies
  // behind the panel.
  auto* backdrop = addNew<platform::Bitmap>(start::StartPictures::get(start::StartPictures::LOGO_BACKGROUND));
  backdrop->setName("bg_login");
  auto* panel = addNew<NorthEnLoginPanelMc>();
  if (auto* cwan = panel->getChildByName("btn_cwan")) cwan->setVisible(false);
  // A device that reports the placeholder address is offered the account login in place of the
  // quick and web logins.
  const bool noAddress = util::UDTool::UDID() == kNoHardwareAddress;
  auto show = [panel](const char* name, bool on) {
    if (auto* b = panel->getChildByName(name)) b->setVisible(on);
  };
  show("btn_udid", !noAddress);
  show("btn_web", !noAddress);
  show("btn_accountLogin", noAddress);
  show("btn_facebooklLogin", true);
  // The platform-passport kinds of other editions: one login button each,
  // moved to where the other one stood.
  if (type_ == TYPE_PLATFORM) {
    // This runs after the general choice above and narrows it: a button already hidden for want of
    // an address stays hidden, though it is still moved.
    show("btn_web", false);
    if (auto* b = panel->getChildByName("btn_udid")) b->setY(b->y() + 80);
  } else if (type_ == TYPE_MP) {
    show("btn_udid", false);
    if (auto* b = panel->getChildByName("btn_web")) b->setY(b->y() - 80);
  }
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); }, false, 0, this);
}

PassportView::~PassportView() {
  // Covers a view destroyed without dispose. After dispose the id is 0 and nothing is left to
  // cancel.
  if (webTimeout_) platform::clearTimeout(webTimeout_);
}

void PassportView::dispose() {
  removeListenersOf(this);
  if (webTimeout_) platform::clearTimeout(webTimeout_);
  webTimeout_ = 0;
}

void PassportView::onTap(platform::Event& e) {
  const std::string button = buttonOf(dynamic_cast<platform::DisplayObject*>(e.target()));
  MobileTrackerManager& tracker = MobileTrackerManager::getInstance();
  // This test must stand before the plain "btn_udid" one, which would otherwise take the tap and
  // raise "show".
  if (button == "btn_udid" && type_ == TYPE_PLATFORM) {
    callMethod("showPlatform", "udid");
  } else if (button == "btn_udid") {
    callMethod("show", "udid");
    tracker.trackAction("Click Quick Login");
  } else if (button == "btn_web") {
    tracker.trackAction("Click Register");
    // The timer holds the view weakly, so it does nothing if the view is gone when it fires.
    platform::WeakRef<PassportView> self(this);
    // A second tap within the delay restarts it, so two quick taps raise "show" once.
    if (webTimeout_) platform::clearTimeout(webTimeout_);
    webTimeout_ = platform::setTimeout(
        [self] {
          if (PassportView* view = self.get()) {
            // The id is spent once the timer fires. It is cleared before the call because the
            // controller may dispose of the view in answer.
            view->webTimeout_ = 0;
            view->callMethod("show", "web");
          }
        },
        kWebDelayMs);
  } else if (button == "btn_facebooklLogin") {
    // A successful login comes back through the controller's "show"; a
    // failed or cancelled one changes nothing here.
    AndroidFacebookController::getInstance().login(false);
    tracker.trackAction("Click FB Connect");
  } else if (button == "btn_accountLogin") {
    callMethod("show", "web");
  }
}

}  // namespace card::user
