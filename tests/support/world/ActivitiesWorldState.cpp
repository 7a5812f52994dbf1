/*
 * Edits the JSON text of an answer so that later requests agree with the claims made before them.
 * A claim is noted from the request's parameters first; then, for the requests whose answers
 * depend on the state, the body is parsed, changed and written back. The lasting-login list fills
 * claimableDays_, which the claim and profile answers read afterwards, so their state follows the
 * last list served.
 */
#include "support/world/ActivitiesWorldState.h"

#include <nlohmann/json.hpp>

#include "support/world/WorldJson.h"

namespace testsupport {

namespace {

using nlohmann::ordered_json;

std::string param(const ActivitiesWorldState::Params& p, const char* name) { return worldParam(p, name); }
std::string idText(const ordered_json& v) { return worldIdText(v); }

// Numeric text goes through atoi, so "3" gives 3 and text without leading digits gives 0, as do
// null and missing values.
int number(const ordered_json& v) {
  if (v.is_number()) return v.get<int>();
  if (v.is_string()) return std::atoi(v.get<std::string>().c_str());
  return 0;
}

}  // namespace

void ActivitiesWorldState::apply(const std::string& script, const std::string& doValue, const Params& params,
                                 std::string& body) {
  // The answers to be rewritten. GetActivityAward and GetWelfare are not among them: they only
  // record a claim and their body stays as it is.
  const bool listed = (script == "activity" && (doValue == "ActivityInfo" || doValue == "LastingLogin")) ||
                      (script == "shop" && doValue == "GetPayWelfare") ||
                      (script == "user" && doValue == "GetUserinfo") ||
                      (script == "activity" && doValue == "ReceiveLastingLogin");
  if (script == "activity" && doValue == "GetActivityAward") claimedEvents_.insert(param(params, "ActivityId"));
  if (script == "shop" && doValue == "GetWelfare")
    (param(params, "type") == "2" ? levelClaims_ : payClaims_).insert(param(params, "id"));
  if (script == "activity" && doValue == "ReceiveLastingLogin") {
    const int day = std::atoi(param(params, "Days").c_str());
    receivedDays_.insert(day);
    // Must come before lasting is worked out below: with days 3 and 4 open, claiming 3 leaves 4
    // and gives 2; claiming 4 then empties the set and gives 1.
    claimableDays_.erase(day);
  }
  if (!listed) return;
  auto doc = ordered_json::parse(body, nullptr, false);
  if (!doc.is_object()) return;
  ordered_json& data = doc["data"];
  const int lasting = claimableDays_.empty() ? 1 : 2;
  if (doValue == "ActivityInfo" && data.is_array()) {
    for (auto& row : data)
      if (row.is_object() && claimedEvents_.count(idText(row["ActivityId"]))) {
        row["CanAward"] = 0;
        row["IsAward"] = 1;
      }
  } else if (doValue == "GetPayWelfare" && data.is_object()) {
    for (auto& row : data["LevelWelfare"])
      if (row.is_object() && levelClaims_.count(idText(row["Id"]))) row["Get"] = 1;
    for (auto& row : data["PayWelfare"])
      if (row.is_object() && payClaims_.count(idText(row["Id"]))) row["Get"] = 2;
  } else if (doValue == "LastingLogin" && data.is_object() && data["actInfo"].is_array()) {
    // Rebuilt from each list. A received day is set to status 2 before the test for 1, so it can't
    // count as claimable again.
    claimableDays_.clear();
    listSeen_ = true;
    for (auto& row : data["actInfo"]) {
      if (!row.is_object()) continue;
      const int day = number(row["range"]);
      if (receivedDays_.count(day)) row["status"] = 2;
      if (number(row["status"]) == 1) claimableDays_.insert(day);
    }
  } else if (doValue == "ReceiveLastingLogin" && data.is_object()) {
    data["actStatus"] = lasting;
  } else if (doValue == "GetUserinfo" && data.is_object()) {
    // The first positive count passes through and sets the flag; a profile with count 0 doesn't
    // use it up.
    if (number(data["LoginContinueTimes"]) > 0) {
      if (signInReported_) data["LoginContinueTimes"] = 0;
      signInReported_ = true;
    }
    // Until a list was served claimableDays_ says nothing, so the file's value stands; a 0 there
    // is kept too.
    if (listSeen_ && data["actStatus"].is_object() && number(data["actStatus"]["lastingLogin"]) != 0)
      data["actStatus"]["lastingLogin"] = lasting;
  }
  body = doc.dump();
}

}  // namespace testsupport
