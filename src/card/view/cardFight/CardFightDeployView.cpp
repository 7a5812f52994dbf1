/*
 * Lets the player pick the cards and the prize card for a race and sends them off with joinRace.
 * The pack passes through arrange(), which sorts and filters it into the carousel; taps, random
 * filling and the incoming deployment all go through place() and remove(), which keep slots_,
 * freeSeats_ and prize_ in step. setCardInfo() has to run before setRewardCards(), because it
 * clears the prize and fills the slots that call searches. The detail popup is a shared instance
 * that borrows two buttons from this view, so closing the view has to take them back.
 */
#include "card/view/cardFight/CardFightDeployView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "platform/time/Timer.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace card::cardFight {

using card::ItemManager;
using config::LanConfig;
using Parts = pvp::PvpViewParts;

namespace {
// Maps a menu sign to its place in settings(); anything other than "sort" and "color" counts as
// the race filter.
int indexOfSign(const std::string& sign) { return sign == "sort" ? 0 : sign == "color" ? 1 : 2; }
}  // namespace

// The array is a function-level static, so every instance shares it and the player's choice
// outlasts the view.
std::array<int, 3>& CardFightDeployView::settings() {
  // Sort order, star filter, race filter.
  static std::array<int, 3> s{1, 0, 0};
  return s;
}

CardFightDeployView::CardFightDeployView() {
  setName("CardFightDeployView");
  addChild(CardFightClips::background());
  ui_ = addChild(CardFightClips::deployUI());
  // A way back that keeps the pack, so that a refused deployment never
  // holds the player here.
  ui_->addChild(CardFightClips::returnButton());
  for (const char* b : {"btn_classfyColor", "btn_classfyRace", "btn_sort"})
    res::DeckClips::pressable(Parts::find<platform::MovieClip>(ui_, b));
  panel_ = Parts::find<platform::Sprite>(ui_, "mc_cardPanel");
  Parts::fit(ui_, "txt_tips", LanConfig::get("finalRewardsDesc"));

  auto slide = std::make_unique<util::CardEditSlide>();
  slide->setName("mc_cardList");
  slide->setPosition(0, 240);
  slide_ = addChild(std::move(slide));
  slide_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* s = dynamic_cast<util::SlideEvent*>(&e);
        card::ItemBase* item = s ? Parts::itemOf(s->clickTarget) : nullptr;
        // While the prize is being chosen, a tap on the list must not change the slots.
        if (!item || choosing_) return;
        // The copy has to live as long as c, which points into it. The pointer form of any_cast
        // gives null on another type instead of throwing.
        const std::any data = item->getData();
        if (const auto* c = std::any_cast<CardPtr>(&data); c && *c) tapCard(*c);
      },
      false, 0, this);

  auto detail = res::DeckClips::showDetail(LanConfig::get("查看详情"));
  detail->setName("mc_showDetialUI");
  detail->setPosition(0, 430);
  detailButton_ = addChild(std::move(detail));

  auto glow = CardFightClips::effect(CardFightClips::HIGHLIGHT);
  glow->setName("anim_roundButtonEffect");
  glow->setVisible(false);
  highlight_ = addChild(std::move(glow));

  auto confirm = std::make_unique<platform::Sprite>();
  confirm->setName("btn_confirmButton");
  confirm->addChild(CardFightClips::button("btn_face", "OK", 120, 50));
  confirm->setPosition(820, 500);
  // Neither button has a parent until the popup opens, so the view holds them as raw pointers and
  // the destructor has to free them.
  confirm_ = confirm.release();
  auto discharge = std::make_unique<platform::Sprite>();
  discharge->setName("btn_dischargeCardButton");
  discharge->addChild(CardFightClips::button("btn_face", "TAKE OUT", 120, 50));
  discharge->setPosition(820, 350);
  discharge_ = discharge.release();
  discharge_->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        if (disposed_ || !detailCard_) return;
        // The local copy keeps the card fixed while tapCard() runs. Since tapCard() toggles, the
        // test below makes sure this button can only take a card out.
        CardPtr card = detailCard_;
        if (deployed(card)) tapCard(card);
      },
      false, 0, this);

  Parts::onTap(*this,
               [this](const std::string& name, platform::DisplayObject* target) { return tapped(name, target); });
}

CardFightDeployView::~CardFightDeployView() {
  *alive_ = false;
  // The listeners on the shared popup are registered under the address of detailCard_, which sets
  // them apart from those of other owners.
  card::ItemSkillView::getInstance().removeListenersOf(&detailCard_);
  for (platform::Sprite* b : {confirm_, discharge_}) {
    if (!b) continue;
    // removeChild() returns the owning pointer, and dropping it frees the button. A button without
    // a parent has to be deleted by hand.
    if (b->parent())
      b->parent()->removeChild(b);
    else
      delete b;
  }
}

