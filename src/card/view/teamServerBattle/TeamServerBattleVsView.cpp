/*
 * Shows a server knockout as a list of pairs, a bracket joined by lines or a final panel, and
 * turns taps on bet buttons into openings of the bet view. The matches are not stored here:
 * rounds() parses them from the controller's matchInfos whenever a method needs them.
 * calculateMatchResult() condenses them into pathDatas_, from which updateStatus() picks the line
 * styles for the mode given to setStatus(), so it has to run first. setAllServersInMatch() belongs
 * after updateStatus(), which hides the bet buttons of the markers. Taps on list rows go through
 * listTapped(), other bet buttons through tapped().
 */
#include "card/view/teamServerBattle/TeamServerBattleVsView.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattlePour.h"
#include "card/res/teamServer/TeamServerClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/teamServerBattle/MatchInformation.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/events/MouseEvent.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;
using platform::Json;

namespace {
// Both helpers return references into the controller singleton, so each call reads the records it
// holds at that moment.
const Json& matchInfos() { return TeamServerBattleController::getInstance().matchInfos; }
const Json& statusRecord() { return TeamServerBattleController::getInstance().obj; }
bool holds(const MatchVo& m, const std::string& server) {
  // An empty number never matches anything.
  return !server.empty() && (m.BlueTeam.Server == server || m.RedTeam.Server == server);
}
std::string title(const TeamVo& t) { return t.Server + " " + t.ServerName; }
}  // namespace

TeamServerBattleVsView::TeamServerBattleVsView() {
  setName("TeamServerBattleVsView");
  // The common full-screen background beneath the panel.
  graphics().beginFill(0x0C1018);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  matchPanel_ = addChild(TeamServerClips::matchPanel());
  // The lines lie beneath every clip of the panel.
  auto layer = std::make_unique<platform::Sprite>();
  layer->setName("lineLayer");
  layer->setMouseEnabled(false);
  layer_ = matchPanel_->addChildAt(std::move(layer), 0);
  auto list = std::make_unique<util::VerticalAchSlide>(780, 550);
  list->setName("verticalAchSlide");
  list->setPosition(90, 90);
  list->setVisible(false);
  // The press point is kept because the list's click handler gets no position from its event, and
  // listTapped() needs one to find the row. Listening in the capture phase sees the press before
  // the list's children do, so a child that stops the event cannot hide it.
  list->addEventListener(
      platform::MouseEvent::MOUSE_DOWN,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) {
          pressX_ = m->stageX;
          pressY_ = m->stageY;
        }
      },
      true, 0, this);
  list->addEventListener(util::SlideEvent::CURRENT_CLICK, [this](platform::Event&) { listTapped(); }, false, 0, this);
  list_ = addChild(std::move(list));
  // -1 means the bend of that marker is not known yet. The default of 0 would pass the >= 0 tests
  // and be taken for a real x.
  betInfosPos_.fill(-1);
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { tapped(e); }, false, 0, this);
}

TeamServerBattleVsView::~TeamServerBattleVsView() = default;

// Keyed by the number of servers left in the round, apart from 1, which stands for the plain list.
int TeamServerBattleVsView::modeOfRound(int round) {
  switch (round) {
    case 16: return STATUS_MATCH_16;
    case 8: return STATUS_MATCH_8;
    case 4: return STATUS_MATCH_4;
    case 2: return STATUS_MATCH_FINAL;
    case 1: return STATUS_MATCH_NORMAL;
    default: return -1;
  }
}

// Index 0 holds the opening pairs, 1 the round of 8, 2 the round of 4 and 3 the final. Elements
// that are not objects stay as nullopt instead of being dropped, because an index here decides the
// slot, marker and path a match belongs to. Entries of matchRule beyond the fourth are ignored.
std::array<TeamServerBattleVsView::Round, 4> TeamServerBattleVsView::rounds() const {
  std::array<Round, 4> out;
  const Json& rule = platform::member(platform::member(matchInfos(), "data"), "matchRule");
  if (!rule.is_array()) return out;
  for (size_t i = 0; i < rule.size() && i < 4; ++i) {
    const Json& list = platform::member(rule[i], "BattleServer");
    if (!list.is_array()) continue;
    for (const Json& m : list) out[i].push_back(m.is_object() ? std::optional<MatchVo>(MatchVo::from(m)) : std::nullopt);
  }
  return out;
}

