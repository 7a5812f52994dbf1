#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/legion/LegionRecords.h"
#include "platform/core/Json.h"

namespace card::legion {

// The entries of the settings table's keyed sections, each made from one key
// and its value, in the order the keys came.
struct DutyVo {
  MaybeText Name, Amount;
  explicit DutyVo(const platform::Json& entry);
};
struct DutyPowerVo {
  std::string type;
  platform::Json powers;
  DutyPowerVo(const std::string& key, const platform::Json& array);
};
struct OutDutyVo {
  std::string type;
  platform::Json outsType;
  OutDutyVo(const std::string& key, const platform::Json& array);
};
struct DonateVo {
  std::string donateId;
  MaybeText Type, Amount, Contribute, Honor;
  DonateVo(const std::string& key, const platform::Json& entry);
};
// What raising the emblem from one level asks.
struct EmblemVo {
  int32_t Cash = 0, Member = 0, Contribute = 0, Honor = 0, Level = 0;
  EmblemVo(const platform::Json& entry, const std::string& level);
};
struct LegionLevelVo {
  int32_t Contribute = 0, Level = 0;
  LegionLevelVo(const platform::Json& entry, const std::string& level);
};
struct TechnologyVo {
  int32_t Contribute = 0;
  // The entry's Add cut to its whole part.
  double Add = 0;
  int32_t Level = 0;
  TechnologyVo(const platform::Json& entry, const std::string& level);
};
struct TechnologyTypeVo {
  int32_t Type = 0;
  std::vector<TechnologyVo> List;
  TechnologyTypeVo(const platform::Json& entry, const std::string& type);
};
struct TechnologyExplainVo {
  MaybeText Name, Description;
  std::string Type;
  TechnologyExplainVo(const std::string& type, const platform::Json& entry);
};

// The server's configuration of the legion feature, as the settings answer's
// data object gives it. Of it the client reads the creation level and price,
// the joining level, the emblem requirements and the honour shop's clearing
// price; the rest is held.
struct LegionSettingVo {
  int32_t MemberInit = 0;
  int32_t MemberAddByLegionLevel = 0;
  int32_t contribute_scale_coins = 0;
  double contribute_scale_cash = 0;
  int32_t honor_scale_coins = 0;
  int32_t honor_scale_cash = 0;
  int32_t conis_contribute_limit = 0;
  std::vector<DutyVo> Duty;
  std::vector<DutyPowerVo> DutyPower;
  std::vector<OutDutyVo> OutDuty;
  std::vector<DonateVo> Donate;
  std::vector<EmblemVo> Emblem;
  std::vector<LegionLevelVo> LegionLevel;
  std::vector<TechnologyTypeVo> Technology;
  std::vector<TechnologyExplainVo> TechnologyExplain;
  // The value as it came when it is an array.
  std::optional<platform::Json> shop_refresh_time;
  int32_t shop_clear_user_cd_time = 0;
  int32_t shop_clear_user_cd_cash = 0;
  int32_t shop_clear_user_cd_add = 0;
  int32_t join_legion_level = 0;
  int32_t create_level_limit = 0;
  int32_t create_legion_cash = 0;
  int32_t create_legion_coins = 0;

  explicit LegionSettingVo(const platform::Json& data);

  // The emblem record that raising from level L asks (position L - 1), or
  // none.
  const EmblemVo* emblemFor(int level) const;
  // The price of clearing a cool-down of that many seconds: each started
  // step of the setting's minutes costs the setting's cash. A step of 0
  // minutes costs 0.
  int64_t clearingPrice(int64_t seconds) const;
};

}  // namespace card::legion
