#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// What the local world remembers of the player's crafting: the cards
// evolved and re-rolled (their evolved skills and re-roll counts), the
// cards consumed as materials or decomposed, the cards composed, the chips
// gained and spent and the coins the server took. The card list, the chip
// list and the profile's coins follow from them; the prices, skills and
// gains themselves come from the scenario's "evolution.<do>.json" and
// "cardchip.<do>.json" files (a price or preview per type in
// "<script>.<do>.<Type>.json", a decomposition per card in
// "cardchip.Decompose.<CardId>.json"; a gain whose ChipId is 0 is of the
// card decomposed). A scenario's "crafting.StaticCards.json" adds its
// cards to the static card table (or writes its fields over a card there).
//
// Like a server it refuses below the level gates: evolution below the
// profile's evolution_on (30 when the profile names none), the chips below
// level 30; and it refuses what the player no longer has.
class CraftWorldState {
 public:
  using Params = std::map<std::string, std::string>;
  using Reader = bool (*)(const void* world, const std::string& relative, std::string& out);

  static constexpr int kChipLevel = 30;
  static constexpr int kEvolutionLevel = 30;

  // Rewrites the answer of a request the crafting concerns (evolution,
  // the chips, the card list, the static cards, the profile); others are
  // left alone. The caller holds the world's lock.
  void apply(const std::string& script, const std::string& doValue, const Params& params, std::string& body,
             const void* world, Reader read);

 private:
  struct Evolved {
    std::string skillNew;
    int washTime = 0;
  };
  std::string refusal(const std::string& script, const Params& params, const void* world, Reader read) const;
  std::string cards(const std::string& body) const;
  std::string chips(const std::string& body) const;
  std::string staticCards(const std::string& body, const void* world, Reader read) const;
  std::string profile(const std::string& body) const;
  // The player's card by user-card id, from the card list as it stands.
  bool findCard(const std::string& userCardId, const void* world, Reader read, std::string& cardId, int& level,
                int& evolution, int& washTime) const;

  std::map<std::string, Evolved> evolved_;
  std::set<std::string> consumed_;
  // Composed cards: user-card id and card id, in order.
  std::vector<std::pair<int, int>> composed_;
  int nextCard_ = 900;
  // Chips by card id, as gained (+) and spent (-).
  std::map<int, int> chips_;
  // Universal cards used, by colour.
  std::map<int, int> supersUsed_;
  long long coinsSpent_ = 0;
};

}  // namespace testsupport
