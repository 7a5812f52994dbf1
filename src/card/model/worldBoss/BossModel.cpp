/*
 * Sends the world boss requests and routes each answer either to one of the model's own readers or
 * straight to the controller. All requests pass through one helper, which raises the overlay when
 * asked and listens for an error answer only when given a failure callback. The readers keep the
 * shared cooldown, flee time and honour text up to date, and hand over to the controller once the
 * values it needs are stored.
 */
#include "card/model/worldBoss/BossModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/worldBoss/BossVo.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::worldBoss {

using config::UrlConfig;
using platform::Json;
using platform::member;

namespace {

// Answers reach the model and the controller through their registries,
// never through a pointer kept from the request.
BossModel& model() { return BossModel::getInstance(); }
WorldBossController& boss() { return WorldBossController::getInstance(); }

enum class Overlay { None, Default };

// Posts to the game server. With `failed`, an error answer reaches this
// request too: the answer filter deals with it first (its message shows),
// then `failed` runs.
void send(const std::string& path, Overlay overlay, ria::HttpLoader::JsonCallback answer,
          std::function<void()> failed = {}) {
  const std::string url = UrlConfig::HTTPROOT + path;
  if (overlay == Overlay::Default) dialog::DataLoading::show();
  // An empty std::function tests false, so a request sent without a failure callback takes this
  // shorter path.
  if (!failed) {
    ria::HttpLoader::httpJson(url, std::move(answer), nullptr);
    return;
  }
  // Set for this exact address before the request goes out, so that it is already in force when
  // the answer arrives.
  error::ErrorController::getInstance().setMaze(url, false);
  ria::HttpLoader::httpJson(
      url,
      [answer = std::move(answer), failed = std::move(failed)](const Json& a) {
        // Only one of the two callbacks runs for an answer: once takeError reports an error, the
        // normal handler is skipped and never sees the error's data.
        if (error::ErrorController::getInstance().takeError(a)) return failed();
        answer(a);
      },
      nullptr);
}

// A negative count of seconds is none.
int32_t seconds(const Json& v) { return std::max(0, platform::toInt32(v)); }

}  // namespace

void BossModel::resetShared() {
  canLineUpCd = 0;
  bossEndTime = 0;
  totalHonor.clear();
}

void BossModel::getUrlReq() {
  send(UrlConfig::GET_BOSS, Overlay::Default, [](const Json& a) { model().bossDataAnswer(a); });
}

void BossModel::refresh() {
  send(UrlConfig::GET_BOSS, Overlay::None, [](const Json& a) { model().bossDataAnswer(a); });
}

// Uses the same address as refresh but bypasses bossDataAnswer, so the shared cooldown and flee
// time stay as they were. A failure counts as one of the automatic attack.
void BossModel::requestLineUpCooldown(std::function<void(const Json&)> answer) {
  send(UrlConfig::GET_BOSS, Overlay::None, std::move(answer), [] { boss().autoRequestFailed(); });
}

void BossModel::getLineUpReq() {
  send(
      UrlConfig::BOSS_FIGHT, Overlay::None, [](const Json& a) { model().lineUpAnswer(a); },
      [] { boss().lineUpFailed(); });
}

void BossModel::checkStatus() {
  send(UrlConfig::GET_BOSSFIGHT_STATUS, Overlay::None, [](const Json& a) { boss().getStatus(a); });
}

// Shares its failure handler with getLineUpReq, because the player stays queued until fightAnswer
// calls leftQueue.
void BossModel::startFight() {
  send(
      UrlConfig::GET_FIGHT_DATA, Overlay::Default, [](const Json& a) { model().fightAnswer(a); },
      [] { boss().lineUpFailed(); });
}

void BossModel::buyBossFightCdTime() {
  send(UrlConfig::BOSS_BUY_TIME, Overlay::Default, [](const Json& a) { boss().getBuyTimeResult(a); });
}

void BossModel::requestClearCD() {
  send(
      UrlConfig::REQUEST_CLEAR_AUTO_ATTACK_CD, Overlay::None, [](const Json& a) { boss().responseClearCDTime(a); },
      [] { boss().autoRequestFailed(); });
}

void BossModel::intoAutoAttackList() {
  send(
      UrlConfig::REQUEST_INTO_ATTACK_LIST, Overlay::None, [](const Json& a) { model().joinAnswer(a); },
      [] { boss().autoRequestFailed(); });
}

// A failed attack has a handler of its own, autoFightFailed, while joining the list and clearing
// the cooldown report to autoRequestFailed.
void BossModel::requestAutoAttackWorldBoss() {
  send(
      UrlConfig::REQUEST_AUTO_ATTACK_WORLDBOSS, Overlay::None,
      [](const Json& a) { boss().responseAutoAttackWorldBoss(a); }, [] { boss().autoFightFailed(); });
}

void BossModel::requestAutoAttackWorldBossList() {
  send(UrlConfig::REQUEST_AUTO_ATTACK_WORLDBOSS_LIST, Overlay::None,
       [](const Json& a) { boss().responseAutoAttackWorldBossList(a); });
}

void BossModel::requestAutoAttackWorldBossPrice() {
  send(UrlConfig::REQUEST_AUTO_ATTACK_WORLDBOSS_PRICE, Overlay::None,
       [](const Json& a) { boss().responseAutoAttackWorldBossPrice(a); });
}

void BossModel::bossDataAnswer(const Json& answer) {
  const Json& data = member(answer, "data");
  // Any value of BossNew other than 0 selects the new layout, and BossVo::read must be told which
  // one to parse.
  const bool newLayout = user::UserInfo::getInstance().userInfoVo.BossNew != 0;
  BossVo vo = BossVo::read(data, newLayout);
  // The honour is kept twice: as text for display here, and as a 32-bit number in the user info on
  // the next line.
  totalHonor = vo.myHonorText();
  user::UserInfo::getInstance().setHonor(platform::toInt32(vo.myHonor));
  // A negative cooldown becomes 0, so -5 from the server means that the player may line up at
  // once.
  canLineUpCd = std::max(0, vo.canFightTime);
  bossEndTime = seconds(member(data, "BossFleeTime"));
  // Comes last, so that the controller finds the cooldown, flee time and honour already renewed
  // when it applies the data.
  boss().applyBossData(vo);
}

void BossModel::lineUpAnswer(const Json& answer) {
  boss().startTimer();
  dialog::DataLoading::show(kQueueOverlay);
  // Must be stored before setTime, so that the controller works with this answer's cooldown and
  // not the previous one.
  canLineUpCd = seconds(member(member(answer, "data"), "CanFightTime"));
  boss().setTime();
  boss().queued();
}

void BossModel::fightAnswer(const Json& answer) {
  boss().leftQueue();
  // The fight type has to be in place before initFightData starts on the answer, which is passed
  // on whole.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_BOSS;
  fight::FightController::getInstance().initFightData(answer);
}

void BossModel::joinAnswer(const Json& answer) {
  boss().startTimer();
  boss().responseIntoAutoAttackList(answer);
}

}  // namespace card::worldBoss
