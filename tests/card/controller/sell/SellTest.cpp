/*
 * Drives the sell screen and its model against a scripted server and checks what is shown, asked,
 * sent and booked. The fixture answers /card.php by its "do" parameter; the tests call the view
 * and controller, turn the loop with h.runUntil and then read text fields, the player's record or
 * the server's request log. One test feeds JSON straight into the model, the others go through the
 * opened screen. The controller, the model and the user record are singletons, so the fixture sets
 * the coins before a test and releases the controller after it.
 */
#include <nlohmann/json.hpp>

#include "card/controller/dialog/DialogController.h"
#include "card/controller/sell/SellController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/sell/SellModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/sell/SelectView.h"
#include "card/view/sell/SellView.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/TextField.h"
#include "ria/utils/loader/HttpLoader.h"

namespace cardwidget_test {
namespace {

using card::sell::SellController;
using card::sell::SellModel;
using card::sell::SellView;
using testsupport::FakeHttpServer;
using List = SellController::List;

std::string textIn(platform::DisplayObjectContainer* parent, const std::string& name) {
  if (!parent) return "<none>";
  for (int i = 0; i < parent->numChildren(); ++i) {
    platform::DisplayObject* c = parent->getChildAt(i);
    if (auto* t = dynamic_cast<platform::TextField*>(c); t && c->name() == name) return t->text();
    if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(c)) {
      std::string found = textIn(cc, name);
      if (found != "<none>") return found;
    }
  }
  return "<none>";
}

// Every call builds a new shared list, so two lists with the same records are still different
// objects; the picker test relies on that when it compares list pointers.
List listOf(std::vector<std::any> records) { return std::make_shared<std::vector<std::any>>(std::move(records)); }

// The sell screen against a scripted server: the decks, the lists, the
// price of each choice and the sale.
class SellTest : public ServerWidgetTest {
 protected:
  void SetUp() override {
    ServerWidgetTest::SetUp();
    // The lambda reads the screen member at each call, not at this moment.
    card::util::MainClip::setSource([this] { return screen; });
    // The sale test counts from this figure: 1000 plus a price of 250 must end at 1250.
    profile().Coins = 1000;
    server.answerWith("/card.php", [this](const FakeHttpServer::Request& r) {
      const std::string what = r.param("do");
      if (what == "GetCardGroup")
        return FakeHttpServer::Answer::json(R"({"status":1,"data":{"Groups":[{"UserCardIds":"11_12","UserRuneIds":"31"},
          {"UserCardIds":"12","UserRuneIds":""}]}})");
      // Of these four cards two can be sold: 11 sits in a deck above and 99 is no known card,
      // which leaves 20 and 21.
      if (what == "GetUserCards")
        return FakeHttpServer::Answer::json(R"({"status":1,"data":{"Cards":[{"CardId":1,"UserCardId":11},
          {"CardId":1,"UserCardId":20,"Level":2},{"CardId":4,"UserCardId":21,"Level":1},{"CardId":99,"UserCardId":22}]}})");
      if (what == "GetSaleCoins") {
        // The price of card 20 alone comes late.
        if (r.param("Cards") == "20" && r.param("Runes").empty() && slowFirstPrice)
          return FakeHttpServer::Answer::delayed(400, R"({"status":1,"data":{"Coins":100}})");
        // The prompt price differs from the delayed 100, so the screen's figure tells which of the
        // two answers was taken.
        return FakeHttpServer::Answer::json(R"({"status":1,"data":{"Coins":250}})");
      }
      if (what == "SellItems") return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
      return FakeHttpServer::Answer::json(R"({"status":0,"message":"unknown"})");
    });
  }
  // The clip source captures this fixture, so it has to be taken out before the fixture is gone.
  void TearDown() override {
    SellController::getInstance().setNull();
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
  }
  static card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }
  // Counts by request, not by outcome: a refused call counts like an accepted one.
  size_t sent(const std::string& what) const {
    size_t n = 0;
    for (const auto& r : server.requests())
      if (r.param("do") == what) ++n;
    return n;
  }
  // The result points to one static copy, so it outlives the loop over the log, but the next
  // successful call overwrites it. Read one result before asking for another; null means that
  // nothing matched.
  const FakeHttpServer::Request* last(const std::string& what) const {
    static FakeHttpServer::Request found;
    bool any = false;
    for (const auto& r : server.requests())
      if (r.param("do") == what) {
        found = r;
        any = true;
      }
    return any ? &found : nullptr;
  }
  // Whether a price was asked for exactly these ids.
  bool asked(const std::string& cards, const std::string& runes) const {
    // Both id lists must match as whole strings within one request, so ("20", "") finds a price
    // for card 20 without runes and not one for card 20 with rune 32.
    for (const auto& r : server.requests())
      if (r.param("do") == "GetSaleCoins" && r.param("Cards") == cards && r.param("Runes") == runes) return true;
    return false;
  }
  // The view appears some loop turns after init(). A timeout is recorded as a failure but does not
  // end the test, so callers still check the pointer.
  SellView* open() {
    SellController::getInstance().init();
    EXPECT_TRUE(h.runUntil([&] {
      SellView* v = SellController::getInstance().sellView();
      return v && v->parent() == screen;
    }));
    return SellController::getInstance().sellView();
  }
  // The field has three states: "0" with nothing chosen, blank while a price is out or after it
  // failed, and otherwise the price.
  std::string value(SellView* v) { return textIn(v->ui(), "txt_value"); }
  // Read at each price request, so a test can switch the delay on after the screen has opened.
  bool slowFirstPrice = false;
};

