#pragma once
#include <memory>
#include <optional>
#include <string>

#include "card/vo/card/LevelProgress.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::res {

// The improvement screens' clips, drawn in code with the child names the
// hub, the enhancement screen, the picker, the results and the material
// rows look up.
class UpgradeClips {
 public:
  // The hub's menu: btn_cardStreng, btn_runeStreng, btn_cardEvo,
  // btn_compose, btn_decompose, btn_magicCard, btn_sell.
  static std::unique_ptr<platform::Sprite> newStrengFirstView();
  // The older menu: mc_strengMainUI with btn_sellCard, btn_strengCard,
  // btn_strengRune and btn_cardEvo, or, without evolution,
  // mc_strengMainUIOld without btn_cardEvo.
  static std::unique_ptr<platform::Sprite> strengMainUI(bool withEvolution);
  // The enhancement layout: btn_selectedStreng and btn_selected (two-frame,
  // with txt_label), btn_preview, btn_streng, txt_strengGold, txt_costCoin,
  // txt_userCoin, txt_strengLevel, txt_exp, bar_exp, mc_expFrame.
  static std::unique_ptr<platform::Sprite> strengUI();
  // The picker panel: btn_classfyColor, btn_classfyRace, btn_sort,
  // btn_selectAllItem (label_selectAll, txt_selectAll), btn_showGroupItem
  // (label_showGroup, txt_showGroup), txt_tips, txt_selectedNum, txt_exp,
  // bar_exp.
  static std::unique_ptr<platform::Sprite> strengSelectUI();
  // The picker's check boxes stand at kCheckX, their labels at
  // kCheckLabelX, and both end at kCheckLabelEnd, before the right column's
  // texts; a tip shown where a box is hidden starts at the box.
  static constexpr double kCheckX = 20, kCheckLabelX = 68, kCheckLabelEnd = 416;
  // The card result: txt_level, txt_addexp, txt_oldLv, txt_newLv, txt_oldAtk,
  // txt_newAtk, txt_oldHp, txt_newHp, txt_skill, txt_exp, bar_exp.
  static std::unique_ptr<platform::Sprite> cardStrengResUI();
  // The rune result: txt_level, txt_addexp, txt_oldLv, txt_newLv, txt_exp,
  // bar_exp, txt_oldSkill0, txt_newSkill0, mc_arrow1, mc_arrow2.
  static std::unique_ptr<platform::Sprite> runeStrengResUI();
  // A material row 356 by 90: txt_name, txt_level.
  static std::unique_ptr<platform::Sprite> strengItem();

  // The bar and text of an experience figure: earned over span, the bar
  // filled as far; at the top level (no progress) "max" beside a bar filled
  // to topFill (full on the result screens, empty in the material picker).
  // A span of 0 never divides.
  static void showExp(platform::DisplayObject* bar, platform::TextField* text,
                      const std::optional<card::LevelProgress>& progress, double topFill = 1);
};

}  // namespace card::res
