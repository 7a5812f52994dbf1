#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "card/vo/action/ActivityInfo.h"
#include "card/vo/action/AwardCodes.h"
#include "card/vo/action/AwardInfo.h"
#include "card/vo/action/ServerClock.h"
#include "platform/core/Json.h"

namespace card::action {

// How the activities panel and the sign-in calendar read the game server's
// answers. Every reader takes any value and never throws: what is not
// there, or not of its kind, reads as empty.
class ActionAnswers {
 public:
  using Json = platform::Json;
  using Activities = std::vector<std::shared_ptr<ActivityInfo>>;
  using Awards = std::vector<std::shared_ptr<AwardInfo>>;

  // The elements of a list, or the values of an object in their order;
  // nothing for anything else.
  static std::vector<Json> listOf(const Json& v);

  // The events of an events answer (its data), in order.
  static Activities activities(const Json& answer);
  // The clock of an events answer (its top-level servertime).
  static ServerClock::Time serverTime(const Json& answer);
  // The award rows of a sign-reward answer (its data), in order.
  static Awards awards(const Json& answer);
  // What an event claim's Award shows: coins, exp, tickets and cash where
  // they are not 0, the cards' and runes' ids.
  static AwardCodes::Slides claimSlides(const Json& answer);

  // The two welfare lists of a welfare answer's data; none without data.
  struct Welfare {
    Json level = Json::array();
    Json pay = Json::array();
  };
  static std::optional<Welfare> welfare(const Json& data);

  // One award of the month's sign-in calendar.
  struct CalendarAward {
    int32_t Day = 0;
    int32_t AwardType = 0;
    int32_t AwardValue = 0;
  };
  // The awards of the calendar's answer (data.LoginAwards), in order.
  static std::vector<CalendarAward> calendarAwards(const Json& answer);

  // The day entries of a lasting-login answer (data.actInfo): objects only.
  static std::vector<Json> loginRewards(const Json& answer);
  // A lasting-login claim's new state (data.actStatus).
  static int32_t actStatus(const Json& answer);
};

}  // namespace card::action