// Markers are numbered from 1. The result is null when the panel has no such child or it is not a
// Sprite.
platform::Sprite* TeamServerBattleVsView::marker(int k) const {
  return dynamic_cast<platform::Sprite*>(matchPanel_->getChildByName("mc_betStatus" + std::to_string(k)));
}
platform::Sprite* TeamServerBattleVsView::slot(int k) const {
  return dynamic_cast<platform::Sprite*>(matchPanel_->getChildByName("mc_serverInfo" + std::to_string(k)));
}

// Bounds are taken in matchPanel_'s coordinates. The line layer is an unmoved child of that panel,
// so these numbers can be painted on it directly.
platform::Rectangle TeamServerBattleVsView::rectOf(const platform::DisplayObject* o) const {
  return o->getBounds(matchPanel_);
}

// Centres the digits on the 960-wide screen and closes the two title parts around them with gaps
// of 5. Digits 100 wide start at x 430, so the first part ends at 425 and the second begins at
// 535. The previous bitmap goes first, so repeated calls do not pile up digits.
void TeamServerBattleVsView::setGameTitle(const std::string& number) {
  if (gameIdBitmap_) matchPanel_->removeChild(gameIdBitmap_);
  gameIdBitmap_ = nullptr;
  auto bitmap = std::make_unique<platform::Bitmap>(util::ExtraTools::getNumberBitmapData(number, "FontStyle4_"));
  bitmap->setName("gameIdBitmap");
  platform::DisplayObject* t1 = matchPanel_->getChildByName("mc_title1");
  platform::DisplayObject* t2 = matchPanel_->getChildByName("mc_title2");
  const double w = bitmap->width();
  const double h = bitmap->height();
  const double x = (960 - w) / 2;
  if (t1) {
    const platform::Rectangle r = rectOf(t1);
    bitmap->setPosition(x, r.y + (r.height - h) / 2);
    // Moves by the difference between wanted and present edge, so it works wherever the clip's own
    // origin lies and gives the same place when called again.
    t1->setX(t1->x() + (x - 5 - r.right()));
  }
  if (t2) t2->setX(t2->x() + (x + w + 5 - rectOf(t2).x));
  gameIdBitmap_ = matchPanel_->addChild(std::move(bitmap));
}

void TeamServerBattleVsView::setStatus(int mode) { status_ = mode; }

// Rows come from the opening round in rounds(). With no matches the list is left emptied.
void TeamServerBattleVsView::setItems(const Json& infos) {
  (void)infos;
  list_->dispose();
  std::vector<util::SlideDatum> data;
  const std::array<Round, 4> r = rounds();
  for (const std::optional<MatchVo>& m : r[0]) data.emplace_back(m);
  util::SlideRequest make = [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
    auto row = std::make_unique<MatchInformation>();
    // The cast must name the optional, exactly the type stored above. The pointer form yields null
    // on a mismatch instead of throwing.
    const auto* m = std::any_cast<std::optional<MatchVo>>(&d);
    if (m && *m) {
      row->setData(**m);
      row->update((*m)->BetStatus);
    } else {
      // A gap in the data still gets a row, only an invisible one, so later rows keep their places
      // and listTapped() skips it.
      row->setVisible(false);
    }
    return row;
  };
  util::SlideRelease release = [](std::unique_ptr<platform::DisplayObject> o) {
    if (auto* row = dynamic_cast<MatchInformation*>(o.get())) row->dispose();
  };
  const int count = static_cast<int>(data.size());
  if (count == 0) return;
  list_->setItems(std::move(data), std::move(make), std::move(release), std::min(8, count), 7);
}

// Fills pathDatas_ from who turns up in later rounds; no result field is read. Entries 0 to 7 are
// the opening matches, 8 to 11 the pairs of markers 1 to 8, 12 and 13 those of markers 9 to 12,
// and 14 the two halves meeting at the champion. Take i = 5: reaching the round of 8 sets [5][blue
// 0 or red 1], the round of 4 sets [10][1], the final [13][0] and the title [14][1].
void TeamServerBattleVsView::calculateMatchResult() {
  // Starts from zero so that a side marked by earlier match data does not stay a winner.
  for (auto& pair : pathDatas_) pair = {0, 0};
  const std::array<Round, 4> r = rounds();
  const std::optional<TeamVo> champion = TeamServerStatus::champion(matchInfos());
  const std::string c = champion ? champion->Server : std::string();
  for (size_t i = 0; i < r[0].size() && i < 8; ++i) {
    if (!r[0][i]) continue;
    const std::string& b = r[0][i]->BlueTeam.Server;
    const std::string& rd = r[0][i]->RedTeam.Server;
    for (const auto& q : r[1])
      if (q && (holds(*q, b) || holds(*q, rd))) {
        pathDatas_[i][holds(*q, b) ? 0 : 1] = 1;
        break;
      }
    for (const auto& s : r[2])
      if (s && (holds(*s, b) || holds(*s, rd))) {
        pathDatas_[8 + i / 2][i % 2] = 1;
        break;
      }
    for (const auto& f : r[3])
      if (f && (holds(*f, b) || holds(*f, rd))) {
        // Within each half, the first two opening matches feed the first marker of the pair and
        // the other two the second, so i = 2, 3, 6 and 7 give side 1.
        const bool first = i == 0 || i == 1 || i == 4 || i == 5;
        pathDatas_[12 + i / 4][first ? 0 : 1] = 1;
        break;
      }
    if (!c.empty() && (b == c || rd == c)) pathDatas_[14][i / 4] = 1;
  }
  if (champion && !champion->Server.empty())
    if (auto* box = dynamic_cast<platform::Sprite*>(matchPanel_->getChildByName("mc_champion")))
      Parts::text(box, "txt_champion", champion->ServerName);
}

