#pragma once
#include <functional>
#include <string>

#include "card/vo/maze/MazeVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::maze {

// The maze's state between screens and every maze request. Each request
// chooses for itself whether the answer filter handles its error answers
// (the board's requests) or hands them to the caller (the automatic
// clearing's); see post().
class MazeInfo : public ria::Model<MazeInfo> {
 public:
  using Json = platform::Json;
  using Callback = std::function<void(const Json& answer)>;
  using Failed = std::function<void()>;

  // The layer the next layer request asks for; sent with battles by hand.
  int layer = 1;
  // Resets left that cost nothing, and the premium price of a paid one.
  int freeReset = 0;
  int resetCash = 0;
  // 1 once the whole maze has been passed.
  int Clear = 0;
  // The map whose maze summary was asked for last: the current map while
  // no campaign screen names one.
  int mapStageId = 0;
  // The layer on screen; a new, empty record after the screens close.
  MazeVo mazeVo;

  // The map's maze summary; the answer goes to the maze controller's
  // summary hook after its figures are taken.
  void showMaze(int mapId);
  // Layer, FreeReset, ResetCash and Clear of a summary answer.
  void takeSummary(const Json& answer);
  // A layer for the board. failed runs when the answer is an error, after
  // the filter has shown it.
  void requestMazeInfo(int mapId, int layerNo, Failed failed = {});
  // A layer for the automatic clearing; every answer reaches callback.
  void requestAutoClearMaze(int mapId, int layerNo, Callback callback);
  // A battle by hand; the record goes to the battle entry.
  void mazeFight(int mapId, int layerNo, int itemIndex, int manual, Failed failed = {});
  // A battle of the automatic clearing; every answer reaches callback.
  void clearMazeFight(int mapId, int layerNo, int itemIndex, Callback callback);
  // Posts the choice under the busy overlay; the continued rounds go to the
  // battle's continuation entry.
  void manualMazeFight(int manual, const std::string& battleId, const std::string& stage);
  void resetMaze(int mapId);

 private:
  void post(const std::string& path, const Json& vars, bool handled, Callback answer, Failed failed = {});
};

}  // namespace card::maze
