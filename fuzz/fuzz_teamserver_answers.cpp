// Arbitrary texts as the cross-server battle's answers: the status record
// in every phase and round (the sign-up panel, the countdown, time away),
// the match infos drawn as the bracket of each round type, the odds and my
// bets on the betting screens, the reward lists in the arena list screen
// and as single rows, the rank rows and the battle server's record list.
// No crash, no hang; the countdown never goes below 0 once counted, every
// bracket line is a winner's (thick, yellow) or another's (thin, white),
// bet markers show 0 to 2, reward rows mark one of their three lists or
// none with a badge of kinds 0 to 7 and no negative stars, and every rank
// row has a portrait.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/arena/ArenaController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/controller/video/VideoController.h"
#include "card/util/MainClip.h"
#include "card/view/factionBattle/FactionPlayerBanner.h"
#include "card/view/teamServerBattle/TeamServerBattlePourView.h"
#include "card/view/teamServerBattle/TeamServerBattleRewardInfo.h"
#include "card/view/teamServerBattle/TeamServerBattleView.h"
#include "card/view/teamServerBattle/TeamServerBattleVsView.h"
#include "card/view/teamServerBattle/TeamServerMyPourView.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace {

using platform::Json;
using card::teamServerBattle::TeamServerBattleVsView;

void checkBracket(const TeamServerBattleVsView& vs) {
  for (const TeamServerBattleVsView::Segment& s : vs.segments()) {
    const bool winner = s.colour == TeamServerBattleVsView::COLOR_LINE_VICTORY;
    if (!winner && s.colour != TeamServerBattleVsView::COLOR_LINE_LOSE) std::abort();
    if (!(s.thickness > 0)) std::abort();
    if (winner && s.thickness <= 1) std::abort();
  }
  for (int k = 0; k <= 14; ++k)
    if (const int state = vs.betStateOf(k); state < 0 || state > 2) std::abort();
}

void checkReward(const card::teamServerBattle::TeamServerBattleRewardInfo& row) {
  if (row.marker() < -1 || row.marker() > 2) std::abort();
  if (row.badgeType() < 0 || row.badgeType() > 7) std::abort();
  if (row.stars() < 0) std::abort();
}

// The record as the status answer carries it, in a given phase and round.
Json statusOf(const Json& v, int phase, const char* round) {
  Json info = v.is_object() ? v : Json::object();
  Json& status = info["actStatus"];
  if (!status.is_object()) status = Json::object();
  status["openStatus"] = phase;
  status["type"] = round;
  return Json{{"status", 1}, {"data", {{"actTeamInfo", info}}}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  static std::unique_ptr<platform::Sprite> main = [] {
    auto s = std::make_unique<platform::Sprite>();
    card::util::MainClip::setSource([p = s.get()] { return p; });
    return s;
  }();
  using namespace card::teamServerBattle;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json v = Json::parse(text, nullptr, false);
  if (v.is_discarded()) return 0;

  // The status answer as it comes, then as the record of each phase and
  // round, with the match infos drawn as that round's bracket.
  TeamServerBattleController& c = TeamServerBattleController::getInstance();
  c.openTeamServerBattleEntrance(v);
  c.openTeamServerBattleEntrance(Json{{"data", {{"actTeamInfo", v}}}});
  const int phases[] = {1, 3, 4, 5, 7, 0};
  const char* rounds[] = {"16", "8", "4", "2", "1", "0", "x"};
  for (size_t i = 0; i < std::size(phases); ++i) {
    c.openTeamServerBattleEntrance(statusOf(v, phases[i], rounds[(i + size) % std::size(rounds)]));
    c.plusTimes(static_cast<int64_t>(size % 7));
    if (c.screen() && c.countDown() < 0) {
      c.plusTimes(0);
      if (c.countDown() < 0) std::abort();
    }
  }
  for (const char* round : rounds) {
    c.openTeamServerBattleEntrance(statusOf(v, 3, round));
    c.matchInfos = v;
    if (TeamServerBattleView* screen = c.screen()) {
      screen->openMatchInfosView();
      if (TeamServerBattleVsView* vs = screen->bracket()) checkBracket(*vs);
      c.matchInfos = Json{{"status", 1}, {"data", v}};
      screen->openMatchInfosView();
      if (TeamServerBattleVsView* vs = screen->bracket()) checkBracket(*vs);
      screen->openOverView();
    }
  }
  (void)TeamServerStatus::rounds(v);
  (void)TeamServerStatus::champion(v);
  c.dispose();
  c.obj = Json();
  c.matchInfos = Json();

  // The betting screen's odds (and a bet taken) and the list of my bets.
  {
    TeamServerBattlePourView pour;
    card::user::UserInfoVo profile;
    profile.Cash = static_cast<int32_t>(size);
    pour.setUserInfo(profile);
    pour.setServerInfo(MatchVo::from(v), static_cast<int32_t>(size % 3), TeamServerStatus::roundType(v),
                       MatchVo::from(v).BattleId);
    pour.setOdds(v);
    pour.setOdds(platform::member(v, "data"));
    pour.pourSucceed(profile);
    pour.dispose();
    TeamServerMyPourView mine;
    mine.setItems(v);
    mine.setItems(platform::member(platform::member(v, "data"), "list"));
    mine.update();
    mine.dispose();
  }

  // The reward lists in the arena list screen, and each record as a row.
  card::arena::ArenaController& arena = card::arena::ArenaController::getInstance();
  arena.responseTSBRankReward(v);
  arena.responseTSBWinAndLoseReward(v);
  for (const Json& list : {v, platform::member(platform::member(v, "data"), "rankReward")}) {
    const Json records = list.is_array() ? list : Json::array({list});
    for (const Json& record : records) {
      TeamServerBattleRewardInfo row;
      row.update(record);
      checkReward(row);
      row.update(nullptr);
      checkReward(row);
      row.dispose();
      card::factionBattle::FactionPlayerBanner banner;
      banner.update(record);
      if (banner.headIcon() <= 0) std::abort();
      banner.dispose();
    }
  }
  // The battle server's list of map fights.
  card::video::VideoController::getInstance().responseFactionBattleVideo(v);
  // Screens taken off "later" go at the end of a frame.
  runtime->runFrame();
  return 0;
}
