/*
 * Keeps the player's profile record current and tells the listening screens when it changes. A
 * server answer runs through profileAnswer, which fills the record, announces it, checks the
 * tutorials on the first arrival and copies the feature switches; the update methods write single
 * fields and announce them. isUserUpgrade and isGuide carry a level rise from updateUserExp to the
 * next profile answer, which shows or drops the message and clears both. Tutorials and panels are
 * reached through one shared set of hooks, called without a check, and setHooks therefore fills
 * each empty slot with a default.
 */
#include "card/model/user/UserInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/evolution/EvolutionController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/user/UserController.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/HookRegistry.h"

namespace card::user {

using config::UrlConfig;
using platform::Json;

namespace {
constexpr const char* kLog = "profile";

// Every slot needs a function here: the hooks are called unchecked, and calling an empty
// std::function throws.
UserInfo::Hooks defaultHooks() {
  UserInfo::Hooks h;
  // Until the tutorial and the activities panel are there: no tutorial is
  // due, and the panel only notes that it would open.
  ria::standIn(h.dungeonGuide, [](int) { return false; });
  ria::standIn(h.storyRunning, [] { return false; });
  ria::standIn(h.newPlayerGuide, [](int) { return false; });
  ria::standIn(h.newPlayerGuideStep, [](int, int) {});
  ria::standIn(h.featureGuide, [](UserInfo::FeatureGuide, int) { return false; });
  ria::standIn(h.startFeatureGuide, [](UserInfo::FeatureGuide, int) {});
  ria::standIn(h.disposeArenaGuide, [] {});
  // The legion story does nothing in this edition.
  h.legionGuide = [](bool, int) {};
  ria::standIn(h.openActivities, [] { platform::Log::debug(kLog, "the activities panel would open now"); });
  h.moveAbilityAnswer = [](const Json&) {};
  h.headIconAnswer = [](const Json&) {};
  return h;
}

// Made at first use and never deleted, so the hooks can still be reached while other static
// objects are being destroyed.
UserInfo::Hooks& hooks() {
  static UserInfo::Hooks* h = new UserInfo::Hooks(defaultHooks());
  return *h;
}

template <class F>
void keepOrDefault(F& slot, F given, F fallback) {
  slot = given ? std::move(given) : std::move(fallback);
}
}  // namespace

UserInfo::Hooks& UserInfo::currentHooks() { return hooks(); }

namespace {
using ListedHooks = UserInfo::Hooks;
// Registers the hooks during static initialization, with setHooks({}) as the way back to the
// defaults. A new hook has to be entered in this list as well as in defaultHooks and setHooks.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "UserInfo", &hooks,
    {
        RIA_HOOK(ListedHooks, dungeonGuide),
        RIA_HOOK(ListedHooks, storyRunning),
        RIA_HOOK(ListedHooks, newPlayerGuide),
        RIA_HOOK(ListedHooks, newPlayerGuideStep),
        RIA_HOOK(ListedHooks, featureGuide),
        RIA_HOOK(ListedHooks, startFeatureGuide),
        RIA_HOOK(ListedHooks, disposeArenaGuide),
        RIA_HOOK(ListedHooks, legionGuide),
        RIA_HOOK(ListedHooks, openActivities),
        RIA_HOOK(ListedHooks, moveAbilityAnswer),
        RIA_HOOK(ListedHooks, headIconAnswer),
    },
    [] { UserInfo::setHooks({}); });
}  // namespace

