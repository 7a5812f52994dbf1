/*
 * Builds the map's clips out of vector shapes and text fields. The local helpers mark and text add
 * a named child to a parent and return a plain pointer that the parent owns; the public functions
 * return a new object to the caller or fill a sprite the caller passes in. Marks start hidden and
 * most fields start empty, so whoever uses a clip finds its children by name, then shows or fills
 * them. A child added later lies over the earlier ones, so the order of the calls decides what
 * covers what.
 */
#include "card/res/stage/StageClips.h"

#include <cmath>

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

constexpr uint32_t kGold = 0xC8A050;
constexpr uint32_t kPlate = 0x1E2A3A;

// Adds a hidden icon whose x and y are its top left corner, not its centre, because the circle is
// drawn about size / 2. With the mouse turned off it is not itself a target for clicks on the
// button it decorates.
platform::Sprite* mark(platform::Sprite& parent, const std::string& name, double x, double y, double size,
                       uint32_t colour, bool round = true) {
  auto* m = parent.addNew<platform::Sprite>();
  m->setName(name);
  m->setMouseEnabled(false);
  auto& g = m->graphics();
  g.lineStyle(2, 0x101010);
  g.beginFill(colour);
  if (round)
    g.drawCircle(size / 2, size / 2, size / 2);
  else
    g.drawRoundRect(0, 0, size, size, 6);
  g.endFill();
  m->setPosition(x, y);
  m->setVisible(false);
  return m;
}

platform::TextField* text(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                          double w, double h, double size, uint32_t colour = 0xFFFFFF,
                          platform::TextFormatAlign align = platform::TextFormatAlign::Center) {
  platform::TextField* t = addStaticText(parent, name, x, y, w, h, size);
  platform::TextFormat f("_sans", size, colour);
  f.align = align;
  // The format goes in before any text does, as the callers set the text on the returned field.
  t->setDefaultTextFormat(f);
  return t;
}

// The five-pointed star of the star picture, centred in a square of side s.
void drawStar(platform::Graphics& g, double s) {
  // For s = 28 the centre is 14, the tips lie 13 from it and the notches 5.85. The one pixel taken
  // off leaves room for half of the 1.5 wide outline.
  const double cx = s / 2, cy = s / 2, outer = s / 2 - 1, inner = outer * 0.45;
  g.lineStyle(1.5, 0x6A4A10);
  g.beginFill(0xFFD040);
  // Even steps are tips and odd steps notches, 36 degrees apart, beginning straight up because y
  // grows downwards. Step 10 lands on the first tip again and closes the outline.
  for (int i = 0; i <= 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + i * M_PI / 5;
    if (i == 0)
      g.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
    else
      g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  g.endFill();
}

}  // namespace

std::unique_ptr<platform::Sprite> StageClips::button(const std::string& name, const std::string& label, double width,
                                                     double height) {
  auto b = std::make_unique<platform::Sprite>();
  b->setName(name);
  // The label must not become the mouse target, so that a click reports the button itself.
  b->setMouseChildren(false);
  b->setButtonMode(true);
  drawFramedPlate(b->graphics(), width, height, 14, 0x6A3A18, 1, 2, kGold);
  // Centres a 28 high label: a height of 50 puts it at y = 11.
  text(*b, "txt_label", 0, height / 2 - 14, width, 28, 18);
  static_cast<platform::TextField*>(b->getChildByName("txt_label"))->setText(label);
  return b;
}

std::unique_ptr<platform::Sprite> StageClips::panelBackground(double width, double height) {
  auto bg = std::make_unique<platform::Sprite>();
  // Every plate gets this same name, so a parent that holds several should rename them, or a
  // lookup by name can't tell them apart.
  bg->setName("UI_BG");
  drawFramedPlate(bg->graphics(), width, height, 24, kPlate, 1, 3, kGold);
  return bg;
}

std::unique_ptr<platform::Sprite> StageClips::stageUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_StageUI");
  // The star count and the daily income stand on a plate at the top right.
  auto* plate = ui->addNew<platform::Sprite>();
  plate->setName("mc_mapInfo");
  plate->setMouseEnabled(false);
  drawFramedPlate(plate->graphics(), 250, 70, 16, kPlate, 1, 2, kGold);
  plate->setPosition(690, 100);
  // Both fields are children of ui and not of the plate, so they are looked up on ui, and their x
  // of 700 is 10 inside the plate's left edge at 690.
  text(*ui, "txt_starsCount", 700, 106, 230, 28, 20, 0xFFE080);
  text(*ui, "txt_mapProfit", 700, 136, 230, 28, 18);
  mark(*ui, "mc_monsterAttackIcon", 900, 70, 30, 0xD03030);
  auto oneKey = button("btn_oneKeyCleanMonster", "CLEAR", 110, 50);
  ui->addChild(std::move(oneKey));
  return ui;
}

