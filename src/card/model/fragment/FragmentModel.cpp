/*
 * Requests the fragment board's data and passes the answer straight to the fragment controller,
 * which applies it; the model keeps no copy of its own.
 */
#include "card/model/fragment/FragmentModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/fragment/FragmentController.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::fragment {

void FragmentModel::getFragment() {
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::GET_FRAGMENT,
      [](const platform::Json& answer) { FragmentController::getInstance().applyData(answer); },
      platform::Json::object());
}

}  // namespace card::fragment
