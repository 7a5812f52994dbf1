#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "card/view/fight/FightScreenCard.h"

namespace platform {
class BitmapData;
class Bitmap;
class TextField;
}  // namespace platform

namespace card::fight {

// One card on the battle board: large on the field, small in the hand, the
// deck and the tomb. Its figures count, jolt and fade one step per battle
// tick, stepped by the region in effect mode.
class FightCard : public FightScreenCard {
 public:
  static constexpr double ALPHA_PLUS = 0.08;
  static constexpr double DISAPPEAR_ALPHA_PLUS = 0.06;

  static constexpr uint32_t COLOUR_ABOVE = 0x00CCFF;
  static constexpr uint32_t COLOUR_LOW = 0xFF0000;
  static constexpr uint32_t COLOUR_HALF = 0xFFFF00;
  static constexpr uint32_t COLOUR_PLAIN = 0xFFFFFF;
  static constexpr uint32_t COLOUR_EVOLVED_NAME = 0x57D9FF;

  // The colour of a field card's figure against its base at the card's
  // level; with no base in the record, plain.
  static uint32_t figureColour(int32_t value, int32_t base);

  FightCard();
  ~FightCard() override;

  int32_t Attack = 0;
  int32_t HP = 0;
  bool cardAttVisible = true;
  bool hpFlag = false;
  bool atkFlag = false;
  bool disappearFlag = false;
  std::shared_ptr<platform::BitmapData> curCardBitmap;

  platform::Sprite* fightCard = nullptr;
  platform::Sprite* readyCard = nullptr;

  // The pictures: a full picture for the large form, a photo for the small.
  void setPictures(std::unique_ptr<platform::DisplayObject> large, std::unique_ptr<platform::DisplayObject> small);
  // The race frame, or none.
  void setFightCardFrame(std::unique_ptr<platform::DisplayObject> frame);
  bool hasFrame() const { return cardFrame_ != nullptr; }

  void largeCardMode();
  void smallCardMode();
  bool isLargeMode() const { return largeOn_; }
  void setCovered(bool covered);
  void setMvVisible(bool shown);
  // The small form's AT and HP texts.
  void setSmallFiguresVisible(bool shown);

  void resetData() override;
  void setHP(int32_t n);
  void setAttack(int32_t n);
  void setWaitTime(int32_t n) override;
  void updateWait() override;
  void updateStatus();

  void hpChanged(int32_t value) override;
  void atkChanged(int32_t value) override;
  void showHpEffect();
  void showAtkEffect();
  void attack() override;
  void reset() override;
  void disappear();
  void showDisappearEffect();
  bool isPlayingAnimation() const { return hpFlag || atkFlag || disappearFlag; }
  bool isPosed() const { return posed_; }

  std::shared_ptr<platform::BitmapData> parseCurCardBitmap();
  void clearCurCardBitmap();
  platform::Bitmap* curCardPicture() const { return snapshot_; }
  // The grey picture made by parseCurCardBitmap, for the screen to place.
  std::unique_ptr<platform::Bitmap> takeSnapshotPicture();
  // Where a faded card goes when it leaves the board.
  std::function<void(FightCard&)> onLeave;
  // A card of the side the viewer does not play.
  bool isOtherSide() const;

  // The figures' texts, for tests and the screen.
  platform::TextField* text(bool large, const std::string& name) const;
  double restingX() const { return restX_; }

 private:
  int32_t baseOf(bool hp) const;
  bool coveredHere() const;
  void showHp(double shown);
  void showAtk(double shown);

  bool largeOn_ = false;
  bool posed_ = false;
  std::unique_ptr<platform::DisplayObject> largeHeld_;
  std::unique_ptr<platform::DisplayObject> smallHeld_;
  std::unique_ptr<platform::DisplayObject> frameHeld_;
  platform::DisplayObject* cardFrame_ = nullptr;
  platform::DisplayObject* attackFrame_ = nullptr;
  std::unique_ptr<platform::DisplayObject> attackHeld_;
  platform::DisplayObject* cover_ = nullptr;
  platform::DisplayObject* mark_ = nullptr;
  platform::DisplayObject* roundCount_ = nullptr;
  platform::Bitmap* snapshot_ = nullptr;
  std::unique_ptr<platform::Bitmap> snapshotHeld_;

  int32_t hpChange_ = 0;
  int32_t atkChange_ = 0;
  double hpShown_ = 0;
  double atkShown_ = 0;
  double restX_ = 0;
  int32_t steps_ = 0;
};

}  // namespace card::fight
