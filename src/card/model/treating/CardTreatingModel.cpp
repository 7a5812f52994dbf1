/*
 * Sends the card fragment, deck and card list requests through one helper that raises the busy
 * overlay and calls the caller's callback with the answer. Composing and loading the deck also
 * leave values on the model for later readers.
 */
#include "card/model/treating/CardTreatingModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::treating {

namespace {

using config::UrlConfig;
using platform::Json;

void send(const std::string& path, const Json& vars, CardTreatingModel::Answer done) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + path,
      [done = std::move(done)](const Json& answer) {
        // Calling an empty std::function throws, so this test is what lets callers pass no
        // callback.
        if (done) done(answer);
      },
      vars);
}

}  // namespace

void CardTreatingModel::getComposeInfoReq(Answer done) {
  send(UrlConfig::GET_CARD_CHIP_INFO, Json::object(), std::move(done));
}

void CardTreatingModel::composeReq(const std::string& chipId, bool useSuper, int32_t coins, Answer done) {
  // Both values are stored before sending, so they describe the latest attempt even if it fails.
  // The coins stay local and are not among the fields sent.
  composeCardId = platform::toInt32(Json(chipId));
  gold = coins;
  send(UrlConfig::CARD_CHIP_COMPOSE, Json{{"ChipId", chipId}, {"IsSuper", useSuper ? 1 : 0}}, std::move(done));
}

void CardTreatingModel::getUserCardGroup(Answer done) {
  // The lambda holds this, so the model must outlive the request. cardIds is replaced before done
  // runs, so the callback already sees the new deck.
  send(UrlConfig::GETCARDGROUP_URL, Json::object(), [this, done = std::move(done)](const Json& answer) {
    cardIds = cardGroup::deckCardIds(answer);
    if (done) done(answer);
  });
}

void CardTreatingModel::getUserCards(Answer done) {
  send(UrlConfig::GET_USER_CARDS_URL, Json::object(), std::move(done));
}

void CardTreatingModel::decomposeReq(int32_t userCardId, Answer done) {
  // The id goes out as text: 57 is sent as "57".
  send(UrlConfig::CARD_CHIP_DECOMPOSE, Json{{"UserCardId", std::to_string(userCardId)}}, std::move(done));
}

}  // namespace card::treating
