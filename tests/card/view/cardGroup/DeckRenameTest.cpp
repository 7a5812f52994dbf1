/*
 * Runs the deck editor's rename form and its energy purchase against a fake server, starting from
 * the controller's actions. The fixture sets up a known user and a server that accepts everything,
 * and show puts one deck, or none, into the model and on screen. Tests then act by tapping
 * controls and check three sides: the tip or form shown, the parameters that reached the server,
 * and the deck or user record after the answer.
 */
#include <nlohmann/json.hpp>

#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/main/MainController.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/cardGroup/EditMainView.h"
#include "card/view/dialog/InfoView.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/TextField.h"
#include "ria/utils/loader/HttpLoader.h"

namespace cardwidget_test {
namespace {

using card::cardGroup::CardGroupVo;
using card::cardGroup::EditMainController;
using testsupport::FakeHttpServer;

// The deck editor's rename form and its energy question, which no control
// of the editor opens: driven through the controller's actions.
class DeckRenameTest : public ServerWidgetTest {
 protected:
  void SetUp() override {
    ServerWidgetTest::SetUp();
    card::util::MainClip::setSource([this] { return screen; });
    // Each request without an answer of its own gets this success with empty data.
    server.setDefault(FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    auto& me = card::user::UserInfo::getInstance().userInfoVo;
    // The figures make the purchase easy to follow: energy 10 leaves room for 20 more below the
    // maximum of 50, and the cash covers the price asked after two earlier purchases.
    me.Level = 20;
    me.Energy = 10;
    me.EnergyMax = 50;
    me.Cash = 500;
    me.EnergyBuyCount = 2;
  }
  void TearDown() override {
    // Open requests are drained first, so no answer reaches the editor while it is being closed.
    // The clip source goes last because closing may still need the screen.
    h.runUntil([&] { return ria::HttpLoader::pendingCount() == 0; });
    EditMainController::getInstance().overEditAction();
    h.frame();
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
  }
  EditMainController& c() { return EditMainController::getInstance(); }
  // Gives the cards running user ids from the deck's id: deck 5 with two cards holds 501 and 502.
  // This makes the ids in a request easy to tell from the card ids.
  std::shared_ptr<CardGroupVo> deck(int id, int type, std::vector<int> cardIds, std::string name = "") {
    auto d = std::make_shared<CardGroupVo>();
    d->groupId = id;
    d->type = type;
    d->Name = std::move(name);
    int uid = id * 100;
    for (int cardId : cardIds) d->cards.push_back(card(cardId, {{"UserCardId", ++uid}}));
    return d;
  }
  // The editor on screen, as a deck list answer puts it there, showing the deck.
  void show(const std::shared_ptr<CardGroupVo>& d, int type) {
    auto& info = card::cardGroup::CardEditModel::getInstance().userCardInfo;
    info.cardGroups.clear();
    info.cardGroupsId.clear();
    if (d) {
      info.cardGroups.push_back(d);
      info.cardGroupsId[d->groupId] = d;
    }
    c().getUserCardGroupRes(info.cardGroupsId);
    c().setGroupAction(d, type);
  }
  // Taps the middle of the object's bounds in stage coordinates, so a test needs no fixed
  // positions, then runs a frame for the effect. A null object fails the test but returns only
  // from this helper.
  void tap(const platform::DisplayObject* obj) {
    ASSERT_NE(obj, nullptr);
    const platform::Rectangle r = obj->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    h.frame();
  }
  std::vector<FakeHttpServer::Request> saves() { return server.requestsTo("/card.php"); }
  // Reads the text that the dialog controller remembers, or an empty string when there is none.
  std::string tip() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }
};

TEST_F(DeckRenameTest, OnlyASavedNormalDeckTakesANonEmptyName) {
  // Each row is refused for a single reason: no deck at all, a deck with id 0, a deck of type 1,
  // and an empty name. The first two share one tip.
  const struct {
    std::shared_ptr<CardGroupVo> deck;
    int type;
    std::string name;
    const char* tipKey;
  } refused[] = {
      {nullptr, 0, "Fire", "NotCreateCardGroup"},
      {deck(0, 0, {1}), 0, "Fire", "NotCreateCardGroup"},
      {deck(8, 1, {2}), 1, "Fire", "defendGroupChangeNameTips"},
      {deck(5, 0, {1}), 0, "", "emptyGroupChangeNameTips"},
  };
  for (const auto& r : refused) {
    show(r.deck, r.type);
    c().changeGroupNameAction(r.name);
    EXPECT_EQ(tip(), card::config::LanConfig::get(r.tipKey)) << r.tipKey;
    // The one-tap tip goes with a tap, so that the next can show.
    if (auto* shown = stage().findByName("TipView")) tap(shown);
  }
  // One more frame, so that a request started by the last row would have a chance to go out before
  // the count.
  h.frame();
  EXPECT_TRUE(saves().empty()) << "a refused name sends nothing";
}

TEST_F(DeckRenameTest, TheFormSendsTheShownDecksCardsAndRunesWithTheNameAndTheDeckTakesIt) {
  auto d = deck(5, 0, {1, 4}, "Old");
  // The rune is copied, so the user id 77 is written to this deck's own record and not to the one
  // the factory returned.
  auto rune = std::make_shared<card::card::RuneVo>(*card::factory::VoFactory::getInstance().getRuneVo(int64_t{2}));
  rune->UserRuneId = 77;
  d->runes.push_back(rune);
  show(d, 0);
  c().showChangeNameAction();
  auto* form = c().cardMainView.get()->changeNameInput();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->name(), "cardEdit_chanegDeckInput");
  auto* input = dynamic_cast<platform::TextField*>(form->getChildByName("txt_deckName"));
  ASSERT_NE(input, nullptr);
  // The form opens with the current name filled in and the input focused, ready for typing.
  EXPECT_EQ(input->text(), "Old");
  EXPECT_EQ(stage().focus(), input);
  input->setText("Dragons");
  tap(form->getChildByName("btn_confirm"));
  // The form hides itself once the rename has gone through, so by then the request is recorded and
  // the deck has its new name.
  ASSERT_TRUE(h.runUntil([&] { return !form->visible(); }));
  auto sent = saves();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param("do"), "SetCardGroup");
  EXPECT_EQ(sent[0].param("GroupId"), "5");
  // The saved deck is described by user card ids in deck order, joined by underscores, and not by
  // the card ids 1 and 4.
  EXPECT_EQ(sent[0].param("Cards"), "501_502");
  EXPECT_EQ(sent[0].param("Runes"), "77");
  EXPECT_EQ(sent[0].param("Type"), "0");
  EXPECT_EQ(sent[0].param("Name"), "Dragons");
  EXPECT_EQ(d->Name, "Dragons");

