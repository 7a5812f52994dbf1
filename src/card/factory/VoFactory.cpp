/*
 * Loads static records into four tables keyed by id and hands them out again. Each way in reads
 * its input into a local StaticData first and applies it to the instance only when the read
 * succeeded, so a refused answer changes no table. The lookups then search those same tables and
 * give null for an id that is not there.
 */
#include "card/factory/VoFactory.h"

#include "card/factory/StaticDataReader.h"

namespace card::factory {

namespace {

// The list's type is a parameter of its own, so its pointers need only be assignable to the
// table's, which for most tables point to const records. When a list holds an id twice, the later
// record wins.
template <class R, class List>
void putAll(VoFactory::Table<R>& table, List& records) {
  for (auto& record : records) {
    // The key is made while record still points to its object; after the move below, the list's
    // pointer is null.
    std::string key = VoFactory::keyOf(*record);
    table.insert_or_assign(std::move(key), std::move(record));
  }
  // The moved-from pointers are null, so they are dropped rather than left for the owner of the
  // list to trip over.
  records.clear();
}

template <class R>
std::shared_ptr<R> find(const VoFactory::Table<R>& table, const std::string& id) {
  // Unlike operator[], find adds no empty entry for an unknown id and works on a const table.
  auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace

VoFactory& VoFactory::getInstance() {
  static VoFactory instance;
  return instance;
}

platform::ErrorOr<size_t> VoFactory::init(StaticTable table, const platform::Json& answer) {
  StaticData data;
  auto read = readAnswer(table, answer, data);
  if (read.ok()) getInstance().apply(std::move(data));
  return read;
}

platform::ErrorOr<size_t> VoFactory::initCard(const platform::Json& answer) { return init(StaticTable::Cards, answer); }
platform::ErrorOr<size_t> VoFactory::initRune(const platform::Json& answer) { return init(StaticTable::Runes, answer); }
platform::ErrorOr<size_t> VoFactory::initSkill(const platform::Json& answer) {
  return init(StaticTable::Skills, answer);
}
platform::ErrorOr<size_t> VoFactory::initMap(const platform::Json& answer) { return init(StaticTable::Maps, answer); }

platform::ErrorOr<size_t> VoFactory::initFromText(StaticTable table, std::string_view text) {
  StaticData data;
  auto read = StaticDataReader::read(table, text, data);
  if (read.ok()) getInstance().apply(std::move(data));
  return read;
}

platform::ErrorOr<size_t> VoFactory::initFromPadded(StaticTable table, char* text, size_t size) {
  StaticData data;
  auto read = StaticDataReader::readPadded(table, text, size, data);
  if (read.ok()) getInstance().apply(std::move(data));
  return read;
}

void VoFactory::apply(StaticData&& data) {
  // Reserving keeps a first load from rehashing its way up to thousands.
  cardVoDictionary.reserve(cardVoDictionary.size() + data.cards.size());
  // The sum is an upper bound: reloading 3,000 ids that are already present reserves room for
  // 6,000 and ends with 3,000 entries.
  runeVoDictionary.reserve(runeVoDictionary.size() + data.runes.size());
  skillVoDictionary.reserve(skillVoDictionary.size() + data.skills.size());
  mapVoDictionary.reserve(mapVoDictionary.size() + data.maps.size());
  putAll(cardVoDictionary, data.cards);
  putAll(runeVoDictionary, data.runes);
  putAll(skillVoDictionary, data.skills);
  putAll(mapVoDictionary, data.maps);
}

std::shared_ptr<card::CardVo> VoFactory::getCardVo(const std::string& id) const {
  auto record = find(cardVoDictionary, id);
  return record ? record->clone() : nullptr;
}

std::shared_ptr<const card::RuneVo> VoFactory::getRuneVo(int64_t id) {
  // The number is searched as text, 42 as "42", which is the form keyOf gives it on loading.
  return find(getInstance().runeVoDictionary, std::to_string(id));
}

std::shared_ptr<const card::SkillVo> VoFactory::getSkillVo(int64_t id) {
  return find(getInstance().skillVoDictionary, std::to_string(id));
}

std::shared_ptr<stage::MapVo> VoFactory::getMapVo(const std::string& id) const { return find(mapVoDictionary, id); }

// The map goes under the id given here, which is not checked against the record's MapStageId. A
// null map is stored too, and getMapVo then answers as for an unknown id.
void VoFactory::setMapVo(const std::string& id, std::shared_ptr<stage::MapVo> map) {
  mapVoDictionary.insert_or_assign(id, std::move(map));
}

card::SkillLookup VoFactory::skillLookup() {
  // Nothing is captured: the table is searched at each call, so a lookup handed out before a load
  // finds the skills that load brings.
  return [](int32_t id) { return getSkillVo(id); };
}

void VoFactory::resetForTests() {
  VoFactory& f = getInstance();
  f.cardVoDictionary.clear();
  f.runeVoDictionary.clear();
  f.skillVoDictionary.clear();
  f.mapVoDictionary.clear();
}

}  // namespace card::factory
