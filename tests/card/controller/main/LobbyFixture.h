#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/controller/action/ActionController.h"
#include "card/controller/main/MainController.h"
#include "card/model/user/UserInfo.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/main/MainView.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "ria/utils/managers/FileCache.h"

namespace lobbytest {

using testsupport::FakeHttpServer;
using Json = platform::Json;

// The lobby after a login against a fake game server whose profile,
// thief and background answers each test sets.
class LobbyTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    profile_ = Json{{"Uid", "31"},    {"NickName", "Wren"}, {"Level", 12},     {"Cash", 250},
                    {"Coins", 900},   {"Energy", 40},       {"EnergyMax", 50}, {"EnergyBuyCount", 0},
                    {"NewEmail", 0},  {"FriendApplyNum", 0}, {"PVPRemainTime", -1},
                    // A player past the feature tutorials and the arena's tutorial
                    // (which would start at level 11).
                    {"FreshStep", {{"3", 17}, {"4", 13}, {"5", 16}, {"6", 5}, {"9", 9}, {"10", 4}}}};
    server.answerWith("/game/user.php", [this](const FakeHttpServer::Request& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (r.query.find("do=GetMainBg") != std::string::npos)
        return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", bgAddress_}}.dump());
      if (r.query.find("do=AddActionPower") != std::string::npos)
        return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
      if (r.query.find("do=GetKey") != std::string::npos)
        return FakeHttpServer::Answer::json(R"({"status":1,"data":{"status":0}})");
      return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", profile_}}.dump());
    });
    server.answerWith("/game/activityCode.php", [this](const FakeHttpServer::Request&) {
      std::lock_guard<std::mutex> lock(mutex_);
      return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", giftAnswer_}}.dump());
    });
    server.answerWith("/game/arena.php", [this](const FakeHttpServer::Request&) {
      std::lock_guard<std::mutex> lock(mutex_);
      return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", {{"Thieves", thieves_}}}}.dump());
    });
    // The activities panel that the login opens: no events, no welfare.
    for (const char* script : {"/game/activity.php", "/game/shop.php"})
      server.answerWith(script, [](const FakeHttpServer::Request&) {
        return FakeHttpServer::Answer::json(R"({"status":1,"data":[]})");
      });
    server.answerWith("/pictures/bg.png", [this](const FakeHttpServer::Request&) {
      ++bgDownloads_;
      return FakeHttpServer::Answer::bytes(bgPng(), "image/png");
    });
  }
  void TearDown() override {
    card::main::MainController::setHooks({});
    card::main::MainView::setHooks({});
    card::main::MainView::url.clear();
    ShellTest::TearDown();
  }
  void set(std::function<void()> change) {
    std::lock_guard<std::mutex> lock(mutex_);
    change();
  }
  // Through the logo, the terms and the after-login start to the lobby.
  void login() {
    startToLogin();
    card::app::Application::setStaticData({[] { return true; }, nullptr, nullptr, nullptr});
    card::app::Application::getInstance().initControllers();
    ASSERT_TRUE(h.runUntil([&] { return lobby() && !ria::HttpLoader::pendingCount(); }));
    // The activities panel that a login without a tutorial opens over the
    // lobby is closed: these cases are about the lobby under it.
    card::action::ActionController::getInstance().hideView();
    h.frame();
  }
  // A new profile answer.
  void reload() {
    card::user::UserInfo::getInstance().getUserInfo();
    ASSERT_TRUE(h.runUntil([&] { return !ria::HttpLoader::pendingCount(); }));
    h.frame();
  }
  // The background the server gives, and the file the lobby keeps of it
  // (empty when none).
  static std::string bgPng() { return platform::BitmapData(40, 30, false, 0xff336699u).encodePng(); }
  static std::string keptBg() {
    using card::main::MainView;
    const std::string folder = std::string(MainView::BG_FOLDER);
    std::ifstream in(ria::FileCache::getInstance().getFilePath(folder + MainView::BG_FILE), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  card::main::MainView* lobby() { return card::main::MainController::getInstance().mainView.get(); }
  card::user::UserInfoVo& record() { return card::user::UserInfo::getInstance().userInfoVo; }
  std::string timerOf(const char* clip, const char* timer) {
    for (auto* item : lobby()->actionList()->currentItems)
      if (std::string(item->className()) == clip)
        if (auto* icon = dynamic_cast<platform::DisplayObjectContainer*>(item))
          if (auto* t = dynamic_cast<platform::TextField*>(icon->getChildByName(timer))) return t->text();
    return "<none>";
  }
  void tick() { h.advance(1000); }
  static std::string allText(const platform::DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) {
      if (auto* t = dynamic_cast<const platform::TextField*>(child.get())) out += t->text() + "|";
      if (auto* sub = dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) out += allText(*sub);
    }
    return out;
  }

  std::mutex mutex_;
  Json profile_;
  Json thieves_ = Json::array();
  std::string bgAddress_;
  Json giftAnswer_ = Json::object();
  std::atomic<int> bgDownloads_{0};
};

}  // namespace lobbytest
