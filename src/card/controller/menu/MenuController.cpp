/*
 * Puts the main menu on top of the main clip and turns a tapped entry into a screen, a form inside
 * the menu, a web page or the logout. An entry's hook, when set, takes precedence over the
 * built-in screen. Gift codes make a round trip: the form's code goes out by HTTP, and the answer
 * comes back to responseGSCode, which updates the profile and starts the reward slideshow. The
 * main clip owns the menu view while this controller holds only a weak reference, so code that
 * uses the view checks it first.
 */
#include "card/controller/menu/MenuController.h"

#include <nlohmann/json.hpp>

#include "card/config/EditionSettings.h"
#include "card/config/LanConfig.h"
#include "card/config/PageHosts.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/appeal/AppealController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/help/HelpController.h"
#include "card/controller/illustrated/IllustratedController.h"
#include "card/controller/settings/SettingsController.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/UserInfo.h"
#include "card/util/CustomWebView.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/menu/MenuView.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/ports/WebAddress.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::menu {

namespace {
constexpr const char* kLog = "menu";
constexpr const char* kGiftCodeUrl = "activityCode.php?do=GetActiveCodeReward";

// The set is built on the first call, so it exists even when the registration below runs during
// static initialisation, before any setHooks.
MenuController::Hooks& hooks() {
  static MenuController::Hooks h;
  return h;
}

// For entries that have no built-in screen to fall back on. The test matters because calling an
// empty std::function throws.
void open(const std::function<void()>& hook, const char* feature) {
  if (hook) {
    hook();
    return;
  }
  platform::Log::debug(kLog, std::string(feature) + " is not built yet; nothing opens");
}

// The ids of a list's entries, each repeated by its count.
platform::Json repeated(const platform::Json& list, const char* idKey, const char* countKey) {
  // An entry with CardId 7 and Amount 3 adds 7, 7, 7. A missing or negative count adds nothing, a
  // missing id counts as 0, and entries that are not objects are skipped. A list that is not an
  // array, such as the null passed for an absent key, gives an empty array.
  platform::Json ids = platform::Json::array();
  if (!list.is_array()) return ids;
  for (const auto& e : list) {
    if (!e.is_object()) continue;
    const int64_t n = e.contains(countKey) ? platform::toInt(e[countKey]) : 0;
    // The limit of 1000 copies per entry keeps a huge count in an answer from filling memory.
    for (int64_t i = 0; i < n && i < 1000; ++i) ids.push_back(e.contains(idKey) ? e[idKey] : platform::Json(0));
  }
  return ids;
}
}  // namespace

namespace {
using ListedHooks = MenuController::Hooks;
// Keep the two macros in step with showUIAction: the hooks listed with a default are those for
// which it opens a built-in screen when the hook is empty, the others go through open() and only
// log.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "MenuController", &hooks,
    {
        RIA_HOOK(ListedHooks, fightRecords),
        RIA_HOOK(ListedHooks, achievements),
        RIA_HOOK_OR_DEFAULT(ListedHooks, settings),
        RIA_HOOK_OR_DEFAULT(ListedHooks, updateNotes),
        RIA_HOOK_OR_DEFAULT(ListedHooks, help),
        RIA_HOOK(ListedHooks, thiefList),
        RIA_HOOK_OR_DEFAULT(ListedHooks, tickets),
        RIA_HOOK_OR_DEFAULT(ListedHooks, compendium),
    });
}  // namespace

// Replaces the whole set, so a field left empty in h also clears a hook that was set earlier.
void MenuController::setHooks(Hooks h) { hooks() = std::move(h); }
MenuController::Hooks& MenuController::currentHooks() { return hooks(); }

// Defined here and not in the header because destroying tipsView_ needs the full CustomWebView
// type, which the header only declares.
MenuController::MenuController() = default;
MenuController::~MenuController() = default;

const ria::ActionTable<MenuController>& MenuController::actions() {
  static const ria::ActionTable<MenuController> table{
      RIA_OP(backAction),
      RIA_OP(showUIAction),
      RIA_OP(sendGSCodeAction),
      RIA_OP(idApplyAction),
  };
  return table;
}

