#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// What the local world remembers of selling and of the temple: the cards
// and runes sold (they leave the lists), the coins they brought, spent on
// meditating and gained by the one-key settlement (they follow into the
// profile), and the awards laid on the board since the last settlement
// (they come back with the next entering). The awards a meditation gives,
// each master's price and a settlement's gain are the scenario's: the
// meditation answer's data may list "AwardItems" (handed out in turn) and
// "Costs" (by master number), the settlement's "Gain"; those helper keys
// never reach the client.
class TempleWorldState {
 public:
  using Params = std::map<std::string, std::string>;
  // Rewrites the answer of a request it concerns; the caller holds the
  // world's lock.
  void apply(const std::string& script, const std::string& doValue, const Params& params, std::string& body);

 private:
  std::set<std::string> soldCards_, soldRunes_;
  // The price last answered for a choice (its card and rune ids).
  std::map<std::string, long long> prices_;
  long long coinsDelta_ = 0;
  // The profile's coins as the scenario gives them, once seen.
  long long baseCoins_ = -1;
  std::vector<std::string> board_;  // award entries as JSON texts
  int meditations_ = 0;
};

}  // namespace testsupport
