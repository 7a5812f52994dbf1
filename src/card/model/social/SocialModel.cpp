/*
 * Sends four requests that differ only in path, parameters and the controller method that receives
 * the answer. All go through post, which puts up the busy overlay; nothing here takes it down
 * again.
 */
#include "card/model/social/SocialModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/social/SocialController.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::social {

using config::UrlConfig;
using platform::Json;

namespace {

// The member pointer is copied into the closure and applied to the controller's singleton when the
// answer arrives, so no local has to outlive this call.
void post(const std::string& path, void (SocialController::*answer)(const Json&), const Json& vars = Json::object()) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + path, [answer](const Json& a) { (SocialController::getInstance().*answer)(a); }, vars);
}

}  // namespace

// Ids "7" and "9" give "7,9,": the comma follows the last id too, and an empty list gives empty
// text.
std::string SocialModel::idList(const std::vector<std::string>& ids) {
  std::string out;
  for (const std::string& id : ids) out += id + ",";
  return out;
}

void SocialModel::snsGetFriendsHelpList() {
  post(UrlConfig::SNS_GET_FRIENDS_HELP_LIST, &SocialController::responseFriendsHelpList);
}

void SocialModel::snsCapacityListFromFriends() {
  post(UrlConfig::SNS_GET_CAPACITY_LIST_FROM_FRIENDS, &SocialController::responseCapacityController);
}

void SocialModel::snsReceiveCapacity(const std::vector<std::string>& giftIds) {
  post(UrlConfig::SNS_RECEIVE_CAPACITY, &SocialController::responseReceiveCapacity,
       Json{{"presentIds", idList(giftIds)}});
}

void SocialModel::snsSendCapacity(const std::vector<std::string>& facebookIds) {
  post(UrlConfig::SNS_SEND_CAPACITY, &SocialController::responseSendCapacity,
       Json{{"requestFBUids", idList(facebookIds)}});
}

}  // namespace card::social