// Adds to whatever the point already holds, so call it once for a point; a second call would stack
// a second set of children under the same names.
void StageClips::fillStagePoint(platform::Sprite& point) {
  auto* frame = point.addNew<platform::Sprite>();
  frame->setName("mc_stageFrame");
  drawFramedPlate(frame->graphics(), kPointWidth, 64, 18, 0x2C3E50, 1, 2, kGold);
  text(point, "stageName", 4, 6, kPointWidth - 8, 26, 16);
  text(point, "stageId", 4, 34, kPointWidth - 8, 24, 16, 0xFFE080);
  mark(point, "mc_lock", kPointWidth / 2 - 14, 18, 28, 0x808080, false);
  // Four of these marks share the top left corner. If two are shown together, the one added later
  // covers the other.
  mark(point, "mc_bossIcon", -10, -14, 28, 0xB02020);
  mark(point, "mc_mazeIcon", -10, -14, 28, 0x3070D0);
  mark(point, "mc_TeamMaze", -10, -14, 28, 0x30A060);
  mark(point, "mc_monsterIcon", kPointWidth - 18, -14, 28, 0xE07010);
  mark(point, "mc_hideStageIcon", -10, -14, 28, 0x9040C0);
}

// Draws a new picture at each call. To share one among many stars, the caller keeps the returned
// pointer and reuses it; the temporary sprite is needed only until draw has copied it into pixels.
std::shared_ptr<platform::BitmapData> StageClips::star() {
  constexpr int kSide = 28;
  platform::Sprite s;
  drawStar(s.graphics(), kSide);
  auto picture = platform::BitmapData::create(kSide, kSide, true, 0);
  picture->draw(s);
  return picture;
}

void StageClips::fillMapPoint(platform::Sprite& b) {
  drawFramedPlate(b.graphics(), kMapPointWidth, kMapPointHeight, 16, 0x34495E, 1, 2, kGold);
  text(b, "txt_mapSeq", 0, 12, kMapPointWidth, 34, 26, 0xFFE080);
  mark(b, "tag1", 4, 4, 12, 0x8090A0);
  // tag2 has the place and size of tag1 and lies over it, so showing tag2 is enough to cover tag1.
  mark(b, "tag2", 4, 4, 12, 0x40E040);
  mark(b, "tag3", kMapPointWidth - 16, 4, 12, 0xA04040);
  mark(b, "mc_lock", kMapPointWidth / 2 - 12, kMapPointHeight - 26, 24, 0x808080, false);
  mark(b, "mc_monsterIcon", kMapPointWidth - 20, kMapPointHeight - 22, 18, 0xE07010);
}

std::shared_ptr<platform::BitmapData> StageClips::mapPointShine() {
  // A plain fill of 126 by 76, 16 more than the button each way, which leaves an 8 pixel rim when
  // centred on it. The leading 0x50 is the alpha, about 31 percent.
  auto picture = platform::BitmapData::create(static_cast<int>(kMapPointWidth + 16),
                                              static_cast<int>(kMapPointHeight + 16), true, 0x50FFFFA0);
  return picture;
}

std::unique_ptr<platform::MovieClip> StageClips::stageButtonShine() {
  auto clip = std::make_unique<platform::MovieClip>(12);
  clip->setName("mc_StageButtonShine");
  // The frame handler keeps this plain pointer, so the ring must stay in the clip for as long as
  // the clip changes frames. Its alpha is 1 at frame 6 and 0.4 at frame 12, so the pulse has no
  // jump when frame 1 follows. The ring is drawn about the origin: place the clip at a button's
  // centre, not its corner.
  auto* ring = clip->addNew<platform::Shape>();
  ring->graphics().lineStyle(4, 0xFFF080);
  ring->graphics().drawRoundRect(-kMapPointWidth / 2 - 6, -kMapPointHeight / 2 - 6, kMapPointWidth + 12,
                                 kMapPointHeight + 12, 20);
  // A pulse of the ring's strength over the clip's frames.
  clip->setFrameHandler([ring](int frame) { ring->setAlpha(0.4 + 0.6 * std::abs(std::sin(frame * M_PI / 12))); });
  return clip;
}

