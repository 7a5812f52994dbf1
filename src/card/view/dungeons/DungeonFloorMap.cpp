/*
 * Draws the shaft, the marks and the layer titles, and takes the sweep walk one step on with each
 * call of update(). The constructor builds the clips once and keeps plain pointers to them; show()
 * and toTheLevel() both start from reset(), which puts floors and figure back into one fixed pose.
 * drawTitles() works out from the figure's position which bar carries currentLayerId_ and numbers
 * the other bars from there. During a walk count_, curEffectId_ and nextPoint_ together decide
 * whether the figure waits, plays the effect or goes on, until endWalk() redraws the map and sends
 * the event.
 */
#include "card/view/dungeons/DungeonFloorMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "card/res/dungeons/DungeonClips.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace card::dungeons {

namespace {

// Every floor is as high as three bars 180 apart, so that the shaft never
// shows more than four bars at once and the bars keep their spacing across
// the floors' joints.
constexpr double kFloorWidth = 440;
constexpr double kFloorHeight = 540;
constexpr double kFloorX = 60;
constexpr double kBarX = 60;
constexpr double kBarWidth = 300;
constexpr double kBarHeight = 40;
// The 180 step also holds over a joint: from 390 to 540 + 30 = 570. The bars' middles lie at 50,
// 230 and 410, the y of the stops in kPoints, so the two tables have to change together.
constexpr double kBarY[3] = {30, 210, 390};
constexpr double kMarker = 20;
constexpr int kEffectFrames = 12;

// Counted from the floor clip's own corner, so a point scrolls along with its floor.
struct Waypoint {
  double x, y;
};
// The floors' waypoints, zigzagging down from bar to bar; the stops stand
// on a bar, the other points lie between the bars (and between the floors),
// far enough from every stop that the figure overlaps a stop's marker only
// when it stands on that stop.
const std::vector<Waypoint> kPoints[3] = {
    {{300, 50}, {200, 140}, {120, 230}, {220, 320}, {300, 410}, {210, 500}},
    {{120, 50}, {210, 140}, {300, 230}, {210, 320}, {120, 410}},
    {{200, 12}, {300, 50}, {200, 140}, {120, 230}, {220, 320}, {300, 410}, {210, 500}},
};
// The stops, as (floor, point) with points counted from 1.
constexpr int kStops[9][2] = {{0, 1}, {0, 3}, {0, 5}, {1, 1}, {1, 3}, {1, 5}, {2, 2}, {2, 4}, {2, 6}};

// The comparisons are strict: rectangles that merely touch at an edge do not overlap.
bool overlaps(const platform::Rectangle& a, const platform::Rectangle& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::unique_ptr<platform::Sprite> floorClip(int index) {
  auto floor = std::make_unique<platform::Sprite>();
  floor->setName("mc_floor" + std::to_string(index + 1));
  auto& g = floor->graphics();
  g.beginFill(index == 1 ? 0x2A2230 : 0x261E2C, 1);
  g.drawRect(0, 0, kFloorWidth, kFloorHeight);
  g.endFill();
  // The shaft's walls and the joint at the floor's foot.
  g.beginFill(0x3C3046, 1);
  g.drawRect(0, 0, 24, kFloorHeight);
  g.drawRect(kFloorWidth - 24, 0, 24, kFloorHeight);
  g.endFill();
  g.beginFill(0x120E16, 1);
  g.drawRect(24, kFloorHeight - 6, kFloorWidth - 48, 6);
  g.endFill();
  for (int b = 0; b < 3; ++b) {
    // The constructor finds bars and points again by these names, so they must match its lookups.
    auto bar = DungeonClips::plate("mc_layer" + std::to_string(b + 1), kBarWidth, kBarHeight, 0x5A3E28);
    bar->setPosition(kBarX, kBarY[b]);
    // Hidden until drawTitles() has a number for this bar.
    bar->setVisible(false);
    floor->addChild(std::move(bar));
  }
  const auto& points = kPoints[index];
  for (size_t p = 0; p < points.size(); ++p) {
    auto marker = std::make_unique<platform::Sprite>();
    marker->setName("mc_point" + std::to_string(p + 1));
    marker->graphics().beginFill(0xFFFFFF, 1);
    marker->graphics().drawRect(0, 0, kMarker, kMarker);
    marker->graphics().endFill();
    // Moved by half a marker, so that centreOf() gives back exactly the waypoint.
    marker->setPosition(points[p].x - kMarker / 2, points[p].y - kMarker / 2);
    marker->setVisible(false);
    floor->addChild(std::move(marker));
  }
  return floor;
}

std::unique_ptr<platform::MovieClip> conquestEffect() {
  auto effect = std::make_unique<platform::MovieClip>(kEffectFrames);
  effect->setName("mc_ConqTower");
  // The handler needs a plain pointer because the unique_ptr is moved away on return; the clip
  // itself keeps its address.
  platform::MovieClip* raw = effect.get();
  // A ring that widens and fades over the clip's frames, drawn within a
  // fixed box so that the clip keeps one size.
  effect->setFrameHandler([raw](int frame) {
    auto& g = raw->graphics();
    g.clear();
    g.beginFill(0xFFD040, 0);
    g.drawRect(-50, -100, 100, 100);
    g.endFill();
    // Runs from 0 on frame 1 to 1 on frame 12. The outer ring then has a radius of 44 plus half
    // its line, 47 in all, and stays inside the box's 50.
    const double t = static_cast<double>(frame - 1) / (kEffectFrames - 1);
    g.lineStyle(6, 0xFFD040, 1 - 0.7 * t);
    g.drawCircle(0, -50, 16 + 28 * t);
    g.lineStyle(3, 0xFFF4C0, 1 - 0.6 * t);
    g.drawCircle(0, -50, 8 + 20 * t);
  });
  effect->gotoAndStop(1);
  return effect;
}

}  // namespace

DungeonFloorMap::DungeonFloorMap() {
  setName("mc_DungeonFloorMap");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("bm_DungeonBg");
  bg->graphics().beginFill(0x141018, 1);
  bg->graphics().drawRect(0, 0, 560, SCREEN_HEIGHT);
  bg->graphics().endFill();
  addChild(std::move(bg));
  for (int f = 0; f < FLOORS; ++f) {
    auto floor = floorClip(f);
    floor->setX(kFloorX);
    // The map owns the floor as its child; floors_ only points to it.
    floors_[static_cast<size_t>(f)] = addChild(std::move(floor));
  }
  // The floors' 6, 5 and 7 points are strung together from top to bottom and must add up to PATH
  // (18), or the loop writes past the array or leaves null entries. Index 8 is thus the third
  // point of floor 2.
  size_t n = 0;
  for (int f = 0; f < FLOORS; ++f)
    for (size_t p = 0; p < kPoints[f].size(); ++p)
      path_[n++] = floors_[static_cast<size_t>(f)]->getChildByName("mc_point" + std::to_string(p + 1));
  for (size_t s = 0; s < stops_.size(); ++s) {
    platform::Sprite* floor = floors_[static_cast<size_t>(kStops[s][0])];
    stops_[s] = floor->getChildByName("mc_point" + std::to_string(kStops[s][1]));
    // Works because kStops lists three stops for each floor in the order of the bars: stop 4 gets
    // mc_layer2 of floor 2.
    bars_[s] = dynamic_cast<platform::Sprite*>(floor->getChildByName("mc_layer" + std::to_string(s % 3 + 1)));
  }
  for (size_t t = 0; t < titlePics_.size(); ++t) {
    auto title = std::make_unique<platform::Sprite>();
    title->setName("mc_layerTitle" + std::to_string(t + 1));
    title->setVisible(false);
    titlePics_[t] = addChild(std::move(title));
  }
  // The ten marks, one for every ten layers, at the shaft's left.
  for (int i = 0; i < MARKS; ++i) {
    auto m = std::make_unique<platform::Sprite>();
    m->setName("mark" + std::to_string(i));
    m->setPosition(131, 124 + 52 * i);
    markPics_[static_cast<size_t>(i)] = addChild(std::move(m));
  }
  auto role = std::make_unique<platform::Sprite>();
  role->setName("mc_DungeonRole");
  role->graphics().beginFill(0x3070C0, 1);
  role->graphics().drawEllipse(-18, -56, 36, 56);
  role->graphics().endFill();
  role->graphics().beginFill(0xF0D0A0, 1);
  role->graphics().drawCircle(0, -62, 12);
  role->graphics().endFill();
  role_ = addChild(std::move(role));
  effect_ = addChild(conquestEffect());
  reset();
}

// Measured in the map's space, so the result includes the floor's present scroll offset.
platform::Point DungeonFloorMap::centreOf(const platform::DisplayObject* marker) const {
  const platform::Rectangle r = marker->getBounds(this);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The figure reaches 74 up from its position and 18 to each side. Standing on a marker's centre it
// covers the marker's upper half, which is enough to count as being on that stop.
int DungeonFloorMap::roleStop() const {
  const platform::Rectangle role = role_->getBounds(this);
  for (size_t s = 0; s < stops_.size(); ++s)
    if (overlaps(role, stops_[s]->getBounds(this))) return static_cast<int>(s);
  return -1;
}

// Also breaks off a walk in progress, without sending the complete event.
void DungeonFloorMap::reset() {
  for (platform::Sprite* bar : bars_) bar->setVisible(false);
  for (platform::Sprite* title : titlePics_) title->setVisible(false);
  titles_.fill(0);
  // The floors must be in place before the figure, whose start is read from a marker inside floor
  // 2. It comes out at x = 60 + 300 and y = 230.
  floors_[1]->setY(0);
  floors_[0]->setY(-floors_[0]->height());
  floors_[2]->setY(floors_[1]->height());
  // The figure stands on the fifth stop, floor 2's second bar.
  const platform::Point start = centreOf(path_[8]);
  role_->setPosition(start.x, start.y);
  currentLayerId_ = -1;
  endLevel_ = -1;
  // Both counters start equal; that equality is what lets update() play the effect on the starting
  // stop.
  count_ = STOPS;
  curEffectId_ = STOPS;
  nextPoint_ = 8;
  isAnimation_ = false;
  roleIsMove_ = false;
  isPlayEffect_ = false;
  effect_->gotoAndStop(1);
  effect_->setVisible(false);
}

void DungeonFloorMap::drawMarks(int layer) {
  // Layer 37 gives 3: marks 0 to 2 are passed and mark 3 is current. Layer 100 gives 10, so all
  // ten are passed and none is current.
  const int t = layer / 10;
  for (int i = 0; i < MARKS; ++i) {
    platform::Sprite* m = markPics_[static_cast<size_t>(i)];
    m->graphics().clear();
    while (m->numChildren() > 0) m->removeChildAt(0);
    int state = i == t ? 2 : (i < t ? 1 : 0);
    marks_[static_cast<size_t>(i)] = state;
    if (state == 0) continue;
    auto pic = std::make_unique<platform::Sprite>();
    pic->setName(state == 2 ? "bm_currentFloor" : "bm_passedFloor");
    pic->graphics().beginFill(state == 2 ? 0xF0C040 : 0x808890, 1);
    pic->graphics().drawRoundRect(0, 0, 51, 46, 10);
    pic->graphics().endFill();
    m->addChild(std::move(pic));
  }
}

void DungeonFloorMap::drawTitle(platform::Sprite& title, int number) {
  while (title.numChildren() > 0) title.removeChildAt(0);
  constexpr double kHeadW = 70, kHeadH = 30, kTailW = 30, kTailH = 36, kDigitW = 18, kDigitH = 26;
  const std::string digits = std::to_string(number);
  // For 37 this is 70 + 36 + 30 + 10 = 146: the digits start at 75 and end at 111, and the tail
  // begins at 116. The transparent rectangle below covers that width, so the gaps count as part of
  // the title.
  const double width = kHeadW + kDigitW * static_cast<double>(digits.size()) + kTailW + 10;
  title.graphics().clear();
  title.graphics().beginFill(0, 0);
  title.graphics().drawRect(0, 0, width, kTailH);
  title.graphics().endFill();
  auto head = DungeonClips::plate("bm_LayerTitle1", kHeadW, kHeadH, 0x7A5430);
  head->addChild(DungeonClips::text("txt", 0, 4, kHeadW, kHeadH - 4, 16, 0xFFE8A0, true))->setText("LAYER");
  title.addChild(std::move(head));
  double x = kHeadW + 5;
  for (char c : digits) {
    auto digit = std::make_unique<platform::Sprite>();
    digit->setName(std::string("com.velmora.card.res.numFont.FontStyle1_") + c);
    digit->graphics().beginFill(0, 0);
    digit->graphics().drawRect(0, 0, kDigitW, kDigitH);
    digit->graphics().endFill();
    digit->addChild(DungeonClips::text("txt", 0, 0, kDigitW, kDigitH, 22, 0xFFE070, true))->setText(std::string(1, c));
    digit->setPosition(x, std::floor((kHeadH - kDigitH) / 2));
    title.addChild(std::move(digit));
    x += kDigitW;
  }
  auto tail = DungeonClips::plate("bm_LayerTitle2", kTailW, kTailH, 0x7A5430);
  tail->setX(width - kTailW);
  title.addChild(std::move(tail));
}

void DungeonFloorMap::drawTitles() {
  titles_.fill(0);
  // All are hidden first, since the early returns and the skipped numbers below leave their
  // pictures untouched.
  for (platform::Sprite* title : titlePics_) title->setVisible(false);
  // Off the stage the map's own coordinates serve instead.
  const platform::DisplayObject* screen = stage();
  if (!screen) screen = this;
  struct OnScreen {
    platform::Sprite* bar;
    double y;
  };
  std::vector<OnScreen> shown;
  for (platform::Sprite* bar : bars_) {
    const platform::Rectangle r = bar->getBounds(screen);
    if (r.top() < SCREEN_HEIGHT && r.bottom() > 0) shown.push_back({bar, r.y});
  }
  // floors_ changes its order as floors are recycled, so only the position tells which bar is
  // higher.
  std::stable_sort(shown.begin(), shown.end(), [](const OnScreen& a, const OnScreen& b) { return a.y < b.y; });
  const int stop = roleStop();
  if (stop < 0) return;
  int p = -1;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i].bar == bars_[static_cast<size_t>(stop)]) p = static_cast<int>(i);
  if (p < 0) return;
  for (size_t i = 0; i < shown.size() && i < titlePics_.size(); ++i) {
    // After reset(), with the map at the stage's top, the bars at 30, 210, 390 and 570 are shown
    // and the figure is on the second, so p is 1. Layer 1 then yields 0, 1, 2, 3 and the top bar
    // stays bare; layer 100 yields 99 to 102 and the lower two do.
    const int number = currentLayerId_ + static_cast<int>(i) - p;
    platform::Sprite* bar = shown[i].bar;
    // Numbers past the last layer, and those before the first above a low
    // layer, have no bar to name: those bars stay bare.
    if (number > 100 || number < 1) {
      bar->setVisible(false);
      continue;
    }
    platform::Sprite* title = titlePics_[i];
    drawTitle(*title, number);
    auto* floor = bar->parent();
    // The title joins the bar's floor, so that both share one coordinate space for the centring
    // below and scroll together.
    if (title->parent() != floor) floor->addChild(title);
    title->setPosition(bar->x() + std::floor((bar->width() - title->width()) / 2),
                       bar->y() + std::floor((bar->height() - title->height()) / 2));
    bar->setVisible(true);
    title->setVisible(true);
    titles_[i] = number;
  }
}

