/*
 * Draws the battle map, fifteen generated land patches with an icon on each, and turns presses on
 * it into drags, taps and requests. Mouse events arrive in stage pixels: press finds the patch and
 * starts a drag, move keeps the map in bounds, release ends the drag, and a press that hardly
 * moved goes on to tapTerritory, which acts on the territory's status. Popups and buttons must
 * stay still while the map moves, so they wait in pending_ until addReturnBtn hands them, with the
 * info text, to the parent. That call needs the map to have a parent already; dispose takes the
 * parts out again.
 */
#include "card/view/battle/CorpsBattleMap.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/model/battle/CorpsBattleModel.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/view/battle/CorpsMapPopups.h"
#include "card/view/legion/LegionEmblem.h"
#include "card/vo/stage/MapVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::battle {

using config::LanConfig;
using platform::Point;

namespace {
CorpsBattleController& controller() { return CorpsBattleController::getInstance(); }
void message(const std::string& text) { dialog::DialogController::getInstance().showTip(text); }
}  // namespace

// Index k belongs to territory id k + 1. The points are in map pixels at zoom 1 and place both the
// land patch and its icon, so the two move together. At zoom 0.5 territory 5, at (745.75, 537.35),
// shows about (373, 269) from the map's corner.
const std::array<Point, CorpsBattleMap::kTerritories>& CorpsBattleMap::iconPoints() {
  static const std::array<Point, kTerritories> points{{{269.95, 380.75},
                                                       {231.95, 667.25},
                                                       {543.8, 966.6},
                                                       {1287.55, 842.75},
                                                       {745.75, 537.35},
                                                       {789.75, 167.05},
                                                       {1084.55, 195.65},
                                                       {1737.4, 117.45},
                                                       {1727.4, 683.25},
                                                       {1627.4, 380.75},
                                                       {1328.2, 493.5},
                                                       {1403.6, 233.45},
                                                       {1051.65, 473.5},
                                                       {793.8, 821.4},
                                                       {1598.35, 979.35}}};
  return points;
}

// Falls back to the general territory text with the id filled in when there is no map record or
// its name is empty.
std::string CorpsBattleMap::territoryName(int32_t id) {
  if (const auto vo = factory::VoFactory::getInstance().getMapVo(std::to_string(id)); vo && !vo->Name.empty())
    return vo->Name;
  return LanConfig::replace(LanConfig::get("corpsTerritory"), id);
}

// --- icon ----------------------------------------------------------------------

CorpsMapIcon::CorpsMapIcon() {
  setName("corpsMapIcon");
  // With both switched off the icon is never the target of a mouse event: the map finds a
  // territory by its patch and the watch button by its bounds.
  setMouseEnabled(false);
  setMouseChildren(false);
  emblem_ = addNew<legion::LegionEmblem>();
  emblem_->setPosition(0, -20);
  emblem_->setScaleX(0.6);
  emblem_->setScaleY(0.6);
  mapName_ = addNew<platform::Sprite>();
  mapName_->setName("mc_mapName");
  fight_ = addNew<platform::Sprite>();
  fight_->setName("bm_FightIcon");
  platform::Graphics& g = fight_->graphics();
  // Two crossed swords.
  g.lineStyle(5, 0xE8E8F0);
  g.moveTo(-16, -16);
  g.lineTo(16, 16);
  g.moveTo(16, -16);
  g.lineTo(-16, 16);
  g.lineStyle(5, 0x8A5A20);
  g.moveTo(-12, 6);
  g.lineTo(-4, 14);
  g.moveTo(12, 6);
  g.lineTo(4, 14);
  fight_->setPosition(0, -30);
  corpsName_ = res::addStaticText(*this, "txt_corpsName", -90, 44, 180, 26, 18);
  platform::TextFormat f = corpsName_->defaultTextFormat();
  f.align = platform::TextFormatAlign::Center;
  corpsName_->setDefaultTextFormat(f);
  // Added last, so it is drawn over the emblem, the name and the fight mark.
  watch_ = addNew<platform::Sprite>();
  watch_->setName("btn_watchVideo");
  watch_->graphics().beginFill(0x2060A0);
  watch_->graphics().drawCircle(0, 0, 22);
  watch_->graphics().endFill();
  watch_->graphics().beginFill(0xFFFFFF);
  watch_->graphics().moveTo(-7, -11);
  watch_->graphics().lineTo(12, 0);
  watch_->graphics().lineTo(-7, 11);
  watch_->graphics().endFill();
  watch_->setVisible(false);
  setVisible4(false, false, false, false);
}