// Replaces the whole set: a slot left empty returns to its default and does not keep the hook that
// was in place. To change a single hook, go through currentHooks instead.
void UserInfo::setHooks(Hooks h) {
  Hooks d = defaultHooks();
  Hooks& cur = hooks();
  keepOrDefault(cur.dungeonGuide, std::move(h.dungeonGuide), std::move(d.dungeonGuide));
  keepOrDefault(cur.storyRunning, std::move(h.storyRunning), std::move(d.storyRunning));
  keepOrDefault(cur.newPlayerGuide, std::move(h.newPlayerGuide), std::move(d.newPlayerGuide));
  keepOrDefault(cur.newPlayerGuideStep, std::move(h.newPlayerGuideStep), std::move(d.newPlayerGuideStep));
  keepOrDefault(cur.featureGuide, std::move(h.featureGuide), std::move(d.featureGuide));
  keepOrDefault(cur.startFeatureGuide, std::move(h.startFeatureGuide), std::move(d.startFeatureGuide));
  keepOrDefault(cur.disposeArenaGuide, std::move(h.disposeArenaGuide), std::move(d.disposeArenaGuide));
  keepOrDefault(cur.legionGuide, std::move(h.legionGuide), std::move(d.legionGuide));
  keepOrDefault(cur.openActivities, std::move(h.openActivities), std::move(d.openActivities));
  keepOrDefault(cur.moveAbilityAnswer, std::move(h.moveAbilityAnswer), std::move(d.moveAbilityAnswer));
  keepOrDefault(cur.headIconAnswer, std::move(h.headIconAnswer), std::move(d.headIconAnswer));
}

// The delay is drawn once per run: 300 s plus a whole number of seconds
// below 300.
UserInfo::UserInfo() : reloadMs_(1000.0 * (kReloadMinSec + std::floor(platform::random() * kReloadSpreadSec))) {
  // The timer runs from the model's creation; its ticks do nothing until
  // the player is logged in.
  if (platform::Runtime::currentOrNull()) {
    // Without a runtime the timer is not made here; the first getUserInfo makes and starts it.
    ensureTimer();
    reload_->start();
  }
}

// Defined here and not in the header, because the unique_ptr needs the full Timer type to delete
// it and the header only declares that type.
UserInfo::~UserInfo() = default;

void UserInfo::ensureTimer() {
  if (reload_) return;
  // The period is fixed when the model is made: a draw of 0.5 gives 1000 * (300 + 150) = 450000
  // ms, and later restarts use the same value.
  reload_ = std::make_unique<platform::Timer>(reloadMs_);
  reload_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
    if (isLogin) getUserInfo();
  });
}

bool UserInfo::reloading() const { return reload_ && reload_->running(); }

Json UserInfo::recordJson() const {
  Json out;
  UserInfoVo::fields().toJson(userInfoVo, out);
  return out;
}

void UserInfo::announce(bool data, bool energy) {
  // The record is turned into JSON once, before the first signal. Both signals therefore carry the
  // same snapshot, even when a listener of the first one writes to the profile.
  const Json record = recordJson();
  if (data) notify(USER_DATA_CHANGE, true, record);
  if (energy) notify(USER_ENERGY_CHANGE, true, record);
}

void UserInfo::getUserInfo() {
  // Set when the request is sent and not when it is answered, so the timer goes on asking even if
  // this first request fails.
  isLogin = true;
  ensureTimer();
  // A running timer is left as it is, so extra requests in between do not push the next periodic
  // reload back.
  if (!reload_->running()) reload_->start();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::GET_USER_INFO_URL + "&OpenCardChip=1",
      [self = platform::WeakRef<UserInfo>(this)](const Json& answer) {
        // The model may be gone when the answer arrives; the weak reference then gives null and
        // the answer is dropped.
        if (UserInfo* info = self.get()) info->profileAnswer(answer);
      },
      Json{{"pvpNewVersion", 1}});
}

void UserInfo::profileAnswer(const Json& answer) {
  const Json& data = platform::member(answer, "data");
  // The message compares the record as it was with the new answer.
  if (isUserUpgrade && !isGuide) UserController::getInstance().userUpgradeMessage(userInfoVo, data);
  // Both flags are cleared before the announcement, so a listener that calls updateUserExp can
  // raise them again for the next answer without having them wiped here.
  isUserUpgrade = false;
  isGuide = false;
  userInfoVo.fill(data);
  TalkingDataManager::getInstance().updateUser(userInfoVo.Level);
  announce(true, true);
  guide::FightGuideController& first = guide::FightGuideController::getInstance();
  // userIsCome lets only the first answer start the tutorial check; periodic reloads skip it. The
  // check has to follow the fill, because it reads the level from the record.
  if (!first.userIsCome) {
    first.userIsCome = true;
    checkGuide();
  }
  // Comes last, so the listeners and the tutorial check above still ran with the switches as they
  // were before this answer.
  copySwitches(data);
}

