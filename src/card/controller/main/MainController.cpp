/*
 * Drives the lobby from three inputs: profile change events, entrance numbers given to
 * showUIAction, and the per-frame update(). init() builds the view on the main clip, then sends
 * the requests whose answers come back later into handlers here; those write to the shared
 * UserInfo profile and ThiefInfo lists or repaint the view from them. tick() counts down the times
 * kept in the same shared models. The view is held by a weak handle, so code here checks it first
 * and skips the painting when there is none. Screens built elsewhere are reached through one
 * static Hooks record.
 */
#include "card/controller/main/MainController.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/menu/MenuController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/peakWar/PeakWarEntrance.h"
#include "card/controller/social/SocialController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/res/main/LobbyClip.h"
#include "card/res/main/MainUIMc.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/ImageFactory.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/main/MainView.h"
#include "card/view/settings/SettingsView.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ports/InstallTracker.h"
#include "platform/ports/Ports.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/HookRegistry.h"

namespace card::main {

namespace {
constexpr const char* kLog = "main";

// Built on first use, so another file's start-up code can set a hook before this file's own
// statics are initialised.
MainController::Hooks& hooks() {
  static MainController::Hooks h;
  return h;
}

// An entrance into a feature this build has no screen for opens nothing.
void open(const std::function<void()>& hook, const char* feature) {
  if (hook) {
    hook();
    return;
  }
  platform::Log::debug(kLog, std::string("showUIAction: ") + feature + " is not built yet; nothing opens");
}

// A switch counts as set when present and true, a non-zero number or a
// non-empty text.
bool isSet(const platform::Json& object, const char* key) {
  if (!object.is_object()) return false;
  auto it = object.find(key);
  return it != object.end() && platform::toFlag(*it);
}

bottomBar::BottomBar& bar() { return ria::Singleton::getInstance<bottomBar::BottomBar>(); }
}  // namespace

bool MainController::isLogin = false;

namespace {
using ListedHooks = MainController::Hooks;
// Runs during static initialisation; the bool exists just to make the call happen. The registry is
// handed the accessor and a row per field, so a field added to Hooks needs a row here to be
// listed.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "MainController", &hooks,
    {
        RIA_HOOK(ListedHooks, map),
        RIA_HOOK(ListedHooks, enhance),
        RIA_HOOK(ListedHooks, arena),
        RIA_HOOK(ListedHooks, temple),
        RIA_HOOK(ListedHooks, social),
        RIA_HOOK(ListedHooks, cardGroup),
        RIA_HOOK(ListedHooks, shop),
        RIA_HOOK(ListedHooks, thiefList),
        RIA_HOOK(ListedHooks, worldBoss),
        RIA_HOOK(ListedHooks, dungeons),
        RIA_HOOK(ListedHooks, purchaseScreen),
        RIA_HOOK(ListedHooks, teamMazeStep),
        RIA_HOOK(ListedHooks, duelStep),
        RIA_HOOK(ListedHooks, closeMap),
        RIA_HOOK(ListedHooks, closeFriends),
        RIA_HOOK(ListedHooks, hideSocialPage),
    });
}  // namespace

// Replaces the whole record: a field left empty in h empties that hook even if another feature had
// set it. To add a single hook, assign through currentHooks().
void MainController::setHooks(Hooks h) { hooks() = std::move(h); }
MainController::Hooks& MainController::currentHooks() { return hooks(); }

const ria::ActionTable<MainController>& MainController::actions() {
  static const ria::ActionTable<MainController> table{
      RIA_OP(showUIAction),
  };
  return table;
}

