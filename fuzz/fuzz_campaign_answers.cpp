// Arbitrary answer texts as the campaign's progress and maze summary, and
// arbitrary texts as story dialogue: progress never leaves a stage outside
// 0 to 3 stars or below 0 counter-attacks, and a dialogue's colour spans
// always lie inside its plain text, with no crash on any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/stage/StageController.h"
#include "card/factory/VoFactory.h"
#include "card/model/stage/StageInfo.h"
#include "card/view/story/DialogPanel.h"
#include "card/vo/stage/MapVo.h"
#include "card/vo/stage/StageVo.h"

namespace {

void loadMaps() {
  (void)card::factory::VoFactory::initMap(platform::Json::parse(R"({"data":[
    {"MapStageId":"1","Rank":0,"Count":2,"MapStageDetails":[
      {"MapStageDetailId":"1","MapStageId":"1","Rank":0,"Type":1,"Levels":[{"EnergyExpend":2}]},
      {"MapStageDetailId":"2","MapStageId":"1","Rank":25,"Type":2,"Prev":"1"}]},
    {"MapStageId":"2","Rank":1,"Prev":1,"NeedStar":3,"MapStageDetails":[
      {"MapStageDetailId":"3","MapStageId":"2","Rank":-4,"Type":3}]}]})"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = (loadMaps(), true);
  (void)loaded;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The dialogue's markup: spans only over the text that shows.
  const auto plain = card::story::DialogPanel::plainText(text);
  for (const auto& span : card::story::DialogPanel::parseHtmlFlag(text))
    if (span.first < 0 || span.first > static_cast<int>(plain.size()) || span.last >= static_cast<int>(plain.size()))
      std::abort();

  platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  auto& campaign = card::stage::StageController::getInstance();
  campaign.getUserStageData(answer);
  campaign.showMaze(answer);
  for (const auto& map : card::stage::StageInfo::getInstance().stageData) {
    for (const auto& s : map->MapStageDetails) {
      if (s->FinishedStage < 0 || s->FinishedStage > 3 || s->CounterAttackTime < 0) std::abort();
      (void)card::stage::StageController::isStageLocked(*s);
    }
    (void)campaign.isMapLocked(*map);
  }
  return 0;
}