// Rebuilds the plate from nothing, so repeated calls don't stack texts. An id outside 1 to 15
// leaves it hidden and without children, which setVideoBtnVisible reads as no name. A valid id
// doesn't show it; that is left to setVisible4.
void CorpsMapIcon::setMapName(int id) {
  mapName_->removeChildren();
  mapName_->graphics().clear();
  if (id < 1 || id > CorpsBattleMap::kTerritories) {
    mapName_->setVisible(false);
    return;
  }
  mapName_->graphics().beginFill(0x3A2A14, 1);
  mapName_->graphics().drawRoundRect(-70, 14, 140, 28, 12);
  mapName_->graphics().endFill();
  platform::TextField* t = res::addStaticText(*mapName_, "txt_mapName", -70, 15, 140, 26, 17);
  platform::TextFormat f = t->defaultTextFormat();
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setText(CorpsBattleMap::territoryName(id));
}

// The emblem's picture and border may be absent, hence the null checks. The holder's name text and
// the watch button are not touched.
void CorpsMapIcon::setVisible4(bool emblem, bool name, bool border, bool fight) {
  if (auto* p = emblem_->picture()) p->setVisible(emblem);
  if (auto* b = emblem_->border()) b->setVisible(border);
  mapName_->setVisible(name);
  fight_->setVisible(fight);
}

void CorpsMapIcon::update(const std::string& legionName, int emblemLevel, int id, int emblem) {
  setMapName(id);
  emblem_->setBadge(emblem, emblemLevel);
  if (!legionName.empty()) corpsName_->setText(legionName);
}

// The watch button shows only where the name plate is showing, so territories still without a
// record get none. It takes the place of the emblem, border and fight mark. Switching it off
// doesn't bring those back: the caller has to run CorpsMapPoint::update for that.
void CorpsMapIcon::setVideoBtnVisible(bool on) {
  const bool show = on && mapName_->visible() && mapName_->numChildren() > 0;
  watch_->setVisible(show);
  if (show) {
    if (auto* p = emblem_->picture()) p->setVisible(false);
    if (auto* b = emblem_->border()) b->setVisible(false);
    fight_->setVisible(false);
  }
}

void CorpsMapPoint::update() {
  // Until a record arrives the patch is blackened and the icon's four parts stay hidden. The map
  // and corpsMapIcon pointers must be set before this runs.
  if (!corpsMapItem) {
    util::BitmapClip::setBlackFilters(*map);
    corpsMapIcon->setVisible4(false, false, false, false);
    return;
  }
  map->setFilters({});
  const CorpsMapItem& t = *corpsMapItem;
  corpsMapIcon->update(t.LegionName, t.EmblemLevel, t.Id, t.Emblem);
  // A status without a set of parts leaves the icon's visibility as it was.
  if (const auto parts = CorpsMapItem::iconParts(t.Status))
    corpsMapIcon->setVisible4((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]);
}

// --- map -------------------------------------------------------------------------

