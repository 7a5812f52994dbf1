/*
 * Sends one funnel point as LostPoint to the monitor address and passes no callback, so nothing
 * here waits for the answer.
 */
#include "card/model/user/MonitorModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::user {

void MonitorModel::setMonitor(int32_t point) {
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + config::UrlConfig::MONITOR_URL, nullptr,
                            platform::Json{{"LostPoint", point}});
}

}  // namespace card::user
