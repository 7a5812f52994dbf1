#include "card/res/dialog/DialogParts.h"

#include "card/res/FramedPlate.h"
#include "platform/display/TextField.h"

namespace card::dialog {

void DialogParts::drawPlate(platform::Graphics& g, double w, double h) {
  // The border is drawn inside the plate, so that the box measures exactly
  // its plate.
  res::drawFramedPlate(g, w, h, 24, 0x1E2A3A, 1, 3, 0xC8A050);
}

std::unique_ptr<platform::TextField> DialogParts::message(const std::string& name, double size, double x, double y,
                                                          double w, double h) {
  auto t = std::make_unique<platform::TextField>();
  t->setName(name);
  t->setMultiline(true);
  t->setWordWrap(true);
  t->setSelectable(false);
  platform::TextFormat format("_sans", size, 0xFFFFFF);
  format.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(format);
  t->setWidth(w);
  t->setHeight(h);
  t->setPosition(x, y);
  return t;
}

}  // namespace card::dialog
