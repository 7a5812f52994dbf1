#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::battle {

// The corps battle's requests. Each shows the busy overlay and posts to the
// game server; an answer that the answer filter lets through goes to the
// corps-battle controller's method for it.
class CorpsBattleModel : public ria::Model<CorpsBattleModel> {
 public:
  void requestCorpsBattleMapData();
  void requestCorpsBattleSignList(int32_t mapId);
  void corpsBattleSign(int32_t mapId, int32_t coins);
  // type: 1 as a fighter, 2 as a watcher.
  void joinCorpsFight(int32_t mapId, int32_t type);
  // type: 1 the exit button, 2 the collocation button.
  void exitCorpsFight(int32_t mapId, int32_t type);
  void requestCorpsBattleData(int32_t mapId);
  void requestCorpsBattleVideosByMapId(int32_t mapId);
  void requestCorpsBattleVideosByNickName(int32_t mapId, const std::string& nick);
};

}  // namespace card::battle
