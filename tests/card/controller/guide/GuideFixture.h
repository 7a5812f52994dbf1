#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "../stage/StageFixture.h"
#include "card/ShellFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/guide/GuideRegistry.h"
#include "card/controller/guide/NewGuideController.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/user/UserController.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/guide/GuideSprite.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace guidetest {

using platform::Json;
using testsupport::FakeHttpServer;

// The new-player chain on a main clip of its own against the fake game
// server: the English texts, the fixture campaign (stage 2 has a story),
// cards 3 and 10, the answer filter, and the tutorial's hooks as start-up
// installs them. The hooks of other features are put back afterwards.
class GuideTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_EQ(card::config::LanConfig::loadEdition("EN"), "");
    ria::BaseController::setLanFunction(card::config::LanConfig::get);
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    main = stage().addNew<platform::Sprite>();
    main->setName("mainMc");
    auto source = [this] { return main; };
    card::dialog::DialogController::setMainClipSource(source);
    card::shop::ShopController::setMainClipSource(source);
    card::util::MainClip::setSource(source);
    card::dialog::DataLoading::setRes({}, &stage());
    card::error::ErrorController::install();
    ASSERT_TRUE(card::factory::VoFactory::initMap(stage_test::campaignMaps()).ok());
    ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"status":1,"data":{"Cards":[
        {"CardId":"3","CardName":"Dryad","Color":2,"Race":2,"Cost":"5","Skill":""},
        {"CardId":"10","CardName":"Dwarf","Color":3,"Race":1,"Cost":"7","Skill":""}]}})"))
                    .ok());
    savedFight = card::fight::FightController::hooks();
    savedShop = card::shop::ShopModel::currentHooks();
    card::stage::StageController::Hooks stageHooks;
    stageHooks.mainMc = source;
    card::stage::StageController::setHooks(stageHooks);
    card::guide::GuideRegistry::install();
    card::user::UserInfo::Hooks profileHooks;
    profileHooks.openActivities = [this] { ++activitiesOpened; };
    card::guide::GuideRegistry::fill(profileHooks);
    card::user::UserInfo::setHooks(profileHooks);
    server.setDefault(FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    auto& vo = profile();
    vo.Uid = "500123";
    vo.NickName = "Rowan";
    vo.Level = 1;
    vo.Ticket = 2;
    vo.Cash = 50;
  }
  void TearDown() override {
    card::stage::StageController::getInstance().dispose();
    card::shop::ShopController::getInstance().dispose();
    card::card::ItemSkillView::resetForTests();
    card::fight::FightController::setHooks(savedFight);
    card::shop::ShopModel::setHooks(savedShop);
    card::stage::StageController::setHooks({});
    card::stage::StageController::curSelectMapIdx = card::stage::StageController::firstShowMapIdx = 0;
    card::stage::StageView::currentStageVo = nullptr;
    card::user::UserController::setHooks({});
    card::user::UserInfo::setHooks({});
    // The stage is cleared next: nothing may reach the main clip after it.
    card::dialog::DialogController::setMainClipSource(nullptr);
    card::shop::ShopController::setMainClipSource(nullptr);
    card::util::MainClip::setSource(nullptr);
    main = nullptr;
    ShellTest::TearDown();
  }

  card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }
  bool waitFor(const std::function<bool()>& pred, double realMs = 30000) { return h.runUntil(pred, realMs); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) h.frame();
  }
  // The requests to a game script with that "do".
  size_t sent(const std::string& script, const std::string& doValue) {
    size_t n = 0;
    for (const auto& r : server.requestsTo("/game/" + script + ".php"))
      if (r.param("do") == doValue) ++n;
    return n;
  }
  // Stage progress as the world's stage list gives it.
  void answerStageList(const Json& entries) {
    server.answer("/game/mapstage.php",
                  FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", entries}}.dump()));
  }
  card::stage::StageView* map() { return card::stage::StageController::getInstance().view(); }
  // The middle of the object's bounds on the stage.
  platform::Point centre(const platform::DisplayObject* o) {
    const platform::Rectangle b = o->getBounds(&stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapAt(const platform::Point& p) {
    h.tap(p.x, p.y);
    h.frame();
  }
  // Taps through the dialogue overlay inside the lesson's sheet until it
  // closes, at most twenty taps.
  // (The overlay may be disposed by its owner once it closes.)
  void readDialogue(card::guide::GuideSprite* overlay) {
    ASSERT_NE(overlay, nullptr);
    platform::WeakRef<card::guide::GuideSprite> ref(overlay);
    for (int i = 0; i < 20 && ref && ref->isOpen(); ++i) {
      frames(3);
      tapAt({480, 320});
    }
    ASSERT_FALSE(ref && ref->isOpen());
  }
  // The text of the first field of that name under the object.
  static std::string text(platform::DisplayObjectContainer* in, const std::string& name) {
    auto* t = in ? dynamic_cast<platform::TextField*>(in->findByName(name)) : nullptr;
    return t ? t->text() : "<none>";
  }
  // Whether any tutorial sheet lies on the stage.
  bool sheetOnStage() { return stage().findByName("mc_guideSheet") != nullptr; }

  platform::Sprite* main = nullptr;
  int activitiesOpened = 0;
  card::fight::FightController::Hooks savedFight;
  card::shop::ShopModel::Hooks savedShop;
};

}  // namespace guidetest
