#include "card/model/cardGroup/CardEditModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::cardGroup {

void CardEditModel::setLock(int32_t lock, int32_t userCardId) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::LOCK_CARD_REQ,
      [this](const platform::Json& answer) { setLockRes(answer); },
      platform::Json{{"Lock", lock}, {"UserCardId", userCardId}});
}

void CardEditModel::setLockRes(const platform::Json& /*answer*/) {
  dialog::DataLoading::hide();
  card::ItemSkillView::getInstance().setLockRes();
}

}  // namespace card::cardGroup