bool CardFightDeployView::tapped(const std::string& name, platform::DisplayObject* target) {
  if (disposed_) return true;
  // A tap may land on the slot picture or on something inside it, so both are checked; -1 means no
  // slot was hit.
  auto slotOf = [this, target]() -> int {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].widget && (target == slots_[i].widget || slots_[i].widget->contains(target)))
        return static_cast<int>(i);
    return -1;
  };
  if (choosing_) {
    // Only a slot picture ends the choice; the layer takes every other tap.
    if (const int i = slotOf(); i >= 0) choosePrize(i);
    return true;
  }
  if (name == "btn_returnBtn") return callMethod("leaveDeploy"), true;
  if (name == "btn_rand") return randomFill(), true;
  if (name == "btn_finalReward") return startChoosingPrize(), true;
  if (name == "btn_joinRace") return join(), true;
  if (name == "btn_classfyColor") return openMenu("color"), true;
  if (name == "btn_classfyRace") return openMenu("race"), true;
  if (name == "btn_sort") return openMenu("sort"), true;
  if (name == "mc_showDetialUI") {
    // The details button acts on the card at the front of the carousel, if there is one.
    card::ItemBase* front = Parts::itemOf(slide_->getCurrentCard());
    const std::any data = front ? front->getData() : std::any();
    if (const auto* c = std::any_cast<CardPtr>(&data); c && *c) showDetail(*c);
    return true;
  }
  if (const int i = slotOf(); i >= 0) return showDetail(slots_[size_t(i)].card), true;
  return false;
}

void CardFightDeployView::setCardInfo(const Cards& pack, const Cards& deployed) {
  pack_ = pack;
  // The pictures go back to ItemManager before slots_ is cleared, since that clears the only
  // pointers kept to them here.
  for (Slot& s : slots_)
    if (s.widget) ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(static_cast<card::ItemBase*>(s.widget->parent()->removeChild(s.widget).release())), ItemManager::PHOTO);
  slots_.clear();
  // All seats are free again, in ascending order, which place() relies on to fill the lowest one
  // first.
  freeSeats_ = {0, 1, 2, 3, 4, 5, 6};
  prize_ = -1;
  if (prizeMark_) prizeMark_->setVisible(false);
  for (const CardPtr& c : deployed)
    if (c && static_cast<int>(slots_.size()) < kSlots) place(c);
  arrange();
}

void CardFightDeployView::setRewardCards(int prizeId) {
  // An id of 0 stands for no prize. An id that is not among the deployed cards also leaves the
  // prize unset, and with duplicates the first slot wins.
  if (prizeId == 0) return;
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].card->CardId == prizeId) {
      choosePrize(static_cast<int>(i));
      return;
    }
}

CardFightDeployView::Cards CardFightDeployView::deployCards() const {
  Cards out;
  for (const Slot& s : slots_) out.push_back(s.card);
  return out;
}

bool CardFightDeployView::deployed(const CardPtr& card) const {
  // Compares the pointers, not the card ids: two copies of one card count as different, and a
  // deployed card is marked in the list only if it is the same object as the one in the pack.
  return std::any_of(slots_.begin(), slots_.end(), [&card](const Slot& s) { return s.card == card; });
}

void CardFightDeployView::place(const CardPtr& card) {
  if (freeSeats_.empty()) return;
  // The seat is where the picture sits; the position in slots_ is the order of placing. With seven
  // cards placed, taking out the one on seat 2 and adding another puts the new card on seat 2 but
  // last in slots_. prize_ counts in slots_, not in seats.
  const int seat = freeSeats_.front();
  freeSeats_.erase(freeSeats_.begin());
  Slot slot{card, seat, nullptr};
  if (auto* holder = Parts::find<platform::Sprite>(panel_, "mc_card" + std::to_string(seat))) {
    auto widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO);
    if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) photo->setFrame(2, 1);
    widget->setName("mc_slotCard");
    slot.widget = holder->addChild(std::move(widget));
  }
  // The slot is recorded even when its holder is not found; widget is then null, which the other
  // methods check for.
  slots_.push_back(slot);
  updateHighlight();
}

