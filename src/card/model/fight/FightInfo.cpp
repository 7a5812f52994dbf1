/*
 * Starts and continues fights, and tracks the cards made for the fight screen. Stage and dungeon
 * fights go through postBattle, which separates the rounds from the rest of the answer and hands
 * both to FightController, to one entry for a new fight and another for a continued one.
 * Player-against-player and history requests use the plain post and answer to the caller's
 * callback. Requests that start a fight or act within a player-against-player one also set type.
 * Cards go through createNewCard so that dispose can later take them off their parents.
 */
#include "card/model/fight/FightInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/fight/FightScreen.h"
#include "card/vo/fight/BattleRecordReader.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::fight {

using config::UrlConfig;
using platform::Json;

namespace {
void post(const std::string& path, const Json& vars, FightInfo::AnswerCallback callback) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(callback), vars);
}

using Rounds = FightVo::Rounds;
using BattleCallback = std::function<void(const Json& answer, Rounds rounds)>;

// A request answered with a battle record: the record's rounds are read
// from the text at the parser's speed (BattleRecordReader), the rest of the
// answer goes through the answer filter as every answer does. A text the
// reader leaves alone is read by the request layer, rounds and all.
void postBattle(const std::string& path, const Json& vars, BattleCallback callback) {
  dialog::DataLoading::show();
  const std::string url = UrlConfig::HTTPROOT + path;
  ria::HttpLoader::httpData(
      url,
      [url, callback](const std::string& text) {
        // Two ways lead to the same callback: a text the reader accepts brings its rounds along,
        // while any other is parsed in full and its rounds are taken from data.Battle.
        if (auto read = BattleRecordReader::read(text)) {
          // Shared ownership keeps the lambda below copyable, as std::function requires, without
          // copying the rounds. They are moved out when the answer is delivered, so they are there
          // for one call only.
          auto rounds = std::make_shared<Rounds>(std::move(read->rounds));
          ria::HttpLoader::answerValue(
              url, read->answer, [callback, rounds](const Json& answer) { callback(answer, std::move(*rounds)); });
          return;
        }
        ria::HttpLoader::answerJson(url, text, [callback](const Json& answer) {
          callback(answer, FightVo::roundsOf(platform::member(platform::member(answer, "data"), "Battle")));
        });
      },
      vars,
      [url, callback](const std::string& error) {
        // A failed transfer is turned into an answer and sent down the same filter, so errors need
        // no path of their own. If it does reach the callback, the rounds are empty.
        ria::HttpLoader::answerValue(url, ria::HttpLoader::errorAnswer(error),
                                     [callback](const Json& answer) { callback(answer, {}); });
      },
      ria::HttpLoader::Method::Post);
}

BattleCallback toEntry() {
  return [](const Json& answer, Rounds rounds) {
    FightController::getInstance().initFightData(answer, std::move(rounds));
  };
}
BattleCallback toContinuation() {
  return [](const Json& answer, Rounds rounds) {
    FightController::getInstance().initManualFightData(answer, std::move(rounds));
  };
}
}  // namespace

void FightInfo::playStage(const std::string& stageId, int manual) {
  // The stage id goes as a number here (as text in the continuation).
  double id = 0;
  platform::parseNumber(stageId, id);
  // A whole number is sent as an integer and anything else as a double: "12" gives 12, "12.5"
  // stays 12.5.
  const Json number = id == static_cast<double>(platform::toInt(Json(id))) ? Json(platform::toInt(Json(id))) : Json(id);
  postBattle(UrlConfig::START_PLAY_STAGE, Json{{"MapStageDetailId", number}, {"isManual", manual}}, toEntry());
  type = FIGHT_TYPE_STAGE;
}

void FightInfo::playDungeonFight(int layer, int manual) {
  postBattle(UrlConfig::DUNGEON_FIGHT, Json{{"Layer", layer}, {"isManual", manual}}, toEntry());
  type = FIGHT_TYPE_DUNGEON;
}

