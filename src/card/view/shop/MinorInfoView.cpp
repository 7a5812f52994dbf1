/*
 * Keeps at most one under-age window open through show and hide, and leads its buttons to sending
 * a birthday, closing, or going on with the purchase. The one clip holds the parts of all three
 * modes, and the constructor makes just those of the given mode visible. Construction pauses the
 * vertical lists and disposeMinorWindows restarts them, so a window that is made must also be
 * disposed, normally through hide.
 */
#include "card/view/shop/MinorInfoView.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/shop/AndroidRecharge.h"
#include "card/model/shop/MinorBirthday.h"
#include "card/model/shop/ShopModel.h"
#include "card/res/shop/ShopClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/shop/AndroidPayView.h"
#include "card/view/shop/GoodsItem.h"
#include "card/view/shop/ModalLayer.h"
#include "card/view/shop/ScreenSlot.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "platform/display/TextField.h"

namespace card::shop {

using config::LanConfig;

namespace {

// The weak reference does not keep the window alive: its container owns it while it is shown.
platform::WeakRef<MinorInfoView>& open() {
  static platform::WeakRef<MinorInfoView> view;
  return view;
}

}  // namespace

MinorInfoView* MinorInfoView::show(Mode mode, platform::DisplayObjectContainer* parent) {
  // Runs before the parent is checked, so a call with a null parent still closes the window that
  // was open.
  hide();
  if (!parent) return nullptr;
  MinorInfoView* view = parent->addChild(std::make_unique<MinorInfoView>(mode));
  open() = view;
  return view;
}

void MinorInfoView::hide() {
  if (MinorInfoView* view = open().get()) view->disposeMinorWindows();
  open().reset();
}

MinorInfoView* MinorInfoView::current() { return open().get(); }

MinorInfoView::MinorInfoView(Mode mode) : mode_(mode) {
  setName("MinorInfoView");
  addChild(modalLayer());
  clip_ = addChild(res::ShopClips::minorWarningTips());
  centre(*clip_);
  const std::pair<const char*, const char*> texts[] = {
      {"txt_birthdayInfo", "birthdayInfo"}, {"txt_moneyLimit", "moneyLimit"}, {"txt_agreement", "minorAgreement"}};
  for (const auto& [name, key] : texts)
    util::ExtraTools::setTextField(field(name), LanConfig::get(key), LanConfig::FONT_MB);
  const bool birthday = mode == Mode::BirthdayInput, limit = mode == Mode::CostLimit, consent = mode == Mode::Consent;
  const std::pair<const char*, bool> shown[] = {
      {"txt_birthdayInfo", birthday}, {"mv_birthdayInput", birthday}, {"btn_send", birthday},
      {"btn_cancel", birthday},       {"txt_moneyLimit", limit},      {"btn_ok", limit},
      {"txt_agreement", consent},     {"btn_yes", consent},           {"btn_no", consent}};
  // CostLimit, for example, leaves txt_moneyLimit and btn_ok visible out of these nine. Each name
  // must exist in the clip, since the lookup is used unchecked.
  for (const auto& [name, visible] : shown) clip_->getChildByName(name)->setVisible(visible);
  onTap(*clip_, "btn_send", this, [this] { send(); });
  // The handler captures nothing, because hide takes the window down before the purchase goes on
  // and goOnWithPurchase is static.
  onTap(*clip_, "btn_yes", this, [] {
    hide();
    goOnWithPurchase();
  });
  for (const char* name : {"btn_ok", "btn_no", "btn_cancel"}) onTap(*clip_, name, this, [] { hide(); });
  util::VerticalAchSlide::pause();
}

MinorInfoView::~MinorInfoView() = default;

// Looks in the clip first and then inside mv_birthdayInput, so callers need not know where a text
// sits. Gives null when neither holds a text field of that name.
platform::TextField* MinorInfoView::field(const char* name) const {
  if (auto* t = dynamic_cast<platform::TextField*>(clip_->getChildByName(name))) return t;
  auto* input = static_cast<platform::Sprite*>(clip_->getChildByName("mv_birthdayInput"));
  return dynamic_cast<platform::TextField*>(input->getChildByName(name));
}

// A date that acceptText refuses brings up a message and nothing is sent. The window stays open in
// both cases.
void MinorInfoView::send() {
  auto date =
      MinorBirthday::acceptText(field("txt_year")->text(), field("txt_month")->text(), field("txt_day")->text());
  if (!date) return dialog::DialogController::getInstance().showInfo(LanConfig::get("dateInputError"));
  ShopModel::getInstance().sendBirthday(*date);
}

// Passes on the same product and channel as AndroidPayView::buy, read at the time of consent.
// Without a recharge screen or a selected row it does nothing.
void MinorInfoView::goOnWithPurchase() {
  AndroidRecharge& recharge = AndroidRecharge::getInstance();
  AndroidPayView* pay = recharge.payView.get();
  GoodsItem* row = pay ? pay->getCurrentItem() : nullptr;
  if (row) recharge.rechargeAction(std::dynamic_pointer_cast<AndroidProdtcuVo>(row->vo), pay->pay_type);
}

void MinorInfoView::disposeMinorWindows() {
  util::VerticalAchSlide::restart();
  clip_->setVisible(false);
  for (const char* name : {"btn_send", "btn_ok", "btn_yes", "btn_no", "btn_cancel"})
    clip_->getChildByName(name)->removeListenersOf(this);
  // The tap that closes it is usually one of its own buttons: it goes at
  // the end of the frame.
  if (parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent()->removeChild(this);
    // Without a runtime there is no end of frame to wait for, so the closed window is held here
    // until the next one closed takes its place.
    static std::shared_ptr<platform::DisplayObject> lastClosed;
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    else
      lastClosed = std::move(owned);
  }
}

}  // namespace card::shop
