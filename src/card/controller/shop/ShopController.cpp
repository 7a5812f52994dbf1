/*
 * Runs the card shop's screens and the reveal of bought cards. Buying stores the chosen goods row
 * and sends it to ShopModel; buyGoodsSucceed() then shows the cards one at a time in the shared
 * ItemSkillView popup, or goes straight to the caller's end function. During a reveal, tapReveal()
 * fades a black mask in, fadeEnded() swaps the card beneath it, and endReveal() or skip() closes
 * the popup and calls the end function. The mask and the skip button belong to their parent while
 * displayed, and to maskOff_ and skipOff_ while off the screen.
 */
#include "card/controller/shop/ShopController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/controller/shop/AndroidRecharge.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/shop/ShopClips.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/shop/ShopResultView.h"
#include "card/view/shop/ShopView.h"
#include "card/view/shop/WelfareView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayTween.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/HookRegistry.h"

namespace card::shop {

namespace {

constexpr const char* kLog = "shop";
// One direction only: passing from one card to the next takes 0.3 s to black and 0.3 s back, 0.6 s
// in all.
constexpr double kFadeSec = 0.3;
constexpr int kSkipLevel = 30;

ShopController::Hooks& hooks() {
  static ShopController::Hooks h;
  return h;
}

std::function<platform::DisplayObjectContainer*()>& mainClipSource() {
  static std::function<platform::DisplayObjectContainer*()> source;
  return source;
}

// Takes an object off its parent into the holder that keeps it while it is
// off the screen.
template <class T>
void takeOff(T* object, std::unique_ptr<T>& holder) {
  // An object without a parent, or a holder already filled, leaves everything as it is, so a
  // repeated call does no harm. Afterwards the holder is the owner, which keeps the controller's
  // weak reference to the object alive.
  if (!object || !object->parent() || holder) return;
  std::unique_ptr<platform::DisplayObject> owned = object->parent()->removeChild(object);
  holder.reset(static_cast<T*>(owned.release()));
}

// The popup is a single shared instance, so ownership goes back to ItemSkillView rather than
// ending with its removal from the parent.
void takePopupBack() {
  auto& popup = card::ItemSkillView::getInstance();
  if (popup.isOpen()) card::ItemSkillView::takeBack(popup.parent()->removeChild(&popup));
}

}  // namespace

namespace {
using ListedHooks = ShopController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ShopController", &hooks,
    {
        RIA_HOOK(ListedHooks, cardSend),
        RIA_HOOK(ListedHooks, showFragment),
    });
}  // namespace

void ShopController::setHooks(Hooks h) { hooks() = std::move(h); }
ShopController::Hooks& ShopController::currentHooks() { return hooks(); }

void ShopController::setMainClipSource(std::function<platform::DisplayObjectContainer*()> source) {
  mainClipSource() = std::move(source);
}

const ria::ActionTable<ShopController>& ShopController::actions() {
  static const ria::ActionTable<ShopController> table{
      RIA_OP(buyGoodsAction),   RIA_OP(shilianchouAction),  RIA_OP(openPurchaseViewAction),
      RIA_OP(getProductAction), RIA_OP(welfareAction),      RIA_OP(closeWelfareAction),
      RIA_OP(closeShopAction),  RIA_OP(showFragmentAction), RIA_OP(backShopViewAction),
      RIA_OP(showShopAction),
  };
  return table;
}

// Defined here because the header only forward-declares the views and Sprite, while destroying the
// members that own them needs the full types.
ShopController::ShopController() = default;
ShopController::~ShopController() = default;

platform::DisplayObjectContainer* ShopController::mainClip() const {
  if (mainClipSource()) return mainClipSource()();
  return app::Application::getInstance().mainMc();
}

// The handler is keyed by this controller and dispose() removes it by the same key. It ignores the
// record passed in and reads the totals from UserInfo.
void ShopController::registerProfile() {
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                                               [this](const platform::Json&) { showFigures(); });
}

void ShopController::showFigures() {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  if (ShopView* view = shopView.get()) view->setFigures(vo.Cash, vo.Coins, vo.Ticket);
}

void ShopController::init() {
  // The profile handler is added only together with a new view, so opening a shop that still has
  // its view adds no second one.
  if (!shopView) {
    shopView.make()->setContainer(this);
    registerProfile();
  }
  showShopAction();
  ShopModel::getInstance().getGoodsReq();
}