CorpsBattleMap::CorpsBattleMap() {
  setName("corpsBattleMap");
  platform::Graphics& g = graphics();
  g.beginFill(0x2C4A6A);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  static constexpr uint32_t kLand[] = {0x6A8A4A, 0x7A8A52, 0x8A7A4A, 0x5E7E48, 0x7E9A5A};
  // The patches are all added before the first icon, so a later territory's patch can't cover an
  // earlier one's name or emblem.
  for (int k = 0; k < kTerritories; ++k) {
    auto* shape = addNew<platform::Sprite>();
    shape->setName("mc_battle" + std::to_string(k + 1));
    const Point c = iconPoints()[static_cast<size_t>(k)];
    platform::Graphics& s = shape->graphics();
    s.lineStyle(3, 0x3A2A14);
    s.beginFill(kLand[k % 5]);
    // An uneven eight-sided patch around the icon point.
    for (int i = 0; i <= 8; ++i) {
      // Corners lie 45 degrees apart, and each territory's patch is turned 0.3 radians further
      // than the one before. The sine keeps the radius between 155 and 215, and the 0.8 below
      // flattens the patch. Everything derives from k and i, so the shapes are the same on every
      // run.
      const double a = (i % 8) * M_PI / 4 + 0.3 * k;
      const double r = 185 + 30 * std::sin(k * 1.7 + i * 2.3);
      const double x = c.x + r * std::cos(a), y = c.y + r * 0.8 * std::sin(a);
      if (i == 0)
        s.moveTo(x, y);
      else
        s.lineTo(x, y);
    }
    s.endFill();
    points_[static_cast<size_t>(k)].map = shape;
  }
  for (int k = 0; k < kTerritories; ++k) {
    CorpsMapPoint& p = points_[static_cast<size_t>(k)];
    p.corpsMapIcon = addNew<CorpsMapIcon>();
    p.corpsMapIcon->setPosition(iconPoints()[static_cast<size_t>(k)].x, iconPoints()[static_cast<size_t>(k)].y);
    p.corpsMapIcon->setMapName(k + 1);
    p.update();
  }
  auto* info = res::addStaticText(*this, "txt_battleInfo", 10, 10, 320, 220, 18, true);
  info->setMouseEnabled(false);
  // The buttons don't exist yet, so this sets only the scale and the watch buttons' size. Which
  // zoom button shows is settled by the setZoom call in addReturnBtn.
  setZoom(0.5);
  auto s = std::make_unique<CorpsSignPopup>();
  // The plain pointer stays good when ownership moves to pending_ and later to the parent, since
  // the popup itself doesn't move.
  sign_ = s.get();
  pending_.push_back(std::move(s));
  auto pr = std::make_unique<CorpsPricePopup>();
  price_ = pr.get();
  pending_.push_back(std::move(pr));
  auto f = std::make_unique<CorpsFightPopup>();
  fight_ = f.get();
  pending_.push_back(std::move(f));
  auto buttons = std::make_unique<platform::Sprite>();
  buttons->setName("corpsMapButtons");
  res::plainButton(*buttons, "btn_ExitCorpsMap", "RETURN", 816.2, 493.3, 130, 60);
  // ZOOM IN and ZOOM OUT share one place, x = 686.2; setZoom shows one of them at a time.
  res::plainButton(*buttons, "btn_Amplify", "ZOOM IN", 816.2 - 10 - 120, 493.3, 120, 60);
  res::plainButton(*buttons, "btn_Reduce", "ZOOM OUT", 816.2 - 10 - 120, 493.3, 120, 60);
  res::plainButton(*buttons, "btn_Video", "VIDEOS", 816.2 - 10 - 120 - 10 - 120, 493.3, 120, 60);
  // The target may be a part inside a button, so the walk goes up to the nearest ancestor whose
  // name starts with "btn_".
  buttons->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o; o = o->parent())
      if (o->name().rfind("btn_", 0) == 0) return tapButton(o->name());
  });
  pending_.push_back(std::move(buttons));
  updateVideoBtnsPos(2);

  addEventListener(platform::MouseEvent::MOUSE_DOWN, [this](platform::Event& e) {
    auto& m = static_cast<platform::MouseEvent&>(e);
    press({m.stageX, m.stageY});
  });
  addEventListener(platform::MouseEvent::MOUSE_MOVE, [this](platform::Event& e) {
    auto& m = static_cast<platform::MouseEvent&>(e);
    move({m.stageX, m.stageY});
  });
  addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event& e) {
    auto& m = static_cast<platform::MouseEvent&>(e);
    // Must run before the test below, which compares pressAt_ with the releaseAt_ set here.
    release({m.stageX, m.stageY});
    // A tap may drift less than 15 px on each axis: from (100, 100) to (110, 114) is a tap, to
    // (115, 100) is a drag.
    if (controller().canDragMap && std::abs(pressAt_.x - releaseAt_.x) < kTapSlop &&
        std::abs(pressAt_.y - releaseAt_.y) < kTapSlop && pressed_ >= 0)
      tapTerritory(pressed_, releaseAt_);
  });
  wheel_.byPixels(this, platform::WheelScroll::Axis::Both, [this](double dx, double dy) { return wheeled(dx, dy); });
}

