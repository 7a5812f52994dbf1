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

namespace {

template <class R, class List>
size_t readList(const platform::Json& list, List& into) {
  size_t before = into.size();
  for (const platform::Json& element : list) {
    if (!element.is_object()) continue;
    auto record = std::make_shared<R>();
    R::fields().fill(*record, element);
    into.push_back(std::move(record));
  }
  return into.size() - before;
}

}  // namespace

platform::ErrorOr<size_t> readAnswer(StaticTable table, const platform::Json& answer, StaticData& data) {
  const platform::Json& content = platform::member(answer, "data");
  const char* key = listKeyOf(table);
  const platform::Json& list = key ? platform::member(content, key) : content;
  if (!list.is_array()) {
    return platform::ErrorText{std::string("the ") + tableName(table) + " answer holds no list of records"};
  }
  switch (table) {
    case StaticTable::Cards: {
      const platform::Json& http = platform::member(platform::member(answer, "version"), "http");
      data.version = http.is_null() ? std::nullopt : std::optional<std::string>(platform::toText(http));
      return readList<card::CardVo>(list, data.cards);
    }
    case StaticTable::Runes:
      return readList<card::RuneVo>(list, data.runes);
    case StaticTable::Skills:
      return readList<card::SkillVo>(list, data.skills);
    case StaticTable::Maps:
      return readList<stage::MapVo>(list, data.maps);
  }
  return size_t{0};
}

}  // namespace card::factory
