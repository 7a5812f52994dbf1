#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "card/vo/user/JourneyActStatusVo.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::user {

// The player's profile record, filled by name from each profile answer: a
// key is copied only when the record declares it, and a declared field that
// an answer lacks keeps its value. It declares exactly the fields that the
// client reads or writes; every count and amount is a whole number.
class UserInfoVo {
 public:
  // The player's id on the game server.
  std::string Uid;
  // The passport account name, sent to the payment and binding services.
  std::string UserName;
  // The role's name.
  std::string NickName;
  // 0 male, 1 female; the default portrait is card 10000 or 10001.
  int32_t Sex = 0;
  // Card id of the chosen portrait as text; 0 means the default.
  std::string Avatar;
  int32_t Level = 0;
  int32_t Exp = 0;
  // Experience at which the current level began and the next begins.
  int32_t PrevExp = 0;
  int32_t NextExp = 0;
  int32_t Coins = 0;
  // Diamonds, the bought currency.
  int32_t Cash = 0;
  int32_t Ticket = 0;
  // Energy now and its maximum; the bottom bar's counter moves towards it.
  int32_t Energy = 0;
  int32_t EnergyMax = 0;
  int32_t EnergyBuyCount = 0;
  // The deck cost limit, shown as COST.
  int32_t LeaderShip = 0;
  int32_t HP = 0;
  int32_t FriendNumMax = 0;
  int32_t FriendApplyNum = 0;
  int32_t NewEmail = 0;
  int32_t NewGoods = 0;
  int32_t SalaryCount = 0;
  int32_t MonthCardDay = 0;
  int32_t LevelToMonster = 0;
  int32_t RankTimes = 0;
  int32_t PeakArenaTimes = 0;
  int32_t PVPRemainTime = 0;
  int32_t DefaultGroupId = 0;
  std::string InviteCode;
  int32_t InviteNum = 0;
  // -1 no birthday given, 1 under age.
  int32_t isMinor = 0;
  int32_t Boss = 0;
  int32_t BossNew = 0;
  std::string bossFightRank;
  int32_t honor = 0;
  int32_t LoginContinueTimes = 0;
  int32_t LoginContinueTimesXX = 0;
  // Feature tutorials: tutorial number (number or text) -> step reached.
  platform::Json FreshStep;
  // New-player tutorial marks by index 0 to 6.
  platform::Json NewFreshStep;
  // Switches of the time-limited actions, read by the lobby.
  platform::Json actStatus;
  // The journey-boss activity's status; none when no profile answer carried
  // one (an answer with null takes it away).
  std::optional<JourneyActStatusVo> JourneyActStatus;
  // The devotion action ({maze}).
  platform::Json DevoteActStatus;

  static const ria::FieldTable<UserInfoVo>& fields();
  // Copies the declared keys of obj; answers how many it copied.
  size_t fill(const platform::Json& obj);

  // Ends the journey-boss activity's countdown at once (countDown -1), so
  // that the lobby closes its entrance; nothing without a status.
  void endJourneyActivity();

  // The step a feature tutorial reached (FreshStep under the number, as a
  // list or an object); none when absent or not a whole number.
  std::optional<double> freshStep(int tutorial) const;
  // The FreshStep entry as it came (the arena tutorial reads the text "0").
  const platform::Json& freshStepValue(int tutorial) const;
  // Whether NewFreshStep[index] is present (its value is never read).
  bool newFreshStep(size_t index) const;
  // The portrait's card id: Avatar read as a number, or the default of the sex.
  int32_t portraitCardId() const;
};

}  // namespace card::user
