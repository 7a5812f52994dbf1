/*
 * Builds the maze's display trees from vector shapes and text fields, and hands each one to the
 * caller through a unique_ptr, attached to nothing. Screens reach the parts by child name, so a
 * renamed child breaks a lookup and not the build. Children paint in the order they are added,
 * which is why backings come first. Clips with several frames redraw from a frame handler that
 * holds a raw pointer to the clip itself or to a child it owns; the pointer lives as long as the
 * clip does. The builders also set up frame 1 by hand, so a clip has its picture before the
 * handler first runs.
 */
#include "card/res/teamMaze/TeamMazeMapClips.h"

#include <array>
#include <cmath>
#include <string>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::res {

using platform::Graphics;
using platform::MovieClip;
using platform::Sprite;

namespace {

// The sprite still belongs to the caller, so a raw pointer that is needed later has to be taken
// before the sprite is moved into a parent.
std::unique_ptr<Sprite> named(const char* name, double x = 0, double y = 0) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  s->setPosition(x, y);
  return s;
}

// A figure standing with its feet at (cx, foot).
void drawFigure(Graphics& g, double cx, double foot, uint32_t cloak, uint32_t trim) {
  // The token reuses one Graphics for its pictures, so the previous one has to be wiped first.
  g.clear();
  g.beginFill(0x000000, 0.25);
  g.drawEllipse(cx - 26, foot - 8, 52, 14);
  g.endFill();
  // The line style is set after the shadow, which keeps the shadow free of an outline; the body,
  // head and belt get one.
  g.lineStyle(2, trim);
  g.beginFill(cloak);
  g.moveTo(cx - 22, foot);
  g.lineTo(cx - 14, foot - 52);
  g.lineTo(cx + 14, foot - 52);
  g.lineTo(cx + 22, foot);
  g.lineTo(cx - 22, foot);
  g.endFill();
  g.beginFill(0xF0C8A0);
  g.drawCircle(cx, foot - 64, 13);
  g.endFill();
  g.beginFill(trim);
  g.drawRect(cx - 16, foot - 34, 32, 5);
  g.endFill();
}

// Measures run upwards from the foot: the body spans foot - 34 to foot - 4, the lid foot - 50 to
// foot - 32, so the two overlap by 2 and no gap shows between them. The lock, drawn last, lies
// across that seam.
void drawChest(Graphics& g, double cx, double foot, uint32_t wood, uint32_t metal) {
  g.clear();
  g.lineStyle(2, metal);
  g.beginFill(wood);
  g.drawRect(cx - 26, foot - 34, 52, 30);
  g.endFill();
  g.beginFill(wood);
  g.drawRoundRect(cx - 26, foot - 50, 52, 18, 10);
  g.endFill();
  g.beginFill(metal);
  g.drawRect(cx - 5, foot - 36, 10, 12);
  g.endFill();
}

// Body, eyes and horns scale with size, while the shadow's height and the crown's spikes are
// fixed. Size 30 gives a body 48 wide and 51 high that rests on the foot line, with horn tips 63
// above it.
void drawMonster(Graphics& g, double cx, double foot, double size, uint32_t skin, bool horns, bool crown) {
  g.clear();
  g.beginFill(0x000000, 0.25);
  g.drawEllipse(cx - size, foot - 8, size * 2, 14);
  g.endFill();
  g.lineStyle(2, 0x201010);
  g.beginFill(skin);
  g.drawEllipse(cx - size * 0.8, foot - size * 1.7, size * 1.6, size * 1.7);
  g.endFill();
  g.beginFill(0xFFFFFF);
  g.drawCircle(cx - size * 0.3, foot - size * 1.15, size * 0.16);
  g.drawCircle(cx + size * 0.3, foot - size * 1.15, size * 0.16);
  g.endFill();
  g.beginFill(0x200000);
  g.drawCircle(cx - size * 0.3, foot - size * 1.15, size * 0.07);
  g.drawCircle(cx + size * 0.3, foot - size * 1.15, size * 0.07);
  g.endFill();
  if (horns) {
    g.beginFill(0xE8E0C8);
    g.moveTo(cx - size * 0.6, foot - size * 1.5);
    g.lineTo(cx - size * 0.8, foot - size * 2.1);
    // The second moveTo starts a new outline within the same fill, so the two horns are separate
    // triangles. Their last edges are not drawn; the fill closes them.
    g.lineTo(cx - size * 0.3, foot - size * 1.65);
    g.moveTo(cx + size * 0.6, foot - size * 1.5);
    g.lineTo(cx + size * 0.8, foot - size * 2.1);
    g.lineTo(cx + size * 0.3, foot - size * 1.65);
    g.endFill();
  }
  if (crown) {
    g.beginFill(0xF0C030);
    // This is the top of the body's ellipse. The crown's base sits 4 below it, so that the band
    // bites into the curved head instead of floating over it.
    const double top = foot - size * 1.7;
    g.moveTo(cx - size * 0.5, top + 4);
    g.lineTo(cx - size * 0.5, top - 16);
    g.lineTo(cx - size * 0.25, top - 6);
    g.lineTo(cx, top - 20);
    g.lineTo(cx + size * 0.25, top - 6);
    g.lineTo(cx + size * 0.5, top - 16);
    g.lineTo(cx + size * 0.5, top + 4);
    g.endFill();
  }
}

