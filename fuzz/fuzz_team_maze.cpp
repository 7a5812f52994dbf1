// Arbitrary texts as the team maze's record and as relays of a mate: the
// map drawn from the record (short, long or odd Grids, Stance, walls,
// monsters and members), then the same text replayed as a move, a battle
// and a revive of a member on the map, and the tick run through every
// countdown. No crash, no hang, no tile beyond the 50 cells, no money
// written by a relay.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/teamMaze/TeamMazeMapModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "card/view/teamMaze/TeamRole.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace {
struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<platform::Sprite> main = std::make_unique<platform::Sprite>();
  World() {
    auto& hooks = card::teamMaze::TeamMazeMapController::hooks();
    hooks.mainClip = [this] { return main.get(); };
    card::user::UserInfo::getInstance().userInfoVo.Uid = "1";
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  using card::teamMaze::TeamMazeMapController;
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::Json answer = platform::Json::parse(text, nullptr, false);
  TeamMazeMapController& c = TeamMazeMapController::getInstance();
  card::teamMaze::TeamMazeMapView* map = c.teamMazeMapView();
  if (!answer.is_discarded()) map->deployTower(platform::member(answer, "data"));
  if (map->gridVect.size() != 50) __builtin_trap();
  auto& vo = card::user::UserInfo::getInstance().userInfoVo;
  vo.Cash = 10;
  vo.Coins = 10;
  c.onBattle = false;
  // Every member's relay, under the first member's id on the map.
  const std::string from = map->roleVect.empty() ? std::string("2") : map->roleVect.back()->Uid;
  for (int code = 1; code <= 4; ++code) {
    platform::Json fields = {{"uid", from}, {"nickName", ""}, {"code", code}, {"count", 1}, {"text", text}};
    c.mapPacket(TeamMazeMapController::kMazeRelay, fields);
  }
  for (int i = 0; i < 25 && map->hasInit; ++i) c.minusCount();
  if (vo.Cash != 10 || vo.Coins != 10) __builtin_trap();
  map->hide();
  // Seven seconds of the map's timers at a few frames a second: the
  // timers fire at their own times, and the run costs a few frames
  // instead of four hundred.
  world.runtime->setFrameRate(2);
  world.runtime->advance(7000);
  world.runtime->setFrameRate(60);
  return 0;
}
