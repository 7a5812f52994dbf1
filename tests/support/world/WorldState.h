#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "support/world/ActivitiesWorldState.h"
#include "support/world/ArenaWorldState.h"
#include "support/world/BossWorldState.h"
#include "support/world/CraftWorldState.h"
#include "support/world/GuideWorldState.h"
#include "support/world/TempleWorldState.h"
#include "support/world/WorshipWorldState.h"

namespace testsupport {

// The little the local world remembers between requests, so that a saved
// deck reopens and an enhanced card keeps its level: the decks saved, the
// levels and experience that enhancements gave, with the materials they
// consumed, and the role a new player created (its name and sex then stand
// wherever an answer names the player, and the next login finds the role
// made). Everything else still comes from the scenario's files; the world
// computes no result itself (an enhancement's level is the one its answer
// file gives).
class WorldState {
 public:
  using Params = std::map<std::string, std::string>;
  using Reader = bool (*)(const void* world, const std::string& relative, std::string& out);

  // Rewrites the answer (already read from the scenario) of a game request
  // that the state concerns; other requests are left alone.
  void apply(const std::string& script, const std::string& doValue, const Params& params, std::string& body,
             const void* world, Reader read);
  // The created role's name for a chat login of that user id, or the name
  // the login gave.
  std::string chatName(const std::string& uid, const std::string& given) const;
  // The chat pushed the world boss's HP.
  void bossHpPushed(long long hp) {
    std::lock_guard<std::mutex> lock(mutex_);
    boss_.hpPushed(hp);
  }

 private:
  struct Deck {
    std::string cards, runes, type, name;
  };
  std::string deckList(const std::string& scenario, const void* world, Reader read) const;
  std::string userCards(const std::string& scenario) const;

  mutable std::mutex mutex_;
  std::map<int, Deck> decks_;
  int nextId_ = 1000;
  // By UserCardId: the level and experience an enhancement left.
  std::map<std::string, std::pair<int, int>> levels_;
  std::set<std::string> consumed_;
  struct Role {
    std::string uid, nickName;
    int sex = 0;
  };
  std::optional<Role> role_;
  void nameThePlayer(std::string& body) const;

  // The new-player chain, in a scenario whose state.json says
  // {"chain": true}: the stages won (raised by each battle that gains a
  // star), the lesson marks the server sets as the chain goes (the first
  // three stage battles, the two deck saves and the shop purchase), and
  // the tutorial progress saved.
  void chain(const std::string& script, const std::string& doValue, const Params& params, std::string& body,
             const void* world, Reader read);
  std::string chainStages(const std::string& scenario, const void* world, Reader read) const;
  std::string chainProfile(const std::string& scenario) const;
  int chainOn_ = -1;  // -1 not read yet
  std::map<std::string, int> stagesWon_;
  std::set<int> marks_;
  // The tutorial progress saved, in every scenario: later profiles carry it.
  void tutorialProgress(const std::string& script, const std::string& doValue, const Params& params,
                        std::string& body);
  std::map<std::string, int> freshSteps_;
  // The arena's purchases and fights.
  ArenaWorldState arena_;
  // The activities panel's claims and the sign-in count.
  ActivitiesWorldState activities_;
  // The world boss's line-up, automatic fights and HP.
  BossWorldState boss_;
  // The stages explored: a stage's own exploration answer is given once,
  // later explorations of it find what the general answer says.
  std::set<std::string> explored_;
  // Evolution and the card chips.
  CraftWorldState craft_;
  // The feature tutorials' saves and gifts.
  GuideWorldState guides_;
  // Selling and the temple.
  TempleWorldState temple_;
  // Worship's cooldowns, counts and coins.
  WorshipWorldState worship_;
};

}  // namespace testsupport