void DungeonFloorMap::show(int layer) {
  reset();
  // Must be set after reset(), which clears it, and before drawTitles(), which counts from it.
  currentLayerId_ = layer;
  drawMarks(layer);
  drawTitles();
}

// Only sets the walk up; update() carries it out. The titles stay hidden and the marks stay at the
// first layer until endWalk(). The last layer is just kept for the end: the distance walked is
// fixed by STOPS.
void DungeonFloorMap::toTheLevel(int first, int last) {
  reset();
  currentLayerId_ = first;
  drawMarks(first);
  endLevel_ = last;
  isAnimation_ = true;
}

void DungeonFloorMap::update() {
  if (!isAnimation_) return;
  // The shaft rises; a floor wholly above the top goes under the one that
  // is lowest now, so three floors make an endless shaft.
  for (platform::Sprite* f : floors_) f->setY(f->y() - SCROLL);
  // Figure and effect are children of the map, not of a floor, so they need the same shift to stay
  // on their bar.
  role_->setY(role_->y() - SCROLL);
  effect_->setY(effect_->y() - SCROLL);
  // The floor that lies directly above each one in the cycle. All floors have scrolled by now,
  // which this needs: in the first step floor 1 reaches -546 and goes to 534 + 540 = 1074, without
  // a gap of 6.
  constexpr size_t kUnder[3] = {2, 0, 1};
  for (size_t f = 0; f < floors_.size(); ++f) {
    platform::Sprite* floor = floors_[f];
    if (floor->y() < -floor->height()) {
      platform::Sprite* above = floors_[kUnder[f]];
      floor->setY(above->y() + above->height());
    }
  }

  // The shaft keeps rising during the effect while the figure stands still on its bar. roleIsMove_
  // stays true, so the next call comes back to the same stop and takes the branch without the
  // effect.
  if (isPlayEffect_) {
    if (effect_->currentFrame() >= effect_->totalFrames()) {
      effect_->gotoAndStop(1);
      effect_->setVisible(false);
      isPlayEffect_ = false;
    }
    return;
  }

  // A figure at rest waits until the shaft has lifted it above the line; one already walking goes
  // on wherever it is.
  if (!(role_->y() < WALK_LINE || roleIsMove_)) return;
  roleIsMove_ = true;
  const platform::Point target = centreOf(path_[static_cast<size_t>(nextPoint_)]);
  // Covers 70 percent of what is left. A leg of 127 shrinks to 38, 11, 3.4, 1.0 and 0.3, so the
  // figure arrives in the fifth step.
  role_->setPosition(role_->x() + (target.x - role_->x()) * EASING, role_->y() + (target.y - role_->y()) * EASING);
  if (std::hypot(target.x - role_->x(), target.y - role_->y()) > 0.5) return;
  role_->setPosition(target.x, target.y);
  if (roleStop() >= 0) {
    // Equal counters mean that this stop has not had its effect yet; lowering curEffectId_ makes
    // them differ until count_ follows. With count_ at 0, on the last stop, no effect is played.
    if (!isPlayEffect_ && curEffectId_ == count_ && count_ > 0) {
      const platform::Rectangle r = effect_->getBounds(effect_);
      effect_->gotoAndPlay(1);
      effect_->setPosition(role_->x() - (r.x + r.width / 2), role_->y() + 42 - r.bottom());
      effect_->setVisible(true);
      isPlayEffect_ = true;
      --curEffectId_;
      return;
    }
    roleIsMove_ = false;
    // Returning here keeps nextPoint_ as it is, even if a listener has begun a new walk during the
    // event.
    if (count_ == 0) return endWalk();
    --count_;
  }
  // Waypoints between the bars get here with roleIsMove_ still true, so the figure passes them
  // without waiting. After point 17 comes point 0, on the floor recycled to the bottom.
  nextPoint_ = (nextPoint_ + 1) % PATH;
}

void DungeonFloorMap::endWalk() {
  isAnimation_ = false;
  // Set before drawTitles(), which gives this number to the bar under the figure. The event goes
  // out last, so listeners find the walk finished and the map redrawn.
  currentLayerId_ = endLevel_;
  drawTitles();
  drawMarks(endLevel_);
  platform::Event done(platform::Event::COMPLETE, true);
  dispatchEvent(done);
}

}  // namespace card::dungeons
