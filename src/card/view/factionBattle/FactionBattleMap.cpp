/*
 * Builds the castle map from the controller's castle list and keeps it in step with that list, the
 * player's marker and the zoom. Castles sit in the same order as the configuration, and an id is
 * its index plus one. Pointer events either drag the map or, after a short press, choose a castle
 * or start an attack through the controller. Walks and camera moves merely set targets; update,
 * called by the owner, carries them out and times the flags. The horizontal scale doubles as the
 * zoom state, so sizes and positions that depend on zoom are redone after the scale is set.
 */
#include "card/view/factionBattle/FactionBattleMap.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "card/config/LanConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/res/StaticText.h"
#include "card/res/factionBattle/FactionClips.h"
#include "card/res/menu/PlainControls.h"
#include "card/view/arena/ArenaUI.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace card::factionBattle {

namespace {
FactionBattleController& controller() { return FactionBattleController::getInstance(); }
constexpr double kFullFont = 22;
// Larger in map units because the fitted map is shrunk: 40 * 582 / 1280 is about 18 units high on
// the screen, close to the 22 of full size.
constexpr double kFitFont = 40;
}  // namespace

FactionBattleMap::FactionBattleMap() {
  setName("map");
  setPosition(0, kAreaTop);
  addChild(FactionClips::mapPicture());
  for (const CastleVo& vo : controller().castleConfig) {
    Castle c;
    c.sprite = addNew<platform::Sprite>();
    c.sprite->setName("castle" + vo.castleId);
    c.sprite->setPosition(vo.x, vo.y);
    c.picture = c.sprite->addNew<platform::Sprite>();
    c.picture->setMouseEnabled(false);
    c.name = res::addStaticText(*c.sprite, "txt_castleName", -90, 4, 180, 30, kFullFont);
    c.name->setText(vo.castleName);
    // The label is owned by labelOff until updateAllMapPlayerNumber moves it onto the map. The
    // plain pointers label and count stay valid across that move.
    c.labelOff = FactionClips::mapPlayerNum();
    c.label = c.labelOff.get();
    c.count = dynamic_cast<platform::TextField*>(c.label->getChildByName("txt_castleInfo"));
    c.sprite->setMouseChildren(false);
    castles_.push_back(std::move(c));
  }
  arrow_ = addChild(FactionClips::arrow());
  arrow_->setVisible(false);
  arrow_->setMouseEnabled(false);
  marker_ = addNew<platform::Sprite>();
  marker_->setName("mc_Player");
  marker_->setMouseEnabled(false);
  marker_->setPosition(300, 300);
  // The camp's figure, the bars and the move cool-down ride on the marker;
  // only the countdown takes taps (it offers to clear the cool-down).
  marker_->setMouseChildren(true);
  for (auto [name, colour] : {std::pair{"mc_icon1", 0xC83228u}, {"mc_icon2", 0x2F6FD0u}}) {
    auto* figure = marker_->addNew<platform::Sprite>();
    figure->setName(name);
    auto& g = figure->graphics();
    g.beginFill(colour);
    g.drawCircle(0, -30, 18);
    g.endFill();
    g.beginFill(0xF0E0B0);
    g.drawRect(-4, -12, 8, 12);
    g.endFill();
    figure->setMouseEnabled(false);
    figure->setVisible(false);
  }
  for (auto [name, colour, y] :
       {std::tuple{"mc_heroHp", 0x30C040u, -70.0}, std::tuple{"mc_cardHp", 0xE0A020u, -62.0}}) {
    auto* bar = marker_->addNew<platform::Sprite>();
    bar->setName(name);
    bar->graphics().beginFill(colour);
    bar->graphics().drawRect(0, 0, kBarWidth, 6);
    bar->graphics().endFill();
    // The bar is drawn from its own x = 0 and placed at -45, so it is centred on the marker when
    // full and shrinks towards its left end when setHpBars scales it.
    bar->setPosition(-kBarWidth / 2, y);
    bar->setMouseEnabled(false);
    (name == std::string("mc_heroHp") ? heroBar_ : cardBar_) = bar;
  }
  // The cool-down stands high above the figure, held by a staff from its
  // head, so that it reads as the marker's and not a castle's.
  staff_ = marker_->addChildAt(std::make_unique<platform::Sprite>(), 0);
  staff_->setName("mc_cdStaff");
  staff_->setMouseEnabled(false);
  staff_->setVisible(false);
  cd_ = marker_->addChild(FactionClips::timeController());
  if (platform::DisplayObject* plus = cd_->getChildByName("btn_plusTime")) plus->setVisible(false);
  cdText_ = dynamic_cast<platform::TextField*>(cd_->getChildByName("txt_time"));
  cd_->setPosition(-FactionClips::kTimeControllerWidth / 2, -kCountdownRise);
  cd_->setMouseChildren(false);
  cd_->setVisible(false);
  info_ = addChild(FactionClips::mapPointInfo());
  // Measured before any scaling: placeInfo needs the panel's own width even while the panel is
  // enlarged.
  infoWidth_ = info_->width();
  info_->setVisible(false);
  info_->setMouseEnabled(false);
  info_->setMouseChildren(false);
  attack_ = res::plainButton(*this, "btn_attack", "ATTACK", 0, 0, 150, 56);
  attack_->setVisible(false);
  fitControls();

  addEventListener(
      platform::MouseEvent::MOUSE_DOWN,
      [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        pressed(m.stageX, m.stageY);
      },
      false, 0, this);
  // Moves and the release are heard on the stage: a drag follows the
  // pointer over whatever lies on the map (the chat, a tip) as well.
  addEventListener(
      platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { listenOnStage(); }, false, 0, this);
  addEventListener(
      platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { stopListeningOnStage(); }, false, 0, this);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        tapped(dynamic_cast<platform::DisplayObject*>(e.target()), m.stageX, m.stageY);
      },
      false, 0, this);
  // The wheel counts where a press starts a drag.
  wheel_.byPixels(
      this, platform::WheelScroll::Axis::Both, [this](double dx, double dy) { return wheeled(dx, dy); },
      [] {
        return platform::Rectangle{0, kAreaTop, kAreaRight, kAreaBottom - kAreaTop};
      });
  // This order matters: the first update sizes and centres the names, and the player counts are
  // then placed from the names' corners.
  updateCastleData();
  updateAllMapPlayerNumber();
}

