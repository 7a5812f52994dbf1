/*
 * Builds the battle board out of nested, named sprites that other code finds by child name. Most
 * builders start from named, draw a plate or rectangle on the sprite's own graphics and then add
 * text and child sprites, which lie above that drawing in the order they are added. The caller
 * owns the returned root, and the root owns its children. raceFrame alone keeps state between
 * calls, a cache of painted borders by colour.
 */
#include "card/res/fight/FightClips.h"

#include "card/res/FramedPlate.h"
#include <map>

#include "card/res/card/CardClips.h"
#include "card/res/pictures/ArtKit.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Painter.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

void rect(platform::Sprite& s, double x, double y, double w, double h, uint32_t colour, double alpha = 1) {
  s.graphics().beginFill(colour, alpha);
  s.graphics().drawRect(x, y, w, h);
  s.graphics().endFill();
}

// A slot placeholder: a plain rectangle of the card's size that the area
// keeps transparent; it only measures and takes taps.
std::unique_ptr<platform::Sprite> slot(const std::string& name, double x, double y, double w, double h) {
  // The rectangle is drawn from the local origin and the sprite is moved afterwards, so its bounds
  // match the card size exactly. Without the drawing the slot would have no size to measure and no
  // area to tap.
  auto s = FightClips::named(name);
  rect(*s, 0, 0, w, h, 0x000000);
  s->setPosition(x, y);
  return s;
}

}  // namespace

std::unique_ptr<platform::Sprite> FightClips::named(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  return s;
}

std::unique_ptr<platform::TextField> FightClips::text(const std::string& name, double x, double y, double width,
                                                      double height, double size, uint32_t colour, bool centred) {
  return CardClips::text(name, x, y, width, height, size, colour, centred);
}

std::unique_ptr<platform::Sprite> FightClips::button(const std::string& name, const std::string& label, double x,
                                                   double y, uint32_t fill, double width, double height) {
  auto b = named(name);
  drawFramedPlate(b->graphics(), width, height, 12, fill, 1, 3, 0xE8C878);
  // The label box is 1.4 times the font size and centred vertically: a height of 46 gives size 20,
  // a 28 px box and a top of 9.
  const double size = height >= 40 ? 20 : 14;
  b->addChild(FightClips::text("txt_label", 0, (height - size * 1.4) / 2, width, size * 1.4, size));
  // The cast holds because the child of that name was added as a text field just above. Renaming
  // one of the two means renaming both.
  static_cast<platform::TextField*>(b->getChildByName("txt_label"))->setText(label);
  b->setPosition(x, y);
  return b;
}

