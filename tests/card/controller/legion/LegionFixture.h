#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/legion/LegionController.h"
#include "card/model/legion/LegionModel.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/legion/LegionPages.h"
#include "card/view/legion/LegionPanels.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/world/World.h"

namespace legiontest {

using featuretest::Json;

// The legion against the local world on 127.0.0.1 (the default scenario, or
// a variant over it): its screens on the test's main clip, the controller
// stepped every frame, the profile as the world's player.
class LegionTest : public featuretest::FeatureTest {
 protected:
  void start(const std::vector<std::string>& variants = {}) {
    // A variant folder comes after the default one, whose answers it replaces.
    std::vector<std::string> dirs{std::string(CARD_TEST_DATA_DIR) + "/world/default"};
    for (const std::string& v : variants) dirs.push_back(std::string(CARD_TEST_DATA_DIR) + "/world/" + v);
    world = std::make_unique<testsupport::World>(dirs);
    ASSERT_TRUE(world->ok()) << world->error();
    loadDefaultStaticData();
    card::config::UrlConfig::HTTPROOT = world->url("game/");
    card::legion::LegionController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    hooks.openFriends = [this] { ++friendsOpened; };
    hooks.openPurchase = [this] { ++purchaseOpened; };
    hooks.applyFriend = [this](int64_t uid) { friendAsked.push_back(uid); };
    card::legion::LegionController::setHooks(hooks);
    everyFrame([] { card::legion::LegionController::getInstance().update(); });
    profile(Json{{"Uid", "500123"}, {"NickName", "Rowan"}, {"Cash", 320}, {"Coins", 25000}, {"Level", 12}});
  }
  void TearDown() override {
    card::legion::LegionController::setHooks({});
    card::legion::LegionView::updatable = true;
    card::legion::LegionItemView::selectedVo.reset();
    card::legion::LegionMemberItemView::selectedVo.reset();
    card::legion::LegionApplicantItemView::selectedVo.reset();
    card::legion::LegionTechItemsView::selectedTechType.reset();
    card::legion::LegionTechDialogView::donateType = 0;
    card::card::ItemSkillView::resetForTests();
    FeatureTest::TearDown();
    world.reset();
  }

  // Waits until every request sent so far has been answered and handled.
  bool settle() {
    return waitFor([] { return ria::HttpLoader::pendingCount() == 0; });
  }
  size_t sent(const std::string& doValue) const { return world->gameRequests("legion", doValue).size(); }
  std::string lastParam(const std::string& doValue, const std::string& name) const {
    auto r = world->gameRequests("legion", doValue);
    if (r.empty()) return "<none>";
    auto it = r.back().params.find(name);
    return it == r.back().params.end() ? "<absent>" : it->second;
  }
  // Opens the legion screen and waits for its answers.
  void open() {
    c().setVisible(true);
    ASSERT_TRUE(settle());
  }
  int32_t cash() const { return card::user::UserInfo::getInstance().userInfoVo.Cash; }
  int32_t coins() const { return card::user::UserInfo::getInstance().userInfoVo.Coins; }

  card::legion::LegionController& c() { return card::legion::LegionController::getInstance(); }
  card::legion::LegionModel& m() { return card::legion::LegionModel::getInstance(); }
  card::legion::LegionView& view() { return c().legionView(); }

  std::unique_ptr<testsupport::World> world;
  int friendsOpened = 0;
  int purchaseOpened = 0;
  std::vector<int64_t> friendAsked;
};

}  // namespace legiontest
