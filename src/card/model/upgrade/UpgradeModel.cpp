/*
 * Sends the enhancement screen's requests to the game server and passes the answers on to
 * StrengController. The deck list has to be answered before a card or rune list: groupRes fills
 * the id sets by which cardsRes and runesRes split their records. Previews and enhancements store
 * their target in strengCard or strengRune, and the answer is paired with that field. After an
 * enhancement the coins spent also come off the local profile, which announces the change.
 */
#include "card/model/upgrade/UpgradeModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/model/user/UserInfo.h"
#include "card/view/card/ItemManager.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::upgrade {

namespace {

using config::UrlConfig;
using platform::Json;

// The path is appended to the game server's root. The list requests leave vars at its default, an
// empty object; only the rune estimate turns busy off, so that it can run without covering the
// screen.
void send(const std::string& path, ria::HttpLoader::JsonCallback callback, const Json& vars = Json::object(),
          bool busy = true) {
  if (busy) dialog::DataLoading::show();
  // The answer may come after the model is gone (a restart with it in
  // flight): then it is dropped.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path,
                            platform::whileAlive(UpgradeModel::getInstance(), std::move(callback)), vars);
}

// Gives a reference and not a copy, so use it only while the answer is alive.
const Json& dataOf(const Json& answer) { return platform::member(answer, "data"); }

// Splits ids joined by underscores and skips empty pieces. "7_12_" adds "7" and "12": after the
// last underscore start is 5, the length of the text, so end is 5 too and nothing is inserted. An
// empty text adds nothing.
void addIds(std::set<std::string>& to, const std::string& joined) {
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find('_', start);
    if (end == std::string::npos) end = joined.size();
    if (end > start) to.insert(joined.substr(start, end - start));
    start = end + 1;
  }
}

int32_t field(const Json& answer, const char* key) { return platform::toInt32(platform::member(dataOf(answer), key)); }

}  // namespace

void UpgradeModel::getLegionInfo() {
  send(UrlConfig::MY_LEGION, [this](const Json& a) { legionRes(a); });
}

void UpgradeModel::getUserCardGroup() {
  send(UrlConfig::GETCARDGROUP_URL, [this](const Json& a) { groupRes(a); });
}

void UpgradeModel::getUserCards() {
  send(UrlConfig::GET_USER_CARDS_URL, [this](const Json& a) {
    // Each std::any holds a std::shared_ptr<card::CardVo>, so the receiver must cast to exactly
    // that type. The records themselves are shared with freeCards, not copied.
    auto list = cardsRes(a);
    StrengController::getInstance().setItemInfos(std::vector<std::any>(list.begin(), list.end()),
                                                 card::ItemManager::CARD);
  });
}

void UpgradeModel::getUserRunes() {
  send(UrlConfig::GET_USER_RUNES_URL, [this](const Json& a) {
    // Here each std::any holds a std::shared_ptr<card::RuneVo>; the RUNE kind passed along tells
    // the two lists apart.
    auto list = runesRes(a);
    StrengController::getInstance().setItemInfos(std::vector<std::any>(list.begin(), list.end()),
                                                 card::ItemManager::RUNE);
  });
}

void UpgradeModel::strengCardPreview(const std::shared_ptr<card::CardVo>& card, const std::string& ids) {
  // Stored before the request goes out, because the handler reads this field when the answer
  // arrives and not the card given here.
  strengCard = card;
  send(
      UrlConfig::CARD_STRENG_PREVIEW,
      [this](const Json& a) {
        StrengController::getInstance().cardPreviewRes(strengCard, field(a, "CardLevel"), field(a, "Exp"));
      },
      Json{{"UserCardId1", card->UserCardId}, {"UserCardId2", ids}});
}

void UpgradeModel::strengRunePreview(const std::shared_ptr<card::RuneVo>& rune, const std::string& ids) {
  strengRune = rune;
  send(
      UrlConfig::RUNE_STRENG_PREVIEW,
      [this](const Json& a) {
        StrengController::getInstance().runePreviewRes(strengRune, field(a, "RuneLevel"), field(a, "Exp"));
      },
      Json{{"UserRuneId1", rune->UserRuneId}, {"UserRuneId2", ids}});
}

