/*
 * Loads the player's decks, cards and runes, saves deck edits, and keeps the results in
 * userCardInfo. Requests go out through send, and each answer has its own Res method, which
 * updates the shared data first and then tells DeployController, EditMainController or
 * ItemSkillView. The card list is also reordered for the running tutorial before it is stored.
 * Storing a new default deck either moves the deck tutorial on or reloads the decks.
 */
#include "card/model/cardGroup/CardEditModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/stage/StageController.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/MonitorModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::cardGroup {

namespace {

using config::UrlConfig;
using platform::Json;

void send(const std::string& path, ria::HttpLoader::JsonCallback callback, const Json& vars = Json::object()) {
  dialog::DataLoading::show();
  // The answer may come after the model is gone (a restart with it in
  // flight): then it is dropped.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path,
                            platform::whileAlive(CardEditModel::getInstance(), std::move(callback)), vars);
}

// A list of entries, or an object keyed by id, read in the order it comes.
template <class F>
void eachEntry(const Json& list, F&& f) {
  // Anything else, such as null for a missing member, yields no entries.
  if (!list.is_array() && !list.is_object()) return;
  for (const auto& entry : list) f(entry);
}

Json deckBody(int32_t groupId, const std::string& cards, const std::string& runes, int32_t type) {
  Json body = Json::object();
  // Group id 0 means no id, and the field is then left out: deckBody(0, ...) sends just Cards,
  // Runes and Type.
  if (groupId != 0) body["GroupId"] = groupId;
  body["Cards"] = cards;
  body["Runes"] = runes;
  body["Type"] = type;
  return body;
}

// The card the running new-player card lesson hands out goes first.
int32_t guideCardId() {
  // If both lessons were active, the first one would win and card 3 would lead the list.
  if (guide::NewCardGuideOne::guideIsActive) return 3;
  if (guide::NewCardGuideTwo::guideIsActive) return 10;
  return 0;
}

}  // namespace

void CardEditModel::getUserCardGroup() {
  // The captured this relies on the whileAlive wrapper in send; a request posted around send would
  // need its own guard.
  send(UrlConfig::GETCARDGROUP_URL, [this](const Json& a) { getUserCardGroupRes(a); });
}

void CardEditModel::getUserCard() {
  send(UrlConfig::GET_USER_CARDS_URL, [this](const Json& a) { getUserCardRes(a); });
}

void CardEditModel::getUserRunes() {
  send(UrlConfig::GET_USER_RUNES_URL, [this](const Json& a) { getUserRunesRes(a); });
}

void CardEditModel::installCardReq(int32_t groupId, const std::string& cards, const std::string& runes, int32_t type,
                                   const std::string& name) {
  Json body = deckBody(groupId, cards, runes, type);
  // The name is optional here and left out when empty, whereas changeNameReq always sends it. Both
  // post to the same path, and the callback alone decides whether the answer counts as a saved
  // deck or as a rename.
  if (!name.empty()) body["Name"] = name;
  send(
      UrlConfig::EDITCARD_URL, [this](const Json& a) { installCardRes(a); }, body);
}

void CardEditModel::setDefaultGroup(int32_t groupId) {
  pendingDefault_ = groupId;
  // Each answer stores the id its own request sent, so two requests in
  // flight never store the other's id or none.
  send(
      UrlConfig::SET_DEFAULTGROUP_URL, [this, groupId](const Json& a) { setDefaultGroupRes(a, groupId); },
      Json{{"GroupId", groupId}});
}

void CardEditModel::setLock(int32_t lock, int32_t userCardId) {
  send(
      UrlConfig::LOCK_CARD_REQ, [this](const Json& a) { setLockRes(a); },
      Json{{"Lock", lock}, {"UserCardId", userCardId}});
}

