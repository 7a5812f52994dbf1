#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/controller/evolution/EvolutionController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/user/UserController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/user/UserView.h"
#include "platform/core/Random.h"

using card::config::UrlConfig;
using card::user::UserController;
using card::user::UserInfo;
using testsupport::FakeHttpServer;
using Json = platform::Json;
using Names = std::vector<std::string>;

namespace {

class UserInfoTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    server.answerWith("/game/user.php", [this](const FakeHttpServer::Request&) {
      std::lock_guard<std::mutex> lock(mutex_);
      return FakeHttpServer::Answer::json(profile_.dump());
    });
    setProfile(Json{{"status", 1}, {"data", {{"Uid", "9"}, {"Level", 5}, {"Coins", 100}}}});
    auto& m = model();
    m.addDataHandler(UserInfo::USER_DATA_CHANGE, &seen_, [this](const Json&) { seen_.push_back("data"); });
    m.addDataHandler(UserInfo::USER_ENERGY_CHANGE, &seen_, [this](const Json&) { seen_.push_back("energy"); });
  }
  void TearDown() override {
    UserInfo::setHooks({});
    UserController::setHooks({});
    ShellTest::TearDown();
  }
  void setProfile(Json answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    profile_ = std::move(answer);
  }
  UserInfo& model() { return UserInfo::getInstance(); }
  size_t profileRequests() { return server.requestsTo("/game/user.php").size(); }
  // Sends a reload and waits for its answer.
  void reload() {
    const size_t before = profileRequests();
    const size_t notices = seen_.size();
    model().getUserInfo();
    ASSERT_TRUE(h.runUntil([&] { return profileRequests() > before && seen_.size() >= notices + 2; }));
  }
  Names take() { return std::exchange(seen_, {}); }

  Names seen_;
  std::mutex mutex_;
  Json profile_;
};

// What each way of changing the record announces, in order, and what it
// leaves in the record.
TEST_F(UserInfoTest, EachChangeAnnouncesItsNamesInOrder) {
  struct Case {
    const char* what;
    std::function<void(UserInfo&)> change;
    Names notices;
    std::function<bool(const card::user::UserInfoVo&)> check;
  };
  reload();
  take();
  const Case cases[] = {
      {"profile answer", [this](UserInfo&) { reload(); }, {"data", "energy"},
       [](auto& r) { return r.Coins == 100 && r.Uid == "9"; }},
      {"setUserInfo", [](UserInfo& m) { m.setUserInfo(Json{{"NickName", "Ash"}, {"Unknown", 1}}); },
       {"data", "energy"}, [](auto& r) { return r.NickName == "Ash" && r.Coins == 100; }},
      {"updateUserCoins", [](UserInfo& m) { m.updateUserCoins(120); }, {"data"}, [](auto& r) { return r.Coins == 120; }},
      {"updateUserCash", [](UserInfo& m) { m.updateUserCash(7); }, {"data"}, [](auto& r) { return r.Cash == 7; }},
      {"updateCashTicket", [](UserInfo& m) { m.updateCashTicket(8, 3); }, {"data"},
       [](auto& r) { return r.Cash == 8 && r.Ticket == 3; }},
      {"setUserEnergy below 0", [](UserInfo& m) { m.setUserEnergy(-5, 50); }, {"energy"},
       [](auto& r) { return r.Energy == 0 && r.EnergyMax == 50; }},
      {"setNewMail", [](UserInfo& m) { m.setNewMail(4); }, {"data"}, [](auto& r) { return r.NewEmail == 4; }},
      {"updateFriendApplyNum", [](UserInfo& m) { m.updateFriendApplyNum(2); }, {"data"},
       [](auto& r) { return r.FriendApplyNum == 2; }},
      {"updateUserExp keeping all", [](UserInfo& m) { m.updateUserExp(-1, -1, -1, -1); }, {"data"},
       [](auto& r) { return r.Level == 5 && r.Exp == 0; }},
      {"honor", [](UserInfo& m) { m.setHonor(40); }, {}, [](auto& r) { return r.honor == 40; }},
      {"bossFightRank", [](UserInfo& m) { m.setBossFightRank(3); }, {}, [](auto& r) { return r.bossFightRank == "3"; }},
  };
  for (const Case& c : cases) {
    c.change(model());
    EXPECT_EQ(take(), c.notices) << c.what;
    EXPECT_TRUE(c.check(model().userInfoVo)) << c.what;
  }
  // A profile answer that lacks Coins and carries an undeclared key keeps
  // Coins and adds nothing.
  setProfile(Json{{"status", 1}, {"data", {{"Level", 6}, {"NotARecordField", 1}}}});
  reload();
  EXPECT_EQ(model().userInfoVo.Coins, 120);
  EXPECT_FALSE(model().recordJson().contains("NotARecordField"));
}