void ShopController::showShopAction() {
  showFigures();
  shopView.show(mainClip());
}

void ShopController::setGoodsInfo(const Goods& goods) {
  goods_ = goods;
  // A list that comes after the shop closed has nowhere to go.
  if (ShopView* view = shopView.get()) view->setGoodsItem(goods);
}

void ShopController::buyGoodsAction(const std::shared_ptr<GoodsVo>& row) {
  if (!row) return;
  // Kept for initGoodsViewAction(), which hands the row to the result list once the cards are in.
  buyGoodsItem = row;
  ShopModel::getInstance().buyGoodsReq(*row);
}

void ShopController::shilianchouAction(const std::shared_ptr<GoodsVo>& row) {
  if (!row) return;
  buyGoodsItem = row;
  // Makes buyGoodsSucceed() bypass the reveal unless its caller passes isShowSkip as false. The
  // flag outlasts this purchase and is cleared by dispose().
  isSkip = true;
  ShopModel::getInstance().buyGoodsReq(*row, 1);
}

void ShopController::openPurchaseViewAction() {
  // Which feature sent the player here shows in the "shop" log.
  platform::Log::debug(kLog, "openPurchaseViewAction");
  if (!shopView) {
    shopView.make()->setContainer(this);
    registerProfile();
  }
  showShopAction();
  getProductAction();
  shopView.get()->closeWhole = true;
}

void ShopController::getProductAction() { AndroidRecharge::getInstance().init(); }

void ShopController::welfareAction() { ShopModel::getInstance().getWelfare(); }

void ShopController::welfareRes(const platform::Json& entries) {
  welfare_ = entries;
  welfareView.drop();
  WelfareView* view = welfareView.make();
  view->setContainer(this);
  welfareView.show(mainClip());
  view->setWelfare(entries);
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  view->setFigures(vo.Cash, vo.Coins, vo.Ticket);
}

void ShopController::closeWelfareAction() {
  if (WelfareView* view = welfareView.get()) view->setNull();
  welfareView.drop();
}

void ShopController::closeShopAction() {
  if (!shopView.shown()) return;
  // Has to come before the drop, because dispose() still calls setNull() on the shop view.
  dispose();
  shopView.drop();
}

void ShopController::dispose() {
  if (ShopView* view = shopView.get()) view->setNull();
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  // A reveal under way ends with the shop, without its end function.
  detachReveal();
  // Only a popup opened by a reveal is taken down; one that is open while no reveal runs stays.
  if (revealing_) takePopupBack();
  // The popup outlives the shop, so the button must come out of it. skipOff_ then keeps the button
  // for the next reveal.
  if (platform::Sprite* s = skipBtn_.get()) takeOff(s, skipOff_);
  revealing_ = false;
  overFun_ = nullptr;
  goodsArr_.clear();
  if (platform::Sprite* mask = lightMask_.get()) {
    // Unlike the skip button, the mask is not kept: takeOff() moves it into maskOff_, the reset
    // below destroys it, and the next reveal builds a new one.
    platform::killTweensOf(mask);
    takeOff(mask, maskOff_);
  }
  maskOff_.reset();
  lightMask_.reset();
  if (ShopResultView* result = shopResView.get()) result->setNull();
  shopResView.drop();
  isSkip = false;
}

void ShopController::showFragmentAction() {
  if (hooks().showFragment) return hooks().showFragment();
  platform::Log::info(kLog, "the card-fragment screen is not part of this client yet");
}

void ShopController::update() {
  if (ShopView* v = shopView.get(); v && v->stage()) v->update();
  if (ShopResultView* v = shopResView.get(); v && v->stage()) v->update();
  if (WelfareView* v = welfareView.get(); v && v->stage()) v->update();
}

// --- the reveal ---

