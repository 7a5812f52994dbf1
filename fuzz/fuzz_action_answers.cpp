// Arbitrary answer texts as the activities panel's and the sign-in
// calendar's answers, against a small static table: the events with their
// award lists and the server clock, the sign-reward rows, an event claim's
// slideshow, the welfare lists with the row choice, the badge and the
// welfare tab's rows, the calendar's awards and the lasting-login days are
// read without a crash.
// The banners an answer names stay within their number, each once.
// A clock read is always a real date and time, and stepping it keeps it
// one; the slideshow's amounts stay its four slots.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/controller/action/ActionBanners.h"
#include "card/controller/action/ActionController.h"
#include "card/factory/VoFactory.h"
#include "card/view/action/LoginRewardInfoBar.h"
#include "card/view/action/WeiboPanel.h"
#include "card/vo/action/ActionAnswers.h"
#include "card/vo/action/AwardCodes.h"
#include "card/vo/action/ServerClock.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"

namespace {

using card::action::ActionAnswers;
using card::action::ActionController;
using card::action::ServerClock;

void loadTables() {
  (void)card::factory::VoFactory::initCard(
      platform::Json::parse(R"({"data":{"Cards":[{"CardId":9,"CardName":"Wolf","Color":4}]}})"));
  (void)card::factory::VoFactory::initRune(
      platform::Json::parse(R"({"data":{"Runes":[{"RuneId":3,"RuneName":"Flame","Color":3}]}})"));
}

void checkClock(ServerClock::Time t) {
  if (t.empty()) {
    if (!ServerClock::text(t).empty()) std::abort();
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (t.size() < 6 || t[1] < 1 || t[1] > 12 || t[2] < 1 || t[2] > ServerClock::daysInMonth(t[1], t[0]) || t[3] < 0 ||
        t[3] > 23 || t[4] < 0 || t[4] > 59 || t[5] < 0 || t[5] > 59)
      std::abort();
    if (ServerClock::text(t).empty()) std::abort();
    ServerClock::step(t);
  }
}

ActionController::Rows rowsOf(const platform::Json& list) {
  ActionController::Rows out;
  for (const auto& row : list) out.push_back(std::make_shared<platform::Json>(row));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = (loadTables(), true);
  (void)loaded;
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkClock(ServerClock::parse(platform::Json(text)));
  platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;

  checkClock(ActionAnswers::serverTime(answer));
  std::vector<std::string> pics;
  for (const auto& event : ActionAnswers::activities(answer)) {
    if (!event) std::abort();
    pics.push_back(event->Pic);
  }
  // The banners an answer names: a bounded number, each once, none empty.
  const std::vector<std::string> names = card::action::ActionBanners::namedByAnswer(pics);
  if (names.size() > card::action::ActionBanners::kMaxBannersPerAnswer) std::abort();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty() || std::find(names.begin(), names.begin() + i, names[i]) != names.begin() + i) std::abort();
  }
  for (const auto& award : ActionAnswers::awards(answer))
    if (!award) std::abort();
  const card::action::AwardCodes::Slides slides = ActionAnswers::claimSlides(answer);
  if (!slides.amounts.is_array() || slides.amounts.size() != 4) std::abort();
  (void)slides.empty();
  for (const auto& award : ActionAnswers::calendarAwards(answer))
    (void)card::action::AwardCodes::rowText(award.AwardType, award.AwardValue);
  for (const auto& day : ActionAnswers::loginRewards(answer)) {
    if (!day.is_object()) std::abort();
    (void)card::action::LoginRewardInfoBar::rewardText(day);
  }
  (void)ActionAnswers::actStatus(answer);
  if (auto lists = ActionAnswers::welfare(platform::member(answer, "data"))) {
    const auto level = rowsOf(lists->level);
    const auto pay = rowsOf(lists->pay);
    for (int playerLevel : {0, 12, 200}) {
      auto chosen = ActionController::chooseLevelRow(level, playerLevel);
      if (level.empty() != (chosen == nullptr)) std::abort();
      (void)ActionController::badgeDue(level, pay, playerLevel);
    }
    // The welfare tab: the level block of the row chosen and a bar per pay
    // row, each with its reward's picture.
    static platform::Runtime runtime(std::make_unique<platform::VirtualClock>(0));
    card::action::WeiboPanel panel;
    panel.setInfoEvo(ActionController::chooseLevelRow(level, 12), pay);
    if (panel.rows().size() > pay.size()) std::abort();
    panel.update();
  }
  return 0;
}
