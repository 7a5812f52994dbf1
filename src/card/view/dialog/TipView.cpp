/*
 * A tip reports a tap to the controller and keeps its callback until takeCallback collects it;
 * setMessage stores that callback, then fills and lays out the clip.
 */
#include "card/view/dialog/TipView.h"

#include "card/config/LanConfig.h"
#include "card/res/dialog/TipMc.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/dialog/InfoView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dialog {

TipView::TipView() {
  setName("TipView");
  addChild(std::make_unique<platform::Bitmap>(InfoView::backdrop()));
  tip_ = addChild(std::make_unique<TipMc>());
  tip_->setPosition((InfoView::stageWidth - tip_->width()) / 2, (InfoView::stageHeight - tip_->height()) / 2);
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("tipclick", this); });
}

void TipView::setMessage(const std::string& message, TipCallback callback) {
  callback_ = std::move(callback);

  platform::TextField* hint = tip_->closeHint();
  const std::string hintText = _("dialog_sclose");
  hint->setText(hintText);
  util::FontUtil::setEmbeddedFons(hint, hintText, config::LanConfig::FONT_MB);

  platform::TextField* field = tip_->message();
  platform::TextFormat bold = field->defaultTextFormat();
  bold.bold = true;
  // The default format applies to text set afterwards, so bold has to be in place before the
  // message is.
  field->setDefaultTextFormat(bold);
  util::ExtraTools::setTextField(field, message, config::LanConfig::FONT_MB);
  // As tall as its text and centred in the band, so that the field stays
  // inside the plate.
  const double textBox = field->textHeight() + 4;
  field->setHeight(textBox);
  // In a band from 18 to 164, a box 46 high leaves 100 spare, so it sits at 18 + 50 = 68.
  field->setY(TipMc::kBandTop + (TipMc::kBandHeight - textBox) / 2);
}

TipCallback TipView::takeCallback() {
  TipCallback cb = std::move(callback_);
  // A moved-from std::function is in an unspecified state; the explicit clearing is what makes a
  // second call return an empty callback.
  callback_ = nullptr;
  return cb;
}

}  // namespace card::dialog
