/*
 * Plays a window's entrance and exit as two separate tweens each, one for position and scale, one
 * for alpha. Showing leaves visibility alone, so a window hidden here must be made visible again
 * by the caller.
 */
#include "ria/utils/managers/AnimateManager.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayTween.h"

namespace ria {

namespace {
constexpr double kScaleSeconds = 0.1;
// Outlasts the growth: at 0.1 s the window has full size but an alpha of only about 0.53.
constexpr double kShowFadeSeconds = 0.3;
constexpr double kHideFadeSeconds = 0.1;
// The 0.1 offsets below are half of 1 - kSmall, so change them together: a window 400 wide at x
// 100 shrinks to span 140 to 460.
constexpr double kSmall = 0.8;
constexpr double kFaint = 0.3;
}  // namespace

void AnimateManager::showWin7Window(platform::DisplayObject* window, double width, double height) {
  if (!window) return;
  if (width == 0) width = window->width();
  if (height == 0) height = window->height();
  const double x = window->x();
  const double y = window->y();
  // An 80 % window centred where the full one will stand.
  window->setPosition(x + width * 0.1, y + height * 0.1);
  window->setScale(kSmall);
  window->setAlpha(kFaint);

  platform::TweenOptions grow;
  grow.ease = platform::Ease::SineIn;
  platform::tweenTo(window, kScaleSeconds, {{"x", x}, {"y", y}, {"scaleX", 1}, {"scaleY", 1}}, grow);
  platform::TweenOptions fade;
  fade.ease = platform::Ease::Linear;
  platform::tweenTo(window, kShowFadeSeconds, {{"alpha", 1}}, fade);
}

void AnimateManager::hideWin7Window(platform::DisplayObject* window, double width, double height) {
  if (!window) return;
  if (width == 0) width = window->width();
  if (height == 0) height = window->height();
  const double x = window->x();
  const double y = window->y();

  platform::TweenOptions shrink;
  shrink.ease = platform::Ease::SineIn;
  // The tween ends with the window, so the pointer is alive when this runs.
  shrink.onComplete = [window, x, y] {
    window->setVisible(false);
    // Without this the next showing would take the shifted place as its resting place, and the
    // window would creep right and down.
    window->setPosition(x, y);
    window->setScale(1);
  };
  platform::tweenTo(window, kScaleSeconds,
                    {{"x", x + width * 0.1}, {"y", y + height * 0.1}, {"scaleX", kSmall}, {"scaleY", kSmall}}, shrink);
  platform::TweenOptions fade;
  fade.ease = platform::Ease::Linear;
  fade.onComplete = [window] { window->setAlpha(1); };
  platform::tweenTo(window, kHideFadeSeconds, {{"alpha", kFaint}}, fade);
}

}  // namespace ria