  // Cancel closes the form and sends nothing.
  c().showChangeNameAction();
  EXPECT_TRUE(form->visible());
  // Opened again, the form shows the accepted name, so it reads the deck afresh.
  EXPECT_EQ(input->text(), "Dragons");
  tap(form->getChildByName("btn_cancel"));
  EXPECT_FALSE(form->visible());
  h.frame();
  EXPECT_EQ(saves().size(), 1u);
}

TEST_F(DeckRenameTest, TheEnergyQuestionOffersTwentyForTheNextPriceAndABoughtAnswerAddsThem) {
  // The lobby takes the purchase's answer, as the start-up wires it.
  card::user::UserInfo::Hooks lobby;
  lobby.moveAbilityAnswer = [](const Json& a) { card::main::MainController::getInstance().recieveMoveAbility(a); };
  card::user::UserInfo::setHooks(lobby);
  show(deck(5, 0, {1}), 0);
  c().buyEnergyAction();
  auto* box = dynamic_cast<card::dialog::InfoView*>(stage().findByName("InfoView"));
  ASSERT_NE(box, nullptr);
  // The question names 20 points of energy and a price of 200.
  EXPECT_EQ(tip(), card::config::LanConfig::replace(card::config::LanConfig::get("buyMoveAbility"), 20, 200));
  tap(box->findByName("OK"));
  // The server's data is empty, so the new figures are worked out on this side: 10 + 20 = 30
  // energy and 500 - 200 = 300 cash.
  ASSERT_TRUE(h.runUntil([&] { return card::user::UserInfo::getInstance().userInfoVo.Energy == 30; }));
  EXPECT_EQ(server.requestsTo("/user.php").size(), 1u);
  EXPECT_EQ(server.requestsTo("/user.php")[0].param("do"), "AddActionPower");
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Cash, 300);
  // The hooks sit in a shared instance, so they are emptied for the tests that follow.
  card::user::UserInfo::setHooks({});
}

}  // namespace
}  // namespace cardwidget_test
