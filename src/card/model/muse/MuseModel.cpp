/*
 * Sends the meditation and exchange requests through send(), which unwraps the answer's data for
 * handlers that pass it to MuseController. The model keeps no state between requests. The exchange
 * list is built from the static rune table without a request, while the player's fragment counts
 * are asked for separately.
 */
#include "card/model/muse/MuseModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/muse/MuseController.h"
#include "card/factory/VoFactory.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::muse {

namespace {

using config::UrlConfig;
using platform::Json;

// done gets a reference into the answer, so a handler that wants to keep something must copy it.
void send(const std::string& path, std::function<void(const Json& data)> done, const Json& vars = Json::object()) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + path, [done = std::move(done)](const Json& answer) { done(platform::member(answer, "data")); },
      vars);
}

MuseController& controller() { return MuseController::getInstance(); }

}  // namespace

void MuseModel::enterView() {
  send(UrlConfig::MUSE_ENTER_URL, [](const Json& data) { controller().enterViewRes(data); });
}

void MuseModel::muse(int npcId) {
  send(
      UrlConfig::MUSE_START_URL,
      [](const Json& data) {
        controller().museAwards(data);
        // Coins is taken as the new total, not as an amount to add.
        user::UserInfo::getInstance().updateUserCoins(platform::toInt32(platform::member(data, "Coins")));
      },
      Json{{"NpcId", npcId}});
}

void MuseModel::oneKeyMuse() {
  send(UrlConfig::MUSE_ONE_KEY_URL, [](const Json& data) { controller().dealRes(data); });
}

std::vector<std::shared_ptr<const card::RuneVo>> MuseModel::exchangeRunes() {
  std::vector<std::shared_ptr<const card::RuneVo>> out;
  // Empty entries and runes with a Fragment of 0 or less are left out. The rest are the table's
  // own records, shared and not copied, hence const.
  for (const auto& [id, rune] : factory::VoFactory::getInstance().runeVoDictionary)
    if (rune && rune->Fragment > 0) out.push_back(rune);
  // The table has no order of its own.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->RuneId < b->RuneId; });
  return out;
}

void MuseModel::getExchangeList() { controller().exchangeList(exchangeRunes()); }

void MuseModel::getUserFragment() {
  send(UrlConfig::EXCHANGE_LIST_URL, [](const Json& data) { controller().userFragment(data); });
}

void MuseModel::exchangeReq(int id) {
  send(
      UrlConfig::EXCHANGE_URL,
      [this](const Json&) {
        // An exchange uses up fragments, so the counts are asked for again; they arrive later
        // through userFragment().
        getUserFragment();
        controller().exchangeSucceed();
      },
      Json{{"RuneId", id}});
}

}  // namespace card::muse
