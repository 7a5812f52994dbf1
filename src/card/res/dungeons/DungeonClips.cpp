#include "card/res/dungeons/DungeonClips.h"

#include <cmath>
#include <map>

#include "card/res/MarkShapes.h"
#include "card/res/card/CardClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/pictures/ArtKit.h"
#include "card/util/FontUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Painter.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dungeons {

std::unique_ptr<platform::Sprite> DungeonClips::plate(const std::string& name, double width, double height,
                                                      uint32_t color) {
  return res::MarkShapes::screenPlate(name, width, height, color);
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

namespace {
// One kind's mark, drawn as what it stands for within 48 by 48.
std::unique_ptr<platform::Sprite> awardMark(int kind) {
  auto s = std::make_unique<platform::Sprite>();
  platform::Graphics& g = s->graphics();
  auto card = [&g](double x, double y, uint32_t fill) {
    g.beginFill(fill);
    g.lineStyle(2, 0xF0E0B0);
    g.drawRoundRect(x, y, 26, 36, 4);
    g.endFill();
  };
  switch (kind) {
    case 1:  // a gold coin
      g.beginFill(0xE8B830);
      g.lineStyle(3, 0x9A6A10);
      g.drawCircle(24, 24, 18);
      g.endFill();
      g.lineStyle(2, 0xFFE890);
      g.drawCircle(24, 24, 10);
      break;
    case 2:  // a blue crystal
      g.beginFill(0x40C8F0);
      g.lineStyle(2, 0xE0FAFF);
      g.moveTo(24, 4);
      g.lineTo(42, 20);
      g.lineTo(24, 44);
      g.lineTo(6, 20);
      g.lineTo(24, 4);
      g.endFill();
      break;
    case 3:  // a ticket with its torn edge
      g.beginFill(0xD05050);
      g.lineStyle(2, 0xFFD0A0);
      g.drawRoundRect(4, 12, 40, 24, 4);
      g.endFill();
      g.lineStyle(2, 0xFFD0A0);
      g.moveTo(32, 14);
      g.lineTo(32, 34);
      break;
    case 4:  // a card
      card(11, 6, 0x6050A0);
      break;
    case 5:  // a rune stone
      g.beginFill(0x8040B0);
      g.lineStyle(2, 0xE0C0FF);
      g.drawCircle(24, 24, 17);
      g.endFill();
      g.lineStyle(3, 0xE0C0FF);
      g.moveTo(24, 13);
      g.lineTo(24, 35);
      g.moveTo(16, 20);
      g.lineTo(32, 28);
      break;
    case 6:  // card chips: two card pieces apart
      card(4, 10, 0x6050A0);
      card(20, 4, 0x8070C0);
      break;
    default:  // a star
      g.beginFill(0xF0D040);
      g.lineStyle(2, 0xA07010);
      g.moveTo(24, 4);
      g.lineTo(30, 18);
      g.lineTo(44, 18);
      g.lineTo(33, 28);
      g.lineTo(37, 43);
      g.lineTo(24, 34);
      g.lineTo(11, 43);
      g.lineTo(15, 28);
      g.lineTo(4, 18);
      g.lineTo(18, 18);
      g.lineTo(24, 4);
      g.endFill();
      break;
  }
  return s;
}
}  // namespace

std::unique_ptr<platform::MovieClip> DungeonClips::awardType() {
  constexpr int kKinds = 7;
  auto m = std::make_unique<platform::MovieClip>(kKinds);
  m->setName("mc_awardType");
  for (int frame = 1; frame <= kKinds; ++frame) m->addChildOnFrames(awardMark(frame), frame, frame);
  m->gotoAndStop(1);
  m->setMouseEnabled(false);
  m->setMouseChildren(false);
  return m;
}

}  // namespace card::dungeons