void CardEditModel::changeNameReq(int32_t groupId, const std::string& cards, const std::string& runes, int32_t type,
                                  const std::string& name) {
  Json body = deckBody(groupId, cards, runes, type);
  body["Name"] = name;
  send(
      UrlConfig::EDITCARD_URL, [this](const Json& a) { changeNameRes(a); }, body);
}

void CardEditModel::getUserCardGroupRes(const Json& answer) {
  // Both containers are built aside and stored together at the end, so a half-read answer is never
  // visible in userCardInfo. An answer without Groups replaces the old decks with none.
  std::vector<std::shared_ptr<CardGroupVo>> list;
  std::map<int32_t, std::shared_ptr<CardGroupVo>> byId;
  eachEntry(platform::member(platform::member(answer, "data"), "Groups"), [&](const Json& g) {
    if (!g.is_object()) return;
    auto deck = std::make_shared<CardGroupVo>();
    deck->groupId = platform::toInt32(platform::member(g, "GroupId"));
    deck->Uid = platform::toInt32(platform::member(g, "Uid"));
    deck->type = platform::toInt32(platform::member(g, "Type"));
    const Json& name = platform::member(g, "Name");
    deck->Name = name.is_null() ? "" : platform::toText(name);
    eachEntry(platform::member(g, "UserCardInfo"), [&](const Json& e) {
      // An entry that gives no card is skipped. The list and the map share the same CardVo, so a
      // change through one shows in the other.
      if (auto c = userCardOf(e)) {
        deck->cards.push_back(c);
        deck->cardsById[c->UserCardId] = c;
      }
    });
    eachEntry(platform::member(g, "UserRuneInfo"), [&](const Json& e) {
      if (auto r = userRuneOf(e)) deck->runes.push_back(r);
    });
    // If a GroupId came twice, the map would keep the last deck while the list kept both.
    byId[deck->groupId] = deck;
    list.push_back(deck);
  });
  userCardInfo.cardGroups = list;
  userCardInfo.cardGroupsId = byId;
  EditMainController::getInstance().getUserCardGroupRes(userCardInfo.cardGroupsId);
  EditMainController::getInstance().setGroupNames(userCardInfo.cardGroups);
}

void CardEditModel::getUserCardRes(const Json& answer) {
  std::vector<std::shared_ptr<card::CardVo>> list;
  std::map<int32_t, std::shared_ptr<card::CardVo>> byId;
  const int32_t first = guideCardId();
  eachEntry(platform::member(platform::member(answer, "data"), "Cards"), [&](const Json& e) {
    auto c = userCardOf(e);
    if (!c) return;
    byId[c->UserCardId] = c;
    // Each match goes to the very front, so several matches end up reversed: CardIds 3, 5, 3 give
    // the second 3, the first 3, then 5.
    if (first != 0 && c->CardId == first)
      list.insert(list.begin(), c);
    else
      list.push_back(c);
  });
  // Must run before the list is stored and handed on, because it may change the order. The map is
  // not affected.
  firstGenerationLessonCards(list);
  userCardInfo.cards = list;
  userCardInfo.cardsById = byId;
  // Each std::any holds a shared_ptr to CardVo, so the receiver must cast to exactly that type;
  // the CARD tag tells this list from the rune list.
  std::vector<std::any> items(list.begin(), list.end());
  DeployController::getInstance().setUserItem(items, card::ItemManager::CARD);
  EditMainController::getInstance().getUserCardRes();
}

