#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::action {

// The activities panel's line to the game server: every request goes out
// under the busy overlay, and a good answer goes to the panel controller's
// handler for it (or to the callback given). An answer that comes back
// after the panel it was asked for was closed or replaced is dropped, so a
// late answer never reaches a panel that did not ask for it. Error answers
// stay with the answer filter, which shows them.
class ActionModel : public ria::Model<ActionModel> {
 public:
  using Json = platform::Json;
  using Callback = std::function<void(const Json& answer)>;

  // Welfare claim kinds (the claim's "type").
  static constexpr int PAY_WELFARE = 1;
  static constexpr int LEVEL_WELFARE = 2;

  void requestSignAward();
  void requestActivityInfos();
  void requestActivityAward(const std::string& activityId);
  void requestWelfare();
  void requestLoginRewardList(Callback callback);
  void receiveLoginReward(int days, Callback callback);
  // A welfare row's claim (GETWELFARE_REQ with the row's id and the kind).
  void claimWelfare(const std::string& id, int type, Callback callback);

 private:
  // Posts under the overlay; the answer reaches done only while the
  // opening that sent it is still the open one.
  void post(const std::string& path, const Json& vars, Callback done);
};

}  // namespace card::action
