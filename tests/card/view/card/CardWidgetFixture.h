/*
 * Gives widget tests a small fixed world: English texts, eight skills, eight cards and three
 * runes, loaded from JSON before each test and torn down after it. Derived fixtures call SetUp
 * before their own steps and TearDown after them, and tests fetch their values through card() and
 * rune(). The ids, names and colours are part of what tests compare, so a changed record can break
 * a test elsewhere.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/assets/Assets.h"
#include "platform/core/Json.h"
#include "platform/net/HttpClient.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/view/ViewComponent.h"
#include "support/Harness.h"

namespace cardwidget_test {

using platform::Json;

// A static table of a few cards, runes and skills, the English texts and
// pictures that never leave the machine (no content server is set, so
// downloads fail at once and the placeholders stay).
class CardWidgetTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    // A failed ASSERT leaves only this function. GoogleTest then skips the test body but still
    // runs TearDown, so the cleanup must cope with tables that were only partly loaded.
    ASSERT_EQ(card::config::LanConfig::loadEdition("EN"), "");
    // Controllers and views each hold their own text lookup; both must point at the edition just
    // loaded.
    ria::BaseController::setLanFunction(card::config::LanConfig::get);
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    card::resource::ImageFactory::getInstance().resetForTests();
    // Cards and runes name these skills by id, joined with an underscore where there are several.
    // Id 999, used by card 4 and rune 1, has no entry here.
    ASSERT_TRUE(card::factory::VoFactory::initSkill(Json::parse(R"({"data":{"Skills":[
      {"SkillId":12,"Name":"Burn","Desc":"Burns a card.","SkillCategory":2},
      {"SkillId":35,"Name":"Guard","Desc":"Guards.","SkillCategory":3},
      {"SkillId":40,"Name":"Heal","Desc":"Heals the hero.","SkillCategory":4},
      {"SkillId":50,"Name":"Rage","Desc":"Evolved rage.","SkillCategory":1},
      {"SkillId":61,"Name":"Quake","Desc":"Shakes the ground.","SkillCategory":2},
      {"SkillId":62,"Name":"Wave","Desc":"A great wave.","SkillCategory":2},
      {"SkillId":63,"Name":"Gust","Desc":"A gust.","SkillCategory":5},
      {"SkillId":64,"Name":"Blaze","Desc":"Fire rain.","SkillCategory":1}]}})"))
                    .ok());
    // Optional fields are left out in places: cards 6 to 8 have no Skill or ExpArray, and card 3
    // has no EvoCost. Array lengths differ too: card 1 has 11 HP values but 16 experience steps,
    // card 3 just one of each.
    ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[
      {"CardId":1,"CardName":"Squire","Cost":3,"EvoCost":4,"Color":1,"Race":1,"Wait":2,"Skill":"12",
       "HpArray":[100,110,120,130,140,150,160,170,180,190,200],"AttackArray":[10,11,12,13,14,15,16,17,18,19,20],
       "ExpArray":[0,10,30,60,100,150,210,280,360,450,550,660,780,910,1050,1200]},
      {"CardId":2,"CardName":"Dryad","Cost":10,"EvoCost":11,"Color":2,"Race":2,"Wait":3,"Skill":"12",
       "LockSkill1":"35","LockSkill2":"40","HpArray":[200,210],"AttackArray":[20,21],"ExpArray":[0,10]},
      {"CardId":3,"CardName":"Wolf","Cost":5,"Color":3,"Race":3,"Wait":4,"Skill":"12","HpArray":[300],
       "AttackArray":[30],"ExpArray":[0]},
      {"CardId":4,"CardName":"Demon","Cost":14,"EvoCost":15,"Color":5,"Race":4,"Wait":6,"Skill":"12_999",
       "LockSkill1":"35","LockSkill2":"40","MaxInDeck":2,"HpArray":[500,600,700,800,900,1000,1100,1200,1300,1400,1500,
       1600,1700,1800,1900,2000],"AttackArray":[50,60,70,80,90,100,110,120,130,140,150,160,170,180,190,200],
       "ExpArray":[0,10,30,60,100,150,210,280,360,450,550,660,780,910,1050,1200]},
      {"CardId":5,"CardName":"Boss","Cost":20,"Color":4,"Race":100,"Skill":"","HpArray":[900],"AttackArray":[90]},
      {"CardId":6,"CardName":"Token","Cost":0,"Color":1,"Race":99,"HpArray":[1],"AttackArray":[1]},
      {"CardId":7,"CardName":"Sprite","Cost":2,"Color":2,"Race":2,"HpArray":[50],"AttackArray":[5]},
      {"CardId":8,"CardName":"Troll","Cost":6,"Color":3,"Race":3,"HpArray":[350],"AttackArray":[35]}]}})"))
                    .ok());
    // Rune 1 fills all five skill slots, runes 2 and 3 only the first. Rune 3 also leaves out
    // SkillTimes and Condition.
    ASSERT_TRUE(card::factory::VoFactory::initRune(Json::parse(R"({"data":{"Runes":[
      {"RuneId":1,"RuneName":"Stone","Property":1,"Color":3,"LockSkill1":"61","LockSkill2":"61",
       "LockSkill3":"61_62","LockSkill4":"63_64_999","LockSkill5":"64","SkillTimes":3,"Condition":"Round 3",
       "ExpArray":[0,100,300,600,1000]},
      {"RuneId":2,"RuneName":"Tide","Property":2,"Color":4,"LockSkill1":"62","SkillTimes":0,"Condition":"Always",
       "ExpArray":[0,100]},
      {"RuneId":3,"RuneName":"Flame","Property":4,"Color":3,"LockSkill1":"64","ExpArray":[0]}]}})"))
                    .ok());
  }
  // The singletons go last, after the image factory, the shared HTTP client and the value tables
  // have been cleared, so the next test starts from fresh state.
  void TearDown() override {
    card::resource::ImageFactory::getInstance().resetForTests();
    platform::HttpClient::releaseShared();
    card::factory::VoFactory::resetForTests();
    ria::Singleton::destroyAllForTests();
  }

  // Applies copy straight to the object the factory returned; a null from the lookup is passed on.
  // The default empty object skips the fill.
  static std::shared_ptr<card::card::CardVo> card(int id, Json copy = Json::object()) {
    auto c = card::factory::VoFactory::getInstance().getCardVo(id);
    if (c && !copy.empty()) c->fill(copy);
    return c;
  }
  // Always hands out a clone, so fill changes the clone and not the object the factory returned.
  // For example, rune(1) and rune(1, {...}) give two separate objects. A failed lookup returns
  // null before the clone.
  static std::shared_ptr<card::card::RuneVo> rune(int id, Json copy = Json::object()) {
    auto r = card::factory::VoFactory::getRuneVo(id);
    if (!r) return nullptr;
    auto c = r->clone();
    if (!copy.empty()) c->fill(copy);
    return c;
  }
  static card::card::ItemManager& pool() { return card::card::ItemManager::getInstance(); }
};

}  // namespace cardwidget_test
