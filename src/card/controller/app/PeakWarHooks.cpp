#include <nlohmann/json.hpp>

#include "card/controller/app/ServiceHooks.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/main/ActionEntrances.h"
#include "card/controller/peakWar/FightSocketProxy.h"
#include "card/controller/peakWar/PeakWarEntrance.h"
#include "card/controller/peakWar/PeakWarPackets.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/model/fight/FightInfo.h"
#include "card/view/fight/FightView.h"
#include "card/view/fight/InviteWaiting.h"
#include "ria/utils/managers/SocketController.h"

namespace card::app {

void ServiceHooks::installPeakWar() {
  using peakWar::FightSocketProxy;
  using peakWar::PeakednessController;
  ria::SocketController::getInstance().setProtocolHandler(&FightSocketProxy::getInstance());

  // The test entrance: the lobby row that the setting shows opens the
  // peak war.
  main::ActionEntrances::set(peakWar::PeakWarEntrance::ROW, [] { PeakednessController::getInstance().init(); });

  auto& fight = fight::FightController::hooks();
  fight.battleConnectionHost = [] { return FightSocketProxy::getInstance().battleHost(); };
  // A peak-war battle reports its playback through the chat facade, which
  // sends it on the fight connection (or, watching, shows the wait); the
  // friend duel keeps its relay. A peak-war result needs no notice.
  auto peak = [] {
    const int t = fight::FightInfo::getInstance().type;
    return t >= fight::FightInfo::FIGHT_TYPE_MANUAL_TYPE1 && t <= fight::FightInfo::FIGHT_TYPE_MANUAL_TYPE3;
  };
  fight.playStatusSynchronization = [peak, duel = fight.playStatusSynchronization](const std::string& uid,
                                                                                    int32_t round) {
    if (peak())
      chat::ChatController::getInstance().playStatusSynchronization(uid, round);
    else if (duel)
      duel(uid, round);
  };
  fight.pvpFightOver = [peak, duel = fight.pvpFightOver](const std::string& uid) {
    if (peak()) return true;
    return duel ? duel(uid) : true;
  };

  fight::InviteWaiting::hooks().closePeakConnections = [] { FightSocketProxy::getInstance().closeConnections(); };

  // The live widgets of a peak-war battle speak on its fight connection;
  // the friend duel's stay on the chat connection.
  fight::FightView::LiveHooks& live = fight::FightView::liveHooks();
  auto peakBattle = peak;
  live.sendStatus = [peakBattle, chat = live.sendStatus](int status) {
    if (peakBattle()) return FightSocketProxy::getInstance().sendFighting(peakWar::PeakWarPackets::PLAYER_STATE, {status}, "");
    return chat ? chat(status) : false;
  };
  live.sendChat = [peakBattle, chat = live.sendChat](const std::string& text) {
    if (peakBattle()) return FightSocketProxy::getInstance().sendFighting(peakWar::PeakWarPackets::CHAT, {}, text);
    return chat ? chat(text) : false;
  };
  // The comment switches send nothing; they only hide the comments.
  live.closeComments = [] { return true; };
  live.readdTopView = [] { PeakednessController::getInstance().readdTopView(); };
}

}  // namespace card::app
