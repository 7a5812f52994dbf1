#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::dungeons {

// The player's tower-dungeon record, made afresh from every info answer.
class UserDungeonInfo {
 public:
  static constexpr int LAYERS = 100;

  int32_t CurrentLayer = 0;
  int32_t RaidsLayer = 0;
  int32_t RaidsStatus = 0;
  int32_t Resurrection = 0;
  int32_t RCash = 0;
  int32_t Anger = 0;
  int32_t BuffId = 0;
  std::string Content;
  std::string FinishedBoss;
  // [{Layer, Content}], ascending by Layer.
  platform::Json DungeonConditions;

  static const ria::FieldTable<UserDungeonInfo>& fields();
  // The record of an info answer's data: the declared keys of UserDungeon,
  // then RCash, DungeonConditions, BuffId and Content beside it.
  static UserDungeonInfo fromAnswer(const platform::Json& data);

  // Layers passed, kept within 0 to 100 whatever the server sent.
  int passed() const;
  // The layer to play: passed + 1, or 100 once all are passed.
  int layerToPlay() const;
};

}  // namespace card::dungeons
