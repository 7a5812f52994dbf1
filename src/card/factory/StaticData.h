#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"
#include "card/vo/stage/MapVo.h"
#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"
#include "platform/core/Value.h"

namespace card::factory {

// The four answers that make up the static game data.
enum class StaticTable { Cards, Runes, Skills, Maps };
inline constexpr StaticTable kStaticTables[] = {StaticTable::Cards, StaticTable::Runes, StaticTable::Skills,
                                                StaticTable::Maps};

// The file of each answer in the file cache: "card/allcard", "rune/allrune",
// "card/allskill", "map/allstage".
const char* cacheFileName(StaticTable table);
// Where the list of records sits: data.Cards, data.Runes, data.Skills; the
// map answer's data is the list itself (nullptr).
const char* listKeyOf(StaticTable table);
// "cards", "runes", "skills", "maps", for messages.
const char* tableName(StaticTable table);

// Records read from static-data answers but not yet in the tables, in the
// order of the answers. Reading every answer of a download into one of
// these first lets the tables change only once all of them have been read.
struct StaticData {
  std::vector<std::shared_ptr<const card::CardVo>> cards;
  std::vector<std::shared_ptr<const card::RuneVo>> runes;
  std::vector<std::shared_ptr<const card::SkillVo>> skills;
  std::vector<std::shared_ptr<stage::MapVo>> maps;
  // version.http of the card answer: the version of the whole data set.
  std::optional<std::string> version;

  size_t recordCount() const { return cards.size() + runes.size() + skills.size() + maps.size(); }
  // Moves the records of other after these; its version, when it names
  // one, becomes this one's.
  void take(StaticData&& other);
};

// Reads the records of one answer object into data and answers how many
// there were. An answer without its list (or whose list is not a list) is
// refused and leaves data as it was; elements of the list that are not
// objects are skipped. The answer's status is not looked at here. A key
// given twice counts with its last value, as in a parsed answer.
platform::ErrorOr<size_t> readAnswer(StaticTable table, const platform::ValueView& answer, StaticData& data);
inline platform::ErrorOr<size_t> readAnswer(StaticTable table, const platform::Json& answer, StaticData& data) {
  return readAnswer(table, platform::ValueView(answer), data);
}
// The records of a list of the table's records, added to data; elements
// that are not objects are skipped. How many were added.
size_t readRecords(StaticTable table, const platform::ValueView& list, StaticData& data);

}  // namespace card::factory
