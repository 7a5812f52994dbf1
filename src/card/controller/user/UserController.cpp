/*
 * Takes a player from account sign-in through role creation and the introduction film to the start
 * of the feature controllers, and announces level rises. Both account forms end in accountLogin,
 * whose answer closes the view and hands over to GameServerLogin::enterGame. The role form goes
 * startAction, roleAccepted, film, filmEnded, initController, with the main clip taking no input
 * from roleAccepted until filmEnded. The view and the skip button belong to the display list and
 * are held here by weak references. Features outside this class are reached through one
 * process-wide set of hooks.
 */
#include "card/controller/user/UserController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/user/GameServerLogin.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/MonitorModel.h"
#include "card/res/dialog/DialogButton.h"
#include "card/resource/Sounds.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/user/UserView.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "card/util/UDTool.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/VideoPlayer.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/WindowManager.h"
#include "ria/utils/HookRegistry.h"

namespace card::user {

using platform::Json;

namespace {
UserController::Hooks defaultHooks() {
  UserController::Hooks h;
  // Start-up wires the chat's word filter, the tutorial stages, the deck
  // editor's slots and the bottom bar; until the sliding banner is there the
  // level-up message is a one-tap tip.
  ria::standIn(h.hasWrongWord, [](const std::string&) { return false; });
  ria::standIn(h.tutorialStageJustFinished, [] { return false; });
  ria::standIn(h.unlockNewSlot, [](int32_t) { return false; });
  ria::standIn(h.highlightDeckButton, [] {});
  ria::standIn(h.showBanner, [](const std::string& title, const std::string& body, std::function<void()> ended) {
    dialog::DialogController::getInstance().showTip(title + "\n" + body, [ended] {
      if (ended) ended();
    });
  });
  h.showMessage = [](const std::string& text) { dialog::DialogController::getInstance().showInfo(text); };
  return h;
}

// Created on first use and never deleted, so code that runs during static destruction still finds
// a live set.
UserController::Hooks& hooks() {
  static UserController::Hooks* h = new UserController::Hooks(defaultHooks());
  return *h;
}

platform::DisplayObjectContainer* mainClip() { return app::Application::getInstance().mainMc(); }

// The rise of a number between the record and the new data.
int64_t rise(int32_t before, const Json& data, const char* key) {
  return platform::toInt(platform::member(data, key)) - before;
}

std::string replaced(std::string text, int64_t value) {
  const std::string v = std::to_string(value);
  // The search goes on behind the inserted digits, so text already written is not scanned again.
  // "COST+$0" with 2 becomes "COST+2", and a text without the mark comes back unchanged.
  for (size_t at = text.find("$0"); at != std::string::npos; at = text.find("$0", at + v.size()))
    text.replace(at, 2, v);
  return text;
}
}  // namespace

const ria::ActionTable<UserController>& UserController::actions() {
  static const ria::ActionTable<UserController> table{RIA_OP(startAction), RIA_OP(loginAction),
                                                      RIA_OP(registerAction)};
  return table;
}

namespace {
using ListedHooks = UserController::Hooks;
// Registration happens as a side effect of initialising this constant, whose value is not used.
// The last function puts the defaults back: setHooks with an empty set falls back on each of the
// six.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "UserController", &hooks,
    {
        RIA_HOOK(ListedHooks, hasWrongWord),
        RIA_HOOK(ListedHooks, tutorialStageJustFinished),
        RIA_HOOK(ListedHooks, unlockNewSlot),
        RIA_HOOK(ListedHooks, highlightDeckButton),
        RIA_HOOK(ListedHooks, showBanner),
        RIA_HOOK(ListedHooks, showMessage),
    },
    [] { UserController::setHooks({}); });
}  // namespace

// An empty member of h brings back the default, not the hook in place, so passing a single hook
// resets the other five. To change one and keep the rest, assign through currentHooks. The set is
// filled in place, so references handed out by currentHooks stay valid.
void UserController::setHooks(Hooks h) {
  Hooks d = defaultHooks();
  Hooks& cur = hooks();
  cur.hasWrongWord = h.hasWrongWord ? std::move(h.hasWrongWord) : std::move(d.hasWrongWord);
  cur.tutorialStageJustFinished =
      h.tutorialStageJustFinished ? std::move(h.tutorialStageJustFinished) : std::move(d.tutorialStageJustFinished);
  cur.unlockNewSlot = h.unlockNewSlot ? std::move(h.unlockNewSlot) : std::move(d.unlockNewSlot);
  cur.highlightDeckButton = h.highlightDeckButton ? std::move(h.highlightDeckButton) : std::move(d.highlightDeckButton);
  cur.showBanner = h.showBanner ? std::move(h.showBanner) : std::move(d.showBanner);
  cur.showMessage = h.showMessage ? std::move(h.showMessage) : std::move(d.showMessage);
}

