/*
 * Builds the deployment screen and turns taps on it into changes of one shared DeployDeck, which
 * the view refers to but does not own. Records come in through setEditItem, are sorted and
 * filtered by arrange, and reach the carousel through fillList, with the tutorials able to
 * override the order and freeze the list. After a change to the deck, refreshDeck rebuilds the
 * slot widgets, the cost texts and the list marks from the deck, so the widgets never hold state
 * of their own. Slot and list widgets are borrowed from the ItemManager pool and tracked by raw
 * pointer, so dispose has to run before they are forgotten. Time-based work, such as the sliding
 * tab and the held press, happens in update, once per call.
 */
#include "card/view/cardGroup/DeployView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/RuneGuideController.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/user/MonitorModel.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/CardMiddle.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/card/PickMark.h"
#include "card/view/card/RunePhoto.h"
#include "card/view/cardGroup/DeployDeck.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::cardGroup {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using resource::BitmapResource;

namespace {

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

// Scales a 110 by 170 card slot to 66 by 102 and a 113 by 164 rune slot to about 68 by 98, which
// leaves some 6 pixels between neighbours at the steps used in the constructor. A change here
// needs those steps changed too.
constexpr double kSlotScale = 0.6;

// Climbs from the object that was hit to the nearest enclosing item widget, because a tap usually
// lands on a picture or text inside it. The object itself counts, and a null or an object outside
// any item gives null.
card::ItemBase* itemOf(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* item = dynamic_cast<card::ItemBase*>(o)) return item;
  return nullptr;
}

}  // namespace

