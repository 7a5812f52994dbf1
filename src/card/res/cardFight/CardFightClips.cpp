/*
 * Builds the card race screens as trees of named, empty parts: whole pages, the rows repeated in
 * them, and small marks such as currencies and ribbons. Each factory returns a new clip owned by
 * the caller, and most attach their children through at(), which sets the place and passes
 * ownership in one step. Fixed captions are set here, while fields that depend on the race are
 * left blank. Alternatives, such as coins and cash or one button and another, are often stacked at
 * the same spot with none of them hidden, so whoever fills the clip has to choose. Names are
 * repeated between groups, so a lookup should start from the right group.
 */
#include "card/res/cardFight/CardFightClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "card/res/ClipParts.h"
#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "platform/display/TextField.h"

namespace card::cardFight {

using platform::MovieClip;
using platform::Sprite;

namespace {

// Shared by the plate rims, the titles and the winners' marks, so a change here recolours them
// together.
constexpr uint32_t kGold = 0xE8C060;

// Shortens the calls below and keeps these screens on the same field settings as the card clips,
// mouse off included.
std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double w, double h, double size,
                                          uint32_t color = 0xFFFFFF, bool centred = false) {
  return res::CardClips::text(name, x, y, w, h, size, color, centred);
}

// For longer passages: the text wraps at w instead of running on in a single line.
std::unique_ptr<platform::TextField> lines(const std::string& name, double x, double y, double w, double h,
                                           double size) {
  auto t = text(name, x, y, w, h, size);
  t->setMultiline(true);
  t->setWordWrap(true);
  return t;
}

// Overwrites any position the child already has, so where text() is given coordinates too, it is
// the pair passed here that counts. The unique_ptr is consumed, and the returned plain pointer,
// owned by the parent, keeps the child's own type; that is what allows setText to be chained or a
// panel to be filled after it was added.
template <class T>
T* at(Sprite& parent, std::unique_ptr<T> child, double x, double y) {
  child->setPosition(x, y);
  return parent.addChild(std::move(child));
}

// An empty holder of a card or portrait: a dark slot with a thin rim.
std::unique_ptr<Sprite> holder(const std::string& name, double w, double h) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  res::drawFramedPlate(s->graphics(), w, h, 8, 0x141018, 1, 1, 0x806A40);
  return s;
}

// A title band: a plate with its caption.
std::unique_ptr<Sprite> title(const std::string& name, const std::string& caption, double w) {
  auto s = CardFightClips::plate(name, w, 40, 0x5A3A18);
  // The caption field is as wide as the band and centred, so the text stays in the middle whatever
  // w is.
  at(*s, text("txt_caption", 0, 8, w, 26, 18, kGold, true), 0, 8)->setText(caption);
  s->setMouseChildren(false);
  return s;
}

// A tab of the schedule: frame 1 chosen, 2 open, 3 not yet run.
std::unique_ptr<MovieClip> tab(const std::string& name, const std::string& caption) {
  auto clip = std::make_unique<MovieClip>(3);
  clip->setName(name);
  const uint32_t fills[] = {0xC08A30, 0x4A3A50, 0x2A2A2A};
  const uint32_t colors[] = {0xFFFFFF, 0xE0D0F0, 0x808080};
  // Every frame gets its own plate and its own label, all with the same caption. Code that changes
  // the caption later must therefore change it on each frame, not just on the one showing.
  for (int f = 1; f <= 3; ++f) {
    auto s = std::make_unique<Sprite>();
    res::drawFramedPlate(s->graphics(), 150, 44, 10, fills[f - 1], 1, 2, kGold);
    auto t = text("txt_label", 0, 10, 150, 26, 18, colors[f - 1], true);
    t->setText(caption);
    s->addChild(std::move(t));
    clip->addChildOnFrames(std::move(s), f, f);
  }
  // Starts as not yet run; the owner moves the tab to frame 1 or 2 once the state of the round is
  // known.
  clip->gotoAndStop(3);
  return clip;
}

