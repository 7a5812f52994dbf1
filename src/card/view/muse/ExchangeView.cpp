/*
 * Lists the runes and fragments a player can exchange, keeps one of them selected and reports the
 * exchange through callMethod(). selectedId_ holds the selection, with 0 for none, while rows come
 * and go as the list builds and drops them. There is one selection mark: markOff_ owns it while no
 * row shows it, otherwise a row owns it and mark_ points to it. Code that drops a row must first
 * take the mark back.
 */
#include "card/view/muse/ExchangeView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/muse/MuseClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::muse {

using config::LanConfig;
using platform::Json;

namespace {

ExchangeItem* rowAt(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* row = dynamic_cast<ExchangeItem*>(o)) return row;
  return nullptr;
}

bool within(const platform::DisplayObject* o, const platform::DisplayObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

// Null runes are skipped, and each entry gets a clone, since the input is const and the entry's
// pointer isn't. Runes with Property/Color 2/1, 1/3 and 1/2 come out as 1/2, 1/3, 2/1.
std::vector<ExchangeEntry> ExchangeView::entriesOf(const std::vector<std::shared_ptr<const card::RuneVo>>& runes) {
  std::vector<std::shared_ptr<const card::RuneVo>> sorted;
  for (const auto& r : runes)
    if (r) sorted.push_back(r);
  // By element, and within an element by stars; equal ones keep their order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a->Property != b->Property ? a->Property < b->Property : a->Color < b->Color;
  });
  std::vector<ExchangeEntry> out;
  for (const auto& r : sorted) out.push_back({r->RuneId, r->clone(), {}, {}, {}});
  // Both fragments close the list, so it has two entries even without runes.
  out.push_back({ExchangeItem::GOLD_FRAGMENT_ID, nullptr, LanConfig::get("goldFRAGMENT"),
                 LanConfig::get("goldFragmentExchangeDesc"), LanConfig::get("goldFragmentExchangePrice")});
  out.push_back({ExchangeItem::PURPLE_FRAGMENT_ID, nullptr, LanConfig::get("PURPLeFRAGMENT"),
                 LanConfig::get("purpleFragmentExchangeDesc"), LanConfig::get("purpleFragmentExchangePrice")});
  return out;
}

ExchangeView::ExchangeView() {
  setName("ExchangeView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::MuseClips::exchangeUI());
  exchangeButton()->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { exchange(); }, false, 0, this);
  auto list = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  list->setName("exchangeList");
  list->setPosition(78, 74);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* s = dynamic_cast<util::SlideEvent*>(&e);
        ExchangeItem* row = s ? rowAt(s->clickTarget) : nullptr;
        if (!row) return;
        // The rune's photo opens its detail; the rest of the row selects.
        if (row->data && row->picture() && within(s->clickTarget, row->picture())) {
          card::ItemSkillView::getInstance().setItemVo(std::any(row->data));
          card::ItemSkillView::addTo(*this);
          return;
        }
        tapEntry(row->id);
      },
      false, 0, this);
  markOff_ = std::make_unique<platform::Bitmap>(resource::BitmapResource::getEquippedIdentify());
  markOff_->setName("img_selected");

  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { this->back(); }, false, 0, this);
}

ExchangeView::~ExchangeView() = default;

platform::DisplayObject* ExchangeView::exchangeButton() const { return ui_->getChildByName("btn_exchange"); }

platform::TextField* ExchangeView::text(const char* name) const {
  return dynamic_cast<platform::TextField*>(ui_->getChildByName(name));
}

std::string ExchangeView::countText(int i) const {
  platform::TextField* t = text(("txt_fragement" + std::to_string(i)).c_str());
  return t ? t->text() : std::string();
}

// Looks only at the rows the list holds now; null can mean that the entry exists but its row isn't
// built.
ExchangeItem* ExchangeView::rowOf(int id) const {
  for (platform::DisplayObject* o : list_->currentItems)
    if (auto* row = dynamic_cast<ExchangeItem*>(o); row && row->id == id) return row;
  return nullptr;
}

