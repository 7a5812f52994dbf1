#pragma once
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/KeyedHash.h"
#include "ria/model/Model.h"

namespace card::card {
class CardVo;
class RuneVo;
}  // namespace card::card

namespace card::illustrated {

// The compendium's lists and its owned-ids requests. cardIlls holds a copy
// of every card of races 1 to 4, grouped by race in that order and each
// group by colour ascending; runeIlls the same for runes by property. The
// settings screen maps an avatar position back to a card through cardIlls,
// so the order changes only when the lists are rebuilt.
class IllustratedModel : public ria::Model<IllustratedModel> {
 public:
  using Ids = std::vector<int32_t>;
  using IdSet = std::unordered_set<int32_t, platform::KeyedHash>;

  std::vector<std::shared_ptr<card::CardVo>> cardIlls;
  std::vector<std::shared_ptr<card::RuneVo>> runeIlls;

  // Built on first use, which comes after the static game data is loaded.
  IllustratedModel();

  // Ask for the player's card or rune ids under the busy overlay; the answer
  // goes to the controller's addView.
  void getUserCard();
  void getUserRune();
  // Rebuilds both lists from the static tables.
  void clear();

  // The owned ids of an answer: cards with a record of races 1 to 4 (others
  // skipped, logged once per answer), runes all of them.
  static void ownedCards(const platform::Json& answer, Ids& ids, IdSet& set);
  static void ownedRunes(const platform::Json& answer, Ids& ids, IdSet& set);
};

}  // namespace card::illustrated