// The stage's listeners capture this map, so they must be gone before it is.
FactionBattleMap::~FactionBattleMap() { stopListeningOnStage(); }

void FactionBattleMap::listenOnStage() {
  platform::Stage* s = stage();
  // Being added again to the same stage must not register the listeners twice; a different stage
  // first drops the old ones.
  if (!s || stage_.get() == s) return;
  stopListeningOnStage();
  stage_ = s;
  s->addEventListener(
      platform::MouseEvent::MOUSE_MOVE,
      [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        moved(m.stageX, m.stageY);
      },
      false, 0, this);
  s->addEventListener(
      platform::MouseEvent::MOUSE_UP,
      [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        released(m.stageX, m.stageY);
      },
      false, 0, this);
}

void FactionBattleMap::stopListeningOnStage() {
  if (platform::Stage* s = stage_.get()) s->removeListenersOf(this);
  stage_.reset();
  dragging_ = false;
}

platform::Sprite* FactionBattleMap::castleSprite(int castleId) const {
  if (castleId < 1 || castleId > static_cast<int>(castles_.size())) return nullptr;
  return castles_[static_cast<size_t>(castleId - 1)].sprite;
}

void FactionBattleMap::drawPicture(Castle& c, int type, int owner) {
  c.picture->graphics().clear();
  // Unknown types and owners draw nothing.
  if (type < 1 || type > 6 || owner < 0 || owner > 2) return;
  FactionClips::drawCastle(c.picture->graphics(), type, owner);
  // For type 3 the picture is 96 by 80, placed at (-48, -80) so that its foot rests on the
  // castle's origin. The tap area is 96 by 114 and reaches 34 below the origin, just where the
  // name's box of 30 units from y = 4 ends.
  const double w = 60 + 12 * type, h = 50 + 10 * type;
  c.picture->setPosition(-std::floor(w / 2), -h);
  // The whole castle with its name takes the taps.
  auto& hit = c.sprite->graphics();
  hit.clear();
  hit.beginFill(0x000000, 0.01);
  hit.drawRect(-std::floor(w / 2), -h, w, h + 34);
  hit.endFill();
}

