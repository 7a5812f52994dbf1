#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::teamMaze {

// Reading the team maze's record and answers. The maze is 10 columns by 5
// rows, cells 0 to 49 row by row from the top left. Every reader is bounded:
// a short or missing array gives floor, open or nobody, and a cell outside
// the grid is never read or written.
struct MazeRecord {
  static constexpr int kColumns = 10;
  static constexpr int kRows = 5;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kWallRows = 45;
  static constexpr int kWallCols = 40;
  static constexpr int kFloor = 1;
  static constexpr int kCleared = 99;
  // Relay texts above this are dropped; a whole battle answer fits well.
  static constexpr size_t kMaxRelayText = 512 * 1024;
  // A chat line on the map, in characters after trimming.
  static constexpr size_t kMaxChatLine = 60;

  static bool validCell(int cell) { return cell >= 0 && cell < kCells; }
  static bool isMonster(int code) { return code >= 5 && code <= 8; }
  static bool isChest(int code) { return code >= 2 && code <= 4; }

  // The cell code of Grids at cell; floor when missing.
  static int gridCode(const platform::Json& record, int cell);
  // The user ids standing on a cell of a Stance array; 0 (number or text),
  // missing or empty entries give nobody.
  static std::vector<std::string> stanceAt(const platform::Json& stance, int cell);
  // Entry i of WallRows or WallCols is a wall (1); anything else is open.
  static bool wallAt(const platform::Json& walls, int i);
  // The Monster record of a cell (an array by index or an object keyed by
  // the cell's number); null when missing.
  static const platform::Json& monsterAt(const platform::Json& record, int cell);
  // The member records of UserData that are objects.
  static std::vector<const platform::Json*> users(const platform::Json& record);
  // The JSON object of a relayed answer; nothing for text that is too long,
  // does not parse, nests too deep or is not an object.
  static std::optional<platform::Json> parseRelay(const std::string& text);
  // A chat line as the map sends it: trimmed and capped (whole characters).
  static std::string chatLine(const std::string& text);
};

}  // namespace card::teamMaze
