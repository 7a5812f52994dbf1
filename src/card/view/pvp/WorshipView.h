#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/MovieClip.h"
#include "platform/time/TweenEngine.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::pvp {

// The worship screen: the three top players, one slot per category (the
// row's Type), each with its portrait, name, figure, today's count and
// either its worship button or, while its cooldown runs, the countdown,
// which the screen counts down by itself once a second. A worship's reward
// floats up and fades; a multiplier of 3 or 10 plays its effect. Actions:
// "worship" with the category, "close".
class WorshipView : public ria::ViewComponent {
 public:
  static constexpr int kSlots = 3;

  WorshipView();
  ~WorshipView() override;
  const char* className() const override { return "WorshipView"; }

  // The list answer's WorshipUsers; a row whose Type is not 1 to 3 is left
  // out.
  void setPlayers(const platform::Json& rows);
  void worshipRes(int32_t coins, int32_t multiplier);
  // Stops the countdown and the animations and takes the button handlers
  // off.
  void dispose() override;

  // What the tests read: a slot's seconds left (0 for none), its worship
  // button and countdown clip, the running effect.
  int32_t cdTime(int slot) const;
  platform::DisplayObject* worshipButton(int slot) const;
  platform::DisplayObject* timeClip(int slot) const;
  platform::TextField* text(const std::string& name) const;
  platform::MovieClip* effect() const { return effect_.get(); }
  // The clip name of the last effect played, empty before any.
  const std::string& lastEffect() const { return lastEffect_; }
  // The one-second step; the screen's frame handler calls it.
  void tick();

 private:
  void showTime(int slot);

  platform::Sprite* ui_ = nullptr;
  // By slot (index 0 is slot 1): whether the last answer had a row for it
  // and its seconds left.
  std::array<bool, kSlots> present_{};
  std::array<int32_t, kSlots> cd_{};
  std::array<platform::Bitmap*, kSlots> portraits_{};
  double stamp_ = 0;
  bool disposed_ = false;
  platform::TweenEngine::Id rewardTween_ = 0;
  platform::WeakRef<platform::MovieClip> effect_;
  std::string lastEffect_;
};

}  // namespace card::pvp
