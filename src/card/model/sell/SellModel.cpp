/*
 * Fetches what the sell screen offers, asks for prices and sends sales. The deck answer fills two
 * id sets, and the card and rune answers are filtered against them, so the deck answer has to be
 * read before either list; with the sets still empty, cards in decks would be offered too. Chosen
 * records come as std::any, and a sale turns them into joined id texts before sending. Results go
 * to SellController, and a sale's coins are added to the profile once its answer arrives.
 */
#include "card/model/sell/SellModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/sell/SellController.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::sell {

namespace {

using config::UrlConfig;
using platform::Json;

// Price and sale requests pass busy as false and so go out without the overlay.
void send(const std::string& path, ria::HttpLoader::JsonCallback callback, const Json& vars = Json::object(),
          bool busy = true) {
  if (busy) dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(callback), vars);
}

const Json& dataOf(const Json& answer) { return platform::member(answer, "data"); }

// Adds each non-empty piece of an id text joined by "_" that is not there yet.
void addIds(std::vector<std::string>& to, const std::string& joined) {
  // "12_15__12" gives 12 and 15: the empty piece and the repeat are dropped. With no further "_"
  // the end becomes the text's size, so start then passes it and the loop ends.
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find('_', start);
    if (end == std::string::npos) end = joined.size();
    std::string id = joined.substr(start, end - start);
    if (!id.empty() && std::find(to.begin(), to.end(), id) == to.end()) to.push_back(std::move(id));
    start = end + 1;
  }
}

// The sets hold texts, so the id is turned into text before comparing; a number 12 in a list
// answer then matches "12" from a deck.
bool inSet(const std::vector<std::string>& set, const Json& id) {
  return std::find(set.begin(), set.end(), platform::toText(id)) != set.end();
}

// The parameters of the value and sale requests: an empty list is left out.
Json idParams(const std::string& cards, const std::string& runes) {
  Json vars = Json::object();
  if (!cards.empty()) vars["Cards"] = cards;
  if (!runes.empty()) vars["Runes"] = runes;
  return vars;
}

// The pointer form of any_cast gives null instead of throwing when an element holds another type,
// so such elements are skipped, as are null pointers. An element counts only if it holds exactly a
// shared_ptr of T.
template <class T, class F>
std::string joined(const std::vector<std::any>& records, F id) {
  std::vector<int32_t> ids;
  for (const auto& r : records)
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&r); p && *p) ids.push_back(id(**p));
  return cardGroup::joinIds(ids);
}

// A list answer's entries, whether the list comes as an array or keyed.
template <class F>
void eachEntry(const Json& list, F fn) {
  if (list.is_array() || list.is_object())
    for (const auto& e : list) fn(e);
}

}  // namespace

std::string SellModel::cardIds(const std::vector<std::any>& cards) {
  return joined<card::CardVo>(cards, [](const card::CardVo& c) { return c.UserCardId; });
}

std::string SellModel::runeIds(const std::vector<std::any>& runes) {
  return joined<card::RuneVo>(runes, [](const card::RuneVo& r) { return r.UserRuneId; });
}

void SellModel::getCardGroup() {
  send(UrlConfig::GETCARDGROUP_URL, [this](const Json& a) {
    groupRes(a);
    SellController::getInstance().addMainView();
  });
}

void SellModel::getUserCardReq() {
  send(UrlConfig::GET_USER_CARDS_URL, [this](const Json& a) {
    auto cards = cardsRes(a);
    // Each element holds a shared_ptr of CardVo, the exact type cardIds looks for, so these same
    // elements can be handed back to sellItemReq.
    SellController::getInstance().cardInfoRes(std::vector<std::any>(cards.begin(), cards.end()));
  });
}

void SellModel::getUserRuneReq() {
  send(UrlConfig::GET_USER_RUNES_URL, [this](const Json& a) {
    auto runes = runesRes(a);
    SellController::getInstance().runeInfoRes(std::vector<std::any>(runes.begin(), runes.end()));
  });
}

void SellModel::getValueCount(const std::string& cardIds, const std::string& runeIds, uint64_t ticket) {
  send(
      UrlConfig::GET_SALE_COINS,
      [ticket](const Json& a) {
        if (auto value = saleValue(a)) SellController::getInstance().saleValutReturn(ticket, *value);
      },
      idParams(cardIds, runeIds), false);
}

bool SellModel::sellItemReq(const std::vector<std::any>& cards, const std::vector<std::any>& runes, int32_t value) {
  totalValue = value;
  const std::string c = cardIds(cards), r = runeIds(runes);
  // Checked on the joined texts, not on the lists: lists holding only null pointers or records of
  // the wrong kind also end here.
  if (c.empty() && r.empty()) {
    dialog::DialogController::getInstance().showTip(config::LanConfig::get("_sell_no_card_rune_tips"));
    return false;
  }
  send(
      UrlConfig::SELL_ITEMS_URL,
      [value](const Json&) {
        SellController::getInstance().sellSucceed();
        // The value sent with this very sale, whatever was asked since.
        auto& profile = user::UserInfo::getInstance();
        profile.updateUserCoins(platform::plus32(profile.userInfoVo.Coins, value));
      },
      idParams(c, r), false);
  return true;
}

// Clearing first makes a new deck answer replace the old sets, so a card taken out of its last
// deck can be offered again.
void SellModel::groupRes(const Json& answer) {
  inGroupCards.clear();
  inGroupRunes.clear();
  eachEntry(platform::member(dataOf(answer), "Groups"), [this](const Json& g) {
    // A deck without one of the lists adds nothing of it.
    for (auto [key, set] : {std::pair{"UserCardIds", &inGroupCards}, std::pair{"UserRuneIds", &inGroupRunes}})
      if (const Json& ids = platform::member(g, key); !ids.is_null()) addIds(*set, platform::toText(ids));
  });
}

std::vector<std::shared_ptr<card::CardVo>> SellModel::cardsRes(const Json& answer) const {
  std::vector<std::shared_ptr<card::CardVo>> out;
  eachEntry(platform::member(dataOf(answer), "Cards"), [&](const Json& e) {
    // Deck members are left out before a record is built; an entry for which userCardOf gives
    // nothing is left out as well.
    if (!e.is_object() || inSet(inGroupCards, platform::member(e, "UserCardId"))) return;
    if (auto c = cardGroup::userCardOf(e)) out.push_back(std::move(c));
  });
  return out;
}

std::vector<std::shared_ptr<card::RuneVo>> SellModel::runesRes(const Json& answer) const {
  std::vector<std::shared_ptr<card::RuneVo>> out;
  eachEntry(platform::member(dataOf(answer), "Runes"), [&](const Json& e) {
    if (!e.is_object() || inSet(inGroupRunes, platform::member(e, "UserRuneId"))) return;
    if (auto r = cardGroup::userRuneOf(e)) out.push_back(std::move(r));
  });
  return out;
}

std::optional<std::string> SellModel::saleValue(const Json& answer) {
  const Json& coins = platform::member(dataOf(answer), "Coins");
  // Only a null Coins counts as no price; a price of 0 still gives a text.
  if (coins.is_null()) return std::nullopt;
  return platform::toText(coins);
}

}  // namespace card::sell