// There is no clear here, because the orb is added to a monster already drawn. It has to follow
// drawMonster, whose own clear would wipe it.
void drawOrb(Graphics& g, double cx, double cy, uint32_t colour) {
  g.lineStyle(2, 0xFFFFFF, 0.8);
  g.beginFill(colour, 0.85);
  g.drawCircle(cx, cy, 16);
  g.endFill();
}

// One picture of the token, its feet at (52, 145).
void drawRolePicture(Graphics& g, int picture) {
  constexpr double cx = 52, foot = 145;
  static const std::array<uint32_t, 5> cloaks{0x3060C0, 0x30A060, 0xA04040, 0x8050B0, 0xC09030};
  // The range check also guards the array: picture 1 reads cloak 0 and picture 5 reads cloak 4.
  if (picture >= 1 && picture <= 5) {
    drawFigure(g, cx, foot, cloaks[static_cast<size_t>(picture - 1)], 0xF0E0B0);
  } else if (picture == 6) {
    drawChest(g, cx, foot, 0x8A5A2A, 0xB08040);
  } else if (picture == 7) {
    drawChest(g, cx, foot, 0x6A4A3A, 0xD0D0E0);
  } else if (picture == 8) {
    drawChest(g, cx, foot, 0x7A3A1A, 0xF0C030);
  } else if (picture == 9) {
    drawMonster(g, cx, foot, 26, 0x50A040, false, false);
  } else if (picture == 10) {
    drawMonster(g, cx, foot, 30, 0x8040A0, true, false);
  } else if (picture == 11) {
    drawMonster(g, cx, foot, 36, 0xB03020, true, true);
  } else if (picture == 12) {
    drawMonster(g, cx, foot, 28, 0x505060, false, false);
    // The orb's centre is at y 65 and its radius 16, so it ends at 81; the body of size 28 begins
    // near 97, which leaves the orb hanging above the head.
    drawOrb(g, cx, foot - 80, 0x40A0FF);
  } else if (picture == 13) {
    drawMonster(g, cx, foot, 28, 0x505060, false, false);
    drawOrb(g, cx, foot - 80, 0xFF4030);
  } else {
    // A number outside 1 to 13 leaves the picture empty instead of keeping the last one.
    g.clear();
  }
}

std::unique_ptr<platform::TextField> label(const char* name, double x, double y, double w, double h, double size,
                                           uint32_t colour = 0xFFFFFF, bool centred = true) {
  return CardClips::text(name, x, y, w, h, size, colour, centred);
}

// The handler keeps its own copy of draw, since the argument may be a temporary that dies with the
// call. The raw pointer stays good when the unique_ptr is moved, because the clip itself does not
// change its address. Unlike the other clips here, this one is not stopped, so it runs on its own.
std::unique_ptr<MovieClip> pulsing(const char* name, int frames, const std::function<void(Graphics&, int)>& draw) {
  auto mc = std::make_unique<MovieClip>(frames);
  mc->setName(name);
  MovieClip* raw = mc.get();
  mc->setFrameHandler([raw, draw](int f) { draw(raw->graphics(), f); });
  draw(mc->graphics(), 1);
  return mc;
}