TEST_F(UserInfoTest, TheReloadDelayIsDrawnOnceBetween300And599WholeSeconds) {
  for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
    ria::Singleton::destroyAllForTests();
    platform::seedRandom(seed);
    const double ms = UserInfo::getInstance().reloadPeriodMs();
    EXPECT_GE(ms, 300000);
    EXPECT_LE(ms, 599000);
    EXPECT_EQ(std::fmod(ms, 1000), 0);
  }
  ria::Singleton::destroyAllForTests();
  UserInfo& m = UserInfo::getInstance();
  const double period = m.reloadPeriodMs();
  EXPECT_TRUE(m.reloading());
  // A tick while logged out sends nothing.
  h.advance(period + 10);
  h.advance(200);
  EXPECT_EQ(profileRequests(), 0u);
  m.getUserInfo();
  ASSERT_TRUE(h.runUntil([&] { return profileRequests() == 1; }));
  h.advance(period);
  ASSERT_TRUE(h.runUntil([&] { return profileRequests() == 2; }));
  EXPECT_EQ(m.reloadPeriodMs(), period);
  m.stop();
  h.advance(period + 10);
  h.advance(200);
  EXPECT_EQ(profileRequests(), 2u);
  EXPECT_TRUE(m.isLogin);
  m.dispose();
  EXPECT_FALSE(m.isLogin);
  EXPECT_FALSE(m.reloading());
}

TEST_F(UserInfoTest, SwitchesCopiedWhenTrueAreNeverLoweredAndOthersFollowTheAnswer) {
  setProfile(Json{{"status", 1},
                  {"data", {{"invite", 1}, {"bindid", true}, {"evolution_on", 30}, {"decompose", 1},
                            {"evolution_wash_times", 5}, {"SBKasprel", 2}}}});
  reload();
  EXPECT_TRUE(UrlConfig::isShowInvite);
  EXPECT_TRUE(UrlConfig::isOpenIDBind);
  EXPECT_EQ(UrlConfig::isOpenEVO, 30);
  EXPECT_TRUE(UrlConfig::isOpenDecompose);
  EXPECT_EQ(card::evolution::EvolutionController::evolution_wash_times, 5);
  setProfile(Json{{"status", 1}, {"data", {{"invite", 0}, {"evolution_on", 0}, {"decompose", 0}}}});
  reload();
  EXPECT_TRUE(UrlConfig::isShowInvite);
  EXPECT_TRUE(UrlConfig::isOpenIDBind);
  EXPECT_EQ(UrlConfig::isOpenEVO, 0);
  EXPECT_FALSE(UrlConfig::isOpenDecompose);
  EXPECT_EQ(UrlConfig::SBKasprel, 2);
  card::evolution::EvolutionController::evolution_wash_times = 0;
}

TEST_F(UserInfoTest, OnlyTheFirstAnswerOfEachLoginChoosesTheTutorial) {
  Names calls;
  UserInfo::Hooks hooks;
  hooks.newPlayerGuide = [&calls](int index) {
    calls.push_back("check " + std::to_string(index));
    return index == 2;
  };
  hooks.newPlayerGuideStep = [&calls](int index, int step) {
    calls.push_back("guide " + std::to_string(index) + " " + std::to_string(step));
  };
  hooks.openActivities = [&calls] { calls.push_back("activities"); };
  UserInfo::setHooks(hooks);
  reload();
  EXPECT_EQ(calls, (Names{"check 1", "check 2", "guide 2 0"}));
  calls.clear();
  reload();
  EXPECT_TRUE(calls.empty());
  // The next game-server login clears the mark.
  card::guide::FightGuideController::getInstance().userIsCome = false;
  reload();
  EXPECT_EQ(calls.size(), 3u);

  // Nothing due: the activities panel only when asked for.
  hooks.newPlayerGuide = [](int) { return false; };
  UserInfo::setHooks(hooks);
  calls.clear();
  model().checkGuide(false);
  EXPECT_TRUE(calls.empty());
  model().checkGuide();
  EXPECT_EQ(calls, (Names{"activities"}));
}

