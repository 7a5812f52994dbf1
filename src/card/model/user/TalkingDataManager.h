#pragma once
#include <cstdint>
#include <string>

#include "ria/model/Model.h"

namespace card::user {

// The analytics facade. No analytics service is attached in this edition:
// every operation does nothing, but the features call it at their fixed
// places all the same.
class TalkingDataManager : public ria::Model<TalkingDataManager> {
 public:
  void start(const std::string&, const std::string&) {}
  void deactive() {}
  void setAccountUserPPId(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string& = "") {}
  void updateUser(int32_t) {}
  void startPurchse(const std::string&, const std::string&, double, const std::string&, double,
                    const std::string& = "apple iap") {}
  void purchseFinish(const std::string&) {}
  void expense(const std::string&, int32_t) {}
  void onMissionBegin(const std::string&) {}
  void onMissionComplete(const std::string&) {}
  void onMissionFailed(const std::string&) {}
};

}  // namespace card::user
