#include "card/controller/chat/ChatController.h"

#include "card/model/user/UserInfo.h"

namespace card::chat {

void ChatController::init() {
  initialised_ = true;
  user::UserInfo::getInstance().addDataHandler("userDataChange", this, [](const platform::Json&) {});
  tipMark = false;
}

void ChatController::close() {
  nickname.clear();
  tipMark = false;
}

}  // namespace card::chat
