#pragma once
#include <memory>
#include <string>
#include <vector>

#include "card/view/teamMaze/OnMainScreen.h"

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
class Sprite;
class TextField;
}  // namespace platform

namespace card::teamMaze {

class TeamMazeIntroView;
class TeamGrid;
class TeamRole;

// The screen of a team-maze run: the 10 by 5 maze with its tiles and walls,
// the tokens, the four move arrows around the player's own token, the
// counters, time and stamina, a chat panel, and quit, deck, rules and
// refresh. A tap on an arrow is a move, an attack or a revive offer.
class TeamMazeMapView : public ria::ViewComponent {
 public:
  static constexpr double kGlideSec = 0.3;
  static constexpr double kRefreshDelaySec = 10;

  TeamMazeMapView();
  ~TeamMazeMapView() override;
  const char* className() const override { return "TeamMazeMapView"; }

  int currentTowerId = 0, currentTeamId = 0, currentPHPTeamId = 0;
  platform::Json data;
  std::vector<TeamGrid*> gridVect;
  std::vector<platform::DisplayObject*> wallRowVect, wallColVect;
  std::vector<TeamRole*> bossVect;
  std::vector<TeamRole*> roleVect;
  bool hasInit = false;
  int costTime = 0, totalTime = 0, curStam = 0, maxStam = 0;
  platform::MovieClip* BlessingEffect = nullptr;

  void initTowerTeam(int towerId, int roomId, int tid);
  void deployTower(const platform::Json& record);
  void addMoveRole(const std::string& uid, int cell);
  void removeBoss(int cell);
  void showBuff(int cell, int buffType);
  void refreshBossRole();
  void showMoveEffect();
  void hideMoveEffect();
  void showAllEffect();
  void hideAllEffect();
  void onRefresh();
  void minusCount();
  void show();
  void hide();
  void destory();
  // The per-frame check of the opening animation.
  void update();

  // The arrows: 3 up, 4 down, 1 left, 2 right.
  void tapArrow(int direction);
  // The chat panel's line.
  void sendChat();

  // Where things are, for the tests and the windowed runs.
  static double tileX(int cell) { return 83.0 * (cell % 10); }
  static double tileY(int cell) { return 83.0 * (cell / 10); }
  platform::Sprite* clip() const { return clip_; }
  platform::Sprite* maze() const { return maze_; }
  platform::Sprite* moveEffect() const { return moveEff_; }
  platform::Sprite* chatPanel() const { return chatPanel_; }
  TeamMazeIntroView* introView() const;
  TeamRole* selfRole() const;
  std::string text(const char* name) const;

 private:
  void tapped(platform::DisplayObject* target);
  void drawTimeAndStamina();
  void placeRole(TeamRole* role);
  void addRole(std::unique_ptr<TeamRole> role, bool self);
  void showRefreshLater();
  void askQuit();
  void stopBlessing();

  platform::Sprite* clip_ = nullptr;
  platform::Sprite* maze_ = nullptr;
  platform::Sprite* tiles_ = nullptr;
  platform::Sprite* arrows_ = nullptr;
  platform::Sprite* walls_ = nullptr;
  platform::Sprite* monsters_ = nullptr;
  platform::Sprite* others_ = nullptr;
  platform::Sprite* selfLayer_ = nullptr;
  platform::Sprite* moveEff_ = nullptr;
  platform::Sprite* chatPanel_ = nullptr;
  platform::TextField* chatInput_ = nullptr;
  platform::DisplayObject* btn_refresh = nullptr;
  std::unique_ptr<OnMainScreen<TeamMazeIntroView>> intro_;
};

}  // namespace card::teamMaze
