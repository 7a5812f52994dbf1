#include "card/view/upgrade/SelectView.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/user/UserInfo.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/card/PickMark.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::upgrade {

using card::ItemManager;
using config::LanConfig;
using platform::Json;

namespace {

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

const CardPtr* cardOf(const std::any& a) { return std::any_cast<CardPtr>(&a); }
const RunePtr* runeOf(const std::any& a) { return std::any_cast<RunePtr>(&a); }

// The very same record object.
bool same(const std::any& a, const std::any& b) {
  if (const auto* ca = cardOf(a)) return cardOf(b) && *ca && *ca == *cardOf(b);
  if (const auto* ra = runeOf(a)) return runeOf(b) && *ra && *ra == *runeOf(b);
  return false;
}

// The same player's card or rune.
bool sameId(const std::any& a, const std::any& b) {
  if (const auto* ca = cardOf(a))
    return cardOf(b) && *ca && *cardOf(b) && (*ca)->UserCardId == (*cardOf(b))->UserCardId;
  if (const auto* ra = runeOf(a))
    return runeOf(b) && *ra && *runeOf(b) && (*ra)->UserRuneId == (*runeOf(b))->UserRuneId;
  return false;
}

int32_t levelOf(const std::any& a) {
  if (const auto* c = cardOf(a); c && *c) return (*c)->Level;
  if (const auto* r = runeOf(a); r && *r) return (*r)->Level;
  return 0;
}

int32_t colorOf(const std::any& a) {
  if (const auto* c = cardOf(a); c && *c) return (*c)->Color;
  if (const auto* r = runeOf(a); r && *r) return (*r)->Color;
  return 0;
}

// What select-all takes: low-level, low-star, unlocked, unevolved.
bool eligible(const std::any& a) {
  if (levelOf(a) >= 5 || colorOf(a) >= 4) return false;
  if (const auto* c = cardOf(a); c && *c) return (*c)->Lock == 0 && (*c)->Evolution == 0;
  return true;
}


card::ItemBase* itemOf(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* item = dynamic_cast<card::ItemBase*>(o)) return item;
  return nullptr;
}

}  // namespace

SelectView::SelectView() : selecteds(std::make_shared<std::vector<std::any>>()) {
  setName("SelectView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::UpgradeClips::strengSelectUI());
  text("txt_selectAll")->setText(_("slide_selectAll"));
  text("txt_tips")->setText(_("单击选择/取消"));
  auto on = [this](platform::DisplayObject* o, std::function<void()> fn) {
    if (o)
      o->addEventListener(
          platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
  };
  const char* pickers[][2] = {{"btn_sort", "sort"}, {"btn_classfyColor", "color"}, {"btn_classfyRace", "prop"}};
  for (auto& p : pickers) {
    auto* b = res::DeckClips::pressable(dynamic_cast<platform::MovieClip*>(ui_->getChildByName(p[0])));
    const std::string sign = p[1];
    on(b, [this, sign] { openPicker(sign); });
  }
  on(ui_->getChildByName("btn_selectAllItem"), [this] { selectAll(); });
  on(ui_->getChildByName("btn_showGroupItem"), [this] { toggleShowGroup(); });

  slide_ = util::CardEditSlide::addTo(
      *this, this, "editSlide", 359, [this](util::SlideEvent& s) { tap(itemOf(s.clickTarget)); },
      [this](util::SlideEvent& s) { showFront(s.clickValue); });

  auto confirm = res::DeckClips::pressButton("btn_confirmButton", "OK", 120, 56);
  confirm->setPosition(830, 260);
  on(addChild(std::move(confirm)), [this] { close(); });
  auto detail = res::DeckClips::showDetail(_("查看详情"));
  detail->setPosition(0, 300);
  on(addChild(std::move(detail)), [this] {
    if (card::ItemBase* front = dynamic_cast<card::ItemBase*>(slide_->getCurrentCard())) {
      card::ItemSkillView::getInstance().setItemVo(front->getData());
      card::ItemSkillView::addTo(*this);
    }
  });
}

SelectView::~SelectView() = default;

platform::TextField* SelectView::text(const char* name) const {
  for (auto* parent : {static_cast<platform::DisplayObjectContainer*>(ui_)}) {
    if (auto* t = dynamic_cast<platform::TextField*>(parent->getChildByName(name))) return t;
    for (int i = 0; i < parent->numChildren(); ++i)
      if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(parent->getChildAt(i)))
        if (auto* t = dynamic_cast<platform::TextField*>(c->getChildByName(name))) return t;
  }
  return nullptr;
}

void SelectView::setMark(const char* name, bool on) {
  for (const char* button : {"btn_selectAllItem", "btn_showGroupItem"})
    if (auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button)))
      if (auto* m = b->getChildByName(name)) m->setVisible(on);
}

