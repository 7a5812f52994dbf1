#include "card/model/user/UserInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::user {

using config::UrlConfig;

UserInfo::UserInfo() : reloadMs_(1000.0 * (kReloadMinSec + std::floor(platform::random() * kReloadSpreadSec))) {}

UserInfo::~UserInfo() = default;

bool UserInfo::reloading() const { return reload_ && reload_->running(); }

void UserInfo::getUserInfo() {
  isLogin = true;
  if (!reload_) {
    reload_ = std::make_unique<platform::Timer>(reloadMs_);
    reload_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { getUserInfo(); });
  }
  if (!reload_->running()) reload_->start();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::GET_USER_INFO_URL + "&OpenCardChip=1",
      [this](const platform::Json& answer) { profileAnswer(answer); }, platform::Json{{"pvpNewVersion", 1}});
}

void UserInfo::profileAnswer(const platform::Json& answer) {
  isUserUpgrade = false;
  userInfoVo.fill(platform::member(answer, "data"));
  notify(USER_DATA_CHANGE, true, answer);
  notify(USER_ENERGY_CHANGE, true, answer);
}

void UserInfo::dispose() {
  if (reload_) reload_->stop();
  isLogin = false;
  isUserUpgrade = false;
}

void UserInfo::updateAppKey(AnswerCallback callback) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::GET_KEY_URL, std::move(callback));
}

void UserInfo::updateUserCoins(int32_t coins) {
  userInfoVo.Coins = coins;
  notify(USER_DATA_CHANGE, true, platform::Json());
}

void UserInfo::updateUserCash(int32_t cash) {
  userInfoVo.Cash = cash;
  notify(USER_DATA_CHANGE, true, platform::Json());
}

void UserInfo::updateCashTicket(int32_t cash, int32_t tickets) {
  userInfoVo.Cash = cash;
  userInfoVo.Ticket = tickets;
  notify(USER_DATA_CHANGE, true, platform::Json());
}

}  // namespace card::user
