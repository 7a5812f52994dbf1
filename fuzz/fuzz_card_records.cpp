// Arbitrary answer texts filling the card, rune and skill records, then the
// level and skill rules that read them: no crash, no read past a list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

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
