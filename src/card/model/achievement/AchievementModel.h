#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::achievement {

class AchievementInfoVo;

// The achievements' requests: the catalogue, the player's progress and a
// claim. Each shows the busy overlay; error answers stay with the answer
// filter.
class AchievementModel {
 public:
  using List = std::vector<std::shared_ptr<AchievementInfoVo>>;
  using Listed = std::function<void(const List& records, int done, int total)>;
  using Reply = std::function<void(const platform::Json& answer)>;

  static AchievementModel& getInstance();

  // The catalogue, then the player's progress; listed gets the joined list.
  void getAchReq(Listed listed);
  void getUserAch();
  void getAchievementReward(int32_t achievementId, Reply reply);

  // The catalogue (ACHIEVEMENT_URL's "Achievement") joined with the
  // player's entries (GET_USER_ACHIEVEMENT's): reached ones first, the one
  // latest in the catalogue on top, then the others in catalogue order.
  static List join(const platform::Json& catalogue, const platform::Json& progress, int& done);

 private:
  platform::Json catalogue_;
  Listed listed_;
};

}  // namespace card::achievement
