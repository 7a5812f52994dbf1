/*
 * Runs the Facebook dialogs in the web view and the panel through which friends ask for and give
 * energy. A dialog's outcome is read from the address it returns to: pageLoaded() compares each
 * loaded page with the partner pages and answers with a tip or a request for a list. The model's
 * answers come back through the response methods, which hand their lists to showUI(); the panel's
 * actions then send the ticked entries back to the model. init() clears popup, page and panel
 * before building, so one panel shows at a time.
 */
#include "card/controller/social/SocialController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/social/SocialModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/social/SocialClips.h"
#include "card/view/social/SnsViews.h"
#include "platform/app/Runtime.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/events/MouseEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/WebView.h"
#include "ria/utils/ServerAddress.h"
#include "ria/utils/HookRegistry.h"

namespace card::social {

using config::LanConfig;
using platform::Json;
using platform::percentEncode;

namespace {

constexpr const char* kLog = "social";
// Each page constant is the beginning of the redirect below it, which is how pageLoaded()
// recognises the return. fillRedirect() puts the player's Uid in $0 and the game's host in $1.
constexpr const char* kLoginPage = "facebook/fbLogin.php";
constexpr const char* kLoginRedirect = "facebook/fbLogin.php?params=$0_$1";
constexpr const char* kGiftPage = "facebook/fbRequest.php?sendType=1";
constexpr const char* kGiftRedirect = "facebook/fbRequest.php?sendType=1_$0_$1";
constexpr const char* kHelpPage = "facebook/fbRequest.php?sendType=2";
constexpr const char* kHelpRedirect = "facebook/fbRequest.php?sendType=2_$0_$1";

SocialModel& model() { return SocialModel::getInstance(); }

// The decoded value of a query parameter of the address, or none.
std::optional<std::string> queryValue(const std::string& address, const std::string& name) {
  const size_t q = address.find('?');
  if (q == std::string::npos) return std::nullopt;
  std::string query = address.substr(q + 1);
  // The fragment isn't part of the query; left in, it would stick to the last value.
  if (size_t hash = query.find('#'); hash != std::string::npos) query.resize(hash);
  size_t start = 0;
  // The comparison includes the size so that an empty last pair is looked at too; start then
  // passes the size and the loop ends.
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const size_t eq = pair.find('=');
    // The first match wins. For "a=1&request=7" the name "request" gives "7"; a bare "request"
    // gives an empty string, which still counts as present.
    if (platform::percentDecode(pair.substr(0, eq)) == name)
      return eq == std::string::npos ? std::string() : platform::percentDecode(pair.substr(eq + 1));
    start = end + 1;
  }
  return std::nullopt;
}

// The address lies on the partner page: it begins with the page and the
// page's own name or value ends there.
bool onPage(const std::string& address, const std::string& page) {
  // The character after the page keeps similar values apart: with a page ending in sendType=1, an
  // address going on with "_77" matches, while sendType=12 doesn't.
  if (address.rfind(page, 0) != 0) return false;
  if (address.size() == page.size()) return true;
  const char next = address[page.size()];
  return next == '_' || next == '&' || next == '?' || next == '#';
}

// Facebook sends the player back with an error when a dialog was left
// without doing anything.
bool cancelled(const std::string& address) {
  // Presence is enough: the values aren't looked at, and even an empty one counts.
  return queryValue(address, "error_code") || queryValue(address, "error") || queryValue(address, "error_reason");
}

}  // namespace

namespace {
using ListedHooks = SocialController::Hooks;
// Runs as a static initialiser, so the hooks are listed without any call from elsewhere. Without a
// mainClip hook the application's clip is used; the other two are simply not called when empty.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "SocialController", &SocialController::hooks,
    {
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
        RIA_HOOK(ListedHooks, awardPopUpToFront),
        RIA_HOOK(ListedHooks, buyEnergy),
    });
}  // namespace

SocialController::Hooks& SocialController::hooks() {
  static Hooks h;
  return h;
}

std::string SocialController::appId() { return platform::Settings::instance().get("facebook_app_id", "482910375516204"); }

std::string SocialController::partnerRoot() {
  return platform::Settings::instance().get("facebook_partner_root", "https://partner.cardbattle.example/");
}

std::string SocialController::facebookHost() {
  return platform::Settings::instance().get("facebook_web_host", "https://m.facebook.com/");
}

