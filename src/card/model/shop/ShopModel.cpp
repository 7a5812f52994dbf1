/*
 * Sends the shop's requests and passes each answer on to the shop controller, the profile, the
 * purchase manager or a hook. A purchase runs from buyGoodsReq, which keeps the kind and price, to
 * buyAnswer, which builds the cards, takes the kept price off the profile and requests the goods
 * list again. The hooks sit in one static set shared by the whole file and are looked up when an
 * answer arrives, not when its request is sent. The store purchase at the end is driven by events
 * instead of a single answer.
 */
#include "card/model/shop/ShopModel.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/controller/shop/PurchaseManager.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/user/PassportController.h"
#include "card/factory/VoFactory.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/shop/MinorInfoView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/HookRegistry.h"

namespace card::shop {

using config::UrlConfig;
using platform::Json;

namespace {

constexpr const char* kLog = "shop";

// The set is built on first use, so code that runs during static initialisation, such as the
// registration below, can reach it whatever the order of the source files.
ShopModel::Hooks& hooks() {
  static ShopModel::Hooks h;
  return h;
}

// Runs only where a hook is missing. With a hook set, neither this log line nor this hide() is
// reached.
void noted(const char* what, const Json&) {
  dialog::DataLoading::hide();
  platform::Log::info(kLog, std::string(what) + " answered; nothing listens yet");
}

// Order and duplicates are kept and empty pieces dropped: "12_7__7" gives "12", "7", "7", and
// empty text gives an empty list.
std::vector<std::string> splitIds(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('_', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

namespace {
using ListedHooks = ShopModel::Hooks;
// The constant exists for the side effect of its initialiser, hence maybe_unused. The two hooks
// listed with a default are those for which sendBirthday has its own fallback. A new member of
// Hooks needs its own entry here to be listed.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ShopModel", &hooks,
    {
        RIA_HOOK(ListedHooks, guideStep),
        RIA_HOOK(ListedHooks, gsCodeAnswer),
        RIA_HOOK(ListedHooks, dwarfStatusAnswer),
        RIA_HOOK(ListedHooks, dwarfRewardsAnswer),
        RIA_HOOK_OR_DEFAULT(ListedHooks, continueRecharge),
        RIA_HOOK_OR_DEFAULT(ListedHooks, showMinorWarning),
        RIA_HOOK(ListedHooks, buySelectedProduct),
    });
}  // namespace

// Replaces the whole set: a hook left empty in h is empty afterwards, even if another feature had
// filled it.
void ShopModel::setHooks(Hooks h) { hooks() = std::move(h); }

ShopModel::Hooks& ShopModel::currentHooks() { return hooks(); }

void ShopModel::guide(int step) {
  if (hooks().guideStep) hooks().guideStep(step);
}

const Json& ShopModel::guideGoods() {
  static const Json list = [] {
    // Each row is priced in one currency only, so the sum in Max equals that price: 10000 + 0 + 0
    // for the first pack. The numbers of each Color list add up to 100, for example 77 + 20 + 3.
    auto row = [](int id, const char* name, const char* content, int coins, int cash, int ticket, int num,
                  Json color) {
      return Json{{"GoodsId", id}, {"Name", name},   {"Content", content}, {"Count", 0},
                  {"Cash", cash},  {"Coins", coins}, {"Ticket", ticket},   {"Num", num},
                  {"Max", coins + cash + ticket},    {"Add", 0},           {"StartDate", ""},
                  {"EndDate", ""}, {"StartTime", ""}, {"EndTime", ""},      {"Color", std::move(color)}};
    };
    Json starter = Json::array({77, 20, 3, 0, 0});
    Json coupon = Json::array({0, 0, 96.5, 3, 0.5});
    return Json::array({
        row(1, "Starter Pack", "Contains 5 cards ranging from One-star to Three-stars. ", 10000, 0, 0, 5,
            Json{{"1", starter}, {"2", starter}}),
        row(2, "Magic Pack", "Contains 5 cards ranging from Two-stars to Five-stars. ", 0, 150, 0, 5,
            Json{{"1", Json::array({0, 50, 49, 1, 0})}, {"2", Json::array({0, 50, 47.8, 2, 0.2})}}),
        row(3, "Magic Coupon", "Gives you one card of 3-5 stars. ", 0, 0, 1, 1, Json{{"1", coupon}, {"2", coupon}}),
    });
  }();
  return list;
}

ShopModel::Goods ShopModel::goodsOf(const Json& data) {
  Goods out;
  // Single values must leave here, because looping over a plain number or string in this JSON
  // library visits the value itself once. Entries inside a list that are not objects are passed
  // over below.
  if (!data.is_array() && !data.is_object()) return out;
  // ordered_json hands an object's members over in the answer's own order.
  for (const Json& entry : data) {
    if (entry.is_object()) out.push_back(GoodsVo::from(entry));
  }
  return out;
}

void ShopModel::getGoodsReq() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::GET_GOODS_URL,
                            [](const Json& answer) { ShopModel::getInstance().goodsAnswer(answer); }, Json::object());
}

// The lesson flag is read when the answer arrives, so a lesson begun while the request was under
// way still gets the built-in list. In the lesson the server's answer is not looked at, and step 3
// is announced before the controller receives the goods.
void ShopModel::goodsAnswer(const Json& answer) {
  Goods goods;
  if (guide::NewShopGuide::guideIsActive) {
    goods = goodsOf(guideGoods());
    if (hooks().guideStep) hooks().guideStep(3);
  } else {
    goods = goodsOf(platform::member(answer, "data"));
  }
  ShopController::getInstance().setGoodsInfo(goods);
}

void ShopModel::buyGoodsReq(const GoodsVo& goods, int tenDraw) {
  buyGoodsReq(goods.GoodsId, goods.priceKind(), goods.price(), tenDraw);
}

// Keeps what deduct() will need before the request leaves. There is one kind and one price, so a
// further request replaces them. Only tenDraw == 1 counts as a ten-draw. The product is formed in
// 64 bits: 300,000,000 * 10 = 3,000,000,000 would overflow an int32_t before within32 could limit
// it.
void ShopModel::buyGoodsReq(int32_t goodsId, int priceKind, int32_t price, int tenDraw) {
  dialog::DataLoading::show();
  kind_ = priceKind;
  // A ten-draw price at the end of its range stays there.
  price_ = platform::within32(tenDraw == 1 ? int64_t{price} * 10 : price);
  Json vars{{"GoodsId", goodsId}, {"SBshilianchou", tenDraw == 1 ? 1 : 0}, {"Chip", 1}};
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::BUY_GOODS_URL,
                            [](const Json& answer) { ShopModel::getInstance().buyAnswer(answer); }, vars);
}

