// Arbitrary static-data answer texts read as each of the four answers, the
// way the cached files and the download's answers are read (straight into
// records, from a copy of the text or in place from a padded buffer) and the
// way an answer parsed by the request layer is read. All must agree:
// the same refusals, the same records field by field, the same version;
// then the records go into the tables and are looked up. No crash, no read
// past a list, no unbounded memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "card/factory/StaticData.h"
#include "card/factory/StaticDataReader.h"
#include "card/factory/VoFactory.h"
#include "ria/utils/loader/HttpLoader.h"

using card::factory::StaticData;
using card::factory::StaticTable;

namespace {

template <class List>
std::string dumpAll(const List& records) {
  platform::Json out = platform::Json::array();
  for (const auto& r : records) {
    platform::Json one;
    std::decay_t<decltype(*r)>::fields().toJson(*r, one);
    out.push_back(std::move(one));
  }
  return out.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

std::string dumpAll(const StaticData& d) {
  return dumpAll(d.cards) + dumpAll(d.runes) + dumpAll(d.skills) + dumpAll(d.maps) + "|" +
         (d.version ? "v" + *d.version : "-");
}

void agree(bool same) {
  if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = ria::HttpLoader::parseAnswer(std::string(text));
  auto& factory = card::factory::VoFactory::getInstance();
  for (StaticTable table : card::factory::kStaticTables) {
    StaticData streamed;
    auto read = card::factory::StaticDataReader::read(table, text, streamed);
    StaticData inPlace;
    std::string padded = std::string(text) + std::string(card::factory::StaticDataReader::padding(), '\0');
    auto readInPlace = card::factory::StaticDataReader::readPadded(table, padded.data(), size, inPlace);
    agree(read.ok() == readInPlace.ok());
    if (read.ok()) agree(dumpAll(streamed) == dumpAll(inPlace));
    // Read apart after every record, as a long text is.
    card::factory::StaticDataReader::setStretch(1);
    StaticData apart;
    auto readApart = card::factory::StaticDataReader::read(table, text, apart);
    card::factory::StaticDataReader::setStretch(0);
    agree(read.ok() == readApart.ok());
    if (read.ok()) agree(dumpAll(streamed) == dumpAll(apart));
    // The answers' parser takes a NUL byte for the end of the text, and
    // so reads a whole answer followed by one and anything after it; no
    // JSON holds a NUL outside its texts (nor inside, unescaped), and the
    // reader refuses it.
    if (text.find('\0') != std::string_view::npos) {
      agree(!read.ok());
      continue;
    }
    if (!parsed.ok()) {
      agree(!read.ok());
      continue;
    }
    StaticData fromAnswer;
    auto readParsed = card::factory::readAnswer(table, *parsed, fromAnswer);
    agree(read.ok() == readParsed.ok());
    if (!read.ok()) continue;
    agree(*read == *readParsed);
    agree(dumpAll(streamed) == dumpAll(fromAnswer));
    factory.apply(std::move(streamed));
  }
  for (const auto& [id, card] : factory.cardVoDictionary) {
    auto copy = factory.getCardVo(id);
    copy->applyLevelStats();
    (void)copy->getSkills(card::factory::VoFactory::skillLookup());
    (void)copy->levelProgress();
  }
  for (const auto& [id, rune] : factory.runeVoDictionary)
    (void)rune->getSkills(card::factory::VoFactory::skillLookup());
  for (const auto& [id, map] : factory.mapVoDictionary) {
    for (const auto& stage : map->MapStageDetails) (void)stage->Levels.size();
  }
  card::factory::VoFactory::resetForTests();
  return 0;
}
