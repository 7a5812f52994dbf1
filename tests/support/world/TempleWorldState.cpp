/*
 * Carries the effects of sales, meditations and settlements over into later scenario answers.
 * apply() parses an answer, branches by script and request, and edits both the JSON and the
 * members that later calls read. Coins are a base taken from the profile answer plus a running
 * delta, so temple answers show 0 coins until a profile has been seen. A sale is credited with the
 * price that GetSaleCoins last answered for the same choice of ids.
 */
#include "support/world/TempleWorldState.h"

#include <nlohmann/json.hpp>

namespace testsupport {

namespace {

using nlohmann::ordered_json;

std::string param(const TempleWorldState::Params& p, const char* name) {
  auto it = p.find(name);
  return it == p.end() ? std::string() : it->second;
}

// Ids come as strings or integers; as text, 12 and "12" match. Other types give an empty text,
// which addIds() never stores.
std::string idText(const ordered_json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return {};
}

long long number(const ordered_json& obj, const char* key) {
  if (!obj.is_object() || !obj.contains(key)) return 0;
  const ordered_json& v = obj[key];
  if (v.is_number()) return v.get<long long>();
  if (v.is_string()) {
    try {
      return std::stoll(v.get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// "12_34__5" adds 12, 34 and 5: empty pieces are skipped.
void addIds(std::set<std::string>& to, const std::string& joined) {
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find('_', start);
    if (end == std::string::npos) end = joined.size();
    if (end > start) to.insert(joined.substr(start, end - start));
    start = end + 1;
  }
}

// Drops the entries of data[key] whose idKey was sold.
void dropSold(ordered_json& data, const char* key, const char* idKey, const std::set<std::string>& sold) {
  if (!data.is_object() || !data[key].is_array()) return;
  ordered_json kept = ordered_json::array();
  for (const auto& e : data[key])
    if (!e.is_object() || !sold.count(idText(e[idKey]))) kept.push_back(e);
  data[key] = kept;
}

}  // namespace

void TempleWorldState::apply(const std::string& script, const std::string& doValue, const Params& params,
                             std::string& body) {
  const bool concerned = (script == "card" && (doValue == "GetUserCards" || doValue == "GetSaleCoins" ||
                                               doValue == "SellItems")) ||
                         (script == "rune" && doValue == "GetUserRunes") ||
                         (script == "user" && doValue == "GetUserinfo") || script == "muse";
  if (!concerned) return;
  ordered_json answer = ordered_json::parse(body, nullptr, false);
  // A refused answer changes nothing here, so a failed sale books no coins.
  if (!answer.is_object() || number(answer, "status") != 1) return;
  if (!answer["data"].is_object()) answer["data"] = ordered_json::object();
  ordered_json& data = answer["data"];
  // The bar keeps card and rune ids apart: cards 1_2 with rune 7 give "1_2|7".
  const std::string choice = param(params, "Cards") + "|" + param(params, "Runes");
  const long long coins = baseCoins_ < 0 ? 0 : baseCoins_ + coinsDelta_;
  if (script == "user") {
    // Taken once. With base 1000, a sale of 250 and a cost of 100, later profiles show 1150.
    if (baseCoins_ < 0) baseCoins_ = number(data, "Coins");
    data["Coins"] = baseCoins_ + coinsDelta_;
  } else if (doValue == "GetUserCards") {
    dropSold(data, "Cards", "UserCardId", soldCards_);
  } else if (doValue == "GetUserRunes") {
    dropSold(data, "Runes", "UserRuneId", soldRunes_);
  } else if (doValue == "GetSaleCoins") {
    prices_[choice] = number(data, "Coins");
  } else if (doValue == "SellItems") {
    addIds(soldCards_, param(params, "Cards"));
    addIds(soldRunes_, param(params, "Runes"));
    // A choice that was never priced adds 0.
    coinsDelta_ += prices_[choice];
  } else if (doValue == "Enter") {
    ordered_json list = data["AwardList"].is_array() ? data["AwardList"] : ordered_json::array();
    for (const std::string& a : board_)
      if (list.size() < 10) list.push_back(ordered_json::parse(a));
    data["AwardList"] = list;
    data["Coins"] = coins;
  } else if (doValue == "Muse") {
    // A copy, because writing AwardItem below may add a key and move the entries of an
    // ordered_json.
    const ordered_json items = data["AwardItems"];
    // Three items are handed out as 0, 1, 2, 0.
    if (items.is_array() && !items.empty()) data["AwardItem"] = items[size_t(meditations_) % items.size()];
    ++meditations_;
    coinsDelta_ -= number(data["Costs"], param(params, "NpcId").c_str());
    data.erase("AwardItems");
    data.erase("Costs");
    if (data["AwardItem"].is_object() && board_.size() < 10) board_.push_back(data["AwardItem"].dump());
    // Computed anew, since coins was taken before this cost was booked.
    data["Coins"] = baseCoins_ < 0 ? 0 : baseCoins_ + coinsDelta_;
  } else if (doValue == "OneKey") {
    coinsDelta_ += number(data, "Gain");
    data.erase("Gain");
    board_.clear();
    data["Coins"] = baseCoins_ < 0 ? 0 : baseCoins_ + coinsDelta_;
  } else {
    return;
  }
  body = answer.dump();
}

}  // namespace testsupport