void ShopController::buyGoodsSucceed(const Cards& goods, OverFun overViewFun, const platform::Json* data,
                                     bool isShowSkip) {
  // Recorded ahead of the early exits, so a purchase whose reveal is bypassed counts too.
  lastCards_ = goods;
  ++purchases_;
  // The reveal ends frames later, when the caller's record may be gone, so it is copied.
  // hasOverData_ lets the end function still get a null pointer when none was given, instead of a
  // pointer to an empty record.
  overData_ = data ? *data : platform::Json();
  hasOverData_ = data != nullptr;
  Cards all = goods;
  // The end function runs at once, inside this call. An empty list must leave here, since the code
  // below takes the first card.
  if ((isSkip && isShowSkip) || all.empty()) {
    if (overViewFun) overViewFun(all, data);
    return;
  }
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) return;
  // A reveal may still be under way; without this, its listeners would stay beside the new ones
  // and one tap would be handled twice.
  detachReveal();
  overFun_ = std::move(overViewFun);
  revealed_ = all;
  if (!lightMask_) {
    // The black picture lets taps through to the popup beneath it.
    maskOff_ = std::make_unique<platform::Sprite>();
    maskOff_->setName("lightMask");
    maskOff_->setMouseEnabled(false);
    maskOff_->setMouseChildren(false);
    maskOff_->addNew<platform::Bitmap>(std::make_shared<platform::BitmapData>(960, 640, false, 0xFF000000));
    lightMask_ = maskOff_.get();
  }
  platform::Sprite* mask = lightMask_.get();
  // A fade left from an earlier reveal would otherwise reach its end callback and move this reveal
  // on, or take the mask away.
  platform::killTweensOf(mask);
  mask->setAlpha(0);
  // The first card goes straight into the popup and only the rest queue up: ten cards leave nine
  // here.
  goodsArr_.assign(all.begin() + 1, all.end());
  auto& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(std::any(all.front()));
  revealing_ = true;
  if (user::UserInfo::getInstance().userInfoVo.Level >= kSkipLevel && isShowSkip) {
    if (!skipBtn_) {
      skipOff_ = res::ShopClips::skipButton();
      skipBtn_ = skipOff_.get();
    }
    platform::Sprite* skipButton = skipBtn_.get();
    // Ten pixels from the right and top edges of the 960-wide screen: a button 120 wide lands at x
    // = 830.
    skipButton->setPosition(960 - skipButton->width() - 10, 10);
    skipButton->addEventListener(
        platform::MouseEvent::CLICK,
        [this](platform::Event& e) {
          // The button is a child of the popup, so its click would otherwise bubble up and count
          // as a tap on the card as well.
          e.stopPropagation();
          skip();
        },
        false, 0, &revealToken_);
    // A filled skipOff_ means the button is off the screen and its ownership moves to the popup.
    // Otherwise a parent already owns it and it is added by pointer.
    if (skipOff_)
      popup.addChild(std::move(skipOff_));
    else
      popup.addChild(skipButton);
  }
  popup.addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { tapReveal(); }, false, 0, &overFun_);
  card::ItemSkillView::addTo(*main);
  popup.removeListener();
  // Added after the popup so that it lies on top and its fade covers the card.
  if (maskOff_)
    main->addChild(std::move(maskOff_));
  else
    main->addChild(mask);
}

void ShopController::tapReveal() {
  // Further taps during the fade must not start another one. fadeEnded() puts the listener back
  // with the next card.
  card::ItemSkillView::getInstance().removeListenersOf(&overFun_);
  platform::TweenOptions o;
  // The fade may end after the controller is gone (the mask lives on the
  // main clip).
  o.onComplete = [self = platform::WeakRef<ShopController>(this)] {
    if (ShopController* c = self.get()) c->fadeEnded();
  };
  platform::tweenTo(lightMask_.get(), kFadeSec, {{"alpha", 1}}, o);
}

void ShopController::fadeEnded() {
  platform::Sprite* mask = lightMask_.get();
  if (!revealing_ || !mask) return;
  auto& popup = card::ItemSkillView::getInstance();
  // With cards A, B and C, A is already showing and the queue holds B and C. The first tap brings
  // B, the second C, and the third finds the queue empty and ends the reveal.
  if (!goodsArr_.empty()) {
    platform::tweenTo(mask, kFadeSec, {{"alpha", 0}});
    std::shared_ptr<card::CardVo> next = goodsArr_.front();
    goodsArr_.erase(goodsArr_.begin());
    popup.setItemVo(std::any(next));
    popup.removeListener();
    popup.addEventListener(
        platform::MouseEvent::CLICK, [this](platform::Event&) { tapReveal(); }, false, 0, &overFun_);
    return;
  }
  platform::TweenOptions o;
  o.onComplete = [self = platform::WeakRef<ShopController>(this)] {
    ShopController* c = self.get();
    if (platform::Sprite* m = c ? c->lightMask_.get() : nullptr) takeOff(m, c->maskOff_);
  };
  platform::tweenTo(mask, kFadeSec, {{"alpha", 0}}, o);
  // Called without waiting for the fade-out, so the popup goes while the mask is still black. The
  // mask itself leaves when its fade completes.
  endReveal();
}