// Disposing first keeps the controller to one menu and one profile handler. Without a main clip
// the old menu is gone and no new one opens.
void MenuController::showUI() {
  dispose();
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  auto view = std::make_unique<MenuView>();
  view->setContainer(this);
  menuView = main->addChild(std::move(view));
  user::UserInfo& profile = user::UserInfo::getInstance();
  // Registered under this controller as the key, which is what dispose() passes to remove it. The
  // handler looks the view up again on each change because the display list, not this controller,
  // decides how long it lives.
  profile.addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const platform::Json&) {
    if (MenuView* v = menuView.get()) v->setNewMail(user::UserInfo::getInstance().userInfoVo.NewEmail > 0);
  });
  // Sets the mail mark for the state at opening; the handler covers later changes.
  menuView->setNewMail(profile.userInfoVo.NewEmail > 0);
}

void MenuController::hideUI() { dispose(); }

// The handler is removed before the early return, so a second call, or one with no menu open,
// still leaves nothing registered. The view is disposed while its parent still owns it. An open
// tips page is not touched here and outlives the menu.
void MenuController::dispose() {
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  MenuView* view = menuView.get();
  if (!view) return;
  view->dispose();
  if (view->parent()) view->parent()->removeChild(view);
  menuView.reset();
}

void MenuController::showUIAction(int entry) {
  Hooks& h = hooks();
  switch (entry) {
    case MenuView::UI_CARD_PIC:
    case MenuView::UI_RUNE_PIC:
      // The kind is 0 for cards and 1 for runes, the same for the hook and for the built-in
      // screen.
      if (h.compendium) return h.compendium(entry == MenuView::UI_CARD_PIC ? 0 : 1);
      return illustrated::IllustratedController::getInstance().init(entry == MenuView::UI_CARD_PIC ? 0 : 1);
    case MenuView::UI_VS_RECORD:
      return open(h.fightRecords, "the fight records");
    case MenuView::UI_ARCHIEVEMENT:
      return open(h.achievements, "the achievements");
    case MenuView::UI_SYSTEM_SETTING:
      if (h.settings) return h.settings();
      return settings::SettingsController::getInstance().showUI();
    case MenuView::UI_UPDATE_RECORD:
      if (h.updateNotes) return h.updateNotes();
      return help::UpdateController::getInstance().showUpdate();
    case MenuView::UI_HELP:
      if (h.help) return h.help();
      return help::HelpController::getInstance().showHelp();
    case MenuView::UI_THIEF:
      return open(h.thiefList, "the thief list");
    case MenuView::UI_LOGOUT:
      // The menu stays open behind the question, and any button other than OK leaves everything as
      // it was.
      dialog::DialogController::getInstance().showInfo(config::LanConfig::get("exitLogin"),
                                                       std::vector<std::string>{"OK", "CANCEL"},
                                                       [this](const std::string& button) {
                                                         if (button == "OK") logout();
                                                       });
      return;
    case MenuView::UI_APPEAL:
      if (h.tickets) return h.tickets();
      return appeal::AppealController::getInstance().init();
    case MenuView::UI_BBS:
      return openPage(config::UrlConfig::BBS_URL, false);
    case MenuView::UI_SHARE:
      return openPage(config::EditionSettings::fanPageUrl(), false);
    case MenuView::UI_ID_APPLY:
      // Both forms belong to the menu view, so these two entries do nothing once the menu is gone.
      if (MenuView* v = menuView.get()) v->openIdApplyUI();
      return;
    case MenuView::UI_ID_GSCODE:
      if (MenuView* v = menuView.get()) v->openGSCodeUI();
      return;
    case MenuView::UI_PlayingTips:
      return openPage(PlayingTipsUrl, true);
    default:
      // The entries this edition leaves empty.
      platform::Log::debug(kLog, "menu entry " + std::to_string(entry) + " opens nothing");
      return;
  }
}

// The stored login details are cleared before the login screen goes up. The menu goes last, which
// also drops its profile handler.
void MenuController::logout() {
  app::Application& application = app::Application::getInstance();
  application.logout();
  ria::ShareObjManager::getInstance().clearUserLoginInfo();
  application.showLogin();
  hideUI();
}

