#pragma once
#include <map>
#include <set>
#include <string>

namespace testsupport {

// What the local world remembers of the feature tutorials, in a scenario
// whose state.json has a "guides" object: every progress value saved
// (EditFreshStep, shown in the profile's FreshStep afterwards), and the
// gifts that some of those saves hand out. Each entry of "guides" is named
// by the saved field ("4_5") and holds the answer's data ("answer"), the
// card and rune records the gift adds to the player's lists ("cards",
// "runes") and the coins it adds to the profile ("coins"):
//
//   {"guides": {"4_5": {"answer": {"Runes": 901},
//                       "runes": [{"UserRuneId": 901, "RuneId": 11, "Level": 0, "Exp": 0}]}}}
//
// A gift is handed out once; a second save of the same field answers with
// its data again but adds nothing.
class GuideWorldState {
 public:
  using Reader = bool (*)(const void* world, const std::string& relative, std::string& out);

  // Rewrites the answer of a progress save, of the profile and of the card
  // and rune lists; other requests are left alone. The caller holds the
  // world's lock.
  void apply(const std::string& script, const std::string& doValue, const std::string& freshStep, std::string& body,
             const void* world, Reader read);
  // The gifts handed out so far added to a card list ("card",
  // "GetUserCards") or rune list ("rune", "GetUserRunes") answer.
  std::string withGifts(const std::string& script, const std::string& doValue, const std::string& body) const;

 private:
  bool on(const void* world, Reader read);
  std::string guidesText_;
  int on_ = -1;  // -1 not read yet
  std::map<std::string, int> saved_;
  std::set<std::string> given_;
  long long coins_ = 0;
};

}  // namespace testsupport
