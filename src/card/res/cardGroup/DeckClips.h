#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The deck screens' clips, drawn in code with the child names the deck
// editor and the deployment screen look up.
class DeckClips {
 public:
  static constexpr int kCardSlots = 10;
  static constexpr int kRuneSlots = 4;

  // The editor's window: btn_deployCard, btn_deployRune, btn_return,
  // btn_changeGroup, txt_serverName, playerPhoto, playerName_txt, txt_level,
  // hp_txt, leader_txt, bar_exp (with its mask), txt_userExp,
  // txt_cardGroupNo, hpAddition_txt, atkAddition_txt, card0..card9,
  // magicFigure0..magicFigure3 and the hidden mc_dianfeng.
  static std::unique_ptr<platform::Sprite> cardMainWindow();
  // A slot holder of the size, named.
  static std::unique_ptr<platform::Sprite> slot(const std::string& name, double width, double height);
  // The slot-opening flash: a few frames that announce their end with a
  // "complete" event on the last one.
  static std::unique_ptr<platform::MovieClip> slotUnlockAnim();
  // The pulsing ring laid over the deck button when a new deck opens.
  static std::unique_ptr<platform::MovieClip> roundButtonEffect();
  // A labelled two-frame button: frame 1 up, frame 2 pressed (a brighter
  // plate). The label is txt_label.
  static std::unique_ptr<platform::MovieClip> pressButton(const std::string& name, const std::string& label,
                                                          double width = 150, double height = 50);
  // Frame 2 while a two-frame button is pressed, frame 1 on release or when
  // the finger leaves it.
  static platform::MovieClip* pressable(platform::MovieClip* button);
  // The "see details" tab (mc_showDetialUI with txt_showDetial).
  static std::unique_ptr<platform::Sprite> showDetail(const std::string& label);
  // The copy-limit counter (mc_cardMaxTips with txt_maxInDeck).
  static std::unique_ptr<platform::Sprite> cardMaxTips();
  // An experience bar (bar_exp) 180 by 23 seen through its own mask.
  static std::unique_ptr<platform::Sprite> expBar();
  // Moves an expBar's mask so that the fraction (0 to 1) shows.
  static void fillBar(platform::DisplayObject* bar, double fraction);
  // The deck's name form (cardEdit_chanegDeckInput): txt_title, the input
  // txt_deckName (at most kDeckNameMaxChars), btn_confirm and btn_cancel,
  // on a plate that takes the taps beneath it.
  static constexpr int kDeckNameMaxChars = 16;
  static std::unique_ptr<platform::Sprite> changeDeckInput(const std::string& title, const std::string& confirm,
                                                           const std::string& cancel);
};

}  // namespace card::res