// type is left alone, so a continued fight keeps the type it was started with. The answer goes to
// the continuation entry because the battle is already under way.
void FightInfo::manualSelectCard(const std::string& stageId, int manual, const std::string& battleId,
                                 const std::string& stage) {
  postBattle(UrlConfig::SET_MANUAL_FIGHT_MODE,
             Json{{"MapStageDetailId", stageId}, {"isManual", manual}, {"battleid", battleId}, {"stage", stage}},
             toContinuation());
}

// The player's own id is always uid1 and the opponent's uid2.
void FightInfo::startManualFight(const std::string& opponentId, AnswerCallback callback) {
  post(UrlConfig::FIGHT_PVP_START, Json{{"uid1", user::UserInfo::getInstance().userInfoVo.Uid}, {"uid2", opponentId}},
       std::move(callback));
  type = FIGHT_TYPE_MANUAL;
}

void FightInfo::manualDealCard(const std::string& battleId, const std::string& stage, bool manual,
                               AnswerCallback callback) {
  // The choice is sent as 1 or 0, not as a JSON boolean.
  post(UrlConfig::FIGHT_PVP_DEAL_CARD, Json{{"battleid", battleId}, {"stage", stage}, {"manual", manual ? 1 : 0}},
       std::move(callback));
  type = FIGHT_TYPE_MANUAL;
}

void FightInfo::requestManualFightCurData(const std::string& battleId, AnswerCallback callback) {
  post(UrlConfig::FIGHT_PVP_GET_CURRENT_DATA, Json{{"battleid", battleId}}, std::move(callback));
  type = FIGHT_TYPE_MANUAL;
}

// The battle is named by its id alone; as with the other player-against-player requests, type is
// set when the request is made, not when its answer arrives.
void FightInfo::reinitManualFight(const std::string& battleId, AnswerCallback callback) {
  post(UrlConfig::FIGHT_PVP_REINIT, Json{{"battleid", battleId}}, std::move(callback));
  type = FIGHT_TYPE_MANUAL;
}

// This request and the two after it do not set type, so they can be made without disturbing the
// current fight's type.
void FightInfo::getBattleInfo(AnswerCallback callback) {
  post(UrlConfig::BOP_GET_BATTLE_INFO, Json::object(), std::move(callback));
}

void FightInfo::deleteBattleHistory(AnswerCallback callback) {
  post(UrlConfig::BOP_DELETE_BATTLE_HISTORY, Json::object(), std::move(callback));
}

void FightInfo::requestTopArenaFightDatas(const std::string& opponentUid, AnswerCallback callback) {
  post(UrlConfig::GET_TOP_ARENA_FIGHTDATAS, Json{{"OpponentUid", opponentUid}}, std::move(callback));
}

// Only a weak reference is kept, so a card may be destroyed elsewhere before dispose. A null from
// the screen is passed on and not recorded.
FightScreenCard* FightInfo::createNewCard(std::shared_ptr<card::CardVo> cardVo, FightScreen& screen) {
  FightScreenCard* card = screen.makeCard(std::move(cardVo));
  if (card) cards_.emplace_back(card);
  return card;
}

void FightInfo::dispose() {
  // The list is moved to a local first, so a card created while the loop runs lands in the emptied
  // member and cannot disturb the iteration.
  std::vector<platform::WeakRef<FightScreenCard>> cards = std::move(cards_);
  cards_.clear();
  for (auto& ref : cards) {
    FightScreenCard* card = ref.get();
    // Cards already destroyed or no longer on a parent are skipped, which also makes a second
    // dispose harmless.
    if (!card || !card->parent()) continue;
    // removeChild hands over ownership. With a runtime the card's release is put off; without one
    // it is destroyed at the end of this pass.
    std::unique_ptr<platform::DisplayObject> owned = card->parent()->removeChild(card);
    // A card may be left from inside one of its own handlers.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

}  // namespace card::fight
