// Arbitrary answer texts filling the card, rune and skill records, then the
// level and skill rules that read them: no crash, no read past a list. The
// same text as a record of the static data, read by the static-data reader,
// must fill the card record exactly as the parsed text does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/factory/StaticData.h"
#include "card/factory/StaticDataReader.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Json answer = platform::Json::parse(data, data + size, nullptr, false);
  if (answer.is_discarded()) return 0;
  auto skill = std::make_shared<card::card::SkillVo>();
  skill->fill(answer);
  card::card::SkillLookup lookup = [&](int32_t id) -> std::shared_ptr<const card::card::SkillVo> {
    return id == skill->SkillId ? skill : nullptr;
  };
  card::card::CardVo card;
  card.fill(answer);
  if (answer.is_object()) {
    std::string text(reinterpret_cast<const char*>(data), size);
    card::factory::StaticData read;
    auto count = card::factory::StaticDataReader::read(card::factory::StaticTable::Cards,
                                                       "{\"data\":{\"Cards\":[" + text + "]}}", read);
    // Both parsers take the same texts, up to the request layer's limits,
    // which only the reader applies.
    if (count.ok()) {
      if (read.cards.size() != 1) std::abort();
      platform::Json mine;
      platform::Json theirs;
      card::card::CardVo::fields().toJson(card, mine);
      card::card::CardVo::fields().toJson(*read.cards[0], theirs);
      if (mine.dump(-1, ' ', false, platform::Json::error_handler_t::replace) !=
          theirs.dump(-1, ' ', false, platform::Json::error_handler_t::replace))
        std::abort();
    }
  }
  auto copy = card.copyWith(answer);
  copy->applyLevelStats();
  (void)copy->getSkills(lookup);
  (void)copy->levelProgress();
  card::card::RuneVo rune;
  rune.fill(answer);
  (void)rune.copyWith(answer)->getSkills(lookup);
  (void)rune.levelProgress();
  return 0;
}
