/*
 * Shows the two windows of duel invitations, the waiting dialog and the invitation list, and ties
 * them to FightController through one shared instance. The display tree owns the windows while the
 * lobby keeps weak references, so each method first checks that its window still exists. The
 * invitations stay in the controller; answers and the badge state go out through the hooks.
 */
#include "card/view/fight/DuelLobby.h"

#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/view/fight/InviteWaiting.h"
#include "card/view/fight/ManualFightInviteView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::fight {

DuelLobby::Hooks& DuelLobby::hooks() {
  static Hooks hooks;
  return hooks;
}

DuelLobby& DuelLobby::instance() {
  static DuelLobby lobby;
  return lobby;
}

platform::DisplayObjectContainer* DuelLobby::container() const {
  return hooks().container ? hooks().container() : dialog::DialogController::mainClip();
}

InviteWaiting* DuelLobby::waiting() const { return waiting_.get(); }
ManualFightInviteView* DuelLobby::inviteView() const { return list_.get(); }

namespace {
// The piece on top of the container, made there when it is not.
template <class T, class Make>
T* onTop(platform::DisplayObjectContainer* into, platform::WeakRef<T>& held, Make make) {
  // Without a container nothing is made, and the callers stop at the null.
  if (!into) return nullptr;
  T* piece = held.get();
  // A window that is gone, or sits in a container other than the current one, is replaced by a new
  // one.
  if (!piece || piece->parent() != into) {
    piece = into->addChild(make());
    held = piece;
  }
  into->setChildIndex(piece, into->numChildren() - 1);
  return piece;
}
}  // namespace

void DuelLobby::showInviteWaiting(int type, const std::string& address) {
  InviteWaiting* dialog = onTop(container(), waiting_, [] { return std::make_unique<InviteWaiting>(); });
  if (!dialog) return;
  // Centres a 540 by 190 box on a 960 by 640 stage, at 210, 225.
  dialog->setPosition((960 - 540) / 2.0, (640 - 190) / 2.0);
  dialog->showWaitingInfo(type, address);
}

void DuelLobby::hideInviteWaiting() {
  if (InviteWaiting* dialog = waiting_.get()) dialog->dispose();
}

void DuelLobby::showManualFightInviteView() {
  ManualFightInviteView* view = onTop(container(), list_, [] {
    // The hook is looked up when an answer comes, so one set after the window was made still
    // receives it.
    return std::make_unique<ManualFightInviteView>([](const std::string& uid, int answer) {
      if (hooks().dealFightInvite) hooks().dealFightInvite(uid, answer);
    });
  });
  if (!view) return;
  view->setPosition((960 - 600) / 2.0, (640 - 540) / 2.0);
  view->init(FightController::getInstance().manualFightInviteList);
}

void DuelLobby::invitesChanged(bool anyLeft) {
  if (ManualFightInviteView* view = list_.get(); view && view->isOpen())
    view->updateList(FightController::getInstance().manualFightInviteList);
  // Called even when the list is closed or was not made yet, so the badge does not depend on the
  // window.
  if (hooks().badge) hooks().badge(anyLeft);
}

void DuelLobby::second() {
  if (InviteWaiting* dialog = waiting_.get()) dialog->timerHandler();
  FightController::getInstance().updateManualFightInvites();
}

}  // namespace card::fight