// The first-generation deck tutorial's two cards: the gift card (its kept
// id, else the first card 3) and the last card 31, card 31 first at its
// step 12. Without both the tutorial is skipped, which in this edition is
// what every card list does.
void CardEditModel::firstGenerationLessonCards(std::vector<std::shared_ptr<card::CardVo>>& list) {
  auto& lesson = guide::CardGuideController::getInstance();
  // A kept gift id is binding: if no card in the list has it, the search does not fall back to
  // card 3 and the tutorial is skipped.
  const std::optional<int32_t> gift = guide::GuideGifts::cardGift();
  auto giftAt = list.end();
  if (gift)
    giftAt = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c && c->UserCardId == *gift; });
  else
    giftAt = std::find_if(list.begin(), list.end(), [](const auto& c) { return c && c->CardId == 3; });
  auto lastAt = std::find_if(list.rbegin(), list.rend(), [](const auto& c) { return c && c->CardId == 31; });
  // The end checks come first, so neither iterator is dereferenced when its card was not found.
  // Addresses are compared because one iterator is a reverse one; they match when the kept gift id
  // names the last card 31 itself.
  if (giftAt == list.end() || lastAt == list.rend() || &*giftAt == &*lastAt) return lesson.jump();
  // At other steps the two cards only have to exist, and the order is left alone.
  if (lesson.step != 12) return;
  // Copies of the pointers, because erase_if invalidates the iterators and would otherwise drop
  // the list's hold on the cards.
  const auto giftCard = *giftAt;
  const auto lastCard = *lastAt;
  std::erase_if(list, [&](const auto& c) { return c == giftCard || c == lastCard; });
  // The card inserted second ends up first: A, gift, B, last becomes last, gift, A, B.
  list.insert(list.begin(), giftCard);
  list.insert(list.begin(), lastCard);
}

void CardEditModel::getUserRunesRes(const Json& answer) {
  // Unlike the deck and card answers, one whose status is not 1 is ignored, and the old runes
  // stay.
  if (platform::toInt(platform::member(answer, "status")) != 1) return;
  std::vector<std::shared_ptr<card::RuneVo>> list;
  std::map<int32_t, std::shared_ptr<card::RuneVo>> byId;
  eachEntry(platform::member(platform::member(answer, "data"), "Runes"), [&](const Json& e) {
    auto r = userRuneOf(e);
    if (!r) return;
    list.push_back(r);
    byId[r->UserRuneId] = r;
  });
  userCardInfo.runes = list;
  userCardInfo.runesById = byId;
  std::vector<std::any> items(list.begin(), list.end());
  DeployController::getInstance().setUserItem(items, card::ItemManager::RUNE);
  EditMainController::getInstance().getUserRuneRes();
}

void CardEditModel::installCardRes(const Json& answer) {
  // The id is taken from the answer, because deckBody leaves out an id of 0 and the request then
  // has none to reuse.
  DeployController::getInstance().editGroupRes(
      platform::toInt32(platform::member(platform::member(answer, "data"), "GroupId")));
}

void CardEditModel::setDefaultGroupRes(const Json& /*answer*/, int32_t groupId) {
  // Cleared only by the answer to the latest request. After requests for 4 and then 7, the answer
  // for 4 leaves 7 pending.
  if (pendingDefault_ == groupId) pendingDefault_ = 0;
  user::UserInfo::getInstance().setUserInfo(Json{{"DefaultGroupId", groupId}});
  // At step 15 the deck tutorial goes on to step 16 and the editor is closed, so the deck reload
  // below is skipped. Stage data is requested only when there is no stage view yet.
  if (auto& lesson = guide::CardGuideController::getInstance(); lesson.step == 15) {
    user::MonitorModel::getInstance().setMonitor(10);
    lesson.guide(16);
    if (!stage::StageController::getInstance().view()) stage::StageInfo::getInstance().requestUserStageData();
    EditMainController::getInstance().overEditAction();
    return;
  }
  // Outside that step the decks are fetched again, which refreshes userCardInfo and the editor
  // through getUserCardGroupRes.
  getUserCardGroup();
}

void CardEditModel::setLockRes(const Json& /*answer*/) {
  // Takes down the overlay that send put up before the view is told; changeNameRes does the same.
  dialog::DataLoading::hide();
  card::ItemSkillView::getInstance().setLockRes();
}

void CardEditModel::changeNameRes(const Json& /*answer*/) {
  dialog::DataLoading::hide();
  EditMainController::getInstance().changeGroupNameRes();
}

}  // namespace card::cardGroup
