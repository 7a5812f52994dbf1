#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::card {
class CardVo;
}

namespace card::evolution {

using CardPtr = std::shared_ptr<card::CardVo>;

// What an evolution, a re-roll or a chosen skill gives back: the card's new
// evolved skills (ids joined by "_"), the skill level text to show as it
// comes, and the coins the server took.
struct EvoSkillResult {
  std::string skillNew;
  std::string skillLevel;
  int32_t coins = 0;
};

// The price of an evolution or re-roll.
struct EvoPrice {
  int32_t coins = 0;
  std::string skillLevel;
};

// The readers of the evolution answers and the rules that pick targets and
// materials out of the player's cards. Whatever an answer holds they give a
// well-formed result: a missing field reads as its default, a card whose
// CardId the static table lacks is never listed.
class EvolutionAnswers {
 public:
  static constexpr int MODE_EVOLVE = 0;
  static constexpr int MODE_REROLL = 1;
  // A card evolves at exactly this level.
  static constexpr int32_t EVOLVE_LEVEL = 10;

  // The universal cards stand in for any card of colour 3, 4 and 5.
  static constexpr int32_t UNIVERSAL_3 = 6001;
  static constexpr int32_t UNIVERSAL_4 = 6002;
  static constexpr int32_t UNIVERSAL_5 = 6003;
  static bool isUniversal(int32_t cardId);
  // The colour a universal card stands in for; 0 for any other card.
  static int32_t universalColour(int32_t cardId);

  // data.Color of the colour-limit answer.
  static int32_t color(const platform::Json& answer);
  static EvoPrice price(const platform::Json& answer);
  static EvoSkillResult skillResult(const platform::Json& answer);
  // data.SkillNews: up to three skill ids, as a list of ids or one "_"-joined
  // text; pieces that are not positive ids are left out.
  static std::vector<int32_t> skillOffers(const platform::Json& answer);

  // The targets of a card-list answer (data.Cards), in answer order: cards
  // whose static colour is not above evoColor, in a deck when inDeckOnly,
  // and evolved (re-roll) or unevolved at exactly level 10 (evolution).
  static std::vector<CardPtr> targets(const platform::Json& answer, int mode, int32_t evoColor, bool inDeckOnly,
                                      const std::set<std::string>& deckIds);
  // The materials for the target, in answer order: another card of the
  // target's kind or the universal card of its colour, never one in a deck;
  // for an evolution an unevolved card of level 10 or more, or the universal
  // card at any level.
  static std::vector<CardPtr> materials(const platform::Json& answer, const card::CardVo& target, int mode,
                                        const std::set<std::string>& deckIds);
};

}  // namespace card::evolution
