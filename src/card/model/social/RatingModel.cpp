/*
 * Fetches one address from the server and hands it to the rating controller; an answer whose data
 * is missing, not text or empty ends here without a call.
 */
#include "card/model/social/RatingModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/social/RatingController.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::social {

void RatingModel::getUrlReq() {
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + config::UrlConfig::RATING_URL, [](const platform::Json& a) {
    const platform::Json& data = platform::member(a, "data");
    if (data.is_string() && !data.get<std::string>().empty())
      RatingController::getInstance().ratingUrlRes(data.get<std::string>());
  });
}

}  // namespace card::social