TEST_F(SellTest, DeckSetsHoldEachIdOnceAndTheListsLeaveOutDeckMembersAndUnknownCards) {
  auto& model = SellModel::getInstance();
  // Ids are joined by "_". "12__13_" gives 12 and 13 because empty pieces are dropped; 12 is
  // already there from the first deck, and the bare number 12 in the third adds nothing, so the
  // set is 11, 12, 13.
  model.groupRes(Json::parse(R"({"data":{"Groups":[{"UserCardIds":"11_12","UserRuneIds":"31"},
    {"UserCardIds":"12__13_","UserRuneIds":""},{"UserCardIds":12}]}})"));
  EXPECT_EQ(model.inGroupCards, (std::vector<std::string>{"11", "12", "13"})) << "a card in two decks is there once";
  EXPECT_EQ(model.inGroupRunes, (std::vector<std::string>{"31"}));

  // Five entries go in: 11 is in a deck, 99 is unknown and the string is no record, so 20 and 22
  // remain, in the order they arrived.
  auto cards = model.cardsRes(Json::parse(R"({"data":{"Cards":[{"CardId":1,"UserCardId":11},
    {"CardId":1,"UserCardId":20,"Level":2},{"CardId":99,"UserCardId":21},
    {"CardId":4,"UserCardId":22,"Level":3,"Evolution":1},"not a card"]}})"));
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->UserCardId, 20);
  EXPECT_EQ(cards[0]->HP, 120) << "the figures of its level";
  EXPECT_EQ(cards[1]->UserCardId, 22);
  EXPECT_EQ(cards[1]->Cost, 15) << "an evolved card costs its evolved cost";
  EXPECT_EQ(cards[1]->Attack, 80);

  // Rune 31 is in the first deck and 77 is unknown, which leaves 32.
  auto runes = model.runesRes(Json::parse(R"({"data":{"Runes":[{"RuneId":1,"UserRuneId":31},
    {"RuneId":2,"UserRuneId":32,"Level":1,"Exp":100},{"RuneId":77,"UserRuneId":33}]}})"));
  ASSERT_EQ(runes.size(), 1u);
  EXPECT_EQ(runes[0]->UserRuneId, 32);
  EXPECT_EQ(runes[0]->Level, 1);
  EXPECT_EQ(runes[0]->RuneName, "Tide");

  // Each opening rebuilds the sets from scratch.
  model.groupRes(Json::parse(R"({"data":{"Groups":[]}})"));
  EXPECT_TRUE(model.inGroupCards.empty());
  // The cards arrive here as an object with keys instead of an array and are read all the same.
  // Card 11, left out above, is now offered because no deck holds it any more.
  EXPECT_EQ(model.cardsRes(Json::parse(R"({"data":{"Cards":{"a":{"CardId":1,"UserCardId":11}}}})")).size(), 1u);
}

