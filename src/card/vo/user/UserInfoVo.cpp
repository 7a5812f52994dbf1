/*
 * Ties the profile record's fields to the keys of a profile answer through one static table, and
 * derives a few values from the record. A field without a line in that table is not filled.
 * JourneyActStatus has its own pair of functions there because it is optional and holds a record
 * with a table of its own. The tutorial readers pass the raw JSON that the last fill left to
 * GuideProgress.
 */
#include "card/vo/user/UserInfoVo.h"

#include <nlohmann/json.hpp>

#include "card/model/guide/GuideProgress.h"
#include "platform/core/Value.h"

namespace card::user {

namespace {
void assignJourney(UserInfoVo& record, const platform::Json& in) {
  if (!in.is_object()) {
    record.JourneyActStatus.reset();
    return;
  }
  // Each answer's status replaces the one before, as a whole.
  JourneyActStatusVo status;
  // Filling a fresh status lets a key the answer lacks fall back to 0: after a countDown of 50, an
  // object with isOpen alone leaves 0, not 50.
  JourneyActStatusVo::fields().fill(status, in);
  record.JourneyActStatus = status;
}

// No status is written as null, which assignJourney turns back into no status.
void readJourney(const UserInfoVo& record, platform::Json& out) {
  if (record.JourneyActStatus) {
    JourneyActStatusVo::fields().toJson(*record.JourneyActStatus, out);
  } else {
    out = nullptr;
  }
}
}  // namespace

const ria::FieldTable<UserInfoVo>& UserInfoVo::fields() {
  static const ria::FieldTable<UserInfoVo> table{
      RIA_FIELD(UserInfoVo, Uid),
      RIA_FIELD(UserInfoVo, UserName),
      RIA_FIELD(UserInfoVo, NickName),
      RIA_FIELD(UserInfoVo, Sex),
      RIA_FIELD(UserInfoVo, Avatar),
      RIA_FIELD(UserInfoVo, Level),
      RIA_FIELD(UserInfoVo, Exp),
      RIA_FIELD(UserInfoVo, PrevExp),
      RIA_FIELD(UserInfoVo, NextExp),
      RIA_FIELD(UserInfoVo, Coins),
      RIA_FIELD(UserInfoVo, Cash),
      RIA_FIELD(UserInfoVo, Ticket),
      RIA_FIELD(UserInfoVo, Energy),
      RIA_FIELD(UserInfoVo, EnergyMax),
      RIA_FIELD(UserInfoVo, EnergyBuyCount),
      RIA_FIELD(UserInfoVo, LeaderShip),
      RIA_FIELD(UserInfoVo, HP),
      RIA_FIELD(UserInfoVo, FriendNumMax),
      RIA_FIELD(UserInfoVo, FriendApplyNum),
      RIA_FIELD(UserInfoVo, NewEmail),
      RIA_FIELD(UserInfoVo, NewGoods),
      RIA_FIELD(UserInfoVo, SalaryCount),
      RIA_FIELD(UserInfoVo, MonthCardDay),
      RIA_FIELD(UserInfoVo, LevelToMonster),
      RIA_FIELD(UserInfoVo, RankTimes),
      RIA_FIELD(UserInfoVo, PeakArenaTimes),
      RIA_FIELD(UserInfoVo, PVPRemainTime),
      RIA_FIELD(UserInfoVo, DefaultGroupId),
      RIA_FIELD(UserInfoVo, InviteCode),
      RIA_FIELD(UserInfoVo, InviteNum),
      RIA_FIELD(UserInfoVo, isMinor),
      RIA_FIELD(UserInfoVo, Boss),
      RIA_FIELD(UserInfoVo, BossNew),
      RIA_FIELD(UserInfoVo, bossFightRank),
      RIA_FIELD(UserInfoVo, honor),
      RIA_FIELD(UserInfoVo, LoginContinueTimes),
      RIA_FIELD(UserInfoVo, LoginContinueTimesXX),
      RIA_FIELD(UserInfoVo, FreshStep),
      RIA_FIELD(UserInfoVo, NewFreshStep),
      RIA_FIELD(UserInfoVo, actStatus),
      ria::Field<UserInfoVo>("JourneyActStatus", assignJourney, readJourney),
      RIA_FIELD(UserInfoVo, DevoteActStatus),
  };
  return table;
}

size_t UserInfoVo::fill(const platform::Json& obj) { return fields().fill(*this, obj); }

// The -1 lasts only until a profile answer brings a status again, since that replaces the whole
// record.
void UserInfoVo::endJourneyActivity() {
  if (JourneyActStatus) JourneyActStatus->countDown = -1;
}

const platform::Json& UserInfoVo::freshStepValue(int tutorial) const {
  return guide::GuideProgress::entry(FreshStep, tutorial);
}

// A step of 0 is a value and differs from none, so callers must test the optional itself.
std::optional<double> UserInfoVo::freshStep(int tutorial) const {
  const std::optional<int32_t> v = guide::GuideProgress::value(FreshStep, tutorial);
  if (!v) return std::nullopt;
  return *v;
}

// The bound is tested before the cast: a huge index such as 4294967296 could otherwise shrink to 0
// as an int and report the wrong mark.
bool UserInfoVo::newFreshStep(size_t index) const {
  return index <= 64 && guide::GuideProgress::mark(NewFreshStep, static_cast<int>(index));
}

// Avatar "10023" gives 10023, while "0" falls through to the sex, where every value other than 0
// gives 10001.
int32_t UserInfoVo::portraitCardId() const {
  const auto id = static_cast<int32_t>(platform::toNumber(platform::Json(Avatar)));
  if (id != 0) return id;
  return Sex == 0 ? 10000 : 10001;
}

}  // namespace card::user
