#include "card/controller/app/ServiceHooks.h"

#include <algorithm>

#include "card/chat/ChatClient.h"
#include "card/chat/ChatUtil.h"
#include "card/config/TransportRules.h"
#include "card/controller/action/ActionController.h"
#include "card/controller/app/Application.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/cardFight/CardFightController.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/evolution/EvolutionController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/fragment/FragmentController.h"
#include "card/controller/friends/FriendController.h"
#include "card/controller/legion/LegionController.h"
#include "card/model/friends/FriendModel.h"
#include "card/controller/guide/FeatureGuides.h"
#include "card/controller/guide/GuideRegistry.h"
#include "card/controller/guide/ScriptedGuides.h"
#include "card/controller/local/LocalController.h"
#include "card/controller/main/ActionEntrances.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/menu/MenuController.h"
#include "card/controller/muse/MuseController.h"
#include "card/controller/peakArena/PeakArenaChooseTeamController.h"
#include "card/controller/peakArena/PeakArenaRankController.h"
#include "card/controller/video/VideoController.h"
#include "card/model/video/VideoModel.h"
#include "card/controller/pvp/PvpController.h"
#include "card/controller/pvp/WorshipController.h"
#include "card/controller/sell/SellController.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/treating/CardTreatingController.h"
#include "card/controller/upgrade/UpgradeController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/model/fight/FightInfo.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/maze/MazeInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/model/user/UserInfo.h"
#include "card/model/worldBoss/BossModel.h"
#include "card/resource/Sounds.h"
#include "card/util/AndroidANE.h"
#include "card/util/PassportHttp.h"
#include "card/util/UDTool.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/dialog/TipView.h"
#include "card/view/fight/FightView.h"
#include "card/view/main/MainView.h"
#include "card/view/maze/MazeView.h"
#include "card/view/stage/MazeUI.h"
#include "card/view/stage/SelectStageView.h"
#include "card/view/stage/StageView.h"
#include "platform/net/HttpClient.h"
#include "platform/assets/Assets.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::app {

namespace {

// Live battles speak through the chat facade: on the chat connection for a
// friend duel (a status or a line counts as sent only while it is up, and a
// send while it is down shows its tip once), on the fighting connection for
// the other live types.
const std::string& ownUid() { return user::UserInfo::getInstance().userInfoVo.Uid; }

void installLiveBattleHooks() {
  fight::FightView::LiveHooks live;
  live.sendStatus = [](int status) {
    return chat::ChatController::getInstance().pvpOnLineStatusUpdate(ownUid(), status);
  };
  live.sendChat = [](const std::string& text) {
    return chat::ChatController::getInstance().pvpSendMsg(ownUid(), text);
  };
  live.filterWords = [](const std::string& text) { return chat::ChatUtil::filter(text); };
  fight::FightView::setLiveHooks(std::move(live));
  auto& fight = fight::FightController::hooks();
  fight.playStatusSynchronization = [](const std::string& uid, int32_t round) {
    chat::ChatController::getInstance().playStatusSynchronization(uid, round);
  };
  fight.pvpFightOver = [](const std::string& uid) { return chat::ChatController::getInstance().pvpFightOver(uid); };
}

}  // namespace

namespace {
// The download's failure notice goes above the update screen. When the
// network itself failed, the answer filter has already put the same text
// up in a tip on the main clip, under the update screen; the dialog service
// then drops the notice and keeps its handler with that tip, which nobody
// could tap. So that tip is lifted above the update screen.
void showNoticeAboveUpdateScreen(const std::string& text, std::function<void()> tapped) {
  platform::DisplayObjectContainer* top = local::LocalController::screens().topLayer();
  dialog::DialogController& dialogs = dialog::DialogController::getInstance();
  const bool alreadyUp = dialogs.rememberedText() == text;
  dialogs.showInfo(
      text, std::nullopt,
      [tapped = std::move(tapped)](const std::string&) {
        if (tapped) tapped();
      },
      top);
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  if (!alreadyUp || !top || !main || main == top) return;
  // The text's box or tip is the last one the service put up: the topmost.
  for (int i = main->numChildren() - 1; i >= 0; --i) {
    platform::DisplayObject* child = main->getChildAt(i);
    if (dynamic_cast<dialog::TipView*>(child) || dynamic_cast<dialog::InfoView*>(child)) {
      top->addChild(child);
      return;
    }
  }
}
}  // namespace

