#pragma once
#include <map>
#include <string>

namespace testsupport {

// What the local world remembers of the world boss between requests: where
// the line-up's status answers stand (a status file may list them in turn
// under "sequence", counted from the last line-up, the last repeating), the
// automatic fights answered (the result list shows its "earlier" rows and
// one more for each), the HP that the chat's pushes named last, and the
// diamonds spent. Every other figure comes from the scenario's files.
class BossWorldState {
 public:
  using Params = std::map<std::string, std::string>;

  // Rewrites the answer of a world-boss request or of the profile; others
  // are left alone. The caller holds the world's lock.
  void apply(const std::string& script, const std::string& doValue, const Params& params, std::string& body);
  // A push of the boss's HP went out.
  void hpPushed(long long hp) { hp_ = hp; }

 private:
  int statusAsked_ = 0;
  int autoFights_ = 0;
  long long hp_ = -1;
  long long spent_ = 0;
};

}  // namespace testsupport
