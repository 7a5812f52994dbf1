/*
 * Reads and writes the tutorial gift ids in the device's shared records, keyed by the signed-in
 * player's Uid. Writing and reading both pass through id() or ids(), so a malformed value is
 * refused on the way in and counts as none on the way out. The rune and card records are written
 * whole, while the two strengthen fields share one record and are merged into it.
 */
#include "card/model/guide/GuideGifts.h"

#include <nlohmann/json.hpp>

#include "card/model/guide/GuideProgress.h"
#include "card/model/user/UserInfo.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::guide {

using platform::Json;
using ria::ShareObjManager;

namespace {

constexpr const char* kRune = "userId";
constexpr const char* kStrengCard = "strengCard";
constexpr const char* kMaterialIds = "cardsId";
constexpr const char* kCard = "cards";

const std::string& uid() { return user::UserInfo::getInstance().userInfoVo.Uid; }

}  // namespace

// Zero and negative numbers are no ids, so 0 and "-3" both give none, while 12 and "12" both give
// 12.
std::optional<int32_t> GuideGifts::id(const Json& value) {
  auto n = GuideProgress::wholeNumber(value);
  if (!n || *n <= 0) return std::nullopt;
  return n;
}

std::vector<int32_t> GuideGifts::ids(const Json& value) {
  std::vector<int32_t> out;
  if (value.is_array()) {
    for (const Json& v : value) {
      auto n = id(v);
      // One bad element voids the whole list: [5, "x"] gives nothing, not just 5.
      if (!n) return {};
      out.push_back(*n);
    }
    return out;
  }
  // A bare number counts as a list of one id.
  if (value.is_number()) {
    if (auto n = id(value)) out.push_back(*n);
    return out;
  }
  if (!value.is_string()) return out;
  const std::string& text = value.get_ref<const std::string&>();
  size_t start = 0;
  // The bound includes text.size() so that an empty last piece is still looked at. "12_7" gives
  // 12, then 7, and ends with start at 5, past the size of 4. For "12_" start is 3, equal to the
  // size; the empty piece is no id and the whole text is refused. An empty text fails the same
  // way.
  while (start <= text.size()) {
    size_t end = text.find('_', start);
    if (end == std::string::npos) end = text.size();
    auto n = id(Json(text.substr(start, end - start)));
    if (!n) return {};
    out.push_back(*n);
    start = end + 1;
  }
  return out;
}

std::string GuideGifts::joined(const std::vector<int32_t>& list) {
  std::string out;
  for (int32_t n : list) {
    // Only the first id finds out empty, so no "_" leads or trails: 7, 8 gives "7_8", which ids()
    // reads back.
    if (!out.empty()) out += '_';
    out += std::to_string(n);
  }
  return out;
}

std::optional<int32_t> GuideGifts::idOf(const Json& record, const char* field) {
  if (!record.is_object()) return std::nullopt;
  auto it = record.find(field);
  return it == record.end() ? std::nullopt : id(*it);
}

std::vector<int32_t> GuideGifts::idsOf(const Json& record, const char* field) {
  if (!record.is_object()) return {};
  auto it = record.find(field);
  if (it == record.end()) return {};
  std::vector<int32_t> out = ids(*it);
  // A record with too many ids is dropped as a whole, not cut to the first four.
  if (out.size() > kMaterials) return {};
  return out;
}

std::optional<int32_t> GuideGifts::runeGift() {
  return idOf(ShareObjManager::getInstance().getRuneGuideInfo(uid()), kRune);
}

std::optional<int32_t> GuideGifts::strengCard() {
  return idOf(ShareObjManager::getInstance().getStrengGuideInfo(uid()), kStrengCard);
}

std::vector<int32_t> GuideGifts::strengMaterials() {
  return idsOf(ShareObjManager::getInstance().getStrengGuideInfo(uid()), kMaterialIds);
}

std::optional<int32_t> GuideGifts::cardGift() {
  return idOf(ShareObjManager::getInstance().getCardGuideInfo(uid()), kCard);
}

bool GuideGifts::keepRuneGift(const Json& runes) {
  auto n = id(runes);
  // Without a Uid there is no player to file the record under, so nothing is written.
  if (!n || uid().empty()) return false;
  ShareObjManager::getInstance().setRuneGuideInfo(Json{{kRune, *n}}, uid());
  return true;
}

namespace {
// The player's own strengthen record with one field set; a record another
// account left, or one of another shape, is not carried over.
void setStrengField(const char* field, Json value) {
  auto& store = ShareObjManager::getInstance();
  // Read with ownOnly, since the result is saved under this player's Uid below.
  Json record = store.getStrengGuideInfo(uid(), /*ownOnly=*/true);
  if (!record.is_object()) record = Json::object();
  record[field] = std::move(value);
  store.setStrengGuideProgressInfo(record, uid());
}
}  // namespace

bool GuideGifts::keepStrengCard(const Json& cards) {
  auto n = id(cards);
  if (!n || uid().empty()) return false;
  // Merging keeps the other field: card 5 followed by materials 7 and 8 leaves strengCard 5 and
  // cardsId "7_8".
  setStrengField(kStrengCard, *n);
  return true;
}

bool GuideGifts::keepStrengMaterials(const Json& cards) {
  std::vector<int32_t> list = ids(cards);
  // ids() returns an empty list for malformed input too, so the empty test covers both cases.
  if (list.empty() || list.size() > kMaterials || uid().empty()) return false;
  setStrengField(kMaterialIds, joined(list));
  return true;
}

bool GuideGifts::keepCardGift(const Json& cards) {
  auto n = id(cards);
  if (!n || uid().empty()) return false;
  ShareObjManager::getInstance().setCardGuideInfo(Json{{kCard, *n}}, uid());
  return true;
}

}  // namespace card::guide