// Paints one piece and records it in segments_, which thereby mirrors what is on the layer until
// updateStatus() clears both.
void TeamServerBattleVsView::line(double x1, double y1, double x2, double y2, bool winner) {
  const double thickness = winner ? BOLD_LINE_SIZE2 : BOLD_LINE_SIZE1;
  const uint32_t colour = winner ? COLOR_LINE_VICTORY : COLOR_LINE_LOSE;
  auto& g = layer_->graphics();
  g.lineStyle(thickness, colour);
  g.moveTo(x1, y1);
  g.lineTo(x2, y2);
  segments_.push_back({x1, y1, x2, y2, thickness, colour});
}

// Joins up to two sources to a target, each by a horizontal piece to a bend and a vertical one to
// the target's middle height. The number pair selects the row of pathDatas_, and first and second
// are its sides 0 and 1. A missing source is skipped, a missing target paints nothing.
void TeamServerBattleVsView::paintLinesBetween2Sprite(platform::DisplayObject* first, platform::DisplayObject* second,
                                                      platform::DisplayObject* target, int pair) {
  if (!target) return;
  const platform::Rectangle t = rectOf(target);
  const std::string& targetName = target->name();
  // 0 for a target that is not a marker, such as the champion box, whose bend is then not
  // recorded.
  const int targetMarker =
      targetName.rfind("mc_betStatus", 0) == 0 ? std::stoi(targetName.substr(std::string("mc_betStatus").size())) : 0;
  double lastBend = -1;
  const std::array<platform::DisplayObject*, 2> sources{first, second};
  for (int side = 0; side < 2; ++side) {
    platform::DisplayObject* source = sources[static_cast<size_t>(side)];
    if (!source) continue;
    const platform::Rectangle s = rectOf(source);
    const bool right = t.x > s.x;
    double start = right ? s.right() : s.x;
    const std::string& n = source->name();
    if (n.rfind("mc_betStatus", 0) == 0) {
      const int k = std::stoi(n.substr(std::string("mc_betStatus").size()));
      // A marker's outgoing line starts at the bend where its incoming lines met, not at the
      // clip's edge, so the path has no break.
      if (k >= 1 && k <= 14 && betInfosPos_[static_cast<size_t>(k - 1)] >= 0)
        start = betInfosPos_[static_cast<size_t>(k - 1)];
    }
    // The bend lies halfway to the target's far edge, rounded down to a whole distance. Going
    // right from 100 to a right edge of 181 gives 100 + 40 = 140; going left from 800 to a left
    // edge of 719 gives 800 - 40 = 760.
    const double bend = right ? start + std::floor((t.right() - start) / 2) : start - std::floor((start - t.x) / 2);
    const bool winner = pathDatas_[static_cast<size_t>(pair)][static_cast<size_t>(side)] == 1;
    const double sy = s.y + s.height / 2;
    line(start, sy, bend, sy, winner);
    line(bend, sy, bend, t.y + t.height / 2, winner);
    lastBend = bend;
  }
  // Only the first known bend is stored; later repaints reuse it.
  if (targetMarker >= 1 && targetMarker <= 14 && betInfosPos_[static_cast<size_t>(targetMarker - 1)] < 0 &&
      lastBend >= 0)
    betInfosPos_[static_cast<size_t>(targetMarker - 1)] = lastBend;
}

