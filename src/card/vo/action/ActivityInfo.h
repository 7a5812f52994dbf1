#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/action/AwardInfo.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::action {

// One running event of the events list: its id (sent with a claim), the
// file name of its banner, the address of its page and whether its award
// can be claimed now (CanAward 1). The other fields are kept as they came.
class ActivityInfo {
 public:
  std::string ActivityId;
  std::string Amount;
  std::string Type;
  std::string StartDate;
  std::string OverDate;
  std::vector<std::shared_ptr<AwardInfo>> Award;
  std::string AddProportion;
  std::string Pic;
  std::string Url;
  int32_t Num = 0;
  int32_t IsAward = 0;
  int32_t CanAward = 0;

  static const ria::FieldTable<ActivityInfo>& fields();
  // Fills the record from a server row: each declared key whose value is a
  // text or a number other than the empty text and 0 (Award: a list, each
  // element an AwardInfo). Anything else leaves the field as it is.
  void update(const platform::Json& row);
};

}  // namespace card::action
