#include "card/chat/ChatMarkup.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/main/MainController.h"
#include "card/factory/VoFactory.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/chat/ChatView.h"
#include "platform/core/Log.h"

namespace card::chat {

namespace {

constexpr const char* kLog = "chat";

// A push for a feature this client does not have yet: noted, nothing more.
std::function<void()> notYet(const char* what) {
  return [what] { platform::Log::debug(kLog, std::string("push for ") + what + ", which is not here yet"); };
}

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
  h.startBossFight = notYet("the world boss's fight");
  h.bossDied = notYet("the world boss's death");
  h.updateBossHp = [](int64_t) { platform::Log::debug(kLog, "push of the world boss's HP, which is not here yet"); };
  h.corpsSignState = [](const Json&) { platform::Log::debug(kLog, "push for the corps battle, which is not here yet"); };
  h.pvpFightPack = [](const ChatPack& pack) {
    platform::Log::debug(kLog, "duel packet " + std::to_string(pack.type) + " with no live battle to take it");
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
  v.addFriend = [](const std::string&) { platform::Log::debug(kLog, "no friends screen to send a request from"); };
  v.teamMazeInvite = [](const std::string&) { platform::Log::debug(kLog, "no team maze to take the invitation"); };
  ChatView::setHooks(std::move(v));
}

}  // namespace card::chat
