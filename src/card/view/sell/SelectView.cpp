/*
 * Lets the player pick cards or runes from a sorted, filtered carousel and hands the picks back on
 * closing. setInfos stores the full list in allItems, arrange derives currentVos from it, and
 * narrow or refill puts that into the carousel. Taps and the select-all toggle edit the list
 * selecteds, which is shared by pointer with whoever passed it in. Records are matched by own id
 * across two fetches and by identity within one, so setInfos must renew the selection before the
 * rest works on it.
 */
#include "card/view/sell/SelectView.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/TextField.h"

namespace card::sell {

using card::ItemManager;
using config::LanConfig;

bool SelectView::eligible(const std::any& record) {
  // This limits what select all adds; a single tap does not ask it. A card of Level 4, Color 3,
  // Evolution 0 and Lock 0 passes, and Level 5 or Color 4 alone rules it out. Runes are judged by
  // level and color.
  if (const card::CardVo* c = cardOf(record)) return c->Level < 5 && c->Color < 4 && c->Evolution != 1 && c->Lock == 0;
  if (const card::RuneVo* r = runeOf(record)) return r->Level < 5 && r->Color < 4;
  return false;
}

SelectView::SelectView() : SelectViewBase("SellSelectView", true, 1, 826, 572) {
  util::ExtraTools::setTextField(text("txt_tips"), _("单击选择/取消"), LanConfig::FONT_MB);
  for (const char* button : {"btn_sort", "btn_classfyRace", "btn_classfyColor"})
    if (auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button)))
      if (auto* label = dynamic_cast<platform::TextField*>(b->getChildByName("txt_label"))) label->setSelectable(false);
  onClick(ui_->getChildByName("btn_showGroupItem"), [this] { toggleNotEnhanced(); });
}

SelectView::~SelectView() = default;

void SelectView::writeCount() {
  util::ExtraTools::setTextField(text("txt_selectedNum"), LanConfig::replace(_("已选择$0张"), selecteds->size()),
                                 LanConfig::FONT_MB);
}

void SelectView::setSlectedVo(List selection, bool material) {
  // The caller's list is kept, not copied, so later picks change it in place; a null one is
  // replaced by a new empty list.
  selecteds = selection ? std::move(selection) : std::make_shared<std::vector<std::any>>();
  isMaterial = material;
  for (const char* name : {"btn_showGroupItem", "btn_selectAllItem"}) ui_->getChildByName(name)->setVisible(true);
  for (const char* name : {"txt_showGroup", "txt_selectAll"}) text(name)->setVisible(true);
  markShowGroup(false);
  markSelectAll(false);
  writeCount();
}

void SelectView::setInfos(const std::vector<std::any>& records, int kind) {
  type = kind;
  // The selection takes the fresh records of the same cards or runes, in
  // its own order. One the fresh list no longer holds (sold meanwhile, or
  // put into a deck) leaves the selection, so that it is never sold.
  std::vector<std::any> kept;
  for (const auto& s : *selecteds) {
    const auto id = ownId(s);
    auto it = std::find_if(records.begin(), records.end(), [&](const std::any& r) { return ownId(r) == id; });
    // The match is by own id because a fresh record is a different object from the selected one. A
    // negative first part of the id never counts as a match, so such a record leaves the
    // selection.
    if (it != records.end() && id.first >= 0) kept.push_back(*it);
  }
  *selecteds = std::move(kept);
  util::ExtraTools::setTextField(
      text("txt_showGroup"),
      _(kind == ItemManager::CARD ? "select_showNotStrengCardOnly" : "select_showNotStrengRuneOnly"),
      LanConfig::FONT_MB);
  allItems = records;
  // Both toggles start off with a fresh list.
  markShowGroup(false);
  // Needs allItems and the toggle already set: with the toggle off, arrange takes the refill
  // branch and shows the whole list.
  arrange();
  setSlectedVo(selecteds, true);
}

void SelectView::arrange() {
  ItemManager::SortResult r =
      ItemManager::getInstance().startSortItem(type, "", 0, allItems, sortCon(), siftColor(), siftProp());
  labelMenus(r.colorLabel, r.raceLabel, r.sortLabel);
  // The sorter's answer may differ from what was asked, so its conditions are stored for the next
  // call, in step with the menu labels.
  sortCon() = r.sortCon;
  siftColor() = r.siftColor;
  siftProp() = r.siftProp;
  currentVos = std::move(r.currentVos);
  if (notEnhancedOn())
    narrow();
  else
    refill();
}

