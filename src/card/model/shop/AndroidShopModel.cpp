/*
 * Loads the products on offer per payment channel and starts purchases. getProducts fills payments
 * through parse and passes the map and the channel order to AndroidRecharge; getProductById later
 * searches the same map. A purchase goes on to PassportController or, for the store's billing, to
 * GooglePlayBillingV3Controller. The two prepaid card payments get their answer text back here,
 * where it is turned into a message for the player; the other payments have no answer handler
 * here.
 */
#include "card/model/shop/AndroidShopModel.h"

#include <nlohmann/json.hpp>
#include <set>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/shop/AndroidRecharge.h"
#include "card/controller/shop/GooglePlayBillingV3Controller.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/UserInfo.h"
#include "card/util/UDTool.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::shop {

using config::UrlConfig;
using platform::Json;
using user::PassportController;

namespace {

// none is static so that the returned reference stays valid after the call. A value that is not an
// array reads as an empty list.
const Json& arrayOf(const Json& obj, const char* key) {
  static const Json none = Json::array();
  const Json& v = platform::member(obj, key);
  return v.is_array() ? v : none;
}

// A null Currency gives nullopt rather than an empty text, so a record can tell the two apart.
std::optional<std::string> currencyOf(const Json& product) {
  const Json& c = platform::member(product, "Currency");
  if (c.is_null()) return std::nullopt;
  return platform::toText(c);
}

std::optional<Json> parsed(const std::string& text) {
  Json v = platform::parseJson(text);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

void showMessage(const std::string& key) { dialog::DialogController::getInstance().showInfo(config::LanConfig::get(key)); }

}  // namespace

void AndroidShopModel::getProducts() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::GET_PURCHASE_URL,
      [](const Json& answer) {
        auto& model = AndroidShopModel::getInstance();
        std::vector<int> channels;
        // payments is filled in place, so the previous lists are gone even when the new answer
        // holds no channels.
        parse(answer, model.payments, channels);
        AndroidRecharge::getInstance().getProductRes(model.payments, channels);
      },
      Json{{"MonthCard", 1}});
}

void AndroidShopModel::parse(const Json& answer, Payments& map, std::vector<int>& channels) {
  map.clear();
  channels.clear();
  const std::string crystal = config::LanConfig::get("晶钻");
  for (const Json& entry : arrayOf(answer, "PayInfos")) {
    const int type = platform::toInt32(platform::member(entry, "Type"));
    // The channel is listed even if its product list ends up empty. A Type that occurs twice is
    // listed twice, while the map keeps the later list.
    channels.push_back(type);
    const Json& entryName = platform::member(entry, "Name");
    Products list;
    for (const Json& p : arrayOf(entry, "Products")) {
      const Json& kinds = platform::member(p, "Channel");
      // On this channel a product with a Channel list becomes one record per kind: kinds A and B
      // give two records with the same id, named A and B. A Channel that is neither null nor an
      // array gives no record, and the continue below then drops the product.
      if (type == YI_BAO && !kinds.is_null()) {
        for (const Json& kind : kinds.is_array() ? kinds : Json::array()) {
          auto r = std::make_shared<AndroidProdtcuVo>();
          r->name = platform::toText(kind);
          r->desc = platform::toText(platform::member(p, "Description"));
          r->id = platform::toText(platform::member(p, "ProductId"));
          r->ptype = platform::toInt32(platform::member(p, "ptype"));
          r->currency = currencyOf(p);
          // Made whole and moved in: assigned from the literal, GCC 12 warns
          // falsely here (see platform/core/Concat.h).
          r->price = std::string("1");
          r->type = 4;
          list.push_back(std::move(r));
        }
        continue;
      }
      const Json& memory = platform::member(p, "Memory");
      if (PassportController::looseZero(memory)) continue;
      auto r = std::make_shared<AndroidProdtcuVo>();
      const Json& cash = platform::member(p, "Cash");
      // The channel's own name wins over the product's; with neither, the name is made from the
      // amount, so a Cash of 60 gives 60 followed by the crystal text.
      if (!entryName.is_null()) {
        r->name = platform::toText(entryName);
      } else if (!platform::member(p, "Name").is_null()) {
        r->name = platform::toText(platform::member(p, "Name"));
      } else {
        r->name = platform::toText(cash) + crystal;
      }
      r->cash = platform::toNumber(cash);
      r->desc = platform::toText(platform::member(p, "Description"));
      r->price = memory.is_null() ? std::string() : platform::toText(memory);
      r->id = platform::toText(platform::member(p, "ProductId"));
      r->ptype = platform::toInt32(platform::member(p, "ptype"));
      r->currency = currencyOf(p);
      r->type = 1;
      list.push_back(std::move(r));
    }
    map[type] = list;
    // The same products are also offered under Credit_Card. Both lists point to the same records,
    // so a change made through one shows in the other. list is needed again here, which is why it
    // was copied into the map above and not moved.
    if (type == UPPAY) {
      map[Credit_Card] = list;
      channels.push_back(Credit_Card);
    }
  }
}

