// Arbitrary lobby packets, one id and body after another, as the home chat
// connection hands them on (through the services the team maze installs at
// start) to the team-maze model's packHandler, its screens and, for a run's
// start and a mate's relays, the map: no crash, no unbounded room list,
// never more than three players in a room.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "card/chat/ChatClient.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/model/teamMaze/TeamMazePackets.h"
#include "card/view/teamMaze/JoinTeamView.h"
#include "card/view/teamMaze/TeamPrepareView.h"
#include "platform/app/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using card::teamMaze::TeamMazeModel;
  static platform::Runtime runtime(std::make_unique<platform::VirtualClock>(0));
  static const bool once = [] {
    card::teamMaze::TeamMazePackets::maxRooms = 64;
    TeamMazeModel::setWriter([](const std::string&) { return true; });
    card::teamMaze::TeamMazeController::installServices();
    return true;
  }();
  (void)once;
  TeamMazeModel& model = TeamMazeModel::getInstance();
  auto& lobby = card::teamMaze::TeamMazeController::getInstance();
  // Packets are (id offset byte, body length byte, body).
  size_t at = 0;
  while (at + 2 <= size) {
    const int16_t id = static_cast<int16_t>(2000 + data[at] % 32);
    const size_t len = std::min<size_t>(data[at + 1], size - at - 2);
    platform::ByteArray body(platform::Bytes(data + at + 2, data + at + 2 + len));
    at += 2 + len;
    // Half the time the team list is open, so that room lists are taken.
    if (id == 2003 && (len & 1)) lobby.joinTeamView().isShow = true;
    card::chat::ChatClient::hooks().teamMazePack(id, static_cast<int32_t>(len + 2), body);
    if (model.roomArr.size() > 64) std::abort();
    if (lobby.teamPrepareView().prepareVec.size() > 3) std::abort();
  }
  model.reset();
  return 0;
}
