#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Geom.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::battle {

// One fighter of the corps battle's replay: its race figure, its name, its
// two HP bars and its own states. It waits in its area, walks to a lane,
// clashes, takes the hit its bars show and fades out when it leaves.
class CorpsPlayer : public platform::Sprite {
 public:
  static constexpr int STATE_WAIT = 0;
  static constexpr int STATE_READY = 1;
  static constexpr int STATE_MOVE = 2;
  static constexpr int STATE_FIGHT = 3;
  static constexpr int STATE_HURT = 4;
  static constexpr int STATE_HP_CHANGE = 5;
  static constexpr int STATE_DEADING = 6;
  static constexpr int STATE_DEAD = 7;
  static constexpr double kBarWidth = 50;
  static constexpr int kHurtFrames = 6;

  CorpsPlayer();
  ~CorpsPlayer() override;

  // The awaited events: arrival on a stage (entering state 1), a hit shown
  // (leaving state 5), and the end of a fade (state 7, "playerDead").
  std::function<void(CorpsPlayer&)> onArrived;
  std::function<void(CorpsPlayer&)> onReady;  // standing in state 3 after arriving
  std::function<void(CorpsPlayer&)> onHit;
  std::function<void(CorpsPlayer&)> onDead;

  FightUserItem playerVo;
  int stageId = -1;

  // figure: the shared race picture (none for a race above 4).
  void setPlayer(const FightUserItem& item, std::shared_ptr<platform::BitmapData> figure, int race);
  static int getRaceByUid(int32_t avatar);
  void setStateAfterMove(int state);
  void initHp(int32_t hero, int32_t cards);
  void updateHp(int32_t hero, int32_t cards);
  int getCurrentState() const { return state_; }
  void setState(int state);
  void setDestination(std::optional<platform::Point> p) { destination_ = p; }
  std::optional<platform::Point> getDestination() const { return destination_; }
  void update();
  void dispose();

  int race() const { return race_; }
  // The bars' shown lengths, 0 to 1.
  double heroBar() const;
  double cardsBar() const;
  int32_t heroHp() const { return hero_; }
  int32_t cardsHp() const { return cards_; }
  int32_t heroMax() const { return heroMax_; }

 private:
  void showNames(bool fighting);
  void drawBars();

  platform::Bitmap* figure_ = nullptr;
  platform::TextField* name_ = nullptr;
  platform::TextField* fightName_ = nullptr;
  platform::Sprite* hp_ = nullptr;
  platform::Sprite* heroBar_ = nullptr;
  platform::Sprite* cardsBar_ = nullptr;
  platform::Sprite* hurt_ = nullptr;
  int hurtFrame_ = 0;
  int state_ = -1;
  int next_ = -1;
  int race_ = 0;
  std::optional<platform::Point> destination_;
  int32_t hero_ = 0, cards_ = 0, heroMax_ = 0, cardsMax_ = 0, heroNew_ = 0, cardsNew_ = 0;
};

}  // namespace card::battle
