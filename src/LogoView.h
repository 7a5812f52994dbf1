#pragma once
#include <string>

#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class Event;
class Shape;
class TextField;
}  // namespace platform

namespace card {

namespace user {
class UserAgreementView;
}

// The logo screen: fades the logo in over a darkened background, starts the
// install tracker, then waits for a tap (with a blinking prompt). A tap
// shows the terms page until the player has accepted it once; after that,
// or on "agree", the screen takes itself down and starts the application.
// A tap with no server named, or a terms page that cannot be reached, says
// so in a tip, and how to name one.
class LogoView : public platform::Sprite {
 public:
  // The overlay fades to 0.7 over 1.5 s after 1 s; the logo to 1 over 1.5 s
  // after 2 s, and taps count once it has.
  static constexpr double kOverlayDelaySec = 1;
  static constexpr double kOverlayFadeSec = 1.5;
  static constexpr double kOverlayAlpha = 0.7;
  static constexpr double kLogoDelaySec = 2;
  static constexpr double kLogoFadeSec = 1.5;
  // The prompt stays 0.5 s, fades out over 0.5 s, fades in over 0.5 s.
  static constexpr double kBlinkSec = 0.5;
  static constexpr double kPromptY = 470;

  explicit LogoView(platform::DisplayObjectContainer* main);
  ~LogoView() override;
  const char* className() const override { return "LogoView"; }

  // "ver:" + version + " build:" + build time.
  static std::string versionText();

  bool tapsCount() const { return tapsCount_; }
  platform::Bitmap* logo() const { return logo_.get(); }
  platform::Shape* overlay() const { return overlay_.get(); }
  platform::Bitmap* prompt() const { return prompt_.get(); }
  platform::TextField* versionField() const { return version_.get(); }
  user::UserAgreementView* termsView() const { return terms_.get(); }

 private:
  void build();
  void startTracker();
  void logoComplete();
  void blink();
  void onTap(platform::Event& e);
  // A tip of the text of that key over the logo screen.
  void tell(const char* key);
  void handOver();

  platform::WeakRef<platform::DisplayObjectContainer> main_;
  platform::WeakRef<platform::Bitmap> background_;
  platform::WeakRef<platform::Shape> overlay_;
  platform::WeakRef<platform::Bitmap> logo_;
  platform::WeakRef<platform::TextField> version_;
  platform::WeakRef<platform::Bitmap> prompt_;
  platform::WeakRef<user::UserAgreementView> terms_;
  bool tapsCount_ = false;
  bool handedOver_ = false;
};

}  // namespace card