namespace {
// Thieves and journey bosses: the lobby's THIEF button, the menu's THIEVES
// entry and the event list's journey row open their lists; a stage's
// EXPLORE explores it; a detail fight's slideshow closes back into the
// detail; the cooldown clears report the diamonds spent.
void installThiefHooks() {
  main::MainController::currentHooks().thiefList = [] { arena::ThiefInfo::getInstance().requestThievesList(); };
  menu::MenuController::currentHooks().thiefList = [] { arena::ThiefInfo::getInstance().requestThievesList(); };
  main::ActionEntrances::set(main::MainView::ACTION_GVE, [] { arena::ThiefInfo::getInstance().requestGveBossList(); });
  stage::StageController::hooks().explore = [](int stageId) { arena::ThiefInfo::getInstance().requestExplore(stageId); };
  auto& slides = fight::RewardSlideshow::hooks();
  slides.thiefDetail = [] { arena::ArenaController::getInstance().backToDetailAfterFight(); };
  slides.expense = [](const std::string& name, int64_t cash) {
    user::TalkingDataManager::getInstance().expense(name, static_cast<int32_t>(std::clamp<int64_t>(cash, 0, INT32_MAX)));
  };
}
}  // namespace

void ServiceHooks::install() {
  // Every request, whatever layer sends it, follows redirects only where
  // the game servers' host rule allows.
  platform::HttpClient::setRedirectRule(&config::TransportRules::redirectAllowed);
  chat::ChatController::installServices();
  resource::Sounds::setGate({[] { return settings::SettingsInfo::getInstance().isMusicOpen; },
                             [] { return settings::SettingsInfo::getInstance().isAudioOpen; }});

  util::UDTool::setStore({[] { return ria::ShareObjManager::getInstance().getMac().value_or(""); },
                          [](const std::string& id) { ria::ShareObjManager::getInstance().saveMac(id); },
                          [] { return ria::ShareObjManager::getInstance().getIDFA().value_or(""); },
                          [](const std::string& id) { ria::ShareObjManager::getInstance().saveIDFA(id); }});

  util::VelmADServiceManager::setPlayerIdSource([] { return user::UserInfo::getInstance().userInfoVo.Uid; });

  util::AndroidANE::setBusyOverlay({[](const std::string& key) { dialog::DataLoading::show(key); },
                                    [](const std::string& key) { dialog::DataLoading::hide(key); }});

  // The lobby answers the energy purchase and the avatar change.
  user::UserInfo::Hooks profile;
  profile.moveAbilityAnswer = [](const platform::Json& a) { main::MainController::getInstance().recieveMoveAbility(a); };
  profile.headIconAnswer = [](const platform::Json& a) { main::MainController::getInstance().updateHeadIcon(a); };
  // A login that starts no tutorial opens the activities panel.
  profile.openActivities = [] { action::ActionController::getInstance().openEvents(); };
  // The new-player chain's lessons in the profile's check order.
  guide::GuideRegistry::fill(profile);
  user::UserInfo::setHooks(std::move(profile));

  // The lobby's mall entrance opens the card shop; its PAY buttons open the
  // purchase screen over it.
  main::MainController::currentHooks().shop = [] { shop::ShopController::getInstance().init(); };
  main::MainController::currentHooks().purchaseScreen = [] {
    shop::ShopController::getInstance().openPurchaseViewAction();
  };

  util::PassportHttp::Hooks passport;
  passport.hideBusy = [](const std::string& key) { dialog::DataLoading::hide(key); };
  passport.text = &Application::langFunc;
  passport.showTip = [](const std::string& text) { dialog::DialogController::getInstance().showTip(text); };
  util::PassportHttp::setHooks(std::move(passport));

  // The lobby's deck editor and improvement entrances (hooks set before,
  // by a test, stay).
  main::MainController::Hooks& lobby = main::MainController::currentHooks();
  if (!lobby.cardGroup) lobby.cardGroup = [] { cardGroup::EditMainController::getInstance().callMainViewAction(); };
  if (!lobby.enhance) lobby.enhance = [] { upgrade::UpgradeController::getInstance().init(); };

  fight::FightController::hooks().makeScreen = [] { return std::make_unique<fight::FightView>(); };
  installLiveBattleHooks();

  // The campaign: the lobby's map entrance, the way back from the map, the
  // bottom bar's back over the map's panels and the battle's stage records.
  main::MainController::currentHooks().map = [] { stage::StageInfo::getInstance().requestUserStageData(); };
  main::MainController::currentHooks().closeMap = [] { stage::StageController::getInstance().dispose(); };
  {
    auto shownPanel = []() -> stage::StageView* { return stage::StageController::getInstance().view(); };
    auto& bar = bottomBar::BottomBar::currentHooks();
    bar.stagePanelShown = [shownPanel] {
      stage::StageView* v = shownPanel();
      return v && v->selectStageView && v->selectStageView->visible();
    };
    bar.hideStagePanel = [shownPanel] {
      if (stage::StageView* v = shownPanel(); v && v->selectStageView) v->selectStageView->hide();
    };
    bar.mazePanelShown = [shownPanel] {
      stage::StageView* v = shownPanel();
      return v && v->mazeUI && v->mazeUI->visible();
    };
    bar.hideMazePanel = [shownPanel] {
      if (stage::StageView* v = shownPanel(); v && v->mazeUI) v->mazeUI->hideUI();
    };
    bar.leaveMap = [] { stage::StageController::getInstance().backAction(); };
  }
  fight::FightController::hooks().stageById = [](const std::string& id) {
    return stage::StageInfo::getInstance().getStageVoById(id);
  };
  // The maze belongs to the map it was entered from: its summary and resets
  // show on the map's maze panel, its clearing is titled by the maze stage.
  {
    auto& mz = maze::MazeController::hooks();
    mz.currentMapId = [] {
      stage::MapVo* map = stage::StageController::getInstance().getCurMapVo();
      return map ? std::atoi(map->MapStageId.c_str()) : maze::MazeInfo::getInstance().mapStageId;
    };
    mz.mazeSummary = [](const platform::Json& answer) { stage::StageController::getInstance().showMaze(answer); };
    mz.resetPanel = [] { stage::StageController::getInstance().mazeResetShown(); };
    mz.currentStageName = [] {
      const stage::StageVo* s = stage::StageInfo::getInstance().getStageVoById(fight::FightInfo::getInstance().curStageId);
      return s ? s->Name : std::string();
    };
  }

  // The lobby's dungeon entrance opens the tower dungeon.
  lobby.dungeons = [] { dungeons::DungeonsController::getInstance().openDungeonsMainView(); };

  // The lobby's arena entrance opens the arena's hub; a ranked battle's
  // record spends one of the day's ranked fights.
  lobby.arena = [] { arena::ArenaController::getInstance().showUI(); };
  fight::FightController::hooks().spendRankAttempt = [] {
    int32_t& left = user::UserInfo::getInstance().userInfoVo.RankTimes;
    left = std::max(0, left - 1);
  };

  // The maze-clear slideshow closes into the maze's finished notice; the
  // bottom bar's back leaves a maze screen that is showing.
  fight::RewardSlideshow::Hooks slides;
  slides.mazeExperience = [](const platform::Json& ext) {
    const platform::Json& u = platform::member(ext, "User");
    // A figure the answer leaves out stays as the profile has it.
    auto figure = [&u](const char* key) {
      const platform::Json& v = platform::member(u, key);
      return v.is_null() ? -1 : platform::toInt32(v);
    };
    user::UserInfo::getInstance().updateUserExp(figure("Exp"), figure("PrevExp"), figure("NextExp"), figure("Level"));
    fight::FightController::getInstance().fightVo.reset();
  };
  slides.mazeFinished = [] { maze::MazeController::getInstance().showFinishedInfo(); };
  // The thief and journey-boss cooldown clears show 0 on the arena's timer.
  slides.arenaSetTime = [](int seconds) {
    if (arena::ArenaUI* ui = arena::ArenaController::getInstance().arenaUI()) ui->setTime(seconds);
  };
  fight::RewardSlideshow::setHooks(std::move(slides));
  bottomBar::BottomBar::currentHooks().mazeShown = [] {
    maze::MazeView* view = maze::MazeController::getInstance().mazeView.get();
    return view && view->visible() && view->stage();
  };
  bottomBar::BottomBar::currentHooks().hideMaze = [] { maze::MazeController::getInstance().hideMaze(); };

  Application::setStaticData(
      {[] { return local::LocalController::getInstance().InitLocaleStaticData(); },
       [](std::function<void()> done) {
         local::LocalController::getInstance().updateLocaleStaticData("", std::move(done));
       },
       [](const std::string& version) { local::LocalController::getInstance().updateLocaleStaticData(version); },
       // Battle effects are looked up by name in the application's own assets.
       [] { local::LocalController::effectDomain = &platform::Assets::instance(); }});
  local::LocalController::screens().showLogin = [](bool autoLogin) { Application::getInstance().showLogin(autoLogin); };
  local::LocalController::screens().showNotice = &showNoticeAboveUpdateScreen;

  // Leaving to the lobby tears the friend screens down (the friend entrance
  // itself is the legion's social page, below). A row's duel button goes out over the
  // home chat's connection, only while it is up; a row's chat button opens
  // the chat window on a private line to that friend.
  lobby.closeFriends = [] { friends::FriendController::getInstance().setNullAction(); };
  friends::FriendController::hooks().sendFightInvite = [](const std::string& uid, int16_t sex, int32_t avatar,
                                                          const std::string& nick, const std::string& friendUid,
                                                          const std::string& friendNick) {
    chat::ChatClient* client = chat::ChatController::getInstance().client();
    if (client && client->isConnected()) client->sendFightInvite(uid, sex, avatar, nick, friendUid, friendNick);
  };
  friends::FriendController::hooks().toPrivateChat = [](int64_t uid, const std::string& nick) {
    chat::ChatController::getInstance().toPriateChat(uid, nick);
  };

  // The seams between features whose two ends exist; the features' own
  // blocks below may then take a hook over for themselves.
  installFeatureSeams();
  // The tutorial: the battle screen's entry and exit, the stage list, the
  // shop and the level-up message reach the new-player chain.
  guide::GuideRegistry::install();
  // The lobby's event list opens each row's feature through one table of
  // rows; features add their own row here.
  main::MainView::currentHooks().actionEntrance = [](int row) { main::ActionEntrances::open(row); };
  // The war-zone season's row.
  main::ActionEntrances::set(main::MainView::ACTION_PVP, [] { pvp::PvpController::getInstance().init(); });

  // The activities panel: the lobby's EVENTS button opens it on its events,
  // the lasting-login button on the lasting-login rewards; its TOP UP
  // button opens the purchase screen over it.
  main::MainView::currentHooks().activities = [] { action::ActionController::getInstance().openEvents(); };
  main::MainView::currentHooks().loginRewards = [] { action::ActionController::getInstance().openLoginRewards(); };
  action::ActionController::hooks().purchaseScreen = [] {
    shop::ShopController::getInstance().openPurchaseViewAction();
  };
  // The world boss: the lobby's WORLD BOSS button opens its screen, and the
  // lobby asks it for the boss's state when the button shows and hides.
  main::MainController::currentHooks().worldBoss = [] { worldBoss::WorldBossController::getInstance().showUI(); };
  {
    auto& lobbyView = main::MainView::currentHooks();
    lobbyView.refreshWorldBoss = [] { worldBoss::WorldBossController::getInstance().refreshState(); };
    lobbyView.bossEndTime = [] { return static_cast<double>(worldBoss::BossModel::bossEndTime); };
    lobbyView.bossDied = [] { return worldBoss::WorldBossController::getInstance().getBossDied(); };
  }

  // The improvement hub's evolution, compose and decompose buttons (each
  // behind its level gate in the hub).
  upgrade::UpgradeController::Hooks& hub = upgrade::UpgradeController::hooks();
  hub.evolution = [] { evolution::EvolutionController::getInstance().initEvoView(); };
  hub.compose = [] { treating::CardTreatingController::getInstance().openComposeView(); };
  hub.decompose = [] { treating::CardTreatingController::getInstance().openDecomposeView(); };
  // The feature tutorials: the rune, strengthen and meditation tutorials in
  // the profile's check order (one entry of the registry's table each), the
  // cost tutorial at an over-cost save, the meditation tutorial at the
  // arena's return.
  guide::FeatureGuides::install();

  // The scripted guides: the dungeon tutorial, the arena, maze and in-battle
  // scripts, the magic-fragment story; their profile checks, the dungeon,
  // map, maze and battle moments, the reward slideshow and the lobby's arena
  // entrance.
  guide::ScriptedGuides::install();

  installThiefHooks();

  // Selling from the improvement hub, the magic card's fragment board from
  // the hub and the shop, and the lobby's temple.
  {
    hub.sell = [] { sell::SellController::getInstance().init(); };
    hub.sellReset = [] { sell::SellController::getInstance().reset(); };
    hub.sellUpdate = [] { sell::SellController::getInstance().update(); };
    hub.fragments = [] { shop::ShopController::getInstance().showFragmentAction(); };
    shop::ShopController::currentHooks().showFragment = [] { fragment::FragmentController::getInstance().show(); };
    lobby.temple = [] { muse::MuseController::getInstance().init(); };
  }
  // The lobby's friend entrance shows the social page, whose friend button
  // opens the friend list and whose legion button the legion screen; the
  // return to the lobby and the friends' private chat hide the page.
  {
    lobby.social = [] { legion::LegionController::getInstance().showSocialPage(true); };
    lobby.hideSocialPage = [] { legion::LegionController::getInstance().showSocialPage(false); };
    friends::FriendController::hooks().hideSocialPage = [] {
      legion::LegionController::getInstance().showSocialPage(false);
    };
    legion::LegionController::Hooks& legionHooks = legion::LegionController::hooks();
    legionHooks.openFriends = [] { friends::FriendController::getInstance().init(); };
    legionHooks.openPurchase = [] { shop::ShopController::getInstance().openPurchaseViewAction(); };
    legionHooks.applyFriend = [](int64_t uid) { friends::FriendModel::getInstance().apply(uid); };
  }
  // The pending-award box, the achievements and their events.
  installRewardEvents();
  installFactionBattle();
  installLiveDuels();
  installTeamServerBattle();

  // The arena hub's melee button opens the card tournament.
  arena::ArenaController::hooks().cardTournament = [] { cardFight::CardFightController::getInstance().initAction(); };
  // Worship, from the lobby's worship button; the peak arena's team screen
  // behind the deploy screen's peak-arena mode.
  main::MainView::currentHooks().worship = [] { pvp::WorshipController::getInstance().init(); };
  peakArena::PeakArenaChooseTeamController::installDeployHooks();

  // The team maze's lobby: its way in from the campaign, the chat's lobby
  // packets and invitation links.
  teamMaze::TeamMazeController::installServices();
  installPeakWar();

  // The corps battle: the arena hub's legion button asks for its map, and
  // the open map answers the back key first.
  battle::CorpsBattleController::installServices();

  // The team maze's map: the lobby's second tick, the deck editor over the
  // map and the chat window when the map closes.
  {
    lobby.teamMazeStep = [] { teamMaze::TeamMazeMapController::getInstance().minusCount(); };
    auto& maze = teamMaze::TeamMazeMapController::hooks();
    maze.editDeck = [] { cardGroup::EditMainController::getInstance().callMainViewAction(); };
    maze.showChat = [] { chat::ChatController::getInstance().showChatAction(); };
  }

  // The peak arena's rank screen asks the replays for its record list, and
  // the list puts the rank screen back once it is up.
  {
    peakArena::PeakArenaRankController::hooks().replayList = [] {
      video::VideoModel::getInstance().requestPeakArenaVideoData();
    };
    video::VideoController::hooks().peakArenaRank = [] { peakArena::PeakArenaRankController::getInstance().show(); };
  }
}

}  // namespace card::app