// Two kinds of keys are treated differently. If invite is true in one answer and false in the
// next, isShowInvite stays true; if evolution_on goes from 1 to 0, isOpenEVO follows to 0.
void UserInfo::copySwitches(const Json& data) {
  if (!data.is_object()) return;
  // Copied when true: raised by an answer, never lowered during the run.
  auto raise = [&data](const char* key, bool& into) {
    if (platform::toFlag(platform::member(data, key))) into = true;
  };
  raise("invite", UrlConfig::isShowInvite);
  raise("gscode", UrlConfig::isShowGSCode);
  raise("appdriver", UrlConfig::isOpenAppDriver);
  raise("minor", UrlConfig::isOpenMinor);
  raise("melee", UrlConfig::isOpenCardFight);
  raise("legionfight", UrlConfig::isOpenLegionBattle);
  raise("bindid", UrlConfig::isOpenIDBind);
  // Copied when present, whatever the value.
  if (data.contains("evolution_on")) UrlConfig::isOpenEVO = platform::toInt32(data["evolution_on"]);
  if (data.contains("decompose")) UrlConfig::isOpenDecompose = platform::toFlag(data["decompose"]);
  if (data.contains("evolution_wash_times"))
    evolution::EvolutionController::evolution_wash_times = platform::toInt32(data["evolution_wash_times"]);
  if (data.contains("SBKasprel")) UrlConfig::SBKasprel = platform::toNumber(data["SBKasprel"]);
  if (data.contains("SBKasprel1")) UrlConfig::SBKasprel1 = platform::toNumber(data["SBKasprel1"]);
}

void UserInfo::setUserInfo(const Json& values) {
  userInfoVo.fill(values);
  announce(true, true);
}

// Asks for the tutorials in a fixed order and starts at most one; the result tells whether one was
// started. With fromExperience, isGuide is raised for all but the arena tutorial, which makes the
// next profile answer drop its level-up message.
bool UserInfo::featureGuides(int level, bool fromExperience) {
  Hooks& h = hooks();
  auto lobby = [] { main::MainController::getInstance().backToMainView(); };
  if (h.featureGuide(FeatureGuide::Rune, level)) {
    lobby();
    h.startFeatureGuide(FeatureGuide::Rune, 1);
    if (fromExperience) isGuide = true;
    return true;
  }
  if (h.featureGuide(FeatureGuide::Streng, level)) {
    lobby();
    h.startFeatureGuide(FeatureGuide::Streng, 0);
    if (fromExperience) isGuide = true;
    return true;
  }
  if (h.featureGuide(FeatureGuide::Arena, level)) {
    // The arena tutorial leaves isGuide alone: its level-up message shows.
    lobby();
    h.startFeatureGuide(FeatureGuide::Arena, 0);
    return true;
  }
  // Reached only when the arena tutorial is not due. An experience update leaves its dialogue on
  // screen; the general tutorial check removes it.
  if (!fromExperience) h.disposeArenaGuide();
  if (h.featureGuide(FeatureGuide::Muse, level)) {
    if (fromExperience) isGuide = true;
    lobby();
    arena::ArenaController::getInstance().hideUI();
    h.startFeatureGuide(FeatureGuide::Muse, 1);
    return true;
  }
  return false;
}

// Checks the tutorials first, then the level rise, then stores the values. On a record at level 9,
// a call with 120, -1, -1 and 10 sends a reload, then stores Exp 120 and Level 10 and leaves
// PrevExp and NextExp alone. The tutorials come first so that isGuide is settled before the reload
// is sent.
void UserInfo::updateUserExp(int32_t exp, int32_t prevExp, int32_t nextExp, int32_t level) {
  Hooks& h = hooks();
  if (!h.dungeonGuide(level) && !h.storyRunning()) {
    if (!featureGuides(level, true)) h.legionGuide(true, level);
  }
  // Must stay ahead of the assignment to Level below, after which the comparison could no longer
  // be true. An equal level, or -1 for a level not given, causes no reload.
  if (userInfoVo.Level < level) {
    isUserUpgrade = true;
    UserController::getInstance().isUpgrade();
    // The reload goes out before the new values are stored; its answer
    // shows the message.
    getUserInfo();
    util::VelmADServiceManager::instance().reportEvent(util::VelmADServiceManager::EvtName_LevelAchieved,
                                                       userInfoVo.Uid);
  }
  if (exp != -1) userInfoVo.Exp = exp;
  if (prevExp != -1) userInfoVo.PrevExp = prevExp;
  if (nextExp != -1) userInfoVo.NextExp = nextExp;
  if (level != -1) userInfoVo.Level = level;
  announce(true, false);
}

