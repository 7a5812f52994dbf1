#pragma once
#include <map>
#include <string>

namespace testsupport {

// What the local world remembers of worship: each category worshipped (its
// next list answer carries the cooldown and one more worship today) and the
// coins gained (they follow into the profile). A worship answer's data may
// name the cooldown under the helper key "Cooldown" (seconds), which never
// reaches the client.
class WorshipWorldState {
 public:
  using Params = std::map<std::string, std::string>;
  // Rewrites the answer of a request it concerns; the caller holds the
  // world's lock. The profile's coins are rewritten after the temple's.
  void apply(const std::string& script, const std::string& doValue, const Params& params, std::string& body);

 private:
  std::map<long long, long long> cooldowns_, counts_;
  long long coins_ = 0;
};

}  // namespace testsupport
