#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/BitmapData.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace card::battle {

class CorpsBattleMap;
class CorpsBattleView;
class CorpsBattleVideo;

// The corps battle for the fifteen territories: it owns the territory map,
// the replay screen and the video list, parks the main screen while one of
// them shows, counts the line-up down and polls for the battle data, and
// steps the server's rounds through the replay states. CorpsBattleModel's
// answers arrive at its methods.
class CorpsBattleController : public ria::Controller<CorpsBattleController> {
 public:
  using Json = platform::Json;

  static constexpr int STATE_WAIT = 0;
  static constexpr int STATE_LINE_UP = 1;
  static constexpr int STATE_START = 2;
  static constexpr int STATE_INIT_DATA = 3;
  static constexpr int STATE_PARSE_ROUNDITEM = 4;
  static constexpr int STATE_RUNNING_ROUNDITEM = 5;
  static constexpr int STATE_RESET_CORPS_LIST = 6;
  static constexpr int STATE_OVER = 7;
  static constexpr int REQUEST_TIME_INTERVAL = 5;
  static constexpr int REQUEST_FIGHT_NUM = 20;

  // What the corps battle reaches of other features.
  struct Hooks {
    // Where the corps screens go (default: the application's main clip).
    std::function<platform::DisplayObjectContainer*()> mainLayer;
    // The chat window moved onto the replay screen at that height with the
    // legion tab, or back to the lobby (nullptr) (default: the chat's
    // changeParent).
    std::function<void(platform::DisplayObjectContainer* into, double y)> moveChat;
    // A recorded battle replayed under a fight type (default: VideoModel's
    // requestFightVideo with the replay address rule).
    std::function<bool(const std::string& url, int type)> playVideo;
    // The arena hub shown again, after a replay took its screen down
    // (default: ArenaController's showUI).
    std::function<void()> backToHub;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();
  static const ria::ActionTable<CorpsBattleController>& actions();
  // Start-up wiring: the arena hub's legion button, the back key.
  static void installServices();
  // The hooks or their defaults.
  static bool playVideo(const std::string& url, int type);
  static void moveChat(platform::DisplayObjectContainer* into, double y);

  CorpsBattleController();
  ~CorpsBattleController() override;

  int state = STATE_WAIT;
  int index = 0;
  int roundItemCount = 0;
  int32_t selectedMapId = 0;
  bool canDragMap = true;
  int64_t millisTime = 0;
  int second = 0;
  int count = 0;
  // The map's place and zoom when it last closed.
  struct MapPlace {
    double x = 0, y = 0, scaleX = 0.5, scaleY = 0.5;
  };
  std::optional<MapPlace> previousPoint;
  std::array<std::shared_ptr<platform::BitmapData>, 5> raceIcon;
  // Uids lined up on the attack side ([0]) and the defence side ([1]).
  std::array<std::vector<int32_t>, 2> lineArray;
  std::vector<CorpsVideoItem> videoList;
  CorpsBattleData data;

  CorpsBattleMap* map() const { return map_.get(); }
  CorpsBattleView* view() const { return view_.get(); }
  CorpsBattleVideo* video() const { return video_.get(); }
  size_t parkedCount() const { return container_.size(); }

  // The map and the sign-up.
  void initBattleMapData(const Json& answer);
  bool hasOccupyMap() const;
  void openSignPopupBox(const Json& answer);
  void openPricePopupBox();
  void openFightPopupBox(bool fight = true, bool watch = true);
  void responseSign(const Json& answer);
  void showMap();
  void hideMap();
  void hideCorpsBattleMapView();
  // The territory record of an id on the current record, nullptr for none.
  CorpsMapItem* mapItem(int32_t id);

  // The battle.
  void enterBattle(const Json& answer);
  void initBattleData(const Json& answer);
  void updateSignState(const Json& push);
  void updateRoundItemCount(const std::string& reason);
  void update();
  void showCorpsBattleView();
  void hideCorpsBattleView();
  // The exit answer, whatever it holds, closes the screen.
  void hideCorpsBattleView(const Json& answer);
  void exitAction(int kind);
  void dispose();

  bool isInLineArray(int side, int32_t uid) const;
  size_t getLineArray(int side) const;
  void addToLineArray(int side, int32_t uid);
  void removeFromLineArray(int side, int32_t uid);

  // The videos.
  void showCorpsBattleVideo(const Json& answer);
  void responseCorpsBattleVideo(const Json& answer);
  void hideCorpsBattleVideo();

  // The back key: true when an open corps screen took it.
  bool backKey();

  // A screen part taken off: kept until the next frame, since the tap that
  // closed it may still be travelling up from one of its buttons.
  void discard(std::unique_ptr<platform::DisplayObject> part);

  // The race figures a fighter of that race shows (shared by all).
  std::shared_ptr<platform::BitmapData> racePicture(int race) const;

 private:
  void park();
  void restore();
  void lineUpTick();
  void startRound();
  platform::DisplayObjectContainer* mainLayer() const;
  // A replay from the video list took the arena hub's screen down, as every
  // battle does: leaving the map brings the hub back.
  bool hubTakenDown_ = false;

  platform::WeakRef<CorpsBattleMap> map_;
  platform::WeakRef<CorpsBattleView> view_;
  platform::WeakRef<CorpsBattleVideo> video_;
  std::vector<std::unique_ptr<platform::DisplayObject>> container_;
  std::vector<std::unique_ptr<platform::DisplayObject>> discarded_;
};

}  // namespace card::battle
