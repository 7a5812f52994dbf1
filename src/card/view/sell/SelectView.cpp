#include "card/view/sell/SelectView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/PickMark.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::sell {

using card::ItemManager;
using config::LanConfig;
using platform::Json;

namespace {

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

const card::CardVo* cardOf(const std::any& a) {
  const auto* c = std::any_cast<CardPtr>(&a);
  return c ? c->get() : nullptr;
}
const card::RuneVo* runeOf(const std::any& a) {
  const auto* r = std::any_cast<RunePtr>(&a);
  return r ? r->get() : nullptr;
}

// Records are one when they are the same object.
const void* identity(const std::any& a) {
  if (const card::CardVo* c = cardOf(a)) return c;
  return runeOf(a);
}

// The player's copy a record stands for, by kind: 0 for a card id, 1 for a
// rune id; -1 for neither.
std::pair<int, int32_t> ownId(const std::any& a) {
  if (const card::CardVo* c = cardOf(a)) return {0, c->UserCardId};
  if (const card::RuneVo* r = runeOf(a)) return {1, r->UserRuneId};
  return {-1, 0};
}

int32_t levelOf(const std::any& a) {
  if (const card::CardVo* c = cardOf(a)) return c->Level;
  if (const card::RuneVo* r = runeOf(a)) return r->Level;
  return 0;
}

card::ItemBase* itemOf(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* item = dynamic_cast<card::ItemBase*>(o)) return item;
  return nullptr;
}

}  // namespace

bool SelectView::eligible(const std::any& record) {
  if (const card::CardVo* c = cardOf(record))
    return c->Level < 5 && c->Color < 4 && c->Evolution != 1 && c->Lock == 0;
  if (const card::RuneVo* r = runeOf(record)) return r->Level < 5 && r->Color < 4;
  return false;
}

SelectView::SelectView() : selecteds(std::make_shared<std::vector<std::any>>()) {
  setName("SellSelectView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::UpgradeClips::strengSelectUI());
  text("txt_selectAll")->setText(_("slide_selectAll"));
  util::ExtraTools::setTextField(text("txt_tips"), _("单击选择/取消"), LanConfig::FONT_MB);
  auto on = [this](platform::DisplayObject* o, std::function<void()> fn) {
    if (o)
      o->addEventListener(
          platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
  };
  const char* menus[][2] = {{"btn_sort", "sort"}, {"btn_classfyRace", "prop"}, {"btn_classfyColor", "color"}};
  for (auto& m : menus) {
    auto* b = res::DeckClips::pressable(dynamic_cast<platform::MovieClip*>(ui_->getChildByName(m[0])));
    if (auto* label = b ? dynamic_cast<platform::TextField*>(b->getChildByName("txt_label")) : nullptr)
      label->setSelectable(false);
    const std::string sign = m[1];
    on(b, [this, sign] { openMenu(sign); });
  }
  on(ui_->getChildByName("btn_selectAllItem"), [this] { selectAll(); });
  on(ui_->getChildByName("btn_showGroupItem"), [this] { toggleNotEnhanced(); });

  slide_ = util::CardEditSlide::addTo(
      *this, this, "editSlide", 359, [this](util::SlideEvent& s) { tap(itemOf(s.clickTarget)); },
      [this](util::SlideEvent& s) { showFront(s.clickValue); });

  auto confirm = res::DeckClips::pressButton("btn_confirmButton", "OK", 120, 56);
  confirm->setPosition(826, 572);
  on(addChild(std::move(confirm)), [this] { close(); });
}

SelectView::~SelectView() = default;

platform::TextField* SelectView::text(const char* name) const {
  if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName(name))) return t;
  for (int i = 0; i < ui_->numChildren(); ++i)
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(ui_->getChildAt(i)))
      if (auto* t = dynamic_cast<platform::TextField*>(c->getChildByName(name))) return t;
  return nullptr;
}

void SelectView::setMark(const char* button, const char* name, bool on) {
  if (auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button)))
    if (auto* m = b->getChildByName(name)) m->setVisible(on);
}

bool SelectView::markOn(const char* button, const char* name) const {
  auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button));
  auto* m = b ? b->getChildByName(name) : nullptr;
  return m && m->visible();
}

bool SelectView::notEnhancedOn() const { return markOn("btn_showGroupItem", "label_showGroup"); }
bool SelectView::selectAllOn() const { return markOn("btn_selectAllItem", "label_selectAll"); }

bool SelectView::isSelected(const std::any& record) const {
  const void* id = identity(record);
  return id && std::any_of(selecteds->begin(), selecteds->end(), [id](const std::any& s) { return identity(s) == id; });
}

void SelectView::writeCount() {
  util::ExtraTools::setTextField(text("txt_selectedNum"), LanConfig::replace(_("已选择$0张"), selecteds->size()),
                                 LanConfig::FONT_MB);
}