TEST_F(SellTest, TheSaleGoesOutOnceWithThePriceOfThePresentChoiceAndRaisesTheCoinsByIt) {
  SellView* view = open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(textIn(view->ui(), "txt_userCoins"), "1000");
  EXPECT_EQ(value(view), "0");

  // Two empty lists: "0", and no price is asked.
  view->setSelectedCards(nullptr);
  // A null list counts as an empty choice, so the value is "0" and not the blank that stands for a
  // price under way.
  view->setSelectedRunes(nullptr);
  EXPECT_EQ(value(view), "0");
  EXPECT_EQ(sent("GetSaleCoins"), 0u);
  view->sell();
  EXPECT_EQ(card::dialog::DialogController::getInstance().rememberedText().value_or(""),
            "Choose the cards or runes to sell first.");
  // A condition that never holds makes this a plain wait. Without it the check below would pass
  // simply because a wrong request had not had time to arrive.
  h.runUntil([] { return false; }, 200);
  EXPECT_EQ(sent("SellItems"), 0u);

  // The first price is still coming when the choice changes: it is dropped.
  slowFirstPrice = true;
  auto c20 = card(1, {{"UserCardId", 20}});
  auto c21 = card(4, {{"UserCardId", 21}});
  view->setSelectedCards(listOf({std::any(c20)}));
  EXPECT_EQ(value(view), "") << "empty while the price is asked";
  ASSERT_TRUE(h.runUntil([&] { return sent("GetSaleCoins") == 1; }));
  // The choice is set again and then joined by the rune with no loop turn in between, while the
  // first price is still out. That first answer now belongs to an older choice.
  view->setSelectedCards(listOf({std::any(c20)}));
  auto r32 = rune(2, {{"UserRuneId", 32}});
  view->setSelectedRunes(listOf({std::any(r32)}));
  // Tapping sell while the price of this choice is out sends nothing.
  view->sell();
  ASSERT_TRUE(h.runUntil([&] { return value(view) == "250"; }));
  // Longer than the delay of 400, so the late price of 100 has come in by the time the value is
  // checked again.
  h.runUntil([] { return false; }, 700);
  EXPECT_EQ(value(view), "250") << "the late answer of an older choice changes nothing";
  EXPECT_EQ(view->totalValue, 250);
  EXPECT_EQ(sent("SellItems"), 0u);
  EXPECT_TRUE(asked("20", "32")) << "the price of both lists at once";

  // A four-star rune asks first; CANCEL keeps everything.
  view->sell();
  // The question is expected on top, as the last child of the screen.
  auto* box = dynamic_cast<card::dialog::InfoView*>(screen->getChildAt(screen->numChildren() - 1));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->buttons().size(), 2u);
  // Button 0 is OK and button 1 is CANCEL. The bounds are taken relative to the stage because the
  // tap is given in stage coordinates, and half the size is added to hit the middle.
  const platform::Rectangle cancel = box->buttons()[1]->getBounds(&stage());
  h.tap(cancel.x + cancel.width / 2, cancel.y + cancel.height / 2);
  h.runUntil([] { return false; }, 200);
  EXPECT_EQ(sent("SellItems"), 0u);
  EXPECT_EQ(view->saleRunes->size(), 1u);

  // OK: one sale, however often it is tapped while it is out.
  view->sell();
  // Looked up again, since this tap on sell opened a new question.
  box = dynamic_cast<card::dialog::InfoView*>(screen->getChildAt(screen->numChildren() - 1));
  ASSERT_NE(box, nullptr);
  const platform::Rectangle ok = box->buttons()[0]->getBounds(&stage());
  h.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
  // Stands for a second tap while the first sale is still unanswered; it must not lead to another
  // request.
  SellController::getInstance().sellAction(view->saleCards, view->saleRunes, view->totalValue);
  ASSERT_TRUE(h.runUntil([&] { return profile().Coins != 1000; }));
  // Leaves time for a second sale or a second booking to show before the counts are checked.
  h.runUntil([] { return false; }, 300);
  EXPECT_EQ(sent("SellItems"), 1u);
  EXPECT_EQ(last("SellItems")->param("Cards"), "20");
  EXPECT_EQ(last("SellItems")->param("Runes"), "32");
  EXPECT_EQ(profile().Coins, 1250) << "risen once, by the price of what was sold";
  EXPECT_EQ(textIn(view->ui(), "txt_userCoins"), "1250");
  EXPECT_TRUE(view->saleCards->empty());
  EXPECT_TRUE(view->saleRunes->empty());
  EXPECT_EQ(value(view), "0");
}

