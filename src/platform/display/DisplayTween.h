#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/time/TweenEngine.h"

namespace platform {

class DisplayObject;

// Tweens of a display object's properties by name: "x", "y", "scaleX",
// "scaleY", "scale" (both), "alpha", "rotation", "width", "height".
// Unknown names are ignored. The tween ends with the object.
TweenEngine::Id tweenTo(DisplayObject* obj, double durationSec,
                        const std::vector<std::pair<std::string, double>>& props, TweenOptions options = {});
// Starts from the given values and tweens to the current ones.
TweenEngine::Id tweenFrom(DisplayObject* obj, double durationSec,
                          const std::vector<std::pair<std::string, double>>& props, TweenOptions options = {});
size_t killTweensOf(DisplayObject* obj, bool complete = false);
// A call after a delay, dropped when the object is gone.
TweenEngine::Id delayedCall(DisplayObject* owner, double delaySec, std::function<void()> fn);

}  // namespace platform
