/*
 * Runs the shop's main screen: it lists the goods, keeps track of the selected one and checks the
 * player's funds before a purchase is passed on. setGoodsItem() fills goods_ and the list in the
 * same order, and rowOf() and tapped() rely on that to translate between a built row and its
 * goods. A tap or setSelectItem() ends in select(), whose result buy() reads. While the shop guide
 * is active, taps on rows and list movement are switched off. setNull() undoes the listeners and
 * drops the goods.
 */
#include "card/view/shop/ShopView.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/model/user/UserInfo.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/shop/ShopClips.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/shop/GoodsItem.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::shop {

using config::LanConfig;

namespace {

// The owner is the key under which setNull() removes the listener again.
void onClick(platform::Sprite* button, const void* owner, std::function<void()> fn) {
  button->addEventListener(
      platform::MouseEvent::CLICK, [fn = std::move(fn)](platform::Event&) { fn(); }, false, 0, owner);
}

}  // namespace

ShopView::ShopView() {
  setName("ShopView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::ShopClips::shopMainUI());
  buyBtn_ = static_cast<platform::Sprite*>(ui_->getChildByName("btn_buy"));
  rechargeBtn_ = static_cast<platform::Sprite*>(ui_->getChildByName("btn_recharge"));
  welfareBtn_ = static_cast<platform::Sprite*>(ui_->getChildByName("btn_welfare"));
  // Hidden, though its click listener is attached below like those of the other buttons.
  ui_->getChildByName("btn_Fragment")->setVisible(false);
  // Stays hidden until setGoodsItem() shows it and hides the welfare button in its place.
  rechargeBtn_->setVisible(false);
  returnBtn_ = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  returnBtn_->setPosition(12, 8);
  auto list = std::make_unique<util::VerticalAchSlide>(GoodsItem::kWidth, 460);
  list->setName("goodsList");
  list->setPosition(110, 90);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        if (auto* s = dynamic_cast<util::SlideEvent*>(&e)) tapped(s->clickTarget);
      },
      false, 0, this);
  onClick(buyBtn_, this, [this] { buy(); });
  onClick(rechargeBtn_, this, [this] { callMethod("getProduct"); });
  onClick(welfareBtn_, this, [this] { callMethod("welfare"); });
  onClick(returnBtn_, this, [this] { callMethod("closeShop"); });
  onClick(static_cast<platform::Sprite*>(ui_->getChildByName("btn_Fragment")), this,
          [this] { callMethod("showFragment"); });
}

ShopView::~ShopView() = default;

void ShopView::setFigures(int cash, int coins, int tickets) {
  const std::pair<const char*, int> figures[] = {{"txt_cash", cash}, {"txt_coin", coins}, {"txt_gift", tickets}};
  for (const auto& [name, value] : figures) {
    auto* t = static_cast<platform::TextField*>(ui_->getChildByName(name));
    util::FontUtil::setEmbeddedFons(t, std::to_string(value), LanConfig::FONT_NUM, true);
    t->setText(std::to_string(value));
  }
}

// Replaces the whole list. The old selection is dropped, since it may not be among the new goods,
// and buy() then asks for a new choice.
void ShopView::setGoodsItem(const Goods& goods) {
  goods_ = goods;
  selected_.reset();
  list_->dispose();
  std::vector<util::SlideDatum> data(goods_.begin(), goods_.end());
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<GoodsItem>();
        // The row is filled from the shared GoodsVo that goods_ also holds.
        row->setData(*std::any_cast<std::shared_ptr<GoodsVo>>(d));
        return row;
      },
      nullptr, 10, 10);
  // Once goods have arrived, recharge takes over from welfare.
  rechargeBtn_->setVisible(true);
  welfareBtn_->setVisible(false);
}

// The list keeps just a window of rows built, and currentItems[i] shows goods_[startIndex + i]:
// with startIndex 4, the third built row (i = 2) shows goods_[6]. Goods are matched by pointer,
// and goods outside the window give null.
GoodsItem* ShopView::rowOf(const std::shared_ptr<GoodsVo>& goods) const {
  for (int i = 0; i < static_cast<int>(list_->currentItems.size()); ++i) {
    const int index = list_->startIndex + i;
    if (index >= 0 && index < static_cast<int>(goods_.size()) && goods_[index] == goods)
      return dynamic_cast<GoodsItem*>(list_->currentItems[i]);
  }
  return nullptr;
}

