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

// The record's rounds with the parser's own walk, key by key as
// RoundItem::fill and ActionItem::fill read them, each value converted by
// the shared conversions (assignField on its view). Whatever those fills
// skip is looked at only for the request layer's width limit. The rounds
// share one allocation, and each round's actions one more.
class RoundsReader {
 public:
  explicit RoundsReader(bool& wide) : wide_(wide) {}

  BattleRecordReader::Rounds read(const dom::array& list) {
    BattleRecordReader::Rounds out;
    auto block = std::make_shared<std::vector<RoundItem>>(list.size());
    out.reserve(block->size());
    size_t i = 0;
    for (dom::element entry : list) {
      RoundItem& round = (*block)[i++];
      readRound(entry, round);
      out.emplace_back(block, &round);
    }
    return out;
  }

 private:
  void skipped(const dom::element& e) {
    if ((e.is_array() || e.is_object()) && wideWithin(e)) wide_ = true;
  }
  bool wideObject(const dom::object& obj) {
    if (obj.size() <= platform::simd::kMaxMembers) return false;
    wide_ = true;
    return true;
  }

  void readRound(const dom::element& e, RoundItem& round) {
    if (!e.is_object()) return skipped(e);
    dom::object obj = e.get_object().value_unsafe();
    if (wideObject(obj)) return;
    for (dom::key_value_pair member : obj) {
      if (member.key == "Round") {
        ria::assignField(round.Round, platform::simd::viewOf(member.value));
      } else if (member.key == "isAttack") {
        ria::assignField(round.isAttack, platform::simd::viewOf(member.value));
      } else if (member.key == "Opps") {
        round.Opps.clear();
        if (!member.value.is_array()) {
          skipped(member.value);
          continue;
        }
        dom::array opps = member.value.get_array().value_unsafe();
        round.Opps.reserve(opps.size());
        for (dom::element action : opps) readAction(action, round.Opps.emplace_back());
      } else {
        skipped(member.value);
      }
    }
  }

  // As ActionTarget::assign reads a value: only texts are ids.
  void readTarget(const dom::element& e, ActionTarget& target) {
    if (e.is_string()) return target.setText(e.get_string().value_unsafe());
    if (!e.is_array()) {
      target.setNone();
      return skipped(e);
    }
    target.setList();
    dom::array list = e.get_array().value_unsafe();
    for (dom::element element : list) {
      if (element.is_string()) {
        target.addId(element.get_string().value_unsafe());
      } else if (element.is_array()) {
        std::vector<std::string>& group = target.addGroup();
        dom::array ids = element.get_array().value_unsafe();
        for (dom::element id : ids) {
          if (id.is_string())
            group.emplace_back(id.get_string().value_unsafe());
          else
            skipped(id);
        }
      } else {
        skipped(element);
      }
    }
  }

  void readAction(const dom::element& e, ActionItem& action) {
    if (!e.is_object()) return skipped(e);
    dom::object obj = e.get_object().value_unsafe();
    if (wideObject(obj)) return;
    for (dom::key_value_pair member : obj) {
      if (member.key == "UUID") {
        ria::assignField(action.UUID, platform::simd::viewOf(member.value));
      } else if (member.key == "Opp") {
        ria::assignField(action.Opp, platform::simd::viewOf(member.value));
      } else if (member.key == "Target") {
        readTarget(member.value, action.Target);
      } else if (member.key == "Value") {
        ria::assignField(action.Value, platform::simd::viewOf(member.value));
      } else {
        skipped(member.value);
      }
    }
  }

  bool& wide_;
};

}  // namespace

std::optional<BattleRecordReader::Read> BattleRecordReader::read(const std::string& text) {
  if (text.capacity() - text.size() < simdjson::SIMDJSON_PADDING) return read(std::string_view(text));
  return readPadded(text.data(), text.size());
}

std::optional<BattleRecordReader::Read> BattleRecordReader::read(std::string_view text) {
  Warm& w = warm();
  w.buffer.assign(text);
  w.buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
  return readPadded(w.buffer.data(), text.size());
}

std::optional<BattleRecordReader::Read> BattleRecordReader::readPadded(const char* text, size_t size) {
  Warm& w = warm();
  if (!w.ready) return std::nullopt;
  dom::element root;
  if (w.parser.parse(text, size, false).get(root) != simdjson::SUCCESS) return std::nullopt;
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
  if (battle && battle->is_array()) {
    out.rounds = RoundsReader(wide).read(battle->get_array().value_unsafe());
  } else if (battle && battle->is_object() && wideWithin(*battle)) {
    wide = true;
  }
  const bool refused = wide;
  wide = false;
  if (refused) return std::nullopt;
  return out;
}

}  // namespace card::fight
