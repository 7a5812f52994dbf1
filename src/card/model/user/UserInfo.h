#pragma once
#include <functional>
#include <memory>

#include "card/vo/user/UserInfoVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace platform {
class Timer;
}

namespace card::user {

// The player profile model: the one profile record of the signed-in
// player, its reload from the game server on request and on a slow timer,
// and the change signals that every screen showing the player's figures
// listens to. So far it offers what the core of the client calls; the
// update operations that check tutorials and level rises come with the
// accounts feature.
class UserInfo : public ria::Model<UserInfo> {
 public:
  using AnswerCallback = std::function<void(const platform::Json& answer)>;

  // The change signals, announced with the record's answer.
  static constexpr const char* USER_DATA_CHANGE = "userDataChange";
  static constexpr const char* USER_ENERGY_CHANGE = "userEnergyChange";
  // The periodic reload waits this many whole seconds, drawn once from
  // [kReloadMinSec, kReloadMinSec + kReloadSpreadSec).
  static constexpr int kReloadMinSec = 300;
  static constexpr int kReloadSpreadSec = 300;

  UserInfo();
  ~UserInfo() override;

  // The player's profile record, an empty record from the model's creation on.
  UserInfoVo userInfoVo;
  // Set by getUserInfo, cleared by dispose.
  bool isLogin = false;
  // A level rise was seen and its banner waits for the next profile answer.
  bool isUserUpgrade = false;

  // Marks the player logged in, starts the periodic reload if it is
  // stopped and asks for the profile; the answer fills the record and is
  // announced as "userDataChange" and "userEnergyChange".
  void getUserInfo();
  // Stops the periodic reload and marks the player logged out.
  void dispose();
  // Asks the game server for the signing module under the busy overlay;
  // the answer reaches the callback unless the answer filter takes it.
  void updateAppKey(AnswerCallback callback);

  // Write what an answer returned into the record and announce
  // "userDataChange"; nothing without a record.
  void updateUserCoins(int32_t coins);
  void updateUserCash(int32_t cash);
  void updateCashTicket(int32_t cash, int32_t tickets);

  // The reload period drawn for this run, in milliseconds.
  double reloadPeriodMs() const { return reloadMs_; }
  bool reloading() const;

 private:
  void profileAnswer(const platform::Json& answer);

  double reloadMs_;
  std::unique_ptr<platform::Timer> reload_;
};

}  // namespace card::user
