#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/pvp/PvpAnswers.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
}
namespace card::card {
class ItemBase;
}
namespace card::util {
class MenuSlide;
}

namespace card::pvp {

// The season's hall, once the decks exist: the deck in use with its cards
// and runes, the fights available and their recovery countdown, the zone,
// the wins, the extra draws left today, the cash and the time until the
// season's fights open. From it the player switches among four decks,
// deploys, resets the decks, draws extra cards, buys fights and enters the
// race.
class PvpCardGroupView : public ria::ViewComponent {
 public:
  // At this many fights the server restores no more over time.
  static constexpr int FIGHT_CAP = 5;
  static constexpr int MENU_ROWS = 4;

  PvpCardGroupView();
  ~PvpCardGroupView() override;
  const char* className() const override { return "PvpCardGroupView"; }

  void setGameTime(std::shared_ptr<platform::Json> record);
  void setGroupInfo(std::map<int32_t, PvpDeck> decks, int defaultGroupId);
  void setPvpInfo(const platform::Json& info);
  void setUpdateUserCash();
  void updateBattles(int nextCash);
  void updaeExtraTimes(int count);
  void switchGroupRes() {}
  void update();
  void dispose() override;

  // The player's taps.
  void enterRace();
  void buyBattles();
  void resetGroup();
  void deploy();
  void back();
  void openDeckMenu();
  void chooseDeck(int row);

  int currentGroupId() const { return currentGroupId_; }
  int fightCount() const;
  int fightPrice() const { return fightPrice_; }
  int recoverCountdown() const { return recover_; }
  bool glowShown() const { return glow_ != nullptr; }
  platform::MovieClip* glow() const { return glow_; }
  util::MenuSlide* menu() const { return menu_; }
  bool menuShown() const;
  std::vector<int32_t> orderedGroupIds() const;
  const std::vector<card::ItemBase*>& cardWidgets() const { return cardWidgets_; }

 private:
  void showDeck(const PvpDeck* deck);
  void clearDeck();
  void writeFightCount();
  void closeMenu();
  double restTime() const;

  platform::Sprite* ui_ = nullptr;
  std::shared_ptr<platform::Json> gameRule_;
  std::map<int32_t, PvpDeck> decks_;
  int currentGroupId_ = 0;
  platform::Json fightInfo_;
  int fightPrice_ = 0;
  int recover_ = 0;
  double tick_ = 0;
  std::vector<card::ItemBase*> cardWidgets_;
  std::vector<card::ItemBase*> runeWidgets_;
  platform::MovieClip* glow_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  bool disposed_ = false;
};

}  // namespace card::pvp
