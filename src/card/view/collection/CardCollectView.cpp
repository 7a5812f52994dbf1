/*
 * Runs the card collection screen: a vertical list of entries, the portrait of the chosen entry's
 * card and a row of the materials it takes. setInfo fills the entries and picks one, getItemInfo
 * swaps the portrait and requests the materials through callMethod, and setCollectCardInfo lays
 * them out. List taps and clicks elsewhere meet in tapped. dispose hands the portrait back to
 * ItemManager and shuts down both lists.
 */
#include "card/view/collection/CardCollectView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/factory/VoFactory.h"
#include "card/res/collection/CollectClips.h"
#include "card/res/menu/PlainControls.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace card::collection {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {

int32_t num(const Json& j, const char* key) { return platform::toInt32(member(j, key)); }

// The card's static record, or a neutral stand-in for an id the tables lack.
std::shared_ptr<card::CardVo> cardOf(int32_t id) {
  // Copies the record, so changes made through the returned pointer do not reach the one in the
  // tables.
  if (auto vo = factory::VoFactory::getInstance().getCardVo(id)) return std::make_shared<card::CardVo>(*vo);
  auto none = std::make_shared<card::CardVo>();
  none->CardId = id;
  // Made whole and moved in: assigned from the literal, GCC 12 warns
  // falsely here (see platform/core/Concat.h).
  none->CardName = std::string("?");
  return none;
}

// Gives null for a null container, and also when the named child is missing or is no text field.
platform::TextField* text(platform::DisplayObjectContainer* c, const char* name) {
  return c ? dynamic_cast<platform::TextField*>(c->getChildByName(name)) : nullptr;
}

// A row of the entry list: the clip, the target's card id and its entry.
class EntryRow : public CollectListItemMc {
 public:
  int32_t CardId = 0;
  Json itemData;
  // Position in the list given to setInfo; it is compared with chosen_ to pick the row's frame.
  int index = 0;
};

// A material: the clip and where the card is found.
class MaterialRow : public CollectElemItemMc {
 public:
  // Shown in txt_cardCollectTips when the material is tapped.
  std::string desc;
};

}  // namespace

CardCollectView::CardCollectView() {
  setName("CardCollectView");
  auto* bg = addNew<platform::Sprite>();
  bg->setName("UI_BG");
  res::drawScreenBackground(bg->graphics());
  layout_ = addChild(std::make_unique<CollectMainMc>());
  layout_->setPosition(50, 62);
  util::ExtraTools::setTextField(text(layout_, "txt_tips"), _("cardCollectViewTips"), LanConfig::FONT_MB);

  auto list = std::make_unique<util::VerticalAchSlide>(190, 555);
  list->setName("entryList");
  list->setPosition(55, 72);
  entries_ = addChild(std::move(list));
  auto mats = std::make_unique<util::HorizontalAchSlide>(615, 220);
  mats->setName("materialList");
  mats->setPosition(280, 72);
  materials_ = addChild(std::move(mats));

  // Rows and materials answer the lists' taps (a press and release that
  // barely moved); the screen's own controls answer clicks.
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
    // Anything inside a list is left to that list's CURRENT_CLICK; otherwise one tap could be
    // handled twice.
    for (platform::DisplayObject* o = target; o; o = o->parent())
      if (o == entries_ || o == materials_) return;
    tapped(target);
  });
  auto listTap = [this](platform::Event& e) {
    if (auto* slide = dynamic_cast<util::SlideEvent*>(&e)) tapped(slide->clickTarget);
  };
  entries_->addEventListener(util::SlideEvent::CURRENT_CLICK, listTap, false, 0, this);
  materials_->addEventListener(util::SlideEvent::CURRENT_CLICK, listTap, false, 0, this);
}

CardCollectView::~CardCollectView() = default;

// An ExchangeCount of 0 means the entry never reads as finished. With 2 of 5 cards held the row
// ends in "2/5"; with ExchangeCount 3 and RemainCount 0 it shows the finished text instead.
std::string CardCollectView::rowText(const Json& entry) {
  const std::string name = cardOf(num(entry, "CollectCardId"))->CardName;
  if (num(entry, "RemainCount") > 0 || num(entry, "ExchangeCount") == 0)
    return name + " " + std::to_string(num(entry, "HavedCount")) + "/" + std::to_string(num(entry, "TotalCount"));
  return name + "(" + LanConfig::get("collectCardFinsh") + ")";
}