void FactionBattleMap::updateCastleData() {
  const auto& config = controller().castleConfig;
  for (size_t i = 0; i < castles_.size() && i < config.size(); ++i) {
    Castle& c = castles_[i];
    const CastleVo& vo = config[i];
    // An owner of -1 means not yet drawn, so the first pass paints the castle without a flag.
    // Later passes act on differences from what was last shown.
    if (c.owner < 0) {
      c.owner = vo.castleStatus;
      drawPicture(c, vo.castleType, c.owner);
    } else if (vo.castleStatus != c.owner) {
      // The new owner is stored at once although the picture may wait for the flag. Another change
      // during those frames thus replaces the flag and restarts the count, and the final drawing
      // uses the latest owner.
      const int previous = c.owner;
      c.owner = vo.castleStatus;
      if (previous == 1 || previous == 2) {
        // The previous owner's flag plays first; the new picture follows.
        if (c.flag && c.flag->parent()) removeChild(c.flag);
        c.flag = addChild(FactionClips::flag(previous));
        c.flag->setMouseEnabled(false);
        c.flag->setPosition(vo.x, vo.y - c.flag->height() - 20);
        c.flagFrames = kFlagFrames;
      } else {
        drawPicture(c, vo.castleType, c.owner);
      }
    }
    if (vo.castlePlayerNum != c.players) {
      c.players = vo.castlePlayerNum;
      c.count->setText(config::LanConfig::get("PlayerNum") + " " + std::to_string(c.players));
      sizeTexts(c, fitted() ? kFitFont : kFullFont);
    }
  }
  if (selected_ > 0) {
    // Selected ids come from castles that were tapped, so the index is within the list. The open
    // panel follows the live numbers, and the attack button goes once the player stands in the
    // chosen castle.
    const CastleVo& vo = config[static_cast<size_t>(selected_ - 1)];
    if (auto* t = dynamic_cast<platform::TextField*>(info_->getChildByName("txt_factionNum")))
      t->setText(std::to_string(vo.castlePlayerNum) + "/" + std::to_string(vo.castleMaxPlayerNum));
    attack_->setVisible(std::to_string(controller().currentMapIdx) != vo.castleId);
  }
}

// Indexes the list without a check; setPlayerPos and walkTo test the id before calling.
FactionBattleMap::Point FactionBattleMap::markerTarget(int castleId) const {
  const CastleVo& vo = controller().castleConfig[static_cast<size_t>(castleId - 1)];
  return {vo.x, vo.y - 50};
}

void FactionBattleMap::updateFactionType() {
  const bool red = controller().factionId == 1;
  marker_->getChildByName("mc_icon1")->setVisible(red);
  marker_->getChildByName("mc_icon2")->setVisible(!red);
}

// An id outside the list leaves the marker and the selection alone, but at full size the camera
// still turns to the marker.
void FactionBattleMap::setPlayerPos(int castleId, bool animate) {
  if (castleId >= 1 && castleId <= static_cast<int>(castles_.size())) {
    updateFactionType();
    setHpBars(controller().heroHp, controller().cardHp);
    // Just castles 1 and 21 are walked to, at the slower easing of 0.2; with any other the marker
    // jumps, even if animation was asked for.
    if (animate && (castleId == 1 || castleId == 21)) {
      walkTo(castleId, 0.2);
    } else {
      const Point t = markerTarget(castleId);
      marker_->setPosition(t.x, t.y);
      walking_ = false;
    }
    selected_ = 0;
    arrow_->setVisible(false);
    info_->setVisible(false);
    attack_->setVisible(false);
  }
  if (!fitted()) locationPlayerPos();
}

void FactionBattleMap::walkTo(int castleId, double easing) {
  if (castleId < 1 || castleId > static_cast<int>(castles_.size())) return;
  easing_ = easing;
  walkTarget_ = markerTarget(castleId);
  walking_ = true;
}

// The lower limits keep the picture's far edges on the area's: -1462 + 2272 = 810 and -640 + 1280
// = 640. Past them the map would uncover empty space.
void FactionBattleMap::clampPosition(double& x, double& y) const {
  x = std::clamp(x, kMinX, 0.0);
  y = std::clamp(y, kMinY, kAreaTop);
}

