/*
 * Puts message boxes, tips and a two-button prompt on the display tree and runs the handlers their
 * taps choose. showInfo and showTip share one remembered text and view: a repeat of the text while
 * that view lives adds no second one, though its handler may be kept by hold() and run when the
 * view is tapped. The prompt works apart from them, one at a time, and shuts off the main clip's
 * mouse input until hidePrompt() runs.
 */
#include "card/controller/dialog/DialogController.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/res/dialog/DialogAssets.h"
#include "card/res/dialog/DialogButton.h"
#include "card/res/dialog/PromptMc.h"
#include "card/util/ExtraTools.h"
#include "card/view/shop/MinorInfoView.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/managers/WindowManager.h"

namespace card::dialog {

namespace {
const char* kCategory = "dialog";

// Allocated once and never deleted, so the source can still be asked for while static objects are
// being destroyed.
DialogController::MainClipSource& mainClipSource() {
  static DialogController::MainClipSource* source = new DialogController::MainClipSource;
  return *source;
}
}  // namespace

DialogController::DialogController() { DialogAssets::ensureRegistered(); }

const ria::ActionTable<DialogController>& DialogController::actions() {
  static const ria::ActionTable<DialogController> table{
      RIA_OP(infookAction),
      RIA_OP(tipclickAction),
  };
  return table;
}

void DialogController::setMainClipSource(MainClipSource source) { mainClipSource() = std::move(source); }

platform::DisplayObjectContainer* DialogController::mainClip() {
  const MainClipSource& source = mainClipSource();
  return source ? source() : nullptr;
}

platform::DisplayObjectContainer* DialogController::parentOrMain(platform::DisplayObjectContainer* parent) const {
  return parent ? parent : mainClip();
}

// ---- the remembered text ----

bool DialogController::isRepeated(const std::string& text) {
  // A match counts only while the view still lives; otherwise the memory is cleared and the text
  // may be shown again. Only the latest text is known: after "A", then "B", a second "A" is not a
  // repeat.
  if (!_oldmessage || *_oldmessage != text) return false;
  if (shownView_.get()) return true;
  forget();
  return false;
}

void DialogController::remember(const std::string& text, ria::ViewComponent* view, bool hasHandler) {
  _oldmessage = text;
  shownView_ = view;
  shownHasHandler_ = hasHandler;
}

void DialogController::forget() {
  _oldmessage.reset();
  shownView_.reset();
  shownHasHandler_ = false;
}

// Keeps the handler of a repeated message for the box already up, if that box was shown without
// one. For three calls with the same text, the first without a handler, the second's is kept and
// the third's dropped.
void DialogController::hold(InfoHandler handler) {
  ria::ViewComponent* view = shownView_.get();
  if (!handler || !view || shownHasHandler_) return;
  held_.erase(std::remove_if(held_.begin(), held_.end(), [](const Held& h) { return h.view.expired(); }), held_.end());
  for (const Held& h : held_)
    if (h.view.refersTo(view)) return;  // the first dropped one only
  held_.push_back(Held{platform::WeakRef<ria::ViewComponent>(view), std::move(handler)});
}

InfoHandler DialogController::takeHeld(const ria::ViewComponent* view) {
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->view.refersTo(view) && !it->view.expired()) {
      InfoHandler out = std::move(it->handler);
      held_.erase(it);
      return out;
    }
  }
  return nullptr;
}

// ---- boxes and tips ----

void DialogController::showInfo(const std::string& message, std::optional<std::vector<std::string>> buttons,
                                InfoHandler handler, platform::DisplayObjectContainer* parent) {
  if (!buttons) {
    // A tip, whose tap answers "OK". The remembered text is the tip's own.
    TipCallback callback;
    // The callback stays empty without a handler, so the tip is remembered as having none and
    // hold() can still accept one later.
    if (handler) callback = [handler] { handler("OK"); };
    showTip(message, std::move(callback), parent);
    return;
  }
  if (isRepeated(message)) {
    hold(std::move(handler));
    return;
  }
  platform::DisplayObjectContainer* target = parentOrMain(parent);
  if (!target) {
    platform::Log::warn(kCategory, "no container for a message box");
    return;
  }
  auto made = std::make_unique<InfoView>();
  made->setContainer(this);
  InfoView* view = target->addChild(std::move(made));
  // Must come before setMessage, whose argument moves handler out: tested afterwards, it could
  // read as empty.
  remember(message, view, handler != nullptr);
  view->setMessage(message, *buttons, std::move(handler));
  ria::WindowManager::setFront(view, target);
}

