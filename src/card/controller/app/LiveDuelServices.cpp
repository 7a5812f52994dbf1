// The friend duel's wiring: the battle flow speaks on the home chat
// connection, the lobby's badge, list and waiting dialog follow it, and the
// lobby's second counts its invitations down.
#include "card/chat/ChatClient.h"
#include "card/controller/app/ServiceHooks.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fightrecord/FightRecordController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/menu/MenuController.h"
#include "card/controller/video/VideoController.h"
#include "card/model/video/VideoModel.h"
#include "card/view/fight/DuelLobby.h"
#include "card/view/main/MainView.h"

namespace card::app {

void ServiceHooks::installLiveDuels() {
  auto& fight = fight::FightController::hooks();
  fight.fightSynchronization = [](const std::string& firstUid, const std::string& battleId) {
    chat::ChatController::getInstance().fightSynchronization(firstUid, battleId);
  };
  fight.dealStatusSynchronization = [](const std::string& uid) {
    return chat::ChatController::getInstance().dealStatusSynchronization(uid);
  };
  fight.showInviteWaiting = [](int type) { fight::DuelLobby::instance().showInviteWaiting(type); };
  fight.hideInviteWaiting = [] { fight::DuelLobby::instance().hideInviteWaiting(); };
  fight.invitesChanged = [](bool anyLeft) { fight::DuelLobby::instance().invitesChanged(anyLeft); };

  fight::DuelLobby::hooks().badge = [](bool shown) {
    main::MainController& lobby = main::MainController::getInstance();
    if (shown)
      lobby.openInviteAttension();
    else
      lobby.closeInviteAttension();
  };
  fight::DuelLobby::hooks().dealFightInvite = [](const std::string& uid, int answer) {
    chat::ChatController::getInstance().dealFightInvite(uid, answer);
  };
  main::MainController::currentHooks().duelStep = [] { fight::DuelLobby::instance().second(); };
  main::MainView::currentHooks().showInviteList = [] { fight::DuelLobby::instance().showManualFightInviteView(); };

  // Replays: the menu's fight record, the arena's and faction rank list's
  // records and the dungeon layer's strategy list.
  menu::MenuController::currentHooks().fightRecords = [] {
    fightrecord::FightRecordController::getInstance().showFightRecord();
  };
  arena::ArenaController::hooks().arenaReplays = [] { video::VideoModel::getInstance().requestArenaVideoData(); };
  arena::ArenaController::hooks().factionReplays = [] {
    video::VideoModel::getInstance().requestFactionBattleVideoData();
  };
  dungeons::DungeonsController::hooks().stageVideo = [](const platform::Json& answer) {
    video::VideoController::getInstance().responseStageVideo(answer);
  };
}

}  // namespace card::app
