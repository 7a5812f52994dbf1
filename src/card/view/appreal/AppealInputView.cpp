/*
 * Wraps one text field in a painted panel whose height follows the text. It starts as an input
 * that grows on each CHANGE event; showContent turns it into a read-only display, and takeField
 * gives the field away and leaves the panel without one.
 */
#include "card/view/appreal/AppealInputView.h"

#include <algorithm>

#include "card/res/appeal/AppealMc.h"
#include "platform/display/TextField.h"

namespace card::appeal {

AppealInputView::AppealInputView() {
  setName("AppealInputView");
  ui_ = addNew<InputMessageContainerMc>();
  field_ = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_inputContainer"));
  field_->addEventListener(platform::Event::CHANGE, [this](platform::Event&) { grow(); }, false, 0, this);
}

AppealInputView::~AppealInputView() {
  if (field_) field_->removeListenersOf(this);
}

void AppealInputView::grow() {
  if (!field_) return;
  // The height never falls below kHeight: text 300 high gives 370, text 400 high gives 405.
  const double height = std::max(kHeight, field_->textHeight() + kTextMargin);
  field_->setHeight(height);
  paintPanel(0xF0EAD8, height);
}

void AppealInputView::paintPanel(uint32_t colour, double height) {
  platform::Graphics& g = ui_->graphics();
  g.clear();
  g.beginFill(colour);
  g.drawRect(0, 0, kWidth, height);
  g.endFill();
}

void AppealInputView::showContent(const std::string& markup) {
  if (!field_) return;
  // Without its listener the field no longer calls grow(), which would bring back the input colour
  // and the minimum height.
  field_->removeListenersOf(this);
  field_->setType(platform::TextFieldType::Dynamic);
  field_->setSelectable(false);
  field_->setMouseEnabled(false);
  field_->setBackground(false);
  field_->setDefaultTextFormat(platform::TextFormat("_sans", 22, 0xFFFFFF));
  // Markup of the ticket service, shown through the field's small html set
  // only: anything else appears as the text it is.
  field_->setHtmlText(markup);
  const double height = field_->textHeight() + kTextMargin;
  field_->setHeight(height);
  paintPanel(0x1E1812, height);
}

std::unique_ptr<platform::TextField> AppealInputView::takeField() {
  if (!field_) return nullptr;
  field_->removeListenersOf(this);
  platform::TextField* f = field_;
  // With field_ null, grow(), showContent() and the destructor leave the departed field alone.
  field_ = nullptr;
  std::unique_ptr<platform::DisplayObject> owned = ui_->removeChild(f);
  // Ownership moves from the base-type pointer to the TextField one returned below; without
  // release() the field would be deleted here.
  owned.release();
  // Away from its panel the field takes the panel's colour along.
  f->setBackground(true);
  f->setBackgroundColor(0xF0EAD8);
  return std::unique_ptr<platform::TextField>(f);
}

}  // namespace card::appeal
