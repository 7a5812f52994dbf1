/*
 * Posts the collection requests through one helper, which raises the busy overlay; each answer
 * handler lowers it again before the controller runs. The model stores nothing, and both queries
 * hand on only the answer's data member. A successful collect leads to a second request, getInfo.
 */
#include "card/model/collection/CardCollectModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/collection/CardCollectController.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::collection {

using config::UrlConfig;
using platform::Json;

namespace {
CardCollectController& controller() { return CardCollectController::getInstance(); }
void post(const std::string& path, const Json& vars, std::function<void(const Json&)> answer) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(answer), vars);
}
}  // namespace

// The single instance is a function static, so the pointer that collectCardReq captures outlives
// the request.
CardCollectModel& CardCollectModel::getInstance() {
  static CardCollectModel model;
  return model;
}

void CardCollectModel::getInfo() {
  post(UrlConfig::COLLECTION_GET_INFO, Json::object(), [](const Json& answer) {
    dialog::DataLoading::hide();
    controller().getInfoRes(platform::member(answer, "data"));
  });
}

void CardCollectModel::getCardCollectInfoReq(int32_t activityId) {
  post(UrlConfig::COLLECTION_GET_CARD_INFO, Json{{"ActivityId", activityId}}, [](const Json& answer) {
    dialog::DataLoading::hide();
    controller().setCardCollectInfo(platform::member(answer, "data"));
  });
}

void CardCollectModel::collectCardReq(int32_t activityId) {
  // The overlay is hidden before getInfo, whose own post shows it again for the follow-up request.
  post(UrlConfig::COLLECT_CARD_REQ, Json{{"ActivityId", activityId}}, [this](const Json&) {
    dialog::DataLoading::hide();
    controller().collectCardRes();
    getInfo();
  });
}

}  // namespace card::collection
