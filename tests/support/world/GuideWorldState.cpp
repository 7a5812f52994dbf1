/*
 * Turns the tutorial steps a client saves into changes to later answers. The first apply reads
 * state.json and settles for the object's lifetime whether the scenario has guides; without them
 * bodies stay as they came. A save goes into saved_ and, where the field names a gift, into given_
 * and coins_; profile and list answers are then the scenario's body plus that state. withGifts
 * reads no file itself, so it adds nothing before apply has run once.
 */
#include "support/world/GuideWorldState.h"

#include <nlohmann/json.hpp>

namespace testsupport {

namespace {
using nlohmann::ordered_json;

// Parsing throws nothing here: text that is no JSON gives a discarded value, which is not an
// object and so ends as the empty one.
ordered_json guidesOf(const std::string& text) {
  auto settings = ordered_json::parse(text, nullptr, false);
  if (!settings.is_object() || !settings.contains("guides") || !settings["guides"].is_object())
    return ordered_json::object();
  return settings["guides"];
}

// Appends the records of that kind of the gifts handed out to a list
// answer's data[key].
std::string appendGifts(const std::string& body, const ordered_json& guides, const std::set<std::string>& given,
                        const char* kind, const char* key) {
  auto doc = ordered_json::parse(body, nullptr, false);
  // On a missing "data" the lookup adds a null to doc, which is why the untouched body is returned
  // and not doc.
  if (!doc.is_object() || !doc["data"].is_object()) return body;
  ordered_json& list = doc["data"][key];
  if (!list.is_array()) list = ordered_json::array();
  for (const std::string& field : given) {
    auto gift = guides.find(field);
    if (gift == guides.end() || !gift->is_object()) continue;
    auto records = gift->find(kind);
    if (records == gift->end() || !records->is_array()) continue;
    for (const auto& record : *records) list.push_back(record);
  }
  return doc.dump();
}
}  // namespace

bool GuideWorldState::on(const void* world, Reader read) {
  if (on_ < 0) {
    std::string text;
    auto settings = read(world, "state.json", text) ? ordered_json::parse(text, nullptr, false) : ordered_json();
    on_ = settings.is_object() && settings.contains("guides") && settings["guides"].is_object() ? 1 : 0;
    if (on_ == 1) guidesText_ = text;
  }
  return on_ == 1;
}

void GuideWorldState::apply(const std::string& script, const std::string& doValue, const std::string& freshStep,
                            std::string& body, const void* world, Reader read) {
  if (!on(world, read)) return;
  if (script == "user" && doValue == "EditFreshStep") {
    // "4_5" is split into guide "4" and value 5; a field without a guide before the bar is
    // ignored.
    const size_t bar = freshStep.find('_');
    if (bar == std::string::npos || bar == 0) return;
    try {
      saved_[freshStep.substr(0, bar)] = std::stoi(freshStep.substr(bar + 1));
    } catch (...) {
      return;
    }
    const ordered_json guides = guidesOf(guidesText_);
    auto gift = guides.find(freshStep);
    // The step stays saved even when no gift goes with it; the scenario's own answer then stands.
    if (gift == guides.end() || !gift->is_object()) return;
    body = ordered_json{{"status", 1}, {"data", gift->value("answer", ordered_json::object())}}.dump();
    // insert reports whether the field is new, so a repeated save leaves the coins alone.
    if (given_.insert(freshStep).second) coins_ += gift->value("coins", 0LL);
  } else if (script == "user" && doValue == "GetUserinfo") {
    auto doc = ordered_json::parse(body, nullptr, false);
    if (!doc.is_object() || !doc["data"].is_object()) return;
    auto& d = doc["data"];
    if (!d["FreshStep"].is_object()) d["FreshStep"] = ordered_json::object();
    for (const auto& [guide, value] : saved_) d["FreshStep"][guide] = value;
    // Coins written as text are left as they are.
    if (coins_ != 0 && d["Coins"].is_number()) d["Coins"] = d["Coins"].get<long long>() + coins_;
    body = doc.dump();
  } else {
    body = withGifts(script, doValue, body);
  }
}

std::string GuideWorldState::withGifts(const std::string& script, const std::string& doValue,
                                       const std::string& body) const {
  if (on_ != 1) return body;
  const ordered_json guides = guidesOf(guidesText_);
  if (script == "card" && doValue == "GetUserCards") return appendGifts(body, guides, given_, "cards", "Cards");
  if (script == "rune" && doValue == "GetUserRunes") return appendGifts(body, guides, given_, "runes", "Runes");
  return body;
}

}  // namespace testsupport