void drawArrow(Graphics& g, int frame, double angle) {
  g.clear();
  // The sine has a period of 12 frames, the length of the arrow clips, so the loop closes without
  // a jump: 1.15 at frame 3, 0.85 at frame 9 and back to 1 at frame 12.
  const double grow = 1 + 0.15 * std::sin(frame * 3.14159 / 6);
  const double c = std::cos(angle), s = std::sin(angle);
  // Turns a point given along and across the arrow's direction by the angle, then scales it. With
  // the angle at a quarter turn, pt(62, 0) becomes (0, 62) times grow, which is downwards as y
  // grows down the screen.
  auto pt = [&](double along, double across) {
    return std::pair<double, double>{(along * c - across * s) * grow, (along * s + across * c) * grow};
  };
  g.lineStyle(2, 0x603000);
  g.beginFill(0xFFD040, 0.95);
  auto p = pt(62, 0);
  g.moveTo(p.first, p.second);
  p = pt(40, -16);
  g.lineTo(p.first, p.second);
  p = pt(40, 16);
  g.lineTo(p.first, p.second);
  p = pt(62, 0);
  g.lineTo(p.first, p.second);
  g.endFill();
  // A wide clear hit area over the neighbour cell.
  g.lineStyle(0, 0, 0);
  g.beginFill(0x000000, 0.01);
  // 83 is the side of a cell (kCell), so the square centres on the next cell when grow is 1. The
  // centre goes through pt and sways with the pulse, from about 70.6 to 95.5, while the side stays
  // 72.
  p = pt(83, 0);
  g.drawRect(p.first - 36, p.second - 36, 72, 72);
  g.endFill();
}

std::unique_ptr<Sprite> plate(const char* name, double w, double h, uint32_t fill = 0x1C2A44) {
  auto s = named(name);
  drawFramedPlate(s->graphics(), w, h, 16, fill, 1, 3, 0xC8A050);
  return s;
}

std::unique_ptr<Sprite> textButton(const char* name, const char* text, double x, double y) {
  auto b = IllustratedClips::button(name, text);
  b->setPosition(x, y);
  return b;
}

}  // namespace

std::unique_ptr<MovieClip> TeamMazeMapClips::teamRole() {
  auto mc = std::make_unique<MovieClip>(13);
  mc->setName("mc_TeamRole");
  // The frames are alternatives and not an animation, so the clip must stand still until a picture
  // is chosen.
  mc->stop();
  auto picture = named("mc_picture");
  // Taken before the move below, after which the unique_ptr is empty. The token owns both the
  // picture and the handler that draws on it.
  Sprite* pic = picture.get();
  mc->addChild(std::move(picture));
  mc->setFrameHandler([pic](int f) { drawRolePicture(pic->graphics(), f); });
  drawRolePicture(pic->graphics(), 1);
  // The ring is drawn around its own origin, which is placed at the figure's feet, and being added
  // after the picture it paints over them.
  auto self = named("mc_self", 52, 145);
  self->graphics().lineStyle(3, 0xFFE040);
  self->graphics().drawEllipse(-32, -10, 64, 20);
  mc->addChild(std::move(self));
  auto bg = named("mc_bg", 2, 148);
  bg->graphics().beginFill(0x000000, 1);
  bg->graphics().drawRoundRect(0, 0, 100, 20, 8);
  bg->graphics().endFill();
  mc->addChild(std::move(bg));
  // Level and name share the strip of mc_bg: the level fills x 2 to 28 and the name 26 to 102,
  // where the strip ends.
  mc->addChild(label("txt_Level", 2, 148, 26, 20, 13, 0xFFE080));
  mc->addChild(label("txt_name", 26, 148, 76, 20, 13));
  // Frame n writes the number n, so a count is shown by going to that frame, within 1 to 20.
  auto num = std::make_unique<MovieClip>(20);
  num->setName("mc_Num");
  num->stop();
  num->setPosition(30, 64);
  platform::TextField* digits = num->addChild(label("txt_num", 0, 0, 44, 40, 32, 0xFF5030));
  digits->setText("1");
  num->setFrameHandler([digits](int f) { digits->setText(std::to_string(f)); });
  mc->addChild(std::move(num));
  auto chat = named("mc_chat", -96.7, -10);
  drawFramedPlate(chat->graphics(), 190, 52, 12, 0xFFFFF0, 1, 2, 0x806040);
  chat->addChild(CardClips::text("txt_chat", 8, 6, 174, 40, 14, 0x202020));
  // The mouse sees the bubble as one object; the text field inside is not a target of its own.
  chat->setMouseChildren(false);
  mc->addChild(std::move(chat));
  auto buff = std::make_unique<MovieClip>(2);
  buff->setName("mc_Buff");
  buff->stop();
  buff->setPosition(80, 70);
  MovieClip* b = buff.get();
  // Shared by the handler and the first drawing below. It captures only the raw pointer, so
  // copying it into the handler is cheap and refers to the same clip.
  auto drawBuff = [b](int f) {
    Graphics& g = b->graphics();
    g.clear();
    g.lineStyle(2, 0xFFFFFF);
    g.beginFill(f == 1 ? 0xE03020 : 0x3080F0);
    g.drawCircle(0, 0, 11);
    g.endFill();
    // The arrowhead comes after endFill, so it is a white stroke on the disc and not part of the
    // fill.
    g.moveTo(-5, 4);
    g.lineTo(0, -6);
    g.lineTo(5, 4);
  };
  buff->setFrameHandler(drawBuff);
  drawBuff(1);
  mc->addChild(std::move(buff));
  return mc;
}

