/*
 * Opens the sign-in calendar when a profile change carries a positive day count, and shows or
 * hides the lobby's world boss on each such change. showSign() puts a new calendar on the main
 * clip and fills it from the awards held for the current month, or requests them and lets
 * awardsArrived() fill it. The main clip owns the calendar while view_ only refers to it, so
 * closeAction() has to take it off its parent.
 */
#include "card/controller/sign/SignController.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/main/MainController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/sign/SigninView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::sign {

namespace {
constexpr const char* kLog = "sign";
}  // namespace

SignController::Hooks& SignController::hooks() {
  static Hooks h;
  return h;
}

void SignController::setHooks(Hooks h) { hooks() = std::move(h); }

namespace {
using ListedHooks = SignController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "SignController", &SignController::hooks,
    {
        // Empty: the application's main clip and the local clock's month.
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
        RIA_HOOK_OR_DEFAULT(ListedHooks, deviceMonth),
    });
}  // namespace

const ria::ActionTable<SignController>& SignController::actions() {
  static const ria::ActionTable<SignController> table{RIA_OP(closeAction)};
  return table;
}

SignController::SignController() = default;
SignController::~SignController() = default;

platform::DisplayObjectContainer* SignController::mainClip() const {
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

// Gives 1 to 12 from the device's local clock unless a hook replaces it; tm_mon counts from 0, so
// January's 0 becomes 1.
int SignController::deviceMonth() const {
  if (hooks().deviceMonth) return hooks().deviceMonth();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mon + 1;
}

void SignController::init() {
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                                               [this](const platform::Json& record) { profileChanged(record); });
}

void SignController::profileChanged(const platform::Json& record) {
  ++changes_;
  user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  const int32_t signedDays = platform::toInt32(platform::member(record, "LoginContinueTimes"));
  if (signedDays > 0) {
    showSign(signedDays);
    // Shown once: the record forgets the count, so the next change opens nothing.
    profile.LoginContinueTimes = 0;
  }
  main::MainController& lobby = main::MainController::getInstance();
  if (platform::toInt32(platform::member(record, "Boss")) > 0)
    lobby.showWorldBoss();
  else
    lobby.hideWorldBoss();
  // Comes from a different key than the count above and is refreshed on each change.
  // showCurrentSign() reopens the calendar with it.
  LoginContinueTimes = platform::toInt32(platform::member(record, "LoginContinueTimesXX"));
}

void SignController::showCurrentSign() { showSign(LoginContinueTimes); }

void SignController::showSign(int signedDays) {
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) {
    platform::Log::warn(kLog, "no main clip for the sign-in calendar");
    return;
  }
  // One calendar at a time: a new opening takes the open one's place.
  closeAction();
  auto calendar = std::make_unique<SigninView>();
  calendar->setContainer(this);
  // The reference is taken before addChild() moves ownership away and leaves the local pointer
  // empty.
  view_ = calendar.get();
  main->addChild(std::move(calendar));
  shownCount_ = signedDays;
  const int month = deviceMonth();
  // Awards already held for this month are reused without a request.
  if (month == month_) {
    view_->setData(month, signedDays, awards_);
    return;
  }
  dialog::DataLoading::show();
  // The callback carries the month that was asked for, so an answer arriving after the month turns
  // is still filed under the right one.
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::GET_LOGIN_AWARD_TYPE,
      [this, month](const platform::Json& answer) { awardsArrived(month, answer); }, nullptr);
}

void SignController::awardsArrived(int month, const platform::Json& answer) {
  // The month counts as held only now: a request that failed is asked
  // again at the next opening.
  month_ = month;
  awards_ = action::ActionAnswers::calendarAwards(answer);
  // A calendar closed in the meantime is skipped, but the awards stay for the next opening. If it
  // was reopened while waiting, with 4 days after 3, shownCount_ gives the 4.
  if (SigninView* v = view_.get()) v->setData(month, shownCount_, awards_);
}

SigninView* SignController::getSigninView() const { return view_.get(); }

void SignController::closeAction() {
  SigninView* v = view_.get();
  // Cleared before the teardown, so a close triggered from within it finds no view and returns.
  view_.reset();
  if (!v) return;
  v->setContainer(nullptr);
  v->dispose();
  if (platform::DisplayObjectContainer* parent = v->parent()) {
    // The calendar may be closing from its own tap: it goes after the frame.
    std::shared_ptr<platform::DisplayObject> owned(parent->removeChild(v));
    // The runtime takes over the last reference; without a runtime the calendar is destroyed when
    // this block ends.
    if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(owned));
  }
}

void SignController::resetForTests() {
  closeAction();
  // Matches no calendar month, so the next opening requests the awards again.
  month_ = -1;
  awards_.clear();
  LoginContinueTimes = 0;
}

}  // namespace card::sign
