// The passport's payment pages and services (the purchase screen's
// channels other than the store).
#include <nlohmann/json.hpp>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/UserInfo.h"
#include "card/util/PassportHttp.h"
#include "card/util/UDTool.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/codec/Base64.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::user {

using config::UrlConfig;
using platform::Json;
using platform::percentEncode;

namespace {
constexpr const char* kLog = "payment";
// The prepaid-card partner's name of this game, sent with its page.
constexpr const char* kJunwangGameName = "云端卡牌";
constexpr const char* kJunwangPath = "official/velmora/iframecharge.aspx";
constexpr const char* kUnionFinishPath = "pp/unionFinish.do";

void openBrowser(const std::string& address) {
  platform::PortResult r = platform::Ports::browser().open(address);
  if (!r.ok) platform::Log::info(kLog, "the payment page was not opened: " + r.error);
}

void tipText(const std::string& text) { dialog::DialogController::getInstance().showTip(text); }

// The pages built here carry the device id, a quick-login account's only
// credential: over https, unless the payment passport has none (the local
// world allows plain http).
void openPaymentPage(const std::string& address) {
  if (!config::TransportRules::secretsMayGo(address, config::TransportRules::Channel::Payment)) {
    platform::Log::error(kLog, "the payment page is not an https page; it was not opened");
    tipText(app::Application::langFunc("paymentFaile"));
    return;
  }
  openBrowser(address);
}

std::string gameRole() { return UserInfo::getInstance().userInfoVo.Uid; }

// A card payment asked for before the passport login is known: nothing is
// sent, and the caller still hears once, with an answer that is no answer
// (its overlay comes down and the player is told the payment failed).
void answerWithoutLogin(const char* service, const PassportController::TextCallback& callback) {
  platform::Log::info(kLog, std::string(service) + " needs a passport login; nothing was sent");
  if (callback) callback(std::string());
}

std::string settingRoot(const char* name, const std::string& fallback) {
  std::string root = platform::Settings::instance().get(name, fallback);
  if (!root.empty() && root.back() != '/') root += '/';
  return root;
}
}  // namespace

std::string PassportController::paymentPage(const std::string& gameRoleId, const std::string& userName,
                                            const std::string& productId, const std::string& tail) {
  // Every value is percent-encoded, so that no value can add a field of
  // its own to the page's query.
  return UrlConfig::PAYPAL_PASSPORT_WEB + "?udid=" + percentEncode(util::UDTool::UDID()) + "&idfa=" +
         "&gameRoleId=" + percentEncode(gameRoleId) + "&userName=" + percentEncode(userName) + "&locale=" + kLocale +
         "&gameName=" + gameName + "&productId=" + percentEncode(productId) + tail;
}

void PassportController::paypalPayment(const std::string& gameRoleId, const std::string& userName,
                                       const std::string& productId, const std::string& clientIp, int32_t price) {
  const std::string address = paymentPage(gameRoleId, userName, productId,
                                          "&payment_channel=Paypal&clientIp=" + percentEncode(clientIp) +
                                              "&client=androidNewWindow");
  recordCheckRes(address);
  // No purchase reaches the tracker here: opening the page is not paying,
  // and the bought currency is reported when the game server delivers it.
  (void)price;
  openPaymentPage(address);
}

void PassportController::alipayPayment(const std::string& gameRoleId, const std::string& userName,
                                       const std::string& productId) {
  const std::string address =
      paymentPage(gameRoleId, userName, productId, "&payment_channel=Alipay&client=androidNewWindow");
  recordCheckRes(address);
  openPaymentPage(address);
}

void PassportController::tenpayPayment(const std::string& gameRoleId, const std::string& userName,
                                       const std::string& productId) {
  openPaymentPage(paymentPage(gameRoleId, userName, productId, "&payment_channel=Tenpay&client=androidNewWindow"));
}

void PassportController::junwangPayment(const std::string& userName, const std::string& gameId,
                                        const std::string& udid, const std::string& gameRoleId) {
  // The partner knows this edition by the game id the caller gives.
  const std::string root = settingRoot(kJunwangRootSetting, "http://127.0.0.1/");
  openPaymentPage(root + kJunwangPath + "?username=" + percentEncode(userName) + "&gameid=" + percentEncode(gameId) +
              "&gamename=" + percentEncode(kJunwangGameName) + "&udid=" + percentEncode(udid) + "&idfa=" +
              "&gameRoleId=" + percentEncode(gameRoleId) + "&clientType=android");
}

void PassportController::mo9_paySign(const std::string& udid, const std::string& userName,
                                     const std::string& gameRoleId, const std::string& quantity) {
  dialog::DataLoading::show();
  Json para{{"payStep", "NEW_ORDER"},   {"payChannel", "MO9"},         {"udid", udid},
            {"userName", userName},     {"gameName", gameName},       {"productId", "com.velm.mo9pay.1"},
            {"gameRoleId", gameRoleId}, {"clientType", "android"},    {"locale", "chs"},
            {"releaseChannel", "mo9"},  {"quantity", quantity}};
  util::PassportHttp::getInstance().callMethod("pay", para, [](const std::string& text) {
    dialog::DataLoading::hide();
    Json answer = platform::parseJson(text);
    const Json& objs = platform::member(answer, "returnObjs");
    if (answer.is_discarded() || (succeeded(answer) && objs.is_null())) {
      tipText(app::Application::langFunc("paymentFaile"));
      return;
    }
    const Json& url = platform::member(objs, "pay_url");
    if (succeeded(answer) && !url.is_null()) {
      openBrowser(platform::toText(url));
      return;
    }
    tipText(platform::toText(platform::member(answer, "returnMsg")));
  });
}

