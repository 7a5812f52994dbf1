#pragma once
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::card {
class ItemBase;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::pvp {

// One opponent of the race: portrait, zone, score, name, win rate and the
// mark of the last fight against them.
class PvpRaceItem : public platform::Sprite {
 public:
  PvpRaceItem();
  const char* className() const override { return "PvpRaceItem"; }
  void setData(const platform::Json& row, int selected);
  void setSelected(bool on);
  int opponent = 0;
};

// The race: the opponents the server offers, the player's standing (zone,
// rank, score, wins, heading up or down), the reward for reaching the next
// zone and the fights left with their recovery countdown.
class PvpGameView : public ria::ViewComponent {
 public:
  static constexpr int FIGHT_CAP = 5;

  PvpGameView();
  ~PvpGameView() override;
  const char* className() const override { return "PvpGameView"; }

  void setPlayers(const std::vector<platform::Json>& opponents);
  void setBattleInfo(const platform::Json& info, int recoverCd);
  void updateBattles(int nextCash);
  void update();
  void dispose() override;

  // The player's taps.
  void select(PvpRaceItem* row);
  void fight();
  void buyBattles();

  int selectedOpponent() const { return selected_; }
  int fightCount() const { return fightCount_; }
  int fightPrice() const { return fightPrice_; }
  int recoverCountdown() const { return recover_; }
  int zone() const { return zone_; }
  util::VerticalAchSlide* list() const { return list_; }
  card::ItemBase* rewardItem() const { return rewardItem_; }

 private:
  void writeFightCount();
  void showReward(const platform::Json& award);
  void clearReward();

  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  PvpRaceItem* selectedRow_ = nullptr;
  int selected_ = 0;
  int fightCount_ = 0;
  int zone_ = 0;
  int fightPrice_ = 0;
  int recover_ = 0;
  double tick_ = 0;
  card::ItemBase* rewardItem_ = nullptr;
  int rewardSize_ = 0;
  platform::DisplayObject* rewardIcon_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::pvp