void ShopController::endReveal() {
  detachReveal();
  if (platform::Sprite* s = skipBtn_.get()) takeOff(s, skipOff_);
  takePopupBack();
  revealing_ = false;
  // The end function may start another reveal or close the shop, both of which write overFun_. It
  // is therefore moved out, and the reveal's state cleared, before the call.
  OverFun fun = std::move(overFun_);
  overFun_ = nullptr;
  // A copy, because the end function receives the list by non-const reference and may change it.
  Cards cards = revealed_;
  if (fun) fun(cards, hasOverData_ ? &overData_ : nullptr);
}

void ShopController::skip() {
  if (!revealing_) return;
  // Here the end function runs while the popup and mask are still up, the reverse of endReveal().
  // Clearing revealing_ first makes a repeated skip() return at once.
  OverFun fun = std::move(overFun_);
  overFun_ = nullptr;
  revealing_ = false;
  Cards cards = revealed_;
  if (fun) fun(cards, hasOverData_ ? &overData_ : nullptr);
  // This runs inside the button's own click, so the button is moved to skipOff_ and not destroyed.
  if (platform::Sprite* s = skipBtn_.get()) takeOff(s, skipOff_);
  takePopupBack();
  if (platform::Sprite* mask = lightMask_.get()) {
    platform::killTweensOf(mask);
    takeOff(mask, maskOff_);
  }
  detachReveal();
  goodsArr_.clear();
  // One skip also covers later purchases: those that allow skipping bypass the reveal until
  // dispose() resets the flag.
  isSkip = true;
}

void ShopController::detachReveal() {
  // The addresses of overFun_ and revealToken_ serve only as owner keys, so listeners that others
  // put on the shared popup are untouched.
  card::ItemSkillView::getInstance().removeListenersOf(&overFun_);
  if (platform::Sprite* s = skipBtn_.get()) s->removeListenersOf(&revealToken_);
}

void ShopController::goodsViewOver(Cards& goods) {
  // While the shop lesson is active, its step takes the place of the result list.
  if (guide::NewShopGuide::guideIsActive) return ShopModel::guide(10);
  initGoodsViewAction(goods);
}

void ShopController::initGoodsViewAction(Cards& goods) {
  if (!shopResView) shopResView.make()->setContainer(this);
  ShopResultView* result = shopResView.get();
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  result->userInfo(vo.Cash, vo.Coins, vo.Ticket);
  result->setGoods(goods, buyGoodsItem);
  shopResView.show(mainClip());
  // At most one card is offered, the first that qualifies: with Color 3, 5, 4 and IsChip 0
  // throughout, the 5 is sent and the 4 is not.
  for (const auto& card : goods) {
    if (card->Color >= 4 && card->IsChip == 0) {
      if (hooks().cardSend) hooks().cardSend(card->CardId);
      break;
    }
  }
}

void ShopController::backShopViewAction() { shopResView.hide(); }

// --- the shop lesson ---

std::shared_ptr<GoodsVo> ShopController::getTicketItem() const {
  return shopView ? shopView.get()->getTicketItem() : nullptr;
}

void ShopController::setSelectItem(int index) {
  if (ShopView* view = shopView.get()) view->setSelectItem(index);
}

platform::Sprite* ShopController::getBuyBtn() const { return shopView ? shopView.get()->getBuyBtn() : nullptr; }

std::shared_ptr<GoodsVo> ShopController::getCurrentItem() const {
  return shopView ? shopView.get()->getCurrentItem() : nullptr;
}

// --- the in-shop product list and the App Store answer ---

void ShopController::purechaseAction(const ProductVo& product) {
  const int32_t days = user::UserInfo::getInstance().userInfoVo.MonthCardDay;
  // With 5 days left the tip says 3; with 2 or fewer no tip appears.
  if (product.ptype == 1 && days > 2)
    dialog::DialogController::getInstance().showTip(
        config::LanConfig::replace(config::LanConfig::get("monthCardDaysFull"), days - 2));
}

void ShopController::purchaseRes() {
  dialog::DialogController::getInstance().showInfo(config::LanConfig::get("iapSucceedTips"));
}

}  // namespace card::shop
