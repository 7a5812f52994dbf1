/*
 * Shows the cards of a purchase in a sliding list and passes the player's button taps on through
 * callMethod. setGoods() fills the list, tapped() opens the skill popup over it, and frozen_ holds
 * update() back until that popup reports SLIDE_STOP. For the card tournament, setCardFightBtn()
 * swaps the purchase buttons for a single one, whose dialog uses the figures stored by
 * setCardFightData(). setNull() detaches the listeners and empties the list, so it belongs at the
 * end of the view's use.
 */
#include "card/view/shop/ShopResultView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/shop/ShopClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/shop/GoodsItem.h"
#include "card/view/shop/ShopListItem.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::shop {

using config::LanConfig;

ShopResultView::ShopResultView() {
  setName("ShopResultView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::ShopClips::shopListUI());
  continue_ = static_cast<platform::Sprite*>(ui_->getChildByName("btn_continueBuy"));
  tenDraw_ = static_cast<platform::Sprite*>(ui_->getChildByName("sbshilianchou"));
  returnBtn_ = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  returnBtn_->setPosition(12, 8);
  auto list = std::make_unique<util::VerticalAchSlide>(GoodsItem::kWidth, 490);
  list->setName("resultList");
  list->setPosition(110, 66);
  list_ = addChild(std::move(list));
  // Registers with this as the owner, which is the key setNull() and setCardFightBtn() later use
  // to remove the listeners.
  auto click = [this](platform::Sprite* b, std::function<void()> fn) {
    b->addEventListener(
        platform::MouseEvent::CLICK, [fn = std::move(fn)](platform::Event&) { fn(); }, false, 0, this);
  };
  // The callbacks read goods when the tap comes, so they send what the latest setGoods() call
  // stored.
  click(continue_, [this] { callMethod("buyGoods", goods); });
  click(tenDraw_, [this] { callMethod("shilianchou", goods); });
  click(returnBtn_, [this] { callMethod("backShopView"); });
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        if (auto* s = dynamic_cast<util::SlideEvent*>(&e)) tapped(s->clickTarget);
      },
      false, 0, this);
}

ShopResultView::~ShopResultView() = default;

void ShopResultView::userInfo(int cash, int coins, int tickets) {
  const std::pair<const char*, int> figures[] = {{"txt_cash", cash}, {"txt_coin", coins}, {"txt_gift", tickets}};
  for (const auto& [name, value] : figures)
    util::ExtraTools::setTextField(static_cast<platform::TextField*>(ui_->getChildByName(name)), std::to_string(value),
                                   LanConfig::FONT_NUM);
}

// Sorts the caller's vector in place before copying it to cards, so the caller sees the new order
// too. A null row is allowed and means there are no goods to buy again.
void ShopResultView::setGoods(Cards& list, const std::shared_ptr<GoodsVo>& row) {
  // Buying ten times over is offered just for goods priced in coins; a null row hides the button
  // as well.
  tenDraw_->setVisible(row && row->priceKind() == GoodsVo::COINS);
  // Stable, so that cards of equal stars keep the order the server dealt.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Color > b->Color; });
  goods = row;
  cards = list;
  list_->dispose();
  std::vector<util::SlideDatum> data(cards.begin(), cards.end());
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        return std::make_unique<ShopListItem>(std::any_cast<std::shared_ptr<card::CardVo>>(d));
      },
      [](std::unique_ptr<platform::DisplayObject> row) {
        // Rows leaving the list hand their portraits back to the pool here, before the row itself
        // is destroyed.
        if (auto* item = dynamic_cast<ShopListItem*>(row.get())) item->setNull();
      },
      10, 8);
  // A new list starts out moving, even if a popup had frozen the previous one.
  frozen_ = false;
}

void ShopResultView::tapped(platform::DisplayObject* target) {
  ShopListItem* row = nullptr;
  // The tapped object may be the row or something inside it, so the search climbs the parents
  // until it meets a ShopListItem. A tap that meets none is ignored.
  for (platform::DisplayObject* o = target; o && !row; o = o->parent()) row = dynamic_cast<ShopListItem*>(o);
  if (!row) return;
  auto& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(std::any(row->cardVo));
  card::ItemSkillView::addTo(*this);
  // From here update() skips the list, so it stays still under the popup.
  frozen_ = true;
  // The popup says when it goes away; the list moves again then.
  popup.addEventListener(
      util::SlideEvent::SLIDE_STOP,
      [this, &popup](platform::Event&) {
        frozen_ = false;
        // The popup is a shared instance that outlives this use, so the listener removes itself.
        // The address of frozen_ serves as its owner key, which keeps it apart from listeners
        // registered under this.
        popup.removeListenersOf(&frozen_);
      },
      false, 0, &frozen_);
}

// Takes ownership of the button and puts it where the continue button stood. The old buttons are
// hidden and lose their listeners but stay in the clip, so the pointers to them remain valid.
void ShopResultView::setCardFightBtn(std::unique_ptr<platform::Sprite> button) {
  const double x = continue_->x(), y = continue_->y();
  for (platform::Sprite* b : {continue_, tenDraw_}) {
    b->removeListenersOf(this);
    b->setVisible(false);
  }
  button->setPosition(x, y);
  fightBtn_ = ui_->addChild(std::move(button));
  fightBtn_->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { changePackage(); }, false, 0, this);
}

void ShopResultView::setCardFightData(const platform::Json& record, int type) {
  resetTime = platform::toInt32(platform::member(record, "ResetTime"));
  resetPrice = platform::toInt32(platform::member(record, "ResetPrice"));
  fightType = type;
}

// With no resets left a tip ends the matter. Otherwise the player is asked first, with resetTime
// and resetPrice filled into the text, and the request goes out just on OK.
void ShopResultView::changePackage() {
  auto& dialogs = dialog::DialogController::getInstance();
  if (resetTime == 0) return dialogs.showTip(LanConfig::get("cardFightNoResettimes"));
  // Type 1 gets the gold wording, and any other type gets the cash wording.
  const char* key = fightType == 1 ? "$0cardFightResetCardGoldTips$1" : "$0cardFightResetCardCashTips$1";
  dialogs.showInfo(LanConfig::replace(LanConfig::get(key), resetTime, resetPrice),
                   std::vector<std::string>{"OK", "CANCEL"}, [this](const std::string& button) {
                     if (button == "OK") callMethod("resetFightCard", fightType, resetPrice);
                   });
}

void ShopResultView::update() {
  // The list moves only while it is on the stage and no popup has frozen it.
  if (!frozen_ && list_->stage()) list_->update();
}

void ShopResultView::setNull() {
  list_->dispose();
  // fightBtn_ stays null unless setCardFightBtn() was called, hence the check in the loop.
  for (platform::Sprite* b : {continue_, tenDraw_, returnBtn_, fightBtn_})
    if (b) b->removeListenersOf(this);
  list_->removeListenersOf(this);
  // The popup may still be open at this point; its callback captures this view, so it must not
  // stay registered.
  card::ItemSkillView::getInstance().removeListenersOf(&frozen_);
  cards.clear();
  goods.reset();
}

}  // namespace card::shop
