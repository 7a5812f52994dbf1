/*
 * Reads the boss-data answer into a BossVo. The award classes fill themselves through tables that
 * pair the answer's keys with their fields, and BossVo::read walks the lists and creates the award
 * records in answer order. The newLayout flag changes how win and rank awards are read; honour
 * awards, weak cards, HP and times are read alike in both layouts.
 */
#include "card/vo/worldBoss/BossVo.h"

#include <nlohmann/json.hpp>

#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"

namespace card::worldBoss {

using platform::Json;
using platform::member;

// The answer's keys are capitalised and the fields are not, so each pair is spelled out.
const ria::FieldTable<WinAwardVo>& WinAwardVo::fields() {
  static const ria::FieldTable<WinAwardVo> table{
      ria::Field<WinAwardVo>("AwardType", &WinAwardVo::awardType),
      ria::Field<WinAwardVo>("AwardValue", &WinAwardVo::awardValue),
      ria::Field<WinAwardVo>("AwardAmount", &WinAwardVo::awardAmount),
  };
  return table;
}

const ria::FieldTable<HonorAwardVo>& HonorAwardVo::fields() {
  static const ria::FieldTable<HonorAwardVo> table{
      ria::Field<HonorAwardVo>("AwardType", &HonorAwardVo::awardType),
      ria::Field<HonorAwardVo>("AwardValue", &HonorAwardVo::awardValue),
      ria::Field<HonorAwardVo>("Honor", &HonorAwardVo::honor),
      ria::Field<HonorAwardVo>("EndHonor", &HonorAwardVo::endHonor),
  };
  return table;
}

// A missing key leaves endHonor null and so counts as open. Text is compared, not parsed: "0" is
// open, but "00" is taken as a bound, as is a value of any other kind.
bool HonorAwardVo::openEnded() const {
  if (endHonor.is_null()) return true;
  if (endHonor.is_number()) return endHonor.get<double>() == 0;
  if (endHonor.is_string()) {
    const std::string& t = endHonor.get_ref<const std::string&>();
    return t.empty() || t == "0";
  }
  return false;
}

// Awards has no line here: read sets it itself in the new layout, and in the old one it stays
// null.
const ria::FieldTable<RankAwardsVo>& RankAwardsVo::fields() {
  static const ria::FieldTable<RankAwardsVo> table{
      ria::Field<RankAwardsVo>("StartRank", &RankAwardsVo::startRank),
      ria::Field<RankAwardsVo>("EndRank", &RankAwardsVo::endRank),
      ria::Field<RankAwardsVo>("AwardType", &RankAwardsVo::awardType),
      ria::Field<RankAwardsVo>("AwardValue", &RankAwardsVo::awardValue),
      ria::Field<RankAwardsVo>("AwardAmount", &RankAwardsVo::awardAmount),
  };
  return table;
}

namespace {

// The objects of a list; anything that is not a list gives none, and a
// member that is not an object is skipped.
template <class F>
void eachObject(const Json& list, F&& f) {
  if (!list.is_array()) return;
  for (const Json& entry : list)
    if (entry.is_object()) f(entry);
}

}  // namespace

BossVo BossVo::read(const Json& data, bool newLayout) {
  BossVo vo;
  const Json& boss = member(data, "Boss");
  vo.bossCardId = platform::toInt32(member(boss, "BossCardId"));
  vo.bossCardLevel = member(boss, "BossCardLevel");
  const Json& feeble = member(boss, "FeebleCardId");
  if (feeble.is_array())
    for (const Json& id : feeble) vo.feebleCardId.push_back(platform::toText(id));

  const Json& win = member(boss, "WinAward");
  if (newLayout) {
    eachObject(member(win, "Awards"), [&vo](const Json& a) {
      WinAwardVo award;
      award.fill(a);
      vo.winAward.push_back(std::move(award));
    });
  } else if (win.is_object()) {
    // The old layout names one award, without a count.
    WinAwardVo award;
    // Both keys lie on WinAward itself here, not in an Awards list. An object that lacks them
    // still yields one award, and awardAmount keeps its 0.
    award.awardType = platform::toInt32(member(win, "AwardType"));
    award.awardValue = platform::toText(member(win, "AwardValue"));
    vo.winAward.push_back(std::move(award));
  }

  eachObject(member(boss, "HonorAwards"), [&vo](const Json& a) {
    HonorAwardVo award;
    award.fill(a);
    vo.honorAwards.push_back(std::move(award));
  });

  eachObject(member(boss, "RankAwards"), [&vo, newLayout](const Json& range) {
    if (!newLayout) {
      RankAwardsVo award;
      award.fill(range);
      vo.rankAwards.push_back(std::move(award));
      return;
    }
    // One record for each award of the range, each with the range's bounds
    // and its whole list.
    const Json& awards = member(range, "Awards");
    // A range of places 1 to 3 with two awards gives two records, both for 1 to 3; a range without
    // awards gives none, whereas the old layout gives one record for each range.
    eachObject(awards, [&](const Json& a) {
      RankAwardsVo award;
      award.fill(a);
      // The bounds are set after fill, so that a StartRank or EndRank inside the award cannot
      // replace those of the range.
      award.startRank = platform::toInt32(member(range, "StartRank"));
      award.endRank = platform::toInt32(member(range, "EndRank"));
      // This copies the list, so the record does not depend on the answer once read returns.
      award.Awards = awards;
      vo.rankAwards.push_back(std::move(award));
    });
  });

  // HP is kept in 64 bits, unlike the other numbers, so a value above 2147483647 has room.
  vo.bossHp = platform::toInt(member(boss, "BossHp"));
  vo.bossCurrentHp = platform::toInt(member(boss, "BossCurrentHp"));
  // From here on the values are taken from data itself, beside Boss and not within it.
  vo.myHonor = member(data, "MyHonor");
  vo.canFightTime = platform::toSecondsLeft(member(data, "CanFightTime"));
  vo.bossFleeTime = platform::toSecondsLeft(member(data, "BossFleeTime"));
  return vo;
}

// Null is caught before the conversion, so an answer without MyHonor shows as empty text.
std::string BossVo::myHonorText() const { return myHonor.is_null() ? std::string() : platform::toText(myHonor); }

}  // namespace card::worldBoss
