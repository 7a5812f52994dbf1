/*
 * Runs the shared part of a picker: it builds the panel, carousel and Confirm button, and turns
 * clicks into calls on the virtual methods a derived picker supplies. A menu choice goes from
 * openMenu through choose, which stores the value in the field of the kind shown and calls
 * arrange. The value of type decides whether the card or the rune settings are used, so it must be
 * set before a menu opens. Listeners are registered with the view as their owner, which lets
 * setNull take them off again.
 */
#include "card/view/card/SelectViewBase.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/PickMark.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::card {

using config::LanConfig;

namespace {

using CardPtr = std::shared_ptr<CardVo>;
using RunePtr = std::shared_ptr<RuneVo>;

// Climbs from the object clicked, which may be a part deep inside a widget, to the nearest
// enclosing item; null if there is none.
ItemBase* itemOf(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* item = dynamic_cast<ItemBase*>(o)) return item;
  return nullptr;
}

}  // namespace

const CardVo* SelectViewBase::cardOf(const std::any& record) {
  // any_cast by pointer yields null instead of throwing, and matches the exact stored type: a
  // shared_ptr to a const CardVo would not count as a card.
  const auto* c = std::any_cast<CardPtr>(&record);
  return c ? c->get() : nullptr;
}

const RuneVo* SelectViewBase::runeOf(const std::any& record) {
  const auto* r = std::any_cast<RunePtr>(&record);
  return r ? r->get() : nullptr;
}

// Compares by address, so two separate records of the same card with equal fields are still
// different. An empty shared pointer gives null, like a foreign type.
const void* SelectViewBase::identity(const std::any& record) {
  if (const CardVo* c = cardOf(record)) return c;
  return runeOf(record);
}

// The kind comes first in the pair so that card 7, {0, 7}, and rune 7, {1, 7}, do not compare
// equal.
std::pair<int, int32_t> SelectViewBase::ownId(const std::any& record) {
  if (const CardVo* c = cardOf(record)) return {0, c->UserCardId};
  if (const RuneVo* r = runeOf(record)) return {1, r->UserRuneId};
  return {-1, 0};
}

int32_t SelectViewBase::levelOf(const std::any& record) {
  if (const CardVo* c = cardOf(record)) return c->Level;
  if (const RuneVo* r = runeOf(record)) return r->Level;
  return 0;
}

SelectViewBase::SelectViewBase(const char* name, bool material, int cardSort, double confirmX, double confirmY)
    : selecteds(std::make_shared<std::vector<std::any>>()), isMaterial(material), cardSortCon(cardSort) {
  setName(name);
  addChild(res::IllustratedClips::background());
  // ui_ has to exist before text() and the button lookups below, which all search in it.
  ui_ = addChild(res::UpgradeClips::strengSelectUI());
  text("txt_selectAll")->setText(_("slide_selectAll"));
  const char* menus[][2] = {{"btn_sort", "sort"}, {"btn_classfyColor", "color"}, {"btn_classfyRace", "prop"}};
  for (auto& m : menus) {
    auto* b = res::DeckClips::pressable(dynamic_cast<platform::MovieClip*>(ui_->getChildByName(m[0])));
    const std::string sign = m[1];
    onClick(b, [this, sign] { openMenu(sign); });
  }
  onClick(ui_->getChildByName("btn_selectAllItem"), [this] { selectAll(); });

  // itemOf may find no item, so tap must cope with a null widget.
  slide_ = util::CardEditSlide::addTo(
      *this, this, "editSlide", 359, [this](util::SlideEvent& s) { tap(itemOf(s.clickTarget)); },
      [this](util::SlideEvent& s) { showFront(s.clickValue); });

  auto confirm = res::DeckClips::pressButton("btn_confirmButton", "OK", 120, 56);
  confirm->setPosition(confirmX, confirmY);
  // Confirm is a child of the view itself and not of the panel, so setNull has to go through both
  // sets of children.
  onClick(addChild(std::move(confirm)), [this] { close(); });
}

SelectViewBase::~SelectViewBase() = default;

// Does nothing for a null target, so a button missing from the clip is skipped. The last argument
// names this view as the listener's owner, the key by which setNull removes it.
void SelectViewBase::onClick(platform::DisplayObject* target, std::function<void()> fn) {
  if (target)
    target->addEventListener(
        platform::MouseEvent::CLICK, [fn = std::move(fn)](platform::Event&) { fn(); }, false, 0, this);
}

// Looks among the panel's direct children first, then one level down inside each container; deeper
// fields are not found, and the result is then null.
platform::TextField* SelectViewBase::text(const char* name) const {
  if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName(name))) return t;
  for (int i = 0; i < ui_->numChildren(); ++i)
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(ui_->getChildAt(i)))
      if (auto* t = dynamic_cast<platform::TextField*>(c->getChildByName(name))) return t;
  return nullptr;
}