CardCollectView::GetButton CardCollectView::getButton(const Json& entry) {
  GetButton b;
  const int32_t exchange = num(entry, "ExchangeCount");
  const int32_t remain = num(entry, "RemainCount");
  if (exchange > 0) {
    // The number is that of the next exchange: with 5 allowed and 3 remaining it is 5 - 3 + 1 = 3.
    // A single allowed exchange uses the text key without a placeholder.
    b.text = LanConfig::replace(LanConfig::get(exchange > 1 ? "cardCollectViewGet$0" : "cardCollectViewGet"),
                                exchange - remain + 1);
    if (remain == 0) {
      b.text = LanConfig::get("collectCardFinsh");
      b.shown = false;
    }
  } else {
    // Here RemainCount is subtracted from 1, so 0 gives 1 and -2 gives 3.
    b.text = LanConfig::replace(LanConfig::get("cardCollectViewGet$0"), 1 - remain);
  }
  // Applies to both branches and can only hide the button, so a finished entry stays hidden even
  // with enough cards.
  if (num(entry, "HavedCount") < num(entry, "TotalCount")) b.shown = false;
  return b;
}

void CardCollectView::setInfo(const Json& list) {
  if (!entries_) return;
  entries_->dispose();
  using Datum = std::pair<int, Json>;
  std::vector<Json> all;
  if (list.is_array())
    for (const Json& e : list) all.push_back(e);
  // The entry of the card shown, else the first.
  int pick = -1;
  // With no card shown the first entry matches at once. If the shown card is not in the new list,
  // or the list is empty, pick stays -1.
  for (size_t i = 0; i < all.size(); ++i)
    if (!targetVo_ || num(all[i], "CollectCardId") == targetVo_->CardId) {
      pick = static_cast<int>(i);
      break;
    }
  // Set before setItems because the row builder reads chosen_ to choose the frame. It reads the
  // member and not pick, so a row built after a later tap follows that tap.
  if (pick >= 0) chosen_ = pick;
  std::vector<util::SlideDatum> data;
  for (size_t i = 0; i < all.size(); ++i) data.emplace_back(Datum(static_cast<int>(i), all[i]));
  entries_->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) {
        auto row = std::make_unique<EntryRow>();
        if (const auto* e = std::any_cast<Datum>(&d)) {
          row->index = e->first;
          row->itemData = e->second;
        }
        row->CardId = num(row->itemData, "CollectCardId");
        util::ExtraTools::setTextField(text(row.get(), "txt_cardPro"), rowText(row->itemData), LanConfig::FONT_MB);
        row->gotoAndStop(row->index == chosen_ ? 1 : 2);
        // Taps then land on the row itself and not on its text or other children.
        row->setMouseChildren(false);
        return row;
      },
      nullptr, 20, 5);
  // Nothing to choose: the screen keeps what it showed.
  if (pick < 0) return;
  markChosen(pick);
  getItemInfo(num(all[size_t(pick)], "CollectCardId"), all[size_t(pick)]);
}

void CardCollectView::markChosen(int index) {
  chosen_ = index;
  // Reaches just the rows in currentItems; a row built later takes its frame from chosen_.
  for (platform::DisplayObject* item : entries_->currentItems)
    if (auto* row = dynamic_cast<EntryRow*>(item)) row->gotoAndStop(row->index == index ? 1 : 2);
}

void CardCollectView::dropPortrait() {
  if (!targetCard) return;
  // The widget goes back to ItemManager below, so click listeners must not travel with it.
  targetCard->removeEventListeners(platform::MouseEvent::CLICK);
  if (targetCard->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = targetCard->parent()->removeChild(targetCard);
    auto* widget = dynamic_cast<card::ItemBase*>(owned.get());
    if (widget) {
      // Ownership moves from the display object pointer to the ItemBase one. Releasing only after
      // the cast succeeds means a widget of another type is simply destroyed with owned.
      owned.release();
      card::ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(widget), card::ItemManager::PHOTO);
    }
  }
  targetCard = nullptr;
  targetVo_.reset();
}