// Only the records never enhanced stay shown; the others leave the
// selection.
void SelectView::narrow() {
  // The list before narrowing is kept for toggleNotEnhanced to restore. With levels 0, 3, 0 two
  // records stay in the carousel, and the third leaves the selection if it was in it. Selected
  // records that the menus had already filtered out are not in gone and stay selected.
  strengTmpVos = currentVos;
  std::vector<const void*> gone;
  std::erase_if(currentVos, [&](const std::any& a) {
    if (levelOf(a) == 0) return false;
    gone.push_back(identity(a));
    return true;
  });
  std::erase_if(*selecteds, [&](const std::any& s) { return std::count(gone.begin(), gone.end(), identity(s)) > 0; });
  refill();
  writeCount();
}

void SelectView::refill() {
  // Widgets can appear after this call returns, so the carousel gets callbacks: one answers
  // whether a record is selected, the other marks its widget accordingly.
  ItemManager::fillCarousel(
      *slide_, currentVos, ItemManager::MIDDLE, shown_,
      [this](card::ItemBase* widget, bool on) {
        mark(widget, on);
        // A card back turned into a widget renews the count.
        if (on) writeCount();
      },
      [this](const std::any& record) { return isSelected(record); });
}

void SelectView::tap(card::ItemBase* widget) {
  if (!widget) return;
  const std::any record = widget->getData();
  const void* id = identity(record);
  if (!id) return;
  // The search is by identity, since a std::any cannot be compared. A find means the tap takes the
  // record off; otherwise it joins at the end, so the selection keeps the order of picking.
  auto it = std::find_if(selecteds->begin(), selecteds->end(), [id](const std::any& s) { return identity(s) == id; });
  if (it == selecteds->end()) {
    selecteds->push_back(record);
    mark(widget, true);
    resource::Sounds::playSound(resource::Sounds::CARD_OPERATE);
  } else {
    selecteds->erase(it);
    mark(widget, false);
  }
  writeCount();
}

void SelectView::toggleNotEnhanced() {
  // The shown records are about to change, so the select-all mark would no longer describe them.
  markSelectAll(false);
  if (!notEnhancedOn()) {
    markShowGroup(true);
    narrow();
    return;
  }
  markShowGroup(false);
  // Going back restores the carousel but not the picks that narrow removed. The selection stays as
  // it is, and the count with it.
  currentVos = strengTmpVos;
  refill();
}

void SelectView::selectAll() {
  const bool on = !selectAllOn();
  markSelectAll(on);
  if (on) {
    // Only records in currentVos are considered, and the isSelected test prevents duplicates. With
    // C picked but filtered out, A eligible and B locked, switching on gives C, A.
    for (const auto& r : currentVos)
      if (eligible(r) && !isSelected(r)) selecteds->push_back(r);
  } else {
    std::vector<const void*> shownIds;
    for (const auto& r : currentVos) shownIds.push_back(identity(r));
    // Switching off removes every shown record, including those tapped one by one; in the example
    // above C remains.
    std::erase_if(*selecteds,
                  [&](const std::any& s) { return std::count(shownIds.begin(), shownIds.end(), identity(s)) > 0; });
  }
  for (card::ItemBase* w : shown_) mark(w, on && eligible(w->getData()));
  writeCount();
}

void SelectView::showFront(const std::any& record) {
  platform::TextField* exp = text("txt_exp");
  platform::DisplayObject* bar = ui_->getChildByName("bar_exp");
  std::optional<card::LevelProgress> progress;
  if (const card::CardVo* c = cardOf(record)) progress = c->levelProgress();
  // A rune at its top level leaves progress empty and so ends at the "max" text with an empty bar.
  if (const card::RuneVo* r = runeOf(record); r && !r->isTopLevel()) progress = r->levelProgress();
  if (progress) return res::UpgradeClips::showExp(bar, exp, progress);
  // The top level, a table without the level, and an empty carousel.
  exp->setText("max");
  util::FontUtil::setEmbeddedFons(exp, "max", LanConfig::FONT_NUM);
  res::DeckClips::fillBar(bar, 0);
}

void SelectView::close() {
  // Only records of the fresh list are handed back.
  std::erase_if(*selecteds, [this](const std::any& s) {
    const void* id = identity(s);
    return !id || std::none_of(allItems.begin(), allItems.end(), [id](const std::any& r) { return identity(r) == id; });
  });
  // The selection and its kind are delivered before the close is announced, so the receiver has
  // them when the view is taken down.
  callMethod("setSelectedMaterial", selecteds, type);
  callMethod("closeSelectView");
  slide_->dispose();
  // The widgets listed here belonged to the carousel just disposed, so the list must not outlast
  // it.
  shown_.clear();
}

void SelectView::setNull() {
  SelectViewBase::setNull();
  menuOff_.reset();
}

}  // namespace card::sell
