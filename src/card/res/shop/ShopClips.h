#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::res {

// The shop's clips drawn in code, with the child names the shop screens
// look up. Buttons are named sprites with a label; text fields take no
// mouse unless they are input fields.
class ShopClips {
 public:
  // mc_shopMainUI: btn_buy, btn_recharge, btn_welfare, btn_Fragment and the
  // figures txt_cash, txt_coin, txt_gift along the top.
  static std::unique_ptr<platform::Sprite> shopMainUI();
  // mc_welfareUI: the figures txt_cash, txt_coin, txt_gift.
  static std::unique_ptr<platform::Sprite> welfareUI();
  // mc_shopListUI: btn_continueBuy, sbshilianchou and the figures.
  static std::unique_ptr<platform::Sprite> shopListUI();
  // mc_shopListItem (740 by 120): txt_cardName, txt_atk, txt_hp, txt_race.
  static std::unique_ptr<platform::Sprite> shopListItem();
  // btn_skip, the reveal's skip button.
  static std::unique_ptr<platform::Sprite> skipButton();
  // shop_androidPayView: mc_twoView holding one two-frame tab per channel
  // button name (frame 1 chosen, 2 not), btn_recharge, btn_welfare and
  // txt_cash.
  static std::unique_ptr<platform::Sprite> androidPayView();
  // One channel tab of mc_twoView.
  static std::unique_ptr<platform::MovieClip> channelTab(const std::string& name, const std::string& label);
  // UI_myCardMainView: btn_confirm, btn_cancel, btn_close, the inputs
  // txt_cardNum and txt_passNum (masked).
  static std::unique_ptr<platform::Sprite> myCardMainView();
  // shop_yibaoInputView: btn_confirm, btn_cancel, btn_close, the inputs
  // input_denomination, input_cardNo, input_pass (masked) and txt_tips.
  static std::unique_ptr<platform::Sprite> yibaoInputView();
  // minorWarningTips: btn_send, btn_ok, btn_yes, btn_no, btn_cancel,
  // mv_birthdayInput with txt_year, txt_month, txt_day, and the texts
  // txt_birthdayInfo, txt_moneyLimit, txt_agreement.
  static std::unique_ptr<platform::Sprite> minorWarningTips();

  // A labelled button of the shop's screens.
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double width = 112,
                                                  double height = 50);
  // A named input field with a border; digits only when asked.
  static std::unique_ptr<platform::TextField> input(const std::string& name, double x, double y, double width,
                                                    bool digits = false);
};

}  // namespace card::res