// Reaching the limit exactly counts: Exp 90 with a gain of 10 meets a NextExp of 100. The sum is
// made in 64 bits, since two large 32-bit values could overflow.
bool UserInfo::isUserLevelUp(int32_t gain) const {
  return int64_t{userInfoVo.Exp} + gain >= int64_t{userInfoVo.NextExp};
}

void UserInfo::updateUserCoins(int32_t coins) {
  userInfoVo.Coins = coins;
  announce(true, false);
}

void UserInfo::updateUserCash(int32_t cash) {
  userInfoVo.Cash = cash;
  announce(true, false);
}

void UserInfo::updateCashTicket(int32_t cash, int32_t ticket) {
  userInfoVo.Cash = cash;
  // Both fields are written before the single announcement, so no listener sees the new cash
  // beside the old ticket count.
  userInfoVo.Ticket = ticket;
  announce(true, false);
}

void UserInfo::setUserEnergy(int32_t energy, int32_t energyMax) {
  // Only the lower end is limited; an energy above energyMax is stored as given.
  userInfoVo.Energy = energy < 0 ? 0 : energy;
  userInfoVo.EnergyMax = energyMax;
  announce(false, true);
}

void UserInfo::setNewMail(int32_t count) {
  userInfoVo.NewEmail = count;
  announce(true, false);
}

void UserInfo::updateFriendApplyNum(int32_t count) {
  userInfoVo.FriendApplyNum = count;
  announce(true, false);
}

void UserInfo::addMoveAbility() {
  // The hook is looked up when the answer arrives, so a handler plugged in after the request was
  // sent still receives it.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::ADD_ACTIONPOWER_URL,
                            [](const Json& answer) { hooks().moveAbilityAnswer(answer); });
}

void UserInfo::editUserHeadIcon(int32_t avatar) {
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::EDIT_USER_HEAD_ICON, [](const Json& answer) { hooks().headIconAnswer(answer); },
      Json{{"Avatar", avatar}});
}

void UserInfo::checkGuide(bool openActivities) {
  Hooks& h = hooks();
  if (h.dungeonGuide(-1)) return;
  if (h.storyRunning()) return;
  // The new-player tutorials in their order; the two the model starts
  // itself are the first card tutorial (step 0) and the shop (step 1).
  for (int index = 1; index <= 6; ++index) {
    // The first due tutorial ends the check even when no step is started here, as for 1, 3, 4 and
    // 5, so neither a feature tutorial nor the activities panel is opened on top of it.
    if (!h.newPlayerGuide(index)) continue;
    if (index == 2) h.newPlayerGuideStep(index, 0);
    if (index == 6) h.newPlayerGuideStep(index, 1);
    return;
  }
  if (featureGuides(userInfoVo.Level, false)) return;
  // Reached only when no tutorial is due; the story check comes before the panel.
  h.legionGuide(false, userInfoVo.Level);
  if (openActivities) h.openActivities();
}

void UserInfo::stop() {
  if (reload_) reload_->stop();
}

void UserInfo::dispose() {
  // The timer object is kept, so the getUserInfo of a later login starts it again with the same
  // period.
  if (reload_) reload_->stop();
  isLogin = false;
  isUserUpgrade = false;
}

void UserInfo::updateAppKey(AnswerCallback callback) {
  dialog::DataLoading::show();
  // The callback is passed on as given, with no tie to the life of this model or of the caller;
  // whatever it captures must still be valid when the answer comes.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::GET_KEY_URL, std::move(callback));
}

}  // namespace card::user
