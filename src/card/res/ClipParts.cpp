/*
 * Builds the small shared pieces of the code-drawn screens on top of CardClips, DeckClips and
 * MarkShapes, then sets their place, wrapping or mouse behaviour.
 */
#include "card/res/ClipParts.h"

#include "card/res/MarkShapes.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::res {

std::unique_ptr<platform::Sprite> ClipParts::named(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  return s;
}

platform::TextField* ClipParts::text(platform::DisplayObjectContainer& parent, const std::string& name, double x,
                                     double y, double w, double h, double size, uint32_t colour, bool centred,
                                     bool multiline) {
  // The parent owns the field; the returned pointer is only for further setup and must not be
  // deleted by the caller.
  auto* t = parent.addChild(CardClips::text(name, x, y, w, h, size, colour, centred));
  t->setMultiline(multiline);
  t->setWordWrap(multiline);
  return t;
}

std::unique_ptr<platform::MovieClip> ClipParts::returnButton() {
  auto b = DeckClips::pressButton("btn_returnBtn", "RETURN", 112, 50);
  b->setPosition(836, 8);
  return b;
}

std::unique_ptr<platform::Sprite> ClipParts::plate(const std::string& name, double w, double h, uint32_t fill) {
  // Radius 14, opaque and a rim of 2, just as in MarkShapes::screenPlate; the difference is that
  // this plate ignores the mouse.
  auto s = MarkShapes::goldPlate(name, w, h, 14, fill, 1, 2);
  s->setMouseEnabled(false);
  return s;
}

}  // namespace card::res
