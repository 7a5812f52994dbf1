// The live-battle widgets of the battle screen: turn bar, chat bubbles and
// input, auto-play, surrender and comment buttons, head-icon markers and the
// spectators' comment layer. The screen builds them for every battle and
// shows them only in live battles.
#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/fight/FightClips.h"
#include "card/res/fight/LiveClips.h"
#include "card/view/fight/FightView.h"
#include "platform/app/Runtime.h"
#include "platform/display/TextField.h"
#include "ria/utils/HookRegistry.h"

namespace card::fight {

using ::card::config::LanConfig;
using ::card::res::FightClips;
using ::card::res::LiveClips;
using FC = FightController;

namespace {

// Serves twice: the space left under the raised chat input, and the distance at which its slide in
// snaps to the end.
constexpr double kChatRestGap = 5;
constexpr double kChatSlideOut = 11;

// Built on the first call, so callers get a constructed set whatever the order of static
// initialisation.
FightView::LiveHooks& liveHookStore() {
  static FightView::LiveHooks hooks;
  return hooks;
}

bool isSpectator() { return FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL_TYPE3; }

// A tap on an element or on anything inside it.
bool within(platform::DisplayObject* target, const platform::DisplayObject* widget) {
  // The widget itself counts as a hit. A null target or a null widget gives false, as the walk
  // stops before comparing a null.
  for (auto* d = target; d; d = d->parent())
    if (d == widget) return true;
  return false;
}

}  // namespace

namespace {
using ListedHooks = FightView::LiveHooks;
// The value is never read; its initialiser is there to enter the hooks in the registry before the
// program asks for them.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "FightView", &liveHookStore,
    {
        RIA_HOOK(ListedHooks, sendStatus),
        RIA_HOOK(ListedHooks, closeComments),
        RIA_HOOK(ListedHooks, sendChat),
        RIA_HOOK(ListedHooks, filterWords),
        RIA_HOOK(ListedHooks, readdTopView),
    });
}  // namespace

// Replaces the whole set, so a hook left empty in the new one falls back to its default instead of
// keeping the earlier function.
void FightView::setLiveHooks(LiveHooks hooks) { liveHookStore() = std::move(hooks); }
FightView::LiveHooks& FightView::liveHooks() { return liveHookStore(); }

// Null for an unknown name. The chat bubbles and the turn bar are not filed in the map, so they
// are not found here either.
platform::DisplayObject* FightView::liveWidget(const std::string& name) const {
  auto it = live_.find(name);
  return it == live_.end() ? nullptr : it->second;
}