// Works from the outer slots inwards. Each stage stores the bends of its target markers, which the
// next stage needs as starting points, so the order of the loops matters.
void TeamServerBattleVsView::paintAllMatchLines() {
  for (int k = 1; k <= 8; ++k) paintLinesBetween2Sprite(slot(2 * k - 1), slot(2 * k), marker(k), k - 1);
  for (int m = 1; m <= 4; ++m) paintLinesBetween2Sprite(marker(2 * m - 1), marker(2 * m), marker(8 + m), 8 + m - 1);
  for (int s = 1; s <= 2; ++s)
    paintLinesBetween2Sprite(marker(8 + 2 * s - 1), marker(8 + 2 * s), marker(12 + s), 12 + s - 1);
  paintLinesBetween2Sprite(marker(13), marker(14), matchPanel_->getChildByName("mc_champion"), 14);
}

// Both buttons are hidden before one is shown, so they never appear together and a state other
// than 1 or 2 leaves none.
void TeamServerBattleVsView::setBetStatus(platform::Sprite* holder, int state) {
  if (!holder) return;
  platform::DisplayObject* bet = holder->getChildByName("btn_bet");
  platform::DisplayObject* beted = holder->getChildByName("btn_beted");
  if (bet) bet->setVisible(false);
  if (beted) beted->setVisible(false);
  Parts::setGrey(bet, false);
  if (state == 1 && bet) bet->setVisible(true);
  if (state == 2 && beted) beted->setVisible(true);
}

// Reads the state back from the buttons that setBetStatus() switches; there is no separate copy of
// it.
int TeamServerBattleVsView::betStateOf(int k) const {
  const platform::Sprite* holder =
      k == 0 ? dynamic_cast<platform::Sprite*>(matchPanel_->getChildByName("mc_finalInformation")) : marker(k);
  if (!holder) return 0;
  if (Parts::shown(holder, "btn_bet")) return 1;
  if (Parts::shown(holder, "btn_beted")) return 2;
  return 0;
}

// Repaints from nothing for the current mode. Each marker's bet state is reset to none, while the
// final panel's buttons are left as they are.
void TeamServerBattleVsView::updateStatus() {
  layer_->graphics().clear();
  segments_.clear();
  const bool bracket = status_ == STATUS_MATCH_16 || status_ == STATUS_MATCH_8 || status_ == STATUS_MATCH_4;
  for (int k = 1; k <= 16; ++k)
    if (platform::Sprite* s = slot(k)) s->setVisible(bracket);
  for (int k = 1; k <= 14; ++k)
    if (platform::Sprite* m = marker(k)) {
      m->setVisible(bracket);
      setBetStatus(m, 0);
    }
  platform::DisplayObject* champion = matchPanel_->getChildByName("mc_champion");
  platform::DisplayObject* final = matchPanel_->getChildByName("mc_finalInformation");
  if (champion) champion->setVisible(status_ != STATUS_MATCH_NORMAL);
  if (final) final->setVisible(status_ == STATUS_MATCH_FINAL);
  list_->setVisible(status_ == STATUS_MATCH_NORMAL);
  if (bracket) paintAllMatchLines();
  if (status_ != STATUS_MATCH_FINAL || !champion || !final) return;
  auto* finalPanel = dynamic_cast<platform::Sprite*>(final);
  const platform::Rectangle c = rectOf(champion);
  const double cx = c.x + c.width / 2;
  const std::optional<TeamVo> known = TeamServerStatus::champion(matchInfos());
  if (const platform::DisplayObject* beted = finalPanel->getChildByName("btn_beted")) {
    const platform::Rectangle b = rectOf(beted);
    // The piece between champion box and final panel is thick only once a champion with a server
    // number is known.
    line(cx, c.bottom(), cx, b.y + b.height / 2, known && !known->Server.empty());
  }
  if (const platform::DisplayObject* s1 = finalPanel->getChildByName("mc_server1")) {
    const platform::Rectangle r = rectOf(s1);
    line(r.right(), r.y + r.height / 2, cx, r.y + r.height / 2, pathDatas_[14][0] == 1);
  }
  if (const platform::DisplayObject* s2 = finalPanel->getChildByName("mc_server2")) {
    const platform::Rectangle r = rectOf(s2);
    // To the same point as the blue side's line.
    const platform::DisplayObject* s1 = finalPanel->getChildByName("mc_server1");
    const double y = s1 ? rectOf(s1).y + rectOf(s1).height / 2 : r.y + r.height / 2;
    line(r.x, r.y + r.height / 2, cx, y, pathDatas_[14][1] == 1);
  }
}

