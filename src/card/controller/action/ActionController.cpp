/*
 * Opens and closes the activities panel and passes each server answer to the face that shows it.
 * Both entrances go through init, which replaces an open panel, loads the stored banner list and
 * asks for the welfare rows. The reward, login and announcement answers are dropped when no panel
 * is open, whereas welfare lists are kept, so that welfareAction can show them later. An
 * announcement answer also decides which banners the device keeps. The static functions at the end
 * judge the welfare rows: which level row to show and whether the badge is due.
 */
#include "card/controller/action/ActionController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/action/ActionBanners.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/sign/SignController.h"
#include "card/model/action/ActionModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/main/LobbyClip.h"
#include "card/view/action/ActionView.h"
#include "card/view/action/AnnouncementPanel.h"
#include "card/view/action/LoginRewardPanel.h"
#include "card/view/action/RewardPanel.h"
#include "card/view/main/MainView.h"
#include "card/view/sign/SigninView.h"
#include "card/vo/action/ActionAnswers.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::action {

using platform::member;

namespace {

constexpr const char* kLog = "action";

ActionModel& model() { return ActionModel::getInstance(); }
int playerLevel() { return user::UserInfo::getInstance().userInfoVo.Level; }

// Each row is copied into its own shared object, so the rows outlive the answer they came from.
ActionController::Rows rowsOf(const platform::Json& list) {
  ActionController::Rows out;
  for (const auto& row : list) out.push_back(std::make_shared<platform::Json>(row));
  return out;
}

}  // namespace

ActionController::Hooks& ActionController::hooks() {
  // Built on the first call, so static initialisers can reach it in any order.
  static Hooks h;
  return h;
}

void ActionController::setHooks(Hooks h) { hooks() = std::move(h); }

namespace {
using ListedHooks = ActionController::Hooks;
// Exists for the side effect of its initialiser, which registers the hooks at program start; the
// value itself is not read.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ActionController", &ActionController::hooks,
    {
        // Empty puts the panel on the application's main clip.
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
        RIA_HOOK(ListedHooks, purchaseScreen),
    });
}  // namespace

const ria::ActionTable<ActionController>& ActionController::actions() {
  static const ria::ActionTable<ActionController> table{
      RIA_OP(setStatusAction), RIA_OP(welfareAction), RIA_OP(getWelfareAction),
      RIA_OP(costAction),      RIA_OP(closeAction),
  };
  return table;
}

ActionController::ActionController() = default;
ActionController::~ActionController() = default;

ActionView* ActionController::view() const { return view_.get(); }

platform::DisplayObjectContainer* ActionController::mainClip() const {
  // A hook that is set wins even when it returns null, and init then opens no panel.
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

// --- opening and closing ---

void ActionController::openEvents() {
  // The panel has to exist before the answer comes, since responseAnnouncement drops an answer
  // that finds none.
  init();
  model().requestActivityInfos();
}

void ActionController::openLoginRewards() {
  init();
  // The callback holds no panel: the answer goes to whichever one is open when it arrives.
  model().requestLoginRewardList([](const Json& answer) { getInstance().responseLoginRewards(answer); });
}

void ActionController::init() {
  // Closing first keeps a single panel at a time. The old one is gone even if the new one cannot
  // be placed.
  closeView();
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) {
    platform::Log::warn(kLog, "no main clip for the activities panel");
    return;
  }
  // Counts openings that reach this point; one without a main clip leaves the number unchanged.
  ++opening_;
  auto panel = std::make_unique<ActionView>();
  panel->init();
  panel->setContainer(this);
  // Taken before the moves below empty panel; the main clip owns the panel from then on.
  view_ = panel.get();
  // Directly below an open sign-in calendar, else on top.
  sign::SigninView* calendar = sign::SignController::getInstance().getSigninView();
  // Inserting at the calendar's index moves the calendar up one: with the calendar at 3, the panel
  // becomes 3 and the calendar 4.
  if (calendar && calendar->parent() == main)
    main->addChildAt(std::move(panel), main->getChildIndex(calendar));
  else
    main->addChild(std::move(panel));
  const Json* stored = ria::ShareObjManager::getInstance().loadActionItemsData();
  // A copy, and an array in every case: a missing or malformed list becomes an empty one.
  actionPics = stored && stored->is_array() ? *stored : Json::array();
  model().requestWelfare();
}