void ExchangeView::setExchangeList(const std::vector<std::shared_ptr<const card::RuneVo>>& runes) {
  // Done before the list is emptied, as the mark could otherwise go with its row. The cast holds
  // because mark_ is only ever set from markOff_, a Bitmap. selectedId_ stays, so the same entry
  // is marked again if the new list has it.
  if (mark_) markOff_.reset(static_cast<platform::Bitmap*>(mark_->parent()->removeChild(mark_).release()));
  mark_ = nullptr;
  list_->dispose();
  entries_ = entriesOf(runes);
  std::vector<std::any> data;
  // The items are indexes into entries_, so entries_ must stay unchanged for as long as the list
  // uses them.
  for (size_t i = 0; i < entries_.size(); ++i) data.emplace_back(i);
  list_->setItems(
      std::move(data),
      [this](const std::any& datum) -> std::unique_ptr<platform::DisplayObject> {
        const size_t i = std::any_cast<size_t>(datum);
        auto row = std::make_unique<ExchangeItem>();
        if (i < entries_.size()) {
          if (entries_[i].rune)
            row->setInfo(entries_[i].rune);
          else
            row->setFRAGMENT(entries_[i]);
        }
        // A row built after the selection was made picks up the mark here. An unfilled row has id
        // 0 too, hence the test of selectedId_ against 0.
        if (row->id == selectedId_ && selectedId_ != 0 && markOff_) {
          markOff_->setPosition(res::MuseClips::kExchangeRowWidth - 60, 30);
          mark_ = row->addChild(std::move(markOff_));
        }
        return row;
      },
      [this](std::unique_ptr<platform::DisplayObject> dropped) {
        auto* row = dynamic_cast<ExchangeItem*>(dropped.get());
        if (!row) return;
        // Saves the mark before the dropped row is destroyed; dispose() then returns the rune
        // photo.
        if (mark_ && mark_->parent() == row) {
          markOff_.reset(static_cast<platform::Bitmap*>(row->removeChild(mark_).release()));
          mark_ = nullptr;
        }
        row->dispose();
      },
      kRowsKept, kRowGap);
}

void ExchangeView::markSelected() {
  if (mark_) markOff_.reset(static_cast<platform::Bitmap*>(mark_->parent()->removeChild(mark_).release()));
  mark_ = nullptr;
  // If the selected row isn't built, the mark waits in markOff_ until the row callback makes that
  // row.
  ExchangeItem* row = selectedId_ ? rowOf(selectedId_) : nullptr;
  if (!row || !markOff_) return;
  markOff_->setPosition(res::MuseClips::kExchangeRowWidth - 60, 30);
  mark_ = row->addChild(std::move(markOff_));
}

void ExchangeView::tapEntry(int id) {
  // From nothing selected, tapping 42 selects it, 43 moves the selection, and 43 again clears it.
  selectedId_ = selectedId_ == id ? 0 : id;
  markSelected();
}

void ExchangeView::exchange() {
  if (selectedId_ == 0) return;
  callMethod("exchange", selectedId_);
}

void ExchangeView::back() {
  callMethod("closeExchange");
  selectedId_ = 0;
  markSelected();
}

void ExchangeView::userFragement(const Json& data) {
  // Pair i fills text field i: with Fragment_4 at 12, txt_fragement1 gets the second text with 12
  // for $0.
  const char* keys[][2] = {{"蓝色碎片$0个", "Fragment_3"}, {"紫色碎片$0个", "Fragment_4"}, {"金色碎片$0个", "Fragment_5"}};
  for (int i = 0; i < 3; ++i)
    util::ExtraTools::setTextField(
        text(("txt_fragement" + std::to_string(i)).c_str()),
        LanConfig::replace(_(keys[i][0]), platform::toInt32(platform::member(data, keys[i][1]))), LanConfig::FONT_MB);
}

void ExchangeView::update() { list_->update(); }

void ExchangeView::setNull() {
  // The mark comes off first, while its row still exists.
  selectedId_ = 0;
  markSelected();
  list_->setNull();
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  // btn_exchange sits inside ui_, so the loop over direct children misses it. Only the constructor
  // adds these listeners, so the view's own handlers stay off afterwards.
  exchangeButton()->removeListenersOf(this);
  entries_.clear();
}

}  // namespace card::muse
