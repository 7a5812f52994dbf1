/*
 * Creates the two kinds of text field used by the account clips, a label that ignores the mouse
 * and a bordered input. The caller receives ownership and adds the field to a clip.
 */
#include "card/res/user/UserClipParts.h"

namespace card::user {

std::unique_ptr<platform::TextField> clipLabel(const std::string& name, const std::string& text, double x, double y,
                                               double width, double size) {
  auto t = std::make_unique<platform::TextField>();
  t->setName(name);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setDefaultTextFormat(platform::TextFormat("_sans", size, 0xF0E6C8));
  t->setWidth(width);
  // The height follows the font size with 12 px to spare, so the default size 22 gives 34: room
  // for one line, not for wrapped text.
  t->setHeight(size + 12);
  t->setPosition(x, y);
  t->setText(text);
  return t;
}

std::unique_ptr<platform::TextField> clipInput(const std::string& name, double x, double y, double width) {
  auto t = std::make_unique<platform::TextField>();
  t->setName(name);
  t->setType(platform::TextFieldType::Input);
  t->setDefaultTextFormat(platform::TextFormat("_sans", 24, 0x1A1A1A));
  t->setBackground(true);
  t->setBackgroundColor(0xF4F1E8);
  t->setBorder(true);
  t->setBorderColor(0xC8A050);
  t->setWidth(width);
  t->setHeight(36);
  t->setPosition(x, y);
  return t;
}

}  // namespace card::user
