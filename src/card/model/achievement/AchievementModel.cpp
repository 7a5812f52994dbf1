/*
 * Fetches the achievement catalogue, then the player's progress, and joins the two into one list
 * for the caller. The callback and the catalogue are kept in the model between the two answers, so
 * getUserAch gives a filled list only once a catalogue has arrived; called again later, it
 * refreshes the progress against the kept catalogue. A reward claim uses none of this state and
 * passes its answer straight to its own callback.
 */
#include "card/model/achievement/AchievementModel.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/achievement/AchievementInfoVo.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::achievement {

using config::UrlConfig;
using platform::Json;
using platform::member;

namespace {
void post(const std::string& path, std::function<void(const Json&)> answer, const Json& vars = Json::object()) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(answer), vars);
}
}  // namespace

AchievementModel& AchievementModel::getInstance() {
  static AchievementModel model;
  return model;
}

void AchievementModel::getAchReq(Listed listed) {
  // One callback is kept: a second call made before the first is answered replaces it, and the
  // answers of both rounds then go to the newer one.
  listed_ = std::move(listed);
  post(UrlConfig::ACHIEVEMENT_URL, [this](const Json& answer) {
    catalogue_ = member(member(answer, "data"), "Achievement");
    getUserAch();
  });
}

void AchievementModel::getUserAch() {
  post(UrlConfig::GET_USER_ACHIEVEMENT, [this](const Json& answer) {
    int done = 0;
    List list = join(catalogue_, member(member(answer, "data"), "Achievement"), done);
    if (listed_) listed_(list, done, static_cast<int>(list.size()));
  });
}

void AchievementModel::getAchievementReward(int32_t achievementId, Reply reply) {
  post(UrlConfig::GET_ACHIEVEMENT_REWARD, std::move(reply), Json{{"AchievementId", achievementId}});
}

AchievementModel::List AchievementModel::join(const Json& catalogue, const Json& progress, int& done) {
  std::deque<std::shared_ptr<AchievementInfoVo>> out;
  // Set before the early return, so a catalogue that is no array gives an empty list and a count
  // of 0.
  done = 0;
  if (!catalogue.is_array()) return {};
  for (const Json& entry : catalogue) {
    if (!entry.is_object()) continue;
    auto r = std::make_shared<AchievementInfoVo>();
    r->AchievementId = platform::toInt32(member(entry, "AchievementId"));
    // The names cross over: the catalogue's Amount is the goal and goes into Count, while the
    // player's Num goes into Amount below.
    r->Count = platform::toInt32(member(entry, "Amount"));
    r->Condition = platform::toText(member(entry, "Condition"));
    r->Name = platform::toText(member(entry, "Name"));
    r->Pic = platform::toText(member(entry, "Pic"));
    r->Reward = platform::toText(member(entry, "Reward"));
    r->Type = platform::toInt32(member(entry, "Type"));
    out.push_back(r);
    // The record is already in the list here, so an achievement without progress is still shown.
    if (!progress.is_array()) continue;
    for (const Json& mine : progress) {
      if (platform::toInt32(member(mine, "AchievementId")) != r->AchievementId) continue;
      r->Amount = platform::toInt32(member(mine, "Num"));
      r->IsReward = platform::toInt32(member(mine, "IsReward"));
      // The record was just appended, so pop_back removes exactly this one before it goes to the
      // front. With goals A 10, B 5, C 1 and progress 10, 2, 1, the list grows as A, then A B,
      // then C A B, and done ends at 2.
      if (r->Amount >= r->Count) {
        out.pop_back();
        out.push_front(r);
        ++done;
      }
      // Only the first progress entry of an id counts; a duplicate would otherwise move the record
      // and raise done again.
      break;
    }
  }
  return List(out.begin(), out.end());
}

}  // namespace card::achievement
