#include "card/controller/cardGroup/EditMainController.h"

#include "card/controller/cardGroup/DeployController.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/user/UserInfo.h"

namespace card::cardGroup {

void EditMainController::callMainViewAction() { CardEditModel::getInstance().getUserCardGroup(); }

void EditMainController::getUserCardGroupRes(const std::map<int32_t, std::shared_ptr<CardGroupVo>>& decks) {
  auto it = decks.find(user::UserInfo::getInstance().userInfoVo.DefaultGroupId);
  shown_ = it == decks.end() ? nullptr : it->second;
  DeployController::getInstance().closeDeployView();
}

}  // namespace card::cardGroup