// Unmarks the built rows first, so at most one is marked afterwards. The goods become the
// selection even when their row is not built; then there is just no row to mark.
void ShopView::select(const std::shared_ptr<GoodsVo>& goods) {
  for (platform::DisplayObject* o : list_->currentItems)
    if (auto* row = dynamic_cast<GoodsItem*>(o)) row->selected(0);
  selected_ = goods;
  if (GoodsItem* row = rowOf(goods)) row->selected(1);
}

void ShopView::tapped(platform::DisplayObject* target) {
  // The guide chooses through setSelectItem(), which does not pass through this check.
  if (guide::NewShopGuide::guideIsActive) return;
  GoodsItem* row = nullptr;
  // Climbs from the touched object to the row that contains it; a tap outside a row changes
  // nothing.
  for (platform::DisplayObject* o = target; o && !row; o = o->parent()) row = dynamic_cast<GoodsItem*>(o);
  if (!row) return;
  for (int i = 0; i < static_cast<int>(list_->currentItems.size()); ++i)
    if (list_->currentItems[i] == row) return select(goods_[list_->startIndex + i]);
}

// The ticket goods are taken by position, as the third entry, so the order given to setGoodsItem()
// matters. A list of two or fewer gives null.
std::shared_ptr<GoodsVo> ShopView::getTicketItem() const { return goods_.size() > 2 ? goods_[2] : nullptr; }

// An index outside the list is ignored and leaves the selection as it was.
void ShopView::setSelectItem(int index) {
  if (index >= 0 && index < static_cast<int>(goods_.size())) select(goods_[index]);
}

void ShopView::buy() {
  auto& dialogs = dialog::DialogController::getInstance();
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  if (!selected_) return dialogs.showTip(LanConfig::get("请先选择商品"));
  // A copy of its own, so that the dialog's answer buys the goods that were asked about even if
  // the selection changes or is cleared meanwhile.
  const std::shared_ptr<GoodsVo> goods = selected_;
  const int kind = goods->priceKind();
  const int32_t price = goods->price();
  auto buyIt = [this, goods](const std::string& button) {
    if (button == "OK") callMethod("buyGoods", goods);
  };
  switch (kind) {
    case GoodsVo::COINS:
      // Having exactly the price is enough: 100 coins buy goods at 100, 99 do not. Coins are spent
      // without a question, so this case leaves the switch and reaches the call at the end.
      if (vo.Coins < price) return dialogs.showTip(LanConfig::get("没有足够的金币"));
      break;
    case GoodsVo::CASH:
      // Too little cash offers the way to the purchase screen instead of a plain tip; any answer
      // other than PAY does nothing.
      if (vo.Cash < price) {
        return dialogs.showInfo(LanConfig::get("没有足够的游戏币"), std::vector<std::string>{"CANCEL", "PAY"},
                                [this](const std::string& button) {
                                  if (button == "PAY") callMethod("openPurchaseView");
                                });
      }
      return dialogs.showInfo(LanConfig::replace(LanConfig::get("确认购买$0"), goods->Name),
                              std::vector<std::string>{"OK", "CANCEL"}, buyIt);
    case GoodsVo::TICKET:
      if (vo.Ticket < price) return dialogs.showTip(LanConfig::get("你还没有魔幻劵"));
      return dialogs.showInfo(LanConfig::get("确认购买魔幻卡"), std::vector<std::string>{"OK", "CANCEL"}, buyIt);
    // Other price kinds are sent on without a check against the player's figures.
    default:
      break;
  }
  callMethod("buyGoods", goods);
}

void ShopView::update() {
  if (!guide::NewShopGuide::guideIsActive && list_->stage()) list_->update();
}

void ShopView::setNull() {
  list_->dispose();
  // btn_Fragment has no member of its own, so it is looked up by name again to detach it with the
  // rest.
  for (platform::Sprite* b : {buyBtn_, rechargeBtn_, welfareBtn_, returnBtn_,
                              static_cast<platform::Sprite*>(ui_->getChildByName("btn_Fragment"))})
    b->removeListenersOf(this);
  list_->removeListenersOf(this);
  goods_.clear();
  selected_.reset();
}

}  // namespace card::shop
