#pragma once
#include <functional>

#include "card/model/user/UserInfo.h"

namespace card::guide {

// The feature tutorials that the profile model's check order asks for by
// kind (UserInfo::Hooks featureGuide and startFeatureGuide come here): the
// owner of each kind registers its due test, its start and whether it is
// running, once, at start-up. A kind nobody registered is never due and
// never running.
class FeatureGuideTable {
 public:
  using Kind = user::UserInfo::FeatureGuide;
  using Due = std::function<bool(int level)>;
  using Start = std::function<void(int step)>;
  using Running = std::function<bool()>;

  static void set(Kind kind, Due due, Start start, Running running = {});
  static bool due(Kind kind, int level);
  static void start(Kind kind, int step);
  static bool running(Kind kind);
  // The profile's two hooks pointed at this table.
  static void fill(user::UserInfo::Hooks& profile);
};

}  // namespace card::guide
