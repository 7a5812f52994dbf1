/*
 * Opens, fills and refills the exchange shop from goods answers. expectShop sets opening_, the
 * next goods answer clears it and makes the view if there is none, and fill() hands the goods over
 * in two groups. Once the shop is closed, later answers are dropped unless expectShop was called
 * again.
 */
#include "card/controller/peakArena/PeakArenaSellController.h"

#include <nlohmann/json.hpp>

#include "card/model/peakArena/PeakArenaModel.h"
#include "card/util/MainClip.h"
#include "card/view/peakArena/PeakArenaSellView.h"
#include "platform/core/Value.h"

namespace card::peakArena {

const ria::ActionTable<PeakArenaSellController>& PeakArenaSellController::actions() {
  static const ria::ActionTable<PeakArenaSellController> table{
      RIA_OP(refreshAction),
      RIA_OP(buyItemAction),
      RIA_OP(closeAction),
      RIA_OP(addSellViewAction),
  };
  return table;
}

PeakArenaSellController::PeakArenaSellController() = default;
PeakArenaSellController::~PeakArenaSellController() = default;

void PeakArenaSellController::init() {
  if (sellView) return;
  sellView.make()->setContainer(this);
  sellView.show(util::MainClip::get());
}

void PeakArenaSellController::split(const std::vector<PeakArenaGoods>& goods, std::vector<PeakArenaGoods>& left,
                                    std::vector<PeakArenaGoods>& right) {
  left.clear();
  right.clear();
  // Five goods put indexes 0 to 2 on the left and 3 and 4 on the right; with three or fewer the
  // right stays empty.
  for (size_t i = 0; i < goods.size(); ++i) (i < 3 ? left : right).push_back(goods[i]);
}

void PeakArenaSellController::fill(const platform::Json& answer) {
  PeakArenaSellView* view = sellView.get();
  if (!view) return;
  std::vector<PeakArenaGoods> left, right;
  split(PeakArenaModel::readGoods(answer), left, right);
  view->setBaseData(answer);
  view->setLeftGoods(left);
  view->setRightGoods(right);
}

void PeakArenaSellController::getExchangeGoodsRes(const platform::Json& answer) {
  if (!sellView && !opening_) return;
  // Cleared with the first answer, so that a refill requested by a purchase but arriving after
  // closeAction finds neither flag nor shop and cannot open it again.
  opening_ = false;
  init();
  fill(answer);
}

void PeakArenaSellController::refreshGoodsRes(const platform::Json& answer) { fill(answer); }

void PeakArenaSellController::refreshAction() { PeakArenaModel::getInstance().refreshGoods(); }

void PeakArenaSellController::buyItemAction(const std::string& goodsId) {
  if (goodsId.empty()) return;
  PeakArenaModel::getInstance().buyItemById(goodsId);
}

void PeakArenaSellController::buyItemByIdRes(const platform::Json& answer) {
  // The goods are requested anew only on status 1 and while the shop is open.
  if (platform::toInt32(platform::member(answer, "status")) == 1 && sellView)
    PeakArenaModel::getInstance().getExchangeGoods();
}

void PeakArenaSellController::closeAction() {
  if (PeakArenaSellView* view = sellView.get()) view->dispose();
  sellView.release();
}

}  // namespace card::peakArena
