/*
 * Lets the player pick from a carousel either one item to improve or several materials, as
 * isMaterial decides. setSlectedVo must come before setInfos, which uses its mode flag and
 * selection to merge and filter the new list. From there arrange sorts allItems into currentVos,
 * refill shows that in the carousel, and strengLesson may reorder it for the guided lesson. Taps,
 * select-all and the show-group box then edit selecteds, and close reports the outcome through
 * callMethod.
 */
#include "card/view/upgrade/SelectView.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "card/config/LanConfig.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/user/UserInfo.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/resource/Sounds.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/TextField.h"

namespace card::upgrade {

using card::ItemManager;
using config::LanConfig;

namespace {

using card::SelectViewBase;

// The very same record object.
bool same(const std::any& a, const std::any& b) {
  // Two records without an identity do not count as the same, hence the null test.
  const void* id = SelectViewBase::identity(a);
  return id && id == SelectViewBase::identity(b);
}

// The same player's card or rune.
bool sameId(const std::any& a, const std::any& b) {
  const auto id = SelectViewBase::ownId(a);
  // A negative first part means there is no id of the player's own, so such records never match.
  return id.first >= 0 && id == SelectViewBase::ownId(b);
}

int32_t colorOf(const std::any& a) {
  if (const card::CardVo* c = SelectViewBase::cardOf(a)) return c->Color;
  if (const card::RuneVo* r = SelectViewBase::runeOf(a)) return r->Color;
  return 0;
}

// What select-all takes: low-level, low-star, unlocked, unevolved.
bool eligible(const std::any& a) {
  // Level 4 with color 3 passes, while level 5 or color 4 fails. Runes have no further test; cards
  // must also be unlocked and unevolved.
  if (SelectViewBase::levelOf(a) >= 5 || colorOf(a) >= 4) return false;
  if (const card::CardVo* c = SelectViewBase::cardOf(a)) return c->Lock == 0 && c->Evolution == 0;
  return true;
}

}  // namespace

SelectView::SelectView() : SelectViewBase("SelectView", false, 0, 830, 260) {
  text("txt_tips")->setText(_("单击选择/取消"));
  onClick(ui_->getChildByName("btn_showGroupItem"), [this] { toggleShowGroup(); });
  auto detail = res::DeckClips::showDetail(_("查看详情"));
  detail->setPosition(0, 300);
  onClick(addChild(std::move(detail)), [this] {
    // The cast gives null when no item widget is in front, and the tap then does nothing.
    if (card::ItemBase* front = dynamic_cast<card::ItemBase*>(slide_->getCurrentCard())) {
      card::ItemSkillView::getInstance().setItemVo(front->getData());
      card::ItemSkillView::addTo(*this);
    }
  });
}

SelectView::~SelectView() = default;

void SelectView::writeCount() {
  text("txt_selectedNum")->setText(LanConfig::replace(_("已选择$0张"), selecteds->size()));
}

void SelectView::setSlectedVo(List selected, bool material, int mode) {
  // The caller's list is shared, not copied, so edits made in place are visible to its other
  // holders.
  selecteds = selected ? std::move(selected) : std::make_shared<std::vector<std::any>>();
  isMaterial = material;
  markShowGroup(false);
  markSelectAll(false);
  bool toggleButton = false, toggleText = false, all = false;
  if (isMaterial) {
    // For materials, mode 0 shows the box, its text and select-all; mode 2 the box and text; mode
    // 3 the text and select-all without the box; mode 1 none of them. For a single pick, mode 1
    // shows none and other modes show the box and text.
    toggleButton = toggleText = mode == 0 || mode == 2;
    toggleText = toggleText || mode == 3;
    all = mode == 0 || mode == 3;
  } else if (mode != 1) {
    toggleButton = toggleText = true;
  }
  ui_->getChildByName("btn_showGroupItem")->setVisible(toggleButton);
  text("txt_showGroup")->setVisible(toggleText);
  placeShowGroupText(toggleButton);
  ui_->getChildByName("btn_selectAllItem")->setVisible(all);
  text("txt_selectAll")->setVisible(all);
  res::DeckClips::fillBar(ui_->getChildByName("bar_exp"), 1);
  writeCount();
}

void SelectView::setDecomposeTips() {
  // Overrides what setSlectedVo made visible, so it has to run after it. The visibility of
  // txt_showGroup itself is left as the mode set it.
  ui_->getChildByName("btn_showGroupItem")->setVisible(false);
  ui_->getChildByName("btn_selectAllItem")->setVisible(false);
  text("txt_selectAll")->setVisible(false);
  text("txt_showGroup")->setText(_("inGroupDecomposeTips"));
  placeShowGroupText(false);
}

void SelectView::placeShowGroupText(bool besideBox) {
  // Without its box the text is a tip ("Cards in decks cannot be
  // decomposed."), longer than a label: it takes the box's place too.
  const double x = besideBox ? res::UpgradeClips::kCheckLabelX : res::UpgradeClips::kCheckX;
  platform::TextField* field = text("txt_showGroup");
  field->setX(x);
  field->setWidth(res::UpgradeClips::kCheckLabelEnd - x);
}

void SelectView::setInfos(List list, int kind, int mode) {
  type = kind;
  allItems = list ? std::move(list) : std::make_shared<std::vector<std::any>>();
  // A reference into the shared list: the erasing and inserting below change the list that was
  // passed in.
  auto& items = *allItems;
  const bool cards = kind == ItemManager::CARD;
  if (!cards && mode == 0)
    text("txt_showGroup")->setText(_(isMaterial ? "select_showNotStrengRuneOnly" : "仅显示在编符文"));
  // The selection takes the new list's records of the same cards; those
  // come first in the list, in the selection's order.
  std::vector<std::any> matched, unmatched;
  // tap compares records by object, so stale ones must be swapped for those of the new list, or a
  // tap on a selected card would add it again. With A, B, C selected and a list B, D, A, the list
  // becomes A, B, D and the selection A, B, C.
  for (const auto& s : *selecteds) {
    auto it = std::find_if(items.begin(), items.end(), [&](const std::any& l) { return sameId(s, l); });
    if (it != items.end()) {
      matched.push_back(*it);
      items.erase(it);
    } else {
      unmatched.push_back(s);
    }
  }
  items.insert(items.begin(), matched.begin(), matched.end());
  std::vector<std::any> selection = matched;
  // Selected records missing from the new list are kept, behind the matched ones and in reverse
  // order.
  selection.insert(selection.end(), unmatched.rbegin(), unmatched.rend());
  *selecteds = std::move(selection);
  // One filter at most applies. Material picking leaves out the item being improved, a single card
  // pick in mode 0 leaves out top-level cards, and runes from level 4 up go when no item to
  // improve is set.
  if (isMaterial && strengItem.has_value()) {
    std::erase_if(items, [this](const std::any& l) { return sameId(l, strengItem); });
  } else if (!isMaterial && cards && mode == 0) {
    std::erase_if(items, [](const std::any& l) {
      const card::CardVo* c = cardOf(l);
      return c && c->isTopLevel();
    });
  } else if (!cards && !(isMaterial && strengItem.has_value())) {
    std::erase_if(items, [](const std::any& l) { return levelOf(l) >= 4; });
  }
  if (cards) {
    if (mode == 0) text("txt_showGroup")->setText(_(isMaterial ? "select_showNotStrengCardOnly" : "仅显示在编卡牌"));
    if (mode == 1 && !isMaterial) text("txt_showGroup")->setText(_("仅显示在编卡牌"));
    if (mode == 3) text("txt_showGroup")->setText(_("InDeckCardCantSelectTips"));
    // A free listing sorts newest first.
    if (cardSortCon == 0) cardSortCon = 1;
  }
  currentVos = items;
  arrange();
  writeCount();
  // The lesson comes last because it reorders currentVos, which arrange would otherwise overwrite.
  strengLesson();
}

void SelectView::freeze(bool on) {
  slide_->isStopMove = on;
  if (auto* detail = dynamic_cast<platform::InteractiveObject*>(getChildByName("mc_showDetialUI")))
    detail->setMouseEnabled(!on);
}

void SelectView::strengLesson() {
  auto& lesson = guide::StrengGuideController::getInstance();
  // The records that pass the test, in list order, put in front (at most
  // limit of them); how many moved.
  auto toFront = [this](const std::function<bool(const card::CardVo&)>& test, size_t limit, bool apply) {
    std::vector<std::any> front, rest;
    for (const std::any& a : currentVos) {
      const card::CardVo* c = cardOf(a);
      if (front.size() < limit && c && test(*c))
        front.push_back(a);
      else
        rest.push_back(a);
    }
    // With apply false the call only counts, up to limit, and leaves currentVos as it is.
    const size_t moved = front.size();
    if (apply) {
      front.insert(front.end(), rest.begin(), rest.end());
      currentVos = std::move(front);
    }
    return moved;
  };
  if (!isMaterial) {
    if (lesson.step != 8) return;
    const std::optional<int32_t> gift = guide::GuideGifts::strengCard();
    size_t moved = 0;
    // The lesson looks for the gift card by its UserCardId first and falls back to a card with
    // CardId 9.
    if (gift) moved = toFront([&](const card::CardVo& c) { return c.UserCardId == *gift; }, 1, true);
    if (moved == 0) moved = toFront([](const card::CardVo& c) { return c.CardId == 9; }, 1, true);
    if (moved == 0) {
      freeze(false);
      return lesson.jump();
    }
    // arrange has already filled the carousel in the old order, so the reordered list is shown
    // anew before movement is blocked.
    refill();
    freeze(true);
    lesson.guide(9);
    return;
  }
  if (!strengItem.has_value()) return;
  if (user::UserInfo::getInstance().userInfoVo.Level < StrengController::OPEN_LEVEL || lesson.step != 11) {
    freeze(false);
    return lesson.jump();
  }
  const std::vector<int32_t> kept = guide::GuideGifts::strengMaterials();
  auto isKept = [&kept](const card::CardVo& c) {
    return c.Level < 5 && std::find(kept.begin(), kept.end(), c.UserCardId) != kept.end();
  };
  auto isSpare = [](const card::CardVo& c) { return c.CardId == 62 && c.Level < 5; };
  constexpr size_t kMaterials = guide::GuideGifts::kMaterials;
  size_t moved = 0;
  // Counting comes before moving, so a group that is too small does not disturb the order. The
  // kept gift cards are tried first, then spare cards; if neither suffices, moved stays 0 and the
  // lesson jumps.
  if (!kept.empty() && toFront(isKept, kMaterials, false) >= kMaterials)
    moved = toFront(isKept, kMaterials, true);
  else if (toFront(isSpare, kMaterials, false) >= kMaterials)
    moved = toFront(isSpare, kMaterials, true);
  if (moved < kMaterials) {
    freeze(false);
    return lesson.jump();
  }
  refill();
  freeze(true);
  lesson.guide(12);
}

void SelectView::afterTap(bool selected) {
  auto& lesson = guide::StrengGuideController::getInstance();
  // The step is read before guide is called. A selection at step 12 leads to 13. A deselection at
  // step 9 or at 12 to 15 leaves the carousel's state alone.
  const int step = lesson.step;
  if (selected && step == 9) {
    freeze(true);
    lesson.guide(10);
  } else if (selected && step >= 12 && step <= 15) {
    freeze(true);
    lesson.guide(step + 1);
  } else if (step != 9 && (step < 12 || step > 15)) {
    freeze(false);
  }
}

void SelectView::arrange() {
  ItemManager::SortResult r =
      ItemManager::getInstance().startSortItem(type, "", 0, *allItems, sortCon(), siftColor(), siftProp());
  labelMenus(r.colorLabel, r.raceLabel, _("排序"));
  currentVos = r.currentVos;
  strengTmpVos = currentVos;
  if (isMaterial && showGroupOn())
    narrow();
  else
    refill();
}

void SelectView::narrow() {
  // Copied again here because strengLesson may have reordered currentVos, and because switching
  // the box off empties strengTmpVos.
  strengTmpVos = currentVos;
  std::erase_if(currentVos, [](const std::any& a) { return levelOf(a) != 0; });
  // Selected records of level 1 and up are dropped if they are in the list being narrowed.
  // Selections from outside that list stay.
  std::erase_if(*selecteds, [this](const std::any& s) {
    return levelOf(s) >= 1 &&
           std::any_of(strengTmpVos.begin(), strengTmpVos.end(), [&](const std::any& l) { return same(l, s); });
  });
  refill();
  writeCount();
}

void SelectView::refill() {
  ItemManager::fillCarousel(
      *slide_, currentVos, ItemManager::MIDDLE, shown_,
      [this](card::ItemBase* widget, bool on) {
        mark(widget, on);
        // A card back turned into a widget renews the count.
        writeCount();
      },
      [this](const std::any& record) { return isSelected(record); });
}

card::ItemBase* SelectView::shownWidgetOf(const std::any& record) const {
  for (card::ItemBase* w : shown_)
    if (sameId(w->getData(), record)) return w;
  return nullptr;
}

void SelectView::tap(card::ItemBase* widget) {
  if (!widget) return;
  const std::any record = widget->getData();
  auto it = std::find_if(selecteds->begin(), selecteds->end(), [&](const std::any& s) { return same(s, record); });
  if (it == selecteds->end()) {
    // A locked card cannot become material. The test sits in the adding branch, so removing a card
    // is not blocked by it.
    if (const card::CardVo* c = cardOf(record); isMaterial && c && c->Lock == 1) return;
    if (!isMaterial && !selecteds->empty()) {
      mark(shownWidgetOf(selecteds->front()), false);
      // A new list replaces the old one instead of clearing it, so other holders of the old list
      // keep its content.
      selecteds = std::make_shared<std::vector<std::any>>();
    }
    resource::Sounds::playSound(resource::Sounds::CARD_OPERATE);
    mark(widget, true);
    selecteds->push_back(record);
    writeCount();
    afterTap(true);
    return;
  }
  selecteds->erase(it);
  mark(widget, false);
  writeCount();
  afterTap(false);
}

void SelectView::toggleShowGroup() {
  const bool turnOn = !showGroupOn();
  if (isMaterial) {
    // The list on show is about to change, so the select-all mark no longer describes it.
    markSelectAll(false);
    if (turnOn) {
      // The box is marked before narrow runs, and the early return skips the mark at the end.
      markShowGroup(true);
      narrow();
      return;
    }
    // The full list comes back in the order it had before narrowing. Selections that narrow
    // dropped are not restored.
    currentVos = strengTmpVos;
    strengTmpVos.clear();
    refill();
  } else {
    // A single pick does not filter here; it calls the view's method for the deck's items or for
    // the full request, passing the kind.
    callMethod(turnOn ? "getGroupVos" : "getItemReq", type);
  }
  markShowGroup(turnOn);
}

void SelectView::selectAll() {
  if (selectAllOn()) {
    markSelectAll(false);
    // Switching off removes the listed records from the selection, including those tapped by hand.
    // Selected records that are not in currentVos stay.
    std::erase_if(*selecteds, [this](const std::any& s) {
      return std::any_of(currentVos.begin(), currentVos.end(), [&](const std::any& l) { return same(l, s); });
    });
    for (card::ItemBase* w : shown_) mark(w, false);
  } else {
    markSelectAll(true);
    // The isSelected test prevents duplicates, which would inflate the count.
    for (const auto& r : currentVos)
      if (eligible(r) && !isSelected(r)) selecteds->push_back(r);
    for (card::ItemBase* w : shown_)
      if (eligible(w->getData())) mark(w, true);
  }
  writeCount();
}

void SelectView::showFront(const std::any& record) {
  platform::TextField* exp = text("txt_exp");
  platform::DisplayObject* bar = ui_->getChildByName("bar_exp");
  // A record at its top level reads "max" beside an empty bar.
  if (const card::CardVo* c = cardOf(record)) return res::UpgradeClips::showExp(bar, exp, c->levelProgress(), 0);
  if (const card::RuneVo* r = runeOf(record)) return res::UpgradeClips::showExp(bar, exp, r->levelProgress(), 0);
  // A record that is neither card nor rune clears the text and empties the bar.
  exp->setText("");
  res::DeckClips::fillBar(bar, 0);
}

void SelectView::close() {
  if (isMaterial) {
    callMethod("setSelectedMaterial", selecteds);
  } else {
    Picked picked;
    if (!selecteds->empty()) picked.record = selecteds->front();
    // Remembered for the next material pick, where setInfos removes this item from the list. With
    // nothing selected the record is empty, which clears the earlier choice.
    strengItem = picked.record;
    callMethod("setStrengItem", picked);
  }
  // The result is delivered before the view asks to be closed.
  callMethod("closeSelectView");
}

}  // namespace card::upgrade