// Needs the skin and its btn_auto, btn_end and btn_skip in place, since their positions and sizes
// lay out the live widgets.
void FightView::buildLiveWidgets() {
  // Files a widget under its own display name, so that name must be unique among the live widgets.
  auto keep = [this](platform::DisplayObject* d) {
    live_[d->name()] = d;
    return d;
  };
  auto* skinAuto = button("btn_auto");
  auto* skinEnd = button("btn_end");
  auto* skinSkip = button("btn_skip");

  upChatPanel_ = addNew<FightChatPanel>(1);
  upChatPanel_->setName("upChatPanel");
  upChatPanel_->setPosition(140, 20);
  downChatPanel_ = addNew<FightChatPanel>(0);
  downChatPanel_->setName("downChatPanel");
  downChatPanel_->setPosition(140, 500);
  auto* sendChat = keep(addChild(FightClips::button("Btn_SendChat", "Chat", 140, 590, 0x305050)));
  auto content = LiveClips::chatContent();
  // A y of exactly kBoardHeight means the input is closed; slideChat and manualFightClick test for
  // that value.
  content->setPosition(sendChat->x() + sendChat->width() + 10, FightClips::kBoardHeight);
  chatContent_ = content.get();
  live_["mc_ChatContent"] = chatContent_;
  // Owns the input until it is added further down, after the buttons and markers, so that it lies
  // over them. The raw pointer stays good because only ownership moves.
  std::unique_ptr<platform::DisplayObject> heldContent = std::move(content);

  // Inside the skin, in the places of the buttons they stand for.
  auto glow = LiveClips::roundButtonEffect();
  glow->setPosition(skinEnd->x() + LiveClips::kGlowOffsetX, skinEnd->y() + LiveClips::kGlowOffsetY);
  roundGlow_ = skin_->addChild(std::move(glow));
  live_["anim_roundButtonEffect"] = roundGlow_;
  // This button and the next share one place; updateDepositBtn shows one and hides the other.
  keep(skin_->addChild(FightClips::button("Btn_Deposit", "Auto play", skinAuto->x(), skinAuto->y(), 0x305030)));
  keep(skin_->addChild(
      FightClips::button("Btn_CancelDeposit", "Manual", skinAuto->x(), skinAuto->y(), 0x505030)));
  auto* surrender = keep(skin_->addChild(FightClips::button("Btn_Surrender", "Give up", 0, 0, 0x603030)));
  surrender->setPosition(skinSkip->x() + (skinSkip->width() - surrender->width()) / 2,
                         skinSkip->y() + skinSkip->height());
  keep(skin_->addChild(
      FightClips::button("Btn_OpponentRound", "Their turn", skinEnd->x(), skinEnd->y(), 0x404040)));

  fightLoading_ = addNew<DealTimeLoading>();
  fightLoading_->setName("fightLoading");
  fightLoading_->setPosition(190, 304);

  auto* open = keep(addChild(FightClips::button("Btn_OpenComment", "Comments", skinAuto->x(), skinAuto->y(), 0x303850)));
  keep(addChild(FightClips::button("Btn_CloseComment", "No comments", skinAuto->x(), skinAuto->y(), 0x383030)));
  keep(addChild(FightClips::button("Btn_Exit", "Leave", skinEnd->x(), skinEnd->y(), 0x503030)));
  auto* sendComment = keep(addChild(FightClips::button("Btn_SendComment", "Comment", 0, 0, 0x305050)));
  // Centred on the surrender button. The two don't collide, as setupLiveBattle shows one to
  // spectators and the other to players.
  sendComment->setPosition(surrender->x() + (surrender->width() - sendComment->width()) / 2,
                           surrender->y() + (surrender->height() - sendComment->height()) / 2);
  for (const char* name : {"Btn_OpenCommentSmall", "Btn_CloseCommentSmall"}) {
    // Index 4 is the first letter after "Btn_": 'O' for the open button, 'C' for the close one.
    auto* small = keep(addChild(FightClips::button(name, name[4] == 'O' ? "Comments" : "Quiet", 0, 0, 0x303850, 80, 30)));
    small->setPosition(open->x() + (open->width() - small->width()) / 2, open->y() - small->height());
  }
  for (int side = 0; side < 2; ++side) {
    auto* mark = addChild(LiveClips::marker("mc_Disconnection", "Offline", 0x606060));
    disconnection_[static_cast<size_t>(side)] = mark;
    // Both markers carry the same display name, so the side number is added to the key: 0 for the
    // player, 1 for the opponent. Their position is set by placeAtHead.
    live_["mc_Disconnection" + std::to_string(side)] = mark;
  }
  for (int side = 0; side < 2; ++side) {
    auto* mark = addChild(LiveClips::marker("mc_Depositing", "Auto", 0x306030));
    depositing_[static_cast<size_t>(side)] = mark;
    live_["mc_Depositing" + std::to_string(side)] = mark;
  }
  surrender_ = addChild(LiveClips::marker("mc_Surrender", "Gave up", 0x803030));
  live_["mc_Surrender"] = surrender_;
  addChild(std::move(heldContent));

  // Reaches only what has been filed by now, so a new live widget must be entered above. The three
  // widgets outside the map are hidden by hand.
  for (auto& [name, widget] : live_) widget->setVisible(false);
  upChatPanel_->setVisible(false);
  downChatPanel_->setVisible(false);
  fightLoading_->setVisible(false);
  chatMotion_ = 0;

  // In other battles commentPanel_ stays null, which is why its users test it first.
  if (FC::getInstance().isManualFight()) {
    commentPanel_ = addNew<CommentPanel>();
    commentPanel_->setName("mc_commentPanel");
    commentPanel_->setVisible(FC::getInstance().isOpenFightComment);
    // Starts the counter at the full interval, so a spectator's first comment is not refused as
    // too early.
    commentFre = COMMENT_FREQUENCY;
  }
}

