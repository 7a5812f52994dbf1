#pragma once
#include <memory>
#include <string>

#include "card/view/factionBattle/FactionScreen.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform
namespace card::util {
class VerticalAchSlide;
class HorizontalAchSlide;
}  // namespace card::util

namespace card::factionBattle {

class FactionBattleMap;
class ExchangeItemBanner;
class FactionBattleBuffView;

// The faction battle's one full screen: the sign-up, map, over, tools
// shop, mystery shop and player-list panels, one at a time, each tap
// turned into a controller action. Over the map it shows the notices of
// the controller's queue one at a time and draws the camps' stone bar; over
// any panel, when asked, the list of the buffs the player has bought.
class FactionBattleView : public FactionScreen {
 public:
  static constexpr double kBarLength = 272;
  static constexpr double kFadeStep = 0.002;
  // The battle chat's tip stands this far right while the map is fitted.
  static constexpr double kFittedChatTipX = 100;
  static constexpr double kCollectCountdownX = 823;
  // The cross-server battle's server numbers, drawn in digits of the third
  // style, are shown at this scale.
  static constexpr double kServerNumberScale = 0.7;

  FactionBattleView();
  ~FactionBattleView() override;
  const char* className() const override { return "FactionBattleView"; }

  void updateStatus(int state) override;
  int getStatus() const override { return status_; }
  int previousStatus() const { return previous_; }
  void update() override;
  void updateCollectTime() override;
  void updateFactionBattleTime() override;
  void updatePlayerInfo() override;
  void updateUserMilitary() override;
  void updateFactionInfoBar() override;
  void updateOverPanel() override;
  void countMapToolTime() override;
  void updateCash() override;
  void setFactionPlayersInfo(const Json& answer, int camp) override;
  void updateMysteryShopItems(const Json& answer) override;
  void showBuff(const Json& buffs) override;
  void setPhaseTitle(const std::string& text) override;
  void setWaitingTips(bool faction, bool crossServer) override;
  void setBtnStatus(int status) override;
  void playResult(const std::string& winnerName) override;
  void setBuffIcon(const std::array<bool, 3>& flags) override;
  void openAllMapPointInfo() override;
  void closeAllMapPointInfo() override;
  void updateCastleData() override;
  void setPlayerPos(int castleId, bool animate = true) override;
  void walkPlayerTo(int castleId) override;
  void takeChat(const std::function<void(platform::DisplayObjectContainer*)>& place) override;
  void dispose() override;

  // The zoom buttons' work: the castle map fitted to the screen, or back at
  // full size; when it does so, the buttons switch, the controller keeps
  // the choice and the chat tip moves beside the map. False, and nothing
  // changed, when the map refuses (it moves, or is at that zoom already).
  bool zoomIn();
  bool zoomOut();

  // The stone bar's boundary from the blue bar's left edge: the middle
  // when both are 0, else red's share of the bar.
  static double barOffset(int32_t red, int32_t blue);
  // One notice of a banner entry: the line, the stones, the points.
  struct Notice {
    std::string line;
    std::string stones;
    std::string points;
    bool text = false;
  };
  static Notice noticeOf(const Json& entry);

  FactionBattleMap* map() const { return map_; }
  platform::Sprite* overlay() const { return overlay_; }
  platform::Sprite* banner() const { return banner_; }
  int selectedTool() const { return selectedTool_; }
  int selectedItem() const { return selectedItem_; }
  util::VerticalAchSlide* toolsList() const { return toolsList_; }
  util::HorizontalAchSlide* itemList() const { return itemList_; }
  FactionBattleBuffView* buffView() const { return buff_; }
  bool winnerShowing() const { return winFrames_ > 0 || winVisible_; }

 private:
  void tapped(platform::DisplayObject* target);
  bool inside(platform::DisplayObject* target, platform::DisplayObject* panel) const;
  void show(platform::Sprite* panel);
  void closeAll();
  void buildTools();
  void buildItems();
  void clearShopLists();
  void clearPlayers();
  void toolTapped(platform::DisplayObject* target);
  void itemTapped(platform::DisplayObject* target);
  // A mystery shop row from item index of the controller's items.
  void fillItem(ExchangeItemBanner& row, int index) const;
  void buildPlayers(const Json& answer);
  void setText(platform::DisplayObjectContainer* in, const std::string& name, const std::string& text);
  platform::Sprite* child(platform::DisplayObjectContainer* in, const std::string& name) const;
  void showRules(bool crossServer);
  void askToBuy();
  void askToExchange(int index);
  void bannerOffScreen();
  void zoomed(bool fullSize);
  void placeChatTip();
  void bannerOnTop();
  void buffOffScreen();
  void drawServerNumbers(platform::Sprite& bar);

  int status_ = UI_BATTLE_SIGN_UP;
  int previous_ = UI_BATTLE_SIGN_UP;
  platform::Sprite* background_ = nullptr;
  platform::Sprite* signUp_ = nullptr;
  platform::Sprite* over_ = nullptr;
  platform::Sprite* tools_ = nullptr;
  platform::Sprite* mystery_ = nullptr;
  platform::Sprite* players_ = nullptr;
  platform::Sprite* rules_ = nullptr;
  platform::Sprite* overlay_ = nullptr;
  platform::Sprite* mapHolder_ = nullptr;
  FactionBattleMap* map_ = nullptr;
  platform::Sprite* overlayClip_ = nullptr;
  platform::Sprite* cdTimer_ = nullptr;
  platform::Bitmap* redServer_ = nullptr;
  platform::Bitmap* blueServer_ = nullptr;
  platform::Sprite* barMask_ = nullptr;
  platform::Sprite* banner_ = nullptr;
  platform::Sprite* win_ = nullptr;
  // The player list.
  util::VerticalAchSlide* list_ = nullptr;
  util::VerticalAchSlide* toolsList_ = nullptr;
  util::HorizontalAchSlide* itemList_ = nullptr;
  int selectedItem_ = -1;
  uint64_t popupListener_ = 0;
  // The banner while it is off the screen.
  std::unique_ptr<platform::DisplayObject> bannerOff_;
  // The bought buffs, and the list while it is closed.
  FactionBattleBuffView* buff_ = nullptr;
  std::unique_ptr<platform::DisplayObject> buffOff_;
  Json pendingPlayers_;
  int selectedTool_ = -1;
  int winFrames_ = 0;
  bool winVisible_ = false;
  bool bannerOnScreen_ = false;
  double bannerAlpha_ = 1;
};

}  // namespace card::factionBattle
