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

  // A recorded battle played back as fight type `type`: posted under the
  // busy overlay to the record's own address and handed to the battle
  // screen. Only an http or https address on the game server's host or on a
  // replay host of the settings is fetched; anything else is refused with a
  // tip. False when refused.
  bool requestFightVideo(const std::string& url, int type);
};

}  // namespace card::video
