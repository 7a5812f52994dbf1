// Arbitrary texts as the tutorial's records and lines: FreshStep and
// NewFreshStep in every form the profile may carry them (object, list,
// scalar; keys and values as numbers or texts), the client's own writes
// into them, the "$" dialogue lines with their markup, and the due tests of
// the dungeon, arena, maze and story guides over them. No crash, no hang,
// what was written reads back, and a guide whose final value was written
// is due no more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/arena/ArenaController.h"
#include "card/controller/guide/DungeonGuideController.h"
#include "card/controller/guide/GuideController.h"
#include "card/controller/guide/GuideStoryController.h"
#include "card/model/guide/GuideProgress.h"
#include "card/view/guide/GuideSprite.h"
#include "card/view/story/DialogPanel.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/core/Value.h"

namespace {

using card::guide::DungeonGuideController;
using card::guide::GuideController;
using card::guide::GuideProgress;
using card::guide::GuideStoryController;
using platform::Json;

void dueTests(const Json& freshStep) {
  for (int level : {-1, 0, 10, 11, 29, 30, 99}) {
    if (card::arena::ArenaController::checkGuide(freshStep, level) && level < 11) std::abort();
    if (DungeonGuideController::due(freshStep, level, level) && level < 30) std::abort();
  }
  (void)GuideStoryController::fragmentStoryDone(freshStep);
  (void)GuideController::mazeMapPointerDue(freshStep);
  (void)GuideController::mazeScreenDue(freshStep);
  (void)GuideController::mazeStairsDue(freshStep);
  // The values the guides write into the client's copy end them.
  Json copy = freshStep;
  GuideProgress::set(copy, 9, 9);
  if (card::arena::ArenaController::checkGuide(copy, 30)) std::abort();
  GuideProgress::set(copy, 14, 7);
  if (DungeonGuideController::due(copy, 30, 30)) std::abort();
  GuideProgress::set(copy, 12, 6);
  if (!GuideStoryController::fragmentStoryDone(copy)) std::abort();
  GuideProgress::set(copy, 7, 0);
  if (GuideController::mazeMapPointerDue(copy) || !GuideController::mazeScreenDue(copy)) std::abort();
  GuideProgress::set(copy, 7, 7);
  GuideProgress::set(copy, 8, 3);
  if (GuideController::mazeScreenDue(copy) || GuideController::mazeStairsDue(copy)) std::abort();
}

void records(Json freshStep, Json marks) {
  dueTests(freshStep);
  for (int guide = -1; guide <= 16; ++guide) {
    (void)GuideProgress::value(freshStep, guide);
    (void)GuideProgress::entry(freshStep, guide);
  }
  for (int k = -1; k <= 8; ++k) (void)GuideProgress::mark(marks, k);
  GuideProgress::set(freshStep, 14, 7);
  if (GuideProgress::value(freshStep, 14) != 7) std::abort();
  GuideProgress::setMark(marks, 4);
  if (!GuideProgress::mark(marks, 4)) std::abort();
  card::user::UserInfoVo vo;
  vo.fill(Json{{"FreshStep", freshStep}, {"NewFreshStep", marks}});
  for (size_t k = 0; k <= 7; ++k) (void)vo.newFreshStep(k);
  (void)vo.freshStep(9);
  dueTests(vo.FreshStep);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The text as a dialogue line: four fields, the last one markup.
  const auto fields = card::guide::GuideSprite::splitLine(text);
  if (fields.size() != 4) std::abort();
  (void)card::story::DialogPanel::plainText("<b>" + fields[3] + "</b>");
  (void)card::story::DialogPanel::parseHtmlFlag("<b>" + fields[3] + "</b>");

  const Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    records(Json::object({{"9", text}}), Json::array({text}));
    return 0;
  }
  // The value as either record, and as the records of a profile answer.
  records(value, value);
  records(platform::member(value, "FreshStep"), platform::member(value, "NewFreshStep"));
  const Json& answerData = platform::member(value, "data");
  records(platform::member(answerData, "FreshStep"), platform::member(answerData, "NewFreshStep"));
  return 0;
}
