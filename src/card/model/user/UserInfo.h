#pragma once

#include "card/vo/user/UserInfoVo.h"
#include "ria/model/Model.h"

namespace card::user {

// The player profile model. So far it holds the profile record that the
// core of the client reads and writes; the profile requests and their
// change signals come with the accounts feature.
class UserInfo : public ria::Model<UserInfo> {
 public:
  // The player's profile record, an empty record from the model's creation on.
  UserInfoVo userInfoVo;
};

}  // namespace card::user
