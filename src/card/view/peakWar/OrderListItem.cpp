/*
 * Fills one ranking row from JSON. The type fixed at construction chooses the caption, the leading
 * number and the closing count; name, level, win rate and portrait are filled alike for both
 * lists.
 */
#include "card/view/peakWar/OrderListItem.h"

#include <nlohmann/json.hpp>

#include "card/res/peakWar/PeakWarClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"

namespace card::peakWar {

using Parts = pvp::PvpViewParts;
using platform::Json;
using platform::member;

OrderListItem::OrderListItem(int type) : type_(type) {
  setName("OrderListItem");
  ui_ = addChild(PeakWarClips::listItem());
  // With its children out of mouse handling, a press on any part of the row is aimed at the row
  // itself.
  setMouseChildren(false);
}

OrderListItem::~OrderListItem() = default;

std::string OrderListItem::winRate(int64_t win, int64_t lose) {
  const int64_t all = win + lose;
  // Keeps the division below from a zero total.
  if (all <= 0) return "0%";
  const double ratio = static_cast<double>(win) / static_cast<double>(all);
  // The cast drops the fraction instead of rounding: 2 wins and 1 loss make 66.67 and show "66%".
  return std::to_string(static_cast<int64_t>(ratio * 100)) + "%";
}

void OrderListItem::setData(const Json& row) {
  const bool promotion = type_ == 1;
  Parts::fit(ui_, "txt_rankTitle", promotion ? "巅峰LV" : "排名");
  Parts::show(ui_, "warCounts", promotion);
  Parts::show(ui_, "kingIntegral", !promotion);
  Parts::fit(ui_, "txt_levelDianFeng", Parts::textOf(member(row, promotion ? "Plevel" : "Rank")), true);
  Parts::fit(ui_, "txt_name", Parts::textOf(member(row, "NickName")));
  Parts::fit(ui_, "txt_level", "LEVEL." + std::to_string(platform::toInt(member(row, "Level"))));
  const int64_t win = platform::toInt(member(row, "Win")), lose = platform::toInt(member(row, "Lose"));
  Parts::fit(ui_, "txt_victory", winRate(win, lose), true);
  // With 30 wins and 12 losses the promotion list shows 42; the rank list shows "Score" as it was
  // sent.
  Parts::fit(ui_, "txt_count",
             promotion ? std::to_string(win + lose) : Parts::textOf(member(row, "Score")), true);
  if (auto* head = Parts::find<platform::Sprite>(ui_, "mc_headIcon")) {
    portraitCard_ = Parts::portraitId(row);
    auto picture = Parts::portrait(row);
    // Width and height are set separately, so the picture becomes 66 by 66 whatever its own
    // proportions.
    picture->setWidth(66);
    picture->setHeight(66);
    picture->setPosition(2, 2);
    head->addChild(std::move(picture));
  }
}

}  // namespace card::peakWar
