/*
 * Shows one of the player's decks together with the player's profile, and offers the menu for
 * changing decks and the form for renaming one. setPlayerData draws the profile and the open or
 * locked slots, while showGroup fills the slots with pooled widgets after returning those of the
 * previous deck. Requests such as deploying, choosing or renaming a deck leave by name through
 * callMethod, and the resulting deck comes back through showGroup. The controls are found by child
 * name inside one window. The deck menu is kept between openings: it is owned by the display list
 * while open and by menuOff_ while closed.
 */
#include "card/view/cardGroup/EditMainView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/cardGroup/DeckTables.h"
#include "card/controller/guide/RuneGuideController.h"
#include "card/controller/user/PassportController.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/card/RunePhoto.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::cardGroup {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using resource::BitmapResource;

namespace {

// Default names for the normal decks, in order, looked up through the translation call. openMenu
// indexes this list up to the number of decks the level allows, so that number must not exceed the
// twenty names here.
const char* const kDeckKeys[] = {"第一卡组",   "第二卡组",   "第三卡组",   "第四卡组",   "第五卡组",
                                 "第六卡组",   "第七卡组",   "第八卡组",   "第九卡组",   "第十卡组",
                                 "第十一卡组", "第十二卡组", "第十三卡组", "第十四卡组", "第十五卡组",
                                 "第十六卡组", "第十七卡组", "第十八卡组", "第十九卡组", "第二十卡组"};

// The level from which the battle deck is offered in the menu.
constexpr int32_t kBattleDeckLevel = 11;

// The next opening level after the player's row, none on the last row.
template <size_t N>
int32_t nextLevel(const std::array<LevelRow, N>& table, int32_t level) {
  // Returns the first row above the level, so the rows have to be in ascending order. With rows at
  // 1, 5 and 10, level 5 gives 10 and level 10 gives 0. A level of 0 is treated as 1.
  for (const auto& row : table)
    if (row.level > std::max(level, 1)) return row.level;
  return 0;
}

// Puts the bitmap beneath the slot's other contents once, or takes it off.
void underlay(platform::Sprite* slot, const char* name, const BitmapResource::Picture& picture, bool on) {
  if (!slot) return;
  platform::DisplayObject* old = slot->getChildByName(name);
  if (!on) {
    // The owner returned by removeChild is dropped, which destroys the bitmap; switching it on
    // again builds a new one.
    if (old) slot->removeChild(old);
    return;
  }
  // Reusing the bitmap keeps repeated profile updates from stacking one picture on another.
  if (auto* bitmap = dynamic_cast<platform::Bitmap*>(old)) {
    bitmap->setBitmapData(picture);
    return;
  }
  auto bitmap = std::make_unique<platform::Bitmap>(picture);
  bitmap->setName(name);
  slot->addChildAt(std::move(bitmap), 0);
}

std::unique_ptr<platform::Sprite> popupButton(const std::string& name, const std::string& label) {
  auto b = res::DeckClips::pressButton(name, label, 160, 56);
  return std::unique_ptr<platform::Sprite>(b.release());
}

}  // namespace

// Creates the window and wires its controls. Listeners are registered with this view as owner so
// that they can be removed by owner later.
EditMainView::EditMainView() {
  setName("EditMainView");
  cardMainView = addChild(res::DeckClips::cardMainWindow());
  if (auto* peak = cardMainView->getChildByName("mc_dianfeng")) peak->setVisible(false);
  util::ExtraTools::setTextField(field("txt_serverName"), _("所在服务器") + user::PassportController::ServierName,
                                 LanConfig::FONT_MB);
  // A button missing from the window is skipped silently.
  auto click = [this](const char* name, std::function<void()> fn) {
    if (auto* b = cardMainView->getChildByName(name))
      b->addEventListener(
          platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
  };
  click("btn_deployCard", [this] {
    resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
    callMethod("deployCard");
  });
  click("btn_deployRune", [this] {
    resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
    callMethod("deployRune");
  });
  click("btn_return", [this] { callMethod("overEdit"); });
  click("btn_changeGroup", [this] { callMethod("changeGroup"); });
  // Taps have to reach the widget inside a slot, because the listener below starts its search from
  // the object that was hit.
  for (int i = 0; i < res::DeckClips::kCardSlots; ++i) cardSlot(i)->setMouseChildren(true);
  // One listener on the window serves every item, so pooled widgets need no listener of their own
  // when they come and go.
  cardMainView->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        // Climbs from the hit object to the window. A tap on a button or an empty slot meets no
        // item on the way and does nothing here.
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != cardMainView; o = o->parent())
          if (auto* item = dynamic_cast<card::ItemBase*>(o)) return showDetail(item);
      },
      false, 0, this);
}