void SelectView::setSlectedVo(List selection, bool material) {
  selecteds = selection ? std::move(selection) : std::make_shared<std::vector<std::any>>();
  isMaterial = material;
  for (const char* name : {"btn_showGroupItem", "btn_selectAllItem"}) ui_->getChildByName(name)->setVisible(true);
  for (const char* name : {"txt_showGroup", "txt_selectAll"}) text(name)->setVisible(true);
  setMark("btn_showGroupItem", "label_showGroup", false);
  setMark("btn_selectAllItem", "label_selectAll", false);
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
    if (it != records.end() && id.first >= 0) kept.push_back(*it);
  }
  *selecteds = std::move(kept);
  util::ExtraTools::setTextField(
      text("txt_showGroup"),
      _(kind == ItemManager::CARD ? "select_showNotStrengCardOnly" : "select_showNotStrengRuneOnly"),
      LanConfig::FONT_MB);
  allItems = records;
  // Both toggles start off with a fresh list.
  setMark("btn_showGroupItem", "label_showGroup", false);
  arrange();
  setSlectedVo(selecteds, true);
}

void SelectView::arrange() {
  const bool cards = type == ItemManager::CARD;
  int& sortCon = cards ? cardSortCon : runeSortCon;
  int& siftColor = cards ? cardSiftColor : runeSiftColor;
  int& siftProp = cards ? cardSiftProp : runeSiftProp;
  ItemManager::SortResult r =
      ItemManager::getInstance().startSortItem(type, "", 0, allItems, sortCon, siftColor, siftProp);
  auto label = [this](const char* button, const std::optional<std::string>& t) {
    auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button));
    util::ExtraTools::setTextField(b ? dynamic_cast<platform::TextField*>(b->getChildByName("txt_label")) : nullptr, t,
                                   LanConfig::FONT_MB);
  };
  label("btn_classfyColor", r.colorLabel);
  label("btn_classfyRace", r.raceLabel);
  label("btn_sort", r.sortLabel);
  sortCon = r.sortCon;
  siftColor = r.siftColor;
  siftProp = r.siftProp;
  currentVos = std::move(r.currentVos);
  if (notEnhancedOn())
    narrow();
  else
    refill();
}

// Only the records never enhanced stay shown; the others leave the
// selection.
void SelectView::narrow() {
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
  ItemManager::fillCarousel(
      *slide_, currentVos, ItemManager::MIDDLE, shown_,
      [this](card::ItemBase* widget, bool on) {
        mark(widget, on);
        // A card back turned into a widget renews the count.
        if (on) writeCount();
      },
      [this](const std::any& record) { return isSelected(record); });
}

void SelectView::mark(card::ItemBase* widget, bool on) { card::PickMark::set(widget, on, "img_selected", flags_); }

void SelectView::tap(card::ItemBase* widget) {
  if (!widget) return;
  const std::any record = widget->getData();
  const void* id = identity(record);
  if (!id) return;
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
  setMark("btn_selectAllItem", "label_selectAll", false);
  if (!notEnhancedOn()) {
    setMark("btn_showGroupItem", "label_showGroup", true);
    narrow();
    return;
  }
  setMark("btn_showGroupItem", "label_showGroup", false);
  currentVos = strengTmpVos;
  refill();
}

void SelectView::selectAll() {
  const bool on = !selectAllOn();
  setMark("btn_selectAllItem", "label_selectAll", on);
  if (on) {
    for (const auto& r : currentVos)
      if (eligible(r) && !isSelected(r)) selecteds->push_back(r);
  } else {
    std::vector<const void*> shownIds;
    for (const auto& r : currentVos) shownIds.push_back(identity(r));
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
  if (const card::RuneVo* r = runeOf(record); r && !r->isTopLevel()) progress = r->levelProgress();
  if (progress) return res::UpgradeClips::showExp(bar, exp, progress);
  // The top level, a table without the level, and an empty carousel.
  exp->setText("max");
  util::FontUtil::setEmbeddedFons(exp, "max", LanConfig::FONT_NUM);
  res::DeckClips::fillBar(bar, 0);
}

void SelectView::openMenu(const std::string& sign) {
  util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string& s, int value) { choose(s, value); });
  const bool cards = type == ItemManager::CARD;
  std::vector<Json> options =
      ItemManager::getInstance().pickerOptions(sign == "color" ? ItemManager::CARD : type, sign);
  const int current = sign == "sort"    ? (cards ? cardSortCon : runeSortCon)
                      : sign == "color" ? (cards ? cardSiftColor : runeSiftColor)
                                        : (cards ? cardSiftProp : runeSiftProp);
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
  closeMenu();
  setMark("btn_selectAllItem", "label_selectAll", false);
  arrange();
}

void SelectView::closeMenu() { util::MenuSlide::lowerFrom(*this, menu_, menuOff_); }

void SelectView::close() {
  // Only records of the fresh list are handed back.
  std::erase_if(*selecteds, [this](const std::any& s) {
    const void* id = identity(s);
    return !id ||
           std::none_of(allItems.begin(), allItems.end(), [id](const std::any& r) { return identity(r) == id; });
  });
  callMethod("setSelectedMaterial", selecteds, type);
  callMethod("closeSelectView");
  slide_->dispose();
  shown_.clear();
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
  closeMenu();
  if (menuOff_) menuOff_->removeListenersOf(this);
  menuOff_.reset();
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
  flags_.clear();
}

}  // namespace card::sell
