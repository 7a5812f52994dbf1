/*
 * Keeps a deck of ten card slots and four rune slots and fills it from a carousel of records.
 * setList stores the records and sends them through arrange, which sorts and filters them and
 * passes the result to fillList, while setGroups loads a ready deck straight into the slots.
 * Slots, running cost and the equipped marks in the carousel are separate state, so a change to a
 * slot has to be followed by remarkList, and for cards by drawCost too. Slot widgets are borrowed
 * from ItemManager and go back through clearSeat. Requests such as saving or switching the list
 * leave through callMethod.
 */
#include "card/view/pvp/PvpDeployCard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/pvp/PvpClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/card/RunePhoto.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::pvp {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using Parts = PvpViewParts;

namespace {

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

// Deck widgets are shown at the size of their 66-pixel slots.
void fitSlot(platform::DisplayObject& widget) {
  // The longer side becomes 62 pixels, which with the offset of 2 leaves an even border in a
  // 66-pixel slot: a 124 by 100 widget gets scale 0.5 and shows as 62 by 50. A widget without any
  // size keeps scale 1, which avoids a division by zero.
  const double side = std::max(widget.width(), widget.height());
  widget.setScale(side > 0 ? 62.0 / side : 1);
  widget.setPosition(2, 2);
}

// The result indexes the settings arrays, whose order is sort, colour, property. Any sign other
// than the first two, such as "prop", lands on 2.
int indexOfSign(const std::string& sign) { return sign == "sort" ? 0 : sign == "color" ? 1 : 2; }

}  // namespace

PvpDeployCard::PvpDeployCard() {
  setName("PvpDeployCard");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::deployView());
  for (const char* b : {"btn_classfyColor", "btn_classfyRace", "btn_sort"})
    res::DeckClips::pressable(Parts::find<platform::MovieClip>(ui_, b));

  // The first callback handles a tap on a list item and moves it into or out of the deck. The
  // second runs on the carousel's own event and brings the skill glow in line with the item now in
  // front.
  slide_ = util::CardEditSlide::addTo(
      *this, this, "mc_cardList", 359,
      [this](util::SlideEvent& s) {
        if (card::ItemBase* item = Parts::itemOf(s.clickTarget)) toggle(item->getData());
      },
      [this](util::SlideEvent&) { updateSkillGlow(); });

  auto detail = res::DeckClips::showDetail(_("查看详情"));
  detail->setPosition(0, 300);
  detailButton_ = addChild(std::move(detail));
  auto skill = PvpClips::button("pvp_deploySkillButton", "SKILL", 120, 44);
  skill->setPosition(0, 250);
  auto* skillButton = addChild(std::move(skill));
  skillButton_ = skillButton;
  auto glow = PvpClips::effect(PvpClips::SKILL_EFFECT);
  glow->setVisible(false);
  glow->stop();
  skillGlow_ = skillButton->addChild(std::move(glow));
  addChild(PvpClips::returnButton())->setPosition(830, 296);

  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    // A slot's number is the last character of its name.
    if ((name.rfind("mc_card", 0) == 0 || name.rfind("mc_rune", 0) == 0) && name.size() == 8) {
      // The length test keeps out longer names such as "mc_cardList"; "mc_card7" gives 7. A last
      // character below '0' turns into a huge size_t and fails the bounds checks, and a tap on an
      // empty slot still counts as handled.
      const size_t i = size_t(name.back() - '0');
      const bool card = name[3] == 'c';
      if (card && i < cards_.size() && cards_[i].widget) showItemDetail(cards_[i].record);
      if (!card && i < runes_.size() && runes_[i].widget) showItemDetail(runes_[i].record);
      return true;
    }
    if (name == "btn_classfyColor") return openMenu("color"), true;
    if (name == "btn_classfyRace") return openMenu("prop"), true;
    if (name == "btn_sort") return openMenu("sort"), true;
    if (name == "btn_save") return save(), true;
    if (name == "btn_deployCard") {
      // The list does not change here. The request goes out only when the other list is showing,
      // and listType_ changes once setList is called with the new records.
      if (listType_ != ItemManager::CARD) callMethod("deployCard");
      return true;
    }
    if (name == "btn_deployRune") {
      if (listType_ != ItemManager::RUNE) callMethod("deployRune");
      return true;
    }
    if (name == "mc_showDetialUI") return showCurrentDetail(), true;
    if (name == "pvp_deploySkillButton") return openSkillForCurrent(), true;
    if (name == "btn_returnBtn") return callMethod("closeDeployView"), true;
    return false;
  });
  // An empty first list sets the button labels and the cost line, which shows question marks
  // because the limit is still 0.
  setList({}, ItemManager::CARD, 0);
}