void MainController::init() {
  user::UserInfo& profile = user::UserInfo::getInstance();
  // While the view lives, a later login skips this block, so the handlers below are not subscribed
  // a second time; the requests after it go out on each call.
  if (!mainView) {
    if (platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc()) {
      auto view = std::make_unique<MainView>();
      view->setContainer(this);
      mainView = main->addChild(std::move(view));
    }
    profile.addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                           [this](const platform::Json&) { userDataChangeHandler(); });
    profile.addDataHandler(user::UserInfo::USER_ENERGY_CHANGE, this,
                           [this](const platform::Json&) { userEnergyChangeHandler(); });
  }
  dialog::DataLoading::show();
  profile.getUserInfo();
  // Answers may come after the controller is gone (a restart with them in
  // flight): each callback holds a checked handle, never a bare pointer.
  platform::WeakRef<MainController> self(this);
  arena::ThiefInfo::getInstance().requestHasThieves([self](const platform::Json& a) {
    if (MainController* c = self.get()) c->setThievesInfo(a);
  });
  requestMainBg();
  if (MainView* view = mainView.get()) {
    // Hidden rather than removed, because userDataChangeHandler still reads its position and size
    // to place gve_mainBtn.
    if (auto* dwarf = view->mc_mainUI()->getChildByName("btn_dwarfShop")) dwarf->setVisible(false);
  }
}

void MainController::userDataChangeHandler() {
  // Done before the view check, so that the overlay comes off even when no lobby stands.
  dialog::DataLoading::hide();
  MainView* view = mainView.get();
  if (!view) return;
  user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  view->setUserInfo();
  setNewMail(profile.NewEmail > 0);
  setFriendNew(profile.FriendApplyNum > 0);
  setNewGoods(profile.NewGoods > 0);
  // The world-boss button shows while the profile names a boss; without
  // one it hides once the boss is gone or dead.
  if (profile.Boss == 1)
    showWorldBoss();
  else
    hideWorldBoss();

  const platform::Json& act = profile.actStatus;
  // Applies a switch both ways: an entrance whose switch is gone from the new profile is closed,
  // not left open from the last one.
  auto toggle = [this](int index, bool on) { on ? openActionEntrance(index) : closeActionEntrance(index); };
  toggle(MainView::ACTION_DWARF_SHOP, isSet(profile.DevoteActStatus, "maze"));
  toggle(MainView::ACTION_GVE, profile.JourneyActStatus && profile.JourneyActStatus->isOpen != 0);
  toggle(MainView::ACTION_FACTION_BATTLE, isSet(act, "forceBattle"));
  toggle(MainView::ACTION_COLLECT, isSet(act, "collectAction"));
  const bool pvp = isSet(act, "PVP");
  toggle(MainView::ACTION_PVP, pvp);
  if (pvp) view->updatePvpTime(profile.PVPRemainTime);
  toggle(MainView::ACTION_TEAM_SERVER_BATTLE, isSet(act, "CrossServerBattle"));
  toggle(peakWar::PeakWarEntrance::ROW, peakWar::PeakWarEntrance::shown());

  // A missing value counts as 0. With 0 the button is hidden, with 1 it shows without its shine,
  // and from 2 on it shows with it.
  const int lasting =
      act.is_object() && act.contains("lastingLogin") ? static_cast<int>(platform::toInt(act["lastingLogin"])) : 0;
  view->btn_ls()->setVisible(lasting != 0);
  if (auto* shine = view->btn_ls()->getChildByName("mc_shine")) shine->setVisible(lasting > 1);

  // The event entrances stand in the place of these two in this edition.
  platform::DisplayObject* gve = view->mc_mainUI()->getChildByName("gve_mainBtn");
  if (gve) gve->setVisible(false);
  if (profile.JourneyActStatus) {
    // Puts gve at the horizontal middle of the dwarf button and its own height above it: a dwarf
    // button at (100, 300) with width 40 and a gve of height 50 give (120, 250).
    if (auto* dwarf = view->mc_mainUI()->getChildByName("btn_dwarfShop"); dwarf && gve)
      gve->setPosition(dwarf->x() + dwarf->width() / 2, dwarf->y() - gve->height());
    view->updateGveTime(profile.JourneyActStatus->countDown);
  }
  social::SocialController::isOpen = false;
  maze::MazeController::isOpen = act.is_object() && isSet(act, "autoClearMaze");
  hidePassportBind();

  if (!isLogin) {
    platform::Ports::installTracker().trackEvent("setUserId", {{"userId", profile.Uid}});
    isLogin = true;
  }
}

