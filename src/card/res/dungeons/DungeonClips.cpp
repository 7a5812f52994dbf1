#include "card/res/dungeons/DungeonClips.h"

#include <cmath>
#include <map>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/pictures/ArtKit.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/FontUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Painter.h"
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
  auto s = std::make_unique<platform::Sprite>();
  s->setName("buffImg" + std::to_string(id));
  // A symbol per buff, painted once per id: a sword, a shield, a heart, a
  // bolt, a flame or a drop on a badge of its own colour.
  static std::map<int, std::shared_ptr<platform::BitmapData>> painted;
  auto& picture = painted[id];
  if (!picture) {
    static constexpr uint32_t kColours[] = {0xB02828, 0x2A6A30, 0x24508C, 0xB08A20, 0x7A2CA0, 0x208A8A};
    const unsigned kind = static_cast<unsigned>(id < 0 ? -static_cast<int64_t>(id) : id) % 6;
    picture = platform::BitmapData::create(60, 60, true, 0);
    platform::Painter p(*picture);
    res::art::roundBadge(p, 30, 30, 29, kColours[kind], res::art::kGold);
    switch (kind) {
      case 0:
        res::art::swordSymbol(p, 30, 30, 38, M_PI / 4, 0xE0E4EC);
        break;
      case 1:
        res::art::heartSymbol(p, 30, 30, 16, 0xF05A78);
        break;
      case 2:
        res::art::shieldSymbol(p, 30, 30, 17, 0xC0CCE0);
        break;
      case 3:
        res::art::boltSymbol(p, 30, 30, 18, 0xFFE040);
        break;
      case 4:
        res::art::flameSymbol(p, 30, 30, 18, 0xFF7020, 0xFFE060);
        break;
      default:
        res::art::dropSymbol(p, 30, 30, 18, 0x60B8FF);
        break;
    }
  }
  s->addNew<platform::Bitmap>(picture);
  s->setMouseChildren(false);
  return s;
}

}  // namespace card::dungeons