// The old portrait goes first, because dropPortrait also clears targetVo_, which is set anew
// below.
void CardCollectView::getItemInfo(int32_t cardId, const Json& entry) {
  dropPortrait();
  platform::DisplayObject* get = layout_->getChildByName("btn_get");
  const GetButton b = getButton(entry);
  get->setVisible(b.shown);
  util::ExtraTools::setTextField(text(layout_, "txt_btnGetText"), b.text, LanConfig::FONT_MB);

  targetVo_ = cardOf(cardId);
  // The widget gets its own copy, so targetVo_ stays as loaded for the skill view opened by a tap
  // on the portrait.
  auto widget = card::ItemManager::getInstance().getItem(std::make_shared<card::CardVo>(*targetVo_), card::ItemManager::PHOTO);
  if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
    photo->setFrame(2, 1);
    photo->hideTime();
    photo->setName("targetCard");
    photo->setPosition(310, 380);
    // photo points at the same object, so widget must give it up before the new pointer takes it.
    // If the cast fails, targetCard stays null and btn_get sends nothing.
    widget.release();
    targetCard = addChild(std::unique_ptr<card::CardPhoto>(photo));
  }
  // Kept for btn_get, which sends it with collectCard.
  targetAtivityId = num(entry, "ActivityId");
  callMethod("getCardCollectInfo", targetAtivityId);
}

void CardCollectView::setCollectCardInfo(const Json& list) {
  if (!materials_) return;
  // The old materials go even when the new list is empty or not an array, which leaves the row
  // empty.
  materials_->dispose();
  std::vector<util::SlideDatum> data;
  if (list.is_array())
    for (const Json& m : list) data.emplace_back(m);
  materials_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) {
        auto row = std::make_unique<MaterialRow>();
        row->setName("collect_cardElemItem");
        const Json* m = std::any_cast<Json>(&d);
        const Json material = m ? *m : Json();
        auto widget = card::ItemManager::getInstance().getItem(cardOf(num(material, "MaterialCardId")),
                                                               card::ItemManager::SMALL);
        // Index 0 puts the card beneath the clip's own children, so the count and the mask are
        // drawn over it.
        if (widget) row->addChildAt(std::move(widget), 0);
        const int32_t have = num(material, "HavedCount");
        const int32_t need = num(material, "TotalCount");
        util::ExtraTools::setTextField(text(row.get(), "txt_num"), std::to_string(have) + "/" + std::to_string(need),
                                       LanConfig::FONT_MB);
        // The mask marks a shortage: it shows at 2/3 and is gone at 3/3.
        row->getChildByName("mc_mask")->setVisible(have < need);
        row->desc = platform::toText(member(material, "Origin"));
        // A null Origin leaves the tip empty, whatever text toText makes of it.
        if (member(material, "Origin").is_null()) row->desc.clear();
        row->setMouseChildren(false);
        return row;
      },
      nullptr, 10, 2);
  // Clears the tip left by a material of the entry shown before.
  util::ExtraTools::setTextField(text(layout_, "txt_cardCollectTips"), std::string(), LanConfig::FONT_MB);
}

// Climbs from the object hit towards the screen and acts on the first ancestor it knows, so a hit
// on a part of a button or portrait counts as the whole. A null target, or one with no known
// ancestor, does nothing.
void CardCollectView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (auto* row = dynamic_cast<EntryRow*>(o)) {
      markChosen(row->index);
      // Copied so that the entry does not depend on the row while getItemInfo runs.
      const Json entry = row->itemData;
      return getItemInfo(row->CardId, entry);
    }
    if (auto* m = dynamic_cast<MaterialRow*>(o)) {
      return util::ExtraTools::setTextField(text(layout_, "txt_cardCollectTips"), m->desc, LanConfig::FONT_MB);
    }
    if (o == targetCard && targetVo_) {
      card::ItemSkillView::getInstance().setItemVo(std::any(std::make_shared<card::CardVo>(*targetVo_)));
      return card::ItemSkillView::addTo(*this);
    }
    const std::string& name = o->name();
    if (name == "btn_get") {
      if (targetCard) callMethod("collectCard", targetAtivityId);
      return;
    }
    if (name == "btn_close") return callMethod("closeView");
  }
}

void CardCollectView::update() {
  if (entries_) entries_->update();
  if (materials_) materials_->update();
}

void CardCollectView::dispose() {
  // Done while the portrait still has its parent, since dropPortrait returns the widget to
  // ItemManager by way of removeChild.
  dropPortrait();
  if (entries_) entries_->setNull();
  if (materials_) materials_->setNull();
  removeEventListeners(platform::MouseEvent::CLICK);

}

}  // namespace card::collection