// Both fields hold ids joined by "_". With data "5_9" and chips "5", and all ids known, the result
// is cards 5 and 9 followed by a chip of 5. A null chips field is read as no chips.
ShopModel::Cards ShopModel::purchasedCards(const Json& answer) {
  Cards out;
  const auto& tables = factory::VoFactory::getInstance();
  size_t skipped = 0;
  for (const std::string& id : splitIds(platform::toText(platform::member(answer, "data")))) {
    if (auto c = tables.getCardVo(id)) {
      out.push_back(std::move(c));
    } else {
      ++skipped;
    }
  }
  const Json& chips = platform::member(answer, "chips");
  for (const std::string& id : splitIds(chips.is_null() ? std::string() : platform::toText(chips))) {
    auto c = tables.getCardVo(id);
    if (!c) {
      ++skipped;
      continue;
    }
    // These lines write to the record that getCardVo returned, so they rely on each call handing
    // out a separate object; a shared one would turn the table's own card into a chip.
    c->IsChip = 1;
    c->CardName = config::LanConfig::replace(config::LanConfig::get("$0chip"), c->CardName);
    out.push_back(std::move(c));
  }
  if (skipped > 0) platform::Log::warn(kLog, "purchase named " + std::to_string(skipped) + " unknown card ids");
  return out;
}

// Cash and tickets are updated by one call that takes both figures, so the one not spent is passed
// back unchanged. A kind other than the three takes nothing off.
void ShopModel::deduct() {
  auto& profile = user::UserInfo::getInstance();
  auto& vo = profile.userInfoVo;
  switch (kind_) {
    case GoodsVo::COINS: profile.updateUserCoins(platform::minus32(vo.Coins, price_)); break;
    case GoodsVo::CASH: profile.updateCashTicket(platform::minus32(vo.Cash, price_), vo.Ticket); break;
    case GoodsVo::TICKET: profile.updateCashTicket(vo.Cash, platform::minus32(vo.Ticket, price_)); break;
    default: break;
  }
}

