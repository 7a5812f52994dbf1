/*
 * Converts a room record to and from JSON with a single field table, so both directions use the
 * same keys.
 */
#include "card/vo/teamMaze/TeamVo.h"

#include <nlohmann/json.hpp>

namespace card::teamMaze {

const ria::FieldTable<TeamVo>& TeamVo::fields() {
  static const ria::FieldTable<TeamVo> table{
      RIA_FIELD(TeamVo, Id),         RIA_FIELD(TeamVo, Uid),     RIA_FIELD(TeamVo, Uname),
      RIA_FIELD(TeamVo, LegionID),   RIA_FIELD(TeamVo, LegionName), RIA_FIELD(TeamVo, JoinCnd),
      RIA_FIELD(TeamVo, Unum),
  };
  return table;
}

platform::Json TeamVo::toJson() const {
  // Starts as an empty object, not the null of a default Json.
  platform::Json j = platform::Json::object();
  fields().toJson(*this, j);
  return j;
}

}  // namespace card::teamMaze
