// Arbitrary answers to the requests of the features' screens, over the
// client's request layers against a loopback server, with the services
// wired as at start: a feature is opened from its entrance and its screens'
// buttons are pressed in turn, each asking what it asks, so that every
// answer reaches the screen it fills: the war zone (the season, the halls
// and decks, the rivals, the ranks of a zone and the player's own, the
// battle reports and the revenge list, the zones and their rewards, the
// rules), the dungeon (the progress, the layers, the day's and the earlier
// ranks, the awards, the buffers, a layer's records), the peak arena (its
// screen, the ranks, the records, the teams, the shop), the world boss's
// screen with its honour ranking, the card tournament (entry, decks, the
// races, the friends' races), the improvement screens (strengthening,
// evolution, chips and decomposition, the collection event), the shop
// (goods, welfare, fragments, purchases, the store's products and
// transactions with their receipts checked, the passport's payment
// channels), the fragment board, the record
// lists, the team maze's towers with their day ranks, the corps battle
// (the territory map, sign-up, bid, joining, the battle with the line-up
// pushes of the chat connection, the records), the maze's automatic
// clearing and the faction battle (the map, collecting, the ranks, the
// camps, the shops and an exchange). No crash, no hang, no request left waiting.
//
// Input: the first byte picks the feature (low four bits) and its choices
// (high four bits); the rest is a JSON object from a request's name
// ("script.Do", as the local world names its answers, or "Do") to its
// answer, or to a list of answers served in turn (the last repeats); a
// name with a slash is a path (the passport's "pp/httpService.do"), and
// "store.products", "store.transactions" and "chat.202" are what the store
// and the chat connection say. A request no name matches gets an empty
// answer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "card/chat/ChatPacks.h"
#include "card/chat/ChatSettings.h"
#include "card/controller/arena/MeritoriousController.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/cardFight/CardFightController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/collection/CardCollectController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/evolution/EvolutionController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/fragment/FragmentController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/peakArena/PeakArenaChooseTeamController.h"
#include "card/controller/peakArena/PeakArenaController.h"
#include "card/controller/peakArena/PeakArenaRankController.h"
#include "card/controller/pvp/PvpController.h"
#include "card/controller/shop/PurchaseManager.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/controller/treating/CardTreatingController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/controller/user/PassportController.h"
#include "card/controller/video/VideoController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/factory/VoFactory.h"
#include "card/model/battle/CorpsBattleModel.h"
#include "card/model/factionBattle/FactionBattleModel.h"
#include "card/model/shop/AndroidShopModel.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/model/user/UserInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "card/vo/stage/StageVo.h"
#include "platform/core/Value.h"
#include "support/Check.h"
#include "support/ClientWorld.h"

namespace {

using platform::Json;

// A small card and rune table, so that the screens find the cards and runes
// the answers name (ids 1 to 60 and 1 to 30).
void loadTables() {
  Json cards = Json::array(), runes = Json::array();
  for (int id = 1; id <= 60; ++id) {
    Json levels = Json::array(), exp = Json::array();
    for (int l = 0; l <= 10; ++l) {
      levels.push_back(100 + 10 * l);
      exp.push_back(100 * l);
    }
    cards.push_back(Json{{"CardId", std::to_string(id)},
                         {"CardName", "Card " + std::to_string(id)},
                         {"Cost", 1 + id % 9},
                         {"EvoCost", 2 + id % 9},
                         {"Color", 1 + id % 5},
                         {"Race", 1 + id % 4},
                         {"Wait", id % 5},
                         {"Skill", ""},
                         {"HpArray", levels},
                         {"AttackArray", levels},
                         {"ExpArray", exp},
                         {"CanDecompose", 1},
                         {"FragmentCanUse", 1},
                         {"Rank", 1 + id % 5}});
  }
  for (int id = 1; id <= 30; ++id)
    runes.push_back(Json{{"RuneId", std::to_string(id)},
                         {"RuneName", "Rune " + std::to_string(id)},
                         {"Property", 1 + id % 4},
                         {"Color", 1 + id % 5},
                         {"ExpArray", Json::array({0, 200, 400})},
                         {"SkillTimes", 2},
                         {"LockSkill1", 1}});
  (void)card::factory::VoFactory::initCard(Json{{"status", 1}, {"data", {{"Cards", cards}}}});
  (void)card::factory::VoFactory::initRune(Json{{"status", 1}, {"data", {{"Runes", runes}}}});
}

struct World : fuzzsupport::ClientWorld {
  World() { loadTables(); }

