/*
 * Counts a wait down and closes itself when the time is up. Opening sets the text, zeroes the
 * count and raises flag_; each timer call then moves the count, the bar and the text on by one.
 * Timeout and the cancel button both end in dispose(), which lowers flag_ so that later timer
 * calls return at once.
 */
#include "card/view/fight/InviteWaiting.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/res/fight/DuelClips.h"
#include "card/util/ExtraTools.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/managers/SocketController.h"

namespace card::fight {

// One set of hooks serves every dialog. It is returned by reference for the caller to fill, and an
// empty function selects the default route.
InviteWaiting::Hooks& InviteWaiting::hooks() {
  static Hooks hooks;
  return hooks;
}

InviteWaiting::InviteWaiting() {
  setName("InviteWaiting");
  auto clip = res::DuelClips::inviteWaiting();
  clip_ = addChild(std::move(clip));
  txtInfo_ = dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_info"));
  loading_ = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_loading"));
  cancel_ = clip_->getChildByName("btn_cancel");
}

void InviteWaiting::showWaitingInfo(int type, const std::string& address) {
  count_ = 0;
  const bool peak = type >= 3 && type <= 6;
  if (cancel_) cancel_->setVisible(peak);
  switch (type) {
    case 1:
      info_ = config::LanConfig::get("inviteWaiting");
      break;
    case 2:
      info_ = config::LanConfig::get("inviteWaiting2");
      // The start waits as long as its synchronisation runs; the value stays.
      timeWaiting_ = FightController::SYN_COUNT * FightController::SYN_TIMER / 1000;
      break;
    case 3:
      info_ = config::LanConfig::get("connectMatchServer") + " " + address;
      break;
    case 4:
      info_ = config::LanConfig::get("loginMatchServer") + " " + address;
      break;
    case 5:
      info_ = config::LanConfig::get("matchingFight") + " " + address;
      break;
    case 6:
      info_ = config::LanConfig::get("matchingEnterList") + " " + address;
      break;
    default:
      info_.clear();
      break;
  }
  loadingWidth_ = 0;
  if (loading_) res::DuelClips::drawLoading(*loading_, 0);
  util::ExtraTools::setTextField(txtInfo_, info_, config::LanConfig::FONT_MB);
  flag_ = true;
  type_ = type;
  setVisible(true);
  // Opening again without a dispose() in between would otherwise leave two listeners, and one tap
  // would cancel twice.
  if (tap_) removeEventListener(tap_);
  tap_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    // The tap may land on a child of the button, so the search climbs from the hit object up to
    // the dialog.
    for (auto* at = dynamic_cast<platform::DisplayObject*>(e.target()); at && at != this; at = at->parent())
      if (at == cancel_) return cancel();
  });
}

void InviteWaiting::timerHandler() {
  if (!flag_) return;
  // Tested before the count is raised, so the full bar stays up for one timer call before the
  // dialog closes. It also keeps a limit of 0 from reaching the division below.
  if (count_ >= timeWaiting_) {
    const int type = type_;
    dispose();
    if (type >= 3 && type <= 6) {
      if (hooks().closePeakConnections) {
        hooks().closePeakConnections();
      } else {
        ria::SocketController::getInstance().disposeSocket(ria::SocketController::MATCHING);
        ria::SocketController::getInstance().disposeSocket(ria::SocketController::FIGHTING);
      }
      message(config::LanConfig::get("matchingFightError1"));
    } else {
      message(config::LanConfig::get("mf_responseInviteError4"));
    }
    return;
  }
  ++count_;
  // The cast keeps the fraction: with a limit of 30, count 15 gives 228.5, while whole-number
  // division would give 15 * 15 = 225.
  loadingWidth_ = static_cast<double>(LOADING_WIDTH) / timeWaiting_ * count_;
  if (loading_) res::DuelClips::drawLoading(*loading_, loadingWidth_);
  // The start's wait shows no number.
  const std::string text = type_ == 2 ? info_ + " " : info_ + " " + std::to_string(timeWaiting_ - count_);
  util::ExtraTools::setTextField(txtInfo_, text, config::LanConfig::FONT_MB);
}

// Closes the connections as the timeout does, but shows no message. Types 1 and 2 are refused here
// as well, besides having their button hidden.
void InviteWaiting::cancel() {
  if (type_ < 3 || type_ > 6) return;
  dispose();
  if (hooks().closePeakConnections) {
    hooks().closePeakConnections();
  } else {
    ria::SocketController::getInstance().disposeSocket(ria::SocketController::MATCHING);
    ria::SocketController::getInstance().disposeSocket(ria::SocketController::FIGHTING);
  }
}

// May be called repeatedly: a tap_ of 0 means that no listener is held. type_ and the count keep
// their last values until the next opening.
void InviteWaiting::dispose() {
  flag_ = false;
  if (tap_) removeEventListener(tap_);
  tap_ = 0;
  // The dialog lives with the lobby: it leaves the screen by hiding, and
  // the lobby brings it back on top when it opens again.
  setVisible(false);
}

void InviteWaiting::message(const std::string& text) {
  if (hooks().showMessage) {
    hooks().showMessage(text);
    return;
  }
  dialog::DialogController::getInstance().showInfo(text);
}

}  // namespace card::fight
