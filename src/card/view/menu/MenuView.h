#pragma once
#include <string>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::menu {

class MenuUIMc;
class GSCodeUIMc;
class ApplyIdUIMc;

// The main menu: the full-screen list of the secondary features and the
// gift-code form inside it. Every tap inside ends here, so the main
// screen's tap sounds stay silent; the entry buttons send "showUI" with
// their entry value and the return button sends "back".
class MenuView : public ria::ViewComponent {
 public:
  static constexpr int UI_CARD_PIC = 0;
  static constexpr int UI_RUNE_PIC = 1;
  static constexpr int UI_VS_RECORD = 2;
  static constexpr int UI_ARCHIEVEMENT = 3;
  static constexpr int UI_SYSTEM_SETTING = 4;
  static constexpr int UI_UPDATE_RECORD = 5;
  static constexpr int UI_HELP = 6;
  static constexpr int UI_THIEF = 7;
  static constexpr int UI_LOGOUT = 8;
  static constexpr int UI_APPEAL = 9;
  static constexpr int UI_BBS = 10;
  static constexpr int UI_SHARE = 11;
  static constexpr int UI_PPCENTER = 12;
  static constexpr int UI_ID_APPLY = 15;
  static constexpr int UI_ID_GSCODE = 16;
  static constexpr int UI_STRATEGY = 18;
  static constexpr int UI_PlayingTips = 19;
  static constexpr int UI_Bind = 20;

  MenuView();
  const char* className() const override { return "MenuView"; }

  MenuUIMc* mc_menuUI() const { return menu_; }
  GSCodeUIMc* mc_gsCodeUI() const { return gsCode_; }

  // The new-mail mark on btn_appeal.
  void setNewMail(bool on);
  void openGSCodeUI();
  void hideGSCodeUI();
  // The reward text of a redeemed code (every part the answer has).
  static std::string rewardText(const platform::Json& data);
  void responseSuccess(const platform::Json& data);
  // The error line for a reason code; an unknown code gets the generic text.
  void responseError(int code);
  static std::string errorKey(int code);
  // The account-id form: its input state, and the result of a binding.
  void openIdApplyUI();
  void openIdApplyResult(const platform::Json& result);
  void hideIdApplyUI();
  ApplyIdUIMc* mc_idApply() const { return idApply_; }
  void dispose() override;

 private:
  void tapped(platform::DisplayObject* target);
  void sendCode();
  void sendIdApply();
  std::string idApplyInput(const char* group) const;
  void idApplyState(bool result);

  MenuUIMc* menu_ = nullptr;
  GSCodeUIMc* gsCode_ = nullptr;
  ApplyIdUIMc* idApply_ = nullptr;
  bool idApplyResult_ = false;
  platform::DisplayObject* mailMark_ = nullptr;
};

}  // namespace card::menu