CorpsBattleMap::~CorpsBattleMap() = default;

// Ignored during a drag, which would set the position again from grab_ at the next move. The
// result tells whether the map really moved, so a turn against an edge gives false.
bool CorpsBattleMap::wheeled(double dx, double dy) {
  if (dragging_ || !controller().canDragMap) return false;
  const double fromX = x(), fromY = y();
  placeInBounds(fromX - dx, fromY - dy);
  return x() != fromX || y() != fromY;
}

// Ids run from 1 to 15 and the array from 0, hence the minus one. Records with other ids are
// dropped.
void CorpsBattleMap::setMapPoint(const CorpsMapItem& item) {
  if (item.Id < 1 || item.Id > kTerritories) return;
  CorpsMapPoint& p = points_[static_cast<size_t>(item.Id - 1)];
  p.setData(item);
  p.update();
}

// Does nothing without a parent, and the parts then stay in pending_ for a later call. The parent
// owns them afterwards; parentParts_ holds weak references only. Within pending_ the buttons come
// last and so are drawn over the popups.
void CorpsBattleMap::addReturnBtn() {
  platform::DisplayObjectContainer* into = parent();
  if (!into) return;
  if (auto* info = getChildByName("txt_battleInfo")) parentParts_.emplace_back(into->addChild(info));
  for (auto& part : pending_) parentParts_.emplace_back(into->addChild(std::move(part)));
  pending_.clear();
  // Applies the present zoom again, now for its effect on the buttons: without it both zoom
  // buttons would show at once.
  setZoom(scaleX());
}

// Writes the heading and then one line per fight, with the territory's name and the time. Anything
// but an array gives the heading alone.
void CorpsBattleMap::setBattleInfo(const platform::Json& next) {
  std::string text = LanConfig::get("corpsNextFight");
  if (next.is_array())
    for (const platform::Json& f : next)
      text += platform::concat("\n", territoryName(platform::toInt32(platform::member(f, "Id"))), " ",
                               platform::toText(platform::member(f, "Time")));
  platform::TextField* info = nullptr;
  // The text is in the parent after addReturnBtn and still a child of the map before it, so both
  // places are searched.
  for (const auto& o : parentParts_)
    if (o && o->name() == "txt_battleInfo") info = dynamic_cast<platform::TextField*>(o.get());
  if (!info) info = dynamic_cast<platform::TextField*>(getChildByName("txt_battleInfo"));
  if (!info) return;
  util::ExtraTools::setTextField(info, text, LanConfig::FONT_MB);
}

// Under zoom 0.5 a scale of 2 cancels out: the radius of 22 stays 22 px on screen at both zooms.
void CorpsBattleMap::updateVideoBtnsPos(double scale) {
  for (CorpsMapPoint& p : points_) {
    platform::DisplayObject* w = p.corpsMapIcon->watchButton();
    w->setScaleX(scale);
    w->setScaleY(scale);
    w->setPosition(0, 0);  // the button is drawn about its centre, on the icon's point
  }
}

// Also serves to refresh the buttons after videoMode_ changes, called with the scale already in
// force. The buttons may be in the parent or still in pending_.
void CorpsBattleMap::setZoom(double z) {
  setScaleX(z);
  setScaleY(z);
  platform::DisplayObjectContainer* buttons = nullptr;
  for (const auto& o : parentParts_)
    if (o && o->name() == "corpsMapButtons") buttons = dynamic_cast<platform::DisplayObjectContainer*>(o.get());
  for (auto& part : pending_)
    if (part->name() == "corpsMapButtons") buttons = dynamic_cast<platform::DisplayObjectContainer*>(part.get());
  if (buttons) {
    buttons->getChildByName("btn_Reduce")->setVisible(z == 1);
    buttons->getChildByName("btn_Amplify")->setVisible(z != 1);
    buttons->getChildByName("btn_Video")->setVisible(!videoMode_);
  }
  updateVideoBtnsPos(z == 1 ? 1 : 2);
}

