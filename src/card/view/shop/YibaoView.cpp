/*
 * Collects the amount, number and password of a prepaid card and hands them to callMethod once
 * they are filled in. Each field serves as its own error display: hint() puts a message into it,
 * showsHint() recognises that message, and focus() clears it on touch. cardData() must come before
 * confirm(), because the card kind decides whether a password is required and is sent along with
 * the product.
 */
#include "card/view/shop/YibaoView.h"

#include "card/config/LanConfig.h"
#include "card/res/shop/ShopClips.h"
#include "card/util/ExtraTools.h"
#include "card/view/shop/ModalLayer.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::shop {

using config::LanConfig;

namespace {

constexpr uint32_t kHintColor = 0xFF0000;
constexpr uint32_t kTypedColor = 0xFFFFFF;

// Any name other than the first two gets the password hint, so a new field needs a line of its own
// here.
std::string hintOf(const std::string& name) {
  if (name == "input_denomination") return LanConfig::get("yibaoDenominationNull");
  if (name == "input_cardNo") return LanConfig::get("yibaoCardNoNull");
  return LanConfig::get("yibaoCardPassNull");
}

}  // namespace

YibaoView::YibaoView() {
  setName("YibaoView");
  addChild(modalLayer());
  clip_ = addChild(res::ShopClips::yibaoInputView());
  centre(*clip_);
  amount_ = static_cast<platform::TextField*>(clip_->getChildByName("input_denomination"));
  cardNo_ = static_cast<platform::TextField*>(clip_->getChildByName("input_cardNo"));
  pass_ = static_cast<platform::TextField*>(clip_->getChildByName("input_pass"));
  pass_->setDisplayAsPassword(true);
  util::ExtraTools::setTextField(static_cast<platform::TextField*>(clip_->getChildByName("txt_tips")),
                                 LanConfig::get("易宝温馨提示"), LanConfig::FONT_MB);
  for (platform::TextField* f : {amount_, cardNo_, pass_})
    f->addEventListener(
        platform::MouseEvent::MOUSE_DOWN, [this, f](platform::Event&) { focus(f); }, false, 0, this);
  onTap(*clip_, "btn_confirm", this, [this] { confirm(); });
  onTap(*clip_, "btn_cancel", this, [this] { callMethod("closeYibao"); });
  onTap(*clip_, "btn_close", this, [this] { callMethod("closeYibao"); });
}

YibaoView::~YibaoView() = default;

void YibaoView::cardData(const std::string& cardKind, const std::string& productId) {
  cardKind_ = cardKind;
  productId_ = productId;
}

// Text and colour must both match. After a hint has been cleared, typing is in kTypedColor, so
// typed text that equals the hint is still taken as input.
bool YibaoView::showsHint(const platform::TextField* field) const {
  return field->text() == hintOf(field->name()) && field->textColor() == kHintColor;
}

void YibaoView::hint(platform::TextField* field) {
  // A masked hint could not be read.
  field->setDisplayAsPassword(false);
  field->setText(hintOf(field->name()));
  field->setTextColor(kHintColor);
}

void YibaoView::focus(platform::TextField* field) {
  // Input that is not a hint stays, so touching a filled field does not empty it.
  if (!showsHint(field)) return;
  field->setText("");
  field->setTextColor(kTypedColor);
  // hint() took the mask off, so the password field needs it back before typing starts.
  if (field == pass_) field->setDisplayAsPassword(true);
}

// Stops at the first field that fails, so one hint is added per press: with amount and number both
// empty, just the amount turns red. A hint still showing counts as no input.
void YibaoView::confirm() {
  if (amount_->text().empty() || showsHint(amount_)) return hint(amount_);
  if (cardNo_->text().empty() || showsHint(cardNo_)) return hint(cardNo_);
  if (pass_->text().empty() && cardKind_ != kNoPasswordKind) return hint(pass_);
  // This holds for kNoPasswordKind too: the field may be empty there, but a leftover hint must not
  // be sent as a password.
  if (showsHint(pass_)) return hint(pass_);
  // The amount goes as typed: the model refuses anything but a whole
  // positive number with a message rather than sending 0.
  callMethod("yibaoPay", cardKind_, amount_->text(), cardNo_->text(), pass_->text(), productId_);
}

void YibaoView::setNull() {
  for (platform::TextField* f : {amount_, cardNo_, pass_}) f->removeListenersOf(this);
  for (const char* name : {"btn_confirm", "btn_cancel", "btn_close"})
    if (auto* b = clip_->getChildByName(name)) b->removeListenersOf(this);
}

}  // namespace card::shop
