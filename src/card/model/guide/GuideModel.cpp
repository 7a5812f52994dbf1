/*
 * Posts a tutorial's progress value to the game server and forwards the answer to the caller's
 * callback.
 */
#include "card/model/guide/GuideModel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "card/config/UrlConfig.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::guide {

using config::UrlConfig;

// Guide 5 with value 3 gives "5_3".
std::string GuideModel::field(int guide, int value) { return std::to_string(guide) + "_" + std::to_string(value); }

void GuideModel::editProgress(int guide, int value, Callback callback) {
  // Returns before the overlay is shown, as no request follows.
  if (guide == 1 || guide == 2) return;
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::FRESH_GUIDE_URL,
      [callback = std::move(callback)](const platform::Json& answer) {
        // The default callback is empty, and calling an empty std::function throws.
        if (callback) callback(answer);
      },
      platform::Json{{"FreshStep", field(guide, value)}});
}

}  // namespace card::guide
