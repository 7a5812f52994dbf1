// Arbitrary texts as the feature tutorials' gift answers and as the records
// they keep on the device ("runeGuide1", "strengGuide1", "cardGuide1"):
// read as an answer's data, as a player's own record, as the device's old
// shared record and as each id field. No crash, no hang; a value of the
// wrong shape keeps nothing and reads as none, and what was kept reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/model/guide/GuideGifts.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/Value.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace {

using card::guide::GuideGifts;
using platform::Json;

void readings(const Json& v) {
  const auto one = GuideGifts::id(v);
  if (one && *one <= 0) std::abort();
  const std::vector<int32_t> list = GuideGifts::ids(v);
  for (int32_t n : list)
    if (n <= 0) std::abort();
  // A list read once reads the same from its joined text.
  if (!list.empty() && GuideGifts::ids(Json(GuideGifts::joined(list))) != list) std::abort();
  for (const char* field : {"userId", "strengCard", "cardsId", "cards"}) {
    (void)GuideGifts::idOf(v, field);
    if (GuideGifts::idsOf(v, field).size() > GuideGifts::kMaterials) std::abort();
  }
}

// The value as every gift answer's field: kept only when of the right
// shape, and then read back as it was given.
void gifts(const Json& v) {
  const auto one = GuideGifts::id(v);
  if (GuideGifts::keepRuneGift(v) != one.has_value()) std::abort();
  if (one && GuideGifts::runeGift() != one) std::abort();
  if (GuideGifts::keepCardGift(v) != one.has_value()) std::abort();
  if (one && GuideGifts::cardGift() != one) std::abort();
  if (GuideGifts::keepStrengCard(v) != one.has_value()) std::abort();
  if (one && GuideGifts::strengCard() != one) std::abort();
  const std::vector<int32_t> list = GuideGifts::ids(v);
  const bool fits = !list.empty() && list.size() <= GuideGifts::kMaterials;
  if (GuideGifts::keepStrengMaterials(v) != fits) std::abort();
  if (fits && GuideGifts::strengMaterials() != list) std::abort();
}

// The value stored as the records themselves, the player's own and the
// shared one, then read through the screens' readings.
void records(const Json& v) {
  auto& store = ria::ShareObjManager::getInstance();
  const std::string& uid = card::user::UserInfo::getInstance().userInfoVo.Uid;
  store.setRuneGuideInfo(v);
  store.setStrengGuideProgressInfo(v);
  store.setCardGuideInfo(v);
  (void)GuideGifts::runeGift();
  (void)GuideGifts::strengCard();
  if (GuideGifts::strengMaterials().size() > GuideGifts::kMaterials) std::abort();
  (void)GuideGifts::cardGift();
  store.setRuneGuideInfo(v, uid);
  store.setStrengGuideProgressInfo(v, uid);
  store.setCardGuideInfo(v, uid);
  (void)GuideGifts::runeGift();
  (void)GuideGifts::strengMaterials();
  (void)GuideGifts::cardGift();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    platform::SharedObject::setDatabasePath(":memory:");
    card::user::UserInfo::getInstance().userInfoVo.Uid = "500123";
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) value = Json(text);
  readings(value);
  gifts(value);
  // As an answer: its data's Runes and Cards.
  const Json& answerData = platform::member(value, "data");
  for (const char* field : {"Runes", "Cards"}) {
    readings(platform::member(answerData, field));
    gifts(platform::member(answerData, field));
  }
  records(value);
  return 0;
}
