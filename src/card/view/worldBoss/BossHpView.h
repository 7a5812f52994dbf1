#pragma once
#include <cstdint>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::worldBoss {

// The world boss's HP bar: the HP as "current/full" and the bar's shown
// part, which slides to its new width over 0.3 s. The HP it records is one
// for the program: the boss counts as dead exactly when it is 0, so also
// before any boss data has come.
class BossHpView : public platform::Sprite {
 public:
  static constexpr double kSlideSec = 0.3;

  BossHpView();
  ~BossHpView() override;
  const char* className() const override { return "BossHpView"; }

  int64_t totalHp = 0;

  // Records the HP, shows it and slides the bar; with no full HP known the
  // bar stays as it is.
  void setHp(int64_t hp);
  static int64_t currentHp() { return currentHp_; }
  static bool bossDied() { return currentHp_ == 0; }
  // The recorded HP back to nothing (tests).
  static void resetForTests() { currentHp_ = 0; }

  platform::TextField* txt_hp() const { return txt_hp_; }
  platform::DisplayObject* hpMc() const { return hpMc_; }
  platform::DisplayObject* maskMc() const { return maskMc_; }

 private:
  static inline int64_t currentHp_ = 0;
  platform::TextField* txt_hp_ = nullptr;
  platform::DisplayObject* hpMc_ = nullptr;
  platform::DisplayObject* maskMc_ = nullptr;
};

}  // namespace card::worldBoss
