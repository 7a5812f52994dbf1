// Arbitrary texts as the tutorial's records and lines: FreshStep and
// NewFreshStep in every form the profile may carry them (object, list,
// scalar; keys and values as numbers or texts), the client's own writes
// into them, and the "$" dialogue lines with their markup. No crash, no
// hang, and what was written reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/model/guide/GuideProgress.h"
#include "card/view/guide/GuideSprite.h"
#include "card/view/story/DialogPanel.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/core/Value.h"

namespace {

using card::guide::GuideProgress;
using platform::Json;

void records(Json freshStep, Json marks) {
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