// Builds the fixed controls once; their changing content is filled in later by init, setEditItem
// and refreshDeck. Later code finds the controls by child name, so a renamed control is no longer
// found.
DeployView::DeployView(DeployDeck& deck) : deck_(deck) {
  setName("DeployView");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("mc_EditViewUI");
  bg->graphics().beginFill(0x10141C, 1);
  bg->graphics().drawRect(0, 0, 960, 640);
  bg->graphics().endFill();
  addChild(std::move(bg));

  // The last argument names this view as the listener's owner, which is what lets setNull drop the
  // listeners with removeListenersOf(this).
  auto on = [this](platform::DisplayObject* o, std::function<void()> fn) {
    o->addEventListener(
        platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
  };
  // Each pair is a button name and the sign it hands to openPicker. The race button sends "prop",
  // the sign that choose handles in its last branch.
  const char* pickers[][2] = {{"btn_sort", "sort"}, {"btn_classfyColor", "color"}, {"btn_classfyRace", "prop"}};
  for (int i = 0; i < 3; ++i) {
    auto* b = res::DeckClips::pressable(addChild(res::DeckClips::pressButton(pickers[i][0], "", 120, 44)));
    b->setPosition(500 + i * 130, 6);
    const std::string sign = pickers[i][1];
    // The sign is captured by value, since the local string is gone long before the click.
    on(b, [this, sign] { openPicker(sign); });
  }
  for (int i = 0; i < DeployDeck::kRuneSlots; ++i) {
    // The slot frames are drawn at the editor's size and shown smaller here.
    auto s = res::DeckClips::slot("rune" + std::to_string(i), 113, 164);
    s->setScale(kSlotScale);
    // Two columns of runes: slot 3 lands at x = 10 + 74 = 84 and y = 56 + 104 = 160.
    s->setPosition(10 + (i % 2) * 74, 56 + (i / 2) * 104);
    addChild(std::move(s));
  }
  for (int i = 0; i < DeployDeck::kCardSlots; ++i) {
    auto s = res::DeckClips::slot("card" + std::to_string(i), 110, 170);
    s->setScale(kSlotScale);
    // Five columns of cards: slot 7 is column 2 of the second row, at x = 170 + 144 = 314 and y =
    // 56 + 108 = 164.
    s->setPosition(170 + (i % 5) * 72, 56 + (i / 5) * 108);
    addChild(std::move(s));
  }
  // One loop covers both kinds of slot: indexes 0 to 9 are cards and the rest runes, so 12 means
  // rune slot 2. It has to follow the two loops above, because the slots are looked up by name.
  for (int i = 0; i < DeployDeck::kCardSlots + DeployDeck::kRuneSlots; ++i) {
    platform::Sprite* s = i < DeployDeck::kCardSlots ? cardSlot(i) : runeSlot(i - DeployDeck::kCardSlots);
    s->addEventListener(
        platform::MouseEvent::MOUSE_DOWN,
        [this](platform::Event& e) { pressSlot(itemOf(dynamic_cast<platform::DisplayObject*>(e.target()))); }, false, 0,
        this);
    // Leaving the slot ends the hold just as lifting does, so a press that wanders off does not
    // remove the item.
    for (const char* up : {platform::MouseEvent::MOUSE_UP, platform::MouseEvent::ROLL_OUT})
      s->addEventListener(
          up, [this](platform::Event&) { releaseSlot(); }, false, 0, this);
    s->addEventListener(
        platform::MouseEvent::CLICK,
        [this](platform::Event& e) {
          if (card::ItemBase* item = itemOf(dynamic_cast<platform::DisplayObject*>(e.target()))) showSlotDetail(item);
        },
        false, 0, this);
  }

  // The first callback takes the tapped list item to toggle. The second keeps the copy counter in
  // step with the carousel's front card.
  slide_ = util::CardEditSlide::addTo(
      *this, this, "editSlide", 359, [this](util::SlideEvent& s) { toggle(itemOf(s.clickTarget)); },
      [this](util::SlideEvent&) { updateDeckCardMax(); });

  auto detail = res::DeckClips::showDetail(_("查看详情"));
  detail->setPosition(0, 300);
  on(addChild(std::move(detail)), [this] { showCardDetail(); });
  auto save = res::DeckClips::pressButton("btn_saveEditButton", "SAVE", 120, 56);
  save->setPosition(830, 230);
  // Save, Return and the list changes leave the view by name through callMethod; nothing is stored
  // or loaded here.
  on(addChild(std::move(save)), [this] { callMethod("saveEdit"); });
  auto ret = res::DeckClips::pressButton("btn_returnBtn", "RETURN", 120, 56);
  ret->setPosition(830, 296);
  on(addChild(std::move(ret)), [this] { callMethod("returnMainView"); });
  auto cardList = res::DeckClips::pressButton("btn_deployCardBtn", "Cards", 140, 50);
  cardList->setPosition(340, 585);
  on(addChild(std::move(cardList)), [this] { switchList(ItemManager::CARD); });
  auto runeList = res::DeckClips::pressButton("btn_deployRuneBtn", "Runes", 140, 50);
  runeList->setPosition(490, 585);
  on(addChild(std::move(runeList)), [this] { switchList(ItemManager::RUNE); });

  // These fields are filled later by setCostTexts, which finds them by name.
  auto* costLabel = addChild(res::CardClips::text("txt_costLabel", 700, 60, 80, 30, 22));
  costLabel->setText("COST");
  addChild(res::CardClips::text("txt_currentCost", 780, 60, 70, 30, 22));
  addChild(res::CardClips::text("txt_costLimit", 850, 60, 90, 30, 22));
  auto tips = res::DeckClips::cardMaxTips();
  tips->setPosition(10, 590);
  addChild(std::move(tips));
}

// Defined here and not in the header, because the header only forward-declares MenuSlide and
// Bitmap, and destroying a unique_ptr to them needs the full types.
DeployView::~DeployView() = default;

// Gives null when there is no such child or when it is not a text field.
platform::TextField* DeployView::text(const char* name) const {
  return dynamic_cast<platform::TextField*>(getChildByName(name));
}

platform::Sprite* DeployView::control(const std::string& name) const {
  return dynamic_cast<platform::Sprite*>(getChildByName(name));
}

platform::Sprite* DeployView::cardSlot(int i) const { return control("card" + std::to_string(i)); }
platform::Sprite* DeployView::runeSlot(int i) const { return control("rune" + std::to_string(i)); }

// Needs the deck's open slot counts to be set first. With 3 open card slots, slots 0 to 2 get the
// open frame and 3 to 9 the locked one. It may run again after a change of level, since only the
// pictures are swapped.
void DeployView::init() {
  for (int i = 0; i < DeployDeck::kCardSlots; ++i) {
    platform::Sprite* s = cardSlot(i);
    auto* frame = dynamic_cast<platform::Bitmap*>(s->getChildByName("img_frame"));
    // The frame is created on the first run only and goes in at index 0, so that it stays beneath
    // an item widget already in the slot.
    if (!frame) {
      frame = s->addChildAt(std::make_unique<platform::Bitmap>(), 0);
      frame->setName("img_frame");
    }
    frame->setBitmapData(i < deck_.openCardSlots ? BitmapResource::getCardFrame() : BitmapResource::getCardFrameLock());
  }
  for (int i = 0; i < DeployDeck::kRuneSlots; ++i) {
    platform::Sprite* s = runeSlot(i);
    auto* frame = dynamic_cast<platform::Bitmap*>(s->getChildByName("img_frame"));
    if (!frame) {
      frame = s->addChildAt(std::make_unique<platform::Bitmap>(), 0);
      frame->setName("img_frame");
    }
    frame->setBitmapData(i < deck_.openRuneSlots ? BitmapResource::getFrameUnlock() : BitmapResource::getFrameLock());
  }
  setCostTexts();
}

// The total turns red only strictly above the limit: 30 of 30 is still white, 31 of 30 is red.
void DeployView::setCostTexts() {
  platform::TextField* total = text("txt_currentCost");
  total->setText(std::to_string(deck_.currentCost));
  total->setTextColor(deck_.overCost() ? 0xFF0000 : 0xFFFFFF);
  // Set-up writes the limit as "/" and a placing or removal as " / ": the
  // two looks are kept, so a fresh screen reads "0/limit" until a card moves.
  text("txt_costLimit")->setText((deck_.cardMoved ? " / " : "/") + std::to_string(deck_.cost));
}

// Gives the slot widgets back to the pool. A widget without a parent is passed over, since no slot
// holds it any more and taking it would claim an object owned elsewhere.
void DeployView::clearSlots() {
  ItemManager& pool = ItemManager::getInstance();
  for (auto& [widget, size] : deckWidgets_) {
    if (!widget->parent()) continue;
    // removeChild hands back an owner of the base type. It is released at once so that the pool
    // can become the sole owner through an ItemBase pointer; keeping both would delete the widget
    // twice.
    widget->parent()->removeChild(widget).release();
    pool.collectItem(std::unique_ptr<card::ItemBase>(widget), size);
  }
  deckWidgets_.clear();
}

// Rebuilds the slots instead of patching them, so that it is correct after any number of changes.
// The old widgets go back first, which makes them available to the getItem calls below. It ends
// with the cost texts and the marks in the list, which depend on the same deck.
void DeployView::refreshDeck() {
  clearSlots();
  ItemManager& pool = ItemManager::getInstance();
  for (const auto& c : deck_._cardVos) {
    // The slot comes from the deck's seat table and not from the position in the vector: after a
    // removal from the middle the other cards keep their slots. A card without a seat is not
    // drawn.
    auto seat = deck_.cardSeat(c->UserCardId);
    if (!seat) continue;
    auto widget = pool.getItem(c, ItemManager::PHOTO);
    if (!widget) continue;
    if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) photo->setFrame(2, 1);
    widget->setPosition(2, 2);
    // The size is stored beside the widget because collectItem has to be given the size it was
    // fetched with.
    deckWidgets_.emplace_back(cardSlot(*seat)->addChild(std::move(widget)), ItemManager::PHOTO);
  }
  for (const auto& r : deck_._runeVos) {
    auto seat = deck_.runeSeat(r->UserRuneId);
    if (!seat) continue;
    auto widget = pool.getItem(r, ItemManager::PHOTO_NO);
    if (!widget) continue;
    if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get())) photo->setContainer(nullptr, 10, 9);
    deckWidgets_.emplace_back(runeSlot(*seat)->addChild(std::move(widget)), ItemManager::PHOTO_NO);
  }
  setCostTexts();
  remarkList();
}

