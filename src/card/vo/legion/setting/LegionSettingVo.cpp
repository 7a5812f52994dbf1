/*
 * Builds the legion settings from the answer's data object in one go. Plain numbers are read
 * directly, and each keyed section becomes a vector through eachKey, one element per key. Helpers
 * split the conversions: textAt keeps absence visible, wholeAt gives whole numbers, keyNumber
 * reads a number out of a key. The two lookups at the end, emblemFor and clearingPrice, work
 * purely on what the constructor stored.
 */
#include "card/vo/legion/setting/LegionSettingVo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::legion {

using platform::Json;
using platform::member;

namespace {

MaybeText textAt(const Json& entry, const char* key) {
  // The contains check has to come before the subscript: on a const nlohmann object, operator[]
  // with a missing key is undefined behaviour.
  if (!entry.is_object() || !entry.contains(key) || entry[key].is_null()) return std::nullopt;
  return platform::toText(entry[key]);
}

int32_t wholeAt(const Json& entry, const char* key) { return platform::toInt32(member(entry, key)); }

int32_t keyNumber(const std::string& key) { return platform::toInt32(Json(key)); }

// One record per key of the section, in the order the keys came.
template <class F>
void eachKey(const Json& section, F&& add) {
  // A section that is missing or no object adds nothing, so its vector stays empty.
  if (!section.is_object()) return;
  for (auto it = section.begin(); it != section.end(); ++it) add(it.key(), it.value());
}

}  // namespace

DutyVo::DutyVo(const Json& entry) : Name(textAt(entry, "Name")), Amount(textAt(entry, "Amount")) {}

// The parentheses matter: brace initialisation of a nlohmann value can wrap the array in another
// one-element array.
DutyPowerVo::DutyPowerVo(const std::string& key, const Json& array) : type(key), powers(array) {}

OutDutyVo::OutDutyVo(const std::string& key, const Json& array) : type(key), outsType(array) {}

DonateVo::DonateVo(const std::string& key, const Json& entry)
    : donateId(key),
      Type(textAt(entry, "Type")),
      Amount(textAt(entry, "Amount")),
      Contribute(textAt(entry, "Contribute")),
      Honor(textAt(entry, "Honor")) {}

EmblemVo::EmblemVo(const Json& entry, const std::string& level)
    : Cash(wholeAt(entry, "Cash")),
      Member(wholeAt(entry, "Member")),
      Contribute(wholeAt(entry, "Contribute")),
      Honor(wholeAt(entry, "Honor")),
      Level(keyNumber(level)) {}

LegionLevelVo::LegionLevelVo(const Json& entry, const std::string& level)
    : Contribute(wholeAt(entry, "Contribute")), Level(keyNumber(level)) {}

TechnologyVo::TechnologyVo(const Json& entry, const std::string& level)
    : Contribute(wholeAt(entry, "Contribute")),
      Add(std::trunc(platform::toNumber(member(entry, "Add")))),
      Level(keyNumber(level)) {}

TechnologyTypeVo::TechnologyTypeVo(const Json& entry, const std::string& type) : Type(keyNumber(type)) {
  // A technology type is itself keyed by level, hence the second walk. The callback gets key then
  // value, while the constructor takes the entry first.
  eachKey(entry, [this](const std::string& k, const Json& v) { List.emplace_back(v, k); });
}

TechnologyExplainVo::TechnologyExplainVo(const std::string& type, const Json& entry)
    : Name(textAt(entry, "Name")), Description(textAt(entry, "Description")), Type(type) {}

LegionSettingVo::LegionSettingVo(const Json& data) {
  MemberInit = wholeAt(data, "MemberInit");
  MemberAddByLegionLevel = wholeAt(data, "MemberAddByLegionLevel");
  contribute_scale_coins = wholeAt(data, "contribute_scale_coins");
  const Json& scale = member(data, "contribute_scale_cash");
  // NaN marks a missing scale, which a plain 0 could not be told from. It compares unequal to
  // everything, itself included, so test it with std::isnan.
  contribute_scale_cash = scale.is_null() ? std::nan("") : platform::toNumber(scale);
  honor_scale_coins = wholeAt(data, "honor_scale_coins");
  honor_scale_cash = wholeAt(data, "honor_scale_cash");
  conis_contribute_limit = wholeAt(data, "conis_contribute_limit");
  // The key is dropped here, so a duty is known just by its position.
  eachKey(member(data, "Duty"), [this](const std::string&, const Json& v) { Duty.emplace_back(v); });
  eachKey(member(data, "DutyPower"), [this](const std::string& k, const Json& v) { DutyPower.emplace_back(k, v); });
  eachKey(member(data, "OutDuty"), [this](const std::string& k, const Json& v) { OutDuty.emplace_back(k, v); });
  eachKey(member(data, "Donate"), [this](const std::string& k, const Json& v) { Donate.emplace_back(k, v); });
  // emblemFor looks up by position, not by Level, so it relies on the keys coming as 1, 2, 3 and
  // so on, without gaps.
  eachKey(member(data, "Emblem"), [this](const std::string& k, const Json& v) { Emblem.emplace_back(v, k); });
  eachKey(member(data, "LegionLevel"), [this](const std::string& k, const Json& v) { LegionLevel.emplace_back(v, k); });
  eachKey(member(data, "Technology"), [this](const std::string& k, const Json& v) { Technology.emplace_back(v, k); });
  eachKey(member(data, "TechnologyExplain"),
          [this](const std::string& k, const Json& v) { TechnologyExplain.emplace_back(k, v); });
  const Json& refresh = member(data, "shop_refresh_time");
  if (refresh.is_array()) shop_refresh_time = refresh;
  shop_clear_user_cd_time = wholeAt(data, "shop_clear_user_cd_time");
  shop_clear_user_cd_cash = wholeAt(data, "shop_clear_user_cd_cash");
  shop_clear_user_cd_add = wholeAt(data, "shop_clear_user_cd_add");
  join_legion_level = wholeAt(data, "join_legion_level");
  create_level_limit = wholeAt(data, "create_level_limit");
  create_legion_cash = wholeAt(data, "create_legion_cash");
  create_legion_coins = wholeAt(data, "create_legion_coins");
}

const EmblemVo* LegionSettingVo::emblemFor(int level) const {
  // Level 1 reads element 0. Level 0 would index before the start, and with 10 records level 11 is
  // past the end; both give null.
  if (level < 1 || static_cast<size_t>(level) > Emblem.size()) return nullptr;
  return &Emblem[static_cast<size_t>(level) - 1];
}

int64_t LegionSettingVo::clearingPrice(int64_t seconds) const {
  // Widened before the multiplication, so a large number of minutes cannot overflow 32 bits.
  const int64_t step = static_cast<int64_t>(shop_clear_user_cd_time) * 60;
  // Also keeps a step of 0 from reaching the division below.
  if (step <= 0 || seconds <= 0) return 0;
  // Rounds up to started steps: with 10 minutes (600 seconds) and 5 cash, 600 seconds cost 5, and
  // 601 give (601 + 599) / 600 = 2 steps, so 10.
  return (seconds + step - 1) / step * shop_clear_user_cd_cash;
}

}  // namespace card::legion
