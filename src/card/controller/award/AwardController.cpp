#include "card/controller/award/AwardController.h"

#include "card/model/user/UserInfo.h"

namespace card::award {

void AwardController::init() {
  user::UserInfo::getInstance().addDataHandler("userDataChange", this, [this](const platform::Json&) { ++changes_; });
}

}  // namespace card::award
