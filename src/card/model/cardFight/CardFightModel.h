#pragma once
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::cardFight {

// The card tournament's line to the game server: its race types, statuses
// and bracket groups, its requests, and what it remembers of the last
// request of each kind, with which the answer is read. Every good answer
// goes to the tournament controller; error answers stay with the answer
// filter, which shows them.
//
// The application and the re-deal are paid: the price sent with the request
// is taken off the profile's coins or cash after the server's success, never
// below 0, and while one of them is out neither is sent again.
class CardFightModel : public ria::Model<CardFightModel> {
 public:
  using Json = platform::Json;

  static constexpr int GOLD_FIGHT = 1;
  static constexpr int CASH_FIGHT = 2;
  static constexpr int UNALLOWED_APPLY = 0;
  static constexpr int ALLOW_APPLY = 1;
  static constexpr int APPLIED = 2;
  static constexpr int RACE_OVER = 3;
  static constexpr int NOT_ENOUGH = 4;
  static constexpr int NOT_START = 5;
  static constexpr int WINNER_GROUP = 1;
  static constexpr int LOSER_GROUP = 2;
  static constexpr int OBSOLETE_GROU = 3;

  int applyType = 0;
  int applyPrice = 0;
  bool isApply = false;
  int deployType = 0;
  int groupType = 0;
  std::string uid;
  std::string playerName;
  bool isRaceing = false;

  void getCardFightInfo();
  // False when a paid request is still out, and nothing is sent.
  bool cardFightApply(int type, int price);
  bool restCard(int type, int price);
  void deployCard(int prizeCardId, const std::string& otherCardIds, int type);
  void getFightGroup(int type, const std::string& uid, const std::string& playerName, bool isRaceing = false);
  void getRecord(int type);
  void getFightRecord(int uid);
  // A recorded battle, played as a tournament replay.
  void playFightRecord(const std::string& url);

  // The card-group answer as the controller gets it: the prize id appended
  // to OtherCardId when both are set. An answer without a group gives null.
  static Json assembleGroup(const Json& data);
  // Whether a PrizeCardId (or any id field) names nothing: absent, 0, "0" or empty.
  static bool emptyId(const Json& value);
  // The answer to a card-group request, read with the remembered request.
  void groupRes(const Json& answer);

  bool paidOut() const { return paidOut_; }

 private:
  void post(const std::string& path, const Json& vars, std::function<void(const Json&)> answer);
  bool postPaid(const std::string& path, int type, int price, const char* expense,
                std::function<void(const Json&)> answer);
  bool paidOut_ = false;
};

}  // namespace card::cardFight
