#include "card/res/dungeons/DungeonClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/FontUtil.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dungeons {

std::unique_ptr<platform::Sprite> DungeonClips::plate(const std::string& name, double width, double height,
                                                      uint32_t color) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  res::drawFramedPlate(s->graphics(), width, height, 14, color, 0.96, 2, 0xC8A050);
  return s;
}

std::unique_ptr<platform::Sprite> DungeonClips::button(const std::string& name, const std::string& label) {
  return res::IllustratedClips::button(name, label);
}

std::unique_ptr<platform::TextField> DungeonClips::text(const std::string& name, double x, double y, double width,
                                                        double height, double size, uint32_t color, bool centred) {
  return res::CardClips::text(name, x, y, width, height, size, color, centred);
}

void DungeonClips::addReturnButton(platform::Sprite& screen, std::function<void(platform::DisplayObject*)> tapped) {
  auto ret = button("btn_returnBtn", "RETURN");
  ret->setPosition(836, 8);
  screen.addChild(std::move(ret));
  screen.addEventListener(
      platform::MouseEvent::CLICK,
      [tapped = std::move(tapped)](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); },
      false, 0, &screen);
}

void DungeonClips::showText(platform::TextField* field, const std::string& text, const std::string& fontName) {
  if (!field) return;
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, fontName);
}

std::unique_ptr<platform::Sprite> DungeonClips::buffIcon(int id) {
  static constexpr uint32_t kColours[] = {0xC04040, 0x40A040, 0x4060C0, 0xC0A030, 0x9040B0, 0x30A0A0};
  auto s = std::make_unique<platform::Sprite>();
  s->setName("buffImg" + std::to_string(id));
  const uint32_t colour = kColours[static_cast<unsigned>(id < 0 ? -id : id) % 6];
  res::drawFramedPlate(s->graphics(), 60, 60, 12, colour, 1, 2, 0xFFFFFF);
  s->addChild(res::CardClips::text("txt_id", 0, 16, 60, 28, 20, 0xFFFFFF, true))->setText(std::to_string(id));
  s->setMouseChildren(false);
  return s;
}

}  // namespace card::dungeons
