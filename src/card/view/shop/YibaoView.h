#pragma once
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::shop {

// The prepaid card window: amount, card number and password (masked) for
// one card kind and product, centred over a layer that takes every press.
// A field that fails the check shows its hint in red; touching it empties
// it for typing.
class YibaoView : public ria::ViewComponent {
 public:
  // The card kind whose cards have no password.
  static constexpr const char* kNoPasswordKind = "盛大卡";

  YibaoView();
  ~YibaoView() override;
  const char* className() const override { return "YibaoView"; }

  void cardData(const std::string& cardKind, const std::string& productId);
  void confirm();
  void setNull();

  platform::TextField* amount() const { return amount_; }
  platform::TextField* cardNo() const { return cardNo_; }
  platform::TextField* pass() const { return pass_; }
  // Whether the field shows its hint.
  bool showsHint(const platform::TextField* field) const;

 private:
  void hint(platform::TextField* field);
  void focus(platform::TextField* field);

  platform::Sprite* clip_ = nullptr;
  platform::TextField* amount_ = nullptr;
  platform::TextField* cardNo_ = nullptr;
  platform::TextField* pass_ = nullptr;
  std::string cardKind_;
  std::string productId_;
};

}  // namespace card::shop
