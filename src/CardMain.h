#pragma once
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class Stage;
}  // namespace platform

namespace card {

class LogoView;

// The main module's document object and, for the life of the process, the
// main clip under which every screen of the game is placed. Made, it
// reports the start to the advertising-event service; on the display it
// fixes the edition's fonts, addresses and request defaults, sets the
// display up, takes over the application's deactivate, activate and invoke
// events and opens the logo screen.
class CardMain : public platform::Sprite {
 public:
  // The hidden switch of the stage fights' skip button (the chat's debug
  // commands turn it on and off).
  static inline bool DEBUG_MODE = false;
  // True while the module runs embedded in a browser: never, once the
  // on-stage set-up has run.
  static inline bool IsWeb = true;

  static constexpr const char* CLIENT_VERSION = "1.8.0";
  static constexpr const char* CLIENT_BUILD = "2016-07-04 17:42:06";
  // The edition's one language: its texts are lang/EN.json in the assets.
  static constexpr const char* LANGUAGE = "EN";

  CardMain();
  ~CardMain() override;
  const char* className() const override { return "CardMain"; }

  // The logo screen while it is shown; the border picture when the
  // screen's proportions call for one.
  LogoView* logoView() const { return logo_.get(); }
  platform::Bitmap* border() const { return border_.get(); }

  // What the application handlers keep: the sounds that played at the last
  // deactivation and the times (milliseconds since 1970) of the last
  // deactivation and activation, 0 when cleared.
  const std::vector<std::string>& soundsAtDeactivation() const { return sounds_; }
  double deactivatedAt() const { return deactivatedAt_; }
  double activatedAt() const { return activatedAt_; }

 private:
  void onStage();
  // Shows or takes down the border for the area the stage is fitted into;
  // run at set-up and on every resize of the stage.
  void updateBorder();
  void onStageResize();
  void keepBorderOnTop();
  void onDeactivate();
  void onActivate();

  platform::WeakRef<LogoView> logo_;
  platform::WeakRef<platform::Bitmap> border_;
  platform::WeakRef<platform::Stage> resizeSource_;
  std::vector<std::string> sounds_;
  double deactivatedAt_ = 0;
  double activatedAt_ = 0;
  bool handlersInstalled_ = false;
};

}  // namespace card
