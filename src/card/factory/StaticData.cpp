/*
 * Maps each static table to its names and turns its answer into typed records. readAnswer finds
 * the list inside the answer and hands it to readRecords, which picks the record type and appends
 * to the matching vector of a StaticData. Filled StaticData objects can then be merged with take.
 */
#include "card/factory/StaticData.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::factory {

const char* cacheFileName(StaticTable table) {
  switch (table) {
    case StaticTable::Cards:
      return "card/allcard";
    case StaticTable::Runes:
      return "rune/allrune";
    case StaticTable::Skills:
      return "card/allskill";
    case StaticTable::Maps:
      return "map/allstage";
  }
  return "";
}

const char* listKeyOf(StaticTable table) {
  switch (table) {
    case StaticTable::Cards:
      return "Cards";
    case StaticTable::Runes:
      return "Runes";
    case StaticTable::Skills:
      return "Skills";
    case StaticTable::Maps:
      return nullptr;
  }
  return nullptr;
}

const char* tableName(StaticTable table) {
  switch (table) {
    case StaticTable::Cards:
      return "cards";
    case StaticTable::Runes:
      return "runes";
    case StaticTable::Skills:
      return "skills";
    case StaticTable::Maps:
      return "maps";
  }
  return "";
}

void StaticData::take(StaticData&& other) {
  // The source vectors are cleared because moving their elements out leaves null pointers behind,
  // which would still count in recordCount.
  auto append = [](auto& into, auto& from) {
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
  };
  append(cards, other.cards);
  append(runes, other.runes);
  append(skills, other.skills);
  append(maps, other.maps);
  // A batch without a version keeps the one already held: taking runes after cards leaves the
  // cards' version in place.
  if (other.version) version = std::move(other.version);
}

namespace {

using platform::ValueView;

// The last value of key in obj (null when there is none): a key given twice
// counts with its last value.
ValueView lastMember(const ValueView& obj, std::string_view key) {
  ValueView found = ValueView::null();
  obj.forEachMember([&](std::string_view k, const ValueView& v) {
    if (k == key) found = v;
  });
  return found;
}

// Appends, so a long list can be read in several calls. The result is the growth of the vector,
// not its size: with 5 records held, a list of 3 objects and 1 number gives 3.
template <class R, class List>
size_t readList(const ValueView& list, List& into) {
  size_t before = into.size();
  list.forEachElement([&into](const ValueView& element) {
    if (!element.isObject()) return;
    auto record = std::make_shared<R>();
    R::fields().fill(*record, element);
    into.push_back(std::move(record));
  });
  return into.size() - before;
}

}  // namespace

platform::ErrorOr<size_t> readAnswer(StaticTable table, const ValueView& answer, StaticData& data) {
  ValueView content = lastMember(answer, "data");
  const char* key = listKeyOf(table);
  ValueView list = key ? lastMember(content, key) : content;
  // This check comes before any write to data, so a refused answer changes neither the records nor
  // the version.
  if (!list.isList()) {
    return platform::ErrorText{std::string("the ") + tableName(table) + " answer holds no list of records"};
  }
  if (table == StaticTable::Cards) {
    ValueView http = lastMember(lastMember(answer, "version"), "http");
    // A card answer without version.http clears an earlier version, so the version held belongs to
    // the last card answer read.
    data.version = http.isNull() ? std::nullopt : std::optional<std::string>(platform::toText(http));
  }
  return readRecords(table, list, data);
}

size_t readRecords(StaticTable table, const ValueView& list, StaticData& data) {
  // A new StaticTable value needs its own case here; without one its list would add nothing and
  // report 0 records, not an error.
  switch (table) {
    case StaticTable::Cards:
      return readList<card::CardVo>(list, data.cards);
    case StaticTable::Runes:
      return readList<card::RuneVo>(list, data.runes);
    case StaticTable::Skills:
      return readList<card::SkillVo>(list, data.skills);
    case StaticTable::Maps:
      return readList<stage::MapVo>(list, data.maps);
  }
  return 0;
}

}  // namespace card::factory
