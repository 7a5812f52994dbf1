/*
 * Runs the common life of a result view around one borrowed widget. showWidget stores the record
 * and takes a MIDDLE widget from the pool; back and setNull both give it back through takeWidget.
 * The isPreview flag decides at leaving time whether the record goes on to the controller or the
 * view is merely closed.
 */
#include "card/view/upgrade/StrengResult.h"

#include "card/controller/upgrade/StrengController.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::upgrade {

using card::ItemManager;

StrengResult::StrengResult(const char* name, std::unique_ptr<platform::Sprite> panel, int kind) : kind_(kind) {
  setName(name);
  addChild(res::IllustratedClips::background());
  panel_ = addChild(std::move(panel));
  auto* ret = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  ret->setPosition(12, 8);
  ret->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { back(); }, false, 0, this);
  detail_ = addChild(res::DeckClips::showDetail(_("查看详情")));
  detail_->setPosition(150, 540);
  detail_->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        if (!record_.has_value()) return;
        card::ItemSkillView::getInstance().setItemVo(record_);
        if (auto* main = util::MainClip::get()) card::ItemSkillView::addTo(*main);
      },
      false, 0, this);
}

platform::TextField* StrengResult::text(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(panel_->getChildByName(name));
}

void StrengResult::showWidget(const std::any& record) {
  takeWidget();
  record_ = record;
  auto widget = ItemManager::getInstance().getItem(record, ItemManager::MIDDLE);
  if (widget) {
    widget->setPosition(110, 130);
    widget_ = addChild(std::move(widget));
  }
  // Adding the button again moves it above the widget that was just added.
  addChild(detail_);
}

// Clearing widget_ makes a second call do nothing, so setNull may follow back without returning
// the widget twice.
void StrengResult::takeWidget() {
  if (!widget_) return;
  removeChild(widget_).release();
  ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(widget_), ItemManager::MIDDLE);
  widget_ = nullptr;
}

void StrengResult::back() {
  if (!isPreview) {
    // The record to hand on is read first, while record_ is still set; the enhancement screen is
    // then reopened before it receives that record.
    const std::any next = strengedItem();
    StrengController& c = StrengController::getInstance();
    c.returnStrengViewAction(kind_);
    c.setStrengedItemAction(next, kind_);
  } else if (parent()) {
    callMethod("closeResult", kind_);
  }
  // The flag lasts for one showing: the next one counts as a real result unless setPreview is
  // called again.
  isPreview = false;
  takeWidget();
  record_.reset();
}

void StrengResult::setNull() {
  takeWidget();
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
}

}  // namespace card::upgrade