  // The answers of this input, by request name.
  Json answers;

  // Routes from the answers' names: longer names first, so that one name
  // that holds another ("GetRankReward", "GetRank") is matched as itself.
  void script(const Json& given) {
    answers = given;
    std::vector<std::pair<std::string, std::deque<std::string>>> routes;
    if (answers.is_object()) {
      for (const auto& [name, value] : answers.items()) {
        const size_t dot = name.find('.');
        std::string route =
            dot == std::string::npos ? "do=" + name : name.substr(0, dot) + ".php?do=" + name.substr(dot + 1);
        std::deque<std::string> served;
        if (value.is_array() && !value.empty() && value.front().is_object()) {
          for (const Json& one : value) served.push_back(withRoot(one.dump()));
        } else {
          served.push_back(withRoot(value.is_string() ? value.get<std::string>() : value.dump()));
        }
        routes.emplace_back(std::move(route), std::move(served));
      }
    }
    std::stable_sort(routes.begin(), routes.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    server.script(std::move(routes), "");
  }

  // A button of the screen: what it asks is answered, then a frame runs.
  template <class F>
  void press(F&& action) {
    action();
    settle();
    runtime->advance(100);
  }
};

card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }

void warZone(World& w, uint8_t choice) {
  auto& c = card::pvp::PvpController::getInstance();
  w.press([&] { c.init(); });
  w.press([&] { c.openGameRuleAction(); });
  w.press([&] { c.closeGameRuleAction(); });
  w.press([&] { c.addGroupViewAction(); });
  w.press([&] { c.enterRaceAction(); });
  w.press([&] { c.rankViewAction(1 + choice % 4); });
  w.press([&] { c.getMyRankDataAction(); });
  w.press([&] { c.getBattleFieldRanksAction(1 + choice % 4); });
  w.press([&] { c.wakeupRankSlideAction(); });
  w.press([&] { c.closeRankViewAction(); });
  w.press([&] { c.initReportViewAction(); });
  w.press([&] { c.initRevengeViewAction(); });
  w.press([&] { c.openFieldViewAction(); });
  w.press([&] { c.battleFieldRewardAction(); });
  c.update();
  w.press([&] { c.closeAll(); });
}

void dungeon(World& w, uint8_t choice) {
  auto& c = card::dungeons::DungeonsController::getInstance();
  w.press([&] { c.openDungeonsMainView(); });
  w.press([&] { c.openLevelViewAction(); });
  w.press([&] { c.openDailyRankAction(); });
  w.press([&] { c.getDailyRankAction(51, 50); });
  w.press([&] { c.closeDailyRankAction(); });
  w.press([&] { c.openOldRankAction(); });
  w.press([&] { c.getOldRankAction(51, 50); });
  w.press([&] { c.closeOldRankAction(); });
  w.press([&] { c.openAwardViewAction(); });
  w.press([&] { c.closeAwardViewAction(); });
  w.press([&] { c.openAngerAction(); });
  w.press([&] { c.refreshBufferAction(); });
  w.press([&] { c.exchangeBufferAction(1 + choice % 3, 10, "buffer"); });
  w.press([&] { c.closeAngerViewAction(); });
  w.press([&] { c.openVideoAction(1 + choice % 5); });
  if (choice & 1) w.press([&] { c.wipeOutAction(); });
  c.update();
  w.press([&] { c.setAllNullAction(); });
}

void peakArena(World& w, uint8_t choice) {
  auto& c = card::peakArena::PeakArenaController::getInstance();
  auto& rank = card::peakArena::PeakArenaRankController::getInstance();
  auto& team = card::peakArena::PeakArenaChooseTeamController::getInstance();
  w.press([&] { c.openPeakArenaView(); });
  w.press([&] { rank.openRankView(choice % 2); });
  w.press([&] { rank.openMyRankAction(10); });
  w.press([&] { rank.openRankAction(1, 10); });
  w.press([&] { rank.openReplayListAction(); });
  w.press([&] { rank.closeAction(); });
  w.press([&] { team.showMainViewAction(choice % 2); });
  w.press([&] { team.hideMainViewAction(); });
  w.press([&] { c.getRewardAction(); });
  w.press([&] { c.exchangeAction(); });
  w.press([&] { c.closeAction(); });
}

void worldBoss(World& w, uint8_t) {
  auto& c = card::worldBoss::WorldBossController::getInstance();
  auto& honour = card::arena::MeritoriousController::getInstance();
  w.press([&] { c.showUI(); });
  w.runtime->advance(2000);
  c.update();
  c.isAutoAttackBoss = true;
  c.autoAttackNum = card::worldBoss::WorldBossController::kThreeTimes;
  w.press([&] { c.startAutoAttack(c.autoAttackNum); });
  // The automatic attacks, their cooldowns run out on the clock.
  for (int s = 0; s < 3; ++s) {
    w.runtime->advance(4000);
    w.settle();
  }
  w.press([&] { c.closeAutoAttackView(); });
  w.press([&] { honour.showRank(); });
  w.press([&] { honour.showMyRank(); });
  honour.update();
  w.press([&] { honour.showRewardAction(); });
  w.press([&] { honour.closeViewAction(); });
  w.press([&] { c.closeWorldBossAction(); });
  c.stopAutoAttack();
  c.bossGone();
}

void cardTournament(World& w, uint8_t choice) {
  auto& c = card::cardFight::CardFightController::getInstance();
  const int type = 1 + choice % 2;
  w.press([&] { c.initAction(); });
  w.press([&] { c.callDeployAction(type); });
  // The deck editor with a few cards of the table.
  card::cardFight::CardFightController::Cards deployed, pack;
  for (int id : {5, 9, 14, 19, 23})
    if (auto cardVo = card::factory::VoFactory::getInstance().getCardVo(id))
      (id < 14 ? deployed : pack).push_back(cardVo);
  w.press([&] { c.editCardAction(deployed, pack, 14); });
  c.update();
  w.press([&] { c.closeDeployViewAction(); });
  w.press([&] { c.leaveDeployAction(); });
  w.press([&] { c.callPlayerRaceAction(type); });
  w.press([&] { c.showMyCardAction(type); });
  w.press([&] { c.closeMyselfViewAction(); });
  w.press([&] { c.callFriendListAction(1, type); });
  w.press([&] { c.closeFriendRaceAction(); });
  w.press([&] { c.exitCardFightAction(); });
}

void improvement(World& w, uint8_t choice) {
  auto& streng = card::upgrade::StrengController::getInstance();
  w.press([&] { streng.init(choice % 2); });
  w.press([&] { streng.getItemReqAction(choice % 2); });
  w.press([&] { streng.closeStrengViewAction(); });
  auto& evo = card::evolution::EvolutionController::getInstance();
  w.press([&] { evo.initEvoView(); });
  w.press([&] { evo.getItemReqAction(0); });
  evo.update();
  auto& treat = card::treating::CardTreatingController::getInstance();
  w.press([&] { treat.openComposeView(); });
  w.press([&] { treat.composeCloseAction(); });
  w.press([&] { treat.openDecomposeView(); });
  treat.update();
  w.press([&] { treat.closeDecomposeAction(); });
  auto& collect = card::collection::CardCollectController::getInstance();
  w.press([&] { collect.init(); });
  w.press([&] { collect.getCardCollectInfoAction(1); });
  w.press([&] { collect.collectCardAction(1); });
  collect.update();
  w.press([&] { collect.closeViewAction(); });
}

void shop(World& w, uint8_t choice) {
  auto& c = card::shop::ShopController::getInstance();
  w.press([&] { c.init(); });
  w.press([&] { c.showShopAction(); });
  // The first of the goods the answer names, bought once and ten at a time.
  const Json& goods = platform::member(platform::member(w.answers, "shop.GetGoods"), "data");
  if (goods.is_array() && !goods.empty()) {
    const auto row = card::shop::GoodsVo::from(goods[choice % goods.size()]);
    w.press([&] { c.buyGoodsAction(row); });
    w.answerBoxes();
    w.press([&] { c.shilianchouAction(row); });
    w.answerBoxes();
    c.update();
    w.press([&] { c.backShopViewAction(); });
  }
  w.press([&] { c.welfareAction(); });
  w.press([&] { c.closeWelfareAction(); });
  w.press([&] { c.showFragmentAction(); });
  w.press([&] { c.openPurchaseViewAction(); });
  w.press([&] { c.getProductAction(); });
  c.update();
  w.press([&] { c.closeShopAction(); });
  // The store's own word ("store.products", "store.transactions"): each
  // receipt is checked with the passport, and tried again when that fails.
  card::user::PassportController::username = "dev-7f3a21";
  auto& store = card::shop::PurchaseManager::getInstance();
  w.press([&] { store.productDetails(platform::member(w.answers, "store.products")); });
  w.press([&] { store.transactions(platform::member(w.answers, "store.transactions")); });
  for (int s = 0; s < 3; ++s) {
    w.runtime->advance(10000);
    w.settle();
  }
  // The passport's payment channels.
  card::shop::AndroidProdtcuVo product;
  product.price = "4.99";
  for (int channel : {card::shop::AndroidShopModel::ALIPAY, card::shop::AndroidShopModel::PAY_PAL,
                      card::shop::AndroidShopModel::TENPAY, card::shop::AndroidShopModel::JUNWANG,
                      card::shop::AndroidShopModel::MO_9})
    w.press([&] { card::shop::AndroidShopModel::getInstance().startAndroidPay("card.pack.1", channel, product); });
  card::user::PassportController::username.reset();
  w.press([&] { card::fragment::FragmentController::getInstance().show(); });
  w.press([&] { card::fragment::FragmentController::getInstance().closeAction(); });
}

void records(World& w, uint8_t choice) {
  auto& videos = card::video::VideoModel::getInstance();
  auto& c = card::video::VideoController::getInstance();
  w.press([&] { videos.requestArenaVideoData(); });
  c.update();
  w.press([&] { videos.requestPeakArenaVideoData(); });
  w.press([&] { videos.requestFactionBattleVideoData(); });
  w.press([&] { videos.requestStageVideoData(std::to_string(1 + choice), choice % 3); });
  c.update();
}

void teamMaze(World& w, uint8_t choice) {
  auto& c = card::teamMaze::TeamMazeController::getInstance();
  card::stage::StageVo stage;
  stage.MapStageId = std::to_string(4 + choice % 4);
  stage.Type = 4;
  w.press([&] { card::teamMaze::TeamMazeModel::getInstance().showMazeList(stage); });
  w.press([&] { c.getDayRank(c.currentTowerId()); });
  w.press([&] { c.getPHPTeamId(); });
  c.place(c.teamMazeRankView(), false);
  c.place(c.mainView(), false);
  c.reset();
}

// The corps battle: the territory map, a territory's sign-up list, a bid,
// joining, the battle with its line-up pushes from the chat connection
// ("chat.202": a push body or a list of them), and the records.
void corpsBattle(World& w, uint8_t choice) {
  auto& m = card::battle::CorpsBattleModel::getInstance();
  auto& c = card::battle::CorpsBattleController::getInstance();
  const int32_t territory = 1 + choice % 15;
  w.press([&] { m.requestCorpsBattleMapData(); });
  w.press([&] { m.requestCorpsBattleSignList(territory); });
  w.press([&] { m.corpsBattleSign(territory, 100); });
  w.press([&] { m.joinCorpsFight(territory, 1 + choice % 2); });
  const Json& pushes = platform::member(w.answers, "chat.202");
  for (const Json& push : pushes.is_array() ? pushes : Json::array({pushes})) {
    card::chat::ChatChatPack line;
    line.message_type = 202;
    line.src_uid = card::chat::ChatSettings::systemUid();
    line.message = push.is_string() ? push.get<std::string>() : push.dump();
    card::chat::ChatController::getInstance().HandlePack_113(line);
  }
  for (int s = 0; s < 4; ++s) {
    w.runtime->advance(1000);
    c.update();
    w.settle();
  }
  w.press([&] { m.requestCorpsBattleVideosByMapId(territory); });
  w.press([&] { m.requestCorpsBattleVideosByNickName(territory, "Fern"); });
  w.press([&] { c.exitAction(choice % 2); });
  c.dispose();
}

// The maze: a stage's maze explored, then cleared automatically layer by
// layer with the clearing screen's list.
void maze(World& w, uint8_t choice) {
  auto& c = card::maze::MazeController::getInstance();
  const int map = 2 + choice % 4;
  w.press([&] { c.exploreAction(map); });
  w.press([&] { c.hideMaze(); });
  w.press([&] { c.autoClearAction(map); });
  for (int s = 0; s < 4; ++s) {
    w.runtime->advance(1500);
    c.update();
    w.settle();
  }
  c.dispose();
}

// The faction battle: the entrance, the castle map, a collection, the
// ranks, a camp's players, the tools shop and the mystery shop with an
// exchange.
void faction(World& w, uint8_t choice) {
  auto& c = card::factionBattle::FactionBattleController::getInstance();
  c.fightType = choice % 2;
  w.press([&] { card::factionBattle::FactionBattleModel::getInstance().requestBattleStatus(); });
  w.press([&] { c.requestFactionBattleMapData(); });
  w.press([&] { c.requestCollect(1 + choice % 21); });
  w.press([&] { c.requestFactionRank(1); });
  w.press([&] { c.requestMyFactionRank(); });
  w.press([&] { c.getFactionPlayersAction(choice % 2); });
  w.press([&] { c.openToolsShop(); });
  w.press([&] { c.openMysteryShop(); });
  w.press([&] { c.exchangeItemsAction("1"); });
  c.tick();
  w.press([&] { c.exitAction(); });
  c.dispose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0 || size > 65536) return 0;
  const uint8_t pick = data[0];
  const uint8_t choice = pick / 16;
  world.script(
      Json::parse(reinterpret_cast<const char*>(data + 1), reinterpret_cast<const char*>(data + size), nullptr, false));
  profile().Level = 80;
  fuzzsupport::startingProfile();

  switch (pick % 16) {
    case 0:
      warZone(world, choice);
      break;
    case 1:
      dungeon(world, choice);
      break;
    case 2:
      peakArena(world, choice);
      break;
    case 3:
      worldBoss(world, choice);
      break;
    case 4:
      cardTournament(world, choice);
      break;
    case 5:
      improvement(world, choice);
      break;
    case 6:
      shop(world, choice);
      break;
    case 7:
      records(world, choice);
      break;
    case 8:
      teamMaze(world, choice);
      break;
    case 9:
      corpsBattle(world, choice);
      break;
    case 10:
      maze(world, choice);
      break;
    default:
      faction(world, choice);
      break;
  }
  world.clear();
  return 0;
}
