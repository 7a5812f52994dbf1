#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {
class BitmapData;
}

namespace card::res {

// The clips of the battle board, drawn in code with the child names the
// battle screen, its regions and its cards look up. Text fields take no
// taps, so a tap reaches the widget that holds them.
class FightClips {
 public:
  static constexpr double kBoardWidth = 960;
  static constexpr double kBoardHeight = 640;
  // A field card and a hand card, as the slot placeholders measure them.
  static constexpr double kLargeWidth = 118;
  static constexpr double kLargeHeight = 180;
  static constexpr double kSmallWidth = 118;
  static constexpr double kSmallHeight = 118;
  static constexpr double kFieldSpacing = 130;
  static constexpr double kHandSpacing = 125;
  static constexpr int kRoundFrames = 12;

  // mc_LargeCard: txt_hp, txt_atk, txt_level, txt_name, txt_hpValue,
  // txt_atkValue over a dark plate.
  static std::unique_ptr<platform::Sprite> largeCard();
  // mc_SmallCard: txt_hp, txt_atk and mc_roundCount with txt_move.
  static std::unique_ptr<platform::Sprite> smallCard();
  // mc_CardMask and mc_Mark of a covered card.
  static std::unique_ptr<platform::Sprite> cardMask();
  static std::unique_ptr<platform::Sprite> mark();
  // The glow behind a card in its attack pose (mc_AttackFrame).
  static std::unique_ptr<platform::Sprite> attackFrame();
  // The race frame over a field card's picture; 0 colour draws none.
  static std::unique_ptr<platform::Sprite> raceFrame(uint32_t colour);
  // A card's picture (from the picture supply) shown at the size given.
  static std::unique_ptr<platform::Sprite> cardPicture(std::shared_ptr<platform::BitmapData> picture, double width,
                                                       double height);
  // mc_CardTomb: the tombstone the head icon shows before its portrait.
  static std::unique_ptr<platform::Sprite> cardTomb(double width, double height);

  // mc_CardArea: mc_fightCardArea with mc_card1..5, mc_handCardArea with
  // mc_readyCard1..5 and mc_cardTomb.
  static std::unique_ptr<platform::Sprite> cardArea();
  // The head icon: txt_name, txt_level, txt_cards and the picture holder
  // mc_head.
  static std::unique_ptr<platform::Sprite> headIcon();
  // The screen's skin: btn_auto, btn_end, btn_attack, btn_skip and
  // mc_runeInfo with txt_runeOpen.
  static std::unique_ptr<platform::Sprite> fightMainUI();
  // The round indicator: kRoundFrames frames of an arrow swinging from the
  // lower side (frame 1) to the upper side, with txt_round.
  static std::unique_ptr<platform::MovieClip> roundController();
  // The frame over a graveyard slot (mc_TombFrame).
  static std::unique_ptr<platform::Sprite> tombFrame();

  // An empty sprite of that name.
  static std::unique_ptr<platform::Sprite> named(const std::string& name);
  // A labelled board button (110 by 46 unless given) whose label takes no
  // taps.
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double x,
                                                  double y, uint32_t fill, double width = 110, double height = 46);

  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double width,
                                                   double height, double size, uint32_t colour = 0xFFFFFF,
                                                   bool centred = true);
};

}  // namespace card::res
