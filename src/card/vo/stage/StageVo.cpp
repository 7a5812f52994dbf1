/*
 * Fills a stage from JSON through a field table in which the two story fields have their own
 * converter. It turns the incoming value view into StoryLines text, and that text is parsed again
 * when the stage is written out.
 */
#include "card/vo/stage/StageVo.h"

#include <nlohmann/json.hpp>

namespace card::stage {

namespace {

// The member pointer lets one function serve both story fields; a null pointer is written out as
// JSON null.
ria::Field<StageVo> storyField(const char* key, std::shared_ptr<const StoryLines> StageVo::*member) {
  return ria::Field<StageVo>::ofView(
      key, [member](StageVo& s, const platform::ValueView& in) { s.*member = StageVo::storyLines(in); },
      [member](const StageVo& s, platform::Json& out) { out = s.*member ? (s.*member)->lines() : platform::Json(); });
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

std::shared_ptr<const StoryLines> StageVo::storyLines(const platform::ValueView& value) {
  // Null gives no StoryLines at all, while an empty list still gives an object, holding "[]".
  if (value.isNull()) return nullptr;
  return std::make_shared<const StoryLines>(value);
}

}  // namespace card::stage
