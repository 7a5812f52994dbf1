/*
 * Sends the evolution and re-roll requests through one helper and gives each caller the complete
 * answer, not just its data member. The three loading requests (colours, decks, cards) leave the
 * busy overlay up, while the others hide it before the callback runs. Only the deck list changes
 * state here: it refreshes cardIds.
 */
#include "card/model/evolution/EvolutionModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::evolution {

namespace {

using config::UrlConfig;
using platform::Json;

// With hideBusy false this model never lowers the overlay, so that is left to whoever handles the
// answer. An empty done is allowed and simply not called.
void send(const std::string& path, const Json& vars, EvolutionModel::Answer done, bool hideBusy) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + path,
      [done = std::move(done), hideBusy](const Json& answer) {
        if (hideBusy) dialog::DataLoading::hide();
        if (done) done(answer);
      },
      vars);
}

std::string id(int32_t n) { return std::to_string(n); }

}  // namespace

void EvolutionModel::getEvoColor(Answer done) { send(UrlConfig::EVO_GET_COLOR, Json::object(), std::move(done), false); }

void EvolutionModel::getCardGroup(Answer done) {
  send(
      UrlConfig::GETCARDGROUP_URL, Json::object(),
      [this, done = std::move(done)](const Json& answer) {
        // The set is replaced before done runs, so the callback can already test cards against the
        // new decks. The wrapping lambda is never empty, hence its own check of done.
        cardIds = cardGroup::deckCardIds(answer);
        if (done) done(answer);
      },
      false);
}

void EvolutionModel::getUserCards(Answer done) {
  send(UrlConfig::GET_USER_CARDS_URL, Json::object(), std::move(done), false);
}

// UserCardId1 is the card being worked on and UserCardId2 the one given as material; the requests
// below that take both keep this order.
void EvolutionModel::evoGetCoins(int type, int32_t target, int32_t material, Answer done) {
  send(UrlConfig::EVO_WASH_GET_COINS, Json{{"Type", type}, {"UserCardId1", id(target)}, {"UserCardId2", id(material)}},
       std::move(done), true);
}

// Type comes last here but first in evoGetCoins. The arguments are all integers, so a mixed-up
// order would still compile.
void EvolutionModel::previewReq(int32_t target, int32_t material, int type, Answer done) {
  send(UrlConfig::EVO_WASH_PREVIEW, Json{{"Type", type}, {"UserCardId1", id(target)}, {"UserCardId2", id(material)}},
       std::move(done), true);
}

void EvolutionModel::evolution(int32_t target, int32_t material, Answer done) {
  send(UrlConfig::EVOLUTION_REQ, Json{{"UserCardId1", id(target)}, {"UserCardId2", id(material)}}, std::move(done),
       true);
}

void EvolutionModel::rushSkill(int32_t target, int32_t material, Answer done) {
  send(UrlConfig::WASH_SKILL_REQ, Json{{"UserCardId1", id(target)}, {"UserCardId2", id(material)}}, std::move(done),
       true);
}

void EvolutionModel::getSkills(int32_t userCardId, Answer done) {
  send(UrlConfig::GET_WASH_SKILLS, Json{{"UserCardId", id(userCardId)}}, std::move(done), true);
}

void EvolutionModel::refreshSkills(int32_t userCardId, Answer done) {
  send(UrlConfig::REFRESH_WASH_SKILL, Json{{"UserCardId", id(userCardId)}}, std::move(done), true);
}

// The chosen skill is sent along with both cards, so the caller must still know the material at
// this point.
void EvolutionModel::setWashSkill(int32_t userCardId, int32_t material, int32_t skillId, Answer done) {
  send(UrlConfig::SET_WASH_SKILL,
       Json{{"SkillId", id(skillId)}, {"UserCardId1", id(userCardId)}, {"UserCardId2", id(material)}}, std::move(done),
       true);
}

}  // namespace card::evolution