EditMainView::~EditMainView() = default;

platform::TextField* EditMainView::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(cardMainView->getChildByName(name));
}

platform::Sprite* EditMainView::cardSlot(int i) const {
  return dynamic_cast<platform::Sprite*>(cardMainView->getChildByName("card" + std::to_string(i)));
}

// Rune slots are named magicFigure0 and so on in this window, unlike the rune0 names of the
// deployment screen.
platform::Sprite* EditMainView::runeSlot(int i) const {
  return dynamic_cast<platform::Sprite*>(cardMainView->getChildByName("magicFigure" + std::to_string(i)));
}

// Replaces the slot's level text; an empty string only removes it. Removing the old field first
// keeps repeated calls from stacking texts.
void EditMainView::setLevelText(platform::Sprite* slot, const std::string& text) {
  if (!slot) return;
  if (auto* old = slot->getChildByName("txt_openLevel")) slot->removeChild(old);
  if (text.empty()) return;
  auto t = std::make_unique<platform::TextField>();
  t->setName("txt_openLevel");
  // Keeps the text from catching taps meant for the slot.
  t->setMouseEnabled(false);
  platform::TextFormat f("_sans", 22, 0xFFCC33);
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setWidth(slot->width());
  t->setHeight(32);
  // Half of the field's height of 32 is taken off, which centres it: in a slot 170 high it runs
  // from 69 to 101.
  t->setY(slot->height() / 2 - 16);
  t->setText(text);
  slot->addChild(std::move(t));
}

// Writes the profile and redraws every slot's lock state from the level. It can be called again at
// any time, as each part replaces or reuses what it drew before.
void EditMainView::setPlayerData(const user::UserInfoVo& profile) {
  util::ExtraTools::setTextField(field("playerName_txt"), profile.NickName, LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field("txt_level"), std::to_string(profile.Level), LanConfig::FONT_NUM);
  util::ExtraTools::setTextField(field("hp_txt"), std::to_string(profile.HP), LanConfig::FONT_NUM);
  util::ExtraTools::setTextField(field("leader_txt"), std::to_string(profile.LeaderShip), LanConfig::FONT_NUM);
  // The text shows the experience still needed while the bar shows the part gained. With PrevExp
  // 100, NextExp 300 and Exp 150, 150 remain of a span of 200, so the text reads "150 EXP" and the
  // bar is a quarter full. The 64-bit arithmetic keeps the differences from overflowing.
  const int64_t remaining = int64_t(profile.NextExp) - profile.Exp;
  const int64_t span = int64_t(profile.NextExp) - profile.PrevExp;
  // A profile whose span is 0 (the last level) shows a full bar.
  res::DeckClips::fillBar(cardMainView->getChildByName("bar_exp"), span > 0 ? 1 - double(remaining) / span : 1);
  util::ExtraTools::setTextField(field("txt_userExp"), std::to_string(remaining) + " EXP", LanConfig::FONT_NUM);

  // With 4 open slots, slots 0 to 3 are free, slot 4 is locked and names its opening level, and
  // the later ones are locked without text. Once all are open no index equals the count, so no
  // level is shown.
  const int32_t cards = valueAtLevel(CARD_SEAT_OPEN, profile.Level);
  for (int i = 0; i < res::DeckClips::kCardSlots; ++i) {
    underlay(cardSlot(i), "img_editLock", BitmapResource::getEditLock(), i >= cards);
    setLevelText(cardSlot(i), i == cards ? "Lv." + std::to_string(nextLevel(CARD_SEAT_OPEN, profile.Level)) : "");
  }
  // A rune slot has a frame in both states, so the picture is swapped, whereas an open card slot
  // has its lock taken off.
  const int32_t runes = valueAtLevel(RUNE_SEAT_OPEN, profile.Level);
  for (int i = 0; i < res::DeckClips::kRuneSlots; ++i) {
    underlay(runeSlot(i), "img_runeFrame",
             i < runes ? BitmapResource::getEditRuneFrame() : BitmapResource::getEditRuneLockFrame(), true);
    setLevelText(runeSlot(i), i == runes ? "Lv." + std::to_string(nextLevel(RUNE_SEAT_OPEN, profile.Level)) : "");
  }

  if (auto* holder = dynamic_cast<platform::Sprite*>(cardMainView->getChildByName("playerPhoto"))) {
    auto picture = resource::ImageFactory::getInstance().getCardBitmapData(profile.portraitCardId(),
                                                                           resource::ImageFactory::PHOTO);
    auto* photo = dynamic_cast<platform::Bitmap*>(holder->getChildByName("img_photo"));
    if (!photo) {
      photo = holder->addNew<platform::Bitmap>();
      photo->setName("img_photo");
    }
    photo->setBitmapData(picture);
    // The size is set after the picture and again for each new one, so that every portrait is
    // shown at 110 by 110. Without a picture there is nothing to size.
    if (picture) {
      photo->setWidth(110);
      photo->setHeight(110);
    }
  }
}