std::unique_ptr<MovieClip> glow(const std::string& name, double w, double h, uint32_t color) {
  auto clip = std::make_unique<MovieClip>(12);
  clip->setName(name);
  for (int f = 1; f <= 12; ++f) {
    auto s = std::make_unique<platform::Shape>();
    // One full sine wave over the twelve frames, so the pulse loops without a jump: the alpha
    // rises to 0.65 at frame 3, falls to 0.05 at frame 9 and is back at 0.35 at frame 12.
    const double a = 0.35 + 0.3 * std::sin(f * 3.14159 / 6);
    s->graphics().lineStyle(4, color, a);
    // The rim lies 6 outside the target on every side, so a 100 by 50 button gets an outline of
    // 112 by 62 and its face stays uncovered.
    s->graphics().drawRoundRect(-6, -6, w + 12, h + 12, 24);
    clip->addChildOnFrames(std::move(s), f, f);
  }
  // The glow lies over the thing it marks, so it must let the pointer through to it.
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  return clip;
}

}  // namespace

// Uses the deck screen's button, so its frames and press behaviour are decided there and a change
// there shows up on these screens as well.
std::unique_ptr<MovieClip> CardFightClips::button(const std::string& name, const std::string& label, double width,
                                                  double height) {
  return res::DeckClips::pressButton(name, label, width, height);
}

// Other clips use this as their root as well as for inner panels, which is why it takes the name
// and returns a plain sprite that children can be added to.
std::unique_ptr<Sprite> CardFightClips::plate(const std::string& name, double width, double height, uint32_t color) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  res::drawFramedPlate(s->graphics(), width, height, 14, color, 1, 2, kGold);
  return s;
}

std::unique_ptr<Sprite> CardFightClips::background() {
  auto bg = res::IllustratedClips::background();
  // Replaces whatever name the shared background came with, so that this screen's lookup finds it.
  bg->setName("UI_BG");
  return bg;
}

std::unique_ptr<MovieClip> CardFightClips::returnButton() { return res::ClipParts::returnButton(); }

std::unique_ptr<Sprite> CardFightClips::changePackageButton() {
  auto s = std::make_unique<Sprite>();
  s->setName("btn_changePackage");
  s->addChild(button("btn_face", "CHANGE PACK", 170, 50));
  // The face is only the look: with its children out of mouse handling, the wrapper named
  // btn_changePackage is what receives the pointer, so listeners belong on the wrapper.
  s->setMouseChildren(false);
  return s;
}

