#include "card/model/arena/ThiefInfo.h"

#include "card/config/UrlConfig.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::arena {

void ThiefInfo::requestHasThieves(AnswerCallback callback) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + config::UrlConfig::GET_PLAYER_THIEVES, std::move(callback));
}

}  // namespace card::arena
