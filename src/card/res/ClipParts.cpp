#include "card/res/ClipParts.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"

namespace card::res {

platform::TextField* ClipParts::text(platform::DisplayObjectContainer& parent, const std::string& name, double x,
                                     double y, double w, double h, double size, uint32_t colour, bool centred,
                                     bool multiline) {
  auto* t = parent.addChild(CardClips::text(name, x, y, w, h, size, colour, centred));
  t->setMultiline(multiline);
  t->setWordWrap(multiline);
  return t;
}

std::unique_ptr<platform::Sprite> ClipParts::plate(const std::string& name, double w, double h, uint32_t fill) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), w, h, 14, fill, 0.95, 2, kGold);
  s->setMouseEnabled(false);
  return s;
}

}  // namespace card::res
