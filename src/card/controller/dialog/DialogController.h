#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "card/view/dialog/InfoView.h"
#include "card/view/dialog/TipView.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::dialog {

class PromptMc;

// The one dialog service: message boxes with named buttons (showInfo),
// one-tap tips (showTip) and a blocking OK/cancel prompt (showPrompt).
//
// The service remembers the text of the last box or tip it put up and does
// not put up a request with that text again until any box or tip closes;
// only one text is remembered. A dropped request is dropped with its
// handler, so that a box raised twice (the back key pressed twice, a
// purchase tapped twice) runs its action once. One narrow exception keeps a
// flow from waiting for ever: when the box or tip on screen has no handler
// of its own, the first dropped request's handler takes its place (a
// download's failure box whose text a plain tip already shows still answers
// the download). Either way one close runs at most one handler.
class DialogController : public ria::Controller<DialogController> {
 public:
  using Action = std::function<void()>;
  // Where boxes, tips and the prompt go when no parent is given: the main
  // clip of the application. The application installs the lookup.
  using MainClipSource = std::function<platform::DisplayObjectContainer*()>;

  // Made by getInstance only (the framework refuses any other way).
  DialogController();

  static const ria::ActionTable<DialogController>& actions();
  static void setMainClipSource(MainClipSource source);
  static platform::DisplayObjectContainer* mainClip();

  // A box with the named buttons on the parent (default the main clip); the
  // handler gets the upper-cased name of the button tapped. Without a button
  // list a tip, whose tap calls the handler with "OK".
  void showInfo(const std::string& message, std::optional<std::vector<std::string>> buttons = std::nullopt,
                InfoHandler handler = nullptr, platform::DisplayObjectContainer* parent = nullptr);
  // A tip on the parent (default the main clip); the callback runs after the
  // tap that closes it. A tip without a text shows nothing.
  void showTip(const std::optional<std::string>& message, TipCallback callback = nullptr,
               platform::DisplayObjectContainer* parent = nullptr);

  // The close actions the views reach by name ("infook", "tipclick").
  void infookAction(InfoView* view, const std::string& button, const InfoHandler& handler);
  void tipclickAction(TipView* view);

  // One prompt at most, on the stage above the main clip, whose input is off
  // while the prompt is up.
  void showPrompt(const std::string& text, Action ok = nullptr, Action cancel = nullptr);
  void hidePrompt();
  PromptMc* prompt() const { return prompt_.get(); }

  // The under-age purchase windows of another edition's purchase rules; no
  // screen of this client opens them.
  void showMinorBirthInput();
  void showMinorWarning();
  void showCostLimitTip();
  void hideMinorView();

  // The text a new box or tip with the same text would be dropped for.
  const std::optional<std::string>& rememberedText() const { return _oldmessage; }

 private:
  // True when the text is the remembered one and its box or tip is still
  // there; a remembered text whose box was destroyed without a tap is
  // forgotten, so that the text cannot be shut out for good.
  bool isRepeated(const std::string& text);
  void remember(const std::string& text, ria::ViewComponent* view, bool hasHandler);
  void forget();
  // A dropped request's handler, kept only when the box or tip on screen
  // has none of its own and none was kept for it yet.
  void hold(InfoHandler handler);
  InfoHandler takeHeld(const ria::ViewComponent* view);
  platform::DisplayObjectContainer* parentOrMain(platform::DisplayObjectContainer* parent) const;
  void promptTapped(bool ok);

  std::optional<std::string> _oldmessage;
  platform::WeakRef<ria::ViewComponent> shownView_;
  bool shownHasHandler_ = false;
  struct Held {
    platform::WeakRef<ria::ViewComponent> view;
    InfoHandler handler;
  };
  std::vector<Held> held_;

  platform::WeakRef<PromptMc> prompt_;
  Action okAction_;
  Action cancelAction_;
};

}  // namespace card::dialog