void FactionBattleMap::locationPlayerPos() {
  // Aims the marker at (405, 350), the middle of the map area. A marker at (1000, 700) asks for
  // (-595, -350), which is in range; one at (300, 300) asks for (105, 50), and x is held to 0.
  double x = 405 - marker_->x();
  double y = 350 - marker_->y();
  clampPosition(x, y);
  cameraTarget_ = {x, y};
  cameraMoving_ = true;
}

void FactionBattleMap::setFontSize(double size) {
  for (Castle& c : castles_) sizeTexts(c, size);
}

void FactionBattleMap::sizeTexts(Castle& c, double size) {
  // Each box is its text's width and height plus 4, so that no name is cut
  // at either zoom; it stays centred on the castle.
  for (platform::TextField* t : {c.name, c.count}) {
    if (!t) continue;
    platform::TextFormat f = t->defaultTextFormat();
    f.size = size;
    t->setDefaultTextFormat(f);
    // The default format applies to text set after it, so the text is set again before its new
    // width and height are read.
    t->setText(t->text());
    t->setWidth(t->textWidth() + 4);
    t->setHeight(t->textHeight() + 4);
  }
  c.name->setX(-c.name->width() / 2);
}

void FactionBattleMap::updateAllMapPlayerNumber() {
  for (Castle& c : castles_) {
    // Runs once per castle: after the move labelOff is empty, and later calls merely reposition
    // the label.
    if (c.labelOff) addChild(std::move(c.labelOff));
    // 25 units on the screen whatever the zoom: through the screen's space.
    platform::Point at = c.name->localToGlobal({0, 0});
    // The shift is made in screen units and converted back, so on the fitted map 25 units become
    // 25 * 1280 / 582, about 55 map units.
    at.y -= 25;
    at = globalToLocal(at);
    c.label->setPosition(at.x, at.y);
  }
}

bool FactionBattleMap::zoomIn() {
  if (moving() || fitted()) return false;
  dragging_ = false;
  // The scale comes first because fitted() reads it, and placeInfo, fitControls and the label
  // placement below depend on the zoom. Fonts precede those steps too, since the button and the
  // counts are placed from the names' boxes.
  setScaleX(kFitWidth / FactionClips::kMapWidth);
  setScaleY(kFitHeight / FactionClips::kMapHeight);
  setPosition(0, kAreaTop);
  setFontSize(kFitFont);
  // The arrow and the info panel grow with the names, so that they read on
  // the map shown at a third of its size.
  arrow_->setWidth(kFitArrowWidth);
  arrow_->setHeight(kFitArrowHeight);
  info_->setWidth(kFitInfoWidths * infoWidth_);
  info_->setHeight(kFitInfoHeight);
  placeInfo();
  fitControls();
  updateAllMapPlayerNumber();
  return true;
}

bool FactionBattleMap::zoomOut() {
  if (moving() || !fitted()) return false;
  dragging_ = false;
  setScaleX(1);
  setScaleY(1);
  setPosition(0, kAreaTop);
  setFontSize(kFullFont);
  arrow_->setScale(1);
  info_->setScale(1);
  placeInfo();
  fitControls();
  updateAllMapPlayerNumber();
  // The map restarts at its top-left corner and glides from there to the marker, so moving() is
  // true afterwards and a further zoom is refused until the glide ends.
  locationPlayerPos();
  return true;
}

void FactionBattleMap::fitControls() {
  // The attack button and the move cool-down stand as tall on the screen
  // on the fitted map as at full size, so that they read and take a finger.
  const double scale = fitted() ? FactionClips::kMapHeight / kFitHeight : 1;
  cd_->setScale(scale);
  cd_->setX(-FactionClips::kTimeControllerWidth * scale / 2);
  auto& g = staff_->graphics();
  g.clear();
  g.beginFill(0x120C08);
  // Runs from the countdown at 225 above the origin down to the figure's head at 48, a length of
  // 177.
  g.drawRect(-2, -kCountdownRise, 4, kCountdownRise - kFigureHeight);
  g.endFill();
  attack_->setScale(scale);
  if (selected_ <= 0) return;
  // Under the chosen castle's name.
  const Castle& c = castles_[static_cast<size_t>(selected_ - 1)];
  attack_->setPosition(c.sprite->x() - attack_->width() / 2, c.sprite->y() + c.name->y() + c.name->height() + 6);
}