// The price comes off before the controller is told of the cards, so whatever it shows next reads
// the reduced figures. The new list request goes out after both.
void ShopModel::buyAnswer(const Json& answer) {
  Cards cards = purchasedCards(answer);
  deduct();
  ShopController& shop = ShopController::getInstance();
  shop.buyGoodsSucceed(cards, [](Cards& goods, const Json*) { ShopController::getInstance().goodsViewOver(goods); });
  if (guide::NewShopGuide::guideIsActive && hooks().guideStep) hooks().guideStep(9);
  getGoodsReq();
  const Json& next = platform::member(answer, "NextFive");
  // Null and -1 both mean no tip; any other number, 0 included, is put into the text and shown.
  if (!next.is_null() && platform::toInt32(next) != -1) {
    dialog::DialogController::getInstance().showTip(
        config::LanConfig::replace(config::LanConfig::get("shopGet5StartCard$0"), platform::toInt32(next)));
  }
}

void ShopModel::getWelfare() {
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::GET_WELFARE_URL,
      [](const Json& answer) {
        // The controller is called for every answer and gets an array each time, an empty one when
        // the field is missing or of another type.
        const Json& list = platform::member(platform::member(answer, "data"), "PayWelfare");
        ShopController::getInstance().welfareRes(list.is_array() ? list : Json::array());
      },
      Json::object());
}

void ShopModel::sendGSCode(const std::string& code) {
  dialog::DataLoading::show();
  // Set on every call just before use, so a value placed in this field elsewhere does not last
  // past here.
  UrlConfig::SEND_GSCODE = "activityCode.php?do=GetActiveCodeReward";
  Json vars{{"Gscode", code}, {"Server", user::PassportController::getInstance().getGsId()}};
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::SEND_GSCODE,
      [](const Json& answer) {
        if (hooks().gsCodeAnswer) return hooks().gsCodeAnswer(answer);
        noted("gift code", answer);
      },
      vars);
}

void ShopModel::getDwarfShopActsStatus(std::function<void(const Json& answer)> answered) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::DWARF_SHOP_GETACTSTATUS,
      [answered = std::move(answered)](const Json& answer) {
        if (answered) return answered(answer);
        if (hooks().dwarfStatusAnswer) return hooks().dwarfStatusAnswer(answer);
        noted("dwarf shop status", answer);
      },
      Json::object());
}

void ShopModel::getDwarfShopRewards() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::DWARF_SHOP_GETREWARD,
      [](const Json& answer) {
        if (hooks().dwarfRewardsAnswer) return hooks().dwarfRewardsAnswer(answer);
        noted("dwarf shop rewards", answer);
      },
      Json::object());
}

void ShopModel::getProducts() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::GET_PURCHASE_URL,
                            [](const Json& answer) { ShopModel::getInstance().getProductsRes(answer); },
                            Json{{"MonthCard", 1}});
}

// Walks the same rows twice and calls getProductRes twice, first with ProductVo rows and then with
// AndroidProdtcuVo rows. The ids are handed to the purchase manager before either call.
void ShopModel::getProductsRes(const Json& answer) {
  const Json& infos = platform::member(answer, "PayInfos");
  // The conditional yields a temporary array, and binding it to the reference keeps it alive to
  // the end of the function, so both loops may use it.
  const Json& entries = infos.is_array() ? infos : Json::array();
  const std::string crystal = config::LanConfig::get("晶钻");
  ShopController::Products first;
  std::vector<std::string> ids;
  for (const Json& e : entries) {
    auto p = std::make_shared<ProductVo>();
    const Json& name = platform::member(e, "Name");
    p->name = name.is_null() ? platform::toText(platform::member(e, "Cash")) + " " + crystal : platform::toText(name);
    p->desc = platform::toText(platform::member(e, "Description"));
    p->id = platform::toText(platform::member(e, "ProductId"));
    p->price = platform::toText(platform::member(e, "Memory"));
    const Json& currency = platform::member(e, "Currency");
    if (!currency.is_null()) p->currency = platform::toText(currency);
    p->ptype = platform::toInt32(platform::member(e, "ptype"));
    // This product stays in the list for the controller but is not asked of the purchase manager.
    if (p->id != "tapjoy1") ids.push_back(p->id);
    first.push_back(std::move(p));
  }
  PurchaseManager::getInstance().getProducts(ids);
  ShopController::getInstance().getProductRes(first);

  ShopController::Products second;
  for (const Json& e : entries) {
    auto p = std::make_shared<AndroidProdtcuVo>();
    p->name = platform::toText(platform::member(e, "Cash")) + crystal;
    p->desc = platform::toText(platform::member(e, "Description"));
    p->id = platform::toText(platform::member(e, "ProductId"));
    p->price = platform::toText(platform::member(e, "Memory"));
    p->ptype = platform::toInt32(platform::member(e, "ptype"));
    const Json& products = platform::member(e, "Products");
    p->platformIds = products.is_array() ? products : Json::array();
    // ALIPAY holds unless a platform entry says otherwise, and the first entry of type 0 or 3
    // decides: types 2, 3, 0 give MYCARD, since the loop stops at the 3.
    p->kind = ALIPAY;
    for (const Json& item : p->platformIds) {
      const int type = platform::toInt32(platform::member(item, "Type"));
      if (type != 0 && type != 3) continue;
      p->kind = type == 0 ? TAPJOY : MYCARD;
      break;
    }
    second.push_back(std::move(p));
  }
  ShopController::getInstance().getProductRes(second);
}