void MainController::userEnergyChangeHandler() { bar().startAnimation(); }

void MainController::showUIAction(int entrance) {
  Hooks& h = hooks();
  switch (entrance) {
    case MainView::ENTRANCE_MAP:
      return open(h.map, "the campaign map");
    case MainView::ENTRANCE_ENHANCE:
      return open(h.enhance, "card improvement");
    case MainView::ENTRANCE_ARENA:
      return open(h.arena, "the arena");
    case MainView::ENTRANCE_TEMPLE:
      return open(h.temple, "meditation");
    case MainView::ENTRANCE_FRIEND:
      return open(h.social, "the social page");
    case MainView::ENTRANCE_CARD_GROUP:
      return open(h.cardGroup, "the deck editor");
    case MainView::ENTRANCE_MALL:
      // Badge and profile flag go together: userDataChangeHandler sets the badge from NewGoods, so
      // a flag left at 1 would light it again at the next profile event. Both are cleared even if
      // the shop hook is empty.
      setNewGoods(false);
      user::UserInfo::getInstance().userInfoVo.NewGoods = 0;
      return open(h.shop, "the card shop");
    case MainView::ENTRANCE_MENU:
      return menu::MenuController::getInstance().showUI();
    case MainView::ENTRANCE_THIEF:
      return open(h.thiefList, "the thief list");
    case MainView::ENTERANCE_WORLDBOSS:
      return open(h.worldBoss, "the world boss");
    case MainView::ENTERANCE_DUNGEONS:
      return open(h.dungeons, "the tower dungeon");
    default:
      // The reward entrance, and any other number, open nothing.
      return;
  }
}

// The argument counts the purchases already made, so the first two cost 100 each, the third 200,
// the fourth 300, and the fifth and later ones 400.
int MainController::energyPrice(int bought) {
  if (bought < 2) return 100;
  if (bought == 2) return 200;
  if (bought == 3) return 300;
  return 400;
}

void MainController::addNumAction() {
  // Uses the count before the purchase; recieveMoveAbility works the price out again from the
  // profile's count, so the two agree as long as nothing in between changes EnergyBuyCount.
  const int price = energyPrice(user::UserInfo::getInstance().userInfoVo.EnergyBuyCount);
  dialog::DialogController::getInstance().showInfo(
      config::LanConfig::replace(config::LanConfig::get("buyMoveAbility"), kEnergyBought, price),
      std::vector<std::string>{"OK", "CANCEL", "PAY"}, [this](const std::string& button) { addMoveMent(button); });
}

void MainController::addMoveMent(const std::string& button) {
  if (button == "OK") {
    user::UserInfo::getInstance().addMoveAbility();
  } else if (button == "PAY") {
    open(hooks().purchaseScreen, "the purchase screen");
  }
}

// The answer is not read: the new energy, count and cash are computed from the profile held here.
void MainController::recieveMoveAbility(const platform::Json&) {
  user::UserInfo& model = user::UserInfo::getInstance();
  user::UserInfoVo& profile = model.userInfoVo;
  model.setUserEnergy(platform::plus32(profile.Energy, kEnergyBought), profile.EnergyMax);
  // The price of the purchase just made: the one the question showed.
  const int price = energyPrice(profile.EnergyBuyCount);
  // Raised only after the price is read: with a count of 2 the price is 200, and reading it after
  // the step to 3 would charge 300.
  profile.EnergyBuyCount = platform::plus32(profile.EnergyBuyCount, 1);
  user::TalkingDataManager::getInstance().expense("恢复行动力", price);
  // Held at 0 from below: 150 in cash less a price of 200 leaves 0, not -50.
  model.updateUserCash(std::max(0, platform::minus32(profile.Cash, price)));
}

