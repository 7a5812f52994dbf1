#pragma once
#include <memory>
#include <string>
#include <vector>

#include "card/vo/card/SkillVo.h"

namespace card::card {

// Skill lists are texts of skill ids joined by "_" ("12_35"). The skills a
// text names, as copies of the table's records, in the text's order; empty
// parts and ids the table lacks are skipped (so "0" names none).
std::vector<std::shared_ptr<SkillVo>> skillsOf(const std::string& text, const SkillLookup& lookup);

}  // namespace card::card
