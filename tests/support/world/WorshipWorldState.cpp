/*
 * Records each successful worship and replays it in later answers. A Worship answer feeds the
 * cooldown, count and coin totals, which GetWorshipUsers and the profile then show on top of the
 * scenario's own figures.
 */
#include "support/world/WorshipWorldState.h"

#include <nlohmann/json.hpp>

#include "support/world/JsonNumber.h"

namespace testsupport {

namespace {
using nlohmann::ordered_json;
long long number(const ordered_json& obj, const char* key) { return jsonNumber(obj, key); }
}  // namespace

void WorshipWorldState::apply(const std::string& script, const std::string& doValue, const Params& params,
                              std::string& body) {
  const bool concerned = script == "worship" || (script == "user" && doValue == "GetUserinfo");
  if (!concerned) return;
  ordered_json answer = ordered_json::parse(body, nullptr, false);
  // An answer whose status is not 1 changes neither the totals nor the body.
  if (!answer.is_object() || number(answer, "status") != 1 || !answer["data"].is_object()) return;
  ordered_json& data = answer["data"];
  if (script == "user") {
    if (coins_ == 0) return;
    data["Coins"] = number(data, "Coins") + coins_;
  } else if (doValue == "Worship") {
    long long type = 0;
    if (auto it = params.find("Type"); it != params.end()) {
      try {
        type = std::stoll(it->second);
      } catch (...) {
        type = 0;
      }
    }
    // Must be read before the erase below; a later worship of the type replaces the cooldown,
    // while counts and coins add up.
    cooldowns_[type] = number(data, "Cooldown");
    ++counts_[type];
    coins_ += number(data, "Coins");
    data.erase("Cooldown");
  } else if (doValue == "GetWorshipUsers" && data["WorshipUsers"].is_array()) {
    for (ordered_json& row : data["WorshipUsers"]) {
      const long long type = number(row, "Type");
      if (auto it = cooldowns_.find(type); it != cooldowns_.end()) row["CdTime"] = it->second;
      // A row with Count 1 shows 3 after two worships of its type.
      if (auto it = counts_.find(type); it != counts_.end()) row["Count"] = number(row, "Count") + it->second;
    }
  } else {
    return;
  }
  body = answer.dump();
}

}  // namespace testsupport
