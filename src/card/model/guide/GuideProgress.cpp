/*
 * Looks up and changes entries in the two tutorial records, whether they come as a list or as an
 * object. Reads go through at(), which answers a shared null for whatever is absent, so callers
 * need no shape checks. The writers differ: set() turns a list into an object, while setMark()
 * keeps a list a list.
 */
#include "card/model/guide/GuideProgress.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Value.h"

namespace card::guide {

using platform::Json;

namespace {

// Static, so that a reference to it stays valid after the call.
const Json& nullJson() {
  static const Json none;
  return none;
}

// The element at index (a list) or under the index's text (an object).
const Json& at(const Json& record, int index) {
  if (index < 0) return nullJson();
  if (record.is_array()) {
    const auto i = static_cast<size_t>(index);
    return i < record.size() ? record[i] : nullJson();
  }
  if (record.is_object()) {
    auto it = record.find(std::to_string(index));
    return it == record.end() ? nullJson() : *it;
  }
  return nullJson();
}

// A list as an object with the same entries (nulls left out).
Json asObject(const Json& record) {
  Json out = Json::object();
  if (record.is_object()) return record;
  // [null, 4] becomes {"1": 4}.
  if (record.is_array())
    for (size_t i = 0; i < record.size(); ++i)
      if (!record[i].is_null()) out[std::to_string(i)] = record[i];
  return out;
}

}  // namespace

std::optional<int32_t> GuideProgress::wholeNumber(const Json& v) {
  double d = 0;
  if (v.is_number()) {
    d = v.get<double>();
  } else if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    // An empty text reads as 0 to the number conversion; here it is no value.
    if (s.find_first_not_of(" \t\r\n") == std::string::npos || !platform::parseNumber(s, d)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // 3.0 passes as 3, while 3.5, NaN and infinity do not.
  if (!std::isfinite(d) || std::floor(d) != d) return std::nullopt;
  // Checked before the cast, because converting a double outside the int32 range is undefined
  // behaviour.
  if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(d);
}

// The reference points into freshStep or to the shared null, so it must not outlive the record.
const Json& GuideProgress::entry(const Json& freshStep, int guide) { return at(freshStep, guide); }

std::optional<int32_t> GuideProgress::value(const Json& freshStep, int guide) {
  return wholeNumber(at(freshStep, guide));
}

void GuideProgress::set(Json& freshStep, int guide, int32_t v) {
  if (guide < 0) return;
  if (!freshStep.is_object()) freshStep = asObject(freshStep);
  freshStep[std::to_string(guide)] = v;
}

bool GuideProgress::mark(const Json& newFreshStep, int k) { return !at(newFreshStep, k).is_null(); }

void GuideProgress::setMark(Json& newFreshStep, int k) {
  // The upper bound limits how far a list can be padded below.
  if (k < 0 || k > 64) return;
  if (newFreshStep.is_object()) {
    newFreshStep[std::to_string(k)] = 1;
    return;
  }
  if (!newFreshStep.is_array()) newFreshStep = Json::array();
  while (newFreshStep.size() <= static_cast<size_t>(k)) newFreshStep.push_back(nullptr);
  // Setting mark 3 on [1] gives [1, null, null, 1]; the nulls still count as unmarked.
  newFreshStep[static_cast<size_t>(k)] = 1;
}

}  // namespace card::guide
