/*
 * Builds the compendium's sorted card and rune lists from the game's tables, and asks the server
 * which of them the player owns. The lists are made at construction and by each later clear(). The
 * two requests run apart from them: an answer is turned into an id list and an id set, and both go
 * to the controller's addView() with the item kind.
 */
#include "card/model/illustrated/IllustratedModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "card/config/UrlConfig.h"
#include "card/controller/illustrated/IllustratedController.h"
#include "card/factory/VoFactory.h"
#include "card/view/card/ItemManager.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::illustrated {

using config::UrlConfig;
using platform::Json;

namespace {

// A missing or oddly shaped value becomes an empty list, so the loops over it do nothing. The
// empty array is static because a reference to it is returned.
const Json& idList(const Json& answer, const char* key) {
  static const Json none = Json::array();
  const Json& list = platform::member(platform::member(answer, "data"), key);
  return list.is_array() ? list : none;
}

}  // namespace

IllustratedModel::IllustratedModel() { clear(); }

// Empties both lists and fills them again at once from the tables, so they reflect what the tables
// hold at the time of the call.
void IllustratedModel::clear() {
  const auto& tables = factory::VoFactory::getInstance();
  cardIlls.clear();
  // The lists get clones, not the table's own records. Null records and races outside 1 to 4 are
  // left out.
  for (const auto& [key, record] : tables.cardVoDictionary)
    if (record && record->Race >= 1 && record->Race <= 4) cardIlls.push_back(record->clone());
  // Ids last, so that the order is the same at every build.
  std::sort(cardIlls.begin(), cardIlls.end(), [](const auto& a, const auto& b) {
    // Race decides first, then Color, then CardId: race 1 with color 5 comes before race 2 with
    // color 1.
    return std::tie(a->Race, a->Color, a->CardId) < std::tie(b->Race, b->Color, b->CardId);
  });
  runeIlls.clear();
  for (const auto& [key, record] : tables.runeVoDictionary)
    if (record && record->Property >= 1 && record->Property <= 4) runeIlls.push_back(record->clone());
  std::sort(runeIlls.begin(), runeIlls.end(), [](const auto& a, const auto& b) {
    return std::tie(a->Property, a->Color, a->RuneId) < std::tie(b->Property, b->Color, b->RuneId);
  });
}

void IllustratedModel::getUserCard() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::GET_USER_ALL_CARDS_URL, [](const Json& answer) {
    Ids ids;
    IdSet set;
    ownedCards(answer, ids, set);
    IllustratedController::getInstance().addView(ids, set, card::ItemManager::CARD);
  });
}

void IllustratedModel::getUserRune() {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::GET_USER_ALL_RUNES_URL, [](const Json& answer) {
    Ids ids;
    IdSet set;
    ownedRunes(answer, ids, set);
    IllustratedController::getInstance().addView(ids, set, card::ItemManager::RUNE);
  });
}

// Appends to ids and set without emptying them, so the caller passes fresh ones. ids keeps the
// answer's order.
void IllustratedModel::ownedCards(const Json& answer, Ids& ids, IdSet& set) {
  const auto& cards = factory::VoFactory::getInstance().cardVoDictionary;
  size_t skipped = 0;
  for (const Json& entry : idList(answer, "CardIds")) {
    const int32_t id = platform::toInt32(entry);
    auto it = cards.find(std::to_string(id));
    // The table is keyed by the id's decimal text. An id with no record there, or one whose Race
    // is above 4, is skipped and only counted.
    if (it == cards.end() || !it->second || it->second->Race > 4) {
      ++skipped;
      continue;
    }
    ids.push_back(id);
    set.insert(id);
  }
  // One line with the total, instead of one for each skipped id.
  if (skipped) platform::Log::info("illustrated", std::to_string(skipped) + " owned card ids without a compendium card");
}

// Unlike cards, rune ids are passed on without a look into the rune table, so an id that has no
// record there still reaches the view.
void IllustratedModel::ownedRunes(const Json& answer, Ids& ids, IdSet& set) {
  for (const Json& entry : idList(answer, "RuneIds")) {
    const int32_t id = platform::toInt32(entry);
    ids.push_back(id);
    set.insert(id);
  }
}

}  // namespace card::illustrated