bool SelectView::showGroupOn() const {
  auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName("btn_showGroupItem"));
  return b && b->getChildByName("label_showGroup")->visible();
}

bool SelectView::selectAllOn() const {
  auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName("btn_selectAllItem"));
  return b && b->getChildByName("label_selectAll")->visible();
}

bool SelectView::isSelected(const std::any& record) const {
  return std::any_of(selecteds->begin(), selecteds->end(), [&](const std::any& s) { return same(s, record); });
}

void SelectView::writeCount() {
  text("txt_selectedNum")->setText(LanConfig::replace(_("已选择$0张"), selecteds->size()));
}

void SelectView::setSlectedVo(List selected, bool material, int mode) {
  selecteds = selected ? std::move(selected) : std::make_shared<std::vector<std::any>>();
  isMaterial = material;
  setMark("label_showGroup", false);
  setMark("label_selectAll", false);
  bool toggleButton = false, toggleText = false, all = false;
  if (isMaterial) {
    toggleButton = toggleText = mode == 0 || mode == 2;
    toggleText = toggleText || mode == 3;
    all = mode == 0 || mode == 3;
  } else if (mode != 1) {
    toggleButton = toggleText = true;
  }
  ui_->getChildByName("btn_showGroupItem")->setVisible(toggleButton);
  text("txt_showGroup")->setVisible(toggleText);
  ui_->getChildByName("btn_selectAllItem")->setVisible(all);
  text("txt_selectAll")->setVisible(all);
  res::DeckClips::fillBar(ui_->getChildByName("bar_exp"), 1);
  writeCount();
}

void SelectView::setDecomposeTips() {
  ui_->getChildByName("btn_showGroupItem")->setVisible(false);
  ui_->getChildByName("btn_selectAllItem")->setVisible(false);
  text("txt_selectAll")->setVisible(false);
  text("txt_showGroup")->setText(_("inGroupDecomposeTips"));
}

void SelectView::setInfos(List list, int kind, int mode) {
  type = kind;
  allItems = list ? std::move(list) : std::make_shared<std::vector<std::any>>();
  auto& items = *allItems;
  const bool cards = kind == ItemManager::CARD;
  if (!cards && mode == 0)
    text("txt_showGroup")->setText(_(isMaterial ? "select_showNotStrengRuneOnly" : "仅显示在编符文"));
  // The selection takes the new list's records of the same cards; those
  // come first in the list, in the selection's order.
  std::vector<std::any> matched, unmatched;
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
  selection.insert(selection.end(), unmatched.rbegin(), unmatched.rend());
  *selecteds = std::move(selection);
  if (isMaterial && strengItem.has_value()) {
    std::erase_if(items, [this](const std::any& l) { return sameId(l, strengItem); });
  } else if (!isMaterial && cards && mode == 0) {
    std::erase_if(items, [](const std::any& l) { return cardOf(l) && *cardOf(l) && (*cardOf(l))->isTopLevel(); });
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
      const auto* c = cardOf(a);
      if (front.size() < limit && c && *c && test(**c))
        front.push_back(a);
      else
        rest.push_back(a);
    }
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
    if (gift) moved = toFront([&](const card::CardVo& c) { return c.UserCardId == *gift; }, 1, true);
    if (moved == 0) moved = toFront([](const card::CardVo& c) { return c.CardId == 9; }, 1, true);
    if (moved == 0) {
      freeze(false);
      return lesson.jump();
    }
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
  const bool cards = type == ItemManager::CARD;
  ItemManager::SortResult r = ItemManager::getInstance().startSortItem(
      type, "", 0, *allItems, cards ? cardSortCon : runeSortCon, cards ? cardSiftColor : runeSiftColor,
      cards ? cardSiftProp : runeSiftProp);
  auto label = [this](const char* button, const std::optional<std::string>& t) {
    auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button));
    util::ExtraTools::setTextField(b ? dynamic_cast<platform::TextField*>(b->getChildByName("txt_label")) : nullptr, t,
                                   LanConfig::FONT_MB);
  };
  label("btn_classfyColor", r.colorLabel);
  label("btn_classfyRace", r.raceLabel);
  label("btn_sort", _("排序"));
  currentVos = r.currentVos;
  strengTmpVos = currentVos;
  if (isMaterial && showGroupOn())
    narrow();
  else
    refill();
}

void SelectView::narrow() {
  strengTmpVos = currentVos;
  std::erase_if(currentVos, [](const std::any& a) { return levelOf(a) != 0; });
  std::erase_if(*selecteds, [this](const std::any& s) {
    return levelOf(s) >= 1 &&
           std::any_of(strengTmpVos.begin(), strengTmpVos.end(), [&](const std::any& l) { return same(l, s); });
  });
  refill();
  writeCount();
}

