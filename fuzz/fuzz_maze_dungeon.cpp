// Arbitrary texts as the maze's and the dungeon's answers: a layer read into
// its record and set on the board (short, long or odd lists, a missing
// starting cell), the automatic clearing's rows and reward line, and the
// dungeon record with its layer list. No crash, no hang, no list beyond the
// board's 32 cells or the tower's 100 layers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/maze/MazeController.h"
#include "card/view/dungeons/StageSelectView.h"
#include "card/view/maze/MazeFightInfo.h"
#include "card/view/maze/MazeGame.h"
#include "card/vo/dungeons/UserDungeonInfo.h"
#include "card/vo/maze/MazeVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"

namespace {
struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<card::maze::MazeGame> board = std::make_unique<card::maze::MazeGame>();
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const platform::Json& body = platform::member(answer, "data");

  card::maze::MazeVo vo;
  vo.fill(body);
  card::maze::MazeGame::playerPos = size % 2 ? 4 : 5;
  world.board->setData(vo);
  for (int i = 0; i < 40; ++i) world.board->onEnterFrame();
  world.board->tapAt(static_cast<double>(size % 900), static_cast<double>((size * 7) % 450));
  for (int i = 0; i < 40; ++i) world.board->onEnterFrame();
  if (world.board->cells().size() != 32) __builtin_trap();

  if (card::maze::MazeController::rowsOf(body).size() > 33) __builtin_trap();
  (void)card::maze::MazeFightInfo::rewardLine(platform::member(body, "ExtData"));

  const card::dungeons::UserDungeonInfo info = card::dungeons::UserDungeonInfo::fromAnswer(body);
  if (card::dungeons::StageSelectView::entriesOf(info).size() > 100) __builtin_trap();
  return 0;
}
