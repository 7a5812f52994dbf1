/*
 * Drives the friend screens: main list, search, applications, invitation and detail. Actions from
 * the views become model requests, and the results come back through methods such as
 * getFriendListRes and updateAddFriendList, which fill a view and then switch screens. Each screen
 * lives in a ParkedView slot that keeps it alive while it is off the display, so main, search and
 * apply can take turns without being rebuilt. The profile's change handler keeps main and search
 * up to date until setNullAction tears everything down.
 */
#include "card/controller/friends/FriendController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/social/PushController.h"
#include "card/model/friends/FriendModel.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/friends/FriendItem.h"
#include "card/view/friends/FriendViews.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "ria/utils/HookRegistry.h"

namespace card::friends {

using config::LanConfig;

namespace {
constexpr const char* kLog = "friends";
FriendModel& model() { return FriendModel::getInstance(); }
}  // namespace

// --- parked screens ---

template <class T>
T* ParkedView<T>::make() {
  // off_ owns the view while it is parked and its parent owns it while it is shown; ref_ points to
  // it in both states. Calling make() again repoints the slot, so a shown view must be dropped
  // first.
  off_ = std::make_unique<T>();
  ref_ = off_.get();
  return off_.get();
}

template <class T>
bool ParkedView<T>::shown() const {
  T* v = get();
  // A filled off_ means parked, so a view counts as shown only when off_ is empty and it has a
  // parent.
  return v && !off_ && v->parent();
}

template <class T>
void ParkedView<T>::show(platform::DisplayObjectContainer* parent) {
  T* v = get();
  if (!v || !parent) return;
  // A parked view gives its ownership to the parent; one already on display is passed as a plain
  // pointer, since this slot does not own it then.
  if (off_)
    parent->addChild(std::move(off_));
  else
    parent->addChild(static_cast<platform::DisplayObject*>(v));
}

template <class T>
void ParkedView<T>::hide() {
  T* v = get();
  if (!v || off_ || !v->parent()) return;
  std::unique_ptr<platform::DisplayObject> owned = v->parent()->removeChild(v);
  // The cast back to T is sound because the removed child is v itself, which get() returned as a
  // T.
  off_.reset(static_cast<T*>(owned.release()));
}

template <class T>
void ParkedView<T>::drop() {
  // Hiding first brings ownership back into off_, whether the view was shown or parked. Release is
  // left to the runtime because drop() can be reached from an action of the view being dropped;
  // without a runtime the reset at the end destroys it at once.
  hide();
  ref_.reset();
  if (!off_) return;
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(off_)));
  off_.reset();
}

// The template bodies exist only in this source file, so a further screen type needs its own line
// here to link elsewhere.
template class ParkedView<FriendMainView>;
template class ParkedView<FriendSearchView>;
template class ParkedView<FriendApplyView>;
template class ParkedView<FriendInviteView>;
template class ParkedView<FriendDetailView>;

// --- hooks ---