// Opening match k fills slots 2k + 1 and 2k + 2, blue first, so k = 3 goes to slots 7 and 8. Slots
// of a missing match keep the text they had.
void TeamServerBattleVsView::setAllServersInMatch() {
  const std::array<Round, 4> r = rounds();
  for (size_t k = 0; k < r[0].size() && k < 8; ++k) {
    if (!r[0][k]) continue;
    Parts::text(slot(static_cast<int>(2 * k + 1)), "txt_serverName", title(r[0][k]->BlueTeam));
    Parts::text(slot(static_cast<int>(2 * k + 2)), "txt_serverName", title(r[0][k]->RedTeam));
  }
  // For each round, the marker offset and how many markers it has. Round index 1 with j = 2 gives
  // marker 8 + 2 + 1 = 11.
  const std::array<std::pair<int, size_t>, 3> markers{{{0, 8}, {8, 4}, {12, 2}}};
  for (size_t round = 0; round < 3; ++round)
    for (size_t j = 0; j < r[round].size() && j < markers[round].second; ++j)
      if (r[round][j]) setBetStatus(marker(markers[round].first + static_cast<int>(j) + 1), r[round][j]->BetStatus);
  if (r[3].empty() || !r[3][0]) return;
  auto* final = dynamic_cast<platform::Sprite*>(matchPanel_->getChildByName("mc_finalInformation"));
  if (!final) return;
  Parts::text(dynamic_cast<platform::Sprite*>(final->getChildByName("mc_server1")), "txt_serverName",
              title(r[3][0]->BlueTeam));
  Parts::text(dynamic_cast<platform::Sprite*>(final->getChildByName("mc_server2")), "txt_serverName",
              title(r[3][0]->RedTeam));
  setBetStatus(final, r[3][0]->BetStatus);
}

void TeamServerBattleVsView::update() {
  if (list_->visible()) list_->update();
}

void TeamServerBattleVsView::openBet(const MatchVo& match, const std::string& round) {
  TeamServerBattlePour::getInstance().openPourView(match, TeamServerStatus::betType(statusRecord()), round, 1);
}

// Uses the stored press point against each visible row and opens the first one hit, always as
// round "1".
void TeamServerBattleVsView::listTapped() {
  if (!listening_ || !list_->visible()) return;
  for (platform::DisplayObject* item : list_->currentItems) {
    auto* row = dynamic_cast<MatchInformation*>(item);
    if (row && row->visible() && row->isClickIn(pressX_, pressY_)) return openBet(row->obj(), "1");
  }
}

void TeamServerBattleVsView::tapped(platform::Event& e) {
  if (!listening_) return;
  platform::DisplayObject* button = Parts::buttonOf(dynamic_cast<platform::DisplayObject*>(e.target()), this);
  if (!button || Parts::greyed(button)) return;
  const std::string& name = button->name();
  if (name != "btn_bet" && name != "btn_beted") return;
  platform::DisplayObject* holder = button->parent();
  // Buttons inside the list are left to listTapped(); handling them here too would react twice to
  // one tap.
  if (!holder || Parts::inside(holder, list_)) return;
  const std::array<Round, 4> r = rounds();
  auto pick = [&](size_t round, size_t index) -> std::optional<MatchVo> {
    return index < r[round].size() ? r[round][index] : std::nullopt;
  };
  std::optional<MatchVo> match;
  const char* round = "";
  if (holder->name() == "mc_finalInformation") {
    match = pick(3, 0);
    round = "2";
  } else if (holder->name().rfind("mc_betStatus", 0) == 0) {
    // Marker numbers map back to a round and an index: 10 is the second match of the round of 8,
    // so pick(1, 1) and "8".
    const int k = std::stoi(holder->name().substr(std::string("mc_betStatus").size()));
    if (k >= 1 && k <= 8) {
      match = pick(0, static_cast<size_t>(k - 1));
      round = "16";
    } else if (k <= 12) {
      match = pick(1, static_cast<size_t>(k - 9));
      round = "8";
    } else if (k <= 14) {
      match = pick(2, static_cast<size_t>(k - 13));
      round = "4";
    }
  }
  // A marker whose match the infos lack opens nothing.
  if (match) openBet(*match, round);
}

// Clearing the pointer after the removal keeps a second call from removing the bitmap again. Taps
// are ignored from here on, though the panel itself stays a child.
void TeamServerBattleVsView::dispose() {
  if (gameIdBitmap_) matchPanel_->removeChild(gameIdBitmap_);
  gameIdBitmap_ = nullptr;
  listening_ = false;
  list_->dispose();
}

}  // namespace card::teamServerBattle