// Picks the buttons for the user's role after the widgets are built. Effects are switched off in
// the shared settings object as well as in this screen's layer.
void FightView::setupLiveBattle() {
  ::card::settings::SettingsInfo::getInstance().isOpenFightEffect = false;
  effectLayer_->showAllEffects = false;
  upChatPanel_->setVisible(false);
  downChatPanel_->setVisible(false);
  fightLoading_->setVisible(false);
  for (const char* name : {"Btn_Surrender", "Btn_SendChat"}) liveWidget(name)->setVisible(false);
  speed_->setVisible(false);
  for (const char* name : {"btn_skip", "btn_attack", "btn_auto"}) button(name)->setVisible(false);
  if (isSpectator()) {
    liveWidget("Btn_SendComment")->setVisible(true);
    liveWidget("Btn_Exit")->setVisible(true);
    updateCommentBtn();
  } else {
    liveWidget("Btn_Surrender")->setVisible(true);
    liveWidget("Btn_SendChat")->setVisible(true);
    updateDepositBtn();
    updateCommentSmallBtn();
  }
}

// Skips empty slots and cards still waiting, and compares by identity, so a repeated call adds
// nothing twice. With waits 0, 2, 0 and the first card already chosen, only the third is added.
void FightView::getDepositDealCards() {
  for (auto& ref : player_->fightReadyCardArea) {
    FightScreenCard* card = ref.get();
    if (!card || card->curWait > 0) continue;
    const bool chosen =
        std::any_of(selectReadyCard.begin(), selectReadyCard.end(), [&](auto& r) { return r.get() == card; });
    if (!chosen) selectReadyCard.push_back(card);
  }
}

void FightView::exchangePlayerRound(bool ownTurn) {
  // A spectator has no turn to end, so the turn buttons go and the opponent's-turn button stays
  // hidden.
  if (isSpectator()) {
    for (const char* name : {"btn_end", "btn_attack", "btn_auto", "btn_skip"}) button(name)->setVisible(false);
    return;
  }
  liveWidget("Btn_OpponentRound")->setVisible(!ownTurn);
  button("btn_end")->setVisible(ownTurn);
  bool playable = false;
  for (auto& ref : player_->fightReadyCardArea)
    if (FightScreenCard* card = ref.get(); card && card->curWait == 0) playable = true;
  // The glow points to the end button when no hand card has a wait of 0; an empty hand counts too.
  const bool glow = ownTurn && !playable;
  roundGlow_->setVisible(glow);
  if (glow)
    roundGlow_->gotoAndPlay(1);
  else
    roundGlow_->stop();
}

void FightView::showDealLoading(int kind) {
  // A repeated call for the same kind must not restart a running countdown; another kind starts
  // afresh.
  if (dealRunning_ && fightLoading_->type == kind) return;
  dealRunning_ = true;
  fightLoading_->init(kind);
  fightLoading_->setVisible(true);
  dealStart_ = platform::Runtime::current().wallMs();
  dealLast_ = dealStart_;
}

void FightView::hideDealLoading() {
  dealRunning_ = false;
  fightLoading_->setVisible(false);
}

// Advances the turn bar by one tick and asks for the round when the player's time is over.
void FightView::dealManualFightLoading() {
  if (!dealRunning_) {
    fightLoading_->setVisible(false);
    return;
  }
  // With auto-play on, the player's turn doesn't wait for the clock. The bar is stopped first so
  // the next tick can't ask again, and the playable cards join the choice before the request.
  if (fightLoading_->type == 0 && FC::getInstance().isDepositManualFight) {
    dealStart_ = dealLast_ = 0;
    hideDealLoading();
    getDepositDealCards();
    requestRound(1);
    return;
  }
  const double now = platform::Runtime::current().wallMs();
  const double elapsed = now - dealStart_;
  dealLast_ = now;
  // Only kind 0 runs out, at 30000 ms. No cards are added here, unlike under auto-play: the choice
  // stays as the player left it.
  if (fightLoading_->type == 0 && elapsed >= DEAL_TIME * 1000.0) {
    // Hidden on the next tick, which finds the bar stopped.
    dealRunning_ = false;
    dealStart_ = dealLast_ = 0;
    fightLoading_->update(0);
    requestRound(1);
    return;
  }
  // Passes the share of time left: 7500 ms into the turn gives 1 - 0.25 = 0.75.
  fightLoading_->update(1 - elapsed / (DEAL_TIME * 1000.0));
}

void FightView::showChat(int side, const std::string& text) {
  if (side == 0)
    downChatPanel_->showChat(text);
  else if (side == 1)
    upChatPanel_->showChat(text);
}

bool FightView::ifChatPanelIsShowing(int side) const {
  if (side == 0) return downChatPanel_->isShowing();
  if (side == 1) return upChatPanel_->isShowing();
  return false;
}