PvpDeployCard::~PvpDeployCard() = default;

platform::Sprite* PvpDeployCard::slot(const std::string& prefix, int i) const {
  return Parts::find<platform::Sprite>(ui_, prefix + std::to_string(i));
}

int PvpDeployCard::setting(int type, const std::string& sign) const {
  return (type == ItemManager::CARD ? cardSettings_ : runeSettings_)[size_t(indexOfSign(sign))];
}

std::vector<CardPtr> PvpDeployCard::deckCards() const {
  // The pointer form of any_cast gives null for an empty seat instead of throwing, so empty seats
  // are skipped. The result is packed: cards in slots 0 and 3 come back as elements 0 and 1.
  std::vector<CardPtr> out;
  for (const Seat& s : cards_)
    if (const auto* c = std::any_cast<CardPtr>(&s.record); c && *c) out.push_back(*c);
  return out;
}

std::vector<RunePtr> PvpDeployCard::deckRunes() const {
  std::vector<RunePtr> out;
  for (const Seat& s : runes_)
    if (const auto* r = std::any_cast<RunePtr>(&s.record); r && *r) out.push_back(*r);
  return out;
}

void PvpDeployCard::drawCost() {
  const std::string line =
      maxCost == 0 ? "COST:  ?\?/?\?" : "COST:" + std::to_string(cost_) + "/" + platform::formatNumber(maxCost);
  Parts::fit(ui_, "txt_cost", line);
  // The warning colour needs a known limit and a cost above it; a cost equal to the limit keeps
  // the normal colour.
  if (auto* t = Parts::textField(ui_, "txt_cost"))
    t->setTextColor(maxCost != 0 && cost_ > maxCost ? 0xFF5050 : 0xFFE070);
}

void PvpDeployCard::clearSeat(Seat& seat, int size) {
  if (seat.widget) {
    // Ownership passes from the display list to the pool, so the pointer is released before it is
    // wrapped again as an ItemBase. The scale set by fitSlot is undone first, or the next user of
    // the widget would get it shrunken. The size must be the one the widget was fetched with:
    // PHOTO for cards, PHOTO_NO for runes.
    auto owned = seat.widget->parent()->removeChild(seat.widget);
    owned.release();
    seat.widget->dispose();
    seat.widget->setScale(1);
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(seat.widget), size);
  }
  // Dropping the record as well makes inDeck stop finding it. The cost is left alone here, so
  // callers adjust or reset it themselves.
  seat = Seat{};
}

void PvpDeployCard::putCard(int i, const CardPtr& card) {
  // Without a widget the seat stays empty and the cost stays as it was, so the two cannot drift
  // apart.
  auto widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO);
  if (!widget) return;
  if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
    photo->setFrame(2, 1);
    photo->hideTime();
    photo->seat = i;
  }
  widget->tag = i;
  fitSlot(*widget);
  // The record is stored as a CardPtr because any_cast matches the exact type only; another
  // pointer type in the seat would be invisible to the lookups.
  cards_[size_t(i)] = Seat{slot("mc_card", i)->addChild(std::move(widget)), card};
  cost_ += card->Cost;
}

void PvpDeployCard::putRune(int i, const RunePtr& rune, bool plain) {
  auto widget = ItemManager::getInstance().getItem(rune, ItemManager::PHOTO_NO);
  if (!widget) return;
  // A rune put in by a tap shows no stars; one of a loaded deck keeps them.
  if (plain) widget->dispose();
  widget->tag = i;
  fitSlot(*widget);
  runes_[size_t(i)] = Seat{slot("mc_rune", i)->addChild(std::move(widget)), rune};
}

void PvpDeployCard::setGroups(const std::vector<CardPtr>& cards, const std::vector<RunePtr>& runes) {
  for (Seat& s : cards_) clearSeat(s, ItemManager::PHOTO);
  for (Seat& s : runes_) clearSeat(s, ItemManager::PHOTO_NO);
  // clearSeat does not lower the cost and putCard adds to it, so the sum has to restart at 0
  // between the two. A null entry leaves its slot free, and entries past the tenth card or fourth
  // rune are ignored.
  cost_ = 0;
  for (size_t i = 0; i < cards.size() && i < CARD_SLOTS; ++i)
    if (cards[i]) putCard(static_cast<int>(i), cards[i]);
  for (size_t i = 0; i < runes.size() && i < RUNE_SLOTS; ++i)
    if (runes[i]) putRune(static_cast<int>(i), runes[i], false);
  drawCost();
  remarkList();
}

