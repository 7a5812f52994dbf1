/*
 * Adjusts arena and profile answers by running totals of purchases, fights and diamonds. Arena
 * requests raise the totals or set the cooldown flags, and the next profile or rival list is
 * corrected from them. The totals are differences from the scenario's figures, so they are applied
 * afresh to each answer and not stored in it.
 */
#include "support/world/ArenaWorldState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "support/world/JsonNumber.h"

namespace testsupport {

namespace {

using nlohmann::ordered_json;

long long number(const ordered_json& obj, const char* key) { return jsonNumber(obj, key); }

// An answer that didn't succeed leaves both the body and the counters untouched.
bool succeeded(const ordered_json& answer) { return answer.is_object() && number(answer, "status") == 1; }

}  // namespace

void ArenaWorldState::apply(const std::string& script, const std::string& doValue, std::string& body) {
  const bool arena = script == "arena";
  const bool profile = script == "user" && doValue == "GetUserinfo";
  if (!arena && !profile) return;
  ordered_json answer = ordered_json::parse(body, nullptr, false);
  if (!succeeded(answer) || !answer["data"].is_object()) return;
  ordered_json& data = answer["data"];
  if (profile) {
    // With 5 in the file, 2 bought and 4 fought, the profile shows 3; the floor keeps it from
    // going below 0.
    if (data.contains("RankTimes")) data["RankTimes"] = std::max(0LL, number(data, "RankTimes") + bought_ - fought_);
    if (data.contains("Cash")) data["Cash"] = std::max(0LL, number(data, "Cash") - spent_);
  } else if (doValue == "BuyRankFightCount") {
    // The first price is the file's Cash; each one bought adds the step to
    // the next (the file's Cost less its Cash).
    const long long first = number(data, "Cash");
    const long long step = number(data, "Cost") - first;
    // bought_ still counts the earlier purchases here, so it is raised afterwards. With Cash 10
    // and Cost 15 the step is 5, and the third purchase costs 10 + 5 * 2 = 20 and names 25 as the
    // next price.
    const long long price = first + step * bought_;
    ++bought_;
    spent_ += price;
    data["Cash"] = price;
    data["Cost"] = price + step;
    nextPrice_ = price + step;
  } else if (doValue == "BuyRankFightTime" || doValue == "BuyFreeFightCD") {
    (doValue == "BuyRankFightTime" ? rankCooldownCleared_ : freeCooldownCleared_) = true;
    spent_ += number(data, "Cash");
  } else if (doValue == "RankFight") {
    ++fought_;
    // A fight ends the effect of a cleared cooldown, so the next ranked list shows the file's
    // Countdown again.
    rankCooldownCleared_ = false;
  } else if (doValue == "FreeFight") {
    freeCooldownCleared_ = false;
  } else if (doValue == "GetRankCompetitors" || doValue == "GetCompetitors") {
    const bool cleared = doValue == "GetRankCompetitors" ? rankCooldownCleared_ : freeCooldownCleared_;
    if (cleared && data.contains("Countdown")) data["Countdown"] = 0;
    // The price of the next challenge, as the last purchase named it.
    if (doValue == "GetRankCompetitors" && bought_ > 0) data["Cash"] = nextPrice_;
  } else {
    // Other arena requests keep their text exactly, without a pass through parse and dump.
    return;
  }
  body = answer.dump();
}

}  // namespace testsupport