void MainController::updateHeadIcon(const platform::Json&) {
  user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  int id = profile.Sex == 0 ? resource::ImageFactory::MALE_PORTRAIT : resource::ImageFactory::FEMALE_PORTRAIT;
  const int chosen = settings::SettingsView::curSelectIconIdx;
  const auto& cards = illustrated::IllustratedModel::getInstance().cardIlls;
  // The selection counts from 1, so 1 takes cards[0]. With 0, a number past the list or an empty
  // entry, the default portrait for the player's sex stays.
  if (chosen > 0 && static_cast<size_t>(chosen) <= cards.size() && cards[chosen - 1]) id = cards[chosen - 1]->CardId;
  profile.Avatar = std::to_string(id);
  if (MainView* view = mainView.get())
    view->setHeadIcon(resource::ImageFactory::getInstance().getCardBitmapData(id, resource::ImageFactory::PHOTO));
}

void MainController::setThievesInfo(const platform::Json& answer) {
  const platform::Json* list = nullptr;
  if (answer.is_object() && answer.contains("data") && answer["data"].is_object() &&
      answer["data"].contains("Thieves") && answer["data"]["Thieves"].is_array())
    list = &answer["data"]["Thieves"];
  // A missing or empty list leaves the ThievesList of the last answer in place, and tick() goes on
  // counting it down.
  if (!list || list->empty()) return;
  std::vector<arena::ThievesVo> thieves;
  for (const platform::Json& entry : *list) {
    arena::ThievesVo vo;
    vo.fill(entry);
    vo.Level = vo.ThievesId;
    thieves.push_back(std::move(vo));
  }
  arena::ThiefInfo::getInstance().ThievesList = std::move(thieves);
}

void MainController::backToMainView() {
  platform::Log::debug(kLog, "backToMainView");
  Hooks& h = hooks();
  if (h.closeMap) h.closeMap();
  if (h.closeFriends) h.closeFriends();
  if (h.hideSocialPage) h.hideSocialPage();
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  MainView* view = mainView.get();
  if (main && view) {
    // The lobby is raised first and the bar second, so the bar ends on top: of five children the
    // lobby goes to index 4, then the bar takes 4 and the lobby drops to 3.
    main->setChildIndex(view, main->numChildren() - 1);
    bottomBar::BottomBar& b = bar();
    if (b.parent() == main) main->setChildIndex(&b, main->numChildren() - 1);
  }
  using bottomBar::BottomBar;
  // Other screens put their own buttons on this shared bar (the maze sets BTN_BACK), so coming
  // back has to restore the lobby's set.
  bar().setOptions(
      {BottomBar::BTN_MENU, BottomBar::BTN_MALL, BottomBar::BTN_CARD_GROUP, BottomBar::BTN_FRIEND, BottomBar::BTN_DECK});
}

void MainController::requestMainBg() {
  dialog::DataLoading::show();
  platform::WeakRef<MainController> self(this);
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + config::UrlConfig::GET_MAIN_BG,
                            [self](const platform::Json& a) {
                              if (MainController* c = self.get()) c->responseMainBg(a);
                            });
}

void MainController::responseMainBg(const platform::Json& answer) {
  dialog::DataLoading::hide();
  std::string address;
  // Only a text names a picture; anything else keeps the picture shown.
  if (answer.is_object() && answer.contains("data") && answer["data"].is_string())
    address = answer["data"].get<std::string>();
  // Stored even when empty or when no view stands; an empty address just skips the load, so the
  // picture on screen stays.
  MainView::url = address;
  if (!address.empty())
    if (MainView* view = mainView.get()) view->loadMainBg(address);
}

void MainController::update() {
  if (MainView* view = mainView.get()) view->update();
  curTime = platform::Runtime::current().wallMs();
  // preTime starts at 0, so the first frame normally ticks at once. After a tick it takes the
  // current time instead of adding 1000, so a stall of 5 seconds yields one tick, not five.
  if (curTime - preTime < kTickMs) return;
  tick();
  preTime = curTime;
}

