#include "LegionFixture.h"

#include "card/config/LanConfig.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/dialog/TipView.h"
#include "card/view/legion/LegionEmblem.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/time/Timer.h"

#include <set>

namespace legiontest {
namespace {

using card::config::LanConfig;
using namespace card::legion;

class LegionWorldTest : public LegionTest {
 protected:
  // Waits for the tip (or question) with the text of that key and closes
  // every tip on the main clip.
  bool tipped(const std::string& key) {
    const std::string text = LanConfig::get(key);
    const bool shown = waitFor([&] { return dialogShows(text); });
    closeTips();
    return shown;
  }
  void closeTips() {
    // Several tips stand one over the other and a tap closes the topmost.
    // A tip can come with a request that follows it (a refresh), whose
    // loading overlay takes every tap until its answer: as a player, wait
    // for it to go first.
    for (size_t n = tipCount(); n > 0; n = tipCount()) {
      if (!waitFor([] { return !card::dialog::DataLoading::isShown(); })) break;
      tapName(main, "TipView");
      if (!waitFor([&] { return tipCount() < n; })) break;
    }
  }
  size_t tipCount() {
    size_t n = 0;
    for (int i = 0; i < main->numChildren(); ++i)
      if (dynamic_cast<card::dialog::TipView*>(main->getChildAt(i))) ++n;
    return n;
  }
  void answerQuestion(const std::string& button) {
    ASSERT_TRUE(waitFor([&] { return find<platform::DisplayObject>(main, button) != nullptr; }));
    tapName(main, button);
  }
  bool tabShown(size_t i) { return view().tab(i)->visible(); }
  template <class V>
  bool onScreen(V& v) {
    return v.parent() != nullptr && v.stage() != nullptr;
  }
};

TEST_F(LegionWorldTest, AHeadSeesEveryTabAndAnswersTheJoinRequestsMembersAndDuties) {
  start();
  if (HasFatalFailure()) return;
  open();
  EXPECT_EQ(sent("GetSetting"), 1u);
  EXPECT_EQ(lastParam("GetLegions", "Start"), "0");
  EXPECT_EQ(lastParam("GetLegions", "Amount"), "10");
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(tabShown(i)) << i;
  EXPECT_TRUE(onScreen(view().info())) << "a member opens on the my-legion tab";
  EXPECT_FALSE(find<platform::DisplayObject>(&view().list(), "UI_ApplyJoin")->visible());
  EXPECT_EQ(text(main, "txt_legionName"), "Owls");
  EXPECT_EQ(text(main, "txt_job"), "Head");
  EXPECT_EQ(view().info().emblem().emblem(), 7);
  EXPECT_EQ(view().info().emblem().level(), 2);
  // The head's controls: no promotion and no resignation.
  EXPECT_FALSE(find<platform::DisplayObject>(main, "UI_JobUpgradeBtn")->visible());
  EXPECT_FALSE(find<platform::DisplayObject>(main, "UI_ResignationBtn")->visible());
  EXPECT_TRUE(find<platform::DisplayObject>(main, "UI_ModifyBtn")->visible());

  // The applicants: accept the first, which joins the members.
  view().tab(4)->clickHandler();
  ASSERT_TRUE(settle());
  ASSERT_EQ(view().apply().rowCount(), 3u);
  view().apply().okHandler();
  EXPECT_EQ(sent("CheckApply"), 0u) << "accept without a tapped row sends nothing";
  tapName(main, "LegionApplicantItemView");
  tapName(main, "UI_ApplyOkBtn");
  ASSERT_TRUE(waitFor([&] { return sent("GetMembers") >= 1 && ria::HttpLoader::pendingCount() == 0; }));
  EXPECT_EQ(lastParam("CheckApply", "ApplyUid"), "800301");
  EXPECT_EQ(lastParam("CheckApply", "Type"), "1");
  EXPECT_EQ(m().applicants.size(), 2u);
  EXPECT_EQ(m().members.size(), 5u) << "the accepted player is a member now";

  // The members: expel the newcomer, then hand the headship to Wren.
  view().tab(2)->clickHandler();
  ASSERT_TRUE(settle());
  ASSERT_EQ(view().members().rowCount(), 5u);
  view().members().blackHandler();
  EXPECT_TRUE(dialogs().empty()) << "no row, no question";
  LegionMemberItemView::selectedVo = m().members.back();
  view().members().blackHandler();
  answerQuestion("OK");
  ASSERT_TRUE(tipped("MakeOutTip"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(lastParam("MakeOut", "OutUid"), "800301");
  EXPECT_EQ(m().members.size(), 4u);

  LegionMemberItemView::selectedVo = m().members[0];
  view().members().addHandler();
  ASSERT_TRUE(tipped("CannotAddSelf"));
  EXPECT_TRUE(friendAsked.empty());
  LegionMemberItemView::selectedVo = m().members[1];
  view().members().addHandler();
  EXPECT_EQ(friendAsked, std::vector<int64_t>{700201});
  view().members().resellHandler();
  answerQuestion("OK");
  ASSERT_TRUE(tipped("TransferAdmin"));
  EXPECT_EQ(m().getDuty(), 1) << "the former head keeps the head's controls until the next refresh";

  // Reopened: the world made the player vice head, who may be promoted
  // no further than the head and may resign.
  c().closeAction();
  open();
  EXPECT_EQ(m().getDuty(), 2);
  EXPECT_EQ(text(main, "txt"), LanConfig::get("UPTO") + "Head");
  EXPECT_TRUE(find<platform::DisplayObject>(main, "UI_ResignationBtn")->visible());
  EXPECT_FALSE(find<platform::DisplayObject>(main, "UI_ModifyBtn")->visible());
  tapName(main, "UI_ResignationBtn");
  answerQuestion("OK");
  ASSERT_TRUE(tipped("ResignLegionDone"));
  EXPECT_EQ(m().getDuty(), 5);
  EXPECT_EQ(text(main, "txt_job"), "Member");
  m().upgradeDuty();
  ASSERT_TRUE(tipped("DutyUpDone"));
  EXPECT_EQ(m().getDuty(), 4);
  EXPECT_EQ(text(main, "txt"), LanConfig::get("UPTO") + "Elder");

  // A duty 4 may not expel: the world refuses and nothing changes.
  LegionMemberItemView::selectedVo = m().members[2];
  const size_t before = m().members.size();
  m().makeOut("700202");
  ASSERT_TRUE(settle());
  EXPECT_EQ(m().members.size(), before);
}

TEST_F(LegionWorldTest, APlayerInNoLegionAppliesThenFoundsOneAndGivesItsSlogan) {
  start({"legionless"});
  if (HasFatalFailure()) return;
  open();
  EXPECT_TRUE(tabShown(0));
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(tabShown(i)) << i;
  EXPECT_TRUE(onScreen(view().list()));
  EXPECT_TRUE(find<platform::DisplayObject>(main, "UI_ApplyJoin")->visible());
  EXPECT_EQ(view().list().rowCount(), 10u);
  EXPECT_EQ(text(main, "txt_page"), "1/2");

  tapName(main, "UI_ApplyJoin");
  ASSERT_TRUE(tipped("JoinLegionTip"));
  tapName(main, "nextBtn");
  ASSERT_TRUE(settle());
  EXPECT_EQ(lastParam("GetLegions", "Start"), "10");
  EXPECT_EQ(text(main, "txt_page"), "2/2");
  EXPECT_EQ(view().list().rowCount(), 1u);
  tapName(main, "nextBtn");
  ASSERT_TRUE(tipped("LastPageTip"));
  tapName(main, "LegionItemView");
  tapName(main, "UI_ApplyJoin");
  ASSERT_TRUE(tipped("applySuccess"));
  EXPECT_EQ(lastParam("Apply", "LegionId"), "21");

  // The search, and the return that closes only the search.
  tapName(main, "btn_friendFindButton");
  platform::TextField* keyWord = find<platform::TextField>(main, "input_search");
  ASSERT_NE(keyWord, nullptr);
  tapName(main, "input_search");
  ASSERT_EQ(stage().focus(), keyWord) << "a tap on the key word field gives it the focus";
  stage().textInput("Night Raven");
  tapName(main, "btn_search");
  ASSERT_TRUE(settle());
  EXPECT_EQ(lastParam("Search", "KeyWord"), "Night Raven") << "the key word reaches the server whole";
  EXPECT_EQ(view().list().rowCount(), 1u);
  tapName(main, "btn_returnBtn");
  EXPECT_FALSE(view().list().searchOpen());
  EXPECT_TRUE(onScreen(view()));
  EXPECT_EQ(view().list().rowCount(), 1u) << "the current page again";

  // Founding: the price taken, then the slogan step.
  tapName(main, "UI_CreateLegionBtn");
  ASSERT_TRUE(waitFor([&] { return c().create_.shown(); }));
  EXPECT_TRUE(c().createView().creationStep());
  EXPECT_FALSE(LegionView::updatable);
  // Typed as a player types: a tap gives the dialog's own name field the
  // focus (the list's rows have fields of that name too).
  platform::TextField* name = find<platform::TextField>(&c().createView(), "txt_name");
  ASSERT_NE(name, nullptr);
  tapName(&c().createView(), "txt_name");
  ASSERT_EQ(stage().focus(), name) << "a tap on the name field gives it the focus";
  stage().textInput("Larks");
  EXPECT_EQ(name->text(), "Larks");
  tapName(&c().createView(), "createBtn");
  ASSERT_TRUE(settle());
  EXPECT_EQ(lastParam("Create", "Name"), "Larks");
  EXPECT_EQ(cash(), 120) << "320 less the price of 200";
  EXPECT_TRUE(m().inLegion);
  EXPECT_TRUE(c().create_.shown());
  EXPECT_FALSE(c().createView().creationStep()) << "the dialog turned to its slogan step";
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(tabShown(i)) << i;
  platform::TextField* input = find<platform::TextField>(&c().createView(), "txt_slogan");
  ASSERT_NE(input, nullptr);
  input->setText("Up with the dawn.");
  input->dispatchEvent(platform::Event::CHANGE);
  EXPECT_EQ(input->text(), "Up with the dawn**") << "the abuse pattern's full stop is masked";
  tapName(&c().createView(), "btnOK");
  ASSERT_TRUE(tipped("LegionCreated"));
  EXPECT_FALSE(c().create_.shown());
  EXPECT_TRUE(LegionView::updatable);
  EXPECT_EQ(lastParam("ModifySlogan", "Slogan"), "Up with the dawn**");
  EXPECT_EQ(text(main, "txt_slogan"), "Up with the dawn**");

  // The last member leaves.
  tapName(main, "UI_LegionExitBtn");
  answerQuestion("OK");
  ASSERT_TRUE(tipped("ExitLegionDone"));
  EXPECT_FALSE(m().inLegion);
  EXPECT_EQ(m().getDuty(), -1);
  EXPECT_TRUE(onScreen(view().list()));
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(tabShown(i)) << i;

  // A new login asks for the settings again.
  EXPECT_EQ(sent("GetSetting"), 1u);
  m().forget();
  c().closeAction();
  open();
  EXPECT_EQ(sent("GetSetting"), 2u);
}

TEST_F(LegionWorldTest, DonationsEmblemsAndTheHonourShop) {
  start();
  if (HasFatalFailure()) return;
  open();
  view().tab(3)->clickHandler();
  ASSERT_TRUE(settle());
  ASSERT_EQ(m()._techs.size(), 4u);
  EXPECT_EQ(*m()._techs[1].Type, "3") << "the answer's key order";
  EXPECT_EQ(*view().tech().currentTechVo->Type, "0") << "the first technology is in the detail";
  EXPECT_FALSE(find<platform::DisplayObject>(main, "subMc")->visible()) << "the asset fund has no level";

  // Coins to the asset fund: within the limit, then past the coins held.
  tapName(main, "UI_LegionCoin");
  ASSERT_TRUE(waitFor([&] { return c().dialog_.shown(); }));
  LegionTechDialogView& d = c().dialogView();
  d.setAmount(0);
  const int64_t steps[] = {10000, 20000, 25000};
  for (int64_t s : steps) {
    d.add();
    EXPECT_EQ(d.amount(), s);
  }
  d.max();
  EXPECT_EQ(d.amount(), 25000) << "the smaller of 25,000 coins and the 100,000 limit";
  d.setAmount(30000);
  d.ok();
  ASSERT_TRUE(tipped("MoreThanCurrentCoins"));
  d.setAmount(5000);
  d.ok();
  ASSERT_TRUE(tipped("DonateAssetDone"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(coins(), 20000);
  EXPECT_EQ(text(main, "txt_asset"), "10000") << "5000 and the gift";
  d.setVisible(false);

  // Two overlapping technology donations each take their own amount.
  view().tech().showDetail(m()._techs[1]);
  LegionTechItemsView::selectedTechType = "3";
  m().donate(3, "3", 3000);
  m().donate(3, "3", 1000);
  ASSERT_TRUE(settle());
  EXPECT_EQ(coins(), 16000);
  auto donations = world->gameRequests("legion", "Donate");
  ASSERT_EQ(donations.size(), 2u);
  // The two are in flight together, so they may reach the world either way round.
  std::multiset<std::string> amounts{donations[0].params.at("Coins"), donations[1].params.at("Coins")};
  EXPECT_EQ(amounts, (std::multiset<std::string>{"1000", "3000"}));
  ASSERT_TRUE(tipped("Donated"));
  EXPECT_EQ(*view().tech().currentTechVo->Type, "3") << "the detail stays on the chosen technology";
  m().donate(1, "3", 0);
  m().donate(2, "3", 0);
  ASSERT_TRUE(settle());
  EXPECT_EQ(cash(), 200);
  m().donate(3, "3", 200000);
  ASSERT_TRUE(settle());
  EXPECT_EQ(coins(), 16000) << "the world refused a donation past the limit";
  EXPECT_TRUE(waitFor([&] { return dialogShows("That is more than one donation may carry."); }))
      << "the refusal shows";
  closeTips();
  EXPECT_EQ(world->gameRequests("legion", "Donate").back().params.at("Coins"), "200000");

  // The emblem, from the my-legion tab: the head picks the twelfth of the
  // fifty and saves it, then raises its level on the upgrade page.
  tapName(main, "LegionTab2");
  ASSERT_TRUE(waitFor([&] { return onScreen(view().info()); }));
  tapName(main, "UI_ModifyBtn");
  LegionBadgeSelectionView& choice = c().selectionView();
  ASSERT_TRUE(waitFor([&] { return c().selection_.shown(); }));
  ASSERT_NE(find<platform::DisplayObject>(&choice, "badge_50"), nullptr) << "all fifty emblems";
  tapName(&choice, "badge_12");
  EXPECT_EQ(choice.selectedBadgeId, "12");
  tapName(&choice, "saveBtn");
  ASSERT_TRUE(tipped("LegionBadgeModified"));
  EXPECT_EQ(lastParam("ModifyEmblem", "Emblem"), "12");
  EXPECT_EQ(view().info().emblem().emblem(), 12);
  EXPECT_EQ(view().info().emblem().level(), 2);
  tapName(&choice, "btn_returnBtn");
  EXPECT_FALSE(c().selection_.shown());
  tapName(main, "UI_LegionUpgradeBtn");
  ASSERT_TRUE(waitFor([&] { return c().upgrade_.shown(); }));
  EXPECT_EQ(text(&c().upgradeView(), "txt_title"),
            LanConfig::replace(LanConfig::get("LegionUpTitle"), 2));
  tapName(&c().upgradeView(), "upBtn");
  ASSERT_TRUE(tipped("LegionBadgeUpdated"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(cash(), 100) << "the answer's 100 spent";
  EXPECT_EQ(textOf(m().myLegionInfo.EmblemLevel), "3");
  EXPECT_EQ(text(&c().upgradeView(), "txt_title"),
            LanConfig::replace(LanConfig::get("LegionUpTitle"), 3));
  EXPECT_EQ(view().info().emblem().level(), 3);
  EXPECT_TRUE(find<platform::DisplayObject>(&c().upgradeView(), "upBtn")->visible());
  // Settings without a record for this level: no requirements, nothing to
  // upgrade, and the page still stands.
  const std::vector<EmblemVo> held = m().setting->Emblem;
  m().setting->Emblem.erase(m().setting->Emblem.begin() + 2, m().setting->Emblem.end());
  c().upgradeView().setData();
  EXPECT_FALSE(find<platform::DisplayObject>(&c().upgradeView(), "upBtn")->visible());
  EXPECT_EQ(text(&c().upgradeView(), "txt"), "");
  m().setting->Emblem = held;
  tapName(&c().upgradeView(), "btn_returnBtn");
  EXPECT_FALSE(c().upgrade_.shown());

  // Back on the technology tab.
  tapName(main, "LegionTab4");
  ASSERT_TRUE(waitFor([&] { return onScreen(view().tech()); }));
  ASSERT_TRUE(settle());

  // The honour shop: nine cards, the cool-down counted down, an exchange
  // refused while it runs, the cool-down cleared and the exchange made.
  tapName(main, "UI_LegionShopBtn");
  ASSERT_TRUE(settle());
  LegionShopView& shop = c().shopView();
  EXPECT_EQ(shop.cellCount(), 9u);
  ASSERT_TRUE(waitFor([&] { return find<platform::DisplayObject>(&shop, "mc_card_99999") != nullptr; }));
  EXPECT_EQ(text(find<platform::DisplayObjectContainer>(&shop, "mc_card_99999"), "txt_unknown"), "?")
      << "a card the static data does not know shows a placeholder";
  EXPECT_EQ(text(&shop, "txt_nextTime"), "00:00");
  EXPECT_EQ(shop.clearingPrice(), 10);
  ASSERT_TRUE(waitFor([&] { return text(&shop, "txt_nextTime") == "01:04"; }));
  m().buyCard("1");
  ASSERT_TRUE(settle());
  EXPECT_TRUE(waitFor([&] { return dialogShows("The exchange is cooling down."); })) << "the refusal shows";
  EXPECT_FALSE(dialogShows(LanConfig::get("LegionShopExchanged")));
  closeTips();
  tapName(&shop, "cdBtn");
  answerQuestion("PAY");
  EXPECT_EQ(purchaseOpened, 1);
  tapName(&shop, "cdBtn");
  answerQuestion("OK");
  ASSERT_TRUE(settle());
  EXPECT_EQ(cash(), 80);
  EXPECT_EQ(text(&shop, "txt_nextTime"), "00:00:00");
  tapName(&shop, "btn_exchange_1");
  answerQuestion("OK");
  ASSERT_TRUE(tipped("LegionShopExchanged"));
  EXPECT_EQ(lastParam("BuyGoods", "CardId"), "1");
  EXPECT_EQ(platform::toInt32(m().honorShopData["BuyTime"]), 3700);
  tapName(&shop, "btn_returnBtn");
  EXPECT_FALSE(c().shop_.shown());
  EXPECT_TRUE(shop.cdTimer().running()) << "the countdown goes on while the shop is closed";
}

}  // namespace
}  // namespace legiontest