void SelectView::refill() {
  slide_->dispose();
  shown_.clear();
  slide_->setSlideCards(
      currentVos,
      [](const std::any& record) -> std::unique_ptr<platform::DisplayObject> {
        return ItemManager::getInstance().getItem(record, ItemManager::MIDDLE);
      },
      [this](std::unique_ptr<platform::DisplayObject> owned) {
        auto* widget = dynamic_cast<card::ItemBase*>(owned.get());
        if (!widget) return;
        std::erase(shown_, widget);
        mark(widget, false);
        owned.release();
        ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(widget), ItemManager::MIDDLE);
      },
      [this](platform::DisplayObject* made) {
        auto* widget = dynamic_cast<card::ItemBase*>(made);
        if (!widget) return;
        shown_.push_back(widget);
        mark(widget, isSelected(widget->getData()));
        writeCount();
      });
}

void SelectView::mark(card::ItemBase* widget, bool on) { card::PickMark::set(widget, on, "img_selected", flags_); }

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
    if (isMaterial && cardOf(record) && *cardOf(record) && (*cardOf(record))->Lock == 1) return;
    if (!isMaterial && !selecteds->empty()) {
      mark(shownWidgetOf(selecteds->front()), false);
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
    setMark("label_selectAll", false);
    if (turnOn) {
      setMark("label_showGroup", true);
      narrow();
      return;
    }
    currentVos = strengTmpVos;
    strengTmpVos.clear();
    refill();
  } else {
    callMethod(turnOn ? "getGroupVos" : "getItemReq", type);
  }
  setMark("label_showGroup", turnOn);
}

void SelectView::selectAll() {
  if (selectAllOn()) {
    setMark("label_selectAll", false);
    std::erase_if(*selecteds, [this](const std::any& s) {
      return std::any_of(currentVos.begin(), currentVos.end(), [&](const std::any& l) { return same(l, s); });
    });
    for (card::ItemBase* w : shown_) mark(w, false);
  } else {
    setMark("label_selectAll", true);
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
  if (const auto* c = cardOf(record); c && *c) return res::UpgradeClips::showExp(bar, exp, (*c)->levelProgress(), 0);
  if (const auto* r = runeOf(record); r && *r) return res::UpgradeClips::showExp(bar, exp, (*r)->levelProgress(), 0);
  exp->setText("");
  res::DeckClips::fillBar(bar, 0);
}

void SelectView::openPicker(const std::string& sign) {
  util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string& s, int value) { choose(s, value); });
  ItemManager& items = ItemManager::getInstance();
  const bool cards = type == ItemManager::CARD;
  std::vector<Json> options;
  int current = 0;
  if (sign == "sort") {
    options = items.pickerOptions(cards ? ItemManager::CARD : ItemManager::RUNE, sign);
    current = cards ? cardSortCon : runeSortCon;
  } else if (sign == "color") {
    options = items.pickerOptions(ItemManager::CARD, sign);
    current = cards ? cardSiftColor : runeSiftColor;
  } else {
    options = items.pickerOptions(cards ? ItemManager::CARD : ItemManager::RUNE, sign);
    current = cards ? cardSiftProp : runeSiftProp;
  }
  const int index = util::MenuSlide::indexOf(options, current);
  menu_->fill(sign, std::move(options), index);
}

void SelectView::choose(const std::string& sign, int value) {
  const bool cards = type == ItemManager::CARD;
  if (sign == "sort")
    (cards ? cardSortCon : runeSortCon) = value;
  else if (sign == "color")
    (cards ? cardSiftColor : runeSiftColor) = value;
  else
    (cards ? cardSiftProp : runeSiftProp) = value;
  closePicker();
  setMark("label_selectAll", false);
  arrange();
}

void SelectView::closePicker() { util::MenuSlide::lowerFrom(*this, menu_, menuOff_); }

void SelectView::close() {
  if (isMaterial) {
    callMethod("setSelectedMaterial", selecteds);
  } else {
    Picked picked;
    if (!selecteds->empty()) picked.record = selecteds->front();
    strengItem = picked.record;
    callMethod("setStrengItem", picked);
  }
  callMethod("closeSelectView");
}

void SelectView::update() {
  slide_->update();
  if (menu_ && menu_->stage()) menu_->update();
}

void SelectView::reset() {
  cardSortCon = runeSortCon = 1;
  cardSiftColor = cardSiftProp = runeSiftColor = runeSiftProp = 0;
}

void SelectView::setNull() {
  slide_->dispose();
  shown_.clear();
  closePicker();
  if (menuOff_) menuOff_->removeListenersOf(this);
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
  flags_.clear();
}

}  // namespace card::upgrade
