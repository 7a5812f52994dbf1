#include "card/res/dungeons/DungeonClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/FontUtil.h"
#include "platform/display/MovieClip.h"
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
