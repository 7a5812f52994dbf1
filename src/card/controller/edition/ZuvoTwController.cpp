/*
 * Opens a signed payment page in a web view, deposits store receipts and turns two forms of login
 * result into a getServer request. androidPurchase takes the time and has purchaseAddress sign it,
 * while deposit stores the transaction for its own answer handler. onStatus reads a login from
 * comma-separated text, webLoginFinished from JSON carried in a page address. The one web view is
 * made at the first purchase and reused until closeWebView or the destructor disposes of it.
 */
#include "card/controller/edition/ZuvoTwController.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/edition/EditionServices.h"
#include "card/controller/user/MpassportController.h"
#include "card/util/CustomWebView.h"
#include "card/util/CustomWebViewEvent.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/app/Runtime.h"
#include "platform/codec/Md5.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Settings.h"
#include "platform/core/Split.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::edition {

using platform::Json;

namespace {
constexpr const char* kGameCode = "qzrw";
constexpr const char* kPayFrom = "immq_jird_nfyv_aund";
// The publisher's key as the client carried it; a setting now.
constexpr const char* kDefaultSignKey = "5D1E7A0C93B24F68A1C0D9E3B7F25A46";

}  // namespace

ZuvoTwController::ZuvoTwController() { platform::Settings::instance().markSecret(kSignKeySetting); }
// The body runs before the members are destroyed, so the view is disposed of while it still exists
// and is freed afterwards.
ZuvoTwController::~ZuvoTwController() {
  if (webView_) webView_->dispose();
}

std::string ZuvoTwController::purchaseAddress(const std::string& serverId, const std::string& creditId,
                                              const std::string& userId, const std::string& timeMs) {
  auto& s = platform::Settings::instance();
  // With the default prefix, server "3" becomes "qzr3"; this joined code goes into both the digest
  // and the address.
  const std::string serverCode = s.get(kServerPrefixSetting, "qzr") + serverId;
  // The digest covers the raw values in this fixed order with the key last, whereas the address
  // carries them percent-encoded. Signing the encoded text would give another digest as soon as a
  // value needs escaping.
  const std::string md5 = platform::Md5::hex(std::string(kGameCode) + serverCode + creditId + userId + kPayFrom +
                                             timeMs + s.get(kSignKeySetting, kDefaultSignKey));
  std::string host = s.get(kPayHostSetting, "http://127.0.0.1/");
  // The empty check comes first because back() on an empty string is undefined.
  if (host.empty() || host.back() != '/') host += '/';
  // The values are percent-encoded, so that none can change the query.
  return host + "payForward_toPay.shtml?gameCode=" + kGameCode + "&serverCode=" + platform::percentEncode(serverCode) +
         "&creditId=" + platform::percentEncode(creditId) + "&userId=" + platform::percentEncode(userId) +
         "&payFrom=" + kPayFrom + "&time=" + timeMs + "&md5Str=" + md5 + "&language=tw&remark=dulo";
}

void ZuvoTwController::androidPurchase(const std::string& serverId, const std::string& creditId,
                                       const std::string& userId) {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  platform::Stage* stage = main ? main->stage() : nullptr;
  if (!stage) return;
  const auto now = static_cast<int64_t>(platform::Runtime::current().wallMs());
  if (!webView_) webView_ = std::make_unique<util::CustomWebView>(*stage);
  // The page stays until the player closes it with the web view's bar.
  webView_->loadUrl(purchaseAddress(serverId, creditId, userId, std::to_string(now)));
}

void ZuvoTwController::deposit(const std::string& receipt, const std::string& transaction) {
  // Kept for the answer handler, which closes this transaction when the answer names none.
  transactionId = transaction;
  const std::string& platformName = config::UrlConfig::platform;
  std::string path;
  if (platformName == "IOS_ZUVO") path = EditionServices::APPLE_DEPOSIT;
  if (platformName == "IPAD_ZUVO") path = EditionServices::APPLE_IPAD_DEPOSIT;
  // No address for any other platform: nothing is sent.
  if (path.empty()) return;
  // Shown only once an address is known, so the early return above leaves no overlay standing.
  dialog::DataLoading::show();
  platform::WeakRef<ZuvoTwController> self(this);
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + path,
      [self](const Json& answer) {
        dialog::DataLoading::hide();
        dialog::DataLoading::hide(EditionServices::PURCHASE_CHECKING);
        const Json& id = platform::member(answer, "transaction_id");
        std::string closed = isResult(id) ? platform::toText(id) : std::string();
        // The weak reference guards the stored id: with the controller gone and no id in the
        // answer, closePurchase is given an empty string.
        if (closed.empty() && self) closed = self->transactionId;
        EditionServices::closePurchase()(closed);
      },
      Json{{"receipt", receipt}});
}

void ZuvoTwController::onStatus(const std::string& code, const std::string& level) {
  if (code == "loginSuccess") {
    // The level holds user id, sign and timestamp in that order: "42,ab,1700" gives userId 42,
    // sign ab and timestamp 1700. Fewer than three parts start no login, and further parts are
    // ignored.
    const std::vector<std::string> parts = platform::split(level, ',');
    if (parts.size() < 3) return;
    zuvoUserId = parts[0];
    user::MpassportController::getInstance().getServer(
        Json{{"userId", parts[0]}, {"timestamp", parts[2]}, {"sign", parts[1]}});
  } else if (code == "ZUVOPHCHASESUCCESSFUL" || code == "ZUVOPHCHASEFAIL") {
    dialog::DataLoading::hide("buyProduct");
  }
}

void ZuvoTwController::closeWebView() {
  if (!webView_) return;
  webView_->dispose();
  // The move empties webView_, so the next purchase makes a new view. The runtime holds the old
  // one a little longer, which keeps it alive for code still running in it; without a runtime it
  // is freed on return.
  std::shared_ptr<util::CustomWebView> done(std::move(webView_));
  if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(done);
}

void ZuvoTwController::webLoginFinished(const std::string& address) {
  const size_t q = address.find('?');
  if (q == std::string::npos) return;
  const size_t end = address.find('?', q + 1);
  // Takes the text between the first and the second question mark, or up to the end if there is no
  // second. For "p?ab?c", q is 1 and end is 4, so two characters from index 2 give "ab".
  std::string part = address.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
  Json result = platform::parseJson(platform::percentDecode(part));
  // A page that is not JSON is ignored; the web view stays open.
  if (!isResult(result)) return;
  // The result is already parsed into its own object, so nothing below reads the address after the
  // view has closed.
  closeWebView();
  zuvoId = platform::toInt32(platform::member(result, "userId"));
  user::MpassportController::getInstance().getServer(Json{{"userId", platform::member(result, "userId")}});
}

}  // namespace card::edition