// The pointer form of any_cast yields null for another type instead of throwing, so an empty
// record, a null pointer or an unknown type simply counts as not in the deck. The test uses the
// player's own id, so of two copies of one card only the one placed is marked.
bool DeployView::inDeck(const std::any& record) const {
  if (const auto* c = std::any_cast<CardPtr>(&record)) return *c && deck_.hasCard((*c)->UserCardId);
  if (const auto* r = std::any_cast<RunePtr>(&record)) return *r && deck_.hasRune((*r)->UserRuneId);
  return false;
}

void DeployView::mark(card::ItemBase* widget, bool on) {
  card::PickMark::set(widget, on, "img_equipped", selectedFlags_);
}

// Only updates the marks on the widgets already in the carousel, so the list keeps its place after
// a tap.
void DeployView::remarkList() {
  for (card::ItemBase* w : listWidgets_) mark(w, inDeck(w->getData()));
}

// Switches the list to a kind and its records. editType has to be set first, because arrange and
// the helpers below choose between the card and rune codes by it. lessonList comes last, since a
// tutorial may replace the order arrange has just produced.
void DeployView::setEditItem(const std::vector<std::any>& items, int kind) {
  editType = kind;
  control("mc_showDetialUI")->setVisible(!items.empty());
  const bool cards = kind == ItemManager::CARD;
  // The button of the kind on show is switched off, leaving only the other list to choose.
  control("btn_deployCardBtn")->setMouseEnabled(!cards);
  control("btn_deployRuneBtn")->setMouseEnabled(cards);
  if (cards) {
    // A sort code of 0 means none was chosen yet and becomes 1. Cards and runes keep separate
    // codes, so each list comes back with its own sort after a switch.
    if (cardSortCon == 0) cardSortCon = 1;
  } else {
    control("mc_cardMaxTips")->setVisible(false);
    if (runeSortCon == 0) runeSortCon = 1;
  }
  allItems = items;
  currentVos = items;
  arrange();
  lessonList();
}

