#include "CardLoader.h"

#include "CardMain.h"
#include "StageLayout.h"
#include "card/res/start/StartPictures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"

namespace card {

CardLoader::CardLoader() {
  setName("CardLoader");
  addEventListener(
      platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onStage(); }, false, 0, this);
}

CardLoader::~CardLoader() {
  if (loadTimeout_) platform::clearTimeout(loadTimeout_);
  if (platform::Stage* s = resizeSource_.get()) s->removeListenersOf(this);
}

void CardLoader::onStage() {
  removeEventListeners(platform::Event::ADDED_TO_STAGE);
  if (platform::Stage* s = stage()) {
    StageLayout::apply(*s, "best");
    // Until the main clip takes over, the alignment follows the window.
    resizeSource_ = s;
    s->addEventListener(
        platform::Event::RESIZE, [s](platform::Event&) { StageLayout::align(*s); }, false, 0, this);
  }
  // The splash is a portrait picture: turned a quarter counter-clockwise
  // and moved down by the area's height it covers the landscape area.
  auto pic = start::StartPictures::get(start::StartPictures::SPLASH);
  auto bitmap = std::make_unique<platform::Bitmap>(pic, platform::Bitmap::PixelSnapping::Auto, true);
  bitmap->setName("splash");
  bitmap->setRotation(-90);
  bitmap->setY(StageLayout::kHeight);
  splash_ = addChild(std::move(bitmap));
  platform::WeakRef<CardLoader> self(this);
  loadTimeout_ = platform::setTimeout(
      [self] {
        if (CardLoader* loader = self.get()) {
          loader->loadTimeout_ = 0;
          loader->loadMain();
        }
      },
      kLoadDelayMs);
}

void CardLoader::loadMain() {
  // The module's document object is made (and reports the start) before it
  // is on the display.
  if (platform::Stage* s = resizeSource_.get()) s->removeListenersOf(this);
  resizeSource_.reset();
  auto main = std::make_unique<CardMain>();
  if (platform::Bitmap* splash = splash_.get()) {
    if (auto data = splash->bitmapData()) data->dispose();
    removeChild(splash);
    splash_.reset();
  }
  main_ = addChild(std::move(main));
}

}  // namespace card
