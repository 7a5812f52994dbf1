#pragma once
#include <map>
#include <string>

namespace testsupport {

// What the local world remembers of the arena between requests: the ranked
// challenges bought (each dearer by the scenario's step), the cooldowns
// cleared until the next fight of their kind, the ranked fights fought and
// the diamonds spent. The profile's RankTimes and Cash, and the rival
// lists' cooldowns and price, follow from them; every other figure comes
// from the scenario's files.
class ArenaWorldState {
 public:
  // Rewrites the answer of an arena request or of the profile; others are
  // left alone. The caller holds the world's lock.
  void apply(const std::string& script, const std::string& doValue, std::string& body);

 private:
  int bought_ = 0;
  int fought_ = 0;
  long long spent_ = 0;
  long long nextPrice_ = 0;
  bool rankCooldownCleared_ = false;
  bool freeCooldownCleared_ = false;
};

}  // namespace testsupport