TEST_F(UserInfoTest, ALevelRiseReloadsAndTheNextAnswerShowsTheBannerUnlessATutorialStarted) {
  std::vector<std::pair<std::string, std::string>> banners;
  UserController::Hooks uh;
  uh.showBanner = [&banners](const std::string& title, const std::string& body, std::function<void()>) {
    banners.emplace_back(title, body);
  };
  UserController::setHooks(uh);
  ASSERT_EQ(card::config::LanConfig::loadEdition("EN"), "");
  setProfile(Json{{"status", 1}, {"data", {{"Level", 5}, {"LeaderShip", 30}, {"HP", 1000}, {"FriendNumMax", 10}}}});
  reload();
  EXPECT_TRUE(model().isUserLevelUp(0) == (model().userInfoVo.Exp >= model().userInfoVo.NextExp));
  model().userInfoVo.Exp = 90;
  model().userInfoVo.NextExp = 100;
  EXPECT_FALSE(model().isUserLevelUp(9));
  EXPECT_TRUE(model().isUserLevelUp(10));

  // Same level: no reload, no message.
  const size_t before = profileRequests();
  model().updateUserExp(95, -1, -1, 5);
  h.advance(100);
  EXPECT_EQ(profileRequests(), before);
  EXPECT_FALSE(model().isUserUpgrade);

  setProfile(Json{{"status", 1}, {"data", {{"Level", 6}, {"LeaderShip", 31}, {"HP", 1500}, {"FriendNumMax", 10}}}});
  model().updateUserExp(120, 100, 300, 6);
  EXPECT_TRUE(model().isUserUpgrade);
  EXPECT_EQ(model().userInfoVo.Level, 6);
  ASSERT_TRUE(h.runUntil([&] { return !banners.empty(); }));
  EXPECT_EQ(banners[0].first, "Congratulations! You reached level 6");
  EXPECT_EQ(banners[0].second, "COST+1,Hero HP+500");
  EXPECT_FALSE(model().isUserUpgrade);
  auto events = adEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "Level Achieved"), events.end());

  // A rise that starts the rune tutorial shows no banner.
  UserInfo::Hooks hooks;
  hooks.featureGuide = [](UserInfo::FeatureGuide g, int) { return g == UserInfo::FeatureGuide::Rune; };
  UserInfo::setHooks(hooks);
  setProfile(Json{{"status", 1}, {"data", {{"Level", 7}, {"LeaderShip", 32}}}});
  model().updateUserExp(400, 300, 500, 7);
  EXPECT_TRUE(model().isGuide);
  const size_t n = profileRequests();
  ASSERT_TRUE(h.runUntil([&] { return profileRequests() > n || !model().isUserUpgrade; }));
  ASSERT_TRUE(h.runUntil([&] { return !model().isUserUpgrade; }));
  EXPECT_EQ(banners.size(), 1u);
}

TEST_F(UserInfoTest, TheBannerBodyListsWhatRose) {
  ASSERT_EQ(card::config::LanConfig::loadEdition("EN"), "");
  card::user::UserInfoVo before;
  before.LeaderShip = 30;
  before.HP = 1000;
  before.FriendNumMax = 10;
  const std::pair<Json, std::string> cases[] = {
      {Json{{"LeaderShip", 31}, {"HP", 1500}, {"FriendNumMax", 10}}, "COST+1,Hero HP+500"},
      {Json{{"LeaderShip", 30}, {"HP", 1200}}, "Hero HP+200"},
      {Json{{"LeaderShip", 30}, {"HP", 1000}, {"FriendNumMax", 12}}, "Friend limit+2"},
      {Json{{"LeaderShip", 29}, {"HP", 900}}, ""},
  };
  for (const auto& [data, body] : cases) EXPECT_EQ(UserController::upgradeBody(before, data), body) << data.dump();
}

TEST(AbuseWords, MatchesAreCaseSensitiveAndFoundInsideWords) {
  using card::user::UserView;
  EXPECT_EQ(UserView::maskAbuse("admin"), "**");
  EXPECT_EQ(UserView::maskAbuse("Admin"), "Admin");
  EXPECT_EQ(UserView::maskAbuse("dogma"), "do**a");
  EXPECT_EQ(UserView::maskAbuse("administrator"), "**istrator");
  EXPECT_EQ(UserView::maskAbuse("a.b"), "a**b");
}

}  // namespace

TEST(UserInfoVoPortrait, AvatarZeroTakesCard10000ForSexZeroAnd10001ForEveryOtherSex) {
  struct Case {
    const char* avatar;
    int32_t sex;
    int32_t portrait;
  } cases[] = {{"0", 0, 10000}, {"0", 1, 10001}, {"0", 2, 10001}, {"0", 7, 10001}, {"204", 0, 204}, {"204", 2, 204}};
  for (const Case& c : cases) {
    card::user::UserInfoVo vo;
    vo.Avatar = c.avatar;
    vo.Sex = c.sex;
    EXPECT_EQ(vo.portraitCardId(), c.portrait) << c.avatar << " " << c.sex;
  }
}