// Keeps the 960 by 640 screen covered. At zoom 1 x may run from -1040 to 0 and y from -660 to 0;
// at zoom 0.5 only from -40 and -10. The inner min keeps the lower bound at or below 0, as clamp
// requires, should the map ever be smaller than the screen.
void CorpsBattleMap::placeInBounds(double x, double y) {
  const double w = kWidth * scaleX(), h = kHeight * scaleY();
  setX(std::clamp(x, std::min(0.0, 960 - w), 0.0));
  setY(std::clamp(y, std::min(0.0, 640 - h), 0.0));
}

void CorpsBattleMap::tapButton(const std::string& name) {
  if (name == "btn_ExitCorpsMap") {
    // In video mode the first tap only leaves that mode; the next one closes the map.
    if (!videoMode_) return controller().hideMap();
    videoMode_ = false;
    for (CorpsMapPoint& p : points_) {
      p.corpsMapIcon->setVideoBtnVisible(false);
      // Brings back the emblem, border and fight mark that the watch button had replaced.
      p.update();
    }
    setZoom(scaleX());
  } else if (name == "btn_Reduce") {
    setZoom(0.5);
    // The corner position is within bounds at either zoom, while the old offset might not be: x =
    // -1040 is far outside the -40 allowed at 0.5.
    setPosition(0, 0);
  } else if (name == "btn_Amplify") {
    setZoom(1);
    setPosition(0, 0);
  } else if (name == "btn_Video") {
    videoMode_ = true;
    for (CorpsMapPoint& p : points_) p.corpsMapIcon->setVideoBtnVisible(true);
    setZoom(scaleX());
  }
}

bool CorpsBattleMap::backKey() {
  if (sign_->showing()) {
    sign_->hide();
  } else if (price_->showing()) {
    price_->hide();
  } else {
    // The fight popup doesn't use up the key: it closes and the return button acts as well.
    if (fight_->showing()) fight_->hide();
    tapButton("btn_ExitCorpsMap");
  }
  return true;
}

// Works in each patch's own coordinates, so zoom and drag need no extra handling. The cheap bounds
// test comes first because drawing a patch into a bitmap costs far more. The loop doesn't stop at
// a hit, so where patches overlap the one drawn on top wins.
int CorpsBattleMap::hitTerritory(const Point& stagePoint) const {
  int hit = -1;
  for (int k = 0; k < kTerritories; ++k) {
    platform::Sprite* shape = points_[static_cast<size_t>(k)].map;
    const platform::Rectangle b = shape->getBounds(shape);
    const Point local = shape->globalToLocal(stagePoint);
    if (local.x < b.x || local.y < b.y || local.x >= b.x + b.width || local.y >= b.y + b.height) continue;
    // The shape's own pixel under the point: a transparent part of its
    // bounds is no hit.
    platform::BitmapData picture(static_cast<int>(std::ceil(b.width)), static_cast<int>(std::ceil(b.height)), true, 0);
    // Shifts the patch so that the top left of its bounds falls on pixel (0, 0); the lookup below
    // subtracts the same offset.
    platform::Matrix m;
    m.tx = -b.x;
    m.ty = -b.y;
    // Filters are taken off for the drawing so that a glow or the blackening can't affect the
    // pixels tested, then put back.
    const platform::FilterList kept = shape->filters();
    shape->setFilters({});
    picture.draw(*shape, &m);
    shape->setFilters(kept);
    if (picture.getPixel32(static_cast<int>(local.x - b.x), static_cast<int>(local.y - b.y)) != 0) hit = k;
  }
  return hit;
}

void CorpsBattleMap::press(const Point& p) {
  pressAt_ = p;
  // Cleared before the lock check, so a press on a locked map can't leave an older territory to be
  // tapped on release.
  pressed_ = -1;
  if (!controller().canDragMap) return;
  pressed_ = hitTerritory(p);
  // Only territories with a record glow. On the others the glow would replace the blackening,
  // which release doesn't restore.
  if (pressed_ >= 0 && points_[static_cast<size_t>(pressed_)].corpsMapItem)
    points_[static_cast<size_t>(pressed_)].map->setFilters(
        {std::make_shared<platform::GlowFilter>(0xCCFF00, 1, 5, 5, 300, 2)});
  dragging_ = true;
  // The distance from the map's origin to the finger, kept constant through the drag. Pressed at
  // 300 with the map at -100 it is 400, so a move to 320 puts the map at -80.
  grab_ = {p.x - x(), p.y - y()};
}

