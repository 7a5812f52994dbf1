#include "card/vo/fight/BattleRecordReader.h"

#include <simdjson.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/codec/SimdValues.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::fight {

namespace {

namespace dom = simdjson::dom;
using platform::Json;

// The request layer's nesting limit, as the parser counts it.
constexpr size_t kMaxDepth = ria::HttpLoader::kMaxAnswerDepth;
static_assert(ria::HttpLoader::kMaxAnswerKeys == platform::simd::kMaxMembers, "one limit for every reader");

// One parser for every record, kept warm, and one buffer with the room
// past the text that the parser reads: both grow to the largest record seen
// and stay.
struct Warm {
  dom::parser parser;
  std::string buffer;
  // The nesting limit is set here; without it no record is read here.
  bool ready = parser.allocate(64 * 1024, kMaxDepth) == simdjson::SUCCESS;
};
Warm& warm() {
  static Warm w;
  return w;
}

// Whether any object under e holds more members than the request layer
// takes; the rounds' reading skips what it does not know, so this looks at
// all of them.
bool wideWithin(const dom::element& e) {
  if (e.is_array()) {
    dom::array list = e.get_array().value_unsafe();
    for (dom::element child : list)
      if (wideWithin(child)) return true;
  } else if (e.is_object()) {
    dom::object obj = e.get_object().value_unsafe();
    if (obj.size() > platform::simd::kMaxMembers) return true;
    for (dom::key_value_pair member : obj)
      if (wideWithin(member.value)) return true;
  }
  return false;
}

}  // namespace

std::optional<BattleRecordReader::Read> BattleRecordReader::read(std::string_view text) {
  Warm& w = warm();
  if (!w.ready) return std::nullopt;
  w.buffer.assign(text);
  w.buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
  dom::element root;
  if (w.parser.parse(w.buffer.data(), text.size(), false).get(root) != simdjson::SUCCESS) return std::nullopt;
  if (!root.is_object()) return std::nullopt;
  bool& wide = platform::simd::tooWide();
  dom::object members = root.get_object().value_unsafe();
  wide = members.size() > platform::simd::kMaxMembers;
  Read out;
  out.answer = Json::object();
  std::optional<dom::element> battle;
  for (dom::key_value_pair member : members) {
    Json& slot = out.answer[std::string(member.key)];
    if (member.key != "data") {
      platform::simd::toJson(member.value, slot);
      continue;
    }
    // A later "data" takes the place of an earlier one whole.
    battle.reset();
    if (!member.value.is_object()) {
      platform::simd::toJson(member.value, slot);
      continue;
    }
    slot = Json::object();
    dom::object data = member.value.get_object().value_unsafe();
    if (data.size() > platform::simd::kMaxMembers) wide = true;
    for (dom::key_value_pair inner : data) {
      if (inner.key == "Battle") {
        // Given more than once, the last one counts, as in the answer.
        battle = inner.value;
        continue;
      }
      platform::simd::toJson(inner.value, slot[std::string(inner.key)]);
    }
  }
  if (battle && wideWithin(*battle)) wide = true;
  if (battle && battle->is_array()) {
    dom::array list = battle->get_array().value_unsafe();
    out.rounds.reserve(list.size());
    for (dom::element entry : list) {
      auto round = std::make_shared<RoundItem>();
      round->fill(platform::simd::viewOf(entry));
      out.rounds.push_back(std::move(round));
    }
  }
  const bool refused = wide;
  wide = false;
  if (refused) return std::nullopt;
  return out;
}

}  // namespace card::fight
