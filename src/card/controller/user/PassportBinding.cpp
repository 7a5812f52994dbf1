// Binding a quick-login account to an account id and e-mail address, or to
// a Facebook login.
#include <nlohmann/json.hpp>

#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/user/PassportController.h"
#include "card/util/PassportHttp.h"
#include "card/util/UDTool.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/user/PassportBindView.h"
#include "platform/app/Runtime.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/HookRegistry.h"

namespace card::user {

using platform::Json;

namespace {
PassportController::BindHooks defaultBindHooks() {
  PassportController::BindHooks h;
  ria::standIn(h.idApplyResult, [](const Json&) { platform::Log::info("passport", "the account id was bound"); });
  ria::standIn(h.hidePassportBind, [] {});
  return h;
}

PassportController::BindHooks& bindHooks() {
  // Created on first use and never deleted, so the hooks are ready for calls made during static
  // initialisation and stay usable while the program shuts down.
  static auto* h = new PassportController::BindHooks(defaultBindHooks());
  return *h;
}

void tipText(const std::string& text) { dialog::DialogController::getInstance().showTip(text); }
std::string lan(const std::string& key) { return app::Application::langFunc(key); }
}  // namespace

namespace {
using ListedHooks = PassportController::BindHooks;
// Runs during static initialisation, and only for its effect, hence the unused constant. The last
// argument resets the hooks by passing an empty set, which setBindHooks() fills with the defaults.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "PassportController", &bindHooks,
    {
        RIA_HOOK(ListedHooks, idApplyResult),
        RIA_HOOK(ListedHooks, hidePassportBind),
    },
    [] { PassportController::setBindHooks({}); });
}  // namespace

// Replaces the whole set, and a hook left empty gets its default, so both can be called without a
// check. For example, passing only idApplyResult also puts hidePassportBind back to doing nothing,
// even if it was set before.
void PassportController::setBindHooks(BindHooks h) {
  BindHooks d = defaultBindHooks();
  bindHooks().idApplyResult = h.idApplyResult ? std::move(h.idApplyResult) : std::move(d.idApplyResult);
  bindHooks().hidePassportBind = h.hidePassportBind ? std::move(h.hidePassportBind) : std::move(d.hidePassportBind);
}

void PassportController::ppBind(const std::string& userName, const std::string& userPassword,
                                const std::string& newEmail) {
  dialog::DataLoading::show();
  Json para{{"udid", util::UDTool::UDID()}, {"userName", userName}, {"userPassword", userPassword},
            {"gameName", gameName},          {"locale", kLocale},    {"newEmail", newEmail}};
  // The handler captures nothing of the controller, so the answer is dealt with even if the
  // controller no longer exists.
  util::PassportHttp::getInstance().callMethod("bindEmail", para, [](const std::string& text) {
    dialog::DataLoading::hide();
    Json answer = platform::parseJson(text);
    if (answer.is_discarded()) {
      tipText(lan("passport_svrerror"));
      return;
    }
    // Success is a returnCode loosely equal to 0: the number 0, the text "0", an empty text or
    // false. A null code counts as failure.
    if (succeeded(answer)) {
      bindHooks().idApplyResult(answer);
      return;
    }
    const Json& msg = platform::member(answer, "returnMsg");
    if (!msg.is_null()) tipText(platform::toText(msg));
  });
}

// Shows no overlay and does not look at the answer. The caller's callback gets the raw text and
// has to parse and judge it.
void PassportController::thirdPartyBind(const std::string& unBind, const std::string& userPassword,
                                        const std::string& userName, const std::string& loginType,
                                        const std::string& fbUserId, const std::string& accessToken,
                                        TextCallback answer) {
  Json para{{"userPassword", userPassword}, {"gameName", gameName},   {"udid", util::UDTool::UDID()},
            {"userName", userName},         {"loginType", loginType}, {"userId", fbUserId},
            {"accessToken", accessToken},   {"unBind", unBind}};
  util::PassportHttp::getInstance().callMethod("thirdPartyBind", para, std::move(answer));
}

// Shared by both binding windows. The caller's reference is cleared before dispose(), so a nested
// call finds nothing left to remove, and an empty reference is simply ignored. The view is
// released later because the close action may have come from the view itself.
void PassportController::removeView(platform::WeakRef<ria::ViewComponent>& ref) {
  ria::ViewComponent* view = ref.get();
  ref.reset();
  if (!view) return;
  view->dispose();
  if (auto* parent = view->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

void PassportController::showPassportBind() {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  // Removes a window that is still open, so there is one binding window at a time. This comes
  // after the check for the main container, without which the old window stays.
  removeView(bindView_);
  auto view = std::make_unique<PassportBindView>();
  view->setContainer(this);
  bindView_ = main->addChild(std::move(view));
}

void PassportController::bindcloseAction() { removeView(bindView_); }
void PassportController::bindokcloseAction() { removeView(bindOkView_); }

void PassportController::bindAction(const std::string& mail, const std::string& password) {
  // The account to bind is the "source" of the saved passport result, not something the player
  // types in; the window supplies only the address and the new password.
  Json saved = ria::ShareObjManager::getInstance().getPassportResult();
  Json para{{"udid", util::UDTool::UDID()},
            {"gameName", gameName},
            {"locale", kLocale},
            {"userName", platform::toText(platform::member(saved, "source"))},
            {"userPassword", password},
            {"newEmail", mail},
            {"idfa", util::UDTool::IDFA()}};
  // The question names the address; the password stays masked.
  std::string question = lan("ppbind_tip_confirm");
  if (auto at = question.find("$0"); at != std::string::npos) question.replace(at, 2, mail);
  // One star stands for each byte, so "abc" shows as "***". A text without the placeholder stays
  // unchanged.
  if (auto at = question.find("$1"); at != std::string::npos) question.replace(at, 2, std::string(password.size(), '*'));
  platform::WeakRef<PassportController> self(this);
  // The request is put together before the question is shown, but it is sent only after "OK";
  // another button drops it. The address and password travel along for the closing window.
  dialog::DialogController::getInstance().showInfo(
      question, std::vector<std::string>{"OK", "CANCEL"}, [self, para, mail, password](const std::string& button) {
        if (button != "OK") return;
        dialog::DataLoading::show();
        util::PassportHttp::getInstance().callMethod("bindEmail", para, [self, mail, password](const std::string& t) {
          if (PassportController* c = self.get()) c->bindAnswer(t, mail, password);
        });
      });
}

void PassportController::bindAnswer(const std::string& text, const std::string& mail, const std::string& password) {
  // Hidden before the answer is examined, so no early return below leaves the overlay up. Both
  // failure exits also come before any change: the saved login and the binding window remain, and
  // the player can try again.
  dialog::DataLoading::hide();
  Json answer = platform::parseJson(text);
  if (answer.is_discarded()) {
    failureReport("passport sucessBind not JSON");
    return;
  }
  if (!succeeded(answer)) {
    tipText(lan("ppbind_tip_fail") + platform::toText(platform::member(answer, "returnMsg")));
    return;
  }
  // The next start asks for a login: the account now signs in by address.
  ria::ShareObjManager::getInstance().clearUserLoginInfo();
  bindHooks().hidePassportBind();
  removeView(bindView_);
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  // The binding is already complete here; without a main container only the closing window is
  // skipped.
  if (!main) return;
  // Uses the values carried through the request, since the window they were entered in has just
  // been removed.
  auto ok = std::make_unique<PassportBindOkView>(mail, password);
  ok->setContainer(this);
  bindOkView_ = main->addChild(std::move(ok));
}

}  // namespace card::user
