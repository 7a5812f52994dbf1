#include "../../controller/pvp/PvpFixture.h"
#include "card/util/slide/CenterHorizontalSlide.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/view/pvp/PvpBattleFieldBigIcon.h"
#include "card/view/pvp/PvpBattleFieldView.h"
#include "card/view/pvp/PvpCreateDeck.h"
#include "card/view/pvp/PvpDeploySkill.h"
#include "card/view/pvp/PvpMainView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/display/MovieClip.h"

namespace {

using card::config::LanConfig;
using pvptest::Json;
using pvptest::PvpTest;
using pvptest::Recorder;
using Names = std::vector<std::string>;

class PvpSeasonScreensTest : public PvpTest {
 protected:
  Recorder& rec() { return Recorder::getInstance(); }
  template <class T, class... A>
  T* show(A&&... args) {
    auto view = std::make_unique<T>(std::forward<A>(args)...);
    view->setContainer(&rec());
    return main->addChild(std::move(view));
  }
  static std::string lan(const std::string& key) { return LanConfig::get(key); }
  bool visible(platform::DisplayObjectContainer* in, const std::string& name) {
    auto* o = find<platform::DisplayObject>(in, name);
    for (platform::DisplayObject* p = o; p && p != in; p = p->parent())
      if (!p->visible()) return false;
    return o != nullptr;
  }
};

// The main screen counts down from the season's start time on its own: one
// second less than the record from its first frame.
TEST_F(PvpSeasonScreensTest, TheMainScreenShowsTheRulesAndItsOwnCountdown) {
  struct Case {
    int rest;
    const char* time;
    const char* title;
    const char* tips;
  };
  for (const Case& k : std::vector<Case>{{3725, "1:02:04", "pvpGameStartTitle", "pvpGameNotStartTips"},
                                         {1, "00:00", "pvpGameNoTimeTitle", "pvpGameStartTips"},
                                         {0, "00:00", "pvpGameNoTimeTitle", "pvpGameStartTips"}}) {
    SCOPED_TRACE(k.rest);
    auto* view = show<card::pvp::PvpMainView>();
    view->setData(Json{{"RestTime", k.rest},
                       {"usableRuneIds", k.rest ? "2_99_5" : ""},
                       {"Rule", {{"Rune", "Runes: "}, {"Card", "Ten cards"}, {"Order", "In order"}}}});
    EXPECT_EQ(text(view, "txt_time"), k.time);
    EXPECT_EQ(text(view, "txt_timeTips"), lan(k.title));
    EXPECT_EQ(text(view, "txt_tips"), lan(k.tips));
    EXPECT_EQ(text(view, "txt_rune"), k.rest ? "Runes: Rune 2,Rune 5" : "Runes: ");
    EXPECT_EQ(text(view, "txt_cardRule"), "Ten cards");
    EXPECT_EQ(text(view, "txt_cost"), "") << "a rule the record lacks stays empty";
    if (k.rest == 3725) {
      h.advance(1010);
      view->update();
      EXPECT_EQ(text(view, "txt_time"), "1:02:03");
    }
    main->removeChild(view);
  }
  auto* view = show<card::pvp::PvpMainView>();
  tapName(view, "btn_create");
  tapName(view, "btn_returnBtn");
  EXPECT_EQ(rec().names(), (Names{"createGroup", "closeMainView", "closeMainView"}));
}

// The zones row: locked zones show the padlock and take no taps, the
// player's zone is centred, and the rank button asks for the centred zone.
TEST_F(PvpSeasonScreensTest, TheZonesRowCentresThePlayersZoneAndLockedZonesDoNothing) {
  auto settle = [&](card::pvp::PvpBattleFieldView* view) {
    return waitFor([&] {
      h.frame();
      view->update();
      return !view->row()->rolling();
    });
  };
  for (int zone : {5, 2}) {
    SCOPED_TRACE(zone);
    rec().calls.clear();
    // Filled, then shown, as the controller does when the zones arrive.
    auto made = std::make_unique<card::pvp::PvpBattleFieldView>();
    made->setContainer(&rec());
    made->myField(zone);
    EXPECT_EQ(text(made.get(), "txt_myBattleField"), m().zoneName(zone));
    EXPECT_EQ(find<platform::MovieClip>(made.get(), "mc_fieldIcon")->currentFrame(), zone);
    made->setBattleFields(card::pvp::PvpAnswers::zoneRows(3));
    auto* view = main->addChild(std::move(made));
    ASSERT_TRUE(settle(view));
    bool locked = false;
    EXPECT_EQ(view->centredZone(&locked), zone);
    EXPECT_EQ(locked, zone > 3);
    EXPECT_EQ(text(view, "txt_battleField"), m().zoneName(zone));
    for (platform::DisplayObject* item : view->row()->items()) {
      auto* icon = dynamic_cast<card::pvp::PvpBattleFieldBigIcon*>(item);
      EXPECT_EQ(find<platform::DisplayObject>(icon, "mc_lock")->visible(), icon->battleFieldId > 3);
    }
    // The centred icon tapped, then the rank button.
    const platform::Rectangle r = view->row()->getCenterItem()->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(rec().calls.size(), zone > 3 ? 0u : 4u) << "the tapped icon";
    tapName(view, "btn_rank");
    if (zone > 3) {
      EXPECT_TRUE(rec().calls.empty()) << "a locked zone opens nothing";
    } else {
      const Names one{"getBattleFieldRanks", "closeBattleField", "battleFieldSetNull", "wakeupRankSlide"};
      Names both = one;
      both.insert(both.end(), one.begin(), one.end());
      EXPECT_EQ(rec().names(), both);
      EXPECT_EQ(ria::argAt<int>(rec().last("getBattleFieldRanks"), 0), 2);
    }
    view->dispose();
    main->removeChild(view);
  }
  // A recycled icon takes the lock of its new zone.
  card::pvp::PvpBattleFieldBigIcon icon;
  icon.setItemData(Json{{"id", 6}, {"lock", true}}, 0);
  EXPECT_TRUE(find<platform::DisplayObject>(&icon, "mc_lock")->visible());
  icon.setItemData(Json{{"id", 2}}, 1);
  EXPECT_FALSE(find<platform::DisplayObject>(&icon, "mc_lock")->visible());
  EXPECT_EQ(icon.battleFieldId, 2);
}

// The skill chooser, for the war-zone season and for evolution.
TEST_F(PvpSeasonScreensTest, TheSkillChooserOffersChoosesRefreshesAndSaves) {
  using card::pvp::PvpDeploySkill;
  auto card = card::pvp::PvpAnswers::seasonCard(Json{{"CardId", 2}, {"UserCardId", 9001}, {"NewSkill", "7"}});

  // The card's own skill among the offers is chosen already: save works
  // without a tap.
  auto* chooser = show<PvpDeploySkill>(PvpDeploySkill::TYPE_PVP);
  chooser->setCurrentCard(card);
  chooser->setSkills({3, 7, 12}, 0, -1);
  EXPECT_EQ(chooser->currentSkill(), 1);
  EXPECT_TRUE(visible(chooser, "txt_cash"));
  EXPECT_EQ(text(chooser, "txt_cash"), "100");
  EXPECT_FALSE(visible(chooser, "btn_wash"));
  chooser->save();
  ASSERT_EQ(rec().count("saveSkill"), 1u);
  EXPECT_EQ(ria::argAt<std::shared_ptr<const card::card::SkillVo>>(rec().last("saveSkill"), 1)->SkillId, 7);

  // A free refresh goes at once with the card alone; a paid one asks first
  // and only "OK" sends it, with the price.
  tapName(chooser, "btn_refresh");
  ASSERT_EQ(rec().count("refreshSkill"), 1u);
  EXPECT_EQ(rec().last("refreshSkill").size(), 1u);
  chooser->setSkills({5, 9, 14}, 30, 1);
  EXPECT_EQ(chooser->currentSkill(), -1) << "the card's skill is not among the new offers";
  chooser->save();
  EXPECT_EQ(rec().count("saveSkill"), 1u) << "nothing is chosen";
  chooser->refresh();
  const std::string question = LanConfig::replace(lan("pvpRefreshSkillTips$0"), 30);
  ASSERT_TRUE(dialogShows(question));
  EXPECT_EQ(rec().count("refreshSkill"), 1u);
  tapName(main, "CANCEL");
  EXPECT_EQ(rec().count("refreshSkill"), 1u);
  chooser->refresh();
  tapName(main, "OK");
  ASSERT_EQ(rec().count("refreshSkill"), 2u);
  EXPECT_EQ(ria::argAt<int>(rec().last("refreshSkill"), 1), 30);

  // A skill the static table lacks leaves its slot empty, which cannot be
  // chosen; a flag of 0 hides the choice buttons.
  chooser->setSkills({5, 777, 14}, 30, 0);
  EXPECT_EQ(chooser->skillAt(1), 0);
  EXPECT_EQ(text(find<platform::Sprite>(chooser, "mc_skill1"), "txt_name"), "");
  EXPECT_FALSE(visible(find<platform::Sprite>(chooser, "mc_skill0"), "btn_choice"));
  chooser->choose(1);
  EXPECT_EQ(chooser->currentSkill(), -1);
  chooser->setSkills({5, 777, 14}, 30, 1);
  EXPECT_TRUE(visible(find<platform::Sprite>(chooser, "mc_skill0"), "btn_choice"));
  EXPECT_FALSE(visible(find<platform::Sprite>(chooser, "mc_skill1"), "btn_choice"));
  tapName(find<platform::Sprite>(chooser, "mc_skill2"), "btn_choice");
  EXPECT_EQ(chooser->currentSkill(), 2);
  EXPECT_TRUE(visible(find<platform::Sprite>(chooser, "mc_skill2"), "mc_selectedLabel"));
  chooser->deploySecceed();
  EXPECT_EQ(card->NewSkill, "14");
  tapName(chooser, "btn_returnBtn");
  EXPECT_EQ(rec().names().back(), "closeDeploySkill");
  chooser->dispose();

  // The evolution's chooser: the wash button instead of the cash and save.
  rec().calls.clear();
  auto* evo = show<PvpDeploySkill>(PvpDeploySkill::TYPE_EVOLUTION);
  evo->setCurrentCard(card, 9100);
  evo->setSkills({3, 7, 12}, 0, -1);
  EXPECT_FALSE(visible(evo, "txt_cash"));
  EXPECT_FALSE(visible(evo, "mc_cash"));
  EXPECT_FALSE(visible(evo, "btn_save"));
  EXPECT_TRUE(visible(evo, "btn_wash"));
  evo->wash();
  EXPECT_TRUE(rec().calls.empty()) << "nothing is chosen";
  evo->choose(0);
  tapName(evo, "btn_wash");
  ASSERT_EQ(rec().names(), Names{"washSkill"});
  const ria::Args args = rec().last("washSkill");
  EXPECT_EQ(ria::argAt<int>(args, 0), 9001);
  EXPECT_EQ(ria::argAt<int>(args, 1), 9100);
  EXPECT_EQ(ria::argAt<int>(args, 2), 3);
  evo->dispose();
}

// The draft: the count line, the hints, the extra draws with their glow
// and fire, and no taps between a pick and the next offer.
TEST_F(PvpSeasonScreensTest, TheDraftCountsItsCardsAndTakesNoTapsUntilTheNextOffer) {
  using card::pvp::PvpCreateDeck;
  auto* draft = show<PvpCreateDeck>(false);
  draft->cardNumMax(10);
  draft->cardAnim("1_14_27");
  draft->setSelectedCards("");
  EXPECT_EQ(text(draft, "txt_myGroup"), LanConfig::replace(lan("pvpMyGroupNum$0/$1"), 0, 10));
  EXPECT_EQ(text(draft, "txt_tips"), lan("createGroupTips"));
  EXPECT_FALSE(draft->mouseChildren()) << "the offer is still flying in";
  ASSERT_TRUE(waitFor([&] { return draft->mouseChildren(); }));
  EXPECT_EQ(draft->offeredCount(), 3u);
  tapName(draft, "btn_next");
  EXPECT_TRUE(rec().calls.empty()) << "no next before ten cards";

  tapName(draft, "btn_card1");
  ASSERT_EQ(rec().names(), Names{"createDeckSelectedCard"});
  EXPECT_EQ(ria::argAt<std::shared_ptr<card::card::CardVo>>(rec().last("createDeckSelectedCard"), 0)->CardId, 14);
  draft->selectedRes("5_18_31");
  EXPECT_FALSE(draft->mouseChildren()) << "blocked until the next offer is in its places";
  tapName(draft, "btn_card0");
  EXPECT_EQ(rec().count("createDeckSelectedCard"), 1u);
  ASSERT_TRUE(waitFor([&] { return draft->mouseChildren() && draft->offer() == "5_18_31"; }));
  ASSERT_TRUE(
      waitFor([&] { return text(draft, "txt_myGroup") == LanConfig::replace(lan("pvpMyGroupNum$0/$1"), 1, 10); }));
  EXPECT_EQ(draft->drafted(), "14");

  // Ten drafted: the grey cover goes, the glow marks next, which leads on.
  draft->setSelectedCards("1_2_3_4_5_6_7_8_9_10");
  EXPECT_FALSE(visible(draft, "btn_nextGray"));
  EXPECT_TRUE(draft->glowShown());
  tapName(draft, "btn_next");
  EXPECT_EQ(rec().names(), (Names{"createDeckSelectedCard", "createDeckOver", "closeCreateDeck"}));
  tapName(draft, "btn_return");
  EXPECT_EQ(rec().names().back(), "closeCreateDeck");
  EXPECT_EQ(rec().count("openMainView"), 1u);
  draft->dispose();

  // Extra mode: 12 drafted and 3 draws left read 12/15; each draw is one
  // less and takes the glow off; an empty offer shows fire in the places.
  rec().calls.clear();
  auto* extra = show<PvpCreateDeck>(true);
  extra->setSelectedCards("1_2_3_4_5_6_7_8_9_10_11_12");
  extra->cardNumMax(3);
  extra->setCards("");
  EXPECT_EQ(text(extra, "txt_myGroup"), LanConfig::replace(lan("pvpMyGroupNum$0/$1"), 12, 15));
  EXPECT_EQ(text(extra, "txt_tips"), lan("extraCardTips"));
  EXPECT_EQ(text(extra, "txt_extraTimes"), LanConfig::replace(lan("todayExtraCount$0"), 3));
  EXPECT_TRUE(extra->glowShown());
  EXPECT_EQ(extra->fireCount(), 3u);
  EXPECT_FALSE(visible(extra, "btn_card0"));
  tapName(extra, "btn_extra");
  EXPECT_EQ(rec().names(), Names{"extraCard"});
  extra->extraCardRes("21_25_29");
  extra->cardNumMax(-1);
  EXPECT_EQ(extra->extraLeft(), 2);
  EXPECT_FALSE(extra->glowShown());
  EXPECT_EQ(extra->offeredCount(), 3u);
  ASSERT_TRUE(waitFor([&] { return extra->fireCount() == 0; })) << "the fire burns away";
  tapName(extra, "btn_return");
  EXPECT_EQ(rec().names(), (Names{"extraCard", "updateExtraTimes", "closeCreateDeck"}));
  EXPECT_EQ(ria::argAt<int>(rec().last("updateExtraTimes"), 0), 2);
  extra->dispose();

  // An extra count of exactly 10 reads as the draft's: its hint, and with
  // no offer the places are hidden; a count of 0 shows no glow and no fire.
  for (int count : {10, 0}) {
    SCOPED_TRACE(count);
    auto* e = show<PvpCreateDeck>(true);
    e->cardNumMax(count);
    e->setCards("");
    EXPECT_EQ(text(e, "txt_tips"), lan(count == 10 ? "createGroupTips" : "extraCardTips"));
    EXPECT_EQ(visible(e, "mc_no0"), count != 10);
    EXPECT_EQ(e->fireCount(), count == 10 ? 3u : 0u);
    EXPECT_FALSE(e->glowShown());
    e->dispose();
  }
}

}  // namespace
