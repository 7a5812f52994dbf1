#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/res/factionBattle/FactionClips.h"
#include "card/res/teamServer/TeamServerClips.h"
#include "card/view/teamServerBattle/MatchInformation.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace {

using card::factionBattle::FactionClips;
using card::teamServerBattle::TeamServerClips;

// What a clip shows over a ground of one colour: the clip alone, its
// bounds' top-left corner 4 pixels in from the picture's.
std::shared_ptr<platform::BitmapData> over(platform::DisplayObject& clip, uint32_t ground) {
  const platform::Rectangle r = clip.getBounds(&clip);
  auto data = platform::BitmapData::create(static_cast<int>(r.width) + 8, static_cast<int>(r.height) + 8, false,
                                           0xFF000000 | ground);
  const platform::Matrix at = platform::Matrix::translation(4 - r.x, 4 - r.y);
  data->draw(clip, &at);
  return data;
}

bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 3) return false;
  return true;
}

// The ground as a modal shade of black at that opacity leaves it.
uint32_t shaded(uint32_t ground, double shade) {
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) out |= static_cast<uint32_t>(((ground >> shift) & 0xFF) * (1 - shade) + 0.5) << shift;
  return out;
}

// The pixels at which the ground reads through the clip: pixels that differ
// over two grounds although something is drawn there and on every pixel
// around them. (The edge of a shape blends with the ground beside it; a
// plate that lets the ground through blends all over.) A clip that shades
// the whole screen as a modal mask gives that shade's opacity: the ground
// under the shade alone counts as nothing drawn.
int seeThrough(platform::DisplayObject& clip, double shade = 0) {
  constexpr uint32_t kGreen = 0x00FF00, kMagenta = 0xFF00FF;
  const auto a = over(clip, kGreen), b = over(clip, kMagenta);
  auto bare = [&](int x, int y) {
    const uint32_t pa = a->getPixel(x, y), pb = b->getPixel(x, y);
    return (near(pa, kGreen) && near(pb, kMagenta)) ||
           (shade > 0 && near(pa, shaded(kGreen, shade)) && near(pb, shaded(kMagenta, shade)));
  };
  auto blended = [&](int x, int y) { return !near(a->getPixel(x, y), b->getPixel(x, y)) && !bare(x, y); };
  int count = 0;
  for (int y = 1; y + 1 < a->height(); ++y)
    for (int x = 1; x + 1 < a->width(); ++x) {
      if (!blended(x, y)) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1 && !edge; ++dy)
        for (int dx = -1; dx <= 1 && !edge; ++dx) edge = bare(x + dx, y + dy);
      if (!edge) ++count;
    }
  return count;
}

// A named part of a clip, on its own.
platform::DisplayObject* part(platform::DisplayObjectContainer& in, const std::string& name) {
  return in.findByName(name);
}

// Every plate of the faction and cross-server clips that carries a text or
// a control hides what lies beneath it: the screen below, the map, or the
// lobby under a popup.
TEST(FactionAndCrossServerPlates, NoPlateLetsWhatLiesBeneathItReadThrough) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<platform::Sprite>()> make;
    const char* child;  // a part of the clip on its own, or the whole clip
    double shade;       // a modal mask over the whole screen
  };
  using S = std::unique_ptr<platform::Sprite>;
  const Case cases[] = {
      {"faction sign-up panel", [] { return FactionClips::signUpPanel(); }, nullptr, 0},
      {"faction over panel", [] { return FactionClips::overPanel(); }, nullptr, 0},
      {"rule panel", [] { return FactionClips::rulePanel(); }, nullptr, 0.6},
      {"map frame, buff badges and waiting notes", [] { return FactionClips::mapOverlay(); }, nullptr, 0},
      {"countdown", [] { return FactionClips::timeController(); }, nullptr, 0},
      {"castle info panel", [] { return FactionClips::mapPointInfo(); }, nullptr, 0},
      {"mystery shop item", [] { return FactionClips::itemBanner(); }, nullptr, 0},
      {"notice banner", [] { return FactionClips::notificationBanner(); }, nullptr, 0},
      {"bought buff row", [] { return FactionClips::buffBanner(); }, nullptr, 0},
      {"cross-server sign-up panel", [] { return TeamServerClips::signUpPanel(); }, nullptr, 0},
      {"cross-server over panel", [] { return TeamServerClips::overPanel(); }, nullptr, 0},
      {"server panel", [] { return TeamServerClips::serverInfo(); }, nullptr, 0},
      {"bracket's server slot", [] { return TeamServerClips::matchPanel(); }, "mc_serverInfo1", 0},
      {"bracket's champion box", [] { return TeamServerClips::matchPanel(); }, "mc_champion", 0},
      {"bracket's final panel", [] { return TeamServerClips::matchPanel(); }, "mc_finalInformation", 0},
      {"match row", [] { return S(std::make_unique<card::teamServerBattle::MatchInformation>()); }, nullptr, 0},
      {"betting screen", [] { return TeamServerClips::pourMain(); }, nullptr, 0},
      {"stake popup", [] { return TeamServerClips::pourPopPanel(); }, nullptr, 0.55},
      {"my bets", [] { return TeamServerClips::myPour(); }, nullptr, 0},
      {"my bets row", [] { return TeamServerClips::myPourRow(); }, nullptr, 0},
  };
  for (const Case& c : cases) {
    S clip = c.make();
    platform::DisplayObject* o = c.child ? part(*clip, c.child) : clip.get();
    ASSERT_NE(o, nullptr) << c.what;
    EXPECT_EQ(seeThrough(*o, c.shade), 0) << c.what << ": what lies beneath reads through it";
  }
}

// A match row's lines, from its servers to its bet button, lie on its plate
// and beneath its boxes: they show between them.
TEST(FactionAndCrossServerPlates, AMatchRowsLinesShowOnItsPlate) {
  card::teamServerBattle::MatchInformation row;
  card::teamServerBattle::MatchVo m;
  m.BlueTeam.Server = "7";
  m.BlueTeam.ServerName = "Ash";
  m.RedTeam.Server = "12";
  m.RedTeam.ServerName = "Oak";
  row.setData(m);
  row.update(card::teamServerBattle::MatchInformation::STATUS_BET);
  auto shown = over(row, 0x000000);
  const platform::Rectangle left = row.clip()->findByName("mc_server1")->getBounds(&row);
  const platform::Rectangle bet = row.clip()->findByName("btn_bet")->getBounds(&row);
  const platform::Rectangle rowBounds = row.getBounds(&row);
  // Halfway along the line from the left server to the button.
  const int x = static_cast<int>((left.right() + bet.left()) / 2 + 4 - rowBounds.x);
  const int y = static_cast<int>(left.y + left.height / 2 + 4 - rowBounds.y);
  EXPECT_EQ(shown->getPixel(x, y), 0xFFFFFFu) << "the line is covered";
}

}  // namespace