void CardFightDeployView::remove(const CardPtr& card) {
  auto it = std::find_if(slots_.begin(), slots_.end(), [&card](const Slot& s) { return s.card == card; });
  if (it == slots_.end()) return;
  const int index = static_cast<int>(it - slots_.begin());
  // prize_ is an index, so it has to follow the erase: with the prize at 4, removing index 1 moves
  // it to 3. Removing the prize card itself leaves no prize, and join() then asks for one.
  if (index == prize_) {
    prize_ = -1;
    if (prizeMark_) prizeMark_->setVisible(false);
  } else if (prize_ > index) {
    --prize_;
  }
  if (it->widget && it->widget->parent()) {
    auto owned = it->widget->parent()->removeChild(it->widget);
    ItemManager::getInstance().collectItem(
        std::unique_ptr<card::ItemBase>(static_cast<card::ItemBase*>(owned.release())), ItemManager::PHOTO);
  }
  freeSeats_.push_back(it->seat);
  // Kept sorted so that the next card takes the lowest free seat.
  std::sort(freeSeats_.begin(), freeSeats_.end());
  slots_.erase(it);
  // With a card gone the slots are no longer full, so the hint goes out; place() brings it back
  // through updateHighlight().
  if (highlight_) highlight_->setVisible(false);
}

void CardFightDeployView::tapCard(const CardPtr& card) {
  if (disposed_ || !card) return;
  // A tap toggles: a deployed card comes out, another one goes in. remark() follows either way,
  // because place() and remove() do not touch the marks in the list.
  if (deployed(card)) {
    remove(card);
    remark();
    resource::Sounds::playSound(resource::Sounds::CARD_OPERATE);
    return;
  }
  // An eighth card is not placed, and nothing says so.
  if (static_cast<int>(slots_.size()) >= kSlots) return;
  place(card);
  remark();
}

void CardFightDeployView::randomFill() {
  if (disposed_ || choosing_) return;
  // Full slots are emptied and drawn anew, while a partial deployment keeps its cards and only has
  // its free seats filled.
  if (static_cast<int>(slots_.size()) >= kSlots) {
    // deployCards() returns a copy, so remove() can erase from slots_ while the loop runs.
    for (const CardPtr& c : deployCards()) remove(c);
    remark();
    const bool backs = std::any_of(slide_->currentCards.begin(), slide_->currentCards.end(),
                                   [](const util::CardEditSlide::Card& c) { return c.isBack; });
    if (backs) {
      // The list is still turning card backs into cards: fill once it has.
      std::weak_ptr<bool> alive = alive_;
      platform::setTimeout(
          [this, alive] {
            // The flag is tested before disposed_, because by then the view may be gone and its
            // members must not be read.
            if (auto a = alive.lock(); a && *a && !disposed_) fillOnce();
          },
          500);
      return;
    }
  }
  fillOnce();
}

void CardFightDeployView::fillOnce() {
  // The pool is the whole pack, whatever the list's filters hide.
  Cards pool = pack_;
  // Each draw leaves the pool, so the loops end even when the pack is too small. Five undeployed
  // cards and seven free seats give five placed cards and two empty seats. A drawn card that is
  // already deployed is simply dropped.
  while (!freeSeats_.empty() && !pool.empty()) {
    bool placed = false;
    while (!pool.empty() && !placed) {
      const auto at = static_cast<size_t>(platform::randomBelow(pool.size()));
      CardPtr card = pool[at];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
      if (!deployed(card)) {
        place(card);
        placed = true;
      }
    }
  }
  remark();
  if (slots_.empty()) return;
  // The most expensive card, then among those after the first the one with
  // the most stars: both passes start at the second slot.
  size_t pick = 0;
  // The strict comparison keeps the earlier card on a tie. With costs 5, 9, 7 and stars 2, 3, 4
  // the first pass picks index 1, and the second moves on to index 2, which has more stars.
  for (size_t i = 1; i < slots_.size(); ++i)
    if (slots_[pick].card->Cost < slots_[i].card->Cost) pick = i;
  for (size_t i = 1; i < slots_.size(); ++i)
    if (slots_[pick].card->Color < slots_[i].card->Color) pick = i;
  choosePrize(static_cast<int>(pick));
}

void CardFightDeployView::startChoosingPrize() {
  // Without a placed card there would be nothing to choose, and the layer would then swallow every
  // tap.
  if (slots_.empty() || disposed_) return;
  if (!layer_) {
    auto layer = std::make_unique<platform::Sprite>();
    layer->setName("mc_prizeLayer");
    layer->graphics().beginFill(0x000000, 0.8);
    layer->graphics().drawRect(0, 0, 960, 640);
    layer->graphics().endFill();
    layer_ = addChild(std::move(layer));
  } else {
    // The layer is built once and later only added again, which brings it back to the front.
    addChild(layer_);
  }
  layer_->setVisible(true);
  // The slots above the layer, the rest below it.
  auto* parent = panel_->parent();
  const double x = panel_->x() + ui_->x(), y = panel_->y() + ui_->y();
  auto owned = parent->removeChild(panel_);
  owned->setPosition(x, y);
  // The panel stays a direct child of the view after the choice, so the slot holders have to be
  // looked up through panel_ and not through ui_.
  panel_ = static_cast<platform::Sprite*>(addChild(std::move(owned)));
  choosing_ = true;
  highlight_->setVisible(false);
  detailButton_->setVisible(false);
}