void SelectViewBase::setMark(const char* button, const char* name, bool on) {
  if (auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button)))
    if (auto* m = b->getChildByName(name)) m->setVisible(on);
}

// The toggle has no variable of its own: the visibility of the label inside the button is the
// state. A missing button or label reads as off.
bool SelectViewBase::markOn(const char* button, const char* name) const {
  auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button));
  auto* m = b ? b->getChildByName(name) : nullptr;
  return m && m->visible();
}

void SelectViewBase::markSelectAll(bool on) { setMark("btn_selectAllItem", "label_selectAll", on); }
void SelectViewBase::markShowGroup(bool on) { setMark("btn_showGroupItem", "label_showGroup", on); }
bool SelectViewBase::selectAllOn() const { return markOn("btn_selectAllItem", "label_selectAll"); }
bool SelectViewBase::showGroupOn() const { return markOn("btn_showGroupItem", "label_showGroup"); }

bool SelectViewBase::isSelected(const std::any& record) const {
  const void* id = identity(record);
  // A record without identity is never selected; otherwise two unknown records, both null, would
  // match each other.
  return id && std::any_of(selecteds->begin(), selecteds->end(), [id](const std::any& s) { return identity(s) == id; });
}

void SelectViewBase::mark(ItemBase* widget, bool on) { PickMark::set(widget, on, "img_selected", flags_); }

// These three return references, so that choose can write through field() into the setting of the
// current kind. Any type other than CARD uses the rune settings.
int& SelectViewBase::sortCon() { return type == ItemManager::CARD ? cardSortCon : runeSortCon; }
int& SelectViewBase::siftColor() { return type == ItemManager::CARD ? cardSiftColor : runeSiftColor; }
int& SelectViewBase::siftProp() { return type == ItemManager::CARD ? cardSiftProp : runeSiftProp; }

int& SelectViewBase::field(const std::string& sign) {
  // Any sign besides "sort" and "color" falls through to the race or property filter.
  return sign == "sort" ? sortCon() : sign == "color" ? siftColor() : siftProp();
}

void SelectViewBase::labelMenus(const std::optional<std::string>& color, const std::optional<std::string>& race,
                                const std::optional<std::string>& sort) {
  const std::pair<const char*, const std::optional<std::string>*> labels[] = {
      {"btn_classfyColor", &color}, {"btn_classfyRace", &race}, {"btn_sort", &sort}};
  for (const auto& [button, t] : labels) {
    auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button));
    // A missing button or label passes a null field on to setTextField.
    util::ExtraTools::setTextField(b ? dynamic_cast<platform::TextField*>(b->getChildByName("txt_label")) : nullptr, *t,
                                   LanConfig::FONT_MB);
  }
}

void SelectViewBase::openMenu(const std::string& sign) {
  // The menu must be raised before it is filled, since menu_ starts out null.
  util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string& s, int value) { choose(s, value); });
  // The star menu lists the stars of cards for runes too.
  std::vector<platform::Json> options =
      ItemManager::getInstance().pickerOptions(sign == "color" ? ItemManager::CARD : type, sign);
  // Finds the entry for the value now in force, so the menu opens on the current choice.
  const int index = util::MenuSlide::indexOf(options, field(sign));
  menu_->fill(sign, std::move(options), index);
}

// The value is stored before arrange, which sorts and filters by it. The select-all tick is
// cleared because it referred to the list shown before.
void SelectViewBase::choose(const std::string& sign, int value) {
  field(sign) = value;
  closeMenu();
  markSelectAll(false);
  arrange();
}

void SelectViewBase::closeMenu() { util::MenuSlide::lowerFrom(*this, menu_, menuOff_); }

void SelectViewBase::update() {
  slide_->update();
  // A menu that was never opened or is off the stage needs no update.
  if (menu_ && menu_->stage()) menu_->update();
}

// Changes the values alone; the list on show stays as it is until arrange runs. Both sorts become
// 1, whatever card sort the constructor was given.
void SelectViewBase::reset() {
  cardSortCon = runeSortCon = 1;
  cardSiftColor = cardSiftProp = runeSiftColor = runeSiftProp = 0;
}

// Takes the view out of use. shown_ holds plain pointers to widgets, so it is emptied along with
// the carousel. The menu is closed before menuOff_ is tested, because closing may change it.
void SelectViewBase::setNull() {
  slide_->dispose();
  shown_.clear();
  closeMenu();
  if (menuOff_) menuOff_->removeListenersOf(this);
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  // One level is enough for the buttons wired in the constructor, as they are direct children of
  // the panel.
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
  flags_.clear();
}

}  // namespace card::card