// Gives the server's address without its scheme and without a slash at the end: host game:8080
// with path /s1/ becomes game:8080/s1. A root that can't be parsed gives an empty text.
std::string SocialController::gameHost() {
  const std::string& root = config::UrlConfig::HTTPROOT;
  auto address = ria::ServerAddress::parse(root);
  if (!address) return "";
  // The authority as written (host and any port), then the path.
  const size_t start = root.find("://") + 3;
  size_t end = root.find_first_of("/?#", start);
  if (end == std::string::npos) end = root.size();
  std::string host = root.substr(start, end - start) + (address->path == "/" ? "" : address->path);
  if (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

// Encodes the two values on their own. The callers encode the whole redirect once more as a
// parameter, so decoding that parameter gives an address whose values are still encoded.
std::string SocialController::fillRedirect(const std::string& redirect) {
  return LanConfig::replace(redirect, percentEncode(user::UserInfo::getInstance().userInfoVo.Uid),
                            percentEncode(gameHost()));
}

const ria::ActionTable<SocialController>& SocialController::actions() {
  static const ria::ActionTable<SocialController> table{
      RIA_OP(reqInviteListAction),   RIA_OP(reqCapacityListAction), RIA_OP(allSelectAction),
      RIA_OP(receiveCapacityAction), RIA_OP(responseHelpAction),    RIA_OP(sendCapacityAction),
      RIA_OP(hideAction),            RIA_OP(requestHelpToFriendsAction), RIA_OP(hideSnsAskPopupAction),
      RIA_OP(buyEnergyAction),
  };
  return table;
}

SocialController::SocialController() = default;
// The web view is shared and outlives the controller, and its COMPLETE listener holds a bare this.
SocialController::~SocialController() { platform::Ports::webView().removeListenersOf(this); }

platform::DisplayObjectContainer* SocialController::mainClip() const {
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

void SocialController::loginFacebook() {
  platform::Log::debug(kLog, "loginFacebook");
  showUrl(facebookHost() + "dialog/oauth?client_id=" + percentEncode(appId()) +
          "&redirect_uri=" + percentEncode(fillRedirect(partnerRoot() + kLoginRedirect)));
}

void SocialController::requestsFacebookDialog(const std::string& id, const std::string& message,
                                              const std::string& redirect) {
  showUrl(facebookHost() + "dialog/apprequests?app_id=" + percentEncode(id) + "&message=" + percentEncode(message) +
          "&redirect_uri=" + percentEncode(fillRedirect(redirect)));
}

// webOpen_ records that the page was opened here, so a page another controller has in the shared
// web view is left alone. The listeners go before the page closes, so nothing the closing sets off
// can reach pageLoaded().
void SocialController::closeWeb() {
  if (platform::Sprite* bar = bar_.get()) {
    if (bar->parent()) bar->parent()->removeChild(bar);
  }
  bar_.reset();
  if (webOpen_) {
    platform::WebView& web = platform::Ports::webView();
    web.removeListenersOf(this);
    web.close();
    webOpen_ = false;
  }
}

void SocialController::showUrl(const std::string& address) {
  // Without this a second call would add another COMPLETE listener and leave the old bar on
  // screen.
  closeWeb();
  platform::DisplayObjectContainer* main = mainClip();
  auto bar = res::SocialClips::facebookTopBar(960, kBarHeight);
  // Back and forward show their unavailable look until the next frame says
  // what the page's history offers.
  for (const char* name : {"btn_left1", "btn_right1"}) bar->getChildByName(name)->setVisible(false);
  // One handler serves both directions. The history is asked again at the tap, since it may have
  // changed since the last frame.
  for (const bool forward : {false, true}) {
    bar->getChildByName(forward ? "btn_right1" : "btn_left1")
        ->addEventListener(
            platform::MouseEvent::CLICK,
            [forward](platform::Event&) {
              platform::WebView& web = platform::Ports::webView();
              if (!web.isOpen()) return;
              if (forward && web.canGoForward()) web.goForward();
              if (!forward && web.canGoBack()) web.goBack();
            },
            false, 0, this);
  }
  bar->getChildByName("btn_refresh")->addEventListener(
      platform::MouseEvent::CLICK,
      [](platform::Event&) {
        platform::WebView& web = platform::Ports::webView();
        if (web.isOpen()) web.open(web.location(), web.viewPort());
      },
      false, 0, this);
  bar->getChildByName("btn_close")->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { closeWeb(); }, false, 0, this);
  platform::WebView& web = platform::Ports::webView();
  // Added before the page is opened, so that a page that finishes at once is heard too.
  web.addEventListener(
      platform::Event::COMPLETE, [this](platform::Event&) { pageLoaded(platform::Ports::webView().location()); }, false,
      0, this);
  // Set before the opening as well: closeWeb() only closes the page when this is true, and the
  // COMPLETE listener can lead there.
  webOpen_ = true;
  web.open(address, platform::Rectangle{0, kBarHeight, 960, 640 - kBarHeight});
  // Without a main clip the page opens with no bar, and the bar made above is freed on return.
  if (main) bar_ = main->addChild(std::move(bar));
}

// Runs for each page that finishes loading. Facebook's own pages match none of the three and leave
// the dialog open.
void SocialController::pageLoaded(const std::string& address) {
  const std::string root = partnerRoot();
  const bool login = onPage(address, root + kLoginPage);
  const bool gift = onPage(address, root + kGiftPage);
  const bool help = onPage(address, root + kHelpPage);
  if (!login && !gift && !help) return;
  dispose();
  // Reaching the partner page only ends the dialog; what the page's address
  // says decides whether it was done.
  if (cancelled(address)) {
    platform::Log::info(kLog, "the Facebook dialog was left without doing anything");
    return;
  }
  if (login) {
    reqInviteListAction();
  } else if (queryValue(address, "request")) {
    // The "request" parameter is the sign that something was sent. A gift answers with tip 1, a
    // call for help with tip 0.
    showTips(gift ? 1 : 0);
  } else {
    platform::Log::info(kLog, "the Facebook dialog sent no request");
  }
}

void SocialController::reqInviteListAction() { model().snsGetFriendsHelpList(); }
void SocialController::reqCapacityListAction() { model().snsCapacityListFromFriends(); }

// An answer without a proper list counts as an empty one: the panel opens with a count of 0 and no
// tip. The tip comes after the panel, because building the panel clears the screen first.
void SocialController::responseFriendsHelpList(const Json& answer) {
  Json list = platform::member(platform::member(answer, "data"), "friendsHelpList");
  if (!list.is_array()) list = Json::array();
  const int count = static_cast<int>(list.size());
  showUI(SnsView::STATUS_REQUEST_SAVING, list, count);
  if (count > 0) showTips(2);
}

// Works like the help list, but the two numbers come from the server and not from the length of
// the list.
void SocialController::responseCapacityController(const Json& answer) {
  const Json& data = platform::member(answer, "data");
  Json list = platform::member(data, "capacityList");
  if (!list.is_array()) list = Json::array();
  showUI(SnsView::STATUS_CAPACITY_CONTROL, list, platform::toInt32(platform::member(data, "currentPresentNum")),
         platform::toInt32(platform::member(data, "maxPresentNum")));
}

void SocialController::showUI(int status, const Json& list, int first, int second) {
  // Builds the panel anew for every list, which also closes an open page and the ask popup.
  // Without a main clip there is no view, and the lists kept so far stay unchanged.
  init();
  SocialActionView* view = view_.get();
  if (!view) return;
  if (status == SnsView::STATUS_REQUEST_SAVING) {
    // The help list is kept twice: reqSavingList is what the panel shows and allSelectAction()
    // changes, sendCapacityList is what responseHelpAction() reads.
    sendCapacityList = list;
    reqSavingList = list;
    view->snsView->showRequestSaving(reqSavingList, first);
  } else {
    receiveCapacityList = list;
    view->snsView->showCapacityController(receiveCapacityList, first, second);
  }
  if (hooks().awardPopUpToFront) hooks().awardPopUpToFront();
}

void SocialController::allSelectAction(int status) {
  Json& list = status == SnsView::STATUS_REQUEST_SAVING ? reqSavingList : receiveCapacityList;
  if (list.is_array() && !list.empty()) {
    // The first entry decides for all of them: with ticks on, off, off everything is turned off;
    // with off, on, on everything is turned on. An empty list changes nothing.
    const bool on = !platform::toFlag(platform::member(list[0], "isSelected"));
    for (Json& entry : list)
      if (entry.is_object()) entry["isSelected"] = on;
  }
  // showUI() assigns its argument to the kept lists, so it gets a copy that is independent of
  // them.
  const Json copy = list;
  if (status == SnsView::STATUS_REQUEST_SAVING)
    showUI(status, copy, static_cast<int>(copy.size()));
  else
    showUI(status, copy);
}

namespace {
// Collects the text under the given key from the ticked entries, in list order. Anything but an
// array gives no ids.
std::vector<std::string> ticked(const Json& list, const char* key) {
  std::vector<std::string> ids;
  if (!list.is_array()) return ids;
  for (const Json& entry : list)
    if (platform::toFlag(platform::member(entry, "isSelected"))) ids.push_back(platform::toText(platform::member(entry, key)));
  return ids;
}
}  // namespace

void SocialController::receiveCapacityAction() {
  auto ids = ticked(receiveCapacityList, "Id");
  // With nothing ticked no request goes out and the panel stays as it is.
  if (!ids.empty()) model().snsReceiveCapacity(ids);
}

void SocialController::responseReceiveCapacity(const Json& answer) {
  const Json& data = platform::member(answer, "data");
  const int energy = platform::toInt32(platform::member(platform::member(data, "reward"), "Energy"));
  showTips(3, energy, platform::toInt32(platform::member(data, "maxPresentNum")));
  user::UserInfo& profile = user::UserInfo::getInstance();
  // The reward is added to the energy held in the profile: 30 and a reward of 5 set 35. The sum
  // isn't cut to EnergyMax here; both numbers are passed on.
  profile.setUserEnergy(platform::plus32(profile.userInfoVo.Energy, energy), profile.userInfoVo.EnergyMax);
}

void SocialController::responseHelpAction() {
  // The friends are named by RequestFBUid here, whereas receiving uses the entry's own Id.
  auto ids = ticked(sendCapacityList, "RequestFBUid");
  if (!ids.empty()) model().snsSendCapacity(ids);
}

void SocialController::responseSendCapacity(const Json&) { showTips(1); }

// Only opens the dialog. Whether a gift was sent shows in pageLoaded(), when the player comes back
// to the sendType=1 page.
void SocialController::sendCapacityAction() {
  requestsFacebookDialog(appId(), LanConfig::get("sendCapacityTips"), partnerRoot() + kGiftRedirect);
}

// The same path as a gift but with sendType=2, which is how the return is told apart.
void SocialController::requestHelpToFriends() {
  requestsFacebookDialog(appId(), LanConfig::get("helpCapacityTips"), partnerRoot() + kHelpRedirect);
}

// Kinds 1 and 3 also hand over a callback that asks for the capacity list again, so the panel
// comes back with the list as it stands after the change. The numbers matter for kind 3 only, and
// an unknown kind shows nothing.
void SocialController::showTips(int kind, int first, int second) {
  auto& dialogs = dialog::DialogController::getInstance();
  switch (kind) {
    case 0:
      return dialogs.showTip(LanConfig::get("requestHelpSucceed"));
    case 1:
      return dialogs.showTip(LanConfig::get("sendCapacitySucceed"), [this] { reqCapacityListAction(); });
    case 2:
      return dialogs.showTip(LanConfig::get("receiveHelpRequest"));
    case 3:
      return dialogs.showTip(LanConfig::replace(LanConfig::get("receiveCapacitySucceed"), first, second),
                             [this] { reqCapacityListAction(); });
    default:
      return;
  }
}

// The argument isn't used: whatever it says, popup, page and panel all go.
void SocialController::hideAction(const std::string&) { dispose(); }

void SocialController::buyEnergyAction() {
  if (hooks().buyEnergy) hooks().buyEnergy();
}

void SocialController::showSnsAskPopup(int kind) {
  // Keeps it to one popup: popup_ can follow only one, and an earlier one would stay on screen out
  // of reach.
  hideSnsAskPopup();
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) return;
  auto popup = std::make_unique<SnsAskPopup>();
  popup->setContainer(this);
  popup->showCapacity(kind);
  popup_ = main->addChild(std::move(popup));
}

void SocialController::hideSnsAskPopup() {
  if (SnsAskPopup* popup = popup_.get()) {
    // The popup is disposed of while it is still on its parent, and only then taken out.
    popup->dispose();
    if (popup->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = popup->parent()->removeChild(popup);
      // A tap of its own may still be under way.
      if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  popup_.reset();
}

void SocialController::frontOfSnsAskPopup() {
  SnsAskPopup* popup = popup_.get();
  // Being added again to the same parent puts the popup on top of its siblings.
  if (popup && popup->parent()) popup->parent()->addChild(static_cast<platform::DisplayObject*>(popup));
}

void SocialController::update() {
  if (SocialActionView* view = view_.get()) view->snsView->update();
  platform::Sprite* bar = bar_.get();
  // Without a page opened here the history belongs to someone else's page, so the buttons aren't
  // touched.
  if (!bar || !webOpen_) return;
  // Each frame the bar follows the page's history.
  const platform::WebView& web = platform::Ports::webView();
  const bool back = web.canGoBack(), forward = web.canGoForward();
  // Each direction has two clips in the same role, one for available and one for not. They get
  // opposite values, so exactly one of each pair shows.
  bar->getChildByName("btn_left1")->setVisible(back);
  bar->getChildByName("btn_left2")->setVisible(!back);
  bar->getChildByName("btn_right1")->setVisible(forward);
  bar->getChildByName("btn_right2")->setVisible(!forward);
}

// Can be called at any time, as each part checks whether it exists. A button in the panel may have
// started the call, so the view is handed to the runtime and not destroyed on the spot.
void SocialController::dispose() {
  hideSnsAskPopup();
  closeWeb();
  if (SocialActionView* view = view_.get()) {
    view->dispose();
    if (view->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
      if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  view_.reset();
}

// Leaves view_ empty when there is no main clip, which is why showUI() checks it after the call.
void SocialController::init() {
  dispose();
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) return;
  auto view = std::make_unique<SocialActionView>();
  view->setContainer(this);
  view_ = main->addChild(std::move(view));
}

}  // namespace card::social