TEST_F(SellTest, AFailedPriceIsAskedAgainAtTheSellButtonAndAFailedSaleChangesNothing) {
  SellView* view = open();
  ASSERT_NE(view, nullptr);
  // Replaced after open(), so the screen still got its decks and cards; from here on prices and
  // sales are refused.
  server.answerWith("/card.php", [](const FakeHttpServer::Request& r) {
    if (r.param("do") == "GetSaleCoins" || r.param("do") == "SellItems")
      return FakeHttpServer::Answer::json(R"({"status":0,"message":"busy"})");
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
  });
  view->setSelectedCards(listOf({std::any(card(1, {{"UserCardId", 20}}))}));
  // The failed answer has come back once nothing is under way.
  ASSERT_TRUE(h.runUntil([&] {
    return sent("GetSaleCoins") == 1 && ria::HttpLoader::pendingCount() == 0 && !card::dialog::DataLoading::isShown();
  }, 15000));
  EXPECT_EQ(value(view), "");
  // With no price known, the button asks for the price instead of selling, so nothing is sold at
  // an unknown value.
  view->sell();
  ASSERT_TRUE(h.runUntil([&] { return sent("GetSaleCoins") == 2; }, 15000)) << "the price is asked again";
  EXPECT_EQ(sent("SellItems"), 0u);

  // Prices work again from here, but the sale itself is still refused.
  server.answerWith("/card.php", [](const FakeHttpServer::Request& r) {
    if (r.param("do") == "SellItems") return FakeHttpServer::Answer::json(R"({"status":0,"message":"busy"})");
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{"Coins":40}})");
  });
  // Setting the choice again asks for a new price, which the new answers give as 40.
  view->setSelectedCards(listOf({std::any(card(1, {{"UserCardId", 20}}))}));
  ASSERT_TRUE(h.runUntil([&] { return value(view) == "40"; }));
  // This card is sold without a question: the request follows from the call alone, unlike the sale
  // with rune 32.
  view->sell();
  ASSERT_TRUE(h.runUntil([&] { return sent("SellItems") == 1; }));
  h.runUntil([] { return false; }, 300);
  // Coins, choice and price all stay as they were, so the player can try again without choosing
  // anew.
  EXPECT_EQ(profile().Coins, 1000);
  EXPECT_EQ(view->saleCards->size(), 1u);
  EXPECT_EQ(value(view), "40");
  // The failed sale is over: the next tap sends again.
  view->sell();
  EXPECT_TRUE(h.runUntil([&] { return sent("SellItems") == 2; }));
}

TEST_F(SellTest, ThePickerOpensOnTheFreshListAndHandsBackTheSelectionOfItsKind) {
  SellView* view = open();
  ASSERT_NE(view, nullptr);
  auto& c = SellController::getInstance();
  // Chosen earlier: card 20, and card 21, which has been sold since.
  auto old20 = card(1, {{"UserCardId", 20}});
  // Id 23 is not among the cards the server lists, so it has to drop out of the choice when the
  // picker opens.
  auto gone = card(7, {{"UserCardId", 23}});
  view->setSelectedCards(listOf({std::any(old20), std::any(gone)}));
  // Keeps the shared list itself, to check below that the picker was handed this very object and
  // no copy.
  List sale = view->saleCards;
  view->chooseCards();
  ASSERT_TRUE(h.runUntil([&] { return c.selectView()->parent() == screen; }));
  EXPECT_EQ(view->parent(), nullptr) << "the picker takes the sell screen's place";
  auto* picker = c.selectView();
  ASSERT_EQ(picker->allItems.size(), 2u) << "no deck member, no unknown card";
  ASSERT_EQ(picker->selecteds->size(), 1u);
  EXPECT_EQ(picker->selecteds.get(), sale.get()) << "the picker works on the sale list itself";
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so both the cast
  // and the record it holds are checked.
  const auto* fresh = std::any_cast<std::shared_ptr<card::card::CardVo>>(&picker->selecteds->front());
  ASSERT_TRUE(fresh && *fresh);
  EXPECT_EQ((*fresh)->UserCardId, 20);
  // Same id but another object: the old record was swapped for the one from the new answer.
  EXPECT_NE(fresh->get(), old20.get()) << "the fresh record of the same card";
  EXPECT_EQ(textIn(picker->panel(), "txt_selectedNum"), "1 chosen");

  // Closing hands the selection back to the sell screen, which returns to its place and asks for
  // the price again.
  picker->close();
  EXPECT_EQ(picker->parent(), nullptr);
  ASSERT_TRUE(h.runUntil([&] { return view->parent() == screen; }));
  ASSERT_EQ(view->saleCards->size(), 1u);
  EXPECT_TRUE(view->saleRunes->empty()) << "the runes keep their own list";
  EXPECT_TRUE(h.runUntil([&] { return asked("20", ""); })) << "the price of what came back";

  // The return button empties both lists; the hub's screen comes back.
  view->back();
  EXPECT_TRUE(view->saleCards->empty());
  EXPECT_EQ(value(view), "0");
  EXPECT_EQ(view->parent(), nullptr);
}

}  // namespace
}  // namespace cardwidget_test
