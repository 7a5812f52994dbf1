/*
 * Builds the tower record from an info answer in two passes, the nested object first and the keys
 * beside it second, then works out the layer to play from it.
 */
#include "card/vo/dungeons/UserDungeonInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::dungeons {

const ria::FieldTable<UserDungeonInfo>& UserDungeonInfo::fields() {
  static const ria::FieldTable<UserDungeonInfo> table{
      RIA_FIELD(UserDungeonInfo, CurrentLayer), RIA_FIELD(UserDungeonInfo, RaidsLayer),
      RIA_FIELD(UserDungeonInfo, RaidsStatus),  RIA_FIELD(UserDungeonInfo, Resurrection),
      RIA_FIELD(UserDungeonInfo, RCash),        RIA_FIELD(UserDungeonInfo, Anger),
      RIA_FIELD(UserDungeonInfo, BuffId),       RIA_FIELD(UserDungeonInfo, Content),
      RIA_FIELD(UserDungeonInfo, FinishedBoss), RIA_FIELD(UserDungeonInfo, DungeonConditions),
  };
  return table;
}

UserDungeonInfo UserDungeonInfo::fromAnswer(const platform::Json& data) {
  UserDungeonInfo info;
  fields().fill(info, platform::member(data, "UserDungeon"));
  // Only keys that are present are gathered, so a missing one keeps what UserDungeon gave, while a
  // present one wins because this fill runs last.
  platform::Json beside = platform::Json::object();
  for (const char* key : {"RCash", "DungeonConditions", "BuffId", "Content"})
    if (data.is_object() && data.contains(key)) beside[key] = data[key];
  fields().fill(info, beside);
  // A missing or malformed list becomes an empty array, so readers can loop over it without a type
  // check.
  if (!info.DungeonConditions.is_array()) info.DungeonConditions = platform::Json::array();
  return info;
}

int UserDungeonInfo::passed() const { return std::clamp<int32_t>(CurrentLayer, 0, LAYERS); }

// A CurrentLayer of 37 gives 38; 100 or more gives 100, and a negative one gives 1.
int UserDungeonInfo::layerToPlay() const { return passed() == LAYERS ? LAYERS : passed() + 1; }

}  // namespace card::dungeons
