#include "card/chat/ChatMarkup.h"
#include "card/chat/ChatPacks.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/friends/FriendController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/peakWar/FightSocketProxy.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/factory/VoFactory.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/chat/ChatView.h"
#include "platform/core/Log.h"
#include "ria/utils/HookRegistry.h"

namespace card::chat {

namespace {

// The lowest id among the records of that name, so that a name shared by
// several always links the same one.
template <class Table, class Name>
int64_t idByName(const Table& table, const std::string& lowerName, Name name) {
  int64_t best = 0;
  for (const auto& [key, record] : table) {
    if (!record || !markup::isDigits(key) || markup::lower(name(*record)) != lowerName) continue;
    const int64_t id = std::stoll(key);
    if (best == 0 || id < best) best = id;
  }
  return best;
}

}  // namespace

void ChatController::installServices() {
  Hooks h;
  h.showWorldBoss = [] { main::MainController::getInstance().showWorldBoss(); };
  h.lightFriendBadge = [] { main::MainController::getInstance().setFriendNew(true); };
  h.addPlaceholderThief = [] { arena::ThiefInfo::getInstance().addPlaceholderThief(); };
  h.factionBanner = [](const Json& entry) {
    factionBattle::FactionBattleController::getInstance().channelDataContainer.push_back(entry);
  };
  // The faction battle's pushes: its switch, camp and figures, and what
  // each push changes.
  h.factionChatOn = [] { return factionBattle::FactionBattleController::getInstance().isChatOn; };
  h.factionId = [] { return static_cast<int>(factionBattle::FactionBattleController::getInstance().factionId); };
  h.factionChannelData121 = [](const Json& d) { factionBattle::FactionBattleController::getInstance().updateChannelData_121(d); };
  h.factionChannelData203 = [](const Json& d) { factionBattle::FactionBattleController::getInstance().updateChannelData_203(d); };
  h.factionStoneReward = [](int32_t stones) {
    factionBattle::FactionBattleController::getInstance().showStoneReward(Json::array({Json{{"type", 0}, {"num", stones}}}));
  };
  h.factionMilitary = [] { return factionBattle::FactionBattleController::getInstance().military; };
  h.factionStones = [] { return factionBattle::FactionBattleController::getInstance().stoneNum; };
  h.startBossFight = [] { worldBoss::WorldBossController::getInstance().startFight(); };
  h.bossDied = [] { worldBoss::WorldBossController::getInstance().bossDied(); };
  h.updateBossHp = [](int64_t hp) { worldBoss::WorldBossController::getInstance().updateHp(hp); };
  // The corps battle's line-up: the controller takes it only during a
  // line-up, with a numeric uid.
  h.corpsSignState = [](const Json& d) { battle::CorpsBattleController::getInstance().updateSignState(d); };
  // The duel relay's packets go to the live battle's flow; a reconnect
  // during a duel starts its exit timer.
  h.pvpFightPack = [](const ChatPack& pack) {
    if (const auto* pvp = dynamic_cast<const ChatPvpPack*>(&pack))
      fight::FightController::getInstance().handlePack_PvpFight(pvp->fields());
  };
  h.startFightExitTimer = [] { fight::FightController::getInstance().startExitTimer(); };
  // The live battle the duel packets talk about: its screen is held, and
  // its waiting indicator shows while the other side deals.
  h.fightScreenOpen = [] {
    fight::FightController& fc = fight::FightController::getInstance();
    return fc.hasBattle() && fc.fightView.get() != nullptr;
  };
  // The peak war's live packets go out on its fight connection.
  h.fightingSocket = [](int16_t id, const std::vector<int32_t>& ints, const std::string& text) {
    return peakWar::FightSocketProxy::getInstance().sendFighting(id, ints, text);
  };
  h.showDealLoading = [](int kind) {
    fight::FightController& fc = fight::FightController::getInstance();
    if (fight::FightScreen* screen = fc.hasBattle() ? fc.fightView.get() : nullptr) screen->showDealLoading(kind);
  };
  // The map of a legion-war line, from the static map table.
  h.mapName = [](int32_t mapId) {
    auto map = factory::VoFactory::getInstance().getMapVo(std::to_string(mapId));
    return map ? map->Name : std::string();
  };
  setHooks(std::move(h));

  ChatView::Hooks v;
  v.bossNew = [] { return user::UserInfo::getInstance().userInfoVo.BossNew == 1; };
  v.cardName = [](int64_t id) {
    auto card = factory::VoFactory::getInstance().getCardVo(id);
    return card ? card->CardName : std::string();
  };
  v.runeName = [](int64_t id) {
    auto rune = factory::VoFactory::getRuneVo(id);
    return rune ? rune->RuneName : std::string();
  };
  v.cardByName = [](const std::string& lowerName) {
    return idByName(factory::VoFactory::getInstance().cardVoDictionary, lowerName,
                    [](const card::CardVo& c) { return c.CardName; });
  };
  v.runeByName = [](const std::string& lowerName) {
    return idByName(factory::VoFactory::getInstance().runeVoDictionary, lowerName,
                    [](const card::RuneVo& r) { return r.RuneName; });
  };
  // The user menu's "add friend" sends the friend request.
  v.addFriend = [](const std::string& uid) {
    // Only a player's id goes out; a line without one has no one to ask.
    if (!markup::isDigits(uid) || uid.size() > 18) return;
    friends::FriendController::getInstance().addFriendAction(std::stoll(uid));
  };
  // teamMazeInvite is the team maze's own (TeamMazeController::installServices).
  v.factionId = [] { return static_cast<int>(factionBattle::FactionBattleController::getInstance().factionId); };
  ChatView::setHooks(std::move(v));
}

}  // namespace card::chat