// Stores the decks and asks for the default one to be shown. If no deck has defaultId, neither the
// number nor the deck on show changes.
void EditMainView::setGroups(const std::vector<std::shared_ptr<CardGroupVo>>& list,
                             const std::map<int32_t, std::shared_ptr<CardGroupVo>>& table, int32_t defaultId) {
  groups = list;
  groupsId = table;
  int normal = 0;
  for (const auto& deck : groups) {
    if (!deck) continue;
    // The number counts only decks of type 0. With types 0, 1, 0 and the third as default, the
    // number shown is 2. Null entries are not counted.
    if (deck->type == 0) ++normal;
    if (deck->groupId != defaultId) continue;
    setCardGroupNo(normal);
    callMethod("setGroup", deck, deck->type);
    return;
  }
}

void EditMainView::setCardGroupNo(int number) {
  util::ExtraTools::setTextField(field("txt_cardGroupNo"), std::to_string(number), LanConfig::FONT_NUM);
}

// The previous deck's widgets go back first, so a null deck leaves the slots empty; the totals and
// currentGroupId then keep their old values. openMenu later uses currentGroupId to find the
// selected row.
void EditMainView::showGroup(const std::shared_ptr<CardGroupVo>& deck) {
  dispose();
  if (!deck) return;
  setCardsInfo(deck->cards);
  setRuneInfo(deck->runes);
  currentGroupId = deck->groupId;
}

// Fills the card slots and writes the sums of HP and Attack. The index in the list is the slot, so
// a null entry leaves its slot empty and the cards after it do not move up.
void EditMainView::setCardsInfo(const std::vector<std::shared_ptr<card::CardVo>>& cards) {
  int64_t hp = 0;
  int64_t attack = 0;
  ItemManager& pool = ItemManager::getInstance();
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    hp += cards[i]->HP;
    attack += cards[i]->Attack;
    // A deck with more cards than slots shows the first ten; the totals
    // count them all, as the server does.
    if (i >= size_t(res::DeckClips::kCardSlots)) continue;
    auto widget = pool.getItem(cards[i], ItemManager::SMALL);
    // A card for which the pool gives no widget is still in the totals, because they are added
    // before this.
    if (!widget) continue;
    widget->setButtonMode(true);
    // The size goes with the pointer, as dispose has to return the widget under the size it was
    // fetched with.
    widgets_.emplace_back(cardSlot(int(i))->addChild(std::move(widget)), ItemManager::SMALL);
  }
  util::ExtraTools::setTextField(field("hpAddition_txt"), std::to_string(hp), LanConfig::FONT_NUM);
  util::ExtraTools::setTextField(field("atkAddition_txt"), std::to_string(attack), LanConfig::FONT_NUM);
}

