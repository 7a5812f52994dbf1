#pragma once
#include <cstdint>
#include <string>

#include "ria/model/Model.h"

namespace card::video {

// Battle replays. So far it offers the replay-list requests that a replay
// comes back to when it is left; they come with the replay feature.
class VideoModel : public ria::Model<VideoModel> {
 public:
  // The replay list of a stage at its star count.
  void requestStageVideoData(const std::string& stageId, int32_t star) {
    (void)stageId;
    (void)star;
  }
  void requestArenaVideoData() {}
  void requestFactionBattleVideoData() {}
};

}  // namespace card::video