void PvpDeployCard::setList(const std::vector<std::any>& records, int type, double limit) {
  if (disposed_) return;
  listType_ = type;
  records_ = records;
  // This must come before the automatic fill below, which reads current_.
  arrange();
  maxCost = limit;
  drawCost();
  // When the card list arrives and no slot holds a card, the deck is dealt the first ten cards of
  // the list as it is sorted and filtered now. With six cards listed, slots 0 to 5 are filled. A
  // deck that already holds one card is left as it is.
  if (type == ItemManager::CARD && deckCards().empty()) {
    std::vector<CardPtr> first;
    for (const std::any& r : current_)
      if (const auto* c = std::any_cast<CardPtr>(&r); c && *c && first.size() < CARD_SLOTS) first.push_back(*c);
    std::vector<RunePtr> keep;
    for (const Seat& s : runes_) keep.push_back(s.widget ? std::any_cast<RunePtr>(s.record) : nullptr);
    for (Seat& s : cards_) clearSeat(s, ItemManager::PHOTO);
    cost_ = 0;
    for (size_t i = 0; i < first.size(); ++i) putCard(static_cast<int>(i), first[i]);
    drawCost();
    remarkList();
  }
}

void PvpDeployCard::arrange() {
  const bool cards = listType_ == ItemManager::CARD;
  // A reference, so that the codes returned by the sorting are written back to the settings of the
  // list on show. Cards and runes keep their own choices when the player switches between them.
  std::array<int, 3>& s = cards ? cardSettings_ : runeSettings_;
  ItemManager::SortResult r = ItemManager::getInstance().startSortItem(listType_, "", 0, records_, s[0], s[1], s[2]);
  auto label = [this](const char* button, const std::optional<std::string>& text) {
    if (auto* b = Parts::find<platform::DisplayObjectContainer>(ui_, button))
      util::ExtraTools::setTextField(Parts::textField(b, "txt_label"), text, LanConfig::FONT_MB);
  };
  label("btn_classfyColor", r.colorLabel);
  label("btn_classfyRace", r.raceLabel);
  label("btn_sort", r.sortLabel);
  s = {r.sortCon, r.siftColor, r.siftProp};
  current_ = r.currentVos;
  fillList();
}

bool PvpDeployCard::inDeck(const std::any& record) const {
  // Cards are compared by UserCardId, so two copies of one card are separate members. Runes are
  // compared by RuneId, so a second record of the same rune counts as already in the deck.
  if (const auto* c = std::any_cast<CardPtr>(&record); c && *c) {
    for (const Seat& s : cards_)
      if (const auto* d = std::any_cast<CardPtr>(&s.record); d && *d && (*d)->UserCardId == (*c)->UserCardId)
        return true;
  } else if (const auto* r = std::any_cast<RunePtr>(&record); r && *r) {
    for (const Seat& s : runes_)
      if (const auto* d = std::any_cast<RunePtr>(&s.record); d && *d && (*d)->RuneId == (*r)->RuneId) return true;
  }
  return false;
}

void PvpDeployCard::mark(card::ItemBase* widget, bool on) {
  if (!widget) return;
  // The flag pointer tells whether the mark is on, so repeated calls neither stack marks nor
  // remove one twice. It has to be cleared on removal because the bitmap is no longer a child of
  // the widget.
  if (on && !widget->flag) {
    auto flag = std::make_unique<platform::Bitmap>(resource::BitmapResource::getEquippedIdentify());
    flag->setName("img_equipped");
    flag->setPosition(170, 50);
    widget->flag = widget->addChild(std::move(flag));
  } else if (!on && widget->flag) {
    widget->removeChild(widget->flag);
    widget->flag = nullptr;
  }
}

void PvpDeployCard::remarkList() {
  for (card::ItemBase* w : listWidgets_) mark(w, inDeck(w->getData()));
}

void PvpDeployCard::fillList() {
  // The carousel gets the marking and the membership test as callbacks, so widgets it fills in
  // carry the right mark. The glow is refreshed afterwards because the front item may have
  // changed.
  ItemManager::fillCarousel(
      *slide_, current_, ItemManager::MIDDLE, listWidgets_, [this](card::ItemBase* w, bool on) { mark(w, on); },
      [this](const std::any& r) { return inDeck(r); });
  updateSkillGlow();
}