// Runes beyond the last slot are ignored, and null entries leave their slot empty as with cards.
void EditMainView::setRuneInfo(const std::vector<std::shared_ptr<card::RuneVo>>& runes) {
  ItemManager& pool = ItemManager::getInstance();
  for (size_t i = 0; i < runes.size() && i < size_t(res::DeckClips::kRuneSlots); ++i) {
    if (!runes[i]) continue;
    auto widget = pool.getItem(runes[i], ItemManager::PHOTO);
    if (!widget) continue;
    if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get()))
      photo->setContainer(BitmapResource::getPhotoCardFrame(), 3, 3, 1);
    widget->setButtonMode(true);
    widgets_.emplace_back(runeSlot(int(i))->addChild(std::move(widget)), ItemManager::PHOTO);
  }
  // Comes after the cards and runes are in place, so that the unlock animation is added on top of
  // them.
  playUnlocks();
}

// Returns the item widgets to the pool and leaves frames, locks and level texts alone. Widgets no
// longer in a slot are skipped.
void EditMainView::dispose() {
  ItemManager& pool = ItemManager::getInstance();
  for (auto& [widget, size] : widgets_) {
    if (!widget->parent()) continue;
    std::unique_ptr<platform::DisplayObject> owned = widget->parent()->removeChild(widget);
    // The pool is to be the only owner, so this pointer has to let go before the widget is wrapped
    // again; otherwise it would be deleted twice.
    owned.release();
    pool.collectItem(std::unique_ptr<card::ItemBase>(widget), size);
  }
  widgets_.clear();
}

// Plays the waiting unlock animations. Clearing the flag first means that showing another deck
// does not play them again.
void EditMainView::playUnlocks() {
  if (!newUnlock) return;
  newUnlock = false;
  for (const Unlock& u : unlockInfo) {
    // Seats in unlockInfo count from 1 and slots from 0, so seat 5 plays on slot 4. Any type other
    // than CARD is taken as a rune.
    platform::Sprite* slot = u.type == ItemManager::CARD ? cardSlot(u.seat - 1) : runeSlot(u.seat - 1);
    if (!slot) continue;
    platform::MovieClip* clip = slot->addChild(res::DeckClips::slotUnlockAnim());
    // The clip cannot be destroyed inside its own event, so it is detached and handed to the
    // runtime for later release. Without a runtime it stays in the slot, stopped.
    clip->addEventListener(
        platform::Event::COMPLETE,
        [clip](platform::Event&) {
          clip->stop();
          if (auto* rt = platform::Runtime::currentOrNull())
            if (clip->parent())
              rt->releaseLater(std::shared_ptr<platform::DisplayObject>(clip->parent()->removeChild(clip)));
        },
        false, 0, this);
    clip->play();
  }
}

// Counts slots that hold an animation, found by the clip's name; two clips in one slot would count
// once.
int EditMainView::playingUnlocks() const {
  int n = 0;
  for (int i = 0; i < res::DeckClips::kCardSlots; ++i)
    if (cardSlot(i)->getChildByName("mc_slotUnlockAnim")) ++n;
  for (int i = 0; i < res::DeckClips::kRuneSlots; ++i)
    if (runeSlot(i)->getChildByName("mc_slotUnlockAnim")) ++n;
  return n;
}

// Draws attention to the button for changing decks. The effect is created once and placed over the
// button if that exists; a further call only adds the same object again.
void EditMainView::newCardGroupUnlock() {
  if (!effect_) {
    effect_ = addChild(res::DeckClips::roundButtonEffect());
    if (auto* button = cardMainView->getChildByName("btn_changeGroup")) effect_->setPosition(button->x(), button->y());
    effect_->play();
  }
  addChild(effect_);
}

