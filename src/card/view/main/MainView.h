#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ria/utils/managers/PictureCache.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class BitmapData;
class Shape;
class UrlLoader;
class Sprite;
class Timer;
}  // namespace platform

namespace card::util {
class VerticalAchSlide;
}

namespace card::bottomBar {
class BottomBar;
}

namespace card::main {

class MainUIMc;
class LobbyClip;

// The lobby screen: the player card, the feature buttons with their level
// locks, the list of time-limited event entrances with their countdowns, the
// pending-reward box, the world-boss, thief, login-reward and duel buttons
// and the background picture the server names and the device caches. The
// lobby controller makes it once and it lives to the end of the program.
// Features whose screens are not built here are reached through Hooks; a
// hook left empty notes the tap in the "main" log and opens nothing.
class MainView : public ria::ViewComponent {
 public:
  // Entrance numbers, sent with "showUI".
  static constexpr int ENTRANCE_MAP = 0;
  static constexpr int ENTRANCE_ENHANCE = 1;
  static constexpr int ENTRANCE_ARENA = 2;
  static constexpr int ENTRANCE_TEMPLE = 3;
  static constexpr int ENTRANCE_FRIEND = 4;
  static constexpr int ENTRANCE_CARD_GROUP = 5;
  static constexpr int ENTRANCE_MALL = 6;
  static constexpr int ENTRANCE_MENU = 7;
  static constexpr int ENTRANCE_REWARD = 8;
  static constexpr int ENTRANCE_THIEF = 9;
  static constexpr int ENTERANCE_WORLDBOSS = 10;
  static constexpr int ENTERANCE_DUNGEONS = 11;
  // Event-entrance numbers, rows of the entrance table.
  static constexpr int ACTION_PVP = 0;
  static constexpr int ACTION_GVE = 1;
  static constexpr int ACTION_DWARF_SHOP = 2;
  static constexpr int ACTION_FACTION_BATTLE = 3;
  static constexpr int ACTION_COLLECT = 4;
  static constexpr int ACTION_TEAM_SERVER_BATTLE = 5;
  // The level at which each locked button opens.
  static constexpr int ENHANCE_OPEN_LEVEL = 4;
  static constexpr int ARENA_OPEN_LEVEL = 11;
  static constexpr int TEMPLE_OPEN_LEVEL = 21;
  // The cached background: the one picture of its folder of the shared
  // picture cache, kept as the file that came; the local-store record holds
  // its address and byte length. Earlier versions kept its pixels (up to
  // 32 MB) as the file EARLIER_BG_FILE of the file cache, where the folder
  // now stands: that file is removed and the picture fetched again.
  static constexpr const char* BG_FOLDER = "mainBg/";
  static constexpr const char* BG_FILE = "background";
  static constexpr const char* EARLIER_BG_FILE = "mainBg";
  static const ria::PictureCache::Folder& bgFolder();

  // What the lobby opens in features of their own. Each empty hook is noted
  // in the log under the feature's name.
  struct Hooks {
    std::function<void()> loginRewards;  // activities panel on its login-reward page
    std::function<void()> activities;    // activities panel on its announcements
    std::function<void()> worship;
    std::function<void()> pendingRewards;  // the pending-reward list
    std::function<void(int row)> actionEntrance;
    std::function<void()> refreshWorldBoss;
    // Seconds the world boss has left, and whether its life bar shows it dead.
    std::function<double()> bossEndTime;
    std::function<bool()> bossDied;
    std::function<void()> showInviteList;
  };
  static void setHooks(Hooks hooks);
  // The hooks in force, to set one without touching the others.
  static Hooks& currentHooks();

  // The address of the background picture the server named last.
  static std::string url;

  MainView();
  ~MainView() override;
  const char* className() const override { return "MainView"; }

  MainUIMc* mc_mainUI() const { return layout_; }
  platform::Bitmap* headIcon() const { return headIcon_; }
  platform::Bitmap* mainBg() const { return mainBg_; }
  LobbyClip* mc_Salary() const { return salary_; }
  LobbyClip* btn_ls() const { return loginReward_; }
  LobbyClip* btnInviteAttension() const { return invite_; }
  util::VerticalAchSlide* actionList() const { return actionList_; }
  // The clip classes of the shown event entrances, top first.
  std::vector<std::string> actionEntranceList() const;

  // Redraws the player card, the currencies and the level locks from the
  // profile record, and hands the energy back to the profile model.
  void setUserInfo();
  void setHeadIcon(std::shared_ptr<platform::BitmapData> picture);
  void updateCoin();
  void setFriendNew(bool on);
  void setNewMail(bool on);
  void setNewGoods(bool on);
  void openActionEntrance(int index);
  void closeActionEntrance(int index);
  void updatePvpTime(double seconds);
  void updateGveTime(double seconds);
  // NaN (the profile lacks the field) or -1: empty; 0: the start text.
  void updateTeamServerBattleTime(double seconds);
  void loadMainBg(const std::string& address);
  void clearLoader();
  void showSalary();
  void hideSalary();
  void showWorldBoss();
  void hideWorldBoss();
  void openInviteAttension();
  void closeInviteAttension();
  void hidePassportBind() {}
  // The per-frame step of the event list.
  void update();

  // Whether the button carries the grey lock filter.
  static bool isLocked(const platform::DisplayObject& button);
  // The countdown forms: 01h:02m:05s, and "countDown" days+1 "day".
  static std::string shortForm(double seconds);
  static std::string longForm(double seconds);

 private:
  void tapped(platform::DisplayObject* target);
  void actionTapped(platform::DisplayObject* target);
  void rebuildActionList();
  void showDefaultBg();
  void showBg(std::shared_ptr<platform::BitmapData> picture);
  void bgLoaded();
  void bgFailed();
  void drawCountdown(const char* clipClass, const char* timer, double seconds, bool crossServer);

  MainUIMc* layout_ = nullptr;
  platform::Bitmap* headIcon_ = nullptr;
  platform::Shape* layer_ = nullptr;
  platform::Bitmap* mainBg_ = nullptr;
  LobbyClip* salary_ = nullptr;
  LobbyClip* loginReward_ = nullptr;
  LobbyClip* invite_ = nullptr;
  LobbyClip* gve_ = nullptr;
  util::VerticalAchSlide* actionList_ = nullptr;
  std::vector<int> shownRows_;
  std::unique_ptr<platform::UrlLoader> loader_;
  std::unique_ptr<platform::Timer> effectTimer_;
};

}  // namespace card::main
