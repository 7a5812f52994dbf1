#pragma once
#include <map>
#include <set>
#include <string>

namespace testsupport {

// What the local world remembers of the activities panel between
// requests: the events whose award was claimed (they list with CanAward
// 0), the welfare rows claimed (Get 1 on a level row, 2 on a pay row), the
// lasting-login days received (status 2; the claim's and the profile's
// lasting-login state is 2 while a day can still be claimed, else 1), and
// that the sign-in count of a profile answer is reported once (later
// answers carry 0, as after the day's first login).
class ActivitiesWorldState {
 public:
  using Params = std::map<std::string, std::string>;
  // Rewrites the answer of a request that the state concerns; the caller
  // holds the world's lock.
  void apply(const std::string& script, const std::string& doValue, const Params& params, std::string& body);

 private:
  std::set<std::string> claimedEvents_;
  std::set<std::string> levelClaims_;
  std::set<std::string> payClaims_;
  std::set<int> receivedDays_;
  // Days the last lasting-login list offered for a claim.
  std::set<int> claimableDays_;
  bool listSeen_ = false;
  bool signInReported_ = false;
};

}  // namespace testsupport