std::unique_ptr<MovieClip> TeamMazeMapClips::chestEffect() {
  return pulsing("mc_TeamMazeBaoXiang", 12, [](Graphics& g, int f) {
    g.clear();
    // f % 6 runs from 0 to 5, so the 12 frames hold two pulses. At frame 5 the alpha is 0.40 and
    // the radius 15; at frame 6 they drop back to 0.15 and 10.
    g.beginFill(0xFFF0A0, 0.15 + 0.05 * (f % 6));
    g.drawCircle(20, -20, 10 + f % 6);
    g.endFill();
  });
}

std::unique_ptr<MovieClip> TeamMazeMapClips::bossEffect() {
  return pulsing("mc_TeamMazeBoss", 12, [](Graphics& g, int f) {
    g.clear();
    g.lineStyle(3, 0xFF4020, 0.3 + 0.05 * (f % 6));
    // No fill is begun, so this is a bare ring. Its top stays at y 20 and only the height changes,
    // 26 to 31, so it swells downwards.
    g.drawEllipse(-46, 20, 92, 26 + f % 6);
  });
}

std::unique_ptr<MovieClip> TeamMazeMapClips::teamGrid() {
  auto mc = std::make_unique<MovieClip>(8);
  mc->setName("mc_TeamGrid");
  mc->stop();
  MovieClip* raw = mc.get();
  auto draw = [raw](int f) {
    Graphics& g = raw->graphics();
    static const std::array<uint32_t, 8> stone{0x6A6458, 0x625C52, 0x706A5C, 0x5E5A50,
                                               0x68645A, 0x6E6656, 0x646052, 0x5A564C};
    g.clear();
    g.lineStyle(1, 0x3A362E);
    // Frames count from 1 and the array from 0. The mask works because there are 8 colours, a
    // power of two, and it keeps the index within 0 to 7 whatever f is.
    g.beginFill(stone[static_cast<size_t>((f - 1) & 7)]);
    g.drawRect(0, 0, kCell, kCell);
    g.endFill();
    g.lineStyle(1, 0x4A463C, 0.6);
    // The frame number shifts the two cracks so that tiles differ in more than colour. The first
    // starts at x 13 on frame 1 and at x 48 on frame 8; both stay inside the 83 unit square.
    g.moveTo(8 + f * 5, 10);
    g.lineTo(30 + f * 3, 34);
    g.moveTo(50, 60 - f * 2);
    g.lineTo(74, 70 - f);
  };
  mc->setFrameHandler(draw);
  draw(1);
  return mc;
}

// The bar stands upright, 18 wide and 96 high, so it is longer than a cell's side.
std::unique_ptr<Sprite> TeamMazeMapClips::wallRow() {
  auto s = named("mc_WallRow");
  s->graphics().lineStyle(2, 0x2A1A0A);
  s->graphics().beginFill(0x9A7A50);
  s->graphics().drawRect(8, 16, 18, 96);
  s->graphics().endFill();
  // With the mouse off, the bar is not itself the target of a click that lands on it.
  s->setMouseEnabled(false);
  return s;
}