// Fills the menu from the level and the stored decks. Opening it also ends the unlock effect.
void EditMainView::openMenu(int32_t level) {
  if (effect_) {
    removeChild(effect_);
    // removeChild's returned owner is dropped, so the effect is gone and the pointer has to be
    // cleared before newCardGroupUnlock tests it.
    effect_ = nullptr;
  }
  // The menu and its listener are made on the first opening only. Both pointers are tested,
  // because exactly one of them is set once it exists.
  if (!menu_ && !menuOff_) {
    menuOff_ = std::make_unique<util::MenuSlide>();
    menuOff_->setName("menuSlide");
    menuOff_->setPosition(180, 110);
    menuOff_->addEventListener(
        util::SlideEvent::CURRENT_CLICK,
        [this](platform::Event& e) {
          auto* s = dynamic_cast<util::SlideEvent*>(&e);
          if (!s) return;
          if (const Json* entry = std::any_cast<Json>(&s->clickData)) chooseEntry(*entry);
        },
        false, 0, this);
  }
  if (!menu_) menu_ = addChild(std::move(menuOff_));
  const int32_t offered = valueAtLevel(CARDGROUP, level);
  std::vector<Json> entries;
  // Each deck place the level allows starts with value 0, meaning no deck stands there;
  // chooseEntry answers such a row with "noGroup".
  for (int32_t i = 0; i < offered; ++i) entries.push_back(Json{{"label", _(kDeckKeys[i])}, {"value", 0}, {"type", 0}});
  std::shared_ptr<CardGroupVo> battle;
  int selected = -1;
  size_t i = 0;
  // Normal decks take the rows in list order and the deck of type 1 is set aside. With 3 places
  // and 2 decks, the third row keeps its default name and value 0. Decks beyond the last row are
  // left out, and a deck without a name keeps the default one.
  for (const auto& deck : groups) {
    if (!deck) continue;
    if (deck->type == 1) {
      battle = deck;
      continue;
    }
    if (i < entries.size()) {
      entries[i]["value"] = deck->groupId;
      if (!deck->Name.empty()) entries[i]["label"] = deck->Name;
      if (deck->groupId == currentGroupId) selected = int(i);
    }
    ++i;
  }
  if (level >= kBattleDeckLevel) {
    // The battle deck goes in front and pushes every row down by one, so the selection has to move
    // as well: 1 becomes 2. If no normal deck matched, -1 becomes 0, which is the battle deck.
    entries.insert(entries.begin(),
                   Json{{"label", _("对战卡组")}, {"value", battle ? battle->groupId : 0}, {"type", 1}});
    ++selected;
  }
  // The rows of the previous opening are cleared before the new ones are set.
  menu_->dispose();
  // Below the battle level with no match nothing lies under the bar: the
  // menu's index then points above its first row.
  menu_->setDataProvide(std::move(entries), selected);
}

// Acts on the tapped row. A known deck is first shown and then made the default; value 0 or an id
// not in groupsId only reports the type through "noGroup". The menu closes in both cases.
void EditMainView::chooseEntry(const Json& entry) {
  const int32_t value = platform::toInt32(platform::member(entry, "value"));
  const int32_t type = platform::toInt32(platform::member(entry, "type"));
  auto it = groupsId.find(value);
  if (it != groupsId.end() && value != 0) {
    callMethod("setGroup", it->second, type);
    callMethod("setDefault", value);
  } else {
    callMethod("noGroup", type);
  }
  closeMenu();
}

// Takes the menu off the screen and moves its ownership back to menuOff_, so that the next opening
// reuses it with its listener. Does nothing when the menu is not open.
void EditMainView::closeMenu() {
  if (!menu_) return;
  std::unique_ptr<platform::DisplayObject> owned = removeChild(menu_);
  // The menu's own tap is still being dispatched: it stays alive here.
  menuOff_.reset(static_cast<util::MenuSlide*>(owned.release()));
  menuOff_->dispose();
  menu_ = nullptr;
}

