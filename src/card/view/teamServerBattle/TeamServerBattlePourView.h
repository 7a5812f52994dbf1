#pragma once
#include <string>

#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Event;
class TextField;
}
namespace card::user {
class UserInfoVo;
}

namespace card::teamServerBattle {

// The betting screen of one match: both servers with their odds and the
// figures staked on them, the player's two balances, a bet button per side
// and the stake popup with its plus, max, confirm and cancel.
class TeamServerBattlePourView : public ria::ViewComponent {
 public:
  // Step of the plus button and cap of one stake, by currency.
  static constexpr int32_t kCashStep = 100;
  static constexpr int32_t kCashCap = 5000;
  static constexpr int32_t kCoinStep = 10000;
  static constexpr int32_t kCoinCap = 1000000;

  TeamServerBattlePourView();
  ~TeamServerBattlePourView() override;
  const char* className() const override { return "TeamServerBattlePourView"; }

  void setServerInfo(const MatchVo& match, int32_t type, const std::string& round, const std::string& battleId);
  void setOdds(const platform::Json& data);
  void setUserInfo(const user::UserInfoVo& profile);
  void pourSucceed(const user::UserInfoVo& profile);
  void dispose() override;

  // One side of an odds text ("left:right"): the part before (side 0) or
  // after (side 1) the colon; none without a colon.
  static std::optional<std::string> oddsSide(const std::string& odds, int side);

  platform::Sprite* panel() const { return panel_; }
  platform::Sprite* popup() const { return popup_; }
  bool popupOpen() const;
  int slide() const { return slide_; }
  int32_t step() const { return type_ == 1 ? kCashStep : kCoinStep; }
  int32_t cap() const { return type_ == 1 ? kCashCap : kCoinCap; }

 private:
  void tapped(platform::Event& e);
  void openPopup(int side);
  void closePopup();
  int64_t inputValue() const;
  void setInput(int64_t value);
  int64_t balance() const;
  void confirm();

  platform::Sprite* panel_ = nullptr;
  platform::Sprite* popup_ = nullptr;
  platform::TextField* input_ = nullptr;
  platform::Sprite* leftDigits_ = nullptr;
  platform::Sprite* rightDigits_ = nullptr;
  int32_t type_ = 0;
  std::string round_;
  std::string battleId_;
  int slide_ = 0;
  // Once a bet is placed or the server says so, the bet buttons stay gone.
  bool betDone_ = false;
  bool listening_ = true;
};

}  // namespace card::teamServerBattle