UserController::Hooks& UserController::currentHooks() { return hooks(); }

bool UserController::hasWrongWord(const std::string& text) { return hooks().hasWrongWord(text); }
void UserController::showMessage(const std::string& text) { hooks().showMessage(text); }

UserController::UserController() = default;
UserController::~UserController() = default;

void UserController::showView(int screen) {
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) return;
  // The weak reference is empty before the first call and after a view was disposed here, so both
  // cases build a new view; otherwise the existing one is reused.
  if (!userView_) {
    auto view = std::make_unique<UserView>();
    view->setContainer(this);
    userView_ = main->addChild(std::move(view));
  }
  ria::WindowManager::setFront(userView_.get(), main);
  userView_->showUI(screen < 0 ? UserView::UI_SELECT : screen);
}

void UserController::init() {
  showView(UserView::UI_SELECT);
  UserView* view = userView_.get();
  if (!view) return;
  const auto saved = ria::ShareObjManager::getInstance().loadUserAccount();
  if (!saved) return;
  platform::DisplayObjectContainer* login = view->screen(UserView::UI_LOGIN);
  for (const auto& [name, value] : {std::pair{"txt_userName", saved->userName}, {"txt_password", saved->password}})
    if (auto* t = dynamic_cast<platform::TextField*>(login->getChildByName(name))) t->setText(value);
}

void UserController::loginAction(const std::string& userName, const std::string& password) {
  accountLogin(kLoginPath, userName, password, Json::object());
}

void UserController::registerAction(const std::string& userName, const std::string& password,
                                    const std::string& inviteCode) {
  accountLogin(kRegisterPath, userName, password, Json{{"InviteCode", inviteCode}});
}

void UserController::accountLogin(const std::string& path, const std::string& userName, const std::string& password,
                                  const Json& more) {
  // An empty name or password ends here with a tip, before a request is made.
  if (userName.empty()) return dialog::DialogController::getInstance().showTip(config::LanConfig::get("idNull"));
  if (password.empty()) return dialog::DialogController::getInstance().showTip(config::LanConfig::get("passNull"));
  Json vars = more;
  vars["UserName"] = userName;
  vars["Password"] = password;
  vars["Udid"] = util::UDTool::UDID();
  vars["IDFA"] = util::UDTool::IDFA();
  vars["newguide"] = 1;
  vars["Origin"] = "googleplayer";
  // The answer may come after the controller is gone. The callback then stops at once: no account
  // is saved and no game is entered.
  platform::WeakRef<UserController> self(this);
  GameServerLogin::post({config::UrlConfig::HTTPROOT, std::nullopt, std::nullopt}, path, vars,
                        [self, userName, password](const Json& answer) {
                          UserController* c = self.get();
                          if (!c) return;
                          ria::ShareObjManager::getInstance().saveUserAccount(userName, password);
                          PassportController::username = userName;
                          guide::FightGuideController::getInstance().userIsCome = false;
                          if (UserView* view = c->userView_.get()) {
                            // Cleared by hand, since dispose need not free the view: a showView
                            // called later, as for role creation, must build a new one instead of
                            // showing the disposed one.
                            c->userView_.reset();
                            view->dispose();
                          }
                          // Role creation makes the view anew; the game needs none.
                          GameServerLogin::enterGame(answer);
                        });
}

void UserController::startAction(const std::string& nickName, int32_t sex, const std::string& code) {
  MonitorModel::getInstance().setMonitor(108);
  MonitorModel::getInstance().setMonitor(2);
  dialog::DataLoading::show();
  platform::WeakRef<UserController> self(this);
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::EDIT_NICK_URL,
      [self](const Json&) {
        if (UserController* c = self.get()) c->roleAccepted();
      },
      Json{{"NickName", nickName}, {"Sex", sex}, {"InviteCode", code}});
}

