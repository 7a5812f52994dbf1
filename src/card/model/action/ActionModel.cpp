/*
 * Sends the activities panel's requests through one shared post, which ties each answer to the
 * panel opening that was current when the request left. The public methods choose the path, the
 * variables and who gets the answer: a handler of the controller, or the callback passed in. The
 * controller is looked up anew when an answer arrives, so no request holds a pointer to it.
 */
#include "card/model/action/ActionModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/action/ActionController.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::action {

using config::UrlConfig;

namespace {
ActionController& controller() { return ActionController::getInstance(); }
}  // namespace

void ActionModel::post(const std::string& path, const Json& vars, Callback done) {
  dialog::DataLoading::show();
  // Taken now, not in the callback, where it would be compared with itself. A request sent in
  // opening 3 is dropped if the panel has since been reopened as 4.
  const uint64_t opening = controller().opening();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + path,
      [opening, done = std::move(done)](const Json& answer) {
        if (!controller().isOpen(opening)) return;
        // An empty callback is allowed; calling one unchecked would throw.
        if (done) done(answer);
      },
      vars);
}

void ActionModel::requestSignAward() {
  post(UrlConfig::GET_SIGN_AWARD, Json{{"OpenCardChip", 1}}, [](const Json& a) { controller().responseReward(a); });
}

void ActionModel::requestActivityInfos() {
  post(UrlConfig::GET_ACTIVITY_INFO, nullptr, [](const Json& a) { controller().responseAnnouncement(a); });
}

void ActionModel::requestActivityAward(const std::string& activityId) {
  post(UrlConfig::GET_ACTIVITY_AWARD, Json{{"ActivityId", activityId}},
       [](const Json& a) { controller().responseAwards(a); });
}

void ActionModel::requestWelfare() {
  post(UrlConfig::GET_WELFARE_URL, nullptr, [](const Json& a) {
    // The overlay goes before the controller gets the data. This handler receives only the
    // answer's data member, where the other controller handlers get the whole answer.
    dialog::DataLoading::hide();
    controller().getWelfareRes(platform::member(a, "data"));
  });
}

void ActionModel::requestLoginRewardList(Callback callback) {
  post(UrlConfig::REQUEST_LOGIN_REWARDS, nullptr, std::move(callback));
}

void ActionModel::receiveLoginReward(int days, Callback callback) {
  post(UrlConfig::RECEIVE_LOGIN_REWARDS, Json{{"Days", days}}, std::move(callback));
}

void ActionModel::claimWelfare(const std::string& id, int type, Callback callback) {
  // The kind is sent as given, without a check; PAY_WELFARE and LEVEL_WELFARE are the values meant
  // for it.
  post(UrlConfig::GETWELFARE_REQ, Json{{"id", id}, {"type", type}}, std::move(callback));
}

}  // namespace card::action
