#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/view/shop/ScreenSlot.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::shop {

class AndroidPayView;
class AndroidProdtcuVo;
class MyCardPayView;
class YibaoView;

// The recharge screen, where premium currency is bought: it asks the
// server for the payment channels and their products, shows one tab per
// channel, checks the month-card rule and hands a purchase to its channel
// (a card window, the store's billing or a passport payment). Leaving it
// always returns to the card-pack shop's goods list.
class AndroidRecharge : public ria::Controller<AndroidRecharge> {
 public:
  using Products = std::vector<std::shared_ptr<AndroidProdtcuVo>>;

  static const ria::ActionTable<AndroidRecharge>& actions();
  // The main clip the screens go on. Default: the application's.
  static void setMainClipSource(std::function<platform::DisplayObjectContainer*()> source);

  AndroidRecharge();
  ~AndroidRecharge() override;

  ScreenSlot<AndroidPayView> payView;
  ScreenSlot<MyCardPayView> myCardView;
  ScreenSlot<YibaoView> yibaoView;

  void init();
  void getProductRes(const std::map<int, Products>& payments, const std::vector<int>& channels);
  void changePayAction(int channel);
  void update();
  void rechargeAction(const std::shared_ptr<AndroidProdtcuVo>& product, int channel);
  void myCardAction(const std::string& productId);
  void myCardConfirmAction(const std::string& productId, const std::string& cardNumber, const std::string& password);
  void myCardCloseAction();
  void closeAction();
  void callYibaoAction(const std::string& cardKind, const std::string& productId);
  void yibaoPayAction(const std::string& cardKind, const std::string& amount, const std::string& cardNumber,
                      const std::string& password, const std::string& productId);
  void closeYibaoAction();
  void welfareAction();

  const std::map<int, Products>& payments() const { return payments_; }
  const std::vector<int>& channels() const { return channels_; }
  int answers() const { return answers_; }

 private:
  platform::DisplayObjectContainer* mainClip() const;
  void cashChanged();

  std::map<int, Products> payments_;
  std::vector<int> channels_;
  int answers_ = 0;
};

}  // namespace card::shop