std::unique_ptr<platform::Sprite> StageClips::stageSelectUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_StageSelectUI");
  for (int i = 0; i < 3; ++i) {
    auto bar = std::make_unique<platform::MovieClip>(2);
    bar->setName("mc_level" + std::to_string(i + 1));
    drawFramedPlate(bar->graphics(), 420, 56, 14, 0x2C3E50, 1, 2, kGold);
    // Frame 1, the locked look, dims the bar; frame 2 is the open look.
    auto* dim = bar->addNew<platform::Shape>();
    // Added before the pips, texts and marks, so it darkens the plate and leaves those bright.
    dim->setName("mc_dim");
    dim->graphics().beginFill(0x000000, 0.45);
    dim->graphics().drawRoundRect(0, 0, 420, 56, 14);
    dim->graphics().endFill();
    // The handler needs a pointer that outlives the move of bar into ui below. The object itself
    // stays where it is, so raw remains good, and as the bar owns its handler no ownership is
    // needed.
    platform::MovieClip* raw = bar.get();
    bar->setFrameHandler([raw](int frame) {
      if (auto* d = raw->getChildByName("mc_dim")) d->setVisible(frame == 1);
    });
    auto dif = std::make_unique<platform::MovieClip>(3);
    dif->setName("mc_dif");
    dif->setMouseEnabled(false);
    platform::MovieClip* difRaw = dif.get();
    // One, two or three pips: frame 3 is the easiest level's single pip.
    auto pips = [difRaw](int frame) {
      auto& g = difRaw->graphics();
      // Without this the old pips would stay: a change from frame 1 to frame 3 would still show
      // three.
      g.clear();
      g.beginFill(0xE05030);
      // Frame 1 draws 3 pips, frame 2 draws 2 and frame 3 draws 1.
      for (int p = 0; p < 4 - frame; ++p) g.drawCircle(10 + p * 16, 10, 6);
      g.endFill();
    };
    dif->setFrameHandler(pips);
    // The handler runs on frame changes only; the first frame is drawn now.
    pips(1);
    dif->setPosition(14, 18);
    bar->addChild(std::move(dif));
    text(*bar, "txt_passCondition", 70, 14, 280, 28, 18, 0xFFFFFF, platform::TextFormatAlign::Left);
    mark(*bar, "mc_treasure", 360, 12, 32, 0xE0B020, false);
    mark(*bar, "mc_tag", 392, 8, 22, 0x40C040);
    // The dim shape is visible from the start, so the locked look is right even if a jump to the
    // current frame runs no handler.
    bar->gotoAndStop(1);
    // The rows start at y 120, 186 and 252, 10 apart; the last ends at 308, above the energy line
    // at 322.
    bar->setPosition(90, 120 + i * 66);
    ui->addChild(std::move(bar));
  }
  for (int i = 0; i < 3; ++i) {
    auto* frame = ui->addNew<platform::Shape>();
    frame->setName("mc_starFrame" + std::to_string(i + 1));
    frame->graphics().lineStyle(2, 0x807050);
    frame->graphics().drawRoundRect(0, 0, 34, 34, 8);
    frame->setPosition(kPanelWidth / 2 - 64 + i * 44, 70);
  }
  static_cast<platform::TextField*>(
      text(*ui, "txt_energyLabel", 90, 322, 100, 30, 20, 0x80E0FF, platform::TextFormatAlign::Left))
      ->setText("ENERGY");
  text(*ui, "txt_move", 190, 322, 80, 30, 20, 0x80E0FF, platform::TextFormatAlign::Left);
  auto fight = button("btn_fight", "FIGHT", 130, 56);
  // Positioned before the move, since fight is null afterwards.
  fight->setPosition(kPanelWidth - 160, 326);
  ui->addChild(std::move(fight));
  auto find = button("btn_find", "EXPLORE", 130, 56);
  find->setPosition(kPanelWidth - 300, 326);
  ui->addChild(std::move(find));
  auto video = button("btn_video", "VIDEO", 100, 44);
  video->setPosition(20, 20);
  ui->addChild(std::move(video));
  return ui;
}

std::unique_ptr<platform::Sprite> StageClips::mazeUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_MazeUI");
  text(*ui, "txt_levelInfo", 60, 110, kPanelWidth - 120, 34, 24, 0xFFE080);
  platform::TextField* info = text(*ui, "txt_mazeInfo", 60, 160, kPanelWidth - 120, 90, 18);
  // Long text needs both settings to break over the lines of the 90 high box.
  info->setMultiline(true);
  info->setWordWrap(true);
  auto explore = button("btn_explore", "EXPLORE", 150, 56);
  explore->setPosition(kPanelWidth - 190, 270);
  ui->addChild(std::move(explore));
  auto reset = button("btn_reset", "RESET", 150, 56);
  reset->setPosition(40, 270);
  ui->addChild(std::move(reset));
  auto* free = mark(*ui, "mc_freeInfo", 200, 280, 36, 0x40C040);
  // mark() hides what it makes, so this one has to be shown here.
  free->setVisible(true);
  return ui;
}

// The name begins with a capital B, unlike the other buttons' names; lookups have to match it.
std::unique_ptr<platform::Sprite> StageClips::clearMazeButton() { return button("Btn_ClearMaze", "AUTO", 150, 46); }

}  // namespace card::res
