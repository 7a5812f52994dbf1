/*
 * Shows lines of text on a layer that rises, waits, fades and removes itself. showTips builds the
 * layer and starts a chain of one-shot timers: rise repeats itself, hands over to fade after the
 * hold, and fade repeats until the layer is invisible. No state is kept between notices; the chain
 * holds its layer only weakly.
 */
#include "card/util/FloatTips.h"

#include <functional>
#include <memory>

#include "card/controller/dialog/DialogController.h"
#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/time/TimerScheduler.h"

namespace card::util {

namespace {

// One step of the rise, hold or fade, a timer later; ends with the layer.
void later(double delayMs, platform::WeakRef<platform::Sprite> layer, std::function<void(platform::Sprite&)> fn) {
  // Without a runtime nothing is scheduled, so the chain stops and the layer stays as it is.
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  if (!rt) return;
  rt->timers().schedule(rt->now() + delayMs, [layer, fn = std::move(fn)] {
    // The layer may be destroyed before the timer fires; the weak reference is then empty and no
    // further step follows.
    if (platform::Sprite* l = layer.get()) fn(*l);
  });
}

void fade(platform::Sprite& layer) {
  // Takes about thirty steps, roughly one second from full alpha.
  if (layer.alpha() > 0) {
    layer.setAlpha(layer.alpha() - 1.0 / 30);
    later(FloatTips::kFadeDelay, &layer, &fade);
    return;
  }
  if (layer.parent()) layer.removeFromParentLater();
}

void rise(platform::Sprite& layer) {
  // From y 250 to 170 in steps of 4 makes 20 moves; the next call finds 170 and starts the 500 ms
  // hold.
  if (layer.y() > FloatTips::kStartY - FloatTips::kRise) {
    layer.setY(layer.y() - FloatTips::kRiseStep);
    later(FloatTips::kRiseDelay, &layer, &rise);
    return;
  }
  later(FloatTips::kHold, &layer, &fade);
}

}  // namespace

FloatTips& FloatTips::getInstance() {
  static FloatTips instance;
  return instance;
}

void FloatTips::showTips(const std::vector<Line>& lines) {
  platform::DisplayObjectContainer* host = dialog::DialogController::mainClip();
  if (!host) return;
  auto layer = std::make_unique<platform::Sprite>();
  layer->setName("floatTips");
  layer->graphics().beginFill(0, 0);
  layer->graphics().drawRect(0, 0, 950, 300);
  layer->graphics().endFill();
  // The layer lies over the screen, so it must not catch clicks meant for what is below.
  layer->setMouseEnabled(false);
  layer->setMouseChildren(false);
  for (size_t i = 0; i < lines.size(); ++i) {
    auto* field = layer->addNew<platform::TextField>();
    field->setWidth(950);
    field->setHeight(30);
    field->setPosition(0, 30.0 * static_cast<double>(i));
    // As 0 stands for white, a black text needs a value such as 0x000001.
    platform::TextFormat format("微软雅黑", 22, lines[i].color ? lines[i].color : 0xFFFFFF);
    format.bold = true;
    format.align = platform::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 4, 4, 1.5, 2)});
    field->setText(lines[i].str);
  }
  layer->setPosition(0, kStartY);
  layer->setAlpha(1);
  // The host owns the layer from here on, so the timers use the pointer addChild returns.
  platform::Sprite* shown = host->addChild(std::move(layer));
  later(kRiseDelay, shown, &rise);
}

}  // namespace card::util