namespace {
using ListedHooks = FriendController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "FriendController", &FriendController::hooks,
    {
        RIA_HOOK(ListedHooks, sendFightInvite),
        RIA_HOOK(ListedHooks, toPrivateChat),
        RIA_HOOK(ListedHooks, hideSocialPage),
        RIA_HOOK_OR_DEFAULT(ListedHooks, inviteShare),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

FriendController::Hooks& FriendController::hooks() {
  static Hooks h;
  return h;
}

void FriendController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<FriendController>& FriendController::actions() {
  static const ria::ActionTable<FriendController> table{
      RIA_OP(callMainViewAction),     RIA_OP(closeMainViewAction),     RIA_OP(closeSeachViewAction),
      RIA_OP(closeApplyViewAction),   RIA_OP(getFriendListAction),     RIA_OP(friendDetailAction),
      RIA_OP(closeFriendDetailAction), RIA_OP(deleteFriendAction),     RIA_OP(friendPrivateChatAction),
      RIA_OP(freeFightAction),        RIA_OP(getAddListAction),        RIA_OP(searchFriendAction),
      RIA_OP(addFriendAction),        RIA_OP(getApplyNotifyAction),    RIA_OP(agreeApplyAction),
      RIA_OP(deleteApplyAction),      RIA_OP(showInviteAction),        RIA_OP(closeInviteAction),
      RIA_OP(weiboAction),            RIA_OP(setNullAction),
  };
  return table;
}

FriendController::FriendController() = default;
FriendController::~FriendController() = default;

platform::DisplayObjectContainer* FriendController::mainClip() const {
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

std::string FriendController::countText(size_t count, int32_t limit) {
  // 12 friends with a limit of 50 give the label, four spaces and "12/50".
  return LanConfig::get("好友数量") + "    " + std::to_string(count) + "/" + std::to_string(limit);
}

void FriendController::showTip(const std::string& text) { dialog::DialogController::getInstance().showTip(text); }

void FriendController::makeMainView() {
  FriendMainView* view = friendMainView.make();
  view->setContainer(this);
  user::UserInfo& profile = user::UserInfo::getInstance();
  // Registered before getUserInfo() asks for the profile, so the change it brings reaches
  // profileChanged(). Until then the view shows the values already held.
  profile.addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const platform::Json&) { profileChanged(); });
  view->userInfo(profile.userInfoVo);
  profile.getUserInfo();
}

void FriendController::profileChanged() {
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  if (FriendMainView* v = friendMainView.get()) v->userInfo(profile);
  if (FriendSearchView* v = friendSearchView.get()) v->setUserInfo(profile);
}

void FriendController::init() {
  if (!friendMainView) makeMainView();
  // Set before callMainViewAction() runs the view's init(). getFriendNumItem() sets the same flag
  // to false when it creates the view merely for its counter.
  friendMainView.get()->isInviteStatus = true;
  callMainViewAction();
}

void FriendController::callMainViewAction() {
  // The list held from last time is shown at once, and the fresh one replaces it through
  // getFriendListRes(). If the main view has not been made, the request is all that happens.
  model().getFriendList();
  FriendMainView* view = friendMainView.get();
  if (!view) return;
  friendMainView.show(mainClip());
  view->init();
  view->setFriendList(friendList);
  closeApplyViewAction();
  closeSeachViewAction();
}

void FriendController::closeMainViewAction() { friendMainView.hide(); }
void FriendController::closeSeachViewAction() { friendSearchView.hide(); }
void FriendController::closeApplyViewAction() { applyView.hide(); }

void FriendController::getFriendListAction() { model().getFriendList(); }

void FriendController::getFriendListRes(const FriendList& list) {
  friendList = list;
  friendNum = list.size();
  // A parked main view is skipped here; it gets the stored friendList when callMainViewAction()
  // next shows it.
  if (friendMainView.shown()) friendMainView.get()->setFriendList(list);
  // This makes the main view if there is none, because the counter belongs to it and the search
  // and apply screens are given it too.
  if (platform::Sprite* count = getFriendNumItem()) {
    auto* text = dynamic_cast<platform::TextField*>(count->getChildByName("txt_friendNum"));
    if (text) {
      text->setText(countText(friendNum, user::UserInfo::getInstance().userInfoVo.FriendNumMax));
      platform::TextFormat f(LanConfig::FONT_MB.empty() ? "_sans" : LanConfig::FONT_MB, 26, 0xFFFFFF);
      text->setTextFormat(f);
    }
  }
}

void FriendController::friendDetailAction(std::shared_ptr<FriendVo> record) {
  // An open detail has to go first: make() would otherwise repoint the slot and leave the old view
  // on its parent with nothing here able to close it.
  closeFriendDetailAction();
  FriendDetailView* view = friendDetailView.make();
  view->setContainer(this);
  friendDetailView.show(mainClip());
  view->setFriendData(std::move(record));
}

void FriendController::updateDetail() {
  if (FriendDetailView* view = friendDetailView.get()) view->updateVo();
}

void FriendController::closeFriendDetailAction() {
  // Called while the slot still reaches the view; after drop() the reference is empty. A detail
  // view is made anew for each opening rather than parked.
  if (FriendDetailView* view = friendDetailView.get()) view->setNull();
  friendDetailView.drop();
}

void FriendController::deleteFriendAction(int64_t uid) {
  dialog::DialogController::getInstance().showInfo(LanConfig::get("删除好友确认"),
                                                    std::vector<std::string>{"OK", "CANCEL"},
                                                    [uid](const std::string& button) {
                                                      // The button's name arrives as text, and anything
                                                      // but "OK" leaves the friend in place.
                                                      if (button == "OK") model().deleteFriendReq(uid);
                                                    });
}

void FriendController::friendPrivateChatAction(int64_t uid, const std::string& nickName) {
  if (hooks().toPrivateChat)
    hooks().toPrivateChat(uid, nickName);
  else
    platform::Log::info(kLog, "private chat with " + std::to_string(uid) + ": no chat window");
  closeMainViewAction();
  closeFriendDetailAction();
  if (hooks().hideSocialPage) hooks().hideSocialPage();
}

void FriendController::freeFightAction(int64_t uid) {
  // Passes 0 when automatic fighting is on and 1 when it is off.
  model().requestFreeFight(uid, settings::SettingsInfo::getInstance().isAutoFightOpen ? 0 : 1);
}

void FriendController::getAddListAction() {
  // Only prepares the search view; it appears when updateAddFriendList() receives a list.
  if (!friendSearchView) friendSearchView.make()->setContainer(this);
  model().getApplyList();
}

void FriendController::searchFriendAction(const std::string& nickName) { model().searchFriend(nickName); }

void FriendController::updateAddFriendList(const FriendList& list) {
  if (!friendSearchView) friendSearchView.make()->setContainer(this);
  FriendSearchView* view = friendSearchView.get();
  view->setFriends(list);
  friendSearchView.show(mainClip());
  view->setUserInfo(user::UserInfo::getInstance().userInfoVo);
  view->init(getFriendNumItem());
  // The main view is parked, not dropped, so the counter just taken from it keeps its owner for
  // later calls.
  closeMainViewAction();
  closeApplyViewAction();
}

void FriendController::addFriendAction(int64_t uid) { model().apply(uid); }

void FriendController::applySucceed() { showTip(LanConfig::get("已发送好友申请")); }

void FriendController::getApplyNotifyAction() { model().getApplyNotifyList(); }

void FriendController::getApplyNotifyRes(const FriendList& list) {
  // An empty list has two meanings. With the apply screen open there is nothing left to answer, so
  // the player returns to the main list; otherwise the player has just asked and gets a tip
  // instead of an empty screen.
  if (list.empty()) {
    if (applyView.shown()) {
      getFriendListAction();
      callMainViewAction();
    } else {
      showTip(LanConfig::get("当前无人向您发送好友申请"));
    }
    return;
  }
  if (!applyView) applyView.make()->setContainer(this);
  FriendApplyView* view = applyView.get();
  view->setApplyList(list);
  applyView.show(mainClip());
  view->init(getFriendNumItem());
  closeMainViewAction();
  // Opening the list counts as having seen the applications, so the profile's pending number goes
  // to 0.
  user::UserInfo::getInstance().setUserInfo(platform::Json{{"FriendApplyNum", 0}});
}

void FriendController::agreeApplyAction(int64_t uid) { model().applyDeal(uid, "agree"); }
void FriendController::deleteApplyAction(int64_t uid) { model().applyDeal(uid, "reject"); }

void FriendController::showInviteAction() {
  if (!inviteView) inviteView.make()->setContainer(this);
  inviteView.get()->setUserInfo(user::UserInfo::getInstance().userInfoVo);
  inviteView.show(mainClip());
}

void FriendController::closeInviteAction() { inviteView.hide(); }

// The text argument is ignored; a set inviteShare hook takes the place of the push controller's
// sending.
void FriendController::weiboAction(const std::string&) {
  if (hooks().inviteShare)
    hooks().inviteShare();
  else
    social::PushController::getInstance().friendSend();
}

void FriendController::setNullAction() {
  // The handler goes first, so no profile change reaches a view during teardown. The views then
  // get setNull() while their slots still point to them, before drop() empties the slots.
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  if (FriendSearchView* v = friendSearchView.get()) v->setNull();
  if (FriendMainView* v = friendMainView.get()) v->setNull();
  if (FriendApplyView* v = applyView.get()) v->setNull();
  friendSearchView.drop();
  friendMainView.drop();
  applyView.drop();
  inviteView.drop();
  closeFriendDetailAction();
  friendItems.clear();
}

void FriendController::update() {
  if (friendMainView.shown()) friendMainView.get()->update();
  if (friendSearchView.shown()) friendSearchView.get()->update();
  if (applyView.shown()) applyView.get()->update();
}

platform::Sprite* FriendController::getFriendNumItem() {
  // Callers may need the counter before the main screen was ever opened, so the view is made here
  // but not shown.
  if (!friendMainView) {
    makeMainView();
    friendMainView.get()->isInviteStatus = false;
  }
  return friendMainView.get()->friendNumItem();
}

std::unique_ptr<FriendItem> FriendController::getFriendItem(std::shared_ptr<FriendVo> record) {
  std::unique_ptr<FriendItem> row;
  // Rows are reused from the end of the pool, and a new one is made only when the pool is empty. A
  // pooled row still carries its previous record until setData() replaces it.
  if (!friendItems.empty()) {
    row = std::move(friendItems.back());
    friendItems.pop_back();
  } else {
    row = std::make_unique<FriendItem>();
  }
  row->setData(std::move(record));
  row->setButtonsVisible(false);
  return row;
}

void FriendController::collectItem(std::unique_ptr<FriendItem> row) {
  if (!row) return;
  // Selection is cleared on the way in, so a reused row does not come back selected.
  row->setSelected(false);
  friendItems.push_back(std::move(row));
}

void FriendController::inviteToDuel(const FriendVo& f) {
  const user::UserInfoVo& me = user::UserInfo::getInstance().userInfoVo;
  int32_t avatar = 0;
  // The avatar must be a whole number from start to end: "12" gives 12, while "12a" stops after
  // two of three characters and gives 0. An empty or too large text makes stoi throw and also
  // gives 0.
  try {
    size_t used = 0;
    avatar = std::stoi(me.Avatar, &used);
    if (used != me.Avatar.size()) avatar = 0;
  } catch (const std::exception&) {
    avatar = 0;
  }
  if (hooks().sendFightInvite)
    hooks().sendFightInvite(me.Uid, static_cast<int16_t>(me.Sex), avatar, me.NickName, std::to_string(f.Uid),
                            f.NickName);
}

void FriendController::disableAllSendButtons() {
  // Tests get() rather than shown(), so a parked main view has its buttons disabled as well.
  if (FriendMainView* v = friendMainView.get()) v->disableAllSend();
}

}  // namespace card::friends
