// Arbitrary texts as the corps battle's answers (the territory map, the
// sign-up list, a join or battle answer, the video list), as the body of
// the line-up push (202) and as a bid text. No crash, no hang; the player's
// side is 0 to 2, the lanes are four, and every bid read is above 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/vo/battle/CorpsBattleRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace card::battle;
  using platform::Json;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto bid = readBid(text); bid && *bid <= 0) std::abort();
  const Json v = Json::parse(text, nullptr, false);
  if (v.is_discarded()) return 0;
  const Json& d = v.is_object() && v.contains("data") ? v["data"] : v;
  if (d.is_object() && d.contains("info") && d["info"].is_array())
    for (const Json& t : d["info"]) {
      CorpsMapItem item;
      item.setData(t);
      (void)CorpsMapItem::iconParts(item.Status);
    }
  (void)signRows(d);
  CorpsBattleData battle;
  battle.setData(d, "900", false);
  battle.setData(d, "900", true);
  if (battle.type < 0 || battle.type > 2 || battle.Battle.size() != 4) std::abort();
  for (const auto& lane : battle.Battle)
    for (const RoundItem& r : lane)
      if ((r.atk.present && r.atk.uid == 0) || (r.def.present && r.def.uid == 0)) std::abort();
  (void)CorpsVideoItem::listOf(d);
  if (const auto p = CorpsSignPush::from(d); p && p->UserId <= 0) std::abort();
  return 0;
}
