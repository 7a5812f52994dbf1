/*
 * Runs the settings screen and what hangs off it: sound and auto-fight switches, the head icon,
 * the nickname and the Facebook binding. Switches change the shared settings record, which is then
 * redrawn and saved. The binding runs from connectFacebookAction through the platform login to
 * newFBLoginSuccess, then through the connect view to bandingFBAction, and ends in bindingRes,
 * which edits the login type that the screen draws from. init must run first, since it loads the
 * record and installs the login handlers. Answers can outlive the screen, so they look it up again
 * when they arrive.
 */
#include "card/controller/settings/SettingsController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/user/AndroidFacebookController.h"
#include "card/controller/user/PassportController.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/model/user/UserInfo.h"
#include "card/vo/card/CardVo.h"
#include "card/resource/Sounds.h"
#include "card/util/UDTool.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/main/MainView.h"
#include "card/view/settings/FaceBookConnectView.h"
#include "platform/app/Runtime.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/Bitmap.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/SoundManager.h"

namespace card::settings {

namespace {
// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void tip(const std::string& text, std::function<void()> onClose = nullptr) {
  dialog::DialogController::getInstance().showTip(text, std::move(onClose));
}

// A guest is a player whose user name is the device id, compared without regard to case. An empty
// name, as before the profile is filled, is not a guest.
bool isGuest() {
  const std::string& name = user::UserInfo::getInstance().userInfoVo.UserName;
  return !name.empty() && lower(name) == lower(util::UDTool::UDID());
}
}  // namespace

SettingsController::SettingsController() = default;
SettingsController::~SettingsController() = default;

const ria::ActionTable<SettingsController>& SettingsController::actions() {
  static const ria::ActionTable<SettingsController> table{
      RIA_OP(saveSettingsAction), RIA_OP(editHeadIconAction), RIA_OP(backAction),        RIA_OP(connectFacebookAction),
      RIA_OP(bandingFBAction),    RIA_OP(nickAction),         RIA_OP(dochangenickAction),
      RIA_OP(closeFacebookConnectAction),
  };
  return table;
}

// The key is marked secret before it is read, and the default stands in when nothing is stored.
std::string SettingsController::guestPassword() {
  platform::Settings& s = platform::Settings::instance();
  s.markSecret(GUEST_PASSWORD_SETTING);
  return s.get(GUEST_PASSWORD_SETTING, DEFAULT_GUEST_PASSWORD);
}

// With nothing stored, load gets a null Json. The handlers reach the controller through
// getInstance and so capture nothing; a failed login is wrapped as an object with loginFail set,
// the form fbRes tests for.
void SettingsController::init() {
  const platform::Json* stored = ria::ShareObjManager::getInstance().loadSettingsInfo();
  settingsInfo().load(stored ? *stored : platform::Json());
  user::AndroidFacebookController::setBindHandler([](const std::string& token, const std::string& id) {
    SettingsController::getInstance().newFBLoginSuccess(token, id);
  });
  user::AndroidFacebookController::setBindFailHandler(
      [] { SettingsController::getInstance().fbRes(platform::Json{{"loginFail", true}}); });
}

void SettingsController::showUI() {
  // Takes a screen that is still open away first, so that two never stack up.
  dispose();
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  auto view = std::make_unique<SettingsView>();
  view->setContainer(this);
  // The move hands the view to the main clip; settingsView only refers to it, which is why the
  // other methods test it for null.
  settingsView = main->addChild(std::move(view));
  redraw();
  main::MainView* lobby = main::MainController::getInstance().mainView.get();
  if (lobby && lobby->headIcon()) settingsView->setHeadIcon(lobby->headIcon()->bitmapData());
}

// The reference is cleared before the view leaves its parent, so nothing called from here on finds
// a closing screen. The raw pointer stays good meanwhile because the parent still owns the view.
// Without a runtime the view is simply destroyed at the end of this method.
void SettingsController::dispose() {
  SettingsView* view = settingsView.get();
  if (!view) return;
  view->dispose();
  settingsView.reset();
  if (!view->parent()) return;
  std::shared_ptr<platform::DisplayObject> taken = view->parent()->removeChild(view);
  // The return button's own tap is still on its way to the main clip.
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(taken));
}

void SettingsController::update() {
  if (SettingsView* view = settingsView.get()) view->enterFrame();
}

// A substring test, since the login type can hold several marks: bindingRes appends "{facebook}"
// to whatever is there.
bool SettingsController::facebookBound() const {
  return user::PassportController::getInstance().LOGIN_TYPE.find("facebook") != std::string::npos;
}

void SettingsController::redraw() {
  if (SettingsView* view = settingsView.get()) view->update(settingsInfo(), facebookBound());
}