// Both pictures fit the same 28 by 28 square, so either can stand at the same spot beside an
// amount. The name follows the choice, and callers that need another one rename the sprite before
// adding it.
std::unique_ptr<Sprite> CardFightClips::currency(bool coins) {
  auto s = std::make_unique<Sprite>();
  s->setName(coins ? "mc_coin" : "mc_cash");
  auto& g = s->graphics();
  if (coins) {
    g.beginFill(0xF0C040);
    g.drawCircle(14, 14, 13);
    g.endFill();
    // The line style is set only after the fill has ended, so the disc has no outline and just the
    // inner ring is stroked.
    g.lineStyle(2, 0xA07010);
    g.drawCircle(14, 14, 9);
  } else {
    g.beginFill(0x60C8F0);
    g.moveTo(14, 1);
    g.lineTo(27, 12);
    g.lineTo(14, 27);
    g.lineTo(1, 12);
    // Returns to the first corner to close the outline before the fill ends.
    g.lineTo(14, 1);
    g.endFill();
    g.lineStyle(1, 0xFFFFFF);
    g.moveTo(1, 12);
    g.lineTo(27, 12);
  }
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<Sprite> CardFightClips::prizeMark() {
  auto s = std::make_unique<Sprite>();
  s->setName("mc_cardFightFinalRewards");
  auto& g = s->graphics();
  g.beginFill(0xC02828);
  g.drawRoundRect(0, 0, 96, 26, 8);
  g.endFill();
  g.beginFill(0xFFE060);
  const double cx = 14, cy = 13;
  // Eleven points for a five-pointed star: even steps lie on the outer radius 10, odd ones on 4.5,
  // each 36 degrees further on. The first points straight up, at (14, 3), and step 10 has gone
  // full circle and lands there again to close the outline.
  for (int i = 0; i <= 10; ++i) {
    const double r = i % 2 ? 4.5 : 10, a = -3.14159 / 2 + i * 3.14159 / 5;
    if (i == 0)
      g.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
    else
      g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  g.endFill();
  // The caption starts at 26, clear of the star, which reaches no further than 24.
  s->addChild(text("txt_prize", 26, 3, 70, 22, 14, 0xFFFFFF))->setText("PRIZE");
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// Looks the name up in a table of factories that is built on the first call and kept. A name that
// is not listed still gives a clip, a white glow for a 100 by 50 area carrying that name, so a
// misspelt name shows up as the wrong effect and not as null.
std::unique_ptr<MovieClip> CardFightClips::effect(const std::string& className) {
  static const std::map<std::string, std::function<std::unique_ptr<MovieClip>()>> table{
      {HIGHLIGHT, [] { return res::DeckClips::roundButtonEffect(); }},
      {"anim_roundButtonEffect", [] { return res::DeckClips::roundButtonEffect(); }},
  };
  auto it = table.find(className);
  if (it != table.end()) return it->second();
  return glow(className, 100, 50, 0xFFFFFF);
}

// One race's entry on the list, 870 by 240, with the last champion on the left and the state and
// buttons on the right.
std::unique_ptr<Sprite> CardFightClips::applyItem() {
  auto s = plate("mc_cardFightApplyItem", 870, 240);
  at(*s, text("txt_title", 20, 14, 300, 30, 22, kGold), 20, 14);
  // Coin and cash share one place beside the entry fee, and neither is hidden here; the owner
  // shows the one the race is paid in.
  at(*s, currency(true), 20, 60);
  at(*s, currency(false), 20, 60);
  at(*s, text("txt_entryFee", 56, 60, 200, 30, 20), 56, 60);
  at(*s, holder("mc_head", 110, 110), 20, 100);
  at(*s, text("txt_winnerLabel", 140, 100, 300, 26, 16, 0xC0B0D0), 140, 100)->setText("LAST CHAMPION");
  at(*s, text("txt_winner", 140, 128, 300, 30, 20), 140, 128);
  at(*s, text("txt_bonus", 140, 162, 300, 30, 18, kGold), 140, 162);
  at(*s, text("txt_state", 470, 60, 360, 30, 20, 0xF0A060, true), 470, 60);
  at(*s, text("txt_countDown", 470, 100, 360, 30, 18, 0xFFFFFF, true), 470, 100);
  // Three buttons lie on the same spot, with the last one added on top. The owner has to leave
  // just one visible, or the top one will cover the rest.
  at(*s, button("btn_apply", "APPLY", 160, 54), 670, 170);
  at(*s, button("btn_cardGroup", "MY CARDS", 160, 54), 670, 170);
  at(*s, button("btn_raceDetail", "RACE", 160, 54), 670, 170);
  at(*s, button("btn_rule", "RULES", 120, 54), 530, 170);
  return s;
}

std::unique_ptr<Sprite> CardFightClips::deployUI() {
  auto s = std::make_unique<Sprite>();
  s->setName("mc_cardFightCardDeployUI");
  auto* panel = at(*s, plate("mc_cardPanel", 900, 150, 0x302040), 30, 60);
  // The holders are named from mc_card0 to mc_card6. At a step of 126 the last starts at 774 and
  // ends at 886, inside the 900 panel, so an eighth would not fit.
  for (int i = 0; i < 7; ++i) at(*panel, holder("mc_card" + std::to_string(i), 112, 112), 18 + i * 126, 18);
  // Starts 12 below the card panel, which ends at 210, and ends at 472, just above the tips at
  // 480.
  at(*s, holder("mc_cardSlideContainer", 900, 250), 30, 222);
  at(*s, text("txt_tips", 30, 480, 600, 30, 16, 0xE0D0F0), 30, 480);
  at(*s, button("btn_classfyColor", "ALL STARS", 140, 44), 30, 10);
  at(*s, button("btn_classfyRace", "ALL RACES", 140, 44), 180, 10);
  at(*s, button("btn_sort", "SORT", 140, 44), 330, 10);
  at(*s, button("btn_rand", "RANDOM", 170, 56), 380, 560);
  at(*s, button("btn_finalReward", "CHOOSE PRIZE", 190, 56), 570, 560);
  at(*s, button("btn_joinRace", "JOIN", 170, 56), 780, 560);
  return s;
}

std::unique_ptr<Sprite> CardFightClips::cardGroupUI() {
  auto s = std::make_unique<Sprite>();
  s->setName("mc_cardFightCardGruopUI");
  // The two titles overlap exactly, one for each kind of race, so only one of them should be
  // visible at a time.
  at(*s, title("mc_goldTitle", "COIN RACE", 300), 330, 10);
  at(*s, title("mc_dimTitle", "CASH RACE", 300), 330, 10);
  // The returned pointer lets the panel be filled after it was added; places inside it are
  // measured from the panel's corner, not the page's.
  auto* info = at(*s, plate("mc_player", 900, 130, 0x302040), 30, 64);
  at(*info, holder("mc_head", 110, 110), 10, 10);
  at(*info, text("txt_playerName", 136, 12, 300, 30, 22), 136, 12);
  at(*info, text("txt_costLabel", 136, 56, 80, 26, 16, 0xC0B0D0), 136, 56)->setText("COST");
  at(*info, text("txt_heroCost", 210, 56, 80, 26, 18), 210, 56);
  at(*info, text("txt_lvLabel", 300, 56, 80, 26, 16, 0xC0B0D0), 300, 56)->setText("LEVEL");
  at(*info, text("txt_heroLv", 370, 56, 80, 26, 18), 370, 56);
  at(*info, text("txt_hpLabel", 460, 56, 80, 26, 16, 0xC0B0D0), 460, 56)->setText("HP");
  at(*info, text("txt_heroHp", 510, 56, 100, 26, 18), 510, 56);
  at(*info, text("txt_tips", 136, 92, 740, 26, 15, 0xE0D0F0), 136, 92);
  auto* cards = at(*s, plate("mc_cards", 900, 250, 0x241C30), 30, 204);
  // Seven holders again numbered from 0, at a step of 127: the last runs from 772 to 892 in the
  // 900 panel. The 25 above and below centres a 200 high holder in the 250.
  for (int i = 0; i < 7; ++i) at(*cards, holder("mc_cardContainer" + std::to_string(i), 120, 200), 10 + i * 127, 25);
  at(*s, text("txt_hpSum", 40, 470, 100, 30, 18, 0xC0B0D0), 40, 470)->setText("TOTAL HP");
  at(*s, text("txt_cardHp", 140, 470, 120, 30, 20), 140, 470);
  at(*s, text("txt_atkSum", 280, 470, 140, 30, 18, 0xC0B0D0), 280, 470)->setText("TOTAL ATTACK");
  at(*s, text("txt_cardAtk", 420, 470, 120, 30, 20), 420, 470);
  at(*s, button("btn_editCard", "EDIT", 160, 56), 560, 560);
  at(*s, button("btn_switch", "CHANGE CARDS", 190, 56), 740, 560);
  return s;
}

std::unique_ptr<Sprite> CardFightClips::descUI() {
  auto s = plate("mc_cardFightDetail", 700, 500, 0x2A2438);
  at(*s, text("txt_raceTitle", 0, 20, 700, 34, 24, kGold, true), 0, 20)->setText("RULES");
  // The field ends at 410, which leaves a gap of 16 above the button.
  at(*s, lines("txt_raceContainer", 40, 70, 620, 340, 17), 40, 70);
  at(*s, button("btn_confirm", "OK", 160, 54), 270, 426);
  return s;
}

std::unique_ptr<Sprite> CardFightClips::dailyUI() {
  auto s = std::make_unique<Sprite>();
  s->setName("mc_cardFightSchedule");
  // The rounds are numbered from 1 in both name and caption, so the place uses d - 1: the tabs
  // start at 30, 190 and 350.
  for (int d = 1; d <= 3; ++d) at(*s, tab("mc_round" + std::to_string(d), std::to_string(d)), 30 + (d - 1) * 160, 10);
  auto* band = at(*s, plate("mc_band", 900, 60, 0x302040), 30, 64);
  at(*band, text("txt_groupLabel", 14, 16, 80, 28, 16, 0xC0B0D0), 14, 16)->setText("GROUP");
  at(*band, text("txt_group", 94, 14, 260, 30, 20), 94, 14);
  at(*band, text("txt_rewardLabel", 380, 16, 90, 28, 16, 0xC0B0D0), 380, 16)->setText("REWARD");
  auto coin = currency(true);
  // Renamed while the local pointer still owns it, because the next line moves the sprite into the
  // band. The band's icons are therefore found as mc_goldIcon and mc_dimIcon, not under the names
  // currency() gives.
  coin->setName("mc_goldIcon");
  at(*band, std::move(coin), 470, 16);
  auto cash = currency(false);
  cash->setName("mc_dimIcon");
  at(*band, std::move(cash), 470, 16);
  at(*band, text("txt_rewards", 506, 14, 220, 30, 20, kGold), 506, 14);
  // An empty layer under the band, which ends at 124; it draws nothing until pages are added to
  // it.
  auto pages = std::make_unique<Sprite>();
  pages->setName("mc_pages");
  at(*s, std::move(pages), 30, 134);
  auto detail = button("btn_dailyRaceDetail", "", 190, 56);
  // The shared button names its label txt_label, while this one is looked up under its own name.
  // The cast gives null if there is no such child or it is no text field; the rename is then
  // skipped and the button is still added. It has to happen before the button is moved into the
  // page.
  if (auto* label = dynamic_cast<platform::TextField*>(detail->findByName("txt_label")))
    label->setName("txt_dayRaceDetail");
  at(*s, std::move(detail), 740, 570);
  return s;
}

// The day decides both the page's name and its layout: two head counts around the player on day 1,
// two pairs of players on day 2, and the champion with the prize in the last layout. The plate is
// 900 by 420 for all of them, so the pages can take each other's place.
std::unique_ptr<Sprite> CardFightClips::dayPage(int day) {
  const char* names[] = {"mc_cardFightRaceFirstDay", "mc_cardFightRaceTwoDay", "mc_cardFightRaceThreeDay"};
  // Days count from 1 and the array from 0, so day 2 takes index 1; the clamp keeps the index
  // between 0 and 2 for any number.
  auto s = plate(names[std::clamp(day, 1, 3) - 1], 900, 420, 0x241C30);
  if (day == 1) {
    auto* win = at(*s, plate("mc_winnerGroup", 260, 120, 0x24402A), 40, 40);
    at(*win, text("txt_title", 0, 14, 260, 28, 18, 0x80E080, true), 0, 14)->setText("WINNERS");
    at(*win, text("txt_winNum", 0, 60, 260, 34, 24, 0xFFFFFF, true), 0, 60);
    auto* lose = at(*s, plate("mc_loserGroup", 260, 120, 0x402424), 600, 40);
    at(*lose, text("txt_title", 0, 14, 260, 28, 18, 0xF08080, true), 0, 14)->setText("LOSERS");
    at(*lose, text("txt_people", 0, 60, 260, 34, 24, 0xFFFFFF, true), 0, 60);
    // Centred on the page: 390 plus half of 120 is 450, the same middle as the name and the button
    // below it.
    at(*s, holder("mc_playerIcon", 120, 120), 390, 40);
    at(*s, text("txt_charName", 300, 170, 300, 30, 20, 0xFFFFFF, true), 300, 170);
    at(*s, button("btn_showCards", "MY CARDS", 170, 54), 365, 300);
  } else if (day == 2) {
    // Both groups come from one pass, the winners at 20 and the losers at 460. The prefix makes
    // the holders mc_winner1 to mc_loser2, but txt_title and the txt_playerName fields are called
    // the same in both, so they must be looked up within their group.
    for (int side = 0; side < 2; ++side) {
      const std::string who = side == 0 ? "winner" : "loser";
      auto* group =
          at(*s, plate("mc_" + who + "Group", 420, 360, side == 0 ? 0x24402A : 0x402424), 20 + side * 440, 30);
      at(*group, text("txt_title", 0, 12, 420, 28, 18, side == 0 ? 0x80E080 : 0xF08080, true), 0, 12)
          ->setText(side == 0 ? "WINNERS" : "LOSERS");
      for (int i = 1; i <= 2; ++i) {
        const double x = 40 + (i - 1) * 200;
        at(*group, holder("mc_" + who + std::to_string(i), 140, 140), x, 70);
        // The field is 40 wider than the holder and starts 20 further left, so the name is centred
        // under the picture: for the first one, 20 to 200 under 40 to 180.
        at(*group, text("txt_playerName" + std::to_string(i), x - 20, 224, 180, 28, 16, 0xFFFFFF, true), x - 20, 224);
      }
    }
  } else {
    at(*s, text("txt_champion", 0, 20, 900, 30, 22, kGold, true), 0, 20)->setText("CHAMPION");
    at(*s, holder("mc_playerHead", 130, 130), 385, 64);
    at(*s, text("txt_charName", 250, 204, 400, 30, 20, 0xFFFFFF, true), 250, 204);
    auto coin = currency(true);
    coin->setName("mc_goldIcon");
    // Coin and cash overlap here too, so the owner shows the one that matches the prize.
    at(*s, std::move(coin), 330, 242);
    auto cash = currency(false);
    cash->setName("mc_dimIcon");
    at(*s, std::move(cash), 330, 242);
    at(*s, text("txt_rewards", 360, 240, 160, 30, 18, 0xC0B0D0), 360, 240);
    at(*s, text("txt_rewardsNum", 520, 240, 160, 30, 20, kGold), 520, 240);
    at(*s, button("btn_showCards", "CARDS", 170, 54), 250, 320);
    at(*s, button("btn_applyNext", "NEXT RACE", 170, 54), 480, 320);
  }
  return s;
}

// Holds only the fixed parts of the page; the match rows are not created here.
std::unique_ptr<Sprite> CardFightClips::matchDetailUI() {
  auto s = std::make_unique<Sprite>();
  s->setName("mc_cardFightMatchDetailUI");
  at(*s, title("mc_title", "MATCHES", 300), 330, 10);
  // Centred on 480, the same middle as the title above it.
  at(*s, text("txt_deadMessage", 80, 280, 800, 40, 22, 0xE0D0F0, true), 80, 280);
  at(*s, button("btn_friendRace", "FRIENDS", 170, 54), 30, 570);
  return s;
}

namespace {

// A group's mark: a ribbon with the group's name, gold with a star for the
// winners' group, slate with a shield for the losers'.
std::unique_ptr<Sprite> groupMark(const std::string& name, bool winners) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  auto& g = s->graphics();
  res::drawFramedPlate(g, 150, 30, 8, winners ? 0x7A5A18 : 0x34404E, 1, 2, winners ? kGold : 0x9AA8B8);
  const double cx = 16, cy = 15;
  g.beginFill(winners ? kGold : 0x9AA8B8);
  if (winners) {
    // Ten points, alternating between the radii 10 and 4.2. The first is not repeated, so the last
    // edge is left to the fill, as it is for the shield below.
    for (int i = 0; i < 10; ++i) {
      const double r = i % 2 == 0 ? 10 : 4.2, a = -1.5708 + i * 3.14159 / 5;
      i == 0 ? g.moveTo(cx + r * std::cos(a), cy + r * std::sin(a))
             : g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
  } else {
    g.moveTo(cx - 8, cy - 9);
    g.lineTo(cx + 8, cy - 9);
    g.lineTo(cx + 8, cy);
    g.lineTo(cx, cy + 10);
    g.lineTo(cx - 8, cy);
  }
  g.endFill();
  at(*s, text("txt_label", 30, 5, 116, 22, 15, winners ? 0xFFF0C0 : 0xE0E8F0, true), 30, 5)
      ->setText(winners ? "WINNERS" : "LOSERS");
  // A mark only informs, so neither it nor its label takes the pointer.
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// What the loss means for the right-hand player, a band across the foot of
// the head: down to the losers' group (slate, with a downward arrow) or out
// of the race (red, with a cross).
std::unique_ptr<Sprite> lossPanel(const std::string& name, bool out) {
  // Both forms have the same size and label place, so they can lie on one spot and be swapped by
  // visibility alone.
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  auto& g = s->graphics();
  res::drawFramedPlate(g, 110, 26, 6, out ? 0x6A1818 : 0x2C3A50, 1, 1.5, out ? 0xE06060 : 0x8FA8C8);
  const double cx = 12, cy = 13;
  if (out) {
    // The cross is two separate strokes with no fill, so each needs its own moveTo.
    g.lineStyle(3, 0xFFB0B0);
    g.moveTo(cx - 5, cy - 5);
    g.lineTo(cx + 5, cy + 5);
    g.moveTo(cx + 5, cy - 5);
    g.lineTo(cx - 5, cy + 5);
  } else {
    g.beginFill(0xC8DCF0);
    // The shaft covers 5 to 13 and the head goes on from there to a point at 20, so together they
    // stay inside the 26 high band.
    g.drawRect(cx - 2, cy - 8, 4, 8);
    g.moveTo(cx - 6, cy);
    g.lineTo(cx + 6, cy);
    g.lineTo(cx, cy + 7);
    g.endFill();
  }
  at(*s, text("txt_label", 21, 6, 86, 16, 10.5, out ? 0xFFD8D8 : 0xE0ECF8, true), 21, 6)
      ->setText(out ? "KNOCKED OUT" : "TO LOSERS");
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

}  // namespace

// One match as a row of 790 by 150: the winner on the left, the loser on the right, with the VS
// and the replay button in the column between them.
std::unique_ptr<Sprite> CardFightClips::matchItem() {
  auto s = plate("mc_cardFightMatchItem", 790, 150, 0x302040);
  for (int side = 0; side < 2; ++side) {
    const std::string who = side == 0 ? "win" : "lose";
    // The number stands for the side, not the group: mc_winer1 and mc_loser1 are both on the match
    // winner's side, because that player may belong to either group.
    const std::string n = std::to_string(side + 1);
    const double x = side == 0 ? 20 : 460;
    at(*s, holder("mc_" + who + "Head", 110, 110), x, 20);
    at(*s, text("txt_" + who + "Name", x + 120, 24, 180, 28, 18), x + 120, 24);
    // The player's group: both marks are drawn, the row hides one.
    at(*s, groupMark("mc_winer" + n, true), x + 120, 56);
    at(*s, groupMark("mc_loser" + n, false), x + 120, 56);
    at(*s, button("btn_" + who + "Cards", "CARDS", 110, 40), x + 120, 92);
  }
  // Over the foot of the loser's head: where the loss sends that player.
  at(*s, lossPanel("mc_lostPanel", false), 460, 104);
  // Lies exactly over mc_lostPanel, so one of the two has to be hidden. Both are added after the
  // loop so that they are drawn above the head; 104 + 26 = 130 is also where the 110 high head
  // ends.
  at(*s, lossPanel("mc_outPanel", true), 460, 104);
  at(*s, text("txt_vs", 340, 50, 110, 40, 28, kGold, true), 340, 50)->setText("VS");
  at(*s, button("btn_replay", "REPLAY", 110, 40), 340, 100);
  return s;
}

std::unique_ptr<Sprite> CardFightClips::friendRaceUI() {
  auto s = std::make_unique<Sprite>();
  s->setName("mc_cardFightFriendRaceUI");
  // The clip serves two views, the friends' list and the last four, and the titles overlap, so the
  // owner shows the one for the current view.
  at(*s, title("mc_friendTitle", "FRIENDS' RACES", 320), 320, 10);
  at(*s, title("mc_detailTitle", "THE LAST FOUR", 320), 320, 10);
  at(*s, button("btn_myRace", "MY RACE", 170, 54), 30, 576);
  return s;
}

// One row of the friends' list; the 110 head with 10 above and below sets the height of 130.
std::unique_ptr<Sprite> CardFightClips::friendItem() {
  auto s = plate("mc_cardFightFriendItem", 920, 130, 0x302040);
  at(*s, holder("mc_head", 110, 110), 10, 10);
  at(*s, text("txt_name", 140, 16, 300, 30, 20), 140, 16);
  at(*s, text("txt_group", 140, 60, 300, 30, 18, 0xE0D0F0), 140, 60);
  // Both currencies stand at the same place before the bonus, and the owner leaves one of them
  // visible.
  at(*s, currency(true), 470, 60);
  at(*s, currency(false), 470, 60);
  at(*s, text("txt_bonus", 506, 60, 180, 30, 18, kGold), 506, 60);
  at(*s, button("btn_seeRace", "MATCHES", 160, 54), 740, 38);
  return s;
}

}  // namespace card::cardFight
