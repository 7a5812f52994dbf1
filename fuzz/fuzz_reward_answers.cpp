// Arbitrary answer texts as the answers of the pending-award box, the
// achievements, the card-collection event and the point-exchange event: the
// rows, the joined achievement list, the collection's texts, the thresholds,
// the hand-in cards, the grants, the master's lines and the rank-reward
// texts are read without a crash; the joined list keeps every catalogue
// entry and counts no more reached ones than it holds, the hand-in cards
// come out sorted, and the master's lines hold no markup but their own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/model/achievement/AchievementModel.h"
#include "card/view/award/AwardView.h"
#include "card/view/collection/CardCollectView.h"
#include "card/view/dwarfShop/DwarfShop_RankRewardInfoBar.h"
#include "card/vo/dwarfShop/DwarfShopAnswers.h"
#include "platform/core/Value.h"

namespace {

using platform::Json;
using platform::member;

void each(const Json& list, void (*fn)(const Json&)) {
  if (list.is_array())
    for (const Json& e : list) fn(e);
  else if (list.is_object())
    fn(list);
}

void award(const Json& r) {
  (void)card::award::AwardView::titleOf(r);
  (void)card::award::AwardView::amountOf(r);
}

void collection(const Json& e) {
  (void)card::collection::CardCollectView::rowText(e);
  (void)card::collection::CardCollectView::getButton(e);
}

void rankReward(const Json& e) {
  (void)card::dwarfShop::DwarfShop_RankRewardInfoBar::rankText(e);
  (void)card::dwarfShop::DwarfShop_RankRewardInfoBar::rewardText(e);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Json answer = Json::parse(data, data + size, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& d = member(answer, "data");

  each(member(d, "SalaryInfos"), award);
  each(d, collection);
  each(member(d, "rankRewardList"), rankReward);

  const Json& catalogue = member(d, "Achievement");
  int done = -1;
  auto list = card::achievement::AchievementModel::join(catalogue, member(d, "Progress"), done);
  size_t entries = 0;
  if (catalogue.is_array())
    for (const Json& e : catalogue) entries += e.is_object() ? 1 : 0;
  if (list.size() != entries || done < 0 || static_cast<size_t>(done) > list.size()) std::abort();

  using card::dwarfShop::DwarfShopAnswers;
  const Json& status = member(d, "actStatus");
  (void)DwarfShopAnswers::rowsOf(member(status, "exchangeStatus"));
  auto items = DwarfShopAnswers::itemsOf(member(status, "goods"));
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i - 1].point > items[i].point) std::abort();
  (void)DwarfShopAnswers::grantedOf(member(status, "reward"));
  const Json& info = member(status, "actInfo");
  const std::string said = DwarfShopAnswers::lines(platform::toText(member(info, "doing")),
                                                   {platform::toText(member(info, "end"))});
  // Only the bold around and the breaks between are markup.
  std::string inner = said.substr(3, said.size() - 7);
  for (size_t at = inner.find("<br>"); at != std::string::npos; at = inner.find("<br>")) inner.erase(at, 4);
  if (inner.find('<') != std::string::npos || inner.find('>') != std::string::npos) std::abort();
  return 0;
}