void SettingsController::saveSettingsAction(int kind) {
  SettingsInfo& info = settingsInfo();
  ria::SoundManager& sounds = ria::SoundManager::getInstance();
  switch (kind) {
    case SETTINGS_OPEN_MUSIC: {
      info.isMusicOpen = true;
      // Straight through the sound manager: the music is switched on by
      // the player, so nothing gates it.
      std::vector<std::string> playing = sounds.getActiveSounds();
      // Music that is already playing is left alone, so switching on twice does not start a second
      // endless loop.
      if (std::find(playing.begin(), playing.end(), resource::Sounds::STAGE_MUSIC) == playing.end())
        sounds.play(resource::Sounds::STAGE_MUSIC, ria::SoundManager::LOOP_ENDLESS);
      break;
    }
    case SETTINGS_CLOSE_MUSIC:
      info.isMusicOpen = false;
      sounds.stopAll();
      break;
    case SETTINGS_OPEN_AUDIO:
      info.isAudioOpen = true;
      break;
    case SETTINGS_CLOSE_AUDIO:
      info.isAudioOpen = false;
      break;
    case SETTINGS_OPEN_AUTO_FIGHT:
      info.isAutoFightOpen = true;
      break;
    case SETTINGS_CLOSE_AUTO_FIGHT:
      info.isAutoFightOpen = false;
      break;
    default:
      break;
  }
  // Runs for an unknown kind too, which redraws and saves the record unchanged.
  redraw();
  ria::ShareObjManager::getInstance().saveSettingsInfo(info.toJson());
}

void SettingsController::editHeadIconAction() {
  // The cards may arrive after the screen has closed, so the callback holds a weak reference and
  // opens the icon grid only if the view is still there.
  settingsInfo().getUserCard([self = platform::WeakRef<SettingsController>(this)] {
    SettingsController* c = self.get();
    if (SettingsView* view = c ? c->settingsView.get() : nullptr) view->openEditUI();
  });
}

// Works in two stages: with the icon grid open it closes the grid and stores the chosen icon, and
// only without a grid does it leave the screen.
void SettingsController::backAction() {
  SettingsView* view = settingsView.get();
  if (!view || !view->gridShown()) {
    hideUI();
    return;
  }
  view->closeEditUI();
  int avatar = 0;
  // The index counts from 1: a choice of 3 reads cards[2]. With 0, an index past the end or an
  // empty entry the avatar stays 0, and that 0 is what gets passed on.
  const int chosen = SettingsView::curSelectIconIdx;
  const auto& cards = illustrated::IllustratedModel::getInstance().cardIlls;
  if (chosen > 0 && static_cast<size_t>(chosen) <= cards.size() && cards[static_cast<size_t>(chosen - 1)])
    avatar = cards[static_cast<size_t>(chosen - 1)]->CardId;
  user::UserInfo::getInstance().editUserHeadIcon(avatar);
}

void SettingsController::connectFacebookAction() {
  // The connect view is made once and reused. fbHeld_ owns it while it is off the screen, the main
  // clip while it is on, and fbView_ points to it in both cases.
  if (!fbView_) {
    fbHeld_ = std::make_unique<FaceBookConnectView>();
    fbHeld_->setContainer(this);
    fbView_ = fbHeld_.get();
  }
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  const bool guest = isGuest();
  // Only a guest's password is filled in; for other accounts the view gets an empty one.
  fbView_->updateInfo(profile.UserName, user::PassportController::getInstance().LOGIN_TYPE, guest,
                      guest ? guestPassword() : std::string());
  if (!guest) {
    startBinding();
    return;
  }
  // A guest gives no password: the binding would go ahead unseen, so the
  // player is asked first.
  dialog::DialogController::getInstance().showInfo(
      config::LanConfig::get(fbView_->isBind == FaceBookConnectView::UNBIND ? "facebookGuestUnbindAsk"
                                                                            : "facebookGuestBindAsk"),
      std::vector<std::string>{"OK", "CANCEL"}, [this](const std::string& button) {
        if (button == "OK") startBinding();
      });
}

void SettingsController::startBinding() {
  // The busy mark is shown under its own key, and both ways back, fbRes on failure and
  // newFBLoginSuccess, hide it with the same key.
  dialog::DataLoading::show(CONNECT_FB_BUSY);
  user::AndroidFacebookController::getInstance().login(true);
}

void SettingsController::fbRes(const platform::Json& result) {
  if (result.is_object() && platform::toFlag(platform::member(result, "loginFail"))) {
    dialog::DataLoading::hide(CONNECT_FB_BUSY);
    tip(config::LanConfig::get("facebookloginfail"));
    return;
  }
  newFBLoginSuccess(platform::toText(platform::member(result, "accessToken")),
                    platform::toText(platform::member(result, "id")));
}

