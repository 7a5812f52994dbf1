#include "card/view/dialog/InfoView.h"

#include <algorithm>
#include <cctype>

#include "card/config/LanConfig.h"
#include "card/res/dialog/InfoMc.h"
#include "card/util/FontUtil.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dialog {

namespace {

constexpr double kGutters = 4;

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Two buttons stand apart, the pair centred; one or three or more touch.
constexpr double kPairGap = 50;

}  // namespace

std::shared_ptr<platform::BitmapData> InfoView::backdrop() {
  static std::shared_ptr<platform::BitmapData> bmd;
  if (!bmd) bmd = platform::BitmapData::create(static_cast<int>(stageWidth), static_cast<int>(stageHeight), true, 0);
  return bmd;
}

InfoView::InfoView() {
  setName("InfoView");
  addChild(std::make_unique<platform::Bitmap>(backdrop()));
  box_ = addChild(std::make_unique<InfoMc>());
}

void InfoView::setMessage(const std::string& message, const std::vector<std::string>& buttonNames,
                          InfoHandler handler) {
  handler_ = std::move(handler);
  std::vector<std::string> names = buttonNames.empty() ? std::vector<std::string>{"ok"} : buttonNames;

  // The box's own width, before any button is in it.
  const double boxWidth = box_->width();
  double sum = 0;
  double buttonHeight = 0;
  auto addButton = [&](const std::string& name) {
    platform::Assets::ClipFactory make = platform::Assets::instance().clip("btn" + name);
    std::unique_ptr<platform::DisplayObject> made = make ? make() : nullptr;
    if (!made) return;
    made->setName(name);
    platform::DisplayObject* button = box_->addChild(std::move(made));
    button->addEventListener(platform::MouseEvent::CLICK, [this, name](platform::Event&) { buttonTapped(name); });
    buttons_.push_back(button);
    sum += button->width();
    buttonHeight = std::max(buttonHeight, button->height());
  };
  for (const std::string& n : names) addButton(upper(n));
  // A box none of whose names has a button could never close; it gets the
  // "OK" button instead.
  if (buttons_.empty()) addButton("OK");

  double start = (boxWidth - sum) / 2;
  double gap = 0;
  if (buttons_.size() == 2) {
    gap = kPairGap;
    start -= kPairGap / 2;
  }

  platform::TextField* field = box_->message();
  platform::TextFormat bold = field->defaultTextFormat();
  bold.bold = true;
  field->setDefaultTextFormat(bold);
  const double oldHeight = field->height();
  field->setText(message);
  util::FontUtil::setEmbeddedFons(field, message, config::LanConfig::FONT_MB);
  // As tall as the text, about the field's old middle.
  const double newHeight = field->textHeight() + kGutters;
  field->setHeight(newHeight);
  field->setY(field->y() - (newHeight - oldHeight) / 2);

  platform::Sprite* bg = box_->background();
  if (field->height() > bg->height() - buttonHeight - kMargin) {
    bg->setHeight(field->height() + buttonHeight + 3 * kMargin);
    bg->setY(field->y() - kMargin);
  }

  double x = start;
  const double bottom = bg->y() + bg->height() - kMargin;
  for (platform::DisplayObject* button : buttons_) {
    button->setPosition(x, bottom - button->height());
    x += button->width() + gap;
  }

  // Centred on the screen by what the box covers, so that a grown
  // background stays on the screen too.
  platform::Rectangle bounds = box_->getBounds(box_);
  box_->setPosition((stageWidth - bounds.width) / 2 + 6 - bounds.x, (stageHeight - bounds.height) / 2 - bounds.y);
}

void InfoView::buttonTapped(const std::string& name) { callMethod("infook", this, name, handler_); }

}  // namespace card::dialog
