/*
 * Adds simple buttons and text fields to a given parent, handing back a pointer for further setup,
 * and paints a backdrop.
 */
#include "card/res/menu/PlainControls.h"

namespace card::res {

platform::Sprite* plainButton(platform::DisplayObjectContainer& parent, const std::string& name,
                              const std::string& label, double x, double y, double w, double h) {
  auto* b = parent.addNew<platform::Sprite>();
  b->setName(name);
  b->setButtonMode(true);
  b->setPosition(x, y);
  b->graphics().beginFill(0x5A4630);
  b->graphics().drawRoundRect(0, 0, w, h, 14);
  b->graphics().endFill();
  auto* t = b->addNew<platform::TextField>();
  // The label lies over the button's face; with its mouse input off, a tap there goes to the
  // button itself.
  t->setMouseEnabled(false);
  t->setSelectable(false);
  platform::TextFormat f("_sans", 18, 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setWidth(w);
  t->setHeight(28);
  // Centres the 28-high field, one below the exact middle: h = 60 gives y 17 to 45.
  t->setY(h / 2 - 13);
  t->setText(label);
  return b;
}

platform::TextField* plainText(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                               double w, double h, bool input, double size) {
  auto* t = parent.addNew<platform::TextField>();
  t->setName(name);
  t->setDefaultTextFormat(platform::TextFormat("_sans", size, input ? 0x000000 : 0xFFFFFF));
  t->setPosition(x, y);
  t->setWidth(w);
  t->setHeight(h);
  // An input box is one line of dark text on a light ground; a display text wraps and ignores the
  // mouse.
  t->setWordWrap(!input);
  t->setMultiline(!input);
  if (input) {
    t->setType(platform::TextFieldType::Input);
    t->setBackground(true);
    t->setBackgroundColor(0xF0EAD8);
  } else {
    t->setMouseEnabled(false);
    t->setSelectable(false);
  }
  return t;
}

void drawScreenBackground(platform::Graphics& g) {
  g.beginFill(0x120E0A);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
}

}  // namespace card::res