// Only the channels with a case start here. YI_BAO, MYCARD, GOOGLE and UPPAY have methods of their
// own, and passing their numbers here only writes a log line.
void AndroidShopModel::startAndroidPay(const std::string& productId, int channel, const AndroidProdtcuVo& product) {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  auto& passport = PassportController::getInstance();
  const std::string udid = util::UDTool::UDID();
  switch (channel) {
    case PAY_PAL:
      passport.paypalPayment(vo.Uid, vo.UserName, productId, udid,
                             static_cast<int32_t>(platform::toNumber(Json(product.price))));
      break;
    case ALIPAY: passport.alipayPayment(vo.Uid, vo.UserName, productId); break;
    case TENPAY: passport.tenpayPayment(vo.Uid, vo.UserName, productId); break;
    case JUNWANG: passport.junwangPayment(vo.UserName, "189", udid, vo.Uid); break;
    case MO_9: passport.mo9_paySign(udid, vo.UserName, vo.Uid, product.price); break;
    default: platform::Log::info("shop", "channel " + std::to_string(channel) + " starts nothing here"); break;
  }
}

// Text that does not parse gives the failure key and a success gives the success key. A parsed
// refusal gives an empty text, which leaves the wording to the caller.
std::string AndroidShopModel::myCardResult(const std::string& text) {
  auto answer = parsed(text);
  if (!answer) return "paymentFaile";
  if (PassportController::succeeded(*answer)) return "iapSucceedTips";
  return {};
}

void AndroidShopModel::startAndroidMyCardPay(const std::string& productId, const std::string& cardNumber,
                                             const std::string& password) {
  dialog::DataLoading::show();
  PassportController::getInstance().pay_mycard(cardNumber, password, productId, [](const std::string& text) {
    dialog::DataLoading::hide();
    const std::string key = myCardResult(text);
    if (!key.empty()) return showMessage(key);
    const Json& msg = platform::member(*parsed(text), "returnMsg");
    const std::string shown = msg.is_null() ? std::string() : platform::toText(msg);
    // A refusal without its own words still tells the player it failed.
    if (shown.empty()) return showMessage("paymentFaile");
    dialog::DialogController::getInstance().showInfo(shown);
  });
}

// returnCode 0 is success. A code in the set gets a key of its own, so 1002 gives "yibao_1002"; a
// code outside it, say 9999, gets the general failure key.
std::string AndroidShopModel::yibaoResult(const std::string& text) {
  static const std::set<std::string> codes = {
      "1",    "7",    "1002", "1003", "1004", "1006", "1007", "1008", "1010", "2005",  "2006",
      "2007", "2008", "2009", "2010", "2011", "2012", "2013", "2014", "3001", "3002",  "3003",
      "3004", "3005", "3006", "3007", "3101", "3102", "10000", "60051", "60052", "60053"};
  auto answer = parsed(text);
  if (!answer) return "paymentFaile";
  const std::string code = platform::toText(platform::member(*answer, "returnCode"));
  if (code == "0") return "iapSucceedTips";
  return codes.count(code) ? "yibao_" + code : "paymentFaile";
}

// Nine digits at most, so the largest amount, 999999999, still fits a 32-bit int. "007" passes; an
// empty text, "000", "+5" and "1.50" do not.
bool AndroidShopModel::wholePositive(const std::string& amount) {
  if (amount.empty() || amount.size() > 9) return false;
  bool nonZero = false;
  for (char c : amount) {
    if (c < '0' || c > '9') return false;
    nonZero = nonZero || c != '0';
  }
  return nonZero;
}

bool AndroidShopModel::startYibaoPay(const std::string& productId, const std::string& amount,
                                     const std::string& cardNumber, const std::string& password,
                                     const std::string& cardKind) {
  // A slip in the amount would otherwise reach the gateway as 0 and burn
  // the card's attempt.
  if (!wholePositive(amount)) {
    showMessage("cardAmountError");
    return false;
  }
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  dialog::DataLoading::show();
  PassportController::getInstance().yibaoPay(vo.Uid, vo.UserName, productId, amount, cardNumber, password, cardKind,
                                             [](const std::string& text) {
                                               dialog::DataLoading::hide();
                                               showMessage(yibaoResult(text));
                                             });
  // True means only that the request was handed on; the callback shows later whether the payment
  // succeeded.
  return true;
}

bool AndroidShopModel::startGooglePay(const std::string& productId, const std::optional<std::string>& price,
                                      const std::string& name) {
  if (!price) {
    dialog::DialogController::getInstance().showTip(std::string(kNoPriceTip));
    return false;
  }
  GooglePlayBillingV3Controller::getInstance().googleBillingV3billing(productId, *price, name);
  return true;
}

void AndroidShopModel::uppay(const AndroidProdtcuVo& product) {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  PassportController::getInstance().uppaySign(vo.UserName, vo.Uid, product.id);
}

// The map is walked in rising channel order and the first match is returned. Where several records
// share an id, as after a split by kind, the earliest one in the lowest channel wins.
std::shared_ptr<AndroidProdtcuVo> AndroidShopModel::getProductById(const std::string& productId) const {
  for (const auto& [channel, list] : payments)
    for (const auto& p : list)
      if (p && p->id == productId) return p;
  return nullptr;
}

}  // namespace card::shop