void DialogController::showTip(const std::optional<std::string>& message, TipCallback callback,
                               platform::DisplayObjectContainer* parent) {
  if (!message) return;
  if (isRepeated(*message)) {
    if (callback) hold([callback](const std::string&) { callback(); });
    return;
  }
  platform::DisplayObjectContainer* target = parentOrMain(parent);
  if (!target) {
    platform::Log::warn(kCategory, "no container for a tip");
    return;
  }
  auto made = std::make_unique<TipView>();
  made->setContainer(this);
  TipView* view = target->addChild(std::move(made));
  remember(*message, view, callback != nullptr);
  view->setMessage(*message, std::move(callback));
  ria::WindowManager::setFront(view, target);
}

void DialogController::infookAction(InfoView* view, const std::string& button, const InfoHandler& handler) {
  if (!view) return;
  // At most one of the two: a handler is only kept for a box without one.
  InfoHandler held = takeHeld(view);
  // Kept alive to the end of the frame: this runs inside the box's own tap.
  view->removeFromParentLater();
  // Forgotten before the handlers run: the box lives to the end of the frame, and a handler
  // showing the same text again would otherwise be taken for a repeat and get no box.
  forget();
  if (handler) handler(button);
  if (held) held(button);
}

void DialogController::tipclickAction(TipView* view) {
  if (!view || !view->parent()) return;
  InfoHandler held = takeHeld(view);
  TipCallback callback = view->takeCallback();
  forget();
  view->removeFromParentLater();
  if (callback) callback();
  if (held) held("OK");
}

// ---- the prompt ----

void DialogController::showPrompt(const std::string& text, Action ok, Action cancel) {
  if (PromptMc* old = prompt_.get()) {
    old->removeFromParentLater();
    prompt_.reset();
  }
  platform::DisplayObjectContainer* main = mainClip();
  platform::Stage* stage = main ? main->stage() : nullptr;
  if (!stage) {
    platform::Log::warn(kCategory, "no stage for a prompt");
    return;
  }
  // The actions of a prompt being replaced are overwritten here without being run.
  okAction_ = std::move(ok);
  cancelAction_ = std::move(cancel);
  auto made = std::make_unique<PromptMc>();
  PromptMc* prompt = made.get();
  // Fitting needs the field on the display tree; the prompt is placed by
  // its size once its text is in.
  stage->addChild(std::move(made));
  util::ExtraTools::setTextField(prompt->info(), text, config::LanConfig::FONT_MB);
  // Centres the prompt on (480, 320): one 400 wide and 200 high goes to (280, 220).
  prompt->setPosition(480 - prompt->width() / 2, 320 - prompt->height() / 2);
  prompt->okButton()->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { promptTapped(true); });
  prompt->cancelButton()->addEventListener(platform::MouseEvent::CLICK,
                                           [this](platform::Event&) { promptTapped(false); });
  prompt_ = prompt;
  // The prompt is a child of the stage and not of the main clip, so it still takes taps while
  // everything under the main clip is shut off; hidePrompt() restores both flags.
  main->setMouseEnabled(false);
  main->setMouseChildren(false);
}

void DialogController::promptTapped(bool ok) {
  PromptMc* tapped = prompt_.get();
  Action& slot = ok ? okAction_ : cancelAction_;
  // Moved out before the call because the action may call showPrompt, which assigns both slots and
  // would replace the function while it runs.
  Action action = std::move(slot);
  slot = nullptr;
  if (action) action();
  // An action that put up a prompt of its own keeps it: only the prompt
  // that was tapped goes down.
  if (prompt_.get() && prompt_.get() != tapped) return;
  hidePrompt();
}

void DialogController::hidePrompt() {
  if (PromptMc* prompt = prompt_.get()) prompt->removeFromParentLater();
  prompt_.reset();
  if (platform::DisplayObjectContainer* main = mainClip()) {
    main->setMouseEnabled(true);
    main->setMouseChildren(true);
  }
}

// The minor views go up outside the remembered text, so repeats are not filtered here.
void DialogController::showMinorBirthInput() {
  shop::MinorInfoView::show(shop::MinorInfoView::Mode::BirthdayInput, mainClip());
}
void DialogController::showMinorWarning() { shop::MinorInfoView::show(shop::MinorInfoView::Mode::Consent, mainClip()); }
void DialogController::showCostLimitTip() { shop::MinorInfoView::show(shop::MinorInfoView::Mode::CostLimit, mainClip()); }
void DialogController::hideMinorView() { shop::MinorInfoView::hide(); }

}  // namespace card::dialog