// Reached from a slot tap, from setRewardCards() and from fillOnce(), so it also has to work when
// no choice is under way. An index out of range changes nothing and leaves the choice open.
void CardFightDeployView::choosePrize(int index) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return;
  prize_ = index;
  Slot& slot = slots_[size_t(index)];
  if (auto* holder = Parts::find<platform::Sprite>(panel_, "mc_card" + std::to_string(slot.seat))) {
    // There is one prize mark for the whole view: made on first use, then moved from holder to
    // holder.
    if (!prizeMark_) prizeMark_ = holder->addChild(CardFightClips::prizeMark());
    else holder->addChild(prizeMark_);
    prizeMark_->setPosition(8, 84);
    prizeMark_->setVisible(true);
  }
  if (choosing_) {
    choosing_ = false;
    if (layer_) layer_->setVisible(false);
    // An empty list has no front card to show, so the details button stays hidden.
    detailButton_->setVisible(!listed_.empty());
  }
  updateHighlight();
}

void CardFightDeployView::join() {
  if (disposed_) return;
  auto& dialogs = dialog::DialogController::getInstance();
  // The prize is checked first, so a player who lacks both a prize and enough cards gets the prize
  // tip.
  if (prize_ < 0) return dialogs.showTip(LanConfig::get("cardFightChoiceRewardCardTips"));
  if (static_cast<int>(slots_.size()) < kSlots) return dialogs.showTip(LanConfig::get("cardFightNoFightCardTips"));
  // prize_ is at least 0 here, and remove() keeps it within slots_, so the lookup stays in range.
  callMethod("joinRace", deployCards(), slots_[size_t(prize_)].card);
}

bool CardFightDeployView::highlightShown() const { return highlight_ && highlight_->visible(); }

// Points to the next step: choosing the prize while there is none, joining the race after that.
std::string CardFightDeployView::highlightAt() const { return prize_ < 0 ? "btn_finalReward" : "btn_joinRace"; }

void CardFightDeployView::updateHighlight() {
  if (!highlight_) return;
  const bool full = static_cast<int>(slots_.size()) == kSlots;
  // The hint shows only when every slot is taken, and not during the choice of the prize.
  highlight_->setVisible(full && !choosing_);
  // The button's position is relative to ui_, but the effect is a child of the view, so the offset
  // of ui_ is added.
  if (auto* b = Parts::find(ui_, highlightAt())) highlight_->setPosition(b->x() + ui_->x(), b->y() + ui_->y());
  setChildIndex(highlight_, numChildren() - 1);
}

void CardFightDeployView::arrange() {
  // A reference, so the assignment further down writes back to the shared settings.
  std::array<int, 3>& s = settings();
  std::vector<std::any> records(pack_.begin(), pack_.end());
  ItemManager::SortResult r = ItemManager::getInstance().startSortItem(ItemManager::CARD, "", 0, records, s[0], s[1], s[2]);
  auto label = [this](const char* button, const std::optional<std::string>& text) {
    if (auto* b = Parts::find<platform::DisplayObjectContainer>(ui_, button))
      util::ExtraTools::setTextField(Parts::textField(b, "txt_label"), text, LanConfig::FONT_MB);
  };
  label("btn_classfyColor", r.colorLabel);
  label("btn_classfyRace", r.raceLabel);
  label("btn_sort", r.sortLabel);
  // The sorter reports the settings it ended up with, and those are kept, so the stored values
  // agree with the button labels.
  s = {r.sortCon, r.siftColor, r.siftProp};
  listed_.clear();
  for (const std::any& a : r.currentVos)
    if (const auto* c = std::any_cast<CardPtr>(&a)) listed_.push_back(*c);
  fillList();
}

void CardFightDeployView::fillList() {
  std::vector<std::any> records(listed_.begin(), listed_.end());
  // The carousel gets the marking step and the deployed test as callbacks, so both follow the same
  // rule as remark().
  ItemManager::fillCarousel(
      *slide_, records, ItemManager::MIDDLE, listWidgets_, [this](card::ItemBase* w, bool on) { mark(w, on); },
      [this](const std::any& r) {
        const auto* c = std::any_cast<CardPtr>(&r);
        return c && deployed(*c);
      });
}