// The ticket is captured by value and handed back with the coins, so the controller can match the
// answer to its question. strengRune is left alone, so an estimate never changes the target of a
// preview or an enhancement.
void UpgradeModel::strengRuneEstimate(int32_t userRuneId, const std::string& ids, uint64_t ticket) {
  send(
      UrlConfig::RUNE_STRENG_PREVIEW,
      [ticket](const Json& a) { StrengController::getInstance().runeFreeRes(ticket, field(a, "Coins")); },
      Json{{"UserRuneId1", userRuneId}, {"UserRuneId2", ids}}, false);
}

void UpgradeModel::cardUpgrade(const std::shared_ptr<card::CardVo>& card, const std::string& ids) {
  strengCard = card;
  send(
      UrlConfig::CARD_STRENG_URL,
      [this](const Json& a) {
        StrengController::getInstance().cardStrengResult(strengCard, field(a, "CardLevel"), field(a, "Exp"));
        auto& profile = user::UserInfo::getInstance();
        // Coins in the answer is the price, not the new balance: with 500 in the profile and 120
        // in the answer, 380 is stored. The controller has already been given the result by then,
        // so this step must stay a subtraction from the current profile value.
        profile.updateUserCoins(platform::minus32(profile.userInfoVo.Coins, field(a, "Coins")));
      },
      Json{{"UserCardId1", card->UserCardId}, {"UserCardId2", ids}});
}

void UpgradeModel::runeUpgrade(const std::shared_ptr<card::RuneVo>& rune, const std::string& ids) {
  strengRune = rune;
  send(
      UrlConfig::RUNE_STRENG_URL,
      [this](const Json& a) {
        StrengController::getInstance().runeStrengResult(strengRune, field(a, "RuneLevel"), field(a, "Exp"));
        auto& profile = user::UserInfo::getInstance();
        // The price is subtracted here as for a card, after the controller has the result.
        profile.updateUserCoins(platform::minus32(profile.userInfoVo.Coins, field(a, "Coins")));
      },
      Json{{"UserRuneId1", rune->UserRuneId}, {"UserRuneId2", ids}});
}

void UpgradeModel::legionRes(const Json& answer) {
  const Json& data = dataOf(answer);
  // Data that is not an object is replaced by an empty one, so readers of legionInfo find an
  // object in either case.
  StrengController::getInstance().legionInfo = data.is_object() ? data : Json::object();
}

void UpgradeModel::groupRes(const Json& answer) {
  // Both sets are emptied before the answer is looked at, so ids of an earlier deck list never mix
  // with the new ones. Without a Groups array they stay empty.
  groupCards.clear();
  groupRunes.clear();
  const Json& groups = platform::member(dataOf(answer), "Groups");
  if (!groups.is_array()) return;
  for (const auto& g : groups) {
    addIds(groupCards, platform::toText(platform::member(g, "UserCardIds")));
    addIds(groupRunes, platform::toText(platform::member(g, "UserRuneIds")));
  }
}

std::vector<std::shared_ptr<card::CardVo>> UpgradeModel::cardsRes(const Json& answer) {
  groupCardVos.clear();
  freeCards.clear();
  const Json& list = platform::member(dataOf(answer), "Cards");
  // The list may come as an array or as an object; iterating an object yields its values, and the
  // keys are ignored.
  if (list.is_array() || list.is_object()) {
    for (const auto& e : list) {
      auto c = cardGroup::userCardOf(e);
      // Entries that give no card, and cards of Race 98, end up in neither list.
      if (!c || c->Race == 98) continue;
      (groupCards.count(std::to_string(c->UserCardId)) ? groupCardVos : freeCards).push_back(c);
    }
  }
  // The caller gets a copy of the vector: reordering it does not disturb freeCards, but a change
  // to a record shows in both.
  return freeCards;
}

std::vector<std::shared_ptr<card::RuneVo>> UpgradeModel::runesRes(const Json& answer) {
  groupRuneVos.clear();
  freeRunes.clear();
  const Json& list = platform::member(dataOf(answer), "Runes");
  if (list.is_array() || list.is_object()) {
    for (const auto& e : list) {
      auto r = cardGroup::userRuneOf(e);
      // Only entries that give no rune are skipped; runes have no counterpart to the Race test of
      // the cards.
      if (!r) continue;
      (groupRunes.count(std::to_string(r->UserRuneId)) ? groupRuneVos : freeRunes).push_back(r);
    }
  }
  return freeRunes;
}

}  // namespace card::upgrade
