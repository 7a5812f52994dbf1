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
  // The request paths under the game server's root. They stand here rather
  // than among the other path constants so that the corps battle stays in
  // its own files.
  static inline std::string GET_CORPS_BATTLE_MAP_DATA = "legionfight.php?do=GetMapInfo";
  static inline std::string GET_CORPS_BATTLE_SIGN_LIST = "legionfight.php?do=GetSignList";
  static inline std::string CORPS_BATTLE_SIGN = "legionfight.php?do=Sign";
  static inline std::string JOIN_CORPS_FIGHT = "legionfight.php?do=JoinFight";
  static inline std::string EXIT_CORPS_FIGHT = "legionfight.php?do=ExitFight";
  static inline std::string GET_CORPS_BATTLE_DATA = "legionfight.php?do=GetFightData";
  static inline std::string REQUEST_CORPSBATTLE_VIDEOS = "legionfight.php?do=GetFightVideos";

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
