#pragma once
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::shop {

// The MyCard window: card number and password (masked) for one product,
// centred over a layer that takes every press, so nothing beneath reacts.
class MyCardPayView : public ria::ViewComponent {
 public:
  MyCardPayView();
  ~MyCardPayView() override;
  const char* className() const override { return "MyCardPayView"; }

  void setId(const std::string& productId) { productId_ = productId; }
  const std::string& productId() const { return productId_; }
  void confirm();
  void setNull();

  platform::TextField* cardNum() const { return cardNum_; }
  platform::TextField* passNum() const { return passNum_; }

 private:
  platform::Sprite* clip_ = nullptr;
  platform::TextField* cardNum_ = nullptr;
  platform::TextField* passNum_ = nullptr;
  std::string productId_;
};

}  // namespace card::shop
