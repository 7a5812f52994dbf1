#pragma once
#include <string>
#include <vector>

#include "card/util/OffscreenView.h"
#include "card/vo/peakArena/PeakArenaGoods.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::peakArena {

class PeakArenaSellView;

// The peak arena's exchange shop: opened by the goods answer the main
// screen asked for, refilled by a refresh and after each purchase.
class PeakArenaSellController : public ria::Controller<PeakArenaSellController> {
 public:
  static const ria::ActionTable<PeakArenaSellController>& actions();
  PeakArenaSellController();
  ~PeakArenaSellController() override;

  util::OffscreenView<PeakArenaSellView> sellView;

  // Makes the shop on the main movie when there is none.
  void init();
  // The main screen asked for the goods: their answer opens the shop.
  void expectShop() { opening_ = true; }
  // A goods answer: the shop (made if it was asked for) filled. Dropped
  // when the shop has closed meanwhile.
  void getExchangeGoodsRes(const platform::Json& answer);
  // A refresh answer fills an open shop and makes none.
  void refreshGoodsRes(const platform::Json& answer);
  void refreshAction();
  void buyItemAction(const std::string& goodsId);
  void buyItemByIdRes(const platform::Json& answer);
  void closeAction();
  void addSellViewAction() {}

  // The first three goods go left, the rest right.
  static void split(const std::vector<PeakArenaGoods>& goods, std::vector<PeakArenaGoods>& left,
                    std::vector<PeakArenaGoods>& right);

 private:
  void fill(const platform::Json& answer);
  bool opening_ = false;
};

}  // namespace card::peakArena