void MainController::tick() {
  ++ticks_;
  user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  MainView* view = mainView.get();
  // The value is shown before it is lowered, so a countdown of 2 shows 2, 1 and 0 on successive
  // ticks; the tick after that finds -1 and closes the entrance. PVPRemainTime below works the
  // same way.
  if (profile.JourneyActStatus && profile.JourneyActStatus->countDown >= 0) {
    if (view) view->updateGveTime(profile.JourneyActStatus->countDown);
    --profile.JourneyActStatus->countDown;
  } else {
    if (view)
      if (auto* gve = view->mc_mainUI()->getChildByName("gve_mainBtn")) gve->setVisible(false);
    closeActionEntrance(MainView::ACTION_GVE);
  }
  if (profile.PVPRemainTime >= 0) {
    if (view) view->updatePvpTime(profile.PVPRemainTime);
    --profile.PVPRemainTime;
  } else {
    closeActionEntrance(MainView::ACTION_PVP);
  }
  if (hooks().teamMazeStep) hooks().teamMazeStep();
  platform::Json& act = profile.actStatus;
  if (act.is_object()) {
    // The view gets NaN when the profile has no such countdown. A present one is lowered and
    // written back first, so 3 is shown as 2; at 0 it stays 0. A NaN fails the comparison and is
    // not written.
    double left = std::numeric_limits<double>::quiet_NaN();
    if (act.contains("CrossServerBattleCountDown")) {
      left = platform::toNumber(act["CrossServerBattleCountDown"]);
      if (left > 0) act["CrossServerBattleCountDown"] = --left;
    }
    if (view) view->updateTeamServerBattleTime(left);
  }
  bool atLarge = false;
  // FleeTime stops at 0. The status is set before atLarge() is asked, so that a thief whose HP has
  // run out is judged with its caught status; one thief at large is enough to show the button.
  for (arena::ThievesVo& thief : arena::ThiefInfo::getInstance().ThievesList) {
    if (thief.FleeTime > 0) --thief.FleeTime;
    if (thief.HPCurrent <= 0) thief.Status = arena::ThievesVo::STATUS_CAUGHT;
    atLarge = atLarge || thief.atLarge();
  }
  if (view)
    if (auto* button = view->mc_mainUI()->getChildByName("btn_thief")) button->setVisible(atLarge);
  for (arena::ThievesVo& boss : arena::ThiefInfo::getInstance().gveBossList)
    if (boss.FleeTime > 0) --boss.FleeTime;
  if (hooks().duelStep) hooks().duelStep();
}

// This and the forwards below do nothing while there is no lobby, so callers need not check for
// one.
void MainController::openActionEntrance(int index) {
  if (MainView* view = mainView.get()) view->openActionEntrance(index);
}
void MainController::closeActionEntrance(int index) {
  if (MainView* view = mainView.get()) view->closeActionEntrance(index);
}
void MainController::showSalary() {
  if (MainView* view = mainView.get()) view->showSalary();
}
void MainController::hideSalary() {
  if (MainView* view = mainView.get()) view->hideSalary();
}
void MainController::showWorldBoss() {
  if (MainView* view = mainView.get()) view->showWorldBoss();
}
void MainController::hideWorldBoss() {
  if (MainView* view = mainView.get()) view->hideWorldBoss();
}
void MainController::setFriendNew(bool on) {
  if (MainView* view = mainView.get()) view->setFriendNew(on);
}
void MainController::setNewMail(bool on) {
  if (MainView* view = mainView.get()) view->setNewMail(on);
}
void MainController::setNewGoods(bool on) {
  if (MainView* view = mainView.get()) view->setNewGoods(on);
}
void MainController::hidePassportBind() {
  if (MainView* view = mainView.get()) view->hidePassportBind();
}
void MainController::openInviteAttension() {
  if (MainView* view = mainView.get()) view->openInviteAttension();
}
void MainController::closeInviteAttension() {
  if (MainView* view = mainView.get()) view->closeInviteAttension();
}

}  // namespace card::main
