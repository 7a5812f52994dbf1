#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The war-zone season as the local world plays it: where the player stands
// (drafting, deploying, in the hall), the cards drafted so far, the extra
// draws used, the skills chosen and the deck saved. The answers come from
// the scenario's "pvp.<do>.json" files; this only rewrites the fields that
// follow from what the player did, so that a whole season can be played
// from any stage a scenario starts in. It holds no game rules: the offers
// come in the order the scenario lists them ("OfferList" and "ExtraOffers"
// of pvp.ChoiceCard.json), a fight's record is "pvp.Fight.<Opponent>.json"
// when the scenario has one.
class PvpSeason {
 public:
  using Params = std::map<std::string, std::string>;
  using Reader = bool (*)(const void* world, const std::string& relative, std::string& out);

  // Rewrites the answer (already read from the scenario) of a "pvp.php"
  // request.
  void apply(const std::string& doValue, const Params& params, std::string& body, const void* world, Reader read);

 private:
  struct Deck {
    int groupId = 0;
    std::string userCardIds, runeIds;
  };
  void start(const void* world, Reader read);
  std::string offerNow() const;
  int schedule() const;

  std::mutex mutex_;
  bool started_ = false;
  // The scenario's offers, in order, and the stage it starts in.
  std::vector<std::string> offers_;
  std::vector<std::string> extraOffers_;
  int startSchedule_ = 2;
  int startExtra_ = 0;
  bool touched_ = false;
  // Drafted card ids, in the order taken.
  std::vector<int> picks_;
  size_t extraUsed_ = 0;
  std::string pendingExtra_;
  bool extraPending_ = false;
  std::map<std::string, std::string> skills_;
  std::optional<Deck> deck_;
  int bought_ = 0;
};

}  // namespace testsupport
