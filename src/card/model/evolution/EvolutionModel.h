#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::evolution {

// The evolution and re-roll requests. Each shows the busy overlay and
// hands its successful answer to the callback given with the call; error
// answers stop at the answer filter. The user-card ids travel as decimal
// text. It keeps the set of the cards in the player's decks.
class EvolutionModel : public ria::Model<EvolutionModel> {
 public:
  using Answer = std::function<void(const platform::Json& answer)>;
  // Type of the price and preview requests.
  static constexpr int TYPE_EVOLVE = 1;
  static constexpr int TYPE_REROLL = 2;

  // The user-card ids (as text) of every card in any deck; rebuilt from
  // each deck-list answer, empty until the first.
  std::set<std::string> cardIds;

  void getEvoColor(Answer done);
  // Rebuilds cardIds, then done (when given).
  void getCardGroup(Answer done = {});
  void getUserCards(Answer done);
  void evoGetCoins(int type, int32_t target, int32_t material, Answer done);
  void previewReq(int32_t target, int32_t material, int type, Answer done);
  void evolution(int32_t target, int32_t material, Answer done);
  void rushSkill(int32_t target, int32_t material, Answer done);
  void getSkills(int32_t userCardId, Answer done);
  void refreshSkills(int32_t userCardId, Answer done);
  void setWashSkill(int32_t userCardId, int32_t material, int32_t skillId, Answer done);
};

}  // namespace card::evolution
