#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class DisplayObject;
class MovieClip;
class TextField;
class Timer;
}  // namespace platform

namespace card::worldBoss {

class AutoWorldBossView;
class BossHpView;
class BossVo;

// The world boss screen: the boss's picture, name, state and flee
// countdown, its HP bar, its two weak cards, the player's honour, the
// line-up cooldown with its purchase, and the buttons to fight, to the
// honour ranking, to the automatic attack, the deck editor and the shop.
// Made once with WorldBossController and kept for the program; the
// controller puts it on the main clip and takes it off. It hosts the
// automatic attack's panel while that is open.
class WorldBossView : public ria::ViewComponent {
 public:
  static constexpr double kTickMs = 1000;
  // The boss's state, as the title's frames.
  static constexpr int TITLE_HERE = 1;
  static constexpr int TITLE_DEAD = 2;
  static constexpr int TITLE_FLED = 3;
  // Diamonds for every begun minute of the line-up cooldown.
  static constexpr int kPricePerMinute = 10;

  WorldBossView();
  ~WorldBossView() override;
  const char* className() const override { return "WorldBossView"; }

  // The price of clearing a cooldown of that many seconds: 10 for every
  // begun minute; 0 for none.
  static int clearPrice(double seconds);

  void applyBossData(const BossVo& vo);
  void updateHp(int64_t hp);
  void bossDied() { updateHp(0); }
  void startCount();
  void setTime(double seconds);
  // Each tick of the flee countdown.
  void endCounter();
  // Each tick of the line-up cooldown.
  void countDown();
  void showAutoFightView();
  void hideAutoFightView();
  void stopAutoFight();
  void startAutoFight();
  void setWorldBossFightInfos(const platform::Json& answer);
  void updateCash();
  void showAutoFightPriceView();
  void updateWorldBossFightInfos();
  void setAutoFightButton(bool shown);
  // On the main clip when it is not there, off it when it is (nothing in
  // this edition calls them).
  void show();
  void hide();
  void dispose() override;

  BossHpView* hp = nullptr;
  AutoWorldBossView* autoView() const { return auto_; }
  // The boss's, the first and the second weak card's ids of the last record.
  const std::array<std::string, 3>& cardsId() const { return cardsId_; }
  platform::MovieClip* titleMc() const { return titleMc_; }
  platform::TextField* field(const std::string& name) const;
  platform::DisplayObject* part(const std::string& name) const;
  platform::Bitmap* headIcon() const { return pictures_[0]; }
  platform::Bitmap* weakIcon(int i) const { return pictures_[1 + i]; }
  bool endTimerRunning() const;
  bool counterRunning() const;

 private:
  void tapped(platform::DisplayObject* target);
  void setHeadIcon(platform::Bitmap* picture, platform::DisplayObject* frame, const std::string& cardId);
  void showDetail(const std::string& cardId);
  void askClearTime();
  void setTitle(int frame);
  void setText(platform::TextField* field, const std::string& text);
  void stopEndTimer();

  platform::Sprite* worldBossUI_ = nullptr;
  platform::MovieClip* titleMc_ = nullptr;
  platform::DisplayObject* autoFightBtn_ = nullptr;
  platform::Sprite* timeController_ = nullptr;
  std::array<platform::Bitmap*, 3> pictures_{};
  std::array<platform::Sprite*, 3> frames_{};
  std::array<std::string, 3> cardsId_;
  // The boss's level, which its detail popup shows.
  int32_t bossLevel_ = 0;
  std::unique_ptr<platform::Timer> counter_;
  std::unique_ptr<platform::Timer> endTimer_;
  AutoWorldBossView* auto_ = nullptr;
};

}  // namespace card::worldBoss
