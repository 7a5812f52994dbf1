#include "card/controller/app/SigningKey.h"

#include <cmath>

#include "card/config/EditionSettings.h"
#include "card/res/app/KeyMc.h"
#include "card/util/AndroidANE.h"
#include "platform/assets/Assets.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::app {

namespace {
// The runtime's rounding: halves go up.
long long roundHalfUp(double v) { return static_cast<long long>(std::floor(v + 0.5)); }
}  // namespace

std::string SigningKey::make() {
  util::AndroidANE& ane = util::AndroidANE::getInstance();
  ane.openService();
  return config::EditionSettings::signModuleKey() + "$" + ane.getKey() + "$" + keyClipText();
}

std::string SigningKey::keyClipText(const platform::DisplayObject& clip) {
  auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&clip);
  if (!container) return "";
  std::string text;
  for (int i = 0;; ++i) {
    platform::DisplayObject* key = container->getChildByName("btn_key" + std::to_string(i));
    if (!key) break;
    text += std::to_string(roundHalfUp(key->x())) + "|" + std::to_string(roundHalfUp(key->y())) +
            std::to_string(container->getChildIndex(key)) + "|";
  }
  return text;
}

std::string SigningKey::keyClipText() {
  if (auto factory = platform::Assets::instance().clip("KEY")) {
    std::unique_ptr<platform::DisplayObject> clip = factory();
    return clip ? keyClipText(*clip) : "";
  }
  KeyMc clip(config::EditionSettings::signKeyClip());
  return keyClipText(clip);
}

}  // namespace card::app
