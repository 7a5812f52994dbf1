// Arbitrary texts as the settings' and the tickets' outside input: the
// stored settings record, the avatar-list answer and the picture-upload
// answer. No crash, no hang.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/appeal/AppealController.h"
#include "card/model/settings/SettingsInfo.h"
#include "platform/core/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)card::appeal::AppealController::uploadedId(text);
  platform::Json value = platform::Json::parse(text, nullptr, false);
  if (value.is_discarded()) return 0;
  card::settings::SettingsInfo& info = card::settings::SettingsInfo::getInstance();
  info.load(value);
  info.setHeadIconList(value);
  (void)info.toJson().dump();
  return 0;
}
