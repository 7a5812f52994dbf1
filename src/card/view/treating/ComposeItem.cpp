/*
 * Builds a row of one or two chip cells and works out for each how many universal cards it could
 * take and whether it can be composed. The owner sets the universal counts and the cell data first
 * and then calls setUseSuper, which runs the rule and writes the numbers. Card pictures are
 * borrowed from ItemManager and go back to it on refill and on dispose. A tap is resolved by
 * climbing from the touched object to a picture or a cell, and leaves through one of two
 * callbacks.
 */
#include "card/view/treating/ComposeItem.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/treating/TreatingClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/evolution/EvolutionAnswers.h"
#include "platform/display/TextField.h"

namespace card::treating {

using card::ItemManager;
using config::LanConfig;

namespace {

platform::TextField* field(platform::Sprite* cell, const char* name) {
  return cell ? dynamic_cast<platform::TextField*>(cell->getChildByName(name)) : nullptr;
}

void setDigits(platform::Sprite* cell, const char* name, const std::string& text) {
  if (platform::TextField* t = field(cell, name)) {
    t->setText(text);
    util::FontUtil::setEmbeddedFons(t, text, LanConfig::FONT_NUM);
  }
}

void show(platform::Sprite* cell, const char* name, bool on) {
  if (!cell) return;
  if (auto* o = cell->getChildByName(name)) o->setVisible(on);
}

}  // namespace

ComposeItem::CellState ComposeItem::rule(int32_t cardId, int32_t held, int32_t needed, int32_t usable,
                                         int32_t fragmentCanUse, bool useSuper) {
  // Widened to 64 bits so that the sums and differences below cannot overflow.
  const int64_t h = held, n = needed;
  if (evolution::EvolutionAnswers::isUniversal(cardId))
    return {"-", static_cast<int32_t>(n > h ? h : n), h >= n};
  // The most universal cards a compose can take; never fewer than none.
  const int64_t most = n - fragmentCanUse;
  // With 30 needed, fragmentCanUse 10 and 25 usable, most is 20 and so a is 20. The outer max
  // keeps a at zero when fragmentCanUse exceeds the chips needed.
  const int64_t a = std::max<int64_t>(0, std::min<int64_t>(usable, most));
  const std::string shown = std::to_string(a);
  // With the switch on, the whole of a is counted, not just the gap: 12 held and a of 20 give a
  // count of 20, composable since 32 covers 30.
  if (useSuper) return {shown, static_cast<int32_t>(a), a + h >= n};
  const int64_t missing = n - h;
  // With the switch off, just the gap is counted: 12 held of 30 leaves 18 missing, within a of 20,
  // so 18 are used. With 5 held, 25 are missing, so the count stops at 20 and the cell is not
  // composable.
  const int64_t count = h >= n ? 0 : (missing <= a ? missing : a);
  return {shown, static_cast<int32_t>(count), h >= n || missing <= a};
}

int32_t ComposeItem::usableFor(int32_t colour, int32_t num3, int32_t num4, int32_t num5) {
  switch (colour) {
    case 3:
      return num3;
    case 4:
      return num4;
    case 5:
      return num5;
    default:
      // Nothing stands in for a card of one or two stars.
      return 0;
  }
}

ComposeItem::ComposeItem(Choose choose, CardTap cardTap) : choose_(std::move(choose)), cardTap_(std::move(cardTap)) {
  setName("ComposeItem");
  left = makeCell(false);
}

ComposeItem::~ComposeItem() { dispose(); }

platform::Sprite* ComposeItem::makeCell(bool isRight) {
  auto cell = res::TreatingClips::composeItem();
  if (isRight) cell->setX(res::TreatingClips::kCellWidth + res::TreatingClips::kCellGap);
  return addChild(std::move(cell));
}

void ComposeItem::setSuperNum(int32_t n3, int32_t n4, int32_t n5) {
  num3 = n3;
  num4 = n4;
  num5 = n5;
}

void ComposeItem::releasePhoto(card::ItemBase*& photo) {
  if (!photo) return;
  if (photo->parent()) {
    // Ownership comes back from the parent as a DisplayObject, is let go, and is taken up again as
    // an ItemBase for the pool, so the same pointer has one owner at each step.
    std::unique_ptr<platform::DisplayObject> owned = photo->parent()->removeChild(photo);
    owned.release();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(photo), ItemManager::PHOTO);
  }
  photo = nullptr;
}