void FactionBattleMap::placeInfo() {
  // Right of the arrow. Fitted, a panel that would reach into the map's
  // right edge goes left of the arrow instead, by its width as it is then
  // (three times its own), so that it ends 20 units short of the arrow.
  double x = arrow_->x() + arrow_->width() / 2 + 20;
  // With a panel 200 wide and the arrow at 1500, x is 1500 + 101.25 + 20 = 1621.25, and adding 200
  // passes 1800. The panel, 600 wide when enlarged, then goes to 1500 - 101.25 - 600 - 20 = 778.75
  // and ends at 1378.75.
  if (fitted() && x + infoWidth_ > kInfoRightLimit) x = arrow_->x() - arrow_->width() / 2 - info_->width() - 20;
  info_->setX(x);
}

void FactionBattleMap::openAllMapPointInfo(bool show) {
  for (Castle& c : castles_)
    if (c.count) c.count->setVisible(show);
}

void FactionBattleMap::update() {
  for (size_t i = 0; i < castles_.size(); ++i) {
    Castle& c = castles_[i];
    // Counts down from 30, one per call, and on reaching 0 swaps the flag for the new owner's
    // picture. A count already at 0 is left there, so the swap happens once.
    if (c.flagFrames > 0 && --c.flagFrames == 0) {
      if (c.flag && c.flag->parent()) removeChild(c.flag);
      c.flag = nullptr;
      const CastleVo& vo = controller().castleConfig[i];
      drawPicture(c, vo.castleType, c.owner);
    }
  }
  // Moves a fixed share of the remaining distance per call and snaps once both axes are within
  // 0.5. At 0.7 a distance of 100 shrinks to 30, 9, 2.7, 0.81 and 0.243, and the sixth call lands.
  // The camera shares easing_ with the marker, so it glides at the pace of the last walk.
  auto step = [this](platform::DisplayObject* o, const Point& t) {
    const double dx = t.x - o->x(), dy = t.y - o->y();
    if (std::abs(dx) <= 0.5 && std::abs(dy) <= 0.5) {
      o->setPosition(t.x, t.y);
      return true;
    }
    o->setPosition(o->x() + dx * easing_, o->y() + dy * easing_);
    return false;
  };
  // A walk holds the camera back. Any target set meanwhile was worked out from the marker's old
  // place, so the camera is aimed anew when the marker arrives.
  if (walking_) {
    if (step(marker_, walkTarget_)) {
      walking_ = false;
      cameraMoving_ = false;
      arrow_->setVisible(false);
      if (!fitted()) locationPlayerPos();
    }
  } else if (cameraMoving_) {
    if (step(this, cameraTarget_)) cameraMoving_ = false;
  }
}

void FactionBattleMap::pressed(double sx, double sy) {
  if (fitted()) return;
  // Stored even for a press outside the area, which starts no drag: tapped compares this point
  // with the release.
  press_ = Point{sx, sy};
  if (sx > 0 && sx < kAreaRight && sy > kAreaTop && sy < kAreaBottom) {
    dragging_ = true;
    dragFrom_ = {sx, sy};
    mapFrom_ = {x(), y()};
    // The finger takes the map from the camera.
    cameraMoving_ = false;
  }
}

void FactionBattleMap::moved(double sx, double sy) {
  if (fitted() || !dragging_) return;
  // Leaving the area ends the drag, and coming back does not resume it without a new press.
  if (!(sx > 0 && sx < kAreaRight && sy > kAreaTop && sy < kAreaBottom)) {
    dragging_ = false;
    return;
  }
  // Counted from the press, not from the last move, so clamping adds up no error. From x = -10, a
  // finger 30 to the right gives 20, held to 0; brought back to 5 it gives -5.
  double nx = mapFrom_.x + sx - dragFrom_.x, ny = mapFrom_.y + sy - dragFrom_.y;
  clampPosition(nx, ny);
  setPosition(nx, ny);
}

bool FactionBattleMap::wheeled(double dx, double dy) {
  if (fitted() || dragging_) return false;
  double nx = x() - dx, ny = y() - dy;
  clampPosition(nx, ny);
  // False at an edge, as when fitted or dragging, tells the caller that the map did not move. From
  // x = -100, a dx of 40 leads to -140.
  if (nx == x() && ny == y()) return false;
  // The wheel takes the map from the camera, as a finger does.
  cameraMoving_ = false;
  setPosition(nx, ny);
  return true;
}

