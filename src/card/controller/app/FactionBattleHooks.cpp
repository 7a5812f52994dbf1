#include <nlohmann/json.hpp>

#include "card/controller/app/ServiceHooks.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/main/ActionEntrances.h"
#include "card/controller/main/MainController.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/factionBattle/FactionBattleModel.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/chat/ChatTip.h"
#include "card/view/factionBattle/FactionBattleView.h"
#include "card/view/main/MainView.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"

namespace card::app {

void ServiceHooks::installFactionBattle() {
  using factionBattle::FactionBattleController;
  using factionBattle::FactionBattleModel;
  // The lobby's faction row asks for the battle's phase; its answer opens
  // the sign-up, the map or the over panel.
  main::ActionEntrances::set(main::MainView::ACTION_FACTION_BATTLE,
                             [] { FactionBattleModel::getInstance().requestBattleStatus(); });

  FactionBattleController::Hooks& h = FactionBattleController::hooks();
  h.makeScreen = [] { return std::make_unique<factionBattle::FactionBattleView>(); };
  // The home chat follows the player onto the map, on the camp channels,
  // and goes back to the lobby when the map closes.
  h.joinHomeChat = [](platform::DisplayObjectContainer* screen) {
    chat::ChatController& chat = chat::ChatController::getInstance();
    chat.joinFaction();
    chat.setChatChannelVisible(chat::ChatController::MENU_FACTION, true);
    chat.setChatChannelVisible(chat::ChatController::MENU_ALL_FACTION, true);
    if (screen) chat.changeParent(screen, chat::ChatController::MENU_FACTION, 100);
  };
  h.leaveHomeChat = [] {
    chat::ChatController& chat = chat::ChatController::getInstance();
    chat.exitFaction();
    chat.setChatChannelVisible(chat::ChatController::MENU_FACTION, false);
    chat.setChatChannelVisible(chat::ChatController::MENU_ALL_FACTION, false);
    chat.changeParent();
    // The map may have moved the tip right; the lobby has it at its edge.
    if (auto* tip = chat.chatTip()) tip->setX(0);
  };
  h.openCrossChat = [](platform::DisplayObjectContainer* screen) {
    chat::TeamServerChatController& chat = chat::TeamServerChatController::getInstance();
    chat.init();
    chat.connect();
    if (screen) chat.changeParent(screen, chat::TeamServerChatController::MENU_FACTION, 100);
  };
  h.closeCrossChat = [] {
    chat::TeamServerChatController& chat = chat::TeamServerChatController::getInstance();
    chat.dispose();
    if (auto* tip = chat.chatTip()) tip->setX(0);
  };
  h.moveChatTip = [](double x) {
    chat::ChatTip* tip =
        FactionBattleController::getInstance().fightType == FactionBattleController::BATTLE_TYPE_FACTION
            ? chat::ChatController::getInstance().chatTip()
            : chat::TeamServerChatController::getInstance().chatTip();
    if (tip) tip->setX(x);
  };
  h.closeLobbyEntrance = [] {
    main::MainController::getInstance().closeActionEntrance(main::MainView::ACTION_FACTION_BATTLE);
  };
  h.showRanks = [](int state, const std::vector<platform::Json>& rows) {
    arena::ArenaController& arena = arena::ArenaController::getInstance();
    arena.showUI(state);
    if (arena::ArenaUI* ui = arena.arenaUI()) ui->updateVerticalAchSlide(rows);
  };
  h.purchaseScreen = [] { shop::ShopController::getInstance().openPurchaseViewAction(); };

  // The arena list screen's top and own-rank buttons in the faction ranking.
  arena::ArenaController::hooks().factionRank = [](int start) {
    FactionBattleController::getInstance().requestFactionRank(start);
  };
  arena::ArenaController::hooks().myFactionRank = [] { FactionBattleController::getInstance().requestMyFactionRank(); };

  // The cross-server chat connects to the battle server the home server
  // named in the status record.
  chat::TeamServerChatController::Hooks chatHooks;
  chatHooks.battleServer = []() -> std::optional<chat::TeamServerChatController::BattleServer> {
    const auto server =
        teamServerBattle::TeamServerStatus::battleServer(teamServerBattle::TeamServerBattleController::getInstance().obj);
    if (!server) return std::nullopt;
    return chat::TeamServerChatController::BattleServer{server->Domain, server->Port, server->serverName};
  };
  chat::TeamServerChatController::setHooks(std::move(chatHooks));
}

}  // namespace card::app