void SettingsController::newFBLoginSuccess(const std::string& token, const std::string& id) {
  dialog::DataLoading::hide(CONNECT_FB_BUSY);
  // A login can succeed with no connect view ever made; there is then nothing to bind.
  if (!fbView_) return;
  fbView_->setFbInfo(id, token);
  // A view that is not to be shown confirms at once with the data just set, while the other kind
  // goes on the main clip and waits for the player.
  if (!fbView_->shown) {
    fbView_->onConfirm();
    return;
  }
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  // The first showing moves ownership to the clip. If fbHeld_ is empty the clip already has the
  // view, so it is added again by pointer.
  if (fbHeld_)
    main->addChild(std::move(fbHeld_));
  else
    main->addChild(static_cast<platform::DisplayObject*>(fbView_.get()));
}

void SettingsController::bandingFBAction(const std::string& password, const std::string& id, const std::string& token,
                                         const std::string& isBind) {
  // The binding answer may come late; the weak reference drops it if the controller is gone.
  user::PassportController::getInstance().thirdPartyBind(
      isBind, password, user::UserInfo::getInstance().userInfoVo.UserName, "facebook", id, token,
      [self = platform::WeakRef<SettingsController>(this)](const std::string& text) {
        if (SettingsController* c = self.get()) c->bindingRes(text);
      });
}

// Only a JSON object whose returnCode reads "0" counts as success. Unreadable text gives the
// general JSON tip, and a null or different code shows the server's returnMsg; in both cases the
// connect view stays open and the login type stays as it was.
void SettingsController::bindingRes(const std::string& text) {
  dialog::DataLoading::hide();
  const platform::Json answer = platform::parseJson(text);
  if (answer.is_discarded() || !answer.is_object()) {
    tip(config::LanConfig::get("http_json"));
    return;
  }
  const platform::Json& code = platform::member(answer, "returnCode");
  if (code.is_null() || platform::toText(code) != "0") {
    tip(platform::toText(platform::member(answer, "returnMsg")));
    return;
  }
  std::string& loginType = user::PassportController::getInstance().LOGIN_TYPE;
  // The direction comes from the connect view, so it is read before the view is closed below.
  // Without a view the answer is taken as a binding.
  const bool release = fbView_ && fbView_->isBind == FaceBookConnectView::UNBIND;
  if (!release) {
    tip(config::LanConfig::get("facebookBindingSuccess"));
    loginType += "{facebook}";
  } else {
    tip(config::LanConfig::get("facebookUnBindingSuccess"));
    // Erases the 8 letters of each "facebook" until none is left: "{facebook}" becomes "{}", which
    // facebookBound no longer matches.
    for (size_t at = loginType.find("facebook"); at != std::string::npos; at = loginType.find("facebook"))
      loginType.erase(at, 8);
    // The stored login goes as well, and the Facebook session is logged out, so neither outlives
    // the binding.
    ria::ShareObjManager::getInstance().clearUserLoginInfo();
    user::AndroidFacebookController::getInstance().logout();
  }
  closeFacebookConnectAction();
  // Comes after the login type has changed, since redraw derives the bound state from it.
  redraw();
}

void SettingsController::closeFacebookConnectAction() {
  FaceBookConnectView* view = fbView_.get();
  if (!view || !view->parent()) return;
  std::unique_ptr<platform::DisplayObject> taken = view->parent()->removeChild(view);
  // removeChild hands back ownership as a base pointer. It is given up here and taken by fbHeld_
  // under the view's real type on the next line; without the release two owners would delete the
  // same view.
  taken.release();
  fbHeld_.reset(view);
}

// The price is asked from the server at each opening, and the nickname box appears only when it
// arrives and the settings screen is still open.
void SettingsController::nickAction() {
  dialog::DataLoading::show();
  platform::WeakRef<SettingsController> self(this);
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + GET_CHANGE_NICK_CASH, [self](const platform::Json& answer) {
    const platform::Json& cash = platform::member(platform::member(answer, "data"), "Cash");
    SettingsController* c = self.get();
    if (SettingsView* view = c ? c->settingsView.get() : nullptr) view->showChangeNick(platform::toInt32(cash));
  });
}

void SettingsController::dochangenickAction(const std::string& nickName, int price) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + CHANGE_NICK,
      [self = platform::WeakRef<SettingsController>(this), nickName, price](const platform::Json&) {
        SettingsController* c = self.get();
        if (!c) return;
        // The changes wait until the player closes the tip. Then the box closes if the screen is
        // still there, and the profile is updated either way: with Cash at 100 and a price of 30
        // it goes to 70, and the new name is set.
        tip(config::LanConfig::get("changenicktip4"), [self, nickName, price] {
          SettingsController* c = self.get();
          if (SettingsView* view = c ? c->settingsView.get() : nullptr) view->closeNick();
          user::UserInfo& profile = user::UserInfo::getInstance();
          profile.updateUserCash(platform::minus32(profile.userInfoVo.Cash, price));
          profile.setUserInfo(platform::Json{{"NickName", nickName}});
        });
      },
      platform::Json{{"NickName", nickName}});
}

}  // namespace card::settings
