#include "card/vo/stage/StageVo.h"

#include <nlohmann/json.hpp>

namespace card::stage {

namespace {

ria::Field<StageVo> storyField(const char* key, std::shared_ptr<const platform::Json> StageVo::*member) {
  return ria::Field<StageVo>(
      key, [member](StageVo& s, const platform::Json& in) { s.*member = StageVo::storyLines(in); },
      [member](const StageVo& s, platform::Json& out) { out = s.*member ? *(s.*member) : platform::Json(); });
}

}  // namespace

const ria::FieldTable<StageVo>& StageVo::fields() {
  static const ria::FieldTable<StageVo> table{
      RIA_FIELD(StageVo, MapStageDetailId),
      RIA_FIELD(StageVo, MapStageId),
      RIA_FIELD(StageVo, Name),
      RIA_FIELD(StageVo, Rank),
      RIA_FIELD(StageVo, Type),
      RIA_FIELD(StageVo, Prev),
      RIA_FIELD(StageVo, Next),
      RIA_FIELD(StageVo, NextBranch),
      RIA_FIELD(StageVo, X),
      RIA_FIELD(StageVo, Y),
      RIA_FIELD(StageVo, Levels),
      storyField("Dialogue", &StageVo::Dialogue),
      storyField("DialogueAfter", &StageVo::DialogueAfter),
      RIA_FIELD(StageVo, FinishedStage),
      RIA_FIELD(StageVo, CounterAttackTime),
  };
  return table;
}

void StageVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

std::shared_ptr<const platform::Json> StageVo::storyLines(const platform::Json& value) {
  if (value.is_null()) return nullptr;
  auto lines = std::make_shared<platform::Json>(value);
  if (!lines->is_array()) return lines;
  for (platform::Json& line : *lines) {
    if (!line.is_object()) continue;
    auto text = line.find("Dialogue");
    if (text == line.end() || !text->is_string()) continue;
    auto& s = text->get_ref<std::string&>();
    size_t at = s.find("\\n");
    if (at == std::string::npos) continue;
    s.erase(at, 1);
    s[at] = '\n';
  }
  return lines;
}

}  // namespace card::stage
