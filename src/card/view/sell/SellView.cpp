/*
 * Keeps the two lists of records put up for sale, shows them as rows and passes the player's
 * actions to the controller by method name. A choose button hands out the current list, and a
 * chosen list comes in through setSelectedCards or setSelectedRunes, which ask for a new price and
 * rebuild the rows. The price arrives separately through setTotalValue and is kept until the sale,
 * which sends it along with both lists. The methods here never leave a list pointer null: they
 * fall back on an empty list.
 */
#include "card/view/sell/SellView.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/upgrade/UpgradeController.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/sell/SellClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/upgrade/StrengItem.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::sell {

using config::LanConfig;
using res::SellClips;
using List = SellView::List;

namespace {

// The text in the font when it has the glyphs, else in the device font.
void show(platform::TextField* field, const std::string& text, const std::string& font) {
  if (!field) return;
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, font);
}

List emptyList() { return std::make_shared<std::vector<std::any>>(); }

// Four and five stars ask before they go.
bool precious(const std::any& r) {
  // The any holds a card or a rune pointer; a null pointer or any other type counts as not
  // precious.
  if (const auto* c = std::any_cast<std::shared_ptr<card::CardVo>>(&r); c && *c) return (*c)->Color >= 4;
  if (const auto* u = std::any_cast<std::shared_ptr<card::RuneVo>>(&r); u && *u) return (*u)->Color >= 4;
  return false;
}

// Compares by pointer, not by content: two separate objects for the same card differ, and a card
// never matches a rune.
bool sameRecord(const std::any& a, const std::any& b) {
  if (const auto* c = std::any_cast<std::shared_ptr<card::CardVo>>(&a)) {
    const auto* d = std::any_cast<std::shared_ptr<card::CardVo>>(&b);
    return d && *c == *d;
  }
  const auto* r = std::any_cast<std::shared_ptr<card::RuneVo>>(&a);
  const auto* s = std::any_cast<std::shared_ptr<card::RuneVo>>(&b);
  return r && s && *r == *s;
}

}  // namespace

SellView::SellView() : saleCards(emptyList()), saleRunes(emptyList()) {
  setName("SellView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(SellClips::sellMainUI());
  // The listeners are registered with this as their owner, which lets setNull take them off
  // through removeListenersOf. A name the clip lacks is passed over.
  auto on = [this](const char* name, std::function<void()> fn) {
    if (auto* b = ui_->getChildByName(name))
      b->addEventListener(
          platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
  };
  for (const char* name : {"btn_slectedCard", "btn_selectedRune", "btn_sellButton"})
    res::DeckClips::pressable(dynamic_cast<platform::MovieClip*>(ui_->getChildByName(name)));
  on("btn_slectedCard", [this] { chooseCards(); });
  on("btn_selectedRune", [this] { chooseRunes(); });
  on("btn_sellButton", [this] { sell(); });
  show(text("txt_totalValue"), _("sell_totalValue"), LanConfig::FONT_MB);
  util::ExtraTools::setTextField(text("txt_selectCard"), _("sell_clickSelectCard"), LanConfig::FONT_MB);
  util::ExtraTools::setTextField(text("txt_selectRune"), _("sell_clickSelectRune"), LanConfig::FONT_MB);
  text("txt_value")->setText("0");

  cardList_ = addList("cardList", SellClips::kCardListX);
  runeList_ = addList("runeList", SellClips::kRuneListX);

  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { this->back(); }, false, 0, this);
}

SellView::~SellView() = default;

util::VerticalAchSlide* SellView::addList(const char* name, double x) {
  auto list = std::make_unique<util::VerticalAchSlide>(SellClips::kListWidth, SellClips::kListHeight);
  list->setName(name);
  list->setPosition(x, SellClips::kListY);
  util::VerticalAchSlide* raw = addChild(std::move(list));
  raw->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* s = dynamic_cast<util::SlideEvent*>(&e);
        // The click may land on a part deep inside a row, so the parents are climbed until the row
        // itself is met. Without a target, or without a row above it, nothing happens.
        for (auto* o = s ? s->clickTarget : nullptr; o; o = o->parent())
          if (auto* row = dynamic_cast<upgrade::StrengItem*>(o)) return removeRecord(row->data);
      },
      false, 0, this);
  return raw;
}

// Looks among the direct children of ui_ first, then inside the two choose buttons, for captions
// that sit one level deeper. Gives null when neither place has a text field of that name.
platform::TextField* SellView::text(const char* name) const {
  if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName(name))) return t;
  for (const char* holder : {"btn_slectedCard", "btn_selectedRune"})
    if (auto* b = dynamic_cast<platform::DisplayObjectContainer*>(ui_->getChildByName(holder)))
      if (auto* t = dynamic_cast<platform::TextField*>(b->getChildByName(name))) return t;
  return nullptr;
}

