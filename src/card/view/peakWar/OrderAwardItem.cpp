/*
 * Fills one reward row from JSON. setData() takes the tab from the static
 * OrderAwardView::AwardType, so that must be set before the row is filled, and then lets the
 * award's own "AwardType" choose the amount text, the label and the picture. The text comes from
 * amountText(), which gets the tab as an argument and touches no row. The picture's holder is
 * added to the clip by setData() and released by dispose().
 */
#include "card/view/peakWar/OrderAwardItem.h"

#include <nlohmann/json.hpp>

#include "card/factory/VoFactory.h"
#include "card/res/peakWar/PeakWarClips.h"
#include "card/view/card/ItemBase.h"
#include "card/view/peakWar/OrderAwardView.h"
#include "card/view/peakWar/PeakAwardPicture.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::peakWar {

using Parts = pvp::PvpViewParts;
using platform::Json;
using platform::member;

namespace {
// Indexed by award type minus one, so the order must follow types 1 to 6: type 4 shows "img_card",
// type 6 "img_suiPian".
const char* const kLabels[] = {"img_coin", "img_crystal", "img_magicCrad", "img_card", "img_fuwen", "img_suiPian"};

std::string cardName(int32_t id) {
  auto card = factory::VoFactory::getInstance().getCardVo(id);
  return card ? card->CardName : std::string();
}
}  // namespace

OrderAwardItem::OrderAwardItem() {
  setName("OrderAwardItem");
  ui_ = addChild(PeakWarClips::awardListItem());
  Parts::fit(ui_, "txt_Num", "");
  Parts::fit(ui_, "txt_Coins", "");
  Parts::show(ui_, "img_coin", false);
}

OrderAwardItem::~OrderAwardItem() = default;

// "AwardValue" has two meanings: for types 1 to 3 it is the amount itself, so 500 gives "500 X  ",
// while for types 4 to 6 it is the id whose name is looked up. An id without a card or rune leaves
// the name empty.
std::string OrderAwardItem::amountText(const Json& award, int tab) {
  const int type = platform::toInt32(member(award, "AwardType"));
  const std::string value = Parts::textOf(member(award, "AwardValue"));
  const int32_t id = platform::toInt32(member(award, "AwardValue"));
  const Json& num = member(award, "AwardNum");
  switch (type) {
    case 1:
    case 2:
    case 3:
      return value + " X  ";
    case 4: {
      const bool has = award.is_object() && award.contains("AwardNum");
      // On tab 1 a present AwardNum is taken as it stands, even 0; on the other tab a 0 or empty
      // one counts as not given. Without the key both tabs show 1.
      const bool given = tab == 1 ? has : has && platform::toNumber(num) != 0 && Parts::textOf(num) != "";
      return (given ? Parts::textOf(num) : std::string("1")) + " X  " + cardName(id);
    }
    case 5: {
      auto rune = factory::VoFactory::getRuneVo(id);
      // A rune award is shown as one piece; AwardNum is not read for it.
      return "1 X  " + (rune ? rune->RuneName : std::string());
    }
    case 6:
      return Parts::textOf(num) + " X  " + cardName(id);
    default:
      return "";
  }
}

void OrderAwardItem::setData(const Json& row) {
  const int tab = OrderAwardView::AwardType;
  if (tab == 1) {
    const std::string min = Parts::textOf(member(row, "min")), max = Parts::textOf(member(row, "max"));
    // Equal ends collapse into one number: 3 and 3 show "3", 4 and 10 show "4~10".
    Parts::fit(ui_, "txt_Num", min == max ? min : min + "~" + max, true);
  } else {
    Parts::fit(ui_, "txt_Num", Parts::textOf(member(row, "level")), true);
  }
  Parts::show(ui_, "img_wangzhe", tab == 1);
  Parts::show(ui_, "img_jieduan", tab != 1);
  const Json& award = member(row, "award");
  const int type = platform::toInt32(member(award, "AwardType"));
  Parts::fit(ui_, "txt_Coins", amountText(award, tab));
  for (const char* name : kLabels) Parts::show(ui_, name, false);
  // The range check also keeps the index inside kLabels; for another type all six labels stay
  // hidden.
  if (type >= 1 && type <= 6) Parts::show(ui_, kLabels[type - 1], true);
  if (auto* head = ui_->getChildByName("mc_headIcon")) {
    // The picture stands just below the box, in its place.
    const int index = ui_->getChildIndex(head);
    auto holder = std::make_unique<platform::Sprite>();
    holder->setName("mc_awardPicture");
    holder->setPosition(head->x(), head->y());
    // The clip owns the holder from here on; h is only borrowed to put the picture in.
    auto* h = ui_->addChildAt(std::move(holder), index);
    item_ = PeakAwardPicture::place(*h, type, platform::toInt32(member(award, "AwardValue")), 80);
  }
}

void OrderAwardItem::dispose() {
  if (auto* head = ui_->getChildByName("mc_headIcon")) Parts::release(head);
  if (auto* picture = ui_->getChildByName("mc_awardPicture")) Parts::release(picture);
  // The picture's holder was released just above, so the pointer obtained with it must not be
  // handed out by item() any more.
  item_ = nullptr;
  // Kept last, since no member should be touched once the row has been released from its parent.
  if (parent()) Parts::release(this);
}

}  // namespace card::peakWar
