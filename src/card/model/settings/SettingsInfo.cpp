#include "card/model/settings/SettingsInfo.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::settings {

void SettingsInfo::load(const platform::Json& stored) {
  if (!stored.is_object()) return;
  auto flag = [&](const char* key, bool& field) {
    auto it = stored.find(key);
    if (it != stored.end() && it->is_boolean()) field = it->get<bool>();
  };
  if (auto it = stored.find("headIconIdx"); it != stored.end() && it->is_number())
    headIconIdx = static_cast<int>(platform::toInt(*it));
  flag("isMusicOpen", isMusicOpen);
  flag("isAudioOpen", isAudioOpen);
  flag("isAutoFightOpen", isAutoFightOpen);
  flag("isOpenFightEffect", isOpenFightEffect);
  if (auto it = stored.find("headIconList"); it != stored.end() && it->is_array()) {
    headIconList.clear();
    for (const auto& id : *it) headIconList.push_back(platform::toText(id));
  }
}

platform::Json SettingsInfo::toJson() const {
  platform::Json list = platform::Json::array();
  for (const std::string& id : headIconList) list.push_back(id);
  return platform::Json{{"headIconIdx", headIconIdx},
                        {"isMusicOpen", isMusicOpen},
                        {"isAudioOpen", isAudioOpen},
                        {"isAutoFightOpen", isAutoFightOpen},
                        {"isOpenFightEffect", isOpenFightEffect},
                        {"headIconList", list}};
}

}  // namespace card::settings
