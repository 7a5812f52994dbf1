#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace card::teamMaze {

// One token of the team maze: a member (kind 1), a chest (2 to 4), a
// monster (5 to 7) or the boss (8). A member keeps the outcome of his last
// fight and applies it when the server's countdown has run out, and on the
// player's own map not before his battle screen has closed.
class TeamRole : public platform::Sprite {
 public:
  static constexpr double kChatMs = 5000;
  static constexpr double kBuffDelaySec = 1.0;

  TeamRole();
  const char* className() const override { return "TeamRole"; }

  void init(int cell, int kind, const platform::Json& record);
  void showChat(const std::string& text);
  void closeChat();
  void addCountDown(int seconds);
  void minusCount();
  void setFightExt(const platform::Json& outcome);
  void showFightExt();
  void showBuff();
  void hideBuff();
  void DropBuff(int buffType);
  void playEffect();
  void stopEffect();
  bool isDie() const { return isDie_; }
  void setIsDie(bool v);

  int _type = 0;
  int _id = -1;
  platform::Json _data;
  std::string Uid;
  bool isSelf = false;
  bool isCount = false;
  int seconds = 0;
  int chatCount = 0;
  bool haveFightExt = false;
  platform::Json fightExtData;
  int isOnLine = 0;

  // What the token shows, for the tests and the map.
  int picture() const;
  bool countdownShown() const;
  int countdownShows() const;
  bool chatShown() const;
  std::string chatText() const;
  double chatOffset() const;
  bool buffShown() const;
  int buffPicture() const;
  bool effectPlaying() const;

 private:
  platform::MovieClip* clip_ = nullptr;
  platform::DisplayObject* mc_self = nullptr;
  platform::TextField* txt_Level = nullptr;
  platform::TextField* txt_name = nullptr;
  platform::DisplayObject* mc_bg = nullptr;
  platform::MovieClip* mc_Num = nullptr;
  platform::Sprite* mc_chat = nullptr;
  platform::TextField* txt_chat = nullptr;
  platform::MovieClip* mc_Buff = nullptr;
  platform::MovieClip* RoleEffect = nullptr;
  bool isDie_ = false;
};

}  // namespace card::teamMaze
