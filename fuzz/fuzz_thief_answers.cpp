// Arbitrary texts as the answers of exploring, of the thief and journey-boss
// lists and details and of the journey-boss rankings: the bonus texts read
// into rewards (none negative), the point targets into reward items (every
// count at least 1), each list entry through both mappings into its row,
// each detail into the detail panel (no picture fetched), each ranking and
// contribution entry into its row; and the raw bytes as a cached picture,
// which is taken only when it is one whole picture of an allowed size. The
// cache names of addresses stay inside their folder. No crash, no hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/model/arena/ThiefInfo.h"
#include "card/view/arena/BossPictureCache.h"
#include "card/view/arena/Gve_FriendInfoBar.h"
#include "card/view/arena/Gve_RankPlayerInfoBar.h"
#include "card/view/arena/Gve_RewardInfoBar.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "card/vo/arena/ExploreBonus.h"
#include "card/vo/arena/GveRewardItem.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "platform/app/Runtime.h"
#include "platform/codec/Bytes.h"
#include "platform/core/Value.h"
#include "platform/display/BitmapData.h"
#include "platform/time/Clock.h"
#include "ria/utils/managers/FileCache.h"

namespace {
struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<card::arena::ThiefInfoBar> thief = std::make_unique<card::arena::ThiefInfoBar>();
  std::unique_ptr<card::arena::ThiefDetailBar> detail = std::make_unique<card::arena::ThiefDetailBar>();
  std::unique_ptr<card::arena::Gve_RankPlayerInfoBar> rank = std::make_unique<card::arena::Gve_RankPlayerInfoBar>();
  std::unique_ptr<card::arena::Gve_FriendInfoBar> friendRow = std::make_unique<card::arena::Gve_FriendInfoBar>();
  std::unique_ptr<card::arena::Gve_RewardInfoBar> reward = std::make_unique<card::arena::Gve_RewardInfoBar>();
};

void rows(World& w, std::vector<card::arena::ThievesVo> list) {
  for (size_t i = 0; i < list.size() && i < 20; ++i) {
    w.thief->setVo(&list, i);
    w.thief->updateData();
    (void)card::arena::ThiefInfoBar::hpColor(list[i].HPCurrent, list[i].HPCount);
  }
  w.thief->setVo(nullptr, 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  using platform::Json;
  using platform::member;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The bytes as a cached picture: only a whole raw picture is taken.
  platform::Bytes bytes(data, data + size);
  if (auto picture = ria::FileCache::ByteArrayToBitmapData(bytes)) {
    const uint64_t pixels = uint64_t(picture->width()) * uint64_t(picture->height());
    if (size != pixels * 4 + 8) __builtin_trap();
  }
  const std::string name = card::arena::BossPictureCache::nameFor(card::arena::BossPictureCache::ICON_FOLDER, text);
  if (!name.empty() && (name.rfind(card::arena::BossPictureCache::ICON_FOLDER, 0) != 0 ||
                        name.find("..") != std::string::npos || name.find('/', 12) != std::string::npos))
    __builtin_trap();

  const Json answer = Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& body = member(answer, "data");

  const card::arena::ExploreBonus bonus = card::arena::ExploreBonus::read(member(body, "Bonus"));
  for (const auto* slot : {&bonus.coins, &bonus.exp, &bonus.ticket, &bonus.cash, &bonus.card, &bonus.rune, &bonus.chip})
    if (*slot && **slot < 0) __builtin_trap();

  for (const auto& item : card::arena::GveRewardItem::listOf(member(body, "pointStatus"))) {
    if (item.num < 1) __builtin_trap();
    world.reward->update(item.itemType, item.itemId, item.num, item.point, item.status);
  }

  rows(world, card::arena::ThiefInfo::thievesOf(member(body, "Thieves")));
  rows(world, card::arena::ThiefInfo::journeyBossesOf(member(member(body, "journeyList"), "journeyList")));

  // The details without their picture addresses: nothing is fetched here.
  for (const char* key : {"ThievesInfo", "JourneyInfo", "userJourneyInfo"}) {
    auto vo = key[0] == 'T' ? card::arena::ThiefInfoVo::fromThief(member(body, key))
                            : card::arena::ThiefInfoVo::fromJourneyBoss(member(body, key));
    vo->iconUrl.clear();
    world.detail->update(vo);
    if (world.detail->curPercentValue < 0 || world.detail->curPercentValue > 100) __builtin_trap();
    for (int i = 0; i < 4; ++i) world.detail->enterFrameHandler();
  }
  card::arena::ThiefInfo::getInstance().ThievesList.clear();

  for (const char* list : {"rankList", "friendPointsList"}) {
    const Json& entries = member(body, list);
    if (!entries.is_array()) continue;
    for (size_t i = 0; i < entries.size() && i < 20; ++i) {
      world.rank->update(entries[i]);
      world.rank->updateLegionRank(entries[i]);
      world.friendRow->update(entries[i]);
    }
  }
  return 0;
}
