#pragma once
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::worldBoss {

// The automatic attack's panel: the choice of five or three paid attacks
// or the endless free mode, whether the attack runs (with its pause), the
// player's diamonds, and the list of the automatic fights' results. It
// calls WorldBossController directly. The world boss screen makes it when
// a result list comes and disposes it when the player leaves it.
class AutoWorldBossView : public platform::Sprite {
 public:
  // The result list keeps at most this many rows alive.
  static constexpr int kLiveRows = 12;
  static constexpr int kRowGap = 4;

  AutoWorldBossView();
  ~AutoWorldBossView() override;
  const char* className() const override { return "AutoWorldBossView"; }

  util::VerticalAchSlide* v = nullptr;

  void setWorldBossFightInfos(const platform::Json& answer);
  void update();
  void updateMoney();
  void showAutoFightPriceView();
  void startAutoFight();
  void stopAutoFight();
  // The endless mode has its cooldown: the choice goes, the running look
  // comes.
  void endlessStarted();
  void dispose();

  bool running() const;
  bool choiceShown() const;
  platform::TextField* field(const char* name) const;
  platform::DisplayObject* part(const char* name) const;

 private:
  void tapped(platform::DisplayObject* target);
  void setLook(bool running);
  void hideChoice();

  platform::Sprite* mc_ = nullptr;
  platform::Sprite* select_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::worldBoss