// In a FIGHT_TYPE_MANUAL battle the id is compared with the user's own; in other types with the
// controller's player id.
bool FightView::isPlayerId(const std::string& id) const {
  auto& fc = FC::getInstance();
  if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL)
    return id == ::card::user::UserInfo::getInstance().userInfoVo.Uid;
  return id == fc.getPlayerUuid();
}

void FightView::placeAtHead(platform::DisplayObject& marker, bool playerSide) {
  auto* head = (playerSide ? player_ : opponent_)->headIconInFight;
  // Bounds are taken in this screen's coordinates, whatever the icon's parent. With b.y 100,
  // b.height 80 and a marker 20 high, y becomes 100 + 40 - 10 - 10 = 120.
  const platform::Rectangle b = head->getBounds(this);
  marker.setPosition(b.x + 15, b.y + b.height / 2 - marker.height() / 2 - 10);
}

void FightView::setDepositIcon(const std::string& id, bool shown) {
  const bool mine = isPlayerId(id);
  auto* mark = depositing_[mine ? 0 : 1];
  placeAtHead(*mark, mine);
  mark->setVisible(shown);
}

void FightView::setDisconnectionIcon(const std::string& id, bool shown) {
  const bool mine = isPlayerId(id);
  auto* mark = disconnection_[mine ? 0 : 1];
  placeAtHead(*mark, mine);
  mark->setVisible(shown);
}

// Takes the place of the side's other two markers, which sit at the same spot. One marker serves
// both sides.
void FightView::setSurrenderIcon(const std::string& id) {
  const bool mine = isPlayerId(id);
  depositing_[mine ? 0 : 1]->setVisible(false);
  disconnection_[mine ? 0 : 1]->setVisible(false);
  placeAtHead(*surrender_, mine);
  surrender_->setVisible(true);
}

// The marker's visibility is the only record of a surrender, so hiding it also clears the answer.
bool FightView::ifHasSomeOneSurrender() const { return surrender_->visible(); }

void FightView::updateTextContent() {
  const double rest = FightClips::kBoardHeight - kChatRestGap - chatContent_->height();
  if (chatMotion_ == 1) {
    chatContent_->setVisible(true);
    // Halves the remaining way each tick, in whole pixels. With a rest of 575 and a start of 640,
    // y goes 607, 591, 583, 579, then snaps to 575 as the gap is no more than 5.
    if (chatContent_->y() - rest > kChatRestGap) {
      chatContent_->setY(static_cast<int>((chatContent_->y() + rest) / 2));
    } else {
      chatContent_->setY(rest);
      chatMotion_ = 0;
    }
  } else if (chatMotion_ == 2) {
    // The slide out ends at the skin's height, which must equal kBoardHeight for the input to
    // count as closed afterwards. The panel is hidden one tick after it gets there.
    const double bottom = skin_->height();
    if (chatContent_->y() < bottom) {
      chatContent_->setY(std::min(bottom, chatContent_->y() + kChatSlideOut));
    } else {
      chatContent_->setY(bottom);
      chatMotion_ = 0;
      chatContent_->setVisible(false);
    }
  }
  if (commentPanel_ && commentPanel_->visible() && FC::getInstance().isOpenFightComment)
    commentPanel_->updateMovingText();
}

void FightView::setCommentPanelVisible(bool shown) {
  if (commentPanel_) commentPanel_->setVisible(shown);
}

void FightView::addComment(const std::string& text) {
  if (commentPanel_) commentPanel_->addComment(text);
}

void FightView::updateDepositBtn() {
  const bool on = FC::getInstance().isDepositManualFight;
  liveWidget("Btn_Deposit")->setVisible(!on);
  liveWidget("Btn_CancelDeposit")->setVisible(on);
}

// Shows the button for the change that can be made, closing while comments are on and opening
// while off, and brings the panel in line.
void FightView::chooseCommentButtons(platform::DisplayObject* open, platform::DisplayObject* close) {
  const bool on = FC::getInstance().isOpenFightComment;
  close->setVisible(on);
  open->setVisible(!on);
  setCommentPanelVisible(on);
}

void FightView::updateCommentBtn() { chooseCommentButtons(liveWidget("Btn_OpenComment"), liveWidget("Btn_CloseComment")); }

void FightView::updateCommentSmallBtn() {
  // In this type the small buttons stay hidden and the panel is left as it was.
  if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL) return;
  chooseCommentButtons(liveWidget("Btn_OpenCommentSmall"), liveWidget("Btn_CloseCommentSmall"));
}