// Holds the carousel still and blocks the detail tab. Each hold needs a matching release, which
// lessonList gives on its ordinary paths and dispose gives on leaving.
void DeployView::freeze(bool on) {
  slide_->isStopMove = on;
  control("mc_showDetialUI")->setMouseEnabled(!on);
}

// Decides between three states: the card lesson at step 13, the rune lesson at step 8, and no
// lesson, which releases the list. The card lesson is tested first and only for the card list.
void DeployView::lessonList() {
  const bool cards = editType == ItemManager::CARD;
  auto& cardLesson = guide::CardGuideController::getInstance();
  if (cards && cardLesson.step == 13) {
    user::MonitorModel::getInstance().setMonitor(9);
    // The player's own sort and filters are overwritten, not set aside, so they do not come back
    // after the lesson. arrange has to run again because the list was already filled with the old
    // codes.
    cardSortCon = 1;
    cardSiftColor = cardSiftProp = 0;
    freeze(true);
    arrange();
    return;
  }
  auto& runeLesson = guide::RuneGuideController::getInstance();
  if (cards || runeLesson.step != 8) {
    freeze(false);
    return;
  }
  // The gift rune the player owns, else the first rune 11; a record left by
  // another account names none of this player's runes.
  const std::optional<int32_t> gift = guide::GuideGifts::runeGift();
  // Runs the test only on a record that really holds a rune, so the tests may use the reference
  // without a null check.
  auto isRune = [](const std::any& a, auto&& test) {
    const auto* r = std::any_cast<RunePtr>(&a);
    return r && *r && test(**r);
  };
  auto found = allItems.end();
  if (gift)
    found = std::find_if(allItems.begin(), allItems.end(), [&](const std::any& a) {
      return isRune(a, [&](const card::RuneVo& r) { return r.UserRuneId == *gift; });
    });
  if (found == allItems.end())
    found = std::find_if(allItems.begin(), allItems.end(), [&](const std::any& a) {
      return isRune(a, [](const card::RuneVo& r) { return r.RuneId == 11; });
    });
  // Neither the gift nor a rune 11 is in the list, so there is nothing to hold in front. The list
  // is released and the lesson is told to jump, instead of freezing on an unrelated rune.
  if (found == allItems.end()) {
    freeze(false);
    runeLesson.jump();
    return;
  }
  // A copy, so that the shared rune stays at hand without relying on an iterator into allItems.
  const std::any chosen = *found;
  runeSortCon = 1;
  runeSiftColor = runeSiftProp = 0;
  ItemManager::SortResult r = ItemManager::getInstance().startSortItem(editType, "", 0, allItems, runeSortCon,
                                                                       runeSiftColor, runeSiftProp);
  currentVos = r.currentVos;
  // Taking the rune out before putting it in front makes it appear exactly once, even if the
  // sorted result lacks it. A sorted list A, G, B with gift G becomes A, B and then G, A, B.
  // Comparing UserRuneId leaves other copies of the same rune in place.
  std::erase_if(currentVos, [&](const std::any& a) {
    return isRune(a, [&](const card::RuneVo& v) { return v.UserRuneId == (*std::any_cast<RunePtr>(&chosen))->UserRuneId; });
  });
  currentVos.insert(currentVos.begin(), chosen);
  fillList();
  freeze(true);
}