void PassportController::pay_mycard(const std::string& cardNo, const std::string& cardPwd,
                                    const std::string& productId, TextCallback callback) {
  if (!username) return answerWithoutLogin("mycardJson", callback);
  Json para{{"userName", *username},   {"udid", util::UDTool::UDID()}, {"gameName", gameName},
            {"productId", productId}, {"gameRoleId", gameRole()},     {"myCardId", cardNo},
            {"myCardPwd", cardPwd}};
  util::PassportHttp::getInstance().callMethod("mycardJson", para, std::move(callback));
}

void PassportController::yibaoPay(const std::string& gameRoleId, const std::string& userName,
                                  const std::string& productId, const std::string& quantity,
                                  const std::string& cardNo, const std::string& cardPwd,
                                  const std::string& payChannel, TextCallback callback) {
  if (!username) return answerWithoutLogin("yeepayJson", callback);
  Json para{{"udid", util::UDTool::UDID()}, {"gameRoleId", gameRoleId}, {"userName", userName},
            {"gameName", gameName},          {"productId", productId},   {"locale", "en"},
            {"quantity", quantity},          {"pa7CardAmt", quantity},   {"pa8CardNo", cardNo},
            {"pa9CardPwd", cardPwd},         {"payChannel", payChannel}};
  util::PassportHttp::getInstance().callMethod("yeepayJson", para, std::move(callback));
}

std::string PassportController::uppayAddress(const std::string& orderNumber) {
  const std::string finish = settingRoot("pay_passport_root", "http://127.0.0.1/") + kUnionFinishPath;
  const std::string payData =
      "tn=" + percentEncode(orderNumber) + ",resultURL=" + percentEncode(finish) + ",usetestmode=" + "false";
  const std::string service = platform::Settings::instance().get(kUppayServiceSetting, "uppayx1/pay");
  return "uppay://" + service + "?style=token&payData=" + percentEncode(platform::Base64::encode(payData));
}

void PassportController::uppaySign(const std::string& userName, const std::string& gameRoleId,
                                   const std::string& productId) {
  dialog::DataLoading::show();
  Json para{{"udid", util::UDTool::UDID()}, {"userName", userName},     {"gameName", gameName},
            {"productId", productId},        {"gameRoleId", gameRoleId}, {"clientType", "android"},
            {"locale", "chs"},               {"releaseChannel", "union"}};
  util::PassportHttp::getInstance().callMethod("unionPurchaseJson", para, [](const std::string& text) {
    dialog::DataLoading::hide();
    Json answer = platform::parseJson(text);
    if (answer.is_discarded()) {
      tipText("json pay error");
      return;
    }
    if (!succeeded(answer)) {
      tipText(platform::toText(platform::member(answer, "returnMsg")));
      return;
    }
    const Json& tn = platform::member(platform::member(answer, "returnObjs"), "TN");
    // A success without an order number can pay for nothing.
    if (tn.is_null()) {
      tipText(app::Application::langFunc("paymentFaile"));
      return;
    }
    tipText(std::string("使用银联支付请确认已安装") + "\"银联安全支付助手\"");
    openBrowser(uppayAddress(platform::toText(tn)));
  });
}

void PassportController::payment(const std::string& receipt, const std::string& price, const std::string& productId,
                                 TextCallback success, TextCallback fail) {
  if (!username) return;
  Json para{{"userName", *username}, {"udid", util::UDTool::UDID()}, {"gameName", gameName}, {"token", receipt},
            {"currency", price},     {"productId", productId},       {"gameRoleId", gameRole()}};
  util::PassportHttp::getInstance().callMethod("inAppPurchaseJson", para, std::move(success), std::move(fail));
}

void PassportController::googleBilling(const std::string& gameRoleId, const std::string& userName,
                                       const std::string& productId, const std::string& signature,
                                       const std::string& signedData, TextCallback callback) {
  Json para{{"udid", util::UDTool::UDID()},
            {"gameRoleId", gameRoleId},
            {"userName", userName},
            {"gameName", gameName},
            {"productId", productId},
            {"locale", "en"},
            {"clientType", "android"},
            {"releaseChannel", "googlePlay"},
            {"paymentType", "InGoogle"},
            {"signature", signature},
            {"signedData", signedData}};
  // A connection failure of this check is ignored.
  util::PassportHttp::getInstance().callMethod("inGooglePurchaseJson", para, std::move(callback),
                                               [](const std::string&) {});
}

void PassportController::recordCheckRes(const std::string& text) {
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::IAP_LOG, nullptr, Json{{"Str", text}});
}

}  // namespace card::user
