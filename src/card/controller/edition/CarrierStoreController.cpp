/*
 * Handles a carrier's login and logout on a web page. login() and logOut() share one web view,
 * created on first need, and its finished-load events go to webLoginFinished(). That method reads
 * the JSON after "#" in the address, hands it to the passport controller and closes the view.
 */
#include "card/controller/edition/CarrierStoreController.h"

#include <nlohmann/json.hpp>

#include "card/controller/app/Application.h"
#include "card/controller/edition/EditionServices.h"
#include "card/controller/user/MpassportController.h"
#include "card/util/CustomWebView.h"
#include "card/util/CustomWebViewEvent.h"
#include "card/util/UDTool.h"
#include "platform/app/Runtime.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Settings.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace card::edition {

CarrierStoreController::CarrierStoreController() = default;
CarrierStoreController::~CarrierStoreController() {
  if (webView_) webView_->dispose();
}

bool CarrierStoreController::makeWebView() {
  if (webView_) return true;
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  platform::Stage* stage = main ? main->stage() : nullptr;
  // Without a stage there is nothing to show the page on, so login() and logOut() silently do
  // nothing.
  if (!stage) return false;
  webView_ = std::make_unique<util::CustomWebView>(*stage);
  webView_->addEventListener(
      util::CustomWebViewEvent::URL_FINISH_LOADED,
      [this](platform::Event& e) {
        if (auto* page = e.as<util::CustomWebViewEvent>()) webLoginFinished(page->url);
      },
      false, 0, this);
  return true;
}

// Can run inside the view's own load event, through webLoginFinished(), so the view is handed to
// the runtime for later release instead of being destroyed under its caller. Without a runtime it
// is destroyed on return. webView_ is empty afterwards, so the next login builds a new view.
void CarrierStoreController::closeWebView() {
  if (!webView_) return;
  webView_->removeListenersOf(this);
  webView_->dispose();
  std::shared_ptr<util::CustomWebView> done(std::move(webView_));
  if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(done);
}

void CarrierStoreController::login() {
  if (!makeWebView()) return;
  auto& s = platform::Settings::instance();
  // The values are percent-encoded so that a "&" or "=" in them cannot split the query.
  webView_->loadUrl(s.get(kLoginPageSetting, "http://127.0.0.1/carrier/login") +
                    "?device_id=" + platform::percentEncode(util::UDTool::getHardwareImeiAddress()) +
                    "&scheme=" + platform::percentEncode(s.get(kSchemeSetting, "cardclient")) + "&agent=android");
}

void CarrierStoreController::logOut(const std::string& url) {
  if (makeWebView()) webView_->loadUrl(url);
}

void CarrierStoreController::webLoginFinished(const std::string& address) {
  const std::string decoded = platform::percentDecode(address);
  // Tested before the result, so an address containing "logout" closes the view even if it also
  // carries a "#" part.
  if (decoded.find("logout") != std::string::npos) {
    closeWebView();
    return;
  }
  const size_t hash = decoded.find('#');
  if (hash == std::string::npos) return;
  // The result lies between the first "#" and an optional second one: page#{"token":"t"}#end gives
  // {"token":"t"}, and without the second "#" the rest of the address is used.
  const size_t end = decoded.find('#', hash + 1);
  platform::Json result =
      platform::parseJson(decoded.substr(hash + 1, end == std::string::npos ? std::string::npos : end - hash - 1));
  // A page that is not JSON is ignored and the web view stays open.
  if (result.is_discarded()) return;
  // JSON that is no result, such as false or {"a":1} replaced by null, starts no login but still
  // closes the view.
  if (isResult(result)) user::MpassportController::getInstance().getServer(result);
  closeWebView();
}

}  // namespace card::edition
