/*
 * Drives a purchase from the product list to a payment channel. init makes the pay view off the
 * screen and asks the shop model for products; getProductRes stores them, shows the view and picks
 * the first channel. rechargeAction then either hands the product to a model or opens one of two
 * card windows, whose confirm actions pass the typed card data to AndroidShopModel. Each view sits
 * in its own slot that may be empty, so the methods check the slot before touching a view.
 */
#include "card/controller/shop/AndroidRecharge.h"

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/shop/AndroidShopModel.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/shop/AndroidPayView.h"
#include "card/view/shop/MyCardPayView.h"
#include "card/view/shop/YibaoView.h"
#include "card/vo/shop/AndroidProdtcuVo.h"

namespace card::shop {

namespace {

// The source lives in a function-local static, so it is built on first use and does not depend on
// the start-up order of other files.
std::function<platform::DisplayObjectContainer*()>& mainClipSource() {
  static std::function<platform::DisplayObjectContainer*()> source;
  return source;
}

}  // namespace

const ria::ActionTable<AndroidRecharge>& AndroidRecharge::actions() {
  // Built on the first call and shared from then on. myCardAction and callYibaoAction are not
  // listed, because rechargeAction calls them directly.
  static const ria::ActionTable<AndroidRecharge> table{
      RIA_OP(changePayAction), RIA_OP(rechargeAction), RIA_OP(myCardConfirmAction), RIA_OP(myCardCloseAction),
      RIA_OP(closeAction),     RIA_OP(yibaoPayAction), RIA_OP(closeYibaoAction),    RIA_OP(welfareAction),
  };
  return table;
}

void AndroidRecharge::setMainClipSource(std::function<platform::DisplayObjectContainer*()> source) {
  mainClipSource() = std::move(source);
}

AndroidRecharge::AndroidRecharge() = default;
AndroidRecharge::~AndroidRecharge() = default;

platform::DisplayObjectContainer* AndroidRecharge::mainClip() const {
  // A source that was set wins over the application's clip; setting an empty function brings the
  // default back.
  if (mainClipSource()) return mainClipSource()();
  return app::Application::getInstance().mainMc();
}

void AndroidRecharge::cashChanged() {
  if (AndroidPayView* view = payView.get()) view->updateCash(user::UserInfo::getInstance().userInfoVo.Cash);
}

// The view is only made here and goes on the screen in getProductRes. cashChanged is called once
// by hand because the handler reacts only to later changes of the user data.
void AndroidRecharge::init() {
  if (!payView) payView.make()->setContainer(this);
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                                               [this](const platform::Json&) { cashChanged(); });
  cashChanged();
  AndroidShopModel::getInstance().getProducts();
}

void AndroidRecharge::getProductRes(const std::map<int, Products>& payments, const std::vector<int>& channels) {
  // The answer is stored and counted before the view is looked up, so payments(), channels() and
  // answers() are current even if the screen was closed meanwhile.
  payments_ = payments;
  channels_ = channels;
  ++answers_;
  AndroidPayView* view = payView.get();
  if (!view) return;
  payView.show(mainClip());
  // The first listed channel shows even when it has no tab.
  changePayAction(channels.empty() ? -1 : channels.front());
  view->setPayChannel(channels);
}

void AndroidRecharge::changePayAction(int channel) {
  AndroidPayView* view = payView.get();
  if (!view) return;
  // A channel without products, including the -1 used for an empty channel list, gives the view an
  // empty list instead of failing.
  auto it = payments_.find(channel);
  view->setProducts(it == payments_.end() ? Products{} : it->second, channel);
}

void AndroidRecharge::update() {
  // Between init and the products' arrival the view exists but has no stage, and it is not stepped
  // then.
  if (AndroidPayView* view = payView.get(); view && view->stage()) view->update();
}

void AndroidRecharge::rechargeAction(const std::shared_ptr<AndroidProdtcuVo>& product, int channel) {
  if (!product) return;
  // This id is no purchase, so it leaves before the month-card rule and the channel choice.
  if (product->id == "tapjoy1") return ShopModel::getInstance().tapjoyFree();
  const int32_t days = user::UserInfo::getInstance().userInfoVo.MonthCardDay;
  // A month card (ptype 1) is refused while more than 2 days remain, and the tip counts from that
  // limit: with 5 days left it says 3, with 2 left the purchase goes on.
  if (product->ptype == 1 && days > 2)
    return dialog::DialogController::getInstance().showTip(
        config::LanConfig::replace(config::LanConfig::get("monthCardDaysFull"), days - 2));
  AndroidShopModel& model = AndroidShopModel::getInstance();
  switch (channel) {
    case AndroidShopModel::MYCARD:
      return myCardAction(product->id);
    case AndroidShopModel::YI_BAO:
      return callYibaoAction(product->name, product->id);
    case AndroidShopModel::GOOGLE:
      model.startGooglePay(product->id, product->price.empty() ? std::nullopt : std::optional(product->price),
                           product->name);
      return;
    case AndroidShopModel::UPPAY:
    case AndroidShopModel::Credit_Card:
      return model.uppay(*product);
    case AndroidShopModel::ALIPAY:
    case AndroidShopModel::PAY_PAL:
    case AndroidShopModel::TENPAY:
    case AndroidShopModel::JUNWANG:
    case AndroidShopModel::MO_9:
      return model.startAndroidPay(product->id, channel, *product);
    default:
      return;
  }
}

void AndroidRecharge::myCardAction(const std::string& productId) {
  // Read before make(), which fills the slot. A window already open keeps its place and only gets
  // the new product id.
  const bool fresh = !myCardView;
  MyCardPayView* view = myCardView.make();
  if (fresh) {
    view->setContainer(this);
    myCardView.show(mainClip());
  }
  view->setId(productId);
}

void AndroidRecharge::myCardConfirmAction(const std::string& productId, const std::string& cardNumber,
                                          const std::string& password) {
  AndroidShopModel::getInstance().startAndroidMyCardPay(productId, cardNumber, password);
  myCardCloseAction();
}

void AndroidRecharge::myCardCloseAction() {
  if (MyCardPayView* view = myCardView.get()) view->setNull();
  myCardView.drop();
}

void AndroidRecharge::callYibaoAction(const std::string& cardKind, const std::string& productId) {
  const bool fresh = !yibaoView;
  YibaoView* view = yibaoView.make();
  if (fresh) {
    view->setContainer(this);
    yibaoView.show(mainClip());
  }
  view->cardData(cardKind, productId);
}

// All five arguments are strings, so the compiler cannot catch a swap: the card kind comes first
// here but last in startYibaoPay.
void AndroidRecharge::yibaoPayAction(const std::string& cardKind, const std::string& amount,
                                     const std::string& cardNumber, const std::string& password,
                                     const std::string& productId) {
  // A refused amount keeps the window, so the player can correct it.
  if (!AndroidShopModel::getInstance().startYibaoPay(productId, amount, cardNumber, password, cardKind)) return;
  closeYibaoAction();
}

void AndroidRecharge::closeYibaoAction() {
  if (YibaoView* view = yibaoView.get()) view->setNull();
  yibaoView.drop();
}

void AndroidRecharge::closeAction() {
  ShopController::getInstance().init();
  if (AndroidPayView* view = payView.get()) view->setNull();
  payView.drop();
  // Undoes the registration made in init; the event and owner must match the ones given there.
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
}

void AndroidRecharge::welfareAction() { ShopController::getInstance().welfareAction(); }

}  // namespace card::shop
