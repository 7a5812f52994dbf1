/*
 * Draws the chat panel, its tabs and the small player menu. All buttons and tabs rest on one local
 * helper, look, which makes a plate whose first child is its label; the code that sets or reads a
 * caption relies on that position. A tab holds two such plates and shows one at a time. The panel
 * and the menu build their children once in the constructor, name them for lookup and attach no
 * listeners here.
 */
#include "card/res/chat/ChatMainMc.h"

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "platform/display/TextField.h"

namespace card::chat {

namespace {

// The label must stay child 0, since button, setLabel and label cast that child to a TextField
// without a check. Anything added before it would break them.
std::unique_ptr<platform::Sprite> look(uint32_t fill, uint32_t rim, double w, double h) {
  auto s = std::make_unique<platform::Sprite>();
  res::drawFramedPlate(s->graphics(), w, h, 12, fill, 1, 2, rim);
  auto* label = s->addNew<platform::TextField>();
  label->setMouseEnabled(false);
  label->setSelectable(false);
  platform::TextFormat f("_sans", 17, 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  label->setDefaultTextFormat(f);
  label->setWidth(w);
  label->setHeight(26);
  label->setY(h / 2 - 13);
  return s;
}

// A plain button: a plate with a centred label that lets taps through.
std::unique_ptr<platform::Sprite> button(const char* name, const std::string& caption, double w, double h,
                                         uint32_t fill) {
  auto s = look(fill, 0xC8A050, w, h);
  s->setName(name);
  s->setButtonMode(true);
  static_cast<platform::TextField*>(s->getChildAt(0))->setText(caption);
  return s;
}

}  // namespace

// Both looks are made at once and lie on each other at the same place. They start out visible
// together, so the final setPressed(false) is what leaves just the normal one showing.
ChatTabButton::ChatTabButton(const std::string& name) {
  setName(name);
  setButtonMode(true);
  normal_ = addChild(look(0x3A3024, 0x8A7050, kWidth, kHeight));
  normal_->setName("normal");
  down_ = addChild(look(0x8D5A1E, 0xF0D080, kWidth, kHeight));
  down_->setName("pressed");
  for (auto* s : {normal_, down_}) s->setMouseChildren(false);
  setPressed(false);
}

void ChatTabButton::setLabel(const std::string& text) {
  // Writes the text into both looks, so that setPressed only has to switch visibility.
  for (auto* s : {normal_, down_}) static_cast<platform::TextField*>(s->getChildAt(0))->setText(text);
}

void ChatTabButton::setPressed(bool pressed) {
  pressed_ = pressed;
  normal_->setVisible(!pressed);
  down_->setVisible(pressed);
}

// The result depends on the state: after setPressed the other look's field is the one on show, so
// a pointer kept from before refers to the hidden label.
platform::TextField* ChatTabButton::label() const {
  return static_cast<platform::TextField*>((pressed_ ? down_ : normal_)->getChildAt(0));
}

ChatMainMc::ChatMainMc() {
  setName("ChatMainMc");
  res::drawFramedPlate(graphics(), kWidth, kHeight, 20, 0x141C28, 1, 3, 0xC8A050);

  const char* tabs[] = {"btn_world", "btn_pri", "btn_gh", "btn_all", "btn_myFaction", "btn_faction"};
  double x = 14;
  for (const char* t : tabs) {
    auto b = std::make_unique<ChatTabButton>(t);
    b->setPosition(x, 12);
    // Tabs step by 105: the sixth starts at 14 + 5 * 105 = 539 and ends at 639. The back button
    // begins at 720 - 74 = 646, so the row has no room for a seventh.
    x += ChatTabButton::kWidth + 5;
    addChild(std::move(b));
  }
  auto back = button("btn_back", "X", 60, 40, 0x6A2A2A);
  back->setPosition(kWidth - 74, 12);
  addChild(std::move(back));

  auto area = std::make_unique<platform::Sprite>();
  area->setName("mc_messageArea");
  area->graphics().beginFill(0x000000, 0.35);
  area->graphics().drawRect(0, 0, kMessageWidth, kMessageHeight);
  area->graphics().endFill();
  area->setPosition(kMessageX, kMessageY);
  // txt_message is a child of mc_messageArea, not of the panel, and fills that area exactly.
  auto* message = area->addNew<platform::TextField>();
  message->setName("txt_message");
  message->setMultiline(true);
  message->setWordWrap(true);
  message->setSelectable(true);
  message->setDefaultTextFormat(platform::TextFormat("_sans", 18, 0xFFFFFF));
  message->setWidth(kMessageWidth);
  message->setHeight(kMessageHeight);
  addChild(std::move(area));

  // Shares the input's left edge and starts hidden. Autosizing to the left keeps that edge fixed
  // while the width follows the text.
  auto* pre = res::addStaticText(*this, "txt_pre", kInputX, kInputY + 8, 150, 28, 18);
  pre->setTextColor(0xFF00FF);
  pre->setAutoSize(platform::TextFieldAutoSize::Left);
  pre->setVisible(false);

  auto* input = addNew<platform::TextField>();
  input->setName("txt_send");
  input->setType(platform::TextFieldType::Input);
  input->setBackground(true);
  input->setBackgroundColor(0x0A0E14);
  input->setBorder(true);
  input->setBorderColor(0x8A7050);
  input->setDefaultTextFormat(platform::TextFormat("_sans", 20, 0xFFFFFF));
  input->setPosition(kInputX, kInputY);
  input->setWidth(kInputWidth);
  input->setHeight(kInputHeight);

  auto send = button("btn_send", "", 120, 44, 0x2F6A3A);
  // The button is 44 high beside a 40-high input, so 2 units up centres it on the row. It ends at
  // x 710, inside the 720 of the panel.
  send->setPosition(kInputX + kInputWidth + 14, kInputY - 2);
  addChild(std::move(send));
}

ChatMenuMc::ChatMenuMc() {
  setName("ChatMenuMc");
  res::drawFramedPlate(graphics(), kWidth, kHeight, 18, 0x1E2A3A, 1, 3, 0xC8A050);
  auto* close = res::addStaticText(*this, "txt_close", 10, 8, kWidth - 20, 26, 15);
  close->setTextColor(0xC0C0C0);
  const char* names[] = {"btn_addfriend", "btn_private", "btn_fight"};
  double y = 42;
  for (const char* n : names) {
    auto b = button(n, "", kWidth - 40, 50, 0x3A4A6A);
    b->setPosition(20, y);
    // The buttons start at 42, 102 and 162, and the last ends at 212 of the 230 height. Another
    // one needs a higher menu.
    y += 60;
    addChild(std::move(b));
  }
}

}  // namespace card::chat
