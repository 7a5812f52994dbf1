// Arbitrary team-maze invitation links as a tap on a chat line hands them
// over: the text itself as the link's payload, or (by the first byte) the
// text packed as a sender would pack it, so that the Base64 layer and the
// JSON under it both meet arbitrary input. Half the time the tower hall
// was opened first on the same text as its answer, so that the link's
// tower is looked up in a list. Then the same text as the join answer.
// No crash, no hang; the tower taken is always the hall's own record (or
// an id alone when no list is known), never the link's object, and the
// team keeps only the link's room and leader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/view/teamMaze/TeamMazeMainView.h"
#include "platform/app/Runtime.h"
#include "platform/codec/Base64.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace {

using card::teamMaze::TeamMazeController;
using platform::Json;

void check(bool ok) {
  if (!ok) std::abort();
}

size_t written = 0;

std::string packed(const std::string& text) { return platform::Base64::encodeUrl(text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::Runtime runtime(std::make_unique<platform::VirtualClock>(0));
  static const bool once = [] {
    card::teamMaze::TeamMazeModel::setWriter([](const std::string&) {
      ++written;
      return true;
    });
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const Json answer = Json::parse(text, nullptr, false);
  TeamMazeController& c = TeamMazeController::getInstance();
  // The hall's answer, or none (an empty record has no tower list).
  c.mainView().init((mode & 1) && !answer.is_discarded() ? answer : Json::object());
  const Json known = platform::member(platform::member(c.mainView().data(), "data"), "towers");

  c.CharTower = Json::object();
  c.ChatTeam = {};
  c.getChatInvite((mode & 2) ? packed(text) : text);
  if (!c.CharTower.empty()) {
    if (known.is_array()) {
      bool listed = false;
      for (const Json& t : known) listed = listed || t == c.CharTower;
      check(listed);
    } else {
      check(c.CharTower.size() == 1 && c.CharTower.contains("id"));
    }
    check(c.ChatTeam.Uname.empty() && c.ChatTeam.LegionID == 0 && c.ChatTeam.JoinCnd == 0);
  }
  if (!answer.is_discarded()) c.jionTeamRes(answer);
  ria::HttpLoader::release();
  runtime.advance(runtime.frameIntervalMs());
  return 0;
}