void ShopModel::startPurechase(const std::string& productId, int amount) {
  auto& store = PurchaseManager::getInstance();
  // The listeners are added once for the life of the model. Adding them on each purchase would
  // make purchasedEvent run several times for one event.
  if (!listening_) {
    for (const char* type : {PurchaseManager::TRANSACTION_STATE_PUCHASED, PurchaseManager::TRANSACTION_STATE_PUCHASING,
                             PurchaseManager::TRANSACTION_STATE_FAILED, PurchaseManager::PURCHASE_CHECKING,
                             PurchaseManager::PURCHASE_CHECKED, PurchaseManager::PURCHASE_CHECK_FAILED}) {
      store.addEventListener(type, [name = std::string(type)](platform::Event& e) {
        ShopModel::getInstance().purchasedEvent(name, e.data());
      });
    }
    listening_ = true;
  }
  store.getProducts({productId});
  store.startPay(productId, amount);
}

// The overlay is kept under a key, and hide must name the key that show used. The transaction
// states use the product id; the checking states use PURCHASE_CHECKING, so the checked and failed
// branches hide that name and not their own. The comparisons are by text, because type is a
// std::string.
void ShopModel::purchasedEvent(const std::string& type, const Json& data) {
  const std::string productId = platform::toText(platform::member(data, "productId"));
  if (type == PurchaseManager::TRANSACTION_STATE_PUCHASING) {
    dialog::DataLoading::show(productId);
  } else if (type == PurchaseManager::TRANSACTION_STATE_PUCHASED || type == PurchaseManager::TRANSACTION_STATE_FAILED) {
    dialog::DataLoading::hide(productId);
  } else if (type == PurchaseManager::PURCHASE_CHECKING) {
    dialog::DataLoading::show(PurchaseManager::PURCHASE_CHECKING);
  } else if (type == PurchaseManager::PURCHASE_CHECKED) {
    dialog::DataLoading::hide(PurchaseManager::PURCHASE_CHECKING);
    ShopController::getInstance().purchaseRes();
  } else if (type == PurchaseManager::PURCHASE_CHECK_FAILED) {
    dialog::DataLoading::hide(PurchaseManager::PURCHASE_CHECKING);
    dialog::DialogController::getInstance().showInfo(config::LanConfig::get("paymentFaile"));
  }
}

void ShopModel::sendBirthday(const std::string& date) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::MINOR_SEND_BIRTHDAY,
      [](const Json& answer) {
        dialog::DataLoading::hide();
        const int32_t minor = platform::toInt32(platform::member(platform::member(answer, "data"), "isMinor"));
        // Written to the profile before any hook or window runs, so those already read the new
        // value.
        user::UserInfo::getInstance().userInfoVo.isMinor = minor;
        if (minor == 0) {
          if (hooks().showMinorWarning) return hooks().showMinorWarning();
          dialog::DialogController::getInstance().showMinorWarning();
        } else if (hooks().continueRecharge) {
          hooks().continueRecharge();
        } else {
          dialog::DialogController::getInstance().hideMinorView();
          MinorInfoView::goOnWithPurchase();
        }
      },
      Json{{"Birthday", date}});
}

void ShopModel::requestCurrentCost(int32_t money) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::MINOR_GET_CURRENT_COST,
      [](const Json&) {
        dialog::DataLoading::hide();
        if (hooks().buySelectedProduct) hooks().buySelectedProduct();
      },
      Json{{"Money", money}});
}

}  // namespace card::shop
