/*
 * Shows the welfare entries as a list of rows under the player's figures. setWelfare() turns a
 * JSON array into GoodsItem rows, update() keeps the list moving while it is on the stage, and the
 * return button's closeWelfare call is the one request the view makes. setNull() empties the list
 * and detaches that button.
 */
#include "card/view/shop/WelfareView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/shop/ShopClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/shop/GoodsItem.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::shop {

WelfareView::WelfareView() {
  setName("WelfareView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::ShopClips::welfareUI());
  returnBtn_ = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  returnBtn_->setPosition(12, 8);
  returnBtn_->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("closeWelfare"); }, false, 0, this);
  auto list = std::make_unique<util::VerticalAchSlide>(GoodsItem::kWidth, 540);
  list->setName("welfareList");
  list->setPosition(110, 80);
  list_ = addChild(std::move(list));
}

WelfareView::~WelfareView() = default;

// Replaces the previous entries. Anything but a JSON array, null included, leaves the list empty.
void WelfareView::setWelfare(const platform::Json& entries) {
  list_->dispose();
  std::vector<util::SlideDatum> data;
  if (entries.is_array())
    for (const auto& e : entries) data.emplace_back(e);
  // Counted before data is moved into setItems(), as the vector's size cannot be relied on after
  // that.
  const int all = static_cast<int>(data.size());
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<GoodsItem>();
        // The cast to a reference reads the entry in place instead of copying the JSON. It matches
        // what emplace_back() stored; another type would throw.
        row->setWelfare(std::any_cast<const platform::Json&>(d));
        return row;
      },
      nullptr, std::max(all, 1), 10);
}

// The names must match text fields in the welfare clip; each figure is written in the number font.
void WelfareView::setFigures(int cash, int coins, int tickets) {
  const std::pair<const char*, int> figures[] = {{"txt_cash", cash}, {"txt_coin", coins}, {"txt_gift", tickets}};
  for (const auto& [name, value] : figures)
    util::ExtraTools::setTextField(static_cast<platform::TextField*>(ui_->getChildByName(name)), std::to_string(value),
                                   config::LanConfig::FONT_NUM);
}

void WelfareView::update() {
  if (list_->stage()) list_->update();
}

void WelfareView::setNull() {
  list_->dispose();
  returnBtn_->removeListenersOf(this);
}

}  // namespace card::shop