void UserController::roleAccepted() {
  platform::DisplayObjectContainer* main = mainClip();
  if (main) {
    // The main clip takes no taps while the film runs; filmEnded turns both settings back on, so a
    // new way out of the film has to go through it as well.
    main->setMouseChildren(false);
    main->setMouseEnabled(false);
  }
  dialog::DataLoading::show();
  resource::Sounds::stopSounds();
  if (UserView* view = userView_.get()) {
    userView_.reset();
    view->dispose();
  }
  MobileTrackerManager::getInstance().trackAction("Create Character");

  platform::VideoPlayer& player = platform::Ports::videoPlayer();
  // Drops listeners left from an earlier run, so a second role answer does not register them
  // twice.
  player.removeListenersOf(this);
  // Set before play, because the end may be reported from inside play itself; filmEnded ignores an
  // end while this is false.
  filmPlaying_ = true;
  // The film's end and a skip end it alike, once: the first of them stops
  // listening, so the controllers never start twice.
  // The player is the process's: its end may come after the controller.
  auto ended = [self = platform::WeakRef<UserController>(this)](platform::Event&) {
    if (UserController* c = self.get()) c->filmEnded();
  };
  player.addEventListener(platform::Event::COMPLETE, ended, false, 0, this);
  player.addEventListener(platform::VideoPlayer::SKIP, ended, false, 0, this);
  player.play(kFilm);

  // Playback has begun: the overlay comes down and the skip button stands
  // on the stage itself, above the main clip that takes no input now.
  dialog::DataLoading::hide();
  platform::Stage* stage = main ? main->stage() : nullptr;
  // If the film ended inside play, filmEnded has already run and would not come back to remove a
  // button added now.
  if (!stage || !filmPlaying_) return;
  auto skip = std::make_unique<dialog::DialogButton>("clip_skip", 0x444444, 120, 48);
  skip->setName("btn_skip");
  // Right edge at x 960: a width of 120 puts the button at x 840.
  skip->setPosition(960 - skip->width(), 0);
  // The tap just tells the player to skip; the SKIP listener above then does the clean-up, so both
  // endings take one path.
  skip->addEventListener(
      platform::MouseEvent::CLICK, [](platform::Event&) { platform::Ports::videoPlayer().skip(); }, false, 0, this);
  skipBtn_ = stage->addChild(std::move(skip));
}

void UserController::removeSkipButton() {
  platform::Sprite* skip = skipBtn_.get();
  if (!skip) return;
  skipBtn_.reset();
  if (auto* parent = skip->parent()) {
    // The removal can run inside the button's own click. Ownership therefore goes to the runtime
    // for a later release; without a runtime the button is destroyed when this block ends.
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(skip);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

void UserController::filmEnded() {
  // Makes the end a one-time step: a second report finds the flag down and does nothing.
  if (!filmPlaying_) return;
  filmPlaying_ = false;
  platform::Ports::videoPlayer().removeListenersOf(this);
  removeSkipButton();
  if (platform::DisplayObjectContainer* main = mainClip()) {
    main->setMouseChildren(true);
    main->setMouseEnabled(true);
  }
  MonitorModel::getInstance().setMonitor(3);
  initController();
}

void UserController::initController() {
  if (UserView* view = userView_.get()) {
    userView_.reset();
    view->dispose();
  }
  app::Application::getInstance().initControllers();
}

// Despite the name this answers nothing: it raises the flag that upgradeMessageReady returns, and
// no method here lowers it again.
void UserController::isUpgrade() { upgradeReady_ = true; }

// With LeaderShip going from 10 to 12, HP from 500 to 550 and FriendNumMax unchanged at 20, the
// parts are "COST+2" and the HP text with 50, joined by one comma; the friend part is dropped.
std::string UserController::upgradeBody(const UserInfoVo& before, const Json& data) {
  std::vector<std::string> parts;
  if (int64_t cost = rise(before.LeaderShip, data, "LeaderShip"); cost > 0) parts.push_back(replaced("COST+$0", cost));
  if (int64_t hp = rise(before.HP, data, "HP"); hp > 0) parts.push_back(replaced(config::LanConfig::get("英雄血量+$0"), hp));
  if (int64_t friends = rise(before.FriendNumMax, data, "FriendNumMax"); friends > 0)
    parts.push_back(replaced(config::LanConfig::get("好友数量上限+$0"), friends));
  std::string body;
  for (const std::string& p : parts) body += (body.empty() ? "" : ",") + p;
  return body;
}

// The record passed as before must hold the values from ahead of the profile update. If it already
// carries the new ones, each rise is 0, the body is empty and no banner appears.
void UserController::userUpgradeMessage(const UserInfoVo& before, const Json& data) {
  Hooks& h = hooks();
  if (h.tutorialStageJustFinished()) return;
  const std::string body = upgradeBody(before, data);
  if (body.empty()) return;
  isUpgrade();
  const int32_t level = platform::toInt32(platform::member(data, "Level"));
  const std::string title = replaced(config::LanConfig::get("恭喜您升到了$0级"), level);
  // The hooks are looked up again when the banner ends, so one plugged in meanwhile is used; the
  // level is captured by value because this call is over by then.
  h.showBanner(title, body, [level] {
    if (hooks().unlockNewSlot(level)) hooks().highlightDeckButton();
  });
}

}  // namespace card::user
