#include "card/res/factionBattle/FactionClips.h"

#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/res/ClipParts.h"
#include "card/res/FramedPlate.h"
#include "card/res/MarkShapes.h"
#include "card/res/StaticText.h"
#include "card/res/arena/ArenaClips.h"
#include "card/res/menu/PlainControls.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"

namespace card::factionBattle {

namespace {

using res::ClipParts;
using res::MarkShapes;

constexpr uint32_t kRed = 0xC83228;
constexpr uint32_t kBlue = 0x2F6FD0;

// A panel's backing, opaque: nothing under a panel reads through it.
void plate(platform::Sprite& parent, double x, double y, double w, double h) {
  MarkShapes::goldPlateAt(parent, "", x, y, w, h, 22, 0x2A1E14, 1, 3);
}

// A banner of a camp's colour with a crossed-swords emblem.
void campBanner(platform::Sprite& parent, const char* name, double x, double y, uint32_t colour) {
  auto* b = parent.addNew<platform::Sprite>();
  b->setName(name);
  b->setPosition(x, y);
  auto& g = b->graphics();
  g.beginFill(colour);
  g.moveTo(0, 0);
  g.lineTo(60, 0);
  g.lineTo(60, 70);
  g.lineTo(30, 56);
  g.lineTo(0, 70);
  g.lineTo(0, 0);
  g.endFill();
  MarkShapes::cross(g, 14, 14, 32, 4, 0xF0E0B0);
  b->setMouseEnabled(false);
}

void icon(platform::Sprite& parent, const char* name, double x, double y, uint32_t colour, bool gem) {
  auto* s = parent.addNew<platform::Sprite>();
  s->setName(name);
  s->setPosition(x, y);
  auto& g = s->graphics();
  if (gem) {
    MarkShapes::diamond(g, 0, 0, 24, 26, 10, colour);
  } else {
    g.beginFill(colour);
    g.drawCircle(12, 12, 12);
    g.endFill();
  }
  s->setMouseEnabled(false);
}

}  // namespace

std::unique_ptr<platform::Sprite> FactionClips::signUpPanel() {
  auto p = ClipParts::named("mc_SignUpPanel");
  plate(*p, 130, 70, 700, 500);
  campBanner(*p, "mc_red", 220, 120, kRed);
  campBanner(*p, "mc_blue", 680, 120, kBlue);
  res::addStaticText(*p, "txt_factionName1", 160, 200, 180, 30, 22);
  res::addStaticText(*p, "txt_factionName2", 620, 200, 180, 30, 22);
  res::addStaticText(*p, "txt_tip", 170, 250, 620, 90, 20, true);
  res::addStaticText(*p, "txt_info", 250, 360, 250, 30, 20);
  res::addStaticText(*p, "txt_time", 500, 360, 200, 30, 22);
  res::plainButton(*p, "btn_join", "JOIN", 395, 420, 170, 60);
  res::plainButton(*p, "btn_detail", "RULES", 170, 490, 150, 54);
  res::plainButton(*p, "btn_return", "BACK", 640, 490, 150, 54);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::overPanel() {
  auto p = ClipParts::named("mc_OverPanel");
  plate(*p, 130, 70, 700, 500);
  campBanner(*p, "mc_red", 220, 130, kRed);
  campBanner(*p, "mc_blue", 680, 130, kBlue);
  icon(*p, "mc_stone1", 200, 240, 0x7FD0F0, true);
  icon(*p, "mc_stone2", 660, 240, 0x7FD0F0, true);
  res::addStaticText(*p, "txt_stone1", 230, 238, 140, 30, 24);
  res::addStaticText(*p, "txt_stone2", 690, 238, 140, 30, 24);
  res::addStaticText(*p, "txt_winner", 250, 320, 460, 40, 28);
  res::plainButton(*p, "btn_rank", "RANK", 220, 410, 150, 56);
  res::plainButton(*p, "btn_shop", "SHOP", 590, 410, 150, 56);
  res::plainButton(*p, "btn_detail", "RULES", 170, 490, 150, 54);
  res::plainButton(*p, "btn_return", "BACK", 640, 490, 150, 54);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::rulePanel() {
  auto p = ClipParts::named("mc_RulePanel");
  auto& g = p->graphics();
  g.beginFill(0x000000, 0.6);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  plate(*p, 150, 90, 660, 460);
  res::addStaticText(*p, "txt_title", 180, 110, 600, 36, 26);
  res::addStaticText(*p, "txt_detail", 180, 160, 600, 360, 20, true);
  p->setMouseChildren(false);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::mapOverlay() {
  auto p = ClipParts::named("mc_FactionMapView");
  // The top strip and the button column frame the map area (0..810 by
  // 60..640); the column runs the screen's whole height. Opaque: the map
  // screen has no background, and nothing behind it (the lobby, the map
  // beyond the area) may show through its frame.
  auto* strip = p->addNew<platform::Sprite>();
  strip->graphics().beginFill(0x1E1610);
  strip->graphics().drawRect(0, 0, kColumnLeft, 60);
  strip->graphics().drawRect(kColumnLeft, 0, platform::Stage::kWidth - kColumnLeft, platform::Stage::kHeight);
  strip->graphics().endFill();
  strip->setMouseEnabled(false);
  // The stone bar with a camp's icon 8 units off each end (in the
  // cross-server battle the servers' numbers take the icons' places) and
  // the camps' totals beneath its ends.
  auto* bar = p->addNew<platform::Sprite>();
  bar->setName("mc_factionInfoBar");
  bar->setPosition(290, 8);
  bar->setMouseChildren(false);
  bar->setMouseEnabled(false);
  auto* red = bar->addNew<platform::Sprite>();
  red->graphics().beginFill(kRed);
  red->graphics().drawRect(0, 0, kStoneBarLength, 20);
  red->graphics().endFill();
  auto* blue = bar->addNew<platform::Sprite>();
  blue->setName("mc_blueBar");
  blue->graphics().beginFill(kBlue);
  blue->graphics().drawRect(0, 0, kStoneBarLength, 20);
  blue->graphics().endFill();
  auto* tag = bar->addNew<platform::Sprite>();
  tag->setName("mc_tag");
  tag->graphics().beginFill(0xF0E0B0);
  tag->graphics().drawRect(0, -4, 6, 28);
  tag->graphics().endFill();
  icon(*bar, "mc_redTeamIcon", -8 - 24, -2, kRed, false);
  icon(*bar, "mc_blueTeamIcon", kStoneBarLength + 8, -2, kBlue, false);
  res::addStaticText(*bar, "txt_leftNum", 0, 24, 130, 24, 16);
  platform::TextField* right = res::addStaticText(*bar, "txt_rightNum", kStoneBarLength - 130, 24, 130, 24, 16);
  platform::TextFormat f = right->defaultTextFormat();
  f.align = platform::TextFormatAlign::Right;
  right->setDefaultTextFormat(f);
  res::addStaticText(*p, "txt_timeDes", 8, 6, 140, 24, 16);
  res::addStaticText(*p, "txt_actionTime", 8, 30, 140, 26, 18);
  icon(*p, "mc_fb_zhangong", 724, 18, 0xE8C040, false);
  icon(*p, "mc_tsb_zhangong", 724, 18, 0x7FD0F0, true);
  res::addStaticText(*p, "txt_military", 752, 16, 56, 28, 20);
  // Each camp's player list, beside its end of the stone bar.
  res::plainButton(*p, "btn_faction1Info", "RED", 152, 6, 54, 48);
  res::plainButton(*p, "btn_faction2Info", "BLUE", 646, 6, 72, 48);
  // The button column from its top. Between COLLECT and TOOLS stands the
  // collect countdown; the screen places RANK, PLAYERS and the rest by the
  // battle's status, each 5 units below the one above it.
  double y = kColumnTop;
  for (auto [name, label] : {std::pair{"btn_collect", "COLLECT"},
                             {"btn_tools", "TOOLS"},
                             {"btn_rank", "RANK"},
                             {"btn_shop", "SHOP"},
                             {"btn_factionInfo", "PLAYERS"},
                             {"btn_rule", "RULES"},
                             {"btn_reward", "REWARDS"},
                             {"btn_video", "REPLAYS"}}) {
    res::plainButton(*p, name, label, kColumnLeft + 10, y, kColumnButtonWidth, kColumnButtonHeight);
    y += kColumnButtonHeight + (y == kColumnTop ? kCountdownRoom : kColumnGap);
  }
  res::plainButton(*p, "btn_return", "BACK", kColumnLeft + 10, 526, kColumnButtonWidth, kColumnButtonHeight);
  res::plainButton(*p, "btn_location", "ME", kColumnLeft + 10, 584, 60, 50);
  res::plainButton(*p, "btn_zoomIn", "FIT", kColumnLeft + 78, 584, 66, 50);
  res::plainButton(*p, "btn_zoomOut", "FULL", kColumnLeft + 78, 584, 66, 50);
  for (auto [name, y0] : {std::pair{"mc_attackBuff", 66.85}, {"mc_hpBuff", 100.0}, {"mc_allBuff", 134.0}}) {
    platform::Sprite* b = MarkShapes::goldPlateAt(*p, name, 10, y0, 200, 28, 10, 0x3A2A1C, 1, 2);
    res::addStaticText(*b, "txt_buffName", 8, 2, 190, 24, 16);
    b->setMouseChildren(false);
  }
  for (auto [name, tip] : {std::pair{"mc_waiting_tip", "The battle begins after the sign-up."},
                           {"mc_waiting_tip2", "Waiting for the other server."}}) {
    platform::Sprite* wait = MarkShapes::goldPlateAt(*p, name, 230, 580, 350, 40, 12, 0x000000, 1, 2);
    res::addStaticText(*wait, "txt_tip", 10, 8, 330, 26, 18)->setText(tip);
    wait->setMouseChildren(false);
  }
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::timeController() {
  auto p = MarkShapes::goldPlate("UI_timeController", kTimeControllerWidth, kTimeControllerHeight, 10, 0x120C08, 1, 2);
  platform::TextField* t = res::addStaticText(*p, "txt_time", 4, 2, kTimeControllerWidth - 8, 30, 20);
  platform::TextFormat f = t->defaultTextFormat();
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  // Pays to end the cool-down at once; the screens keep it hidden.
  res::plainButton(*p, "btn_plusTime", "+", kTimeControllerWidth - 30, 4, 26, 26);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::toolsShop() {
  auto p = ClipParts::named("mc_ToolsShop");
  icon(*p, "mc_cash", 600, 30, 0x7FD0F0, true);
  res::addStaticText(*p, "txt_cash", 630, 28, 120, 30, 22);
  res::plainButton(*p, "btn_buy", "BUY", 830, 200, 120, 60);
  res::plainButton(*p, "btn_cost", "TOP UP", 830, 280, 120, 60);
  res::plainButton(*p, "btn_buff", "BUFFS", 830, 360, 120, 60);
  res::plainButton(*p, "btn_return", "BACK", 830, 10, 120, 54);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::mysteryShop() {
  auto p = ClipParts::named("mc_MysteryShop");
  res::addStaticText(*p, "txt_stone", 40, 30, 160, 30, 20);
  res::addStaticText(*p, "txt_stoneNum", 200, 30, 120, 30, 22);
  res::addStaticText(*p, "txt_timer", 360, 30, 160, 30, 20);
  res::addStaticText(*p, "txt_info", 40, 100, 740, 50, 18, true);
  res::plainButton(*p, "btn_return", "BACK", 830, 10, 120, 54);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::playersView() {
  auto p = ClipParts::named("mc_FactionPlayersInfoView");
  res::addStaticText(*p, "txt_factionName", 40, 20, 200, 30, 22);
  res::addStaticText(*p, "txt_myFactionName", 40, 56, 200, 30, 18);
  // The camps' counts and tabs stand in a column right of the list, which
  // takes the rest of the panel below y 100 (one row wide, from x 20).
  constexpr double kColumn = kPlayerListX + res::ArenaClips::kRowWidth + 20;
  res::addStaticText(*p, "txt_faction1", kColumn, 100, 130, 30, 18);
  res::addStaticText(*p, "txt_faction1Num", kColumn + 130, 100, 70, 30, 18);
  res::addStaticText(*p, "txt_faction2", kColumn, 136, 130, 30, 18);
  res::addStaticText(*p, "txt_faction2Num", kColumn + 130, 136, 70, 30, 18);
  res::plainButton(*p, "btn_faction1", "RED", kColumn, 200, 130, 56);
  res::plainButton(*p, "btn_faction2", "BLUE", kColumn, 280, 130, 56);
  campBanner(*p, "mc_faction1", kColumn + 140, 193, kRed);
  campBanner(*p, "mc_faction2", kColumn + 140, 273, kBlue);
  icon(*p, "mc_myfaction1", 250, 60, kRed, false);
  icon(*p, "mc_myfaction2", 250, 60, kBlue, false);
  res::plainButton(*p, "btn_return", "BACK", 830, 10, 120, 54);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::itemBanner() {
  auto p = MarkShapes::goldPlate("mc_ItemBanner", 160, 300, 16, 0x2A1E14, 1, 3);
  icon(*p, "mc_stone", 30, 14, 0x7FD0F0, true);
  res::addStaticText(*p, "txt_stonePrice", 60, 12, 90, 30, 22);
  res::plainButton(*p, "btn_exchange", "EXCHANGE", 10, 230, 140, 56);
  auto* arrow = p->addNew<platform::Sprite>();
  arrow->setName("mc_arrow");
  auto& g = arrow->graphics();
  g.beginFill(0xF0D040);
  g.moveTo(165, 130);
  g.lineTo(185, 150);
  g.lineTo(165, 170);
  g.lineTo(165, 130);
  g.endFill();
  arrow->setMouseEnabled(false);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::buffBanner() {
  auto p = MarkShapes::goldPlate("mc_BuffBanner", kBuffRowWidth, kBuffRowHeight, 16, 0x2A1E14, 1, 3);
  auto& g = p->graphics();
  g.lineStyle();
  g.beginFill(0x120C08);
  g.drawRoundRect(kBuffIconX - 2, kBuffIconY - 2, kBuffIconSize + 4, kBuffIconSize + 4, 10);
  g.endFill();
  constexpr double left = kBuffIconX + kBuffIconSize + 16;
  constexpr double w = kBuffRowWidth - left - 14;
  res::addStaticText(*p, "txt_des", left, 10, w, 52, 18, true);
  platform::TextField* num = res::addStaticText(*p, "txt_num", left, 66, w, 28, 18);
  platform::TextFormat f = num->defaultTextFormat();
  f.color = 0xF0D040;
  num->setDefaultTextFormat(f);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::padlock(const char* name) {
  auto p = ClipParts::named(name);
  auto& g = p->graphics();
  // The shackle, then the body with its keyhole.
  MarkShapes::shackle(g, 8, 32, 2, 12, 22, 6, 0xB8B8C0);
  g.lineStyle();
  g.beginFill(0xD8A830);
  g.drawRoundRect(0, 20, 40, 28, 6, 6);
  g.endFill();
  g.beginFill(0x3A2A10);
  g.drawCircle(20, 31, 4);
  g.drawRect(18, 32, 4, 9);
  g.endFill();
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::notificationBanner() {
  auto p = MarkShapes::goldPlate("mc_NotificationBanner", 560, 44, 14, 0x000000, 1, 2);
  res::addStaticText(*p, "txt_info", 14, 9, 300, 28, 18);
  res::addStaticText(*p, "txt_info2", 14, 9, 530, 28, 18);
  icon(*p, "mc_stoneIcon", 330, 10, 0x7FD0F0, true);
  icon(*p, "mc_stoneIcon2", 330, 10, 0x7FD0F0, true);
  res::addStaticText(*p, "txt_stone", 360, 9, 80, 28, 18);
  icon(*p, "mc_achieveIcon", 440, 10, 0xE8C040, false);
  res::addStaticText(*p, "txt_military", 470, 9, 80, 28, 18);
  p->setMouseEnabled(false);
  p->setMouseChildren(false);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::mapPicture() {
  // Drawn once in code, then kept as a picture: the camera scrolls the whole
  // map, and copying a picture is much cheaper than drawing the river and
  // roads again in every frame.
  platform::Sprite drawing;
  auto& g = drawing.graphics();
  g.beginFill(0x5E7A3A);
  g.drawRect(0, 0, kMapWidth, kMapHeight);
  g.endFill();
  // A river from the north-west corner to the south-east.
  g.lineStyle(40, 0x3A6FA0, 0.8);
  g.moveTo(0, 120);
  g.lineTo(700, 380);
  g.lineTo(1500, 820);
  g.lineTo(2272, 1180);
  // The roads between linked castles.
  const auto castles = FactionBattleController::castleGraph();
  g.lineStyle(10, 0xC8B080, 0.9);
  for (const auto& c : castles)
    for (const auto& n : c.near) {
      const auto& o = castles[static_cast<size_t>(std::stoi(n) - 1)];
      if (std::stoi(n) < std::stoi(c.castleId)) continue;
      g.moveTo(c.x, c.y - 20);
      g.lineTo(o.x, o.y - 20);
    }
  auto data =
      platform::BitmapData::create(static_cast<int>(kMapWidth), static_cast<int>(kMapHeight), false, 0xFF5E7A3A);
  data->draw(drawing);
  auto p = ClipParts::named("bm_map");
  // Smoothed: the fitted map shows it at a third of its size.
  p->addChild(std::make_unique<platform::Bitmap>(data, platform::Bitmap::PixelSnapping::Auto, true));
  // The picture takes the presses between the castles: they drag the map
  // (a tap on it matches no castle and chooses nothing).
  return p;
}

void FactionClips::drawCastle(platform::Graphics& g, int type, int owner) {
  const uint32_t colour = owner == 1 ? kRed : owner == 2 ? kBlue : 0x8A8A8A;
  const double w = 60 + 12 * type;
  const double h = 50 + 10 * type;
  g.beginFill(0x6A5A48);
  g.drawRect(0, h * 0.35, w, h * 0.65);
  g.endFill();
  const int towers = type == 1 || type == 6 ? 3 : 2;
  for (int i = 0; i < towers; ++i) {
    const double tx = towers == 3 ? i * (w - 20) / 2 : i * (w - 20);
    g.beginFill(0x8A7A60);
    g.drawRect(tx, h * 0.1, 20, h * 0.9);
    g.endFill();
    g.beginFill(colour);
    g.moveTo(tx + 10, 0);
    g.lineTo(tx + 24, 8);
    g.lineTo(tx + 10, 16);
    g.lineTo(tx + 10, 0);
    g.endFill();
  }
  g.beginFill(0x2A1E14);
  g.drawRoundRect(w / 2 - 10, h - 26, 20, 26, 10);
  g.endFill();
  g.lineStyle(3, colour);
  g.drawRect(0, h * 0.35, w, h * 0.65);
}

std::unique_ptr<platform::Sprite> FactionClips::arrow() {
  auto p = ClipParts::named("mc_Arrow");
  // Pointing down at the chosen castle, its tip at the clip's origin: a
  // dark arrow and a gold one inside it.
  auto drawn = [&p](double inset, uint32_t colour) {
    auto& g = p->graphics();
    const double w = kArrowWidth, h = kArrowHeight, shaft = w * 0.2, head = h * 0.5;
    g.beginFill(colour);
    g.moveTo(-shaft + inset, -h + inset);
    g.lineTo(shaft - inset, -h + inset);
    g.lineTo(shaft - inset, -head + inset * 0.5);
    g.lineTo(w / 2 - inset * 2.2, -head + inset * 0.5);
    g.lineTo(0, -inset * 2.2);
    g.lineTo(-w / 2 + inset * 2.2, -head + inset * 0.5);
    g.lineTo(-shaft + inset, -head + inset * 0.5);
    g.lineTo(-shaft + inset, -h + inset);
    g.endFill();
  };
  drawn(0, 0x3A2A10);
  drawn(3, 0xF0D040);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::mapPointInfo() {
  // Its plate above its origin, so that it stands beside the arrow and not
  // over the castle: a figure and the castle's players of its capacity, a
  // stone and the stones it yields.
  auto p = ClipParts::named("mc_mapPointInfo");
  constexpr double top = -kPointInfoHeight;
  platform::Sprite* plate =
      MarkShapes::goldPlateAt(*p, "", 0, top, kPointInfoWidth, kPointInfoHeight, 10, 0x120C08, 1, 2);
  auto& g = plate->graphics();
  g.lineStyle();
  g.beginFill(0xF0E0B0);
  g.drawCircle(20, 17, 6);
  g.drawRoundRect(11, 25, 18, 14, 6);
  g.endFill();
  MarkShapes::diamond(g, 120, 14, 20, 24, 8, 0x7FD0F0);
  res::addStaticText(*p, "txt_factionNum", 34, top + 12, 82, 28, 20);
  res::addStaticText(*p, "txt_stoneNum", 144, top + 12, 50, 28, 20);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::flag(int owner) {
  // The previous owner's banner on a pole, its foot at the clip's bottom.
  auto p = ClipParts::named(owner == 1 ? "mc_RedFlag" : "mc_BlueFlag");
  auto& g = p->graphics();
  g.beginFill(0x5A4A3A);
  g.drawRect(0, 0, 6, 90);
  g.endFill();
  g.beginFill(owner == 1 ? kRed : kBlue);
  g.drawRect(6, 0, 60, 40);
  g.endFill();
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::mapPlayerNum() {
  auto p = ClipParts::named("mc_mapPlayerNum");
  // Pale gold, so that a count reads apart from the white castle names,
  // outlined in black, as it stands over the castle's picture.
  platform::TextField* t = res::addColouredText(*p, "txt_castleInfo", 0, 0, 180, 22, 0xF0E0B0);
  t->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 3, 3, 6)});
  t->setVisible(false);
  p->setMouseEnabled(false);
  p->setMouseChildren(false);
  return p;
}

std::unique_ptr<platform::Sprite> FactionClips::row(const char* name, double w, double h) {
  auto s = ClipParts::named(name);
  res::drawFramedPlate(s->graphics(), w, h, 12, 0x3A2A1C, 1, 2, 0x8A6A3A);
  res::addStaticText(*s, "txt_name", 16, 10, w * 0.6, 28, 20);
  res::addStaticText(*s, "txt_des", 16, h / 2 + 2, w * 0.7, 26, 16);
  res::addStaticText(*s, "txt_num", w * 0.7, 10, w * 0.28, 28, 20);
  return s;
}

}  // namespace card::factionBattle
