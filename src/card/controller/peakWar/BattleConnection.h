#pragma once
#include <cstdint>
#include <string>

namespace card::peakWar {

// The peak war's battle connection record: the fight server of the battle
// being entered, played or watched, the signatures the servers issued for
// it, its two players and this client's identity on the fight server.
struct BattleConnection {
  std::string fightHost;
  int32_t port = 0;
  int32_t time = 0;
  int32_t btime = 0;
  std::string sign;
  std::string battleId;
  std::string bsign;
  std::string uid1, nick1, host1;
  std::string uid2, nick2, host2;
  // 0 for a first entry, 1 once the battle has been shown.
  int32_t reconnect = 0;
  std::string uid, host, nick;
  // 1 relaxed match, 2 arena match, 3 watching.
  int32_t battleType = 0;

  static constexpr int32_t RELAX = 1;
  static constexpr int32_t ARENA = 2;
  static constexpr int32_t WATCH = 3;
};

}  // namespace card::peakWar