// The bar lies flat, 92 wide and 18 high, set 8 in from the clip's origin both ways.
std::unique_ptr<Sprite> TeamMazeMapClips::wallCol() {
  auto s = named("mc_WallCol");
  s->graphics().lineStyle(2, 0x2A1A0A);
  s->graphics().beginFill(0x9A7A50);
  s->graphics().drawRect(8, 8, 92, 18);
  s->graphics().endFill();
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<Sprite> TeamMazeMapClips::moveEffect() {
  auto s = named("mc_TeamMoveEff");
  const std::array<std::pair<const char*, double>, 4> arrows{
      {{"mc_up", -3.14159 / 2}, {"mc_down", 3.14159 / 2}, {"mc_left", 3.14159}, {"mc_right", 0}}};
  for (const auto& [name, angle] : arrows) {
    // A structured binding cannot be captured by a lambda in C++17, hence the plain copy.
    const double a = angle;
    s->addChild(pulsing(name, 12, [a](Graphics& g, int f) { drawArrow(g, f, a); }));
  }
  return s;
}

std::unique_ptr<Sprite> TeamMazeMapClips::teamMazeMap() {
  auto s = named("mc_TeamMazeMap");
  Graphics& g = s->graphics();
  g.beginFill(0x1A1410);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  // The top bar goes into the same Graphics as the backdrop, after it, and so lies under the
  // children added below.
  drawFramedPlate(g, 960, 70, 0, 0x2A2018, 1, 3, 0xC8A050);
  auto name = std::make_unique<MovieClip>(4);
  name->setName("mc_name");
  name->stop();
  name->setPosition(330, 8);
  platform::TextField* title = name->addChild(label("txt_title", 0, 0, 300, 36, 26, 0xFFE8A0));
  name->setFrameHandler([title](int f) {
    static const std::array<const char*, 4> titles{"Tower of Embers", "Tower of Frost", "Tower of Storms",
                                                   "Tower of Shadows"};
    // The frame picks the title, 1 to 4, and the mask wraps other numbers back into the array.
    title->setText(titles[static_cast<size_t>((f - 1) & 3)]);
  });
  title->setText("Tower of Embers");
  s->addChild(std::move(name));
  // The counters: easy, elite and boss monsters beaten, members, time, stamina.
  auto counter = [&](const char* txt, double x, uint32_t colour, int picture) {
    // The icons share one name, so a lookup by name cannot tell them apart; only the text fields
    // have names of their own.
    auto icon = named("mc_counterIcon", x, 42);
    Graphics& ig = icon->graphics();
    ig.beginFill(colour);
    ig.drawCircle(0, 0, 9 - picture);
    ig.endFill();
    s->addChild(std::move(icon));
    s->addChild(label(txt, x + 12, 32, 70, 24, 18, 0xFFFFFF, false));
  };
  counter("txt_monster", 30, 0x50A040, 0);
  counter("txt_jinyin", 130, 0x8040A0, 0);
  counter("txt_boss", 230, 0xB03020, 0);
  counter("txt_num", 700, 0x3060C0, 0);
  s->addChild(label("txt_Time", 800, 32, 140, 24, 18, 0xFFE080));
  auto stam = named("mc_stam", 660, 8);
  stam->graphics().beginFill(0x000000, 0.4);
  stam->graphics().drawRoundRect(0, 0, 140, 24, 10);
  stam->graphics().endFill();
  stam->addChild(label("txt_stam", 0, 2, 140, 22, 16));
  s->addChild(std::move(stam));
  // An empty holder at this point. The buttons are added after it, so they paint over whatever it
  // is given.
  auto maze = named("mc_maze", 65, 150);
  s->addChild(std::move(maze));
  s->addChild(textButton("btn_return", "QUIT", 12, 580));
  s->addChild(textButton("btn_cardEdit", "DECK", 140, 580));
  s->addChild(textButton("btn_help", "RULES", 268, 580));
  s->addChild(textButton("btn_refresh", "REFRESH", 396, 580));
  s->addChild(textButton("btn_popChat", "CHAT", 836, 580));
  // Makes an empty, hidden sprite: it shows nothing, yet a lookup by its name succeeds.
  auto idle = [&](const char* n, double x, double y) {
    auto b = named(n, x, y);
    b->setVisible(false);
    s->addChild(std::move(b));
  };
  idle("btn_chat", 0, 0);
  idle("btn_victory", 0, 0);
  s->addChild(label("txt_chat", 500, 590, 300, 24, 14, 0xFFFFFF, false));
  s->addChild(label("txt_chat_Test", 500, 614, 300, 20, 12, 0xFFFFFF, false));
  return s;
}

std::unique_ptr<Sprite> TeamMazeMapClips::chatContent() {
  auto s = plate("mc_ChatContent", 420, 60);
  auto input = CardClips::text("txt_chat", 12, 14, 290, 32, 18, 0x202020);
  input->setType(platform::TextFieldType::Input);
  input->setBackground(true);
  input->setBackgroundColor(0xFFFFF0);
  // The field has to take the mouse, or a click could not put the caret into it.
  input->setMouseEnabled(true);
  s->addChild(std::move(input));
  auto send = IllustratedClips::button("btn_send", "SEND");
  send->setPosition(306, 5);
  s->addChild(std::move(send));
  return s;
}

std::unique_ptr<MovieClip> TeamMazeMapClips::bless(int towerId) {
  static const std::array<uint32_t, 4> colours{0xFF8030, 0x80D0FF, 0xC0A0FF, 0x6040A0};
  // The mask picks one of four colours for an arbitrary id: tower 1 takes the first, 4 the last, 5
  // the first again and 0 the last.
  const uint32_t colour = colours[static_cast<size_t>((towerId - 1) & 3)];
  auto mc = pulsing("mc_TeamMazeBless", 36, [colour](Graphics& g, int f) {
    g.clear();
    // The ring grows from radius 24 at frame 1 to 164 at frame 36, while its alpha falls from
    // 0.975 to 0.1. The divisor must be 40.0: with whole numbers f / 40 would be 0 throughout and
    // nothing would fade.
    const double r = 20 + f * 4;
    g.lineStyle(6, colour, 1 - f / 40.0);
    g.drawCircle(130, 130, r);
    g.beginFill(colour, 0.4 * (1 - f / 40.0));
    g.drawCircle(130, 130, r * 0.6);
    g.endFill();
  });
  // Replaces the name given by pulsing. The id is used as passed, without the wrapping applied to
  // the colour.
  mc->setName("mc_TeamMazeBless_" + std::to_string(towerId));
  // The ring spreads far beyond its start, so it must not catch clicks meant for what lies below.
  mc->setMouseEnabled(false);
  return mc;
}

std::unique_ptr<Sprite> TeamMazeMapClips::reviveTips() {
  auto s = plate("mc_ReviveTips", 460, 260);
  // Centres the 460 by 260 plate on a 960 by 640 screen: (960 - 460) / 2 = 250 and (640 - 260) / 2
  // = 190.
  s->setPosition(250, 190);
  auto tips = CardClips::text("tipsTxt", 30, 50, 400, 90, 20, 0xFFFFFF);
  tips->setWordWrap(true);
  tips->setMultiline(true);
  s->addChild(std::move(tips));
  s->addChild(textButton("btn_noCnd", "IN PLACE", 60, 180));
  s->addChild(textButton("btn_Legion", "RETURN", 290, 180));
  auto close = named("btn_close", 420, 8);
  close->graphics().lineStyle(4, 0xFFFFFF);
  close->graphics().beginFill(0xA03020);
  close->graphics().drawCircle(16, 16, 16);
  close->graphics().endFill();
  // The X is stroked after endFill with the white line style that is still in force.
  close->graphics().moveTo(8, 8);
  close->graphics().lineTo(24, 24);
  close->graphics().moveTo(24, 8);
  close->graphics().lineTo(8, 24);
  close->setButtonMode(true);
  s->addChild(std::move(close));
  return s;
}

std::unique_ptr<Sprite> TeamMazeMapClips::teamMazeEnd() {
  auto s = named("mc_TeamMazeEnd");
  // The dimming is drawn on the root itself and not on a child, so the shift at the end of this
  // method leaves it in place.
  s->graphics().beginFill(0x000000, 0.6);
  s->graphics().drawRect(0, 0, 960, 640);
  s->graphics().endFill();
  // Down to the prompt under the marks, so that it too stands on the plate.
  auto panel = named("mc_plate", 180, -10);
  drawFramedPlate(panel->graphics(), 600, 540, 20, 0x1C2A44, 1, 3, 0xC8A050);
  s->addChild(std::move(panel));
  // Both banners stand on the same spot and start visible, the later one on top, so the screen has
  // to hide the one that does not apply.
  auto banner = [&](const char* name, const char* word, uint32_t colour) {
    auto b = named(name, 300, 20);
    drawFramedPlate(b->graphics(), 360, 70, 30, colour, 1, 3, 0xFFE8A0);
    b->addChild(label("txt_banner", 0, 14, 360, 44, 36, 0xFFFFFF))->setText(word);
    b->setMouseChildren(false);
    s->addChild(std::move(b));
  };
  banner("mc_Victory", "VICTORY", 0x3A7A30);
  banner("mc_failed", "DEFEAT", 0x7A3030);
  auto desc = named("MC_Desc", 220, 120);
  const std::array<std::pair<const char*, const char*>, 5> marks{
      {{"mc_Time", "Time"}, {"mc_Exp", "EXP"}, {"mc_Prop", "Chips"}, {"mc_first", "First"}, {"mc_MVP", "MVP"}}};
  double y = 0;
  for (const auto& [name, word] : marks) {
    auto m = named(name, 0, y);
    m->addChild(label("txt_mark", 0, 0, 120, 28, 20, 0xFFE080, false))->setText(word);
    desc->addChild(std::move(m));
    // The std::string makes this compare the text and not two pointers. The larger step leaves
    // room for the three chip lines: the marks fall at 0, 44, 88, 208 and 252, which with the
    // holder's 120 gives 328 and 372, the heights of txt_first and txt_MVP below.
    y += name == std::string("mc_Prop") ? 120 : 44;
  }
  desc->addChild(label("txt_tips", 0, 320, 520, 26, 16, 0xC0C0C0, false));
  s->addChild(std::move(desc));
  s->addChild(label("txt_Time", 360, 120, 300, 28, 20, 0xFFFFFF, false));
  s->addChild(label("txt_Exp", 360, 164, 300, 28, 20, 0xFFFFFF, false));
  s->addChild(label("txt_Prop1", 360, 208, 300, 28, 20, 0xFFFFFF, false));
  s->addChild(label("txt_Prop2", 360, 244, 300, 28, 20, 0xFFFFFF, false));
  s->addChild(label("txt_Prop3", 360, 280, 300, 28, 20, 0xFFFFFF, false));
  s->addChild(label("txt_first", 360, 328, 300, 28, 20, 0xFFFFFF, false));
  s->addChild(label("txt_MVP", 360, 372, 300, 28, 20, 0xFFFFFF, false));
  s->addChild(label("txt_click", 180, 560, 600, 30, 20, 0xFFE8A0));
  // The plate sits in the middle of the screen.
  for (int i = 0; i < s->numChildren(); ++i) {
    platform::DisplayObject* c = s->getChildAt(i);
    // Only direct children are moved; the marks go along with MC_Desc and so stay level with their
    // values. txt_click keeps its 560, inside the plate, which now spans 60 to 600. A child added
    // after this loop needs its final y.
    if (c->name() != "txt_click") c->setY(c->y() + 70);
  }
  return s;
}

std::unique_ptr<Sprite> TeamMazeMapClips::teamMazeIntro() {
  auto s = plate("mc_TeamMazeIntro", 640, 440);
  s->setPosition(160, 100);
  s->addChild(label("txt_title", 20, 16, 600, 36, 26, 0xFFE8A0));
  auto content = CardClips::text("txt_content", 30, 70, 580, 340, 17, 0xFFFFFF);
  content->setWordWrap(true);
  content->setMultiline(true);
  s->addChild(std::move(content));
  // Clicks on the title or the text go to the plate as a whole.
  s->setMouseChildren(false);
  return s;
}

}  // namespace card::res