void PvpDeployCard::toggle(const std::any& record) {
  if (disposed_) return;
  // Runes are finished in this branch and return early, since they have no part in the cost. In a
  // full deck the search for a free seat finds nothing, and the tap changes nothing.
  if (const auto* r = std::any_cast<RunePtr>(&record); r && *r) {
    for (Seat& s : runes_)
      if (const auto* d = std::any_cast<RunePtr>(&s.record); d && *d && (*d)->RuneId == (*r)->RuneId) {
        clearSeat(s, ItemManager::PHOTO_NO);
        remarkList();
        return;
      }
    for (int i = 0; i < RUNE_SLOTS; ++i)
      if (!runes_[size_t(i)].widget) {
        putRune(i, *r, true);
        break;
      }
    remarkList();
    return;
  }
  const auto* c = std::any_cast<CardPtr>(&record);
  if (!c || !*c) return;
  bool removed = false;
  for (Seat& s : cards_)
    if (const auto* d = std::any_cast<CardPtr>(&s.record);
        d && *d && (*d)->CardId == (*c)->CardId && (*d)->UserCardId == (*c)->UserCardId) {
      clearSeat(s, ItemManager::PHOTO);
      // The cost is read through the caller's record, not through the seat, which was emptied one
      // line earlier.
      cost_ -= (*c)->Cost;
      removed = true;
      break;
    }
  if (!removed)
    for (int i = 0; i < CARD_SLOTS; ++i)
      if (!cards_[size_t(i)].widget) {
        putCard(i, *c);
        break;
      }
  drawCost();
  remarkList();
}

void PvpDeployCard::updateSkillGlow() {
  // The front widget may be absent or carry no card; then the record at the carousel's current
  // index decides. The glow is for a card whose NewSkill is "0", and it is stopped as well as
  // hidden when off.
  auto* front = dynamic_cast<card::ItemBase*>(slide_->getCurrentCard());
  CardPtr card = front ? front->cardVo() : nullptr;
  if (!card && listType_ == ItemManager::CARD && !slide_->cards().empty())
    if (const auto* c = std::any_cast<CardPtr>(&slide_->cards()[size_t(slide_->currentIndex())])) card = *c;
  const bool on = listType_ == ItemManager::CARD && card && card->NewSkill == "0";
  skillGlow_->setVisible(on);
  if (on)
    skillGlow_->play();
  else
    skillGlow_->stop();
}

void PvpDeployCard::saveSkillSucceed(int userCardId, int skillId) {
  if (disposed_ || listType_ == ItemManager::RUNE) return;
  // The list and the slots may hold different objects for one card, as setGroups and setList
  // receive theirs separately, so both are updated. NewSkill is text, hence the conversion.
  for (const std::any& r : records_)
    if (const auto* c = std::any_cast<CardPtr>(&r); c && *c && (*c)->UserCardId == userCardId)
      (*c)->NewSkill = std::to_string(skillId);
  for (const Seat& s : cards_)
    if (const auto* c = std::any_cast<CardPtr>(&s.record); c && *c && (*c)->UserCardId == userCardId)
      (*c)->NewSkill = std::to_string(skillId);
  updateSkillGlow();
}

void PvpDeployCard::takePopupPartsOff() {
  // The popup is a shared instance, so this screen's listeners and buttons must leave it before it
  // is shown again; otherwise they would pile up and call back into this screen.
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.removeListenersOf(this);
  for (const char* name : {"btn_dischargeCardButton", "btn_deploySkillBtn", "anim_roundButtonEffect"})
    Parts::release(popup.getChildByName(name));
  attention_ = nullptr;
}

