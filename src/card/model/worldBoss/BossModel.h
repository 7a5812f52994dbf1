#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::worldBoss {

// The world boss's model: every request of the world boss, the reading of
// the boss data into a BossVo, and the three values that the world boss's
// controller, its screens and the lobby share. Apart from the boss data, the
// line-up and the battle, each answer goes to a handler of
// WorldBossController as it comes.
//
// The requests whose failure leaves the player waiting (the line-up, the
// battle and the automatic attack's) hear of an error answer too: the
// answer filter shows its message, then the controller is told, so that the
// "boss" overlay comes down and the automatic attack stops.
class BossModel : public ria::Model<BossModel> {
 public:
  using Json = platform::Json;

  // The keyed busy overlay of a queued player.
  static constexpr const char* kQueueOverlay = "boss";

  // Seconds until the player may line up again.
  static inline int32_t canLineUpCd = 0;
  // Seconds until the boss flees.
  static inline int32_t bossEndTime = 0;
  // The player's honour as text.
  static inline std::string totalHonor;

  // The boss data under the default overlay, and without it.
  void getUrlReq();
  void refresh();
  void getLineUpReq();
  void checkStatus();
  void startFight();
  void buyBossFightCdTime();
  void requestClearCD();
  void intoAutoAttackList();
  void requestAutoAttackWorldBoss();
  void requestAutoAttackWorldBossList();
  void requestAutoAttackWorldBossPrice();
  // The boss data without overlay, for the automatic attack's endless
  // mode: the answer goes to the callback (and changes nothing else).
  void requestLineUpCooldown(std::function<void(const Json&)> answer);

  // The answers the model reads itself.
  void bossDataAnswer(const Json& answer);
  void lineUpAnswer(const Json& answer);
  void fightAnswer(const Json& answer);
  void joinAnswer(const Json& answer);

  // The shared values back to nothing (tests).
  static void resetShared();
};

}  // namespace card::worldBoss
