#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::treating {

// The card-chip requests: the chip list, a compose, the deck list, the
// player's cards and a decomposition. Each shows the busy overlay and hands
// its successful answer to the callback given with the call; error answers
// stop at the answer filter. It keeps the set of the cards in the player's
// decks and the card and coins of the compose in flight.
class CardTreatingModel : public ria::Model<CardTreatingModel> {
 public:
  using Answer = std::function<void(const platform::Json& answer)>;

  // The user-card ids (as text) of every card in any deck, rebuilt from
  // each deck-list answer.
  std::set<std::string> cardIds;
  // The card and the coins of the compose in flight.
  int32_t composeCardId = 0;
  int32_t gold = 0;

  void getComposeInfoReq(Answer done);
  // chipId: the CardId of the entry, as text; useSuper: the universal
  // switch.
  void composeReq(const std::string& chipId, bool useSuper, int32_t coins, Answer done);
  void getUserCardGroup(Answer done = {});
  void getUserCards(Answer done);
  void decomposeReq(int32_t userCardId, Answer done);
};

}  // namespace card::treating