void FightView::slideChat() {
  // Any height but the closed one means slide out, so a tap during the slide in turns it round,
  // and one during the slide out can't reopen it.
  chatMotion_ = chatContent_->y() == FightClips::kBoardHeight ? 1 : 2;
  if (chatMotion_ == 1) chatContent_->setVisible(true);
}

// Only spectators are held to the interval and the length; players' lines skip both checks.
void FightView::sendChatText() {
  auto* field = chatContent_->child<platform::TextField>("txt_chat");
  const std::string text = field->text();
  auto& dialogs = ::card::dialog::DialogController::getInstance();
  if (isSpectator()) {
    if (commentFre < COMMENT_FREQUENCY) {
      dialogs.showInfo(LanConfig::get("danmuFreMax"));
      return;
    }
    // Characters, not bytes: a comment in any script gets its fifteen.
    size_t chars = 0;
    // Counts every byte that is not a UTF-8 continuation byte (0x80 to 0xBF). "é" is C3 A9: C3
    // counts, A9 doesn't, giving one character.
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
    if (chars > 15) {
      dialogs.showInfo(LanConfig::get("danmuMax"));
      return;
    }
  }
  if (text.empty()) return;
  auto& hooks = liveHooks();
  // The length was checked on the typed text, before the filter.
  const std::string clean = hooks.filterWords ? hooks.filterWords(text) : text;
  // Text and counter are reset only once the line went out, so after a failed send the player can
  // try again without retyping.
  if (hooks.sendChat && hooks.sendChat(clean)) {
    field->setText("");
    commentFre = 0;
  }
}

void FightView::manualFightClick(platform::DisplayObject* target) {
  auto& fc = FC::getInstance();
  auto& hooks = liveHooks();
  // Runs ahead of the buttons below, so a tap outside an open input closes it whatever else that
  // tap does.
  if (!within(target, chatContent_) && chatContent_->y() != FightClips::kBoardHeight && chatMotion_ != 2)
    chatMotion_ = 2;
  // Visibility has to be tested because several buttons share a place and all but the fitting one
  // are hidden.
  auto hit = [&](const char* name) {
    auto* w = liveWidget(name);
    return w && w->visible() && within(target, w);
  };
  if (hit("Btn_CancelDeposit")) {
    // The flag and button change only if the status went out; with no hook, the tap changes
    // nothing.
    if (hooks.sendStatus && hooks.sendStatus(4)) {
      fc.isDepositManualFight = false;
      updateDepositBtn();
    }
  } else if (hit("Btn_Deposit")) {
    if (hooks.sendStatus && hooks.sendStatus(3)) {
      fc.isDepositManualFight = true;
      updateDepositBtn();
    }
  } else if (hit("Btn_CloseComment") || hit("Btn_CloseCommentSmall")) {
    // Read before the update, which hides the tapped button and would make a later test fail.
    const bool small = hit("Btn_CloseCommentSmall");
    if (!hooks.closeComments || hooks.closeComments()) {
      fc.isOpenFightComment = false;
      small ? updateCommentSmallBtn() : updateCommentBtn();
    }
  } else if (hit("Btn_OpenComment") || hit("Btn_OpenCommentSmall")) {
    fc.isOpenFightComment = true;
    hit("Btn_OpenCommentSmall") ? updateCommentSmallBtn() : updateCommentBtn();
  } else if (hit("Btn_Exit")) {
    // The event lives on the stack, so it is valid only during the exitFight call. The hook runs
    // after the battle has been left.
    FightEvent e(FightEvent::FIGHT_CLICK_RESULT);
    fc.exitFight(&e);
    if (hooks.readdTopView) hooks.readdTopView();
  } else if (hit("Btn_SendComment") || hit("Btn_SendChat")) {
    // Both buttons open and close the same input; sendChatText tells comment from chat by the
    // user's role.
    slideChat();
  } else if (within(target, chatContent_->getChildByName("btn_send"))) {
    sendChatText();
  } else if (hit("Btn_Surrender")) {
    ::card::dialog::DialogController::getInstance().showInfo(
        LanConfig::get("areyousurrender"), std::vector<std::string>{"OK", "CANCEL"}, [](const std::string& b) {
          // Runs when the dialog is answered, so it fetches the hooks anew and captures nothing
          // from this screen. Any answer but "OK" sends nothing.
          auto& h = liveHooks();
          if (b == "OK" && h.sendStatus) h.sendStatus(5);
        });
  }
}

}  // namespace card::fight