// The embedded flag is only a request: a page off the listed hosts is switched to the system
// browser, while a page asked for with false never reaches the host test. An address that fails
// the first check opens nowhere.
void MenuController::openPage(const std::string& url, bool embedded) {
  // Addresses come from servers and settings: only web pages open.
  std::string why;
  if (!platform::isWebAddress(url, &why)) {
    platform::Log::warn(kLog, "page not opened: " + why);
    return;
  }
  // A page the server named shows inside the window only from the game's
  // own web hosts; elsewhere it could pass for a part of the game.
  if (embedded && !config::PageHosts::opensInWindow(url)) {
    platform::Log::info(kLog, "a page off the game's web hosts went to the system browser");
    embedded = false;
  }
  if (!embedded) {
    platform::Ports::browser().open(url);
    return;
  }
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  // make_unique builds the new page before the assignment destroys the old one, so the old page is
  // disposed by hand first to keep the two from overlapping.
  if (tipsView_) tipsView_->dispose();
  tipsView_ = std::make_unique<util::CustomWebView>(*main, platform::Rectangle{0, 0, 860, 640}, 3);
  tipsView_->loadUrl(url, true, util::CustomWebView::TAG_TIPSORA);
}

// The loading sign shown here is taken down at the top of responseGSCode. The callback holds a
// weak reference, so an answer that comes after the controller is gone is dropped.
void MenuController::sendGSCodeAction(const std::string& code) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + kGiftCodeUrl,
      [self = platform::WeakRef<MenuController>(this)](const platform::Json& a) {
        if (MenuController* c = self.get()) c->responseGSCode(a);
      },
      platform::Json{{"Gscode", code}, {"Server", user::PassportController::getInstance().getGsId()}});
}

void MenuController::idApplyAction(const std::string& userName, const std::string& password,
                                   const std::string& email) {
  // The answer reaches the form through the passport's bind hooks, which
  // start-up points at this menu.
  user::PassportController::getInstance().ppBind(userName, password, email);
}

// The loading sign goes before any return, so errors and a closed menu clear it too. Energy and
// rewards are handled only while the menu exists.
void MenuController::responseGSCode(const platform::Json& answer) {
  dialog::DataLoading::hide();
  MenuView* view = menuView.get();
  if (!view) return;
  // Falling back to an empty object lets the lookups below run on any answer, since value() throws
  // on JSON that is not an object.
  const platform::Json data = answer.is_object() && answer.contains("data") && answer["data"].is_object()
                                  ? answer["data"]
                                  : platform::Json::object();
  // An answer without an error code counts as -1 and takes the error path; success needs a code of
  // 0.
  const int code = data.contains("errorcode") ? platform::toInt32(data["errorcode"]) : -1;
  if (code != 0) {
    view->responseError(code);
    return;
  }
  view->responseSuccess(data);
  user::UserInfo& profile = user::UserInfo::getInstance();
  const int energy = data.contains("Energy") ? platform::toInt32(data["Energy"]) : 0;
  // The answer's energy is an amount to add, not a new total: 40 held and 5 given makes 45. The
  // maximum is passed back unchanged.
  profile.setUserEnergy(platform::plus32(profile.userInfoVo.Energy, energy), profile.userInfoVo.EnergyMax);
  auto amount = [&](const char* key) { return data.contains(key) ? platform::toInt32(data[key]) : 0; };
  // Slots go by position and the second stays null. Coins 500 and Ticket 2 without Cash give 500,
  // null, 2, 0.
  platform::Json resources = platform::Json::array({amount("Coins"), nullptr, amount("Ticket"), amount("Cash")});
  fight::FightController::getInstance().showRewards(
      resources, repeated(data.value("Cards", platform::Json()), "CardId", "Amount"),
      repeated(data.value("Runes", platform::Json()), "RuneId", "Amount"), platform::Json::array(),
      platform::Json::array(), data.value("CardChip", platform::Json::array()));
}

}  // namespace card::menu