// Starts from allItems each time and not from currentVos; otherwise a second filter would work on
// what the first one left, and widening a filter could not bring records back. The codes in the
// result are stored again, so the fields match what was really applied.
void DeployView::arrange() {
  const bool cards = editType == ItemManager::CARD;
  ItemManager& items = ItemManager::getInstance();
  ItemManager::SortResult r =
      items.startSortItem(editType, "", 0, allItems, cards ? cardSortCon : runeSortCon,
                          cards ? cardSiftColor : runeSiftColor, cards ? cardSiftProp : runeSiftProp);
  // A missing button is skipped; the optional text is passed on as it comes, even when empty.
  auto label = [this](const char* button, const std::optional<std::string>& text) {
    if (auto* b = control(button))
      util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(b->getChildByName("txt_label")), text,
                                     LanConfig::FONT_MB);
  };
  label("btn_classfyColor", r.colorLabel);
  label("btn_classfyRace", r.raceLabel);
  label("btn_sort", r.sortLabel);
  (cards ? cardSortCon : runeSortCon) = r.sortCon;
  (cards ? cardSiftColor : runeSiftColor) = r.siftColor;
  (cards ? cardSiftProp : runeSiftProp) = r.siftProp;
  currentVos = r.currentVos;
  // A deck lesson acts on the card at the list's centre: its card stays in
  // front whatever the sort.
  const int32_t lessonCard = !cards                                ? 0
                             : guide::NewCardGuideOne::guideIsActive ? 3
                             : guide::NewCardGuideTwo::guideIsActive ? 10
                                                                     : 0;
  // All copies of the lesson's card move to the front and the rest keep their sorted order: with
  // lesson card 3, ids 5, 3, 8, 3 become 3, 3, 5, 8. If both guides are active, the first one's
  // card is used.
  if (lessonCard != 0)
    std::stable_partition(currentVos.begin(), currentVos.end(), [lessonCard](const std::any& record) {
      const auto* c = std::any_cast<CardPtr>(&record);
      return c && *c && (*c)->CardId == lessonCard;
    });
  fillList();
}

// Marks are set while the carousel is filled, using the same inDeck test that remarkList uses
// later.
void DeployView::fillList() {
  ItemManager::fillCarousel(
      *slide_, currentVos, ItemManager::MIDDLE, listWidgets_,
      [this](card::ItemBase* w, bool on) { mark(w, on); }, [this](const std::any& r) { return inDeck(r); });
  updateDeckCardMax();
}

// Null when the carousel has no current widget, so callers have to check.
card::ItemBase* DeployView::getCurrentMaxCard() const {
  return dynamic_cast<card::ItemBase*>(slide_->getCurrentCard());
}

