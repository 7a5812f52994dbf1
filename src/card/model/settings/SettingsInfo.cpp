/*
 * Moves the device settings between the stored JSON record and the fields, and refreshes the
 * avatar list from the server. load and toJson use the same six keys, so a record written by one
 * can be read by the other. Both load and a server answer replace headIconList whole, but only the
 * server path removes repeats.
 */
#include "card/model/settings/SettingsInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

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
  // Made an array at the start: a default Json is null, so an empty list would be stored as null,
  // and load, which accepts only an array, would then keep the old list.
  platform::Json list = platform::Json::array();
  for (const std::string& id : headIconList) list.push_back(id);
  return platform::Json{{"headIconIdx", headIconIdx},
                        {"isMusicOpen", isMusicOpen},
                        {"isAudioOpen", isAudioOpen},
                        {"isAutoFightOpen", isAutoFightOpen},
                        {"isOpenFightEffect", isOpenFightEffect},
                        {"headIconList", list}};
}

void SettingsInfo::getUserCard(std::function<void()> opened) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::GET_AVATAR_CARDIDS,
      [self = platform::WeakRef<SettingsInfo>(this), opened = std::move(opened)](const platform::Json& answer) {
        // The request may outlive this object; if it is gone, no field is touched and opened does
        // not run. Otherwise opened runs whatever the status was.
        SettingsInfo* info = self.get();
        if (!info) return;
        info->setHeadIconList(answer);
        if (opened) opened();
      });
}

void SettingsInfo::setHeadIconList(const platform::Json& answer) {
  if (platform::toInt(platform::member(answer, "status")) != 1) return;
  // Cleared only after the status check: a refused answer keeps the old list, while status 1
  // without an array empties it.
  headIconList.clear();
  const platform::Json& ids = platform::member(platform::member(answer, "data"), "CardIds");
  if (!ids.is_array()) return;
  for (const auto& id : ids) {
    const std::string text = platform::toText(id);
    if (std::find(headIconList.begin(), headIconList.end(), text) == headIconList.end()) headIconList.push_back(text);
  }
}

}  // namespace card::settings
