#pragma once
#include <memory>

namespace platform {
class Sprite;
class MovieClip;
}  // namespace platform

namespace card::res {

// The team maze's clips drawn in code, with the child names the map, its
// tokens and its popups look up.
class TeamMazeMapClips {
 public:
  static constexpr double kCell = 83;

  // mc_TeamRole, 13 pictures (1-5 member figures, 6-8 chests, 9 easy
  // monster, 10 elite, 11 boss, 12 and 13 a monster dropping a buff):
  // mc_self, txt_Level, txt_name, mc_bg, mc_Num (20 pictures, picture n
  // shows n), mc_chat holding txt_chat, mc_Buff (pictures 1 and 2).
  static std::unique_ptr<platform::MovieClip> teamRole();
  // The looping animations of a chest and of the boss.
  static std::unique_ptr<platform::MovieClip> chestEffect();
  static std::unique_ptr<platform::MovieClip> bossEffect();
  // mc_TeamGrid: a floor tile, 8 pictures of stone.
  static std::unique_ptr<platform::MovieClip> teamGrid();
  static std::unique_ptr<platform::Sprite> wallRow();
  static std::unique_ptr<platform::Sprite> wallCol();
  // mc_TeamMoveEff: the four pulsing arrows mc_up, mc_down, mc_left, mc_right
  // around a cell's centre.
  static std::unique_ptr<platform::Sprite> moveEffect();
  // mc_TeamMazeMap: btn_return, btn_cardEdit, btn_help, btn_refresh,
  // btn_popChat, btn_chat, btn_victory, txt_chat, txt_chat_Test, mc_name
  // (4 tower titles), txt_monster, txt_jinyin, txt_boss, txt_num, txt_Time,
  // mc_stam holding txt_stam, mc_maze.
  static std::unique_ptr<platform::Sprite> teamMazeMap();
  // mc_ChatContent: the input txt_chat and btn_send.
  static std::unique_ptr<platform::Sprite> chatContent();
  // mc_TeamMazeBless_<tower>: the opening animation, played once.
  static std::unique_ptr<platform::MovieClip> bless(int towerId);
  // mc_ReviveTips: btn_close, tipsTxt, btn_noCnd, btn_Legion.
  static std::unique_ptr<platform::Sprite> reviveTips();
  // mc_TeamMazeEnd: txt_Time, txt_Exp, txt_Prop1-3, txt_first, txt_MVP,
  // txt_click, mc_failed, mc_Victory, MC_Desc (mc_Time, mc_Exp, mc_Prop,
  // mc_first, mc_MVP, txt_tips).
  static std::unique_ptr<platform::Sprite> teamMazeEnd();
  // mc_TeamMazeIntro: txt_title, txt_content.
  static std::unique_ptr<platform::Sprite> teamMazeIntro();
};

}  // namespace card::res