// The controller applies the deck's rules and may refuse the item. The redraw follows either way,
// which is harmless because it only copies the deck's present state.
void DeployView::toggle(card::ItemBase* widget) {
  if (!widget) return;
  DeployController::getInstance().toggleItem(widget->getData());
  refreshDeck();
  updateDeckCardMax();
}

// Shows how many copies of the front card the deck holds against its limit, such as "2/3". Copies
// are counted by CardId, so different cards of the player's with the same CardId add up. It is
// hidden for runes, for an empty list and for a card whose MaxInDeck is 0.
void DeployView::updateDeckCardMax() {
  platform::Sprite* tips = control("mc_cardMaxTips");
  if (editType != ItemManager::CARD) {
    tips->setVisible(false);
    return;
  }
  card::ItemBase* front = getCurrentMaxCard();
  CardPtr card = front ? front->cardVo() : nullptr;
  // The current position may have a record but no widget; the card is then read from the
  // carousel's data. The check for an empty list has to come before the indexing.
  if (!card && !slide_->cards().empty())
    if (const auto* c = std::any_cast<CardPtr>(&slide_->cards()[size_t(slide_->currentIndex())])) card = *c;
  if (!card || card->MaxInDeck == 0) {
    tips->setVisible(false);
    return;
  }
  tips->setVisible(true);
  dynamic_cast<platform::TextField*>(tips->getChildByName("txt_maxInDeck"))
      ->setText(std::to_string(deck_.retrieveCardNum(card->CardId)) + "/" + std::to_string(card->MaxInDeck));
}

// The options depend on the kind on show as well as on the sign, so they are filled afresh at each
// opening.
void DeployView::openPicker(const std::string& sign) {
  util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string& s, int value) { choose(s, value); });
  std::vector<Json> options = ItemManager::getInstance().pickerOptions(editType, sign);
  menu_->fill(sign, std::move(options), 0);
  resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
}

// Stores the value for the shown kind only: "color" with 2 on the rune list sets runeSiftColor and
// leaves cardSiftColor alone. Any sign other than "sort" and "color" goes to the prop filter.
// arrange comes last because it reads the stored codes.
void DeployView::choose(const std::string& sign, int value) {
  const bool cards = editType == ItemManager::CARD;
  if (sign == "sort")
    (cards ? cardSortCon : runeSortCon) = value;
  else if (sign == "color")
    (cards ? cardSiftColor : runeSiftColor) = value;
  else
    (cards ? cardSiftProp : runeSiftProp) = value;
  closePicker();
  arrange();
}

void DeployView::closePicker() { util::MenuSlide::lowerFrom(*this, menu_, menuOff_); }

// Starts the hold. pressTime must come from the same clock as the nowMs given to update, as the
// two are subtracted there.
void DeployView::pressSlot(card::ItemBase* widget) {
  if (!widget) return;
  isPress = true;
  currentItem = widget;
  pressTime = platform::Runtime::currentOrNull() ? platform::Runtime::current().now() : 0;
}

void DeployView::releaseSlot() { isPress = false; }

// Common end of the Remove button and the held press. The lesson moves from step 13 to 14 only if
// the card was really in the deck, because dischargeCard returns false otherwise.
void DeployView::removeFromDeck(const std::any& record) {
  if (const auto* c = std::any_cast<CardPtr>(&record); c && *c && deck_.dischargeCard((*c)->UserCardId))
    guide::CardGuideController::getInstance().advance(13, 14);
  if (const auto* r = std::any_cast<RunePtr>(&record); r && *r) deck_.dischargeRune((*r)->UserRuneId);
  // The other list's marks are made afresh when it is filled.
  refreshDeck();
  updateDeckCardMax();
}