void ComposeItem::fill(platform::Sprite* cell, const ChipEntry& entry, std::shared_ptr<card::CardVo>& card,
                       std::string& id, card::ItemBase*& photo) {
  card = factory::VoFactory::getInstance().getCardVo(entry.CardId);
  // The id is kept even when no card is found, so the cell can still be chosen.
  id = std::to_string(entry.CardId);
  releasePhoto(photo);
  if (card) {
    if (auto widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO)) {
      if (auto* p = dynamic_cast<card::CardPhoto*>(widget.get())) {
        p->setFrame(2, 1);
        p->hideTime();
      }
      widget->setPosition(5, 5);
      // Just above the cell's plate: the texts, tick and sign lie over it.
      photo = cell->addChildAt(std::move(widget), 1);
    }
  }
  util::ExtraTools::setTextField(field(cell, "txt_name"), (card ? card->CardName : std::string()) + " ",
                                 LanConfig::FONT_MB);
  // A refilled cell starts without its tick.
  show(cell, "mc_gou", false);
}

void ComposeItem::setLeftItemData(const ChipEntry& entry) {
  leftData = entry;
  fill(left, entry, leftCard, leftId, leftPhoto_);
}

void ComposeItem::setRightItemData(const ChipEntry& entry) {
  if (!right) right = makeCell(true);
  rightData = entry;
  fill(right, entry, rightCard, rightId, rightPhoto_);
}

void ComposeItem::apply(platform::Sprite* cell, const ChipEntry& entry, const std::shared_ptr<card::CardVo>& card,
                        int32_t& num, bool on) {
  // A cell whose card was not found keeps its texts and its count unchanged.
  if (!cell || !card) return;
  const CellState s = rule(entry.CardId, entry.ChipNum, entry.ChipAmount,
                           usableFor(card->Color, num3, num4, num5), card->FragmentCanUse, on);
  // ComposeMainView reads this count to decide whether to ask before composing.
  num = s.count;
  setDigits(cell, "txt_level", s.level);
  setDigits(cell, "txt_progress", std::to_string(entry.ChipNum) + "/" + std::to_string(entry.ChipAmount));
  show(cell, "mc_compose", s.composable);
}

void ComposeItem::setUseSuper(bool on) {
  apply(left, leftData, leftCard, leftNum, on);
  if (right) apply(right, rightData, rightCard, rightNum, on);
}

void ComposeItem::clear() {
  show(left, "mc_gou", false);
  show(right, "mc_gou", false);
}

void ComposeItem::showTick(const std::string& cardId) {
  // The left cell wins if both hold the same card.
  if (cardId == leftId)
    show(left, "mc_gou", true);
  else if (right && cardId == rightId)
    show(right, "mc_gou", true);
}

void ComposeItem::tapped(platform::DisplayObject* target) {
  if (disposed_) return;
  // A picture is a child of its cell, so the climb meets it before the cell and a picture tap
  // never also chooses. Taps outside both cells end at the row without effect.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o == leftPhoto_ || o == rightPhoto_) {
      if (cardTap_) cardTap_(o == leftPhoto_ ? leftCard : rightCard);
      return;
    }
    if (o == left || o == right) {
      if (choose_) choose_(o == left ? leftId : rightId, this);
      return;
    }
  }
}

void ComposeItem::dispose() {
  // The destructor calls this again after an explicit dispose, so the second run must do nothing.
  if (disposed_) return;
  disposed_ = true;
  // The pictures leave the row before its children are destroyed with it; otherwise pooled widgets
  // would die here.
  releasePhoto(leftPhoto_);
  releasePhoto(rightPhoto_);
  choose_ = nullptr;
  cardTap_ = nullptr;
}

}  // namespace card::treating