void ActionController::closeView() {
  ActionView* v = view_.get();
  // Cleared before dispose runs, so code reached from there already finds no open panel.
  view_.reset();
  if (!v) return;
  v->dispose();
  // The panel may be closing from one of its own taps: it goes after the frame.
  if (platform::DisplayObjectContainer* parent = v->parent()) {
    // Shared so that releaseLater can hold it past the frame. Without a runtime it is destroyed at
    // the end of this block.
    std::shared_ptr<platform::DisplayObject> owned(parent->removeChild(v));
    if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(owned));
  }
}

void ActionController::update() {
  if (ActionView* v = view()) v->update();
}

void ActionController::pauseLoginRewardsList() {
  if (ActionView* v = view(); v && v->loginRewardPanel) v->loginRewardPanel->pauseVerticalAchSlide();
}

void ActionController::dispose() {
  // The welfare lists and welfareHeld are not cleared here, so a later opening can show them
  // before its own answer arrives.
  closeView();
  activityInfos.clear();
  awardInfos.clear();
  actionPics = Json::array();
}

void ActionController::hideView() {
  // Must come before dispose, which lets go of the view.
  if (ActionView* v = view()) v->hideUI();
  dispose();
}

// --- answers ---

void ActionController::responseReward(const Json& answer) {
  ActionView* v = view();
  if (!v) return;
  awardInfos = ActionAnswers::awards(answer);
  v->showUI(ActionView::STATE_REWARD);
  v->rewardPanel->init(awardInfos);
  // The last award in the answer is the final one; an empty list gives null.
  v->rewardPanel->setFinalAward(awardInfos.empty() ? nullptr : awardInfos.back());
}

void ActionController::responseLoginRewards(const Json& answer) {
  ActionView* v = view();
  if (!v) return;
  v->showUI(ActionView::STATE_LOGIN_REWARDS);
  v->loginRewardPanel->init(ActionAnswers::loginRewards(answer));
}

void ActionController::responseAnnouncement(const Json& answer) {
  ActionView* v = view();
  if (!v) return;
  activityInfos = ActionAnswers::activities(answer);
  // The banners this answer names, a bounded number: an event past them
  // shows none. The device keeps the banners of this answer alone.
  std::vector<std::string> pics;
  for (const auto& activity : activityInfos) pics.push_back(activity->Pic);
  // Empty and repeated names are left out and at most 32 remain. An event with a 33rd distinct
  // name loses its Pic below, while events sharing a kept name all keep it.
  const std::vector<std::string> names = ActionBanners::namedByAnswer(pics);
  for (const auto& activity : activityInfos)
    if (std::find(names.begin(), names.end(), activity->Pic) == names.end()) activity->Pic.clear();
  // Comes before the panel receives the activities, because ActionBanners::store refuses a name
  // that is missing from the latest answer.
  ActionBanners::keepOnly(names);
  serverTime = ActionAnswers::serverTime(answer);
  v->showUI(ActionView::STATE_ANNOUNCEMENT);
  v->annoucementPanel->init(activityInfos);
  v->annoucementPanel->updateBg();
}

void ActionController::responseAwards(const Json& answer) {
  // No panel is needed here: the slides are shown and the list is requested even if it has closed
  // meanwhile.
  const AwardCodes::Slides slides = ActionAnswers::claimSlides(answer);
  if (!slides.empty())
    fight::FightController::getInstance().showRewards(slides.amounts, slides.cards, slides.runes, Json::array(),
                                                      Json::array(), slides.cardChips);
  // The list comes again with the claim's new states, also after a claim
  // that had nothing to show.
  model().requestActivityInfos();
}

void ActionController::getWelfareRes(const Json& data) {
  // An unreadable answer leaves the earlier lists and welfareHeld as they were, and the steps
  // below then work with those.
  if (auto lists = ActionAnswers::welfare(data)) {
    levelWelfare = rowsOf(lists->level);
    payWelfare = rowsOf(lists->pay);
    welfareHeld = true;
  } else if (ActionView* v = view(); v && v->face() == ActionView::STATE_WEIBO) {
    // The player is looking at the welfare: say so. The lists asked for
    // with every opening fail quietly otherwise, and the lobby stays clear.
    dialog::DialogController::getInstance().showTip(config::LanConfig::get("actionWelfareUnread"));
  } else {
    platform::Log::warn(kLog, "a welfare answer could not be read");
  }
  // Leaving here keeps isRefresh set, so a refresh still waiting is served by a later answer that
  // brings rows.
  if (!welfareHeld || (levelWelfare.empty() && payWelfare.empty())) return;
  if (isRefresh) {
    // Cleared first, so one request redraws the rows once; later answers go on to the badge check
    // instead.
    isRefresh = false;
    welfareAction();
    return;
  }
  if (ActionView* v = view(); v && badgeDue(levelWelfare, payWelfare, playerLevel())) v->addAnimation();
}

