/*
 * Looks up a server status in a fixed table, giving its text through the language config and its
 * colour directly.
 */
#include "card/model/platformServer/PlatformServerModel.h"

#include "card/config/LanConfig.h"

namespace card::platformServer {

namespace {
struct State {
  const char* key;
  uint32_t colour;
};
// The status number is the index, so the order of the rows must stay. Status 3, for example, gives
// 流畅 in 0x0066FF.
constexpr State kStates[] = {{"", 0x000000},     {"火爆", 0xFF0000}, {"新服", 0x00FF00}, {"流畅", 0x0066FF},
                             {"推荐", 0xFF9900}, {"停服", 0x000000}, {"拥堵", 0x993300}};
}  // namespace

std::string PlatformServerModel::statusText(int32_t status) const {
  if (status <= 0 || status >= static_cast<int32_t>(std::size(kStates))) return "";
  return config::LanConfig::get(kStates[status].key);
}

uint32_t PlatformServerModel::statusColour(int32_t status) const {
  if (status < 0 || status >= static_cast<int32_t>(std::size(kStates))) return 0x000000;
  return kStates[status].colour;
}

}  // namespace card::platformServer
