#include "card/vo/card/SkillText.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::card {

std::vector<std::shared_ptr<SkillVo>> skillsOf(const std::string& text, const SkillLookup& lookup) {
  std::vector<std::shared_ptr<SkillVo>> out;
  if (!lookup) return out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('_', start);
    if (end == std::string::npos) end = text.size();
    std::string id = text.substr(start, end - start);
    if (!id.empty()) {
      // Ids are read as the runtime read them; a text that is no number is
      // id 0, which no skill has.
      if (auto skill = lookup(platform::toInt32(platform::Json(id)))) out.push_back(skill->clone());
    }
    start = end + 1;
  }
  return out;
}

}  // namespace card::card
