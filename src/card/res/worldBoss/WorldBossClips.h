#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::res {

// The world boss's clips, drawn in code with the child names its screens
// look up: the screen's background and title band, its layout clip (the
// boss's frame, name, state and flee time, the weak cards, the honour), the
// HP bar, the line-up cooldown with its purchase button, the automatic
// attack's panel with its mode choice and result row, the award screen's
// honour plate and award row, and the honour ranking's title and row.
class WorldBossClips {
 public:
  // The frames of the boss's picture and of its weak cards.
  static constexpr double kHeadFrame = 200;
  static constexpr double kWeakFrame = 120;
  // The HP bar's full width.
  static constexpr double kHpWidth = 392;
  // The list rows.
  static constexpr double kRowWidth = 817;
  static constexpr double kRowHeight = 100;
  static constexpr double kFightRowWidth = 900;
  static constexpr double kFightRowHeight = 72;
  static constexpr double kIconFrame = 80;

  // The full-screen background (UI_BG): a dark crimson sky over a
  // volcanic ridge.
  static std::unique_ptr<platform::Sprite> background();
  // The title band (UI_BG_TITLE) with its caption.
  static std::unique_ptr<platform::Sprite> titleBand(const std::string& caption);
  // A framed button with its label.
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double width,
                                                  double height, uint32_t fill = 0x5A2A2A);
  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double width,
                                                   double height, double size, uint32_t color = 0xFFFFFF,
                                                   bool centred = false);
  // The screen's layout clip (mc_WorldBossView).
  static std::unique_ptr<platform::Sprite> worldBossView();
  // The boss's state: frame 1 here, 2 dead, 3 fled.
  static std::unique_ptr<platform::MovieClip> bossTitle();
  // The HP bar (mc_BossHp: txt_hp, hpMc, maskMc).
  static std::unique_ptr<platform::Sprite> bossHp();
  // The line-up cooldown (UI_timeController: txt_time, btn_plusTime).
  static std::unique_ptr<platform::Sprite> timeController();
  // The automatic attack's layout clip (Mc_AutoAttackWorldBossView).
  static std::unique_ptr<platform::Sprite> autoAttackView();
  // A result row's clip (Mc_WorldBossFightInfo).
  static std::unique_ptr<platform::Sprite> fightInfo();
  // The award screen's honour plate (RewardPanelBg with honor_total).
  static std::unique_ptr<platform::Sprite> rewardPanel();
  // An award row's clip (RewardItem).
  static std::unique_ptr<platform::Sprite> rewardItem();
  // The honour ranking's title (HonorTitle).
  static std::unique_ptr<platform::Sprite> honorTitle();
  // A ranked player's row clip (mc_PlayerItem).
  static std::unique_ptr<platform::Sprite> playerItem();
};

}  // namespace card::res
