#pragma once

#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class Stage;
}

namespace card {

class CardMain;

// The first thing on screen: fixes the display to the landscape game area,
// shows the splash picture and, one second later, starts the main module,
// whose document object (CardMain) then takes the splash's place. The main
// module is built into this program, so starting it cannot fail.
class CardLoader : public platform::Sprite {
 public:
  static constexpr double kLoadDelayMs = 1000;

  CardLoader();
  ~CardLoader() override;
  const char* className() const override { return "CardLoader"; }

  platform::Bitmap* splash() const { return splash_.get(); }
  CardMain* main() const { return main_.get(); }

 private:
  void onStage();
  void loadMain();

  platform::WeakRef<platform::Bitmap> splash_;
  platform::WeakRef<CardMain> main_;
  platform::WeakRef<platform::Stage> resizeSource_;
  uint64_t loadTimeout_ = 0;
};

}  // namespace card
