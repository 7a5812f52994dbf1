/*
 * Runs the deck model and the deployment controller against a scripted HTTP server, checking how
 * answers are read and which form fields are sent. Answers handed over as JSON fill userCardInfo,
 * the one holder for cards, decks and runes. Requests go through the fake server and are read back
 * once the event loop has carried them. A successful save starts a chain: the saved deck is made
 * the default, and that answer stores its id in the profile and fetches the deck list again.
 * Model, controllers and profile are shared instances, so the cases set the profile values they
 * depend on.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "ServerWidgetTest.h"
#include "card/config/UrlConfig.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "support/FakeHttpServer.h"

namespace cardwidget_test {
namespace {

using card::cardGroup::CardEditModel;
using testsupport::FakeHttpServer;

class DeckModelTest : public ServerWidgetTest {
 protected:
  // The guide flag is static and changes the order in which a card list is stored, so a value left
  // at true would reorder the cards of the next case.
  void TearDown() override {
    card::guide::NewCardGuideOne::guideIsActive = false;
    ServerWidgetTest::TearDown();
  }
  CardEditModel& model() { return CardEditModel::getInstance(); }
  // The request to a path, once it arrived.
  FakeHttpServer::Request awaitRequest(const std::string& query, size_t index = 0) {
    // Collects the matches afresh on each poll, in the order the server recorded them, so index 0
    // is the first request containing the text.
    auto matching = [&] {
      std::vector<FakeHttpServer::Request> out;
      for (auto& r : server.requests())
        if (r.query.find(query) != std::string::npos) out.push_back(r);
      return out;
    };
    // A timeout is reported but does not stop the case. The empty request returned below then
    // makes the field checks fail instead of reading past the matches.
    EXPECT_TRUE(h.runUntil([&] { return matching().size() > index; })) << query;
    auto got = matching();
    return got.size() > index ? got[index] : FakeHttpServer::Request{};
  }
  // The fields a request carries besides those every request of the
  // request layer carries, in the order sent.
  static std::vector<std::string> names(const FakeHttpServer::Request& r) {
    // Taking out the shared fields lets a case compare the whole remaining list, so an extra,
    // missing or reordered field fails it.
    static const std::set<std::string> common{"do", "v", "phpp", "phpl", "pvc", "pvb", "platformtype"};
    std::vector<std::string> out;
    for (auto& [k, v] : r.params)
      if (!common.count(k)) out.push_back(k);
    return out;
  }
  // Gives the CardIds in list order, so that comparisons cover the order as well as the content.
  static std::vector<int> cardIds(const std::vector<std::shared_ptr<card::card::CardVo>>& cards) {
    std::vector<int> out;
    for (auto& c : cards) out.push_back(c->CardId);
    return out;
  }
};

// Of six entries four survive: 999 has no static record and the last one is null. CardId 1 appears
// twice and both stay, because copies are told apart by UserCardId.
TEST_F(DeckModelTest, TheCardListMakesThePlayersCopiesAndDropsUnknownCards) {
  model().getUserCardRes(Json::parse(R"({"status":1,"data":{"Cards":[
    {"CardId":1,"UserCardId":11,"Level":5,"Exp":160,"HP":1,"Attack":2,"Lock":1},
    {"CardId":4,"UserCardId":12,"Level":3,"Evolution":1,"Cost":2},
    {"CardId":2,"UserCardId":13,"Level":0,"Cost":7},
    {"CardId":999,"UserCardId":14},
    {"CardId":1,"UserCardId":15,"Level":40},
    null]}})"));
  const auto& info = model().userCardInfo;
  ASSERT_EQ(info.cards.size(), 4u);
  EXPECT_EQ(info.cardsById.count(14), 0u) << "no static record, no copy";
  const auto& a = *info.cardsById.at(11);
  // Level 5 gives 150 although the entry says HP 1: the figures come from the static record's
  // per-level lists.
  EXPECT_EQ(a.HP, 150);
  EXPECT_EQ(a.Attack, 15) << "level 5 takes element 5 of the lists, whatever the entry says";
  EXPECT_EQ(a.Lock, 1);
  EXPECT_EQ(a.Cost, 3);
  // The entry's own Cost of 2 is ignored here because Evolution is 1.
  EXPECT_EQ(info.cardsById.at(12)->Cost, 15) << "an evolved copy costs EvoCost";
  EXPECT_EQ(info.cardsById.at(13)->Cost, 7) << "an unevolved copy keeps the entry's own cost";
  // A level beyond the lists keeps the copy's figures instead of reading past them.
  EXPECT_EQ(info.cardsById.at(15)->HP, 0);
  EXPECT_EQ(info.cardsById.at(15)->Level, 40);
  // Copies of card 1 now have levels 5 and 40. If they shared the static record, its level would
  // no longer be 0.
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo(1)->Level, 0) << "the static record never changes";
  auto items = card::cardGroup::DeployController::getInstance().userItems();
  EXPECT_EQ(items.size(), 4u) << "the list goes on to deployment";
}

TEST_F(DeckModelTest, TheFirstCardLessonPutsItsCardFirst) {
  // Has to be set before the answer is read, because the order is decided while the list is being
  // stored.
  card::guide::NewCardGuideOne::guideIsActive = true;
  model().getUserCardRes(Json::parse(
      R"({"data":{"Cards":[{"CardId":7,"UserCardId":1},{"CardId":3,"UserCardId":2},{"CardId":5,"UserCardId":3}]}})"));
  // The answer lists 7, 3, 5. Only card 3 moves to the front; the other two keep their order.
  EXPECT_EQ(cardIds(model().userCardInfo.cards), (std::vector<int>{3, 7, 5}));
}

TEST_F(DeckModelTest, TheDeckListAndTheRuneListFillTheHolder) {
  // The three decks cover the shapes a list can take: an array with null and unknown entries, an
  // object whose values are the cards, and no list at all.
  model().getUserCardGroupRes(Json::parse(R"({"status":1,"data":{"Groups":[
    {"GroupId":5,"Uid":77,"Type":0,"Name":null,"UserCardIds":"11_12",
     "UserCardInfo":[{"CardId":1,"UserCardId":11,"Level":2},null,{"CardId":999,"UserCardId":9},{"CardId":3,"UserCardId":12}],
     "UserRuneInfo":[null,{"RuneId":2,"UserRuneId":31,"Level":1,"Exp":120}]},
    {"GroupId":6,"Uid":77,"Type":1,"Name":"Raid","UserCardInfo":{"a":{"CardId":2,"UserCardId":13}},"UserRuneInfo":[]},
    {"GroupId":7,"Uid":77,"Type":0}]}})"));
  const auto& info = model().userCardInfo;
  ASSERT_EQ(info.cardGroups.size(), 3u);
  const auto& first = *info.cardGroupsId.at(5);
  // A null Name reads as empty text, and so does the missing Name of deck 7 further down.
  EXPECT_EQ(first.Name, "");
  EXPECT_EQ(first.Uid, 77);
  EXPECT_EQ(cardIds(first.cards), (std::vector<int>{1, 3}));
  // Deck cards get their figures from the level lists too: level 2 gives 120, where level 5 gave
  // 150 in the card list.
  EXPECT_EQ(first.cardsById.at(11)->HP, 120);
  ASSERT_EQ(first.runes.size(), 1u);
  EXPECT_EQ(first.runes[0]->UserRuneId, 31);
  EXPECT_EQ(first.runes[0]->Exp, 120);
  EXPECT_EQ(info.cardGroupsId.at(6)->Name, "Raid");
  EXPECT_EQ(info.cardGroupsId.at(6)->type, 1);
  EXPECT_EQ(cardIds(info.cardGroupsId.at(6)->cards), (std::vector<int>{2}));
  EXPECT_EQ(info.cardGroupsId.at(7)->Name, "");

  // Rune 99 has no static record and is dropped, which leaves two of the three entries.
  model().getUserRunesRes(Json::parse(R"({"status":1,"data":{"Runes":[
    {"RuneId":1,"UserRuneId":41,"Level":2,"Exp":300,"Property":4},{"RuneId":99,"UserRuneId":42},
    {"RuneId":3,"UserRuneId":43}]}})"));
  ASSERT_EQ(info.runes.size(), 2u);
  EXPECT_EQ(info.runesById.at(41)->Level, 2);
  // The entry says Property 4, but the copy keeps the 1 of the static record.
  EXPECT_EQ(info.runesById.at(41)->Property, 1) << "only the player's own values are copied";
  // The empty list would clear the holder if it were read, so the two runes still being there
  // shows that the answer was ignored.
  model().getUserRunesRes(Json::parse(R"({"status":0,"data":{"Runes":[]}})"));
  EXPECT_EQ(info.runes.size(), 2u) << "a rune list is read only with status 1";
}

TEST_F(DeckModelTest, SaveDefaultAndLockSendExactlyTheirBodies) {
  // Saves fail here, so that no default-deck request follows them.
  server.answerWith("/card.php", [](const FakeHttpServer::Request& r) {
    // The save is told apart by its do field; the other requests to the same address still
    // succeed, which the default-deck step below needs.
    if (r.param("do") == "SetCardGroup") return FakeHttpServer::Answer::json(R"({"status":0,"message":"x"})");
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
  });
  // With deck id 0 and an empty name neither GroupId nor Name is sent, while Runes goes out even
  // when it is empty.
  model().installCardReq(0, "12_7_30", "", 0, "");
  auto fresh = awaitRequest("SetCardGroup");
  EXPECT_EQ(names(fresh), (std::vector<std::string>{"Cards", "Runes", "Type"}));
  EXPECT_EQ(fresh.param("Cards"), "12_7_30");
  EXPECT_EQ(fresh.param("Runes"), "");
  EXPECT_EQ(fresh.param("Type"), "0");

  model().installCardReq(8, "1_2", "31_32", 1, "Raid");
  // The server keeps the earlier requests, so the second save is found at index 1 and the rename
  // below at index 2.
  auto stored = awaitRequest("SetCardGroup", 1);
  EXPECT_EQ(names(stored), (std::vector<std::string>{"GroupId", "Cards", "Runes", "Type", "Name"}));
  EXPECT_EQ(stored.param("GroupId"), "8");
  EXPECT_EQ(stored.param("Runes"), "31_32");
  EXPECT_EQ(stored.param("Name"), "Raid");

  // The name is empty on purpose: installCardReq left an empty name out above, whereas a rename
  // has to send it.
  model().changeNameReq(8, "1_2", "", 0, "");
  auto rename = awaitRequest("SetCardGroup", 2);
  EXPECT_EQ(names(rename), (std::vector<std::string>{"GroupId", "Cards", "Runes", "Type", "Name"}))
      << "a rename always sends Name";

  // Depends on the success answer of the handler above, as the profile and the deck list are
  // touched only after it.
  model().setDefaultGroup(8);
  auto def = awaitRequest("SetDefalutGroup");
  EXPECT_EQ(names(def), (std::vector<std::string>{"GroupId"}));
  EXPECT_EQ(def.param("GroupId"), "8");
  // Its answer stores the default deck and fetches the deck list again.
  awaitRequest("GetCardGroup");
  EXPECT_TRUE(h.runUntil([] { return card::user::UserInfo::getInstance().userInfoVo.DefaultGroupId == 8; }));

  // The first argument is the lock state and the second the UserCardId of the copy, not its
  // CardId.
  model().setLock(1, 321);
  auto lock = awaitRequest("LockCard");
  EXPECT_EQ(names(lock), (std::vector<std::string>{"Lock", "UserCardId"}));
  EXPECT_EQ(lock.param("Lock"), "1");
  EXPECT_EQ(lock.param("UserCardId"), "321");
}

TEST_F(DeckModelTest, TwoDefaultDeckRequestsInFlightEachStoreTheirOwnDeck) {
  server.answerWith("/card.php", [](const FakeHttpServer::Request& r) {
    // Delaying only deck 8 turns the order round: the requests leave as 8, 9 and the answers
    // arrive as 9, 8.
    if (r.param("GroupId") == "8") return FakeHttpServer::Answer::delayed(300, R"({"status":1,"data":{}})");
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
  });
  auto& profile = card::user::UserInfo::getInstance().userInfoVo;
  model().setDefaultGroup(8);
  model().setDefaultGroup(9);
  ASSERT_TRUE(h.runUntil([&] { return profile.DefaultGroupId == 9; }));
  // One shared pending id would make the late answer store 9 again, and this wait would time out.
  ASSERT_TRUE(h.runUntil([&] { return profile.DefaultGroupId == 8; })) << "the later answer wins with its own id";
  EXPECT_EQ(model().pendingDefaultGroup(), 0) << "both answered";
}

TEST_F(DeckModelTest, DeploymentTogglesSavesAndMakesTheSavedDeckTheDefault) {
  auto& profile = card::user::UserInfo::getInstance().userInfoVo;
  profile.Level = 6;
  profile.LeaderShip = 20;
  auto& deploy = card::cardGroup::DeployController::getInstance();
  // A null group starts a new deck. The type given here, 1, comes back as the Type field of the
  // save.
  deploy.setDeployGroup(nullptr, card::card::ItemManager::CARD, 1);
  auto a = card(1, {{"UserCardId", 12}});
  auto b = card(3, {{"UserCardId", 7}});
  auto r1 = rune(1, {{"UserRuneId", 31}});
  auto r2 = rune(1, {{"UserRuneId", 32}});
  deploy.saveEdit();
  EXPECT_EQ(server.requestCount(), 0u) << "an empty deck is not saved";
  // Cards and runes go through the same call, wrapped in std::any. The result tells whether the
  // deck changed.
  EXPECT_TRUE(deploy.toggleItem(std::any(a)));
  EXPECT_TRUE(deploy.toggleItem(std::any(b)));
  EXPECT_TRUE(deploy.toggleItem(std::any(a))) << "a second tap takes the card out";
  EXPECT_TRUE(deploy.toggleItem(std::any(a)));
  EXPECT_TRUE(deploy.toggleItem(std::any(r1)));
  // A refused rune returns false and leaves the deck alone, so the save below carries 31 and not
  // 32.
  EXPECT_FALSE(deploy.toggleItem(std::any(r2)));
  // Card a went in, out and in again. Taking it out must give its cost back, or it would be
  // counted twice here.
  EXPECT_EQ(deploy.deck.currentCost, 8);

  // Scripted only now, after the empty deck was refused. The GroupId in the answer is the sole
  // source of the new deck's id, which the default-deck request then uses.
  server.answer("/card.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"GroupId":44}})"));
  deploy.saveEdit();
  auto save = awaitRequest("SetCardGroup");
  EXPECT_EQ(names(save), (std::vector<std::string>{"Cards", "Runes", "Type"})) << "no deck yet: no GroupId, no Name";
  // The ids sent are the UserCardIds 7 and 12 joined by an underscore, not the CardIds 3 and 1.
  EXPECT_EQ(save.param("Cards"), "7_12");
  EXPECT_EQ(save.param("Runes"), "31");
  EXPECT_EQ(save.param("Type"), "1");
  auto def = awaitRequest("SetDefalutGroup");
  EXPECT_EQ(def.param("GroupId"), "44");
  awaitRequest("GetCardGroup");
  EXPECT_TRUE(h.runUntil([&] { return profile.DefaultGroupId == 44; }));
}

TEST_F(DeckModelTest, ASavedDeckReopensAndAFailedSaveKeepsTheWorkingDeck) {
  auto& profile = card::user::UserInfo::getInstance().userInfoVo;
  profile.Level = 40;
  profile.LeaderShip = 30;
  // Set before the editor is asked for its deck, since this id selects which stored deck is shown.
  profile.DefaultGroupId = 5;
  // There is no status in this answer: a deck list is read without one, unlike a rune list.
  model().getUserCardGroupRes(Json::parse(R"({"data":{"Groups":[{"GroupId":5,"Uid":1,"Type":0,"Name":"Main",
    "UserCardInfo":[{"CardId":1,"UserCardId":11},{"CardId":4,"UserCardId":12}],
    "UserRuneInfo":[{"RuneId":2,"UserRuneId":21}]}]}})"));
  auto shown = card::cardGroup::EditMainController::getInstance().shownGroup();
  ASSERT_TRUE(shown) << "the editor opens on the default deck";
  auto& deploy = card::cardGroup::DeployController::getInstance();
  deploy.setDeployGroup(shown, card::card::ItemManager::CARD, shown->type);
  EXPECT_EQ(deploy.deck._cardVos.size(), 2u);
  EXPECT_EQ(deploy.deck._runeVos.size(), 1u);
  // Card 1 costs 3, as in the card list case, which leaves 14 for card 4; only an evolved copy of
  // it costs 15.
  EXPECT_EQ(deploy.deck.currentCost, 17);

  server.answer("/card.php", FakeHttpServer::Answer::json(R"({"status":0,"message":"no"})"));
  deploy.saveEdit();
  auto save = awaitRequest("SetCardGroup");
  EXPECT_EQ(save.param("GroupId"), "5");
  EXPECT_EQ(save.param("Name"), "Main");
  EXPECT_EQ(save.param("Cards"), "11_12");
  EXPECT_EQ(save.param("Runes"), "21");
  // The overlay goes down once the answer is handled. The five extra frames then give a follow-up
  // request time to leave, so that the count of one means something.
  h.runUntil([] { return !card::dialog::DataLoading::isShown(); });
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(server.requestsTo("/card.php").size(), 1u) << "no default-deck request after a failure";
  EXPECT_EQ(deploy.deck._cardVos.size(), 2u);
  // Called last because the controller is a shared instance and this case has left a deck in it.
  deploy.setNull();
}

TEST_F(DeckModelTest, PeakArenaModeSavesThroughItsTeamScreen) {
  auto& profile = card::user::UserInfo::getInstance().userInfoVo;
  profile.Level = 10;
  profile.LeaderShip = 30;
  std::string saved;
  int returned = 0;
  // The hooks capture locals of this case by reference, so they have to be replaced before the
  // case returns, as the setHooks call near its end does.
  card::cardGroup::DeployController::setHooks(
      {.costGuide = {},
       .peakArenaSave = [&](const std::string& c, const std::string& r) { saved = c + "|" + r; },
       .peakArenaReturn = [&] { ++returned; }});
  auto& deploy = card::cardGroup::DeployController::getInstance();
  deploy.setFromPeakArena();
  deploy.setDeployGroup(nullptr, card::card::ItemManager::CARD, 0);
  deploy.toggleItem(std::any(card(2, {{"UserCardId", 9}})));
  deploy.saveEdit();
  // Cards come before the bar and runes after it. With no rune chosen the hook receives an empty
  // text, not a missing value.
  EXPECT_EQ(saved, "9|");
  deploy.returnMainView();
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(server.requestCount(), 0u) << "neither the save nor the return asks the game server";
  card::cardGroup::DeployController::setHooks({});
  deploy.setNull();
}

}  // namespace
}  // namespace cardwidget_test
