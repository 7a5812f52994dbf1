#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "card/vo/card/RuneVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::muse {

// The meditation requests: entering the temple, meditating at a master, the
// one-key settlement, the fragment counts and the exchange; each shows the
// busy overlay and hands the answer's data to MuseController. The exchange
// list itself comes from the static runes.
class MuseModel : public ria::Model<MuseModel> {
 public:
  void enterView();
  void muse(int npcId);
  void oneKeyMuse();
  void getExchangeList();
  void getUserFragment();
  void exchangeReq(int id);

  // Every static rune with a fragment price.
  static std::vector<std::shared_ptr<const card::RuneVo>> exchangeRunes();
};

}  // namespace card::muse