std::unique_ptr<platform::Sprite> FightClips::largeCard() {
  auto s = named("mc_LargeCard");
  drawFramedPlate(s->graphics(), kLargeWidth, kLargeHeight, 8, 0x1A1410, 1, 2, 0x806040);
  // The dark band ends at the card's bottom edge, 146 + 34 = 180, and backs txt_atk and txt_hp.
  // Those fields meet at x 59, leaving 2 px free on either side of the 118 px card.
  rect(*s, 4, 146, 110, 34, 0x000000, 0.6);
  s->addChild(text("txt_name", 4, 12, 110, 18, 13));
  s->addChild(text("txt_level", 4, 30, 50, 16, 11, 0xFFFFFF, false));
  s->addChild(text("txt_atk", 2, 146, 57, 18, 13));
  s->addChild(text("txt_hp", 59, 146, 57, 18, 13));
  s->addChild(text("txt_atkValue", 2, 120, 57, 22, 18));
  s->addChild(text("txt_hpValue", 59, 120, 57, 22, 18));
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::smallCard() {
  auto s = named("mc_SmallCard");
  drawFramedPlate(s->graphics(), kSmallWidth, kSmallHeight, 8, 0x1A1410, 1, 2, 0x806040);
  rect(*s, 4, 92, 110, 22, 0x000000, 0.6);
  s->addChild(text("txt_atk", 2, 94, 57, 18, 12));
  s->addChild(text("txt_hp", 59, 94, 57, 18, 12));
  // The disc and its 32 px wide number share the centre line x 16 inside the holder, so moving the
  // holder moves both. It is added last and therefore lies over the other labels.
  auto round = named("mc_roundCount");
  round->graphics().beginFill(0x402010, 1);
  round->graphics().drawCircle(16, 16, 15);
  round->graphics().endFill();
  round->addChild(text("txt_move", 0, 5, 32, 22, 16, 0xFFE060));
  round->setPosition(84, 2);
  s->addChild(std::move(round));
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::cardMask() {
  auto s = named("mc_CardMask");
  // This is 4 px smaller than a small card in both directions, which leaves a 2 px rim when it is
  // placed at (2, 2).
  rect(*s, 0, 0, 114, 114, 0x2A2A40);
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::mark() {
  auto s = named("mc_Mark");
  s->graphics().beginFill(0xFFE060, 1);
  // Centre and radius are equal, so the dot's bounds start at the origin and measure 16 by 16.
  s->graphics().drawCircle(8, 8, 8);
  s->graphics().endFill();
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::attackFrame() {
  auto s = named("mc_AttackFrame");
  // The plate measures 148 by 225 and starts at the origin, so whoever places it has to shift it:
  // centred behind a large card it belongs at (-15, -22.5).
  drawFramedPlate(s->graphics(), kLargeWidth + 30, kLargeHeight + 45, 16, 0xFF6020, 0.45, 4, 0xFFC040);
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::raceFrame(uint32_t colour) {
  auto s = named("cardFrame");
  // Painted once per colour: a metal border in the race's colour with gold
  // trims and corner studs, and a band under the name.
  static std::map<uint32_t, std::shared_ptr<platform::BitmapData>> painted;
  // The lookup inserts an empty pointer for a new colour and returns a reference to it, so the
  // assignment below fills the cache. Entries stay until the program ends, one bitmap per distinct
  // colour. The map has no lock, so calls must come from one thread.
  auto& picture = painted[colour];
  if (!picture) {
    picture = platform::BitmapData::create(110, 170, true, 0);
    platform::Painter p(*picture);
    const double b = 5;
    // With the even-odd rule the two nested rectangles fill as a 5 px ring, and the middle stays
    // transparent for the card's picture. The rule is switched off again before the next shapes.
    p.setEvenOdd(true);
    p.roundRect(0, 0, 110, 170, 7);
    p.roundRect(b, b, 110 - 2 * b, 170 - 2 * b, 4);
    art::metal(p, 0, 0, 110, 170, colour);
    p.fill();
    p.setEvenOdd(false);
    // An inset of 0.75 is half the 1.5 px stroke, so the line is not cut off at the bitmap's edge.
    p.roundRect(0.75, 0.75, 108.5, 168.5, 7);
    art::metal(p, 0, 0, 110, 170, art::kGold);
    p.stroke(1.5);
    // The inner trim runs half a pixel outside the opening, so its 1 px stroke covers the ring and
    // not the picture.
    p.roundRect(b - 0.5, b - 0.5, 111 - 2 * b, 171 - 2 * b, 4);
    p.stroke(1);
    p.roundRect(b, b, 110 - 2 * b, 18, 3);
    p.linear(0, b, 0, b + 18, {{0, art::alpha(art::darken(colour, 0.3), 0.9)}, {1, art::alpha(art::darken(colour, 0.7), 0.9)}});
    p.fill();
    // A stud of radius 2.6 centred 3 px from two edges stays inside the bitmap.
    for (double x : {3.0, 107.0})
      for (double y : {3.0, 167.0}) art::gem(p, x, y, 2.6, art::lighten(colour, 0.3));
  }
  auto* shown = s->addNew<platform::Bitmap>(picture);
  // The 110 by 170 border leaves 4 px at the left and right of a large card and 10 px at the top,
  // and ends flush with the bottom.
  shown->setPosition(4, 10);
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::cardPicture(std::shared_ptr<platform::BitmapData> picture, double width,
                                                         double height) {
  auto s = named("picture");
  // The picture is shared with every widget of the card; the bitmap only
  // shows it at the battle's size.
  auto* shown = s->addNew<platform::Bitmap>(picture, platform::Bitmap::PixelSnapping::Auto, true);
  // This guards against a null picture and a division by zero; the sprite is then returned
  // unscaled. The axes scale separately, so a 220 by 340 picture shown at 110 by 170 gets 0.5 on
  // both, while other proportions are stretched to fit.
  if (picture && picture->width() > 0 && picture->height() > 0) {
    shown->setScaleX(width / picture->width());
    shown->setScaleY(height / picture->height());
  }
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::cardTomb(double width, double height) {
  auto s = named("mc_CardTomb");
  auto& g = s->graphics();
  g.beginFill(0x1A1E26, 1);
  g.drawRect(0, 0, width, height);
  g.endFill();
  // A grey headstone on a dark mound.
  g.beginFill(0x2E3440, 1);
  g.drawEllipse(width * 0.1, height * 0.78, width * 0.8, height * 0.3);
  g.endFill();
  // The outline starts after the mound has been filled, so the headstone has an edge and the mound
  // has none. Coordinates are fractions of the size: at 100 by 100 the stone spans x 28 to 72 and
  // y 16 to 86.
  g.lineStyle(2, 0x3A404C);
  g.beginFill(0x707888, 1);
  g.moveTo(width * 0.28, height * 0.86);
  g.lineTo(width * 0.28, height * 0.4);
  g.curveTo(width * 0.28, height * 0.16, width * 0.5, height * 0.16);
  g.curveTo(width * 0.72, height * 0.16, width * 0.72, height * 0.4);
  g.lineTo(width * 0.72, height * 0.86);
  g.lineTo(width * 0.28, height * 0.86);
  g.endFill();
  // The cross is strokes without a fill; the second moveTo lifts the pen between its two bars.
  g.lineStyle(3, 0x4A505C);
  g.moveTo(width * 0.5, height * 0.3);
  g.lineTo(width * 0.5, height * 0.62);
  g.moveTo(width * 0.4, height * 0.4);
  g.lineTo(width * 0.6, height * 0.4);
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::cardArea() {
  auto area = named("mc_CardArea");
  auto field = named("mc_fightCardArea");
  // Names count from 1 while the offset counts from 0: mc_card1 lies at x 0 and mc_card5 at 520,
  // with 12 px between cards. Both areas stay at the origin here, so their place on the board is
  // up to the user of the clip.
  for (int i = 0; i < 5; ++i)
    field->addChild(slot("mc_card" + std::to_string(i + 1), i * kFieldSpacing, 0, kLargeWidth, kLargeHeight));
  area->addChild(std::move(field));
  auto hand = named("mc_handCardArea");
  for (int i = 0; i < 5; ++i)
    hand->addChild(slot("mc_readyCard" + std::to_string(i + 1), i * kHandSpacing, 0, kSmallWidth, kSmallHeight));
  // The graveyard slot takes the sixth place plus 15 px, x 640, so the gap before it is 22 px
  // instead of the 7 px between hand cards.
  hand->addChild(slot("mc_cardTomb", 5 * kHandSpacing + 15, 0, kSmallWidth, kSmallHeight));
  area->addChild(std::move(hand));
  return area;
}

std::unique_ptr<platform::Sprite> FightClips::headIcon() {
  auto s = named("mc_HeadIcon");
  drawFramedPlate(s->graphics(), 121, 128, 10, 0x202838, 1, 3, 0xC8A050);
  // The holder is empty and is added before the texts, so a portrait put into it later stays
  // beneath the name, level and card count.
  auto head = named("mc_head");
  head->setPosition(6, 6);
  s->addChild(std::move(head));
  s->addChild(text("txt_name", 0, 106, 121, 18, 13));
  s->addChild(text("txt_level", 80, -6, 38, 18, 13, 0xFFE060));
  s->addChild(text("txt_cards", 0, 90, 120, 18, 12));
  return s;
}

std::unique_ptr<platform::Sprite> FightClips::fightMainUI() {
  auto s = named("mc_FightMainUI");
  rect(*s, 0, 0, kBoardWidth, kBoardHeight, 0x2A2418);
  // The divider covers y 316 to 324, centred on the middle of the 640 px board.
  rect(*s, 0, 316, kBoardWidth, 8, 0x5A4A30);
  s->addChild(button("btn_auto", "Auto", 845, 160, 0x305030));
  s->addChild(button("btn_end", "End", 845, 345, 0x503030));
  // btn_attack takes the same place as btn_end and is added later, so it covers btn_end when both
  // are visible.
  s->addChild(button("btn_attack", "Attack", 845, 345, 0x804020));
  s->addChild(button("btn_skip", "Skip", 845, 400, 0x303850));
  auto info = named("mc_runeInfo");
  drawFramedPlate(info->graphics(), 300, 44, 10, 0x000000, 1, 2, 0xC8A050);
  info->addChild(text("txt_runeOpen", 0, 8, 300, 28, 20));
  // This centres the 300 by 44 banner on the board: 330 + 150 = 480 and 298 + 22 = 320. As the
  // last child it lies above the buttons.
  info->setPosition(330, 298);
  s->addChild(std::move(info));
  return s;
}

std::unique_ptr<platform::MovieClip> FightClips::roundController() {
  auto clip = std::make_unique<platform::MovieClip>(kRoundFrames);
  clip->setName("mc_roundController");
  auto disc = named("mc_disc");
  disc->graphics().beginFill(0x403020, 1);
  disc->graphics().drawCircle(0, 0, 34);
  disc->graphics().endFill();
  disc->setPosition(36, 36);
  clip->addChild(std::move(disc));
  auto arrow = named("mc_arrow");
  arrow->graphics().beginFill(0xFFC040, 1);
  // The arrow is drawn around its own origin and then moved to the disc's centre, so rotation
  // turns it about that point. Its tip, 32 px out, stays within the disc's radius of 34.
  arrow->graphics().moveTo(-8, 0);
  arrow->graphics().lineTo(8, 0);
  arrow->graphics().lineTo(0, 32);
  arrow->graphics().endFill();
  arrow->setPosition(36, 36);
  auto* arrowRaw = clip->addChild(std::move(arrow));
  clip->addChild(text("txt_round", 14, 24, 44, 24, 18));
  // Frame 1 points down at the lower side, the last frame up at the other.
  clip->setFrameHandler([arrowRaw](int frame) {
    // Twelve frames make eleven steps of about 16.4 degrees, from 0 at frame 1 to 180 at frame 12.
    // kRoundFrames must stay above 1, or the divisor becomes zero. The clip owns the arrow, which
    // keeps the captured pointer valid.
    arrowRaw->setRotation(180.0 * (frame - 1) / (kRoundFrames - 1));
  });
  clip->gotoAndStop(1);
  return clip;
}

std::unique_ptr<platform::Sprite> FightClips::tombFrame() {
  auto s = named("mc_TombFrame");
  s->graphics().lineStyle(3, 0x808080);
  // The outline runs 4 px outside a small card, so at the slot's own position it surrounds the
  // slot without covering it.
  s->graphics().drawRoundRect(-4, -4, kSmallWidth + 8, kSmallHeight + 8, 10);
  return s;
}

}  // namespace card::res
