// Arbitrary answers of a corps battle played to its end: the join answer
// opens the replay screen in the line-up, the line-up pushes add and take
// away fighters, and the battle-data answer's rounds are stepped frame by
// frame through the replay's states, the fighters walking, clashing and
// leaving on the four lanes and the fight messages rising. No crash, no
// hang: the battle data starts the rounds, each round ends within a
// bounded number of frames (a round waits only for events that started),
// and the replay reaches its end after the longest lane; a battle-data
// answer after the screen closed is dropped.
//
// Input: parts cut at "\n--\n": the join answer, the line-up pushes (chat
// 202 bodies, one a line), the battle-data answer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/config/LanConfig.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/battle/ScrollInfoController.h"
#include "platform/core/JsonReader.h"
#include "support/Check.h"
#include "support/ClientWorld.h"
#include "support/Parts.h"

namespace {

using card::battle::CorpsBattleController;
using card::battle::CorpsBattleData;
using card::battle::ScrollInfoController;
using platform::Json;

// The frames one round may take: a fighter walks onto its lane, a clash
// plays, a beaten one fades out, each in well under two seconds.
constexpr int kFramesPerRound = 600;

void frame(CorpsBattleController& c) {
  c.update();
  ScrollInfoController::getInstance().update();
}

// The fight messages' texts as the edition's table gives them: each names
// its fighters where they stand.
void fightTexts() {
  auto& lan = card::config::LanConfig::LAN;
  lan["corpsFightInfo1"] = "$0 defeated $1!";
  lan["corpsFightInfo2"] = "$1 held off $0!";
  lan["corpsFightInfo3"] = "$0 left the battle.";
  lan["corpsFightInfo5"] = "$0 left the battle.";
  lan["corpsFightInfo7"] = "$0 and $1 fell together!";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzsupport::ClientWorld world;
  static const bool texts = (fightTexts(), true);
  (void)texts;
  if (size > 16384) return 0;
  std::vector<std::string> parts = fuzzsupport::splitParts(data, size, 3);
  parts.resize(3);
  CorpsBattleController& c = CorpsBattleController::getInstance();

  c.enterBattle(platform::parseJson(parts[0]));
  check(c.view() != nullptr && c.state == CorpsBattleController::STATE_LINE_UP);
  for (const std::string& line : fuzzsupport::splitLines(parts[1])) {
    const Json push = platform::parseJson(line);
    if (!push.is_discarded()) c.updateSignState(push);
  }
  frame(c);

  c.initBattleData(platform::parseJson(parts[2]));
  check(c.state == CorpsBattleController::STATE_PARSE_ROUNDITEM);
  size_t longest = 0;
  for (const auto& lane : c.data.Battle) longest = std::max(longest, lane.size());
  // Round by round to the end; a round that does not end is a hang.
  int index = c.index, frames = 0;
  while (c.state != CorpsBattleController::STATE_OVER) {
    frame(c);
    if (c.index != index) {
      index = c.index;
      frames = 0;
    }
    check(++frames <= kFramesPerRound);
    check(index >= 0 && static_cast<size_t>(index) <= std::max<size_t>(longest, 1));
  }
  for (int i = 0; i < 3; ++i) frame(c);

  // The battle data again once the screen has closed: it is dropped and
  // never opens the screen again.
  c.dispose();
  c.initBattleData(platform::parseJson(parts[2]));
  check(c.view() == nullptr);
  world.clear();
  return 0;
}