// Opens the shared detail popup for an item and adds a deploy button matching its kind, plus one
// to close. The widget must not be null.
void EditMainView::showDetail(card::ItemBase* widget) {
  const bool isRune = widget->runeVo() != nullptr;
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(widget->getData());
  callMethod("showDetail");
  if (isRune) guide::RuneGuideController::getInstance().advance(12, 13);
  // The popup outlives each opening, so the buttons of the last one are removed before new ones
  // are added under the same names.
  takeButtonsOff();
  // The action is captured as a bare pointer, so only strings that live as long as the button,
  // such as literals, may be passed.
  auto add = [this, &popup](const char* name, const std::string& label, const char* action, double x) {
    platform::Sprite* b = popup.addChild(popupButton(name, label));
    b->setPosition(x, 560);
    b->addEventListener(
        platform::MouseEvent::CLICK, [this, action](platform::Event&) { callMethod(action); }, false, 0, this);
  };
  add(isRune ? "btn_deployRuneButton" : "btn_deployCardButton", _(isRune ? "deployRune" : "deployCard"),
      isRune ? "deployRune" : "deployCard", 600);
  add("btn_confirmButton", "OK", "closeDetail", 780);
}

// Looks for both deploy buttons, because the last item shown may have been of the other kind. The
// deployment screen uses the name btn_confirmButton on this popup too, so its button would be
// taken off as well.
void EditMainView::takeButtonsOff() {
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  for (const char* name : {"btn_confirmButton", "btn_deployCardButton", "btn_deployRuneButton"})
    if (auto* b = popup.getChildByName(name)) {
      b->removeListenersOf(this);
      // One of these buttons may be in the middle of its own click, so its destruction is put off
      // when a runtime is there to do it.
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(popup.removeChild(b)));
      else
        popup.removeChild(b);
    }
}

// Moves the menu on only while it is open and attached to the stage.
void EditMainView::update() {
  if (menu_ && menu_->stage()) menu_->update();
}

// Opens the form for renaming, built on first use and hidden afterwards. Each opening puts the
// current name back, so text from a cancelled attempt does not linger.
void EditMainView::showChangeName(const std::string& current) {
  if (!nameInput_) {
    auto form = res::DeckClips::changeDeckInput(_("changeDeckName"), _("dialog_btnOK"), _("dialog_btnCANCEL"));
    // The text is read at the moment of the click and passed on as typed, even when empty. Hiding
    // the form is left to closeChangeName.
    form->getChildByName("btn_confirm")->addEventListener(
        platform::MouseEvent::CLICK,
        [this](platform::Event&) {
          auto* input = dynamic_cast<platform::TextField*>(nameInput_->getChildByName("txt_deckName"));
          callMethod("changeGroupName", input ? input->text() : std::string());
        },
        false, 0, this);
    form->getChildByName("btn_cancel")->addEventListener(
        platform::MouseEvent::CLICK, [this](platform::Event&) { closeChangeName(); }, false, 0, this);
    nameInput_ = addChild(std::move(form));
  }
  // Adds the existing form again so that it lies above anything added since, such as the menu. The
  // cast selects the overload for an object that is already owned.
  addChild(static_cast<platform::DisplayObject*>(nameInput_));
  nameInput_->setVisible(true);
  if (auto* input = dynamic_cast<platform::TextField*>(nameInput_->getChildByName("txt_deckName"))) {
    input->setText(current);
    // The focus can only be set once the view is on a stage.
    if (platform::Stage* s = stage()) s->setFocus(input);
  }
}

void EditMainView::closeChangeName() {
  if (nameInput_) nameInput_->setVisible(false);
}

// Final teardown. Closing the menu comes before removing its listeners, because closeMenu is what
// puts it into menuOff_, where the next step looks for it.
void EditMainView::setNull() {
  dispose();
  closeMenu();
  closeChangeName();
  if (menuOff_) menuOff_->removeListenersOf(this);
  cardMainView->removeListenersOf(this);
  takeButtonsOff();
}

}  // namespace card::cardGroup
