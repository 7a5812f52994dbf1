#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "card/util/BitmapClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}


namespace card::fight {

class RuneData;

// One of a side's four rune slots: the property icon, a pie of the charges
// left over it and a glow while the rune is active.
class RuneSlot : public platform::Sprite {
 public:
  RuneSlot();
  ~RuneSlot() override;
  RuneData* runeData = nullptr;

  void setPowerPercent(double fraction);
  // The icon of the property, grey when used up; 0 shows none.
  void setRuneIcon(int32_t property, bool grey);
  void setRunePowerVisible(bool shown);
  void setRuneEffect(std::unique_ptr<::card::util::BitmapClip> glow);
  void activeRune();
  void closeRune();
  bool glowing() const { return glow_ && glow_->parent() != nullptr; }
  // The pie's sweep in degrees (negative: counter-clockwise), for tests.
  double sweep() const { return sweep_; }
  bool powerShown() const { return power_->visible(); }
  bool grey() const { return grey_; }

 private:
  platform::Sprite* icon_ = nullptr;
  platform::Sprite* power_ = nullptr;
  platform::Sprite* mask_ = nullptr;
  // The glow sits on the slot's parent while it plays, and may go with the
  // parent before the slot does.
  platform::WeakRef<::card::util::BitmapClip> glow_;
  std::unique_ptr<::card::util::BitmapClip> glowHeld_;
  double sweep_ = -360;
  bool grey_ = false;
};

// The hero's HP ball that drains from the top, its change figure and the
// four rune slots of a side.
class RuneArea : public platform::Sprite {
 public:
  static constexpr double ALPHA_PLUS = 0.08;
  static constexpr int32_t HP_LIMIT = 99999;
  static constexpr double kBallSize = 60;

  RuneArea();
  RuneSlot* runes[4] = {};
  bool hpFlag = false;
  int32_t initValue = 0;
  double curValue = 0;
  double hpChangeValue = 0;
  double curShowValue = 0;

  void setInitValue(int32_t hp);
  void setCurValue(int32_t hp);
  void setRuneIcon(int index, RuneData* rune);
  void setRuneSkillEffect(const std::string& uuid, bool active, bool enabled);
  void runeEnable(RuneSlot& slot, bool enabled);
  void closeAllRuneSkillEffect();
  void hpChanged(int32_t change);
  void showHpEffect();
  // Where the ball's mask starts, in the area's coordinates.
  double maskTop() const;
  platform::TextField* hpText() const { return hpText_; }
  // The ball that stands for the hero when an effect targets it.
  platform::DisplayObject* ball() const { return ball_; }
  platform::TextField* changeText() const { return changeText_; }
  // The glow the slots clone when a rune turns active; none shows no glow.
  std::function<std::unique_ptr<::card::util::BitmapClip>()> makeGlow;

 private:
  void showValue(double value);
  platform::Sprite* ball_ = nullptr;
  platform::Sprite* ballMask_ = nullptr;
  platform::TextField* hpText_ = nullptr;
  platform::TextField* changeText_ = nullptr;
};

// The avatar box of a side; its picture also stands for the side's deck.
class HeadIconInFight : public platform::Sprite {
 public:
  HeadIconInFight();
  void setHeadIcon(std::unique_ptr<platform::DisplayObject> picture);
  platform::TextField* field(const std::string& name) const;

 private:
  platform::Sprite* frame_ = nullptr;
  platform::DisplayObject* icon_ = nullptr;
};

}  // namespace card::fight
