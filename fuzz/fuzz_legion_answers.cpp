// Arbitrary texts as the legion's answers: the settings table, the records
// (legion, own standing, member, applicant, technology), the list answer
// with its page count, the technologies' keyed object and the emblem. No
// crash, no hang; pages, prices and emblem pictures stay within their
// ranges whatever the numbers say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/legion/LegionController.h"
#include "card/model/legion/LegionModel.h"
#include "card/view/legion/LegionPages.h"
#include "card/view/legion/LegionEmblem.h"
#include "card/vo/legion/LegionRecords.h"
#include "card/vo/legion/setting/LegionSettingVo.h"
#include "platform/app/Runtime.h"
#include "platform/time/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  using platform::Json;
  using namespace card::legion;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json v = Json::parse(text, nullptr, false);
  if (v.is_discarded()) return 0;

  const LegionSettingVo setting(v);
  for (int64_t seconds : {int64_t{0}, int64_t{1}, int64_t{3700}, int64_t{2147483647}})
    if (setting.clearingPrice(seconds) < 0) std::abort();
  for (int level = -1; level <= 8; ++level) (void)setting.emblemFor(level);

  for (const Json& any : {v, Json::array({v}), Json{{"0", v}}}) {
    for (const LegionInfoVo& l : recordsOf<LegionInfoVo>(any)) (void)l.memberNumber();
    for (const LegionMemberVo& m : recordsOf<LegionMemberVo>(any)) (void)portraitCard(m.Avatar, m.Sex);
    for (const ApplicantVo& a : recordsOf<ApplicantVo>(any)) (void)portraitCard(a.Avatar, a.Sex);
    (void)recordsOf<MyInfoVo>(any);
    for (const TechVo& t : techsOf(any)) (void)wholeOf(t.Add);
  }

  // The model's readers, whose screens have no main clip here.
  LegionModel& m = LegionModel::getInstance();
  m.legionsRes(Json{{"data", v}});
  if (m.totalPage < 0 || m.totalPage > m.legionsCount / LegionModel::perPageItems + 1) std::abort();
  m.legionsRes(v);
  m.techRes(Json{{"data", {{"Techs", v}, {"CoinsLimit", v}}}});
  m.techRes(v);
  // The honour shop's grid and its countdown texts from the shop's data.
  m.honorShopData = v;
  LegionController::getInstance().shopView().setData();
  if (LegionController::getInstance().shopView().clearingPrice() < 0) std::abort();
  m.forget();
  m.settingRes(Json{{"data", v}});
  m.forget();

  LegionEmblem emblem;
  const MyLegionInfoVo mine(v);
  emblem.setBadge(textOf(mine.Emblem), textOf(mine.EmblemLevel));
  if (emblem.level() < 1 || emblem.level() > 6) std::abort();
  return 0;
}
