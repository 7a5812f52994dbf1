/*
 * Reads cells, stances, walls, monsters and members out of a maze record, and prepares relay and
 * chat texts. The array readers share one bounds-checked look-up that yields null for whatever is
 * not there, and each turns that null into its own default. Some readers return references or
 * pointers into the JSON they were given, so that JSON must outlive the result.
 */
#include "card/model/teamMaze/MazeRecord.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::teamMaze {

using platform::Json;

namespace {
const Json& entry(const Json& arr, int i) {
  // Static, so that the reference returned for a missing entry stays valid after the call.
  static const Json none;
  if (!arr.is_array() || i < 0 || static_cast<size_t>(i) >= arr.size()) return none;
  return arr[static_cast<size_t>(i)];
}
}  // namespace

int MazeRecord::gridCode(const Json& record, int cell) {
  const Json& v = entry(platform::member(record, "Grids"), cell);
  if (v.is_null()) return kFloor;
  return platform::toInt32(v);
}

std::vector<std::string> MazeRecord::stanceAt(const Json& stance, int cell) {
  std::vector<std::string> ids;
  const Json& v = entry(stance, cell);
  if (v.is_null()) return ids;
  const std::string text = platform::toText(v);
  if (text.empty() || text == "0") return ids;
  size_t start = 0;
  // Splits at underscores: "12_0_7" gives "12", skips "0", then gives "7". The last piece sets end
  // to the text's size, so start moves past it and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('_', start);
    if (end == std::string::npos) end = text.size();
    std::string id = text.substr(start, end - start);
    if (!id.empty() && id != "0") ids.push_back(std::move(id));
    start = end + 1;
  }
  return ids;
}

bool MazeRecord::wallAt(const Json& walls, int i) {
  const Json& v = entry(walls, i);
  return !v.is_null() && platform::toInt32(v) == 1;
}

const Json& MazeRecord::monsterAt(const Json& record, int cell) {
  static const Json none;
  const Json& m = platform::member(record, "Monster");
  if (m.is_array()) return entry(m, cell);
  if (m.is_object()) return platform::member(m, std::to_string(cell).c_str());
  return none;
}

std::vector<const Json*> MazeRecord::users(const Json& record) {
  std::vector<const Json*> out;
  const Json& list = platform::member(record, "UserData");
  if (!list.is_array()) return out;
  // The pointers refer to entries inside record and dangle once it is changed or destroyed.
  for (const Json& u : list)
    if (u.is_object()) out.push_back(&u);
  return out;
}

std::optional<Json> MazeRecord::parseRelay(const std::string& text) {
  if (text.size() > kMaxRelayText) return std::nullopt;
  auto parsed = ria::HttpLoader::parseAnswer(text);
  if (!parsed.ok()) return std::nullopt;
  return std::move(parsed.value());
}

std::string MazeRecord::chatLine(const std::string& text) {
  const char* ws = " \t\r\n\f\v";
  const size_t a = text.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  const size_t b = text.find_last_not_of(ws);
  std::string line = text.substr(a, b - a + 1);
  // Cut at a character boundary of the UTF-8 text.
  size_t chars = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. The cut therefore falls
    // on the first byte of character 61, and a line of exactly 60 characters is returned whole.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
    if (chars == kMaxChatLine) return line.substr(0, i);
    ++chars;
  }
  return line;
}

}  // namespace card::teamMaze
