#pragma once
#include <functional>
#include <string>

#include "platform/core/Trackable.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::fight {

class InviteWaiting;
class ManualFightInviteView;

// The lobby's two duel pieces, made once on the main screen and kept for
// the life of the program: the waiting dialog and the invitation list. The
// lobby second and frame reach them through here.
class DuelLobby {
 public:
  struct Hooks {
    // The container the pieces go on top of. Default: the dialogs' main
    // clip.
    std::function<platform::DisplayObjectContainer*()> container;
    // The lobby's invitation badge. Default: nothing.
    std::function<void(bool shown)> badge;
    // The answer to an invitation (packet 1004). Default: nothing goes out.
    std::function<void(const std::string& uid, int answer)> dealFightInvite;
  };
  static Hooks& hooks();
  static DuelLobby& instance();

  void showInviteWaiting(int type, const std::string& address = "");
  void hideInviteWaiting();
  void showManualFightInviteView();
  // The list and badge follow the invitations.
  void invitesChanged(bool anyLeft);
  // Once per lobby second: the dialog's tick and the invitations' countdown.
  void second();

  InviteWaiting* waiting() const;
  ManualFightInviteView* inviteView() const;

 private:
  platform::DisplayObjectContainer* container() const;
  platform::WeakRef<InviteWaiting> waiting_;
  platform::WeakRef<ManualFightInviteView> list_;
};

}  // namespace card::fight
