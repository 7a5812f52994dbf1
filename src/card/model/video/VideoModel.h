#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "ria/model/Model.h"

namespace card::video {

// Battle replays: the list requests of the stage strategy videos and of the
// arena, peak-arena, faction and cross-server records, and the fetch of one
// record by the id a faction or cross-server list gives. Each request shows
// the busy overlay; the answers go to VideoController's lists, a record to
// the battle playback under its replay fight type.
class VideoModel : public ria::Model<VideoModel> {
 public:
  // The replay list of a stage at its star count.
  void requestStageVideoData(const std::string& stageId, int32_t star);
  void requestArenaVideoData();
  void requestFactionBattleVideoData();

  // --- the rest of the replay requests ---
  // The cross-server battle's server for a record by id: its root, and the
  // signature and time it issued this session.
  struct BattleServer {
    std::string domain;
    std::string sign;
    std::string time;
  };
  struct Hooks {
    // Whether the faction map's records are the cross-server battle's (its
    // fight type 1) rather than the faction battle's (0). Default: 0.
    std::function<int()> factionFightType;
    // The cross-server battle server named this session. Default: none,
    // and a cross-server record is not fetched.
    std::function<BattleServer()> battleServer;
    // One more replay host besides the game server and the settings'
    // pvp_replay_hosts. Default: none.
    std::function<std::string()> replayHost;
  };
  static Hooks& hooks();

  void requestPeakArenaVideoData();
  // A faction (fight type 16) or cross-server (18) record by its id.
  void requestFactionBattleVideo(const std::string& id);
  // A record by the address a list gave, played under that fight type. The
  // address is fetched only over http or https from the game server, the
  // replay host of the settings or the battle server named this session;
  // any other shows a clear error and fetches nothing. True when it went.
  bool playRecord(const std::string& url, int32_t type);
  // Whether playRecord would fetch that address.
  static bool isReplayAddress(const std::string& url);
  // A recorded battle played back as fight type `type` (the card
  // tournament's replays): the address goes through playRecord's check.
  // False when refused.
  bool requestFightVideo(const std::string& url, int type);
};


}  // namespace card::video