void PvpDeployCard::showItemDetail(const std::any& record) {
  if (disposed_ || !record.has_value()) return;
  takePopupPartsOff();
  shownInPopup_ = record;
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  Parts::showDetail(record, parent() ? parent() : this);
  auto add = [this, &popup](std::unique_ptr<platform::MovieClip> b, double y, std::function<void()> fn) {
    b->setPosition(830, y);
    b->addEventListener(
        platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
    return popup.addChild(std::move(b));
  };
  add(PvpClips::button("btn_dischargeCardButton", _("卸下"), 120, 56), 230, [this] { discharge(); });
  if (const auto* c = std::any_cast<CardPtr>(&record); c && *c) {
    // The button's callback keeps its own shared pointer, so the card stays alive as long as the
    // button can be tapped. Runes get only the discharge button.
    CardPtr card = *c;
    add(PvpClips::button("btn_deploySkillBtn", "SKILL", 120, 56), 296,
        [this, card] { callMethod("openDeploySkillView", card); });
    if (card->NewSkill == "0") {
      auto ring = PvpClips::effect("anim_roundButtonEffect");
      ring->setPosition(815, 299);
      ring->setScale(0.95);
      ring->play();
      attention_ = popup.addChild(std::move(ring));
    }
  }
  // The popup tells when it leaves: its extra parts go with it.
  popup.addEventListener(
      util::SlideEvent::SLIDE_STOP, [this](platform::Event&) { takePopupPartsOff(); }, false, 0, this);
}

void PvpDeployCard::discharge() {
  // The copy is taken before the reset, and a second tap then finds nothing to do. Without the
  // inDeck test below, toggle would put an absent record into a free slot.
  std::any record = shownInPopup_;
  shownInPopup_.reset();
  if (!record.has_value()) return;
  // The member leaves the deck; its list item, when that list shows, loses
  // the mark (the toggle marks the list anew).
  if (inDeck(record)) toggle(record);
  card::ItemSkillView::getInstance().closeView();
}

void PvpDeployCard::showCurrentDetail() {
  auto* front = dynamic_cast<card::ItemBase*>(slide_->getCurrentCard());
  if (!front) return;
  // Buttons left from a slot's popup have to go, because this view of a list item offers no
  // discharge.
  takePopupPartsOff();
  Parts::showDetail(front->getData(), parent() ? parent() : this);
}

void PvpDeployCard::openSkillForCurrent() {
  auto* front = dynamic_cast<card::ItemBase*>(slide_->getCurrentCard());
  if (CardPtr card = front ? front->cardVo() : nullptr) callMethod("openDeploySkillView", card);
}

void PvpDeployCard::save() {
  if (disposed_) return;
  // The slots in their order.
  callMethod("saveGroup", deckCards(), deckRunes(), groupId);
}

void PvpDeployCard::openMenu(const std::string& sign) {
  // raiseOn comes first, since it provides the menu_ that is filled below. The index is worked out
  // before the options are moved away.
  util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string& s, int value) { choose(s, value); });
  std::vector<Json> options = ItemManager::getInstance().pickerOptions(listType_, sign);
  const int index = util::MenuSlide::indexOf(options, setting(listType_, sign));
  menu_->fill(sign, std::move(options), index);
  resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
}

void PvpDeployCard::choose(const std::string& sign, int value) {
  (listType_ == ItemManager::CARD ? cardSettings_ : runeSettings_)[size_t(indexOfSign(sign))] = value;
  // The new code is already stored, so arrange picks it up, refreshes the labels and refills the
  // list. The deck's slots keep their order.
  closeMenu();
  arrange();
}

void PvpDeployCard::closeMenu() { util::MenuSlide::lowerFrom(*this, menu_, menuOff_); }

void PvpDeployCard::update() {
  if (disposed_) return;
  slide_->update();
  if (menu_ && menu_->stage()) menu_->update();
  // The side buttons slide away while the list moves and back once it rests.
  const bool moving = slide_->speed != 0 || !slide_->isRoll;
  const bool hasItems = !slide_->cards().empty();
  for (platform::DisplayObject* b : {detailButton_, skillButton_}) {
    // Each call moves a button by half its width, and the clamps stop it at the ends: at width 80
    // it goes 0, -40, -80 and returns the same way. Visibility changes only at rest, and the skill
    // button stays hidden for runes.
    const double half = b->width() / 2;
    if (moving) {
      if (b->x() > -b->width()) b->setX(std::max(-b->width(), b->x() - half));
    } else {
      b->setVisible(hasItems && (b == detailButton_ || listType_ == ItemManager::CARD));
      if (b->x() < 0) b->setX(std::min(0.0, b->x() + half));
    }
  }
}

void PvpDeployCard::dispose() {
  if (disposed_) return;
  // Set first, so that a repeated dispose and later calls to setList, toggle, save or update
  // return at once. The slot widgets go back to the pool before the carousel is taken down.
  disposed_ = true;
  takePopupPartsOff();
  closeMenu();
  for (Seat& s : cards_) clearSeat(s, ItemManager::PHOTO);
  for (Seat& s : runes_) clearSeat(s, ItemManager::PHOTO_NO);
  slide_->dispose();
  listWidgets_.clear();
  slide_->removeListenersOf(this);
  removeListenersOf(this);
}

}  // namespace card::pvp
