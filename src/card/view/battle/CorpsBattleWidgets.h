#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::battle {

class CorpsPlayer;

// One lane of the replay: its two fighters and the clash of their weapons.
class CorpsFightStage : public platform::Sprite {
 public:
  static constexpr int kEffectFrames = 10;
  CorpsFightStage();
  void setLeftPlayer(CorpsPlayer* p) { left_ = p; }
  void setRightPlayer(CorpsPlayer* p) { right_ = p; }
  CorpsPlayer* leftPlayer() const { return left_; }
  CorpsPlayer* rightPlayer() const { return right_; }
  void forget(const CorpsPlayer* p);
  bool isPlayerAllReady() const;
  // The weapon pair of a race: spear, sword, axe, sickle (0 to 3).
  static int weaponOf(int race);
  void playFightEffect();
  bool playing() const { return !effects_.empty(); }
  // The pairs the last clash showed, left and right.
  std::array<int, 2> lastWeapons() const { return weapons_; }
  void update();
  void dispose();
  // The anchor of a side (the middle of mc_left or mc_right, 15 px above
  // its bottom), in the stage's coordinates.
  platform::Point anchor(bool left) const;

 private:
  CorpsPlayer* left_ = nullptr;
  CorpsPlayer* right_ = nullptr;
  std::vector<platform::Sprite*> effects_;
  int frame_ = 0;
  std::array<int, 2> weapons_{-1, -1};
};

// The winner banner: the winner's name with its side's glow and the
// legion label, which fade in once the banner has played.
class CorpsWinAnimation : public platform::Sprite {
 public:
  static constexpr int kFrames = 24;
  CorpsWinAnimation();
  void setCorpsName(const std::string& name, bool attackerWon);
  void win();
  void update();
  void hide();
  bool isPlay() const { return playing_; }
  int frame() const { return frame_; }
  void dispose() {}

 private:
  platform::TextField* name_ = nullptr;
  platform::TextField* corps_ = nullptr;
  bool playing_ = false;
  int frame_ = 0;
};

// One side's fighters: a grid of 5 rows by 4 columns with a queue behind
// each row, the fighters sent to the lanes, and the ones that left, kept
// for reuse.
class CorpsWarriorsArea : public platform::Sprite {
 public:
  static constexpr int kRows = 5;
  static constexpr int kCols = 4;
  static constexpr int kStartFrames = 8;
  struct Found {
    CorpsPlayer* player = nullptr;
    int rowId = -1, colId = -1, stageId = -1;
  };
  // Race pictures by race (shared); the view's handlers of the fighters'
  // events.
  struct Events {
    std::function<std::shared_ptr<platform::BitmapData>(int race)> figure;
    std::function<void(CorpsPlayer&)> arrived, ready, hit, dead;
  };

  explicit CorpsWarriorsArea(bool isLeft, Events events);
  ~CorpsWarriorsArea() override;
  bool isLeft() const { return left_; }
  void setCorpsName(const std::string& name);
  void setNum(int n);
  void updateNum(bool down = true);
  int num() const { return num_; }
  void setCorpsPlayers(const std::vector<FightUserItem>& list);
  std::optional<Found> getCorpsPlayer(int32_t uid) const;
  // The row's start effect, then its front fighter walks to its
  // destination.
  void startOff(CorpsPlayer& named, int row);
  // A fighter arrived on its lane: the row moves up with the next queued.
  void fighterPlaced(CorpsPlayer& p);
  void changeStagePos(CorpsPlayer& p);
  void collectDeadPlayer(CorpsPlayer& p);
  void addPlayer(const FightUserItem& item);
  void delPlayer(int32_t uid);
  bool isAreaReady() const;
  void update();
  void dispose();

  platform::Point cellPoint(int row, int col) const;
  int frontCol() const { return left_ ? kCols - 1 : 0; }
  CorpsPlayer* cell(int row, int col) const { return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  const std::deque<FightUserItem>& queue(int row) const { return queues_[static_cast<size_t>(row)]; }
  size_t poolSize() const { return pool_.size(); }
  size_t madeCount() const { return made_; }

 private:
  CorpsPlayer* take(const FightUserItem& item);
  // Columns from the front backwards.
  int colAt(int k) const { return left_ ? kCols - 1 - k : k; }
  void moveRowUp(int row);

  bool left_;
  Events events_;
  platform::TextField* name_ = nullptr;
  platform::TextField* num_text_ = nullptr;
  int num_ = 0;
  std::array<std::array<CorpsPlayer*, kCols>, kRows> cells_{};
  std::array<std::deque<FightUserItem>, kRows> queues_;
  std::array<int, kRows> starting_{};  // frames of a start effect left, 0 none
  std::array<CorpsPlayer*, kRows> starter_{};
  std::vector<CorpsPlayer*> onStage_;
  std::vector<CorpsPlayer*> pool_;
  size_t made_ = 0;
};

}  // namespace card::battle
