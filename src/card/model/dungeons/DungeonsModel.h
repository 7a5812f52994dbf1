#pragma once
#include <memory>
#include <string>

#include "card/vo/dungeons/UserDungeonInfo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::dungeons {

// The tower dungeon's requests and the player's dungeon record. Every
// request shows the busy overlay until its answer; error answers stay with
// the answer filter, so the handlers below run only for good answers.
class DungeonsModel : public ria::Model<DungeonsModel> {
 public:
  using Json = platform::Json;

  // The record of the last info answer; none before the first.
  std::shared_ptr<UserDungeonInfo> userInfo;
  // The Award of the last sweep answer (null without one).
  Json sweepData;
  // The exchange in flight: buff id, its price in anger, its description.
  int angerId = 0;
  int buffAnger = 0;
  std::string content;

  void getDungeonsUserInfo();
  void sweepReq();
  void fight(int layer);
  // Posts the choice of a dungeon fight that stopped for the player's
  // cards; the continued rounds go to the battle's continuation entry.
  void manualMazeFight(int manual, const std::string& battleId, const std::string& stage);
  void getDailyRank(int start, int amount);
  void getOldRank(int start, int amount);
  void buyResurrectionReq();
  void getBufferReq();
  void refreshBufferReq();
  void exchangeBuffer(int id, int anger, const std::string& description);
  void clearBufferCd();
  void buyAngerReq();
  void getAwardInfoReq();
  void dungeonVideo(int layer);

  // The answers, open for the tests' sake.
  void buyResurrectionRes(const Json& answer);
  void exchangeBufferRes(const Json& answer);
  void buyAngerRes(const Json& answer);
  void clearBufferCdRes(const Json& answer);

 private:
  void post(const std::string& path, const Json& vars, std::function<void(const Json&)> answer);
};

}  // namespace card::dungeons