void DeployView::showSlotDetail(card::ItemBase* widget) {
  // A hold that ended the item has already taken it away.
  if (!widget || !widget->parent()) return;
  // The record is kept, not the widget: a redraw of the slots returns the widget to the pool while
  // the detail is still open.
  shownSlotItem_ = widget->getData();
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(shownSlotItem_);
  callMethod("showDetail");
  // The popup is a single shared instance, so buttons from an earlier opening have to go before
  // new ones are added, or they would pile up.
  takePopupButtonsOff();
  auto add = [this, &popup](const char* name, const std::string& label, std::function<void()> fn, double y) {
    auto b = res::DeckClips::pressButton(name, label, 120, 56);
    b->setPosition(830, y);
    b->addEventListener(
        platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
    popup.addChild(std::move(b));
  };
  add(
      "btn_dischargeCardButton", _("卸下"), [this] { dischargeShown(); }, 230);
  add(
      "btn_confirmButton", "OK", [this] { callMethod("closeDetail"); }, 296);
}

// Clearing the record makes a second tap on Remove do nothing.
void DeployView::dischargeShown() {
  if (shownSlotItem_.has_value()) removeFromDeck(shownSlotItem_);
  shownSlotItem_.reset();
}

// Removes this view's two buttons from the shared popup, if they are there.
void DeployView::takePopupButtonsOff() {
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  for (const char* name : {"btn_dischargeCardButton", "btn_confirmButton"})
    if (auto* b = popup.getChildByName(name)) {
      b->removeListenersOf(this);
      // The button may be the very one whose click is being handled, so its destruction is put off
      // through the runtime. Without a runtime it is destroyed at the end of this block.
      std::unique_ptr<platform::DisplayObject> owned = popup.removeChild(b);
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
}

void DeployView::showCardDetail() {
  card::ItemBase* front = getCurrentMaxCard();
  if (!front) return;
  takePopupButtonsOff();
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(front->getData());
  // The lock button is offered only when the front widget is a CardMiddle; for another widget the
  // popup opens without this call.
  if (auto* middle = dynamic_cast<card::CardMiddle*>(front)) popup.showLockButton(front->cardVo()->Lock, middle);
  callMethod("showDetail");
}

// A tap for the kind already shown is ignored. The widget pointers are cleared together with the
// carousel, so no later marking touches a widget that is gone. editType keeps its old value until
// setEditItem delivers the new list.
void DeployView::switchList(int kind) {
  if (kind == editType) return;
  slide_->dispose();
  listWidgets_.clear();
  callMethod(kind == ItemManager::CARD ? "editUserCard" : "editUserRune");
}

void DeployView::update(double nowMs) {
  slide_->update();
  if (menu_ && menu_->stage()) menu_->update();
  // The detail tab slides away while the list moves and back once it rests.
  platform::Sprite* detail = control("mc_showDetialUI");
  // The tab moves by half its width per update and is clamped at both ends: at width 60 it goes 0,
  // -30, -60 and returns the same way.
  const double half = detail->width() / 2;
  const bool moving = slide_->isStart || slide_->speed != 0 || slide_->coasting();
  if (moving) {
    if (detail->x() > -detail->width()) detail->setX(std::max(-detail->width(), detail->x() - half));
  } else {
    detail->setVisible(!slide_->cards().empty());
    if (detail->x() < 0) detail->setX(std::min(0.0, detail->x() + half));
  }
  // A press at 5000 ms ends at the first update with nowMs of 6000 or more. The flag is cleared
  // first, so one hold removes one item. The parent check skips a widget that a redraw has taken
  // out of its slot meanwhile.
  if (isPress && nowMs - pressTime >= kHoldMs) {
    isPress = false;
    if (currentItem && currentItem->parent()) removeFromDeck(currentItem->getData());
    currentItem = nullptr;
  }
}

// Empties the screen but keeps its controls, so it can be filled again. currentItem is cleared
// because it points at a slot widget that clearSlots is about to give back.
void DeployView::dispose() {
  freeze(false);
  takePopupButtonsOff();
  isPress = false;
  currentItem = nullptr;
  clearSlots();
  slide_->dispose();
  listWidgets_.clear();
}

// Final teardown. The picker is closed before its listeners are removed, because the removal
// reaches it through menuOff_, which holds it only while it is off the screen.
void DeployView::setNull() {
  dispose();
  closePicker();
  if (menuOff_) menuOff_->removeListenersOf(this);
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  slide_->removeListenersOf(this);
}

}  // namespace card::cardGroup
