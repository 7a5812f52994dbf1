/*
 * Collects a card number and password for one product and passes them on through callMethod;
 * checking the card is left to the receiver. The owner calls setId before the player confirms,
 * because confirm sends productId_ as it stands.
 */
#include "card/view/shop/MyCardPayView.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/shop/ShopClips.h"
#include "card/view/shop/ModalLayer.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::shop {

MyCardPayView::MyCardPayView() {
  setName("MyCardPayView");
  // Added before the clip, so it lies beneath the window's own buttons and does not cover them.
  addChild(modalLayer());
  clip_ = addChild(res::ShopClips::myCardMainView());
  centre(*clip_);
  cardNum_ = static_cast<platform::TextField*>(clip_->getChildByName("txt_cardNum"));
  passNum_ = static_cast<platform::TextField*>(clip_->getChildByName("txt_passNum"));
  // The card's secret never shows on the screen.
  passNum_->setDisplayAsPassword(true);
  onTap(*clip_, "btn_confirm", this, [this] { confirm(); });
  onTap(*clip_, "btn_cancel", this, [this] { callMethod("myCardClose"); });
  onTap(*clip_, "btn_close", this, [this] { callMethod("myCardClose"); });
}

MyCardPayView::~MyCardPayView() = default;

// The one check here is that both fields hold text. The window does not close itself after
// sending.
void MyCardPayView::confirm() {
  if (cardNum_->text().empty() || passNum_->text().empty())
    return dialog::DialogController::getInstance().showInfo(config::LanConfig::get("帐号或密码不能为空"));
  callMethod("myCardConfirm", productId_, cardNum_->text(), passNum_->text());
}

// Detaches the handlers tied to this view but does not take it off its container.
void MyCardPayView::setNull() {
  for (const char* name : {"btn_confirm", "btn_cancel", "btn_close"})
    if (auto* b = clip_->getChildByName(name)) b->removeListenersOf(this);
}

}  // namespace card::shop