void SellView::setUserInfo(const user::UserInfoVo& profile) {
  show(text("txt_userCoins"), std::to_string(profile.Coins), LanConfig::FONT_NUM);
}

void SellView::fill(util::VerticalAchSlide* list, const List& records) {
  upgrade::UpgradeController::getInstance().fillRows(*list, *records);
}

// Both lists go out even when only one has changed, because the price covers the whole sale.
void SellView::countValue() { callMethod("valueCount", saleCards, saleRunes); }

// Takes over the pointer and not a copy, so another holder of the same list sees later removals.
// Null becomes an empty list because the code below dereferences it without asking.
void SellView::setSelectedCards(List list) {
  saleCards = list ? std::move(list) : emptyList();
  countValue();
  fill(cardList_, saleCards);
}

void SellView::setSelectedRunes(List list) {
  saleRunes = list ? std::move(list) : emptyList();
  countValue();
  fill(runeList_, saleRunes);
}

// Keeps the number for the sale and shows the text as it came. An empty text leaves the old number
// standing. "99999999999" is held at 2147483647, and "12x" reads as 12, since stoll stops at the
// first character that is not a digit.
void SellView::setTotalValue(const std::string& value) {
  if (!value.empty()) {
    try {
      totalValue = static_cast<int32_t>(std::clamp<long long>(std::stoll(value), INT32_MIN, INT32_MAX));
    } catch (...) {
      // A price that is not a number counts as none.
      totalValue = 0;
    }
  }
  show(text("txt_value"), value, LanConfig::FONT_NUM);
}

// Tries the cards, then the runes, and stops at the first match; a record in neither list changes
// nothing. The reference may point into the data of the tapped row, so it is not read again once
// fill has rebuilt the rows.
void SellView::removeRecord(const std::any& record) {
  for (List* list : {&saleCards, &saleRunes}) {
    auto& v = **list;
    auto it = std::find_if(v.begin(), v.end(), [&](const std::any& r) { return sameRecord(r, record); });
    if (it == v.end()) continue;
    v.erase(it);
    fill(list == &saleCards ? cardList_ : runeList_, *list);
    countValue();
    return;
  }
}

void SellView::chooseCards() { callMethod("cardInfoReq", saleCards); }
void SellView::chooseRunes() { callMethod("runeInfoReq", saleRunes); }

// Sends the sale at once when nothing in it is precious, two empty lists included. Otherwise it
// waits for OK, and any other answer drops it.
void SellView::sell() {
  const bool ask = std::any_of(saleCards->begin(), saleCards->end(), precious) ||
                   std::any_of(saleRunes->begin(), saleRunes->end(), precious);
  // The answer may come after the screen is gone, so the closure holds a weak reference and does
  // nothing then. It reads the lists and the price when it runs, not when the question opens.
  platform::WeakRef<SellView> self(this);
  auto go = [self] {
    if (SellView* v = self.get()) v->callMethod("sell", v->saleCards, v->saleRunes, v->totalValue);
  };
  if (!ask) return go();
  dialog::DialogController::getInstance().showInfo(LanConfig::replace(_("四星符文卡牌出售提示")),
                                                   std::vector<std::string>{"OK", "CANCEL"},
                                                   [go](const std::string& button) {
                                                     if (button == "OK") go();
                                                   });
}

void SellView::back() {
  callMethod("backToMainView");
  dispose();
}

void SellView::update() {
  if (!ui_) return;
  cardList_->update();
  runeList_->update();
}

// New lists are put in place instead of clearing the old ones, which others may still hold. The
// swap stands before the test of ui_, so it also happens after setNull.
void SellView::dispose() {
  saleCards = emptyList();
  saleRunes = emptyList();
  if (!ui_) return;
  cardList_->dispose();
  runeList_->dispose();
  text("txt_value")->setText("0");
}

// The lists are shut down while their pointers still hold. Listeners then come off the two levels
// where the constructor put them, the direct children and the children of ui_, before the children
// go. With ui_ null, later calls of update and dispose return early.
void SellView::setNull() {
  dispose();
  if (!ui_) return;
  cardList_->setNull();
  runeList_->setNull();
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
  while (numChildren() > 0) removeChildAt(0);
  ui_ = nullptr;
  cardList_ = runeList_ = nullptr;
}

}  // namespace card::sell
