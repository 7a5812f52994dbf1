#include "card/controller/sign/SignController.h"

#include "card/model/user/UserInfo.h"

namespace card::sign {

void SignController::init() {
  user::UserInfo::getInstance().addDataHandler("userDataChange", this, [this](const platform::Json&) { ++changes_; });
}

}  // namespace card::sign