void CorpsBattleMap::move(const Point& p) {
  if (!dragging_ || !controller().canDragMap) return;
  placeInBounds(p.x - grab_.x, p.y - grab_.y);
}

void CorpsBattleMap::release(const Point& p) {
  releaseAt_ = p;
  // Takes off the glow but leaves territories without a record black.
  for (CorpsMapPoint& t : points_)
    if (t.corpsMapItem) t.map->setFilters({});
  dragging_ = false;
}

void CorpsBattleMap::tapTerritory(int k, const Point& at) {
  CorpsMapPoint& p = points_[static_cast<size_t>(k)];
  const int32_t id = k + 1;
  platform::DisplayObject* watch = p.corpsMapIcon->watchButton();
  // While the watch button shows, only a tap on the button counts; the rest of the patch does
  // nothing.
  if (watch->visible()) {
    // The tap is in stage pixels, so the button's bounds are taken in the stage's space too.
    const platform::Rectangle b = watch->getBounds(static_cast<const platform::DisplayObject*>(watch->stage()));
    if (at.x >= b.x && at.y >= b.y && at.x < b.x + b.width && at.y < b.y + b.height) {
      // Stored before the request because the video search panel later searches within this same
      // territory.
      controller().selectedMapId = id;
      CorpsBattleModel::getInstance().requestCorpsBattleVideosByMapId(id);
    }
    return;
  }
  if (!p.corpsMapItem) return message(LanConfig::get("corpsMapInfo3"));
  controller().selectedMapId = id;
  pressed_ = -1;
  const CorpsMapItem& t = *p.corpsMapItem;
  switch (t.Status) {
    case CorpsMapItem::STATUS_SIGN:
      // The first condition that fails decides the message: no legion, already signed up, a duty
      // other than 1 or 2, or a territory already held. The sign-up list is requested only when
      // none applies.
      if (legionId == 0) return message(LanConfig::get("corpsMapInfo5"));
      if (isSign) return message(LanConfig::replace(LanConfig::get("corpsMapInfo6"), territoryName(signMapId)));
      if (duty != 1 && duty != 2) return message(LanConfig::get("corpsMapInfo7"));
      if (controller().hasOccupyMap()) return message(LanConfig::get("corpsMapInfo8"));
      return CorpsBattleModel::getInstance().requestCorpsBattleSignList(id);
    case CorpsMapItem::STATUS_WAIT:
      return message(LanConfig::replace(LanConfig::get("corpsMapInfo4"), t.Time, t.AttackLegion.Name,
                                        t.AttackLegion.Coins, t.DefendLegion.Name, t.DefendLegion.Coins));
    case CorpsMapItem::STATUS_IN_FIGHT:
      // Filled before any branch, so the popup has this territory's data whichever way it is
      // opened.
      fight_->update(t, territoryName(id));
      if (t.IsJoin == 1) return CorpsBattleModel::getInstance().joinCorpsFight(id, 1);
      // A legion id of 0 counts as neither side, even if a side's id is 0 as well. Members of
      // either side open the popup with true as first argument, others with false.
      if (t.UserLegionId != 0 &&
          (t.UserLegionId == t.AttackLegion.LegionId || t.UserLegionId == t.DefendLegion.LegionId))
        return controller().openFightPopupBox(true, true);
      return controller().openFightPopupBox(false, true);
    case CorpsMapItem::STATUS_FIGHTING: return message(LanConfig::get("corpsMapInfo2"));
    case CorpsMapItem::STATUS_WAIT_FOR_SIGN:
    case CorpsMapItem::STATUS_NONE: return message(LanConfig::get("corpsMapInfo1"));
    default: return;
  }
}

void CorpsBattleMap::update() {
  if (sign_->showing()) sign_->update();
}

// The controller takes over the parts removed from the parent; parts already gone are skipped
// through their weak references. The popup pointers end as null, so the popup getters, backKey and
// update must not be used afterwards.
void CorpsBattleMap::dispose() {
  for (const auto& o : parentParts_)
    if (o && o->parent()) controller().discard(o->parent()->removeChild(o.get()));
  parentParts_.clear();
  pending_.clear();
  sign_ = nullptr;
  price_ = nullptr;
  fight_ = nullptr;
}

}  // namespace card::battle