void CardFightDeployView::mark(card::ItemBase* widget, bool on) {
  if (!widget) return;
  // flag tells whether the mark is already there, so repeating a call does nothing, and the sound
  // plays only when a mark is newly added.
  if (on && !widget->flag) {
    auto flag = std::make_unique<platform::Bitmap>(resource::BitmapResource::getEquippedIdentify());
    flag->setName("img_equipped");
    flag->setPosition(170, 50);
    widget->flag = widget->addChild(std::move(flag));
    resource::Sounds::playSound(resource::Sounds::CARD_OPERATE);
  } else if (!on && widget->flag) {
    widget->removeChild(widget->flag);
    // removeChild() gives up the bitmap, which is freed at once, so the pointer has to be cleared
    // or the next call would take the mark for present.
    widget->flag = nullptr;
  }
}

void CardFightDeployView::remark() {
  for (card::ItemBase* w : listWidgets_) {
    const std::any data = w->getData();
    const auto* c = std::any_cast<CardPtr>(&data);
    mark(w, c && deployed(*c));
  }
}

void CardFightDeployView::openMenu(const std::string& sign) {
  // Picking an option stores it, closes the menu and then sorts the list again. menu_ is used
  // unchecked below, so this call has to come first.
  util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string& s, int value) {
    settings()[size_t(indexOfSign(s))] = value;
    util::MenuSlide::lowerFrom(*this, menu_, menuOff_);
    arrange();
  });
  std::vector<platform::Json> options = ItemManager::getInstance().pickerOptions(ItemManager::CARD, sign);
  int index = 0;
  for (size_t i = 0; i < options.size(); ++i)
    if (platform::toInt32(options[i]["value"]) == settings()[size_t(indexOfSign(sign))]) index = static_cast<int>(i);
  menu_->sign = sign;
  // The old options are cleared before the new ones go in, since one menu serves all three
  // buttons.
  menu_->dispose();
  menu_->setDataProvide(std::move(options), index);
  resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
}

void CardFightDeployView::showDetail(const CardPtr& card) {
  detailCard_ = card;
  auto& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(std::any(card), false);
  card::ItemSkillView::addTo(*this);
  popup.addChild(confirm_);
  if (deployed(card))
    popup.addChild(discharge_);
  else if (discharge_->parent())
    discharge_ = static_cast<platform::Sprite*>(discharge_->parent()->removeChild(discharge_).release());
  // The popup is shared: the two buttons leave it when it closes.
  popup.removeListenersOf(&detailCard_);
  std::weak_ptr<bool> alive = alive_;
  popup.addEventListener(
      util::SlideEvent::SLIDE_STOP,
      [this, alive, &popup](platform::Event&) {
        popup.removeListenersOf(&detailCard_);
        // The popup can outlive this view, so the flag is checked before anything of the view is
        // touched.
        if (auto a = alive.lock(); a && *a) removeDischargeBtn();
      },
      false, 0, &detailCard_);
}

void CardFightDeployView::removeDischargeBtn() {
  for (platform::Sprite** b : {&confirm_, &discharge_})
    if (*b && (*b)->parent()) *b = static_cast<platform::Sprite*>((*b)->parent()->removeChild(*b).release());
}

void CardFightDeployView::update() {
  if (disposed_) return;
  slide_->update();
  if (menu_ && menu_->stage()) menu_->update();
  // The details button slides out while the list moves and back once it rests.
  const bool moving = slide_->speed != 0 || !slide_->isRoll;
  const double width = detailButton_->width();
  const double x = detailButton_->x();
  if (moving)
    detailButton_->setX(std::max(-width, x - width / 2));
  else
    detailButton_->setX(std::min(0.0, x + width / 2));
  detailButton_->setVisible(!listed_.empty() && !choosing_);
}

void CardFightDeployView::setNull() {
  // Makes a second call harmless. From here on taps, updates and a pending random fill all see the
  // flag and do nothing.
  if (disposed_) return;
  disposed_ = true;
  // The shared detail popup lets go of the two buttons now, while it surely lives.
  removeDischargeBtn();
  card::ItemSkillView::getInstance().removeListenersOf(&detailCard_);
  removeListenersOf(this);
  slide_->removeListenersOf(this);
  if (discharge_) discharge_->removeListenersOf(this);
  slide_->dispose();
  // Only bare pointers, dropped along with the widgets that the carousel has just let go.
  listWidgets_.clear();
  if (menu_) util::MenuSlide::lowerFrom(*this, menu_, menuOff_);
  if (highlight_) highlight_->setVisible(false);
}

}  // namespace card::cardFight