void FactionBattleMap::released(double sx, double sy) {
  if (fitted()) return;
  release_ = Point{sx, sy};
  // Every release ends the drag, wherever it is: the pointer moves that
  // follow without a press must not carry the map along.
  dragging_ = false;
}

void FactionBattleMap::tapped(platform::DisplayObject* target, double sx, double sy) {
  FactionBattleController& c = controller();
  if (c.status != FactionBattleController::STATUS_ACTION) return;
  if (!fitted()) {
    if (!press_ || !release_) return;
    // A click that ends a drag must not choose a castle: 15 units on either axis is already a
    // drag. The fitted map cannot be dragged and records no presses, so this test is skipped
    // there.
    if (std::abs(press_->x - release_->x) >= kTapSlop || std::abs(press_->y - release_->y) >= kTapSlop) return;
  }
  (void)sx;
  (void)sy;
  // The target may be a child of the control, so its parents are searched up to the map. The
  // countdown and the attack button are tested before the castles, and a hit on either ends the
  // tap even if it triggers nothing.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent())
    if (o == cd_) {
      if (cd_->visible()) c.getPriceAction(1);
      return;
    }
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent())
    if (o == attack_) {
      if (selected_ > 0 && attack_->visible()) c.attackCastle(selected_);
      return;
    }
  // Reach is judged from the castle the player stands in; without one, nothing can be chosen.
  const CastleVo* own = c.castle(c.currentMapIdx);
  if (!own) return;
  for (size_t i = 0; i < castles_.size(); ++i) {
    bool hit = false;
    for (platform::DisplayObject* o = target; o && o != this; o = o->parent())
      if (o == castles_[i].sprite) hit = true;
    if (!hit) continue;
    const CastleVo& vo = c.castleConfig[i];
    // In reach are the player's own castle and those listed as its neighbours. Ids are compared as
    // text, the form in which the configuration holds them.
    const bool inReach =
        vo.castleId == own->castleId || std::find(own->near.begin(), own->near.end(), vo.castleId) != own->near.end();
    if (!inReach) return;
    // The other camp's home castle cannot be chosen.
    if (vo.castleType == 1 && vo.castleStatus != c.factionId) return;
    select(static_cast<int>(i) + 1);
    return;
  }
}

void FactionBattleMap::select(int castleId) {
  FactionBattleController& c = controller();
  const CastleVo& vo = c.castleConfig[static_cast<size_t>(castleId - 1)];
  selected_ = castleId;
  platform::Sprite* s = castleSprite(castleId);
  const double h = s->height();
  // The arrow is placed before the panel, which takes both its coordinates from it.
  arrow_->setPosition(vo.x, vo.y - h / 2 - 30);
  arrow_->setVisible(true);
  info_->setY(arrow_->y() + 10);
  placeInfo();
  if (auto* t = dynamic_cast<platform::TextField*>(info_->getChildByName("txt_factionNum")))
    t->setText(std::to_string(vo.castlePlayerNum) + "/" + std::to_string(vo.castleMaxPlayerNum));
  // A negative output is shown as 0.
  if (auto* t = dynamic_cast<platform::TextField*>(info_->getChildByName("txt_stoneNum")))
    t->setText(std::to_string(std::max(0, vo.output)));
  info_->setVisible(true);
  const bool own = std::to_string(c.currentMapIdx) == vo.castleId;
  // Needs selected_ to be set already, since it puts the button under that castle's name.
  fitControls();
  attack_->setVisible(!own);
  // Brought to the top of the map's children, so that neither castles nor their player counts
  // cover it.
  setChildIndex(attack_, numChildren() - 1);
}

void FactionBattleMap::setCDTime(int32_t seconds) {
  // At 0 or below the old text stays in the field, hidden together with the staff.
  if (seconds > 0) cdText_->setText(arena::ArenaUI::formToTimeString(seconds));
  cd_->setVisible(seconds > 0);
  staff_->setVisible(seconds > 0);
}

void FactionBattleMap::setHpBars(double hero, double card) {
  // Ratios outside 0 to 1 are held to the ends: 0.5 shows 45 of the 90 units, and 1.3 shows a full
  // bar.
  heroBar_->setScaleX(std::clamp(hero, 0.0, 1.0));
  cardBar_->setScaleX(std::clamp(card, 0.0, 1.0));
}

}  // namespace card::factionBattle
