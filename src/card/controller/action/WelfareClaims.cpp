/*
 * Claims one welfare row: the answer's callback marks the row the caller still holds, then
 * queueBanner reads the reward's kind and value from that same row.
 */
#include "card/controller/action/WelfareClaims.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/factory/VoFactory.h"
#include "card/model/action/ActionModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/guide/GuideMessage.h"
#include "card/vo/action/WelfareCodes.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"

namespace card::action {

using guide::GuideMessage;

void WelfareClaims::claim(const std::shared_ptr<platform::Json>& row, int kind, std::function<void()> done) {
  // A null row sends no request, and done never runs.
  if (!row) return;
  const std::string id = platform::toText(platform::member(*row, "Id"));
  // Held weakly so that a pending request does not keep the row alive; if it is gone when the
  // answer comes, mark and banner are skipped.
  std::weak_ptr<platform::Json> held = row;
  ActionModel::getInstance().claimWelfare(id, kind, [held, kind, done = std::move(done)](const platform::Json&) {
    if (auto r = held.lock()) {
      (*r)["Get"] = kind == ActionModel::LEVEL_WELFARE ? 1 : 2;
      queueBanner(*r);
    }
    // Outside the row check: the reload and done follow even when the row is gone.
    user::UserInfo::getInstance().getUserInfo();
    if (done) done();
  });
}

void WelfareClaims::queueBanner(const platform::Json& row) {
  auto& banners = guide::GuideMessageController::getInstance();
  const int code = platform::toInt32(platform::member(row, "WelfareType"));
  const platform::Json& id = platform::member(row, "WelfareId");
  // For currency codes WelfareId is the amount itself: COINS with WelfareId 500 passes 500, the
  // coin text and GOLD.
  auto amount = [&](const char* key, int type) {
    banners.scrollAlert(platform::Json(platform::toInt32(id)), platform::Json(config::LanConfig::get(key)), type);
  };
  switch (code) {
    case WelfareCodes::COINS:
      amount("恭喜你获得了金币", GuideMessage::GOLD);
      break;
    case WelfareCodes::TICKETS:
      amount("恭喜你获得了魔幻券", GuideMessage::TICKET);
      break;
    case WelfareCodes::CASH:
      amount("恭喜你获得了晶钻", GuideMessage::DIM);
      break;
    case WelfareCodes::CARD:
      // Here WelfareId identifies a card; a null result queues no banner.
      if (auto card = factory::VoFactory::getInstance().getCardVo(platform::toText(id)))
        banners.scrollAlert(card, platform::Json(1), GuideMessage::CARD);
      break;
    case WelfareCodes::RUNE:
      if (auto rune = factory::VoFactory::getRuneVo(platform::toInt(id)))
        banners.scrollAlert(rune, platform::Json(1), GuideMessage::RUNE);
      break;
    default:
      break;
  }
}

}  // namespace card::action
