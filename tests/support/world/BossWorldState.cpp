/*
 * Turns fixed world-boss answers into ones that move on as requests come in. Counters and sums are
 * updated by some requests and read by others: a line-up restarts the status sequence, automatic
 * fights lengthen the result list, and paid actions lower the profile's Cash. The boss's HP comes
 * from outside through hpPushed. Branches that only update state return early and leave the body's
 * text alone.
 */
#include "support/world/BossWorldState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "support/world/JsonNumber.h"

namespace testsupport {

namespace {

using nlohmann::ordered_json;

long long number(const ordered_json& obj, const char* key) { return jsonNumber(obj, key); }

}  // namespace

void BossWorldState::apply(const std::string& script, const std::string& doValue, const Params& params,
                           std::string& body) {
  const bool profile = script == "user" && doValue == "GetUserinfo";
  if (script != "worldboss" && !profile) return;
  ordered_json answer = ordered_json::parse(body, nullptr, false);
  // Nothing is counted or charged for an answer without status 1.
  if (!answer.is_object() || number(answer, "status") != 1) return;
  if (profile) {
    if (!answer["data"].is_object() || !answer["data"].contains("Cash") || spent_ == 0) return;
    answer["data"]["Cash"] = std::max(0LL, number(answer["data"], "Cash") - spent_);
  } else if (doValue == "LineUp" || doValue == "AutoLineUp") {
    statusAsked_ = 0;
    return;
  } else if (doValue == "GetStatus") {
    // Copied before the erase, which would destroy the array; the client's answer then carries
    // Status without the helper key.
    const ordered_json sequence = answer.contains("sequence") ? answer["sequence"] : ordered_json();
    answer.erase("sequence");
    if (sequence.is_array() && !sequence.empty()) {
      // The index stops at the last element: for a sequence of three, the fourth and later
      // questions get the third value again.
      const size_t at = std::min<size_t>(static_cast<size_t>(statusAsked_), sequence.size() - 1);
      answer["data"]["Status"] = sequence[at];
    }
    ++statusAsked_;
  } else if (doValue == "AutoFight") {
    ++autoFights_;
    return;
  } else if (doValue == "AutoFightList") {
    // With "earlier" 2 and one automatic fight, the first three rows stay and the rest are cut. A
    // shorter list is left whole.
    const long long shown = number(answer, "earlier") + autoFights_;
    answer.erase("earlier");
    ordered_json& list = answer["fightResultList"];
    if (list.is_array() && static_cast<long long>(list.size()) > shown)
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::max(0LL, shown)), list.end());
  } else if (doValue == "GetRanks") {
    // The page from the rank asked for.
    long long start = 1;
    if (auto it = params.find("StartRank"); it != params.end()) {
      try {
        // A rank below 1 becomes 1, and text that stoll rejects falls back to 1 as well. From
        // StartRank 11 the rows are numbered 11, 12, 13 and so on.
        start = std::max(1LL, std::stoll(it->second));
      } catch (...) {
        start = 1;
      }
    }
    ordered_json& users = answer["data"]["RankUsers"];
    if (users.is_array())
      for (size_t i = 0; i < users.size(); ++i)
        if (users[i].is_object()) users[i]["Rank"] = start + static_cast<long long>(i);
  } else if (doValue == "GetBoss") {
    // hp_ is -1 until a push went out, and the file's HP stands until then; a pushed 0 does count.
    if (hp_ >= 0 && answer["data"].is_object() && answer["data"]["Boss"].is_object())
      answer["data"]["Boss"]["BossCurrentHp"] = hp_;
  } else if (doValue == "BuyTime" || (doValue == "AutoClearCD" && number(answer, "code") == 1)) {
    // AutoClearCD is charged only when its answer has code 1; BuyTime needs no such code.
    spent_ += number(answer["data"], "Cash");
    return;
  } else {
    return;
  }
  body = answer.dump();
}

}  // namespace testsupport