// --- actions ---

void ActionController::setStatusAction(int face) {
  // The other faces ask for nothing here; the welfare rows were already requested by init.
  if (face == ActionView::STATE_REWARD) {
    sign::SignController::getInstance().showCurrentSign();
    model().requestSignAward();
  } else if (face == ActionView::STATE_ANNOUNCEMENT) {
    model().requestActivityInfos();
  }
}

void ActionController::welfareAction() {
  ActionView* v = view();
  // welfareHeld tells "no answer yet" from lists that came empty; the latter are still passed to
  // the view.
  if (!v || !welfareHeld) return;
  // Pay rows without any level row still show, under an empty level block.
  v->setWelfareDatas(chooseLevelRow(levelWelfare, playerLevel()), payWelfare);
}

void ActionController::getWelfareAction() {
  // Set before the request, so the answer finds it however soon it comes.
  isRefresh = true;
  model().requestWelfare();
}

void ActionController::costAction() {
  if (hooks().purchaseScreen)
    hooks().purchaseScreen();
  else
    platform::Log::debug(kLog, "the purchase screen would open now");
}

void ActionController::closeAction() { hideView(); }

void ActionController::lastingLogin(int state) {
  user::UserInfo& profile = user::UserInfo::getInstance();
  Json& act = profile.userInfoVo.actStatus;
  // Indexing a JSON array or number by a string key throws, so anything but an object is replaced
  // first.
  if (!act.is_object()) act = Json::object();
  act["lastingLogin"] = state;
  if (main::MainView* lobby = main::MainController::getInstance().mainView.get()) {
    // State 0 hides the button, 1 shows it without the shine, and 2 or more shows both. Without a
    // lobby the state is still kept in the profile.
    lobby->btn_ls()->setVisible(state != 0);
    if (platform::DisplayObject* shine = lobby->btn_ls()->getChildByName("mc_shine")) shine->setVisible(state > 1);
  }
  // The slideshow added what it showed; the reload brings the server's own
  // figures and state, and the lobby redraws from them.
  profile.getUserInfo();
}

// --- the welfare rows ---

bool ActionController::reached(const Json& row, int level) { return platform::toNumber(member(row, "Level")) <= level; }

// The mere presence of "Get" counts, whatever its value: a row with "Get" 0 is claimed too.
bool ActionController::claimed(const Json& row) { return row.is_object() && row.contains("Get"); }

// True when either field is null or an empty string; a numeric 0 still counts as a reward.
bool ActionController::noReward(const Json& row) {
  for (const char* key : {"WelfareId", "WelfareType"}) {
    const Json& v = member(row, key);
    if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) return true;
  }
  return false;
}

// Picks the first row in list order that is not yet reached or not yet claimed. At level 12, with
// rows 5 and 10 claimed and row 20 ahead, that is 20; if row 10 were unclaimed, it would be 10.
// With all of them reached and claimed the last row stays, and an empty list gives null.
ActionController::Row ActionController::chooseLevelRow(const Rows& level, int playerLevel) {
  for (const Row& row : level)
    if (row && (!reached(*row, playerLevel) || !claimed(*row))) return row;
  return level.empty() ? nullptr : level.back();
}

bool ActionController::badgeDue(const Rows& level, const Rows& pay, int playerLevel) {
  // For pay rows it is the value of "Get" that matters: 1 raises the badge, while 0 or a missing
  // key does not.
  for (const Row& row : pay)
    if (row && claimed(*row) && platform::toNumber(member(*row, "Get")) == 1) return true;
  // For level rows a missing "Get" is what counts: at level 12, a row for level 10 without it
  // raises the badge, provided it carries a reward.
  for (const Row& row : level)
    if (row && reached(*row, playerLevel) && !claimed(*row) && !noReward(*row)) return true;
  return false;
}

}  // namespace card::action
